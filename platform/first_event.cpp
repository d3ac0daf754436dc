#include "first_event.h"

#include <QEvent>
#include <QWidget>

namespace karvo::platform {
namespace {

// A child of the widget, so it goes with it.
class FirstEvent final : public QObject
{
  public:
    FirstEvent(QWidget& widget, std::function<bool(const QEvent&)> when, std::function<void()> then)
        : QObject(&widget), m_widget(widget), m_when(std::move(when)), m_then(std::move(then))
    {
        widget.installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &m_widget && m_when(*event)) {
            m_widget.removeEventFilter(this);
            m_then();
            deleteLater();
        }
        return false;
    }

  private:
    QWidget& m_widget;
    std::function<bool(const QEvent&)> m_when;
    std::function<void()> m_then;
};

} // namespace

void onFirstEvent(QWidget& widget, std::function<bool(const QEvent&)> when, std::function<void()> then)
{
    new FirstEvent(widget, std::move(when), std::move(then));
}

} // namespace karvo::platform
