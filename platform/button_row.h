#pragma once

#include <QIcon>
#include <QList>
#include <QRect>
#include <functional>
#include <span>

class QPushButton;
class QWidget;

namespace karvo::platform {

// How a row of square picture buttons looks and what pressing one does.
struct ButtonRow
{
    int size = 50;                           // each button is size x size, its picture 8 pixels smaller
    std::function<const char*(int id)> name; // the object name of the button with that id
    std::function<QIcon(int id)> icon;       // the picture of the button; none: no pictures
    std::function<void(int id)> pressed;     // a click, Space or Enter on the button
};

// The buttons of `ids` side by side along the top of `parent` from x = 1, in that order: named, carrying
// their control ids, reached by Tab but not taking the focus on a click. Returned in the same order.
QList<QPushButton*> makeButtonRow(QWidget& parent, std::span<const int> ids, const ButtonRow& row);

// One such button of `parent` at `place` (square), for a window that places its buttons itself: named
// (unless `name` is null), carrying its id, its picture 8 pixels smaller than it, reached by Tab but not
// taking the focus on a click, a click running `pressed(id)`.
QPushButton* makePictureButton(QWidget& parent, int id, const char* name, const QRect& place,
                               const QIcon& icon, std::function<void(int id)> pressed);

} // namespace karvo::platform
