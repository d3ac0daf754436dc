/*
 * Turns a Box description into a modal QMessageBox and the button that ended it back into a
 * BoxAnswer. The two helpers map the installer's enums to Qt's, and show() uses them to set up the
 * dialog, runs it with exec() and maps the result.
 */
#include "install/ui/message_boxes.h"

#include <QMessageBox>

namespace karvo::install {

namespace {

QMessageBox::Icon iconOf(BoxIcon icon)
{
    switch (icon) {
    case BoxIcon::Information:
        return QMessageBox::Information;
    case BoxIcon::Warning:
        return QMessageBox::Warning;
    case BoxIcon::Critical:
        return QMessageBox::Critical;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButton buttonOf(BoxAnswer answer)
{
    switch (answer) {
    case BoxAnswer::Ok:
        return QMessageBox::Ok;
    case BoxAnswer::Yes:
        return QMessageBox::Yes;
    case BoxAnswer::No:
        return QMessageBox::No;
    case BoxAnswer::Cancel:
        return QMessageBox::Cancel;
    }
    return QMessageBox::NoButton;
}

} // namespace

BoxAnswer QtMessageBoxes::show(QWidget* owner, const Box& box)
{
    QMessageBox dialog(iconOf(box.icon), box.title, box.text, QMessageBox::NoButton, owner);
    switch (box.buttons) {
    case BoxButtons::Ok:
        dialog.setStandardButtons(QMessageBox::Ok);
        dialog.setEscapeButton(QMessageBox::Ok);
        break;
    case BoxButtons::YesNo:
        dialog.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        // Escape and the window's close button come back from exec() as the button named here, so
        // they need no case of their own below.
        dialog.setEscapeButton(QMessageBox::No);
        break;
    case BoxButtons::YesNoCancel:
        dialog.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        dialog.setEscapeButton(QMessageBox::Cancel);
        break;
    }
    BoxAnswer defaultButton = box.defaultButton;
    // Ok is the field's initial value but names a button that Yes/No boxes lack, so there it
    // counts as "none named" and becomes Yes. A YesNo box with No named keeps No.
    if (defaultButton == BoxAnswer::Ok && box.buttons != BoxButtons::Ok)
        defaultButton = BoxAnswer::Yes;
    dialog.setDefaultButton(buttonOf(defaultButton));
    switch (dialog.exec()) {
    case QMessageBox::Yes:
        return BoxAnswer::Yes;
    case QMessageBox::No:
        return BoxAnswer::No;
    case QMessageBox::Cancel:
        return BoxAnswer::Cancel;
    default:
        // QMessageBox::Ok has no case above and arrives here.
        return box.buttons == BoxButtons::Ok ? BoxAnswer::Ok : BoxAnswer::No;
    }
}

} // namespace karvo::install
