#pragma once

#include "platform/control_hints.h"
#include "platform/controls.h"

#include <QDialog>
#include <QString>

namespace karvo::analysis::ui {

struct AnalysisServices;

// What every window of the analysis made from a template of the companion library has: the template
// loaded into it, the template's id on the window, hints for every control with the program's hint
// pointer, its controls found by id, and F1 (and the template's Help button, when it has one) showing its
// help panel. A window is `loaded()` once it found every control it needs; else it must not be shown.
class TemplateDialog : public QDialog, public platform::ControlHints
{
    Q_OBJECT

  public:
    bool loaded() const { return m_loaded; }
    int helpPanel() const { return m_template.helpPanel; }

  protected:
    struct Template
    {
        int id = 0;
        QString title;
        int helpPanel = 0;
        int helpButton = 0; // 0: the template has none, F1 alone shows the panel
    };
    TemplateDialog(AnalysisServices& services, Template dialogTemplate, QWidget* owner);

    // False when the library holds no such template: the window has no controls.
    bool hasForm() const { return m_form != nullptr; }
    QWidget* form() const { return m_form; }
    // The template's control of that id, or null.
    template <class T> T* control(int controlId) const
    {
        return m_form != nullptr ? platform::controlAs<T>(m_form, controlId) : nullptr;
    }
    // Called by the window once it found every control it needs.
    void setLoaded() { m_loaded = true; }

    // Enter in a field presses nothing (there is no default button), so that it never closes the window;
    // Enter on a button presses that button, as everywhere in the program.
    void keyPressEvent(QKeyEvent* event) override;

    AnalysisServices& m_services;

  private:
    Template m_template;
    QWidget* m_form = nullptr;
    bool m_loaded = false;
};

} // namespace karvo::analysis::ui
