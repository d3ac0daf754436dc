#pragma once

#include "game/ui/dialog_loader.h"
#include "platform/control_hints.h"
#include "platform/controls.h"
#include "platform/profile_value.h"

#include <QDialog>
#include <QString>

class QPushButton;

namespace karvo::analysis::ui {

struct AnalysisServices;

// What the Total/Odd/Even and combination windows have in common: a modeless window of its own on the
// desktop made from a template of the companion library, the "View the Range Selector" picture button on
// the template's placeholder, hints for every control, F1 and a Help button for its panel, and its place
// restored when it opens and stored when it closes. Closing destroys it; Escape closes it.
class AnalysisDialog : public QDialog, public platform::ControlHints
{
    Q_OBJECT

  public:
    enum : int
    {
        RangeButton = 213,      // made at run time, 50 x 50, where the template has its placeholder
        RangeButtonPlace = 212, // the placeholder
    };

    // False when the template could not be loaded or lacks a control the window needs: it must not be shown.
    bool loaded() const { return m_loaded; }
    QPushButton* rangeButton() const { return m_rangeButton; }
    int helpPanel() const { return m_frame.helpPanel; }

    // Shows the window where the user left it, activated and on top; just shows it when no place is stored.
    void showPlaced();
    void reject() override;

  signals:
    void rangeSelectorRequested();
    // The window is closing: its place has been stored; it is destroyed once control returns to the loop.
    void closing();

  protected:
    struct Frame
    {
        int templateId = 0;
        QString title;
        platform::ProfilePlacement placement{};
        int helpPanel = 0;
        int helpButton = 0;
        bool keepPlaceWhenMinimized = false; // store the place also when minimized or maximized
    };
    AnalysisDialog(AnalysisServices& services, Frame frame, QWidget* owner);

    template <class T> T* control(int controlId) const
    {
        return m_form != nullptr ? platform::controlAs<T>(m_form, controlId) : nullptr;
    }
    // Called by the window once it found every control it needs.
    void setLoaded() { m_loaded = true; }
    // While true the window handles none of its own commands (and cannot be closed by the user).
    virtual bool refusingCommands() const { return false; }

    void closeEvent(QCloseEvent* event) override;
    // Enter presses the focused button and nothing else: the windows have no default button, so that Enter
    // in a field never closes the window.
    void keyPressEvent(QKeyEvent* event) override;

    AnalysisServices& m_services;

  private:
    void makeRangeButton();

    Frame m_frame;
    QWidget* m_form = nullptr;
    QPushButton* m_rangeButton = nullptr;
    bool m_loaded = false;
};

} // namespace karvo::analysis::ui
