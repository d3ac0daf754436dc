#pragma once

#include <QString>

class QWidget;

namespace karvo::install {

enum class BoxIcon
{
    Information,
    Warning,
    Critical,
};

enum class BoxButtons
{
    Ok,
    YesNo,
    YesNoCancel,
};

enum class BoxAnswer
{
    Ok,
    Yes,
    No,
    Cancel,
};

struct Box
{
    QString text;
    QString title;
    BoxIcon icon = BoxIcon::Information;
    BoxButtons buttons = BoxButtons::Ok;
    BoxAnswer defaultButton = BoxAnswer::Ok; // Yes for Yes/No boxes unless another is named
};

// Shows the installer's message boxes. The program uses QtMessageBoxes; tests script the answers.
class MessageBoxes
{
  public:
    virtual ~MessageBoxes() = default;
    // A box closed without a button (Escape, the close button) answers No, Cancel or OK as it offers.
    virtual BoxAnswer show(QWidget* owner, const Box& box) = 0;
};

class QtMessageBoxes final : public MessageBoxes
{
  public:
    BoxAnswer show(QWidget* owner, const Box& box) override;
};

} // namespace karvo::install
