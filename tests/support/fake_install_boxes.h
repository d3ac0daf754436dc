#pragma once

#include "install/ui/message_boxes.h"

#include <QList>
#include <QPointer>
#include <QWidget>
#include <initializer_list>

namespace karvo::test {

// An installer message box as it was asked for.
struct InstallBox
{
    install::Box box;
    QPointer<QWidget> owner;
};

// Records every box of the installer and answers from a script; a box beyond the script gets its default
// button.
class FakeInstallBoxes final : public install::MessageBoxes
{
  public:
    void script(std::initializer_list<install::BoxAnswer> answers) { m_script.append(answers); }
    install::BoxAnswer show(QWidget* owner, const install::Box& box) override
    {
        shown.append(InstallBox{box, owner});
        if (!m_script.isEmpty())
            return m_script.takeFirst();
        if (box.buttons == install::BoxButtons::Ok)
            return install::BoxAnswer::Ok;
        return box.defaultButton == install::BoxAnswer::Ok ? install::BoxAnswer::Yes : box.defaultButton;
    }
    QStringList titles() const
    {
        QStringList result;
        for (const InstallBox& shownBox : shown)
            result << shownBox.box.title;
        return result;
    }

    QList<InstallBox> shown;

  private:
    QList<install::BoxAnswer> m_script;
};

} // namespace karvo::test
