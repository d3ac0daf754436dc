#pragma once

#include <QObject>
#include <functional>

class QMenuBar;

namespace karvo::platform {

// F1 in a window's menus asks for the help of the highlighted item (its id; the submenu's own id when no
// item is highlighted). The open menus close first.
class MenuHelp : public QObject
{
    Q_OBJECT

  public:
    using Handler = std::function<void(int itemId)>;
    MenuHelp(QMenuBar& bar, Handler handler);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QMenuBar& m_bar;
    Handler m_handler;
};

} // namespace karvo::platform
