/*
 * Turns messages, failures and questions into modal boxes and their answers. Each shorthand packs
 * its arguments into a Message and passes it to the virtual show, so a subclass has only that one
 * method to supply. QtMessageService maps the message's buttons to an ordered list of choices,
 * runs a QMessageBox and translates the pressed button back into an Answer. That order carries
 * meaning: the first choice is the normal default, the last is what Escape gives.
 */
#include "message_service.h"

#include "title_room.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>

namespace karvo::platform {

// Must agree with the first choice that QtMessageService::show lists for the same buttons, as the
// two are kept separately.
Answer defaultAnswer(MessageButtons buttons)
{
    switch (buttons) {
    case MessageButtons::Ok:
        return Answer::Ok;
    case MessageButtons::Cancel:
        return Answer::Cancel;
    case MessageButtons::YesNo:
    case MessageButtons::YesNoCancel:
        return Answer::Yes;
    }
    return Answer::Ok;
}

Answer defaultAnswer(const Message& message)
{
    return message.defaultButton.value_or(defaultAnswer(message.buttons));
}

void MessageService::error(QWidget* owner, const QString& title, const QString& text)
{
    // Message takes its text before its title, the reverse of the parameters here.
    show(owner, Message{text, title, MessageIcon::Error, MessageButtons::Ok});
}

void MessageService::warning(QWidget* owner, const QString& title, const QString& text)
{
    show(owner, Message{text, title, MessageIcon::Warning, MessageButtons::Ok});
}

void MessageService::information(QWidget* owner, const QString& title, const QString& text)
{
    show(owner, Message{text, title, MessageIcon::Information, MessageButtons::Ok});
}

bool MessageService::askYesNo(QWidget* owner, const QString& title, const QString& text, MessageIcon icon,
                              Answer defaultButton)
{
    Message question{text, title, icon, MessageButtons::YesNo};
    // Yes is already the first button, so only another default has to be named.
    if (defaultButton != Answer::Yes)
        question.defaultButton = defaultButton;
    // False covers more than the No button: a box closed without a button also counts as not
    // agreed.
    return show(owner, question) == Answer::Yes;
}

void MessageService::error(QWidget* owner, const Failure& failure)
{
    error(owner, QString::fromStdString(failure.title), QString::fromStdString(failure.text));
}

void MessageService::warning(QWidget* owner, const Failure& failure)
{
    warning(owner, QString::fromStdString(failure.title), QString::fromStdString(failure.text));
}

void MessageService::information(QWidget* owner, const Failure& failure)
{
    information(owner, QString::fromStdString(failure.title), QString::fromStdString(failure.text));
}

bool MessageService::askYesNo(QWidget* owner, const Question& question, MessageIcon icon,
                              Answer defaultButton)
{
    return askYesNo(owner, QString::fromStdString(question.title), QString::fromStdString(question.text),
                    icon, defaultButton);
}

namespace {

QMessageBox::Icon boxIcon(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::Warning:
        return QMessageBox::Warning;
    case MessageIcon::Error:
        return QMessageBox::Critical;
    }
    return QMessageBox::NoIcon;
}

// A message box sizes itself by its text alone, and the desktop cuts a longer title short: the box is
// made wide enough for its title, its icon and the title bar's buttons.
void makeRoomForTitle(QMessageBox& box)
{
    const int wanted = titleRoom(box);
    // The spacer needs the box's own grid; with any other layout the box keeps its normal size.
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (grid == nullptr)
        return;
    // A spacer of no height in a new last row, across all columns, makes the grid at least
    // `wanted` wide without adding visible content.
    grid->addItem(new QSpacerItem(wanted, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0,
                  1, grid->columnCount());
}

} // namespace

Answer QtMessageService::show(QWidget* owner, const Message& message)
{
    QMessageBox box(boxIcon(message.icon), message.title, message.text, QMessageBox::NoButton, owner);
    struct Choice
    {
        QMessageBox::StandardButton button;
        Answer answer;
    };
    // Order matters: front() becomes the default button and back() the escape button. A new kind
    // of box must put its safest answer last and must not leave the list empty.
    QList<Choice> choices;
    switch (message.buttons) {
    case MessageButtons::Ok:
        choices = {{QMessageBox::Ok, Answer::Ok}};
        break;
    case MessageButtons::Cancel:
        choices = {{QMessageBox::Cancel, Answer::Cancel}};
        break;
    case MessageButtons::YesNo:
        choices = {{QMessageBox::Yes, Answer::Yes}, {QMessageBox::No, Answer::No}};
        break;
    case MessageButtons::YesNoCancel:
        choices = {{QMessageBox::Yes, Answer::Yes},
                   {QMessageBox::No, Answer::No},
                   {QMessageBox::Cancel, Answer::Cancel}};
        break;
    }
    for (const Choice& choice : choices)
        box.addButton(choice.button);
    box.setDefaultButton(choices.front().button);
    // Replaces the default set above only when the named answer is among the choices. No in a
    // YesNo box moves the default to No; Cancel there matches nothing and Yes stays.
    for (const Choice& choice : choices) {
        if (message.defaultButton == choice.answer)
            box.setDefaultButton(choice.button);
    }
    makeRoomForTitle(box);
    // Escape answers the way a closed box does: Cancel, else No, else OK.
    box.setEscapeButton(choices.back().button);
    const auto pressed = static_cast<QMessageBox::StandardButton>(box.exec());
    for (const Choice& choice : choices) {
        if (choice.button == pressed)
            return choice.answer;
    }
    // Reached when the result matches none of the buttons offered; it is then answered as Escape
    // would be.
    return choices.back().answer;
}

} // namespace karvo::platform
