#pragma once

#include <QDialog>

namespace karvo::install {

// One of the installer's dialogs, built from its template (a Qt Designer form among the installer's own
// resources). Escape and the window's close button are reported, not acted on: the installer decides.
class TemplateDialog : public QDialog
{
    Q_OBJECT

  public:
    TemplateDialog(int templateId, const QString& title, QWidget* owner);

    // The control with this id, or null.
    template <typename Control> Control* control(int id) const
    {
        return qobject_cast<Control*>(controlById(id));
    }

  signals:
    void escapePressed();
    void closeRequested();

  protected:
    void reject() override;
    void closeEvent(QCloseEvent* event) override;

  private:
    QWidget* controlById(int id) const;
};

} // namespace karvo::install
