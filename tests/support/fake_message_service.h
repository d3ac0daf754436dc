#pragma once

#include "platform/message_service.h"

#include <QList>
#include <QPointer>
#include <QWidget>

namespace karvo::test {

// A message box as the program asked for it.
struct ShownBox
{
    platform::Message message;
    QPointer<QWidget> owner;
    QWidget* ownerAtTheTime = nullptr;

    const QString& text() const { return message.text; }
    const QString& title() const { return message.title; }
};

// Records every box and answers from a script; a box beyond the script gets its default button.
class FakeMessageService final : public platform::MessageService
{
  public:
    void script(std::initializer_list<platform::Answer> answers) { m_script.append(answers); }
    platform::Answer show(QWidget* owner, const platform::Message& message) override
    {
        shown.append(ShownBox{message, owner, owner});
        if (onShow)
            onShow(message);
        if (m_script.isEmpty())
            return platform::defaultAnswer(message);
        return m_script.takeFirst();
    }
    bool scriptUsedUp() const { return m_script.isEmpty(); }
    // Boxes with this title.
    int count(const QString& title) const
    {
        int n = 0;
        for (const ShownBox& box : shown)
            n += box.title() == title;
        return n;
    }

    QList<ShownBox> shown;
    std::function<void(const platform::Message&)> onShow;

  private:
    QList<platform::Answer> m_script;
};

} // namespace karvo::test
