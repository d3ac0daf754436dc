#pragma once

#include <QMainWindow>

class QAction;

namespace karvo::install {

// The installer's frame: never shown, it owns the dialogs and carries the menu and its F3 key.
class InstallFrame : public QMainWindow
{
    Q_OBJECT

  public:
    InstallFrame();

    QAction* pathAction() const { return m_pathAction; }
    QAction* closeAction() const { return m_closeAction; }

  signals:
    void pathChosen();
    void closeChosen();

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    QAction* m_pathAction;
    QAction* m_closeAction;
};

} // namespace karvo::install
