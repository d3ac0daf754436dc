#pragma once

#include "base/failure.h"
#include "base/question.h"

#include <QString>
#include <optional>

class QWidget;

namespace karvo::platform {

enum class MessageIcon
{
    Information,
    Warning,
    Error,
};

enum class MessageButtons
{
    Ok,
    Cancel,
    YesNo,
    YesNoCancel,
};

enum class Answer
{
    Ok,
    Cancel,
    Yes,
    No,
};

// One modal message box: its text, title, icon and buttons. The default button is the first of its
// buttons unless another is named (a question that discards work names its safe answer).
struct Message
{
    QString text;
    QString title;
    MessageIcon icon = MessageIcon::Information;
    MessageButtons buttons = MessageButtons::Ok;
    bool movable = false; // the box may be moved away from its owner (the window error box)
    std::optional<Answer> defaultButton = std::nullopt;
};

// The first button of a box, which is its default button unless the box names another.
Answer defaultAnswer(MessageButtons buttons);
Answer defaultAnswer(const Message& message);

// Shows message boxes. The program uses QtMessageService; tests script the answers.
class MessageService
{
  public:
    virtual ~MessageService() = default;
    // Shows the box owned by `owner` (null: no owner) and returns the button pressed. A box closed without a
    // button (Escape, the window's close button) answers No, Cancel or OK as the box offers.
    virtual Answer show(QWidget* owner, const Message& message) = 0;

    // Shorthands for the common boxes.
    void error(QWidget* owner, const QString& title, const QString& text);
    void warning(QWidget* owner, const QString& title, const QString& text);
    void information(QWidget* owner, const QString& title, const QString& text);
    // A question that would discard work names No as its default, so that Enter keeps the work.
    bool askYesNo(QWidget* owner, const QString& title, const QString& text, MessageIcon icon,
                  Answer defaultButton = Answer::Yes);

    // The model's failures and questions, shown as they are: the one way a window reports them.
    void error(QWidget* owner, const Failure& failure);
    void warning(QWidget* owner, const Failure& failure);
    void information(QWidget* owner, const Failure& failure);
    bool askYesNo(QWidget* owner, const Question& question, MessageIcon icon,
                  Answer defaultButton = Answer::Yes);
};

class QtMessageService final : public MessageService
{
  public:
    Answer show(QWidget* owner, const Message& message) override;
};

} // namespace karvo::platform
