#pragma once

#include <QString>

class QWidget;

namespace karvo::play::ui {

// What the ticket file commands need of the window that shows the ticket set (the PlayBox).
class TicketView
{
  public:
    virtual ~TicketView() = default;
    // The window that owns the commands' dialogs and messages.
    virtual QWidget* ownerWindow() = 0;
    // Titles the window with its prefix, the separator and the name ("Untitled" for an empty name).
    virtual void setTicketTitle(const QString& name) = 0;
    // The comment field's text, and whether the comment or the list field was edited since it was filled.
    virtual QString commentText() const = 0;
    virtual bool fieldsChanged() const = 0;
    virtual void markFieldsUnchanged() = 0;
    // The set closed: the comment, list and total fields go.
    virtual void removeFields() = 0;
    // The commands that need a ticket set (Save, Save As, Export, the Edit menu, the Ticket Builder, the
    // Winners Circle and their buttons).
    virtual void enableFileCommands(bool enabled) = 0;
    // After the list text was built: the commands that need tickets follow whether any numbers exist.
    virtual void ticketsPresent(bool present) = 0;
    // Clear Tickets emptied the set: the total shows 0 and the list field is emptied.
    virtual void ticketsCleared() = 0;
    // The set is about to close: the windows that work on its tickets quit.
    virtual void closeTicketWindows() {}
};

} // namespace karvo::play::ui
