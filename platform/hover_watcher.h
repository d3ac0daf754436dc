#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

namespace karvo::platform {

class HintProvider;

// Finds the control under the pointer in any window of the program and asks the window it belongs to for its
// hint. It watches the enter and leave events of every widget of the application it is installed on.
class HoverWatcher : public QObject
{
    Q_OBJECT

  public:
    // Installs itself on the running application; it stops watching when destroyed.
    explicit HoverWatcher(QObject* parent = nullptr);
    ~HoverWatcher() override;

    // The control a widget belongs to: the widget itself or its nearest ancestor that carries a `controlId`,
    // stopping at the window. Null when none of them carries one.
    static QWidget* controlOf(QWidget* widget);
    // The window that answers for the widget's hints: its nearest ancestor (or itself) that provides hints.
    static HintProvider* providerOf(QWidget* widget);

    // Asks for the hint of whatever is at this widget, as if the pointer had just come to rest on it.
    static void hover(QWidget* widget);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void pointerLeft(QWidget* widget);

    QPointer<QWidget> m_lastHovered;
};

} // namespace karvo::platform
