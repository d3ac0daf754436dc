/*
 * Creates picture buttons as children of the given parent, which deletes them. makeButtonRow works
 * out the name, picture and place for each id and leaves the rest to makePictureButton.
 */
#include "button_row.h"

#include "controls.h"

#include <QPushButton>

namespace karvo::platform {

QPushButton* makePictureButton(QWidget& parent, int id, const char* name, const QRect& place,
                               const QIcon& icon, std::function<void(int id)> pressed)
{
    auto* button = new QPushButton(&parent);
    if (name != nullptr)
        button->setObjectName(QString::fromLatin1(name));
    setControlId(button, id);
    button->setGeometry(place);
    button->setIcon(icon);
    button->setIconSize(place.size() - QSize(8, 8));
    button->setFocusPolicy(Qt::TabFocus);
    // The lambda owns its copy of the callback, so the ButtonRow may go away once the buttons
    // exist. An empty callback makes a click do nothing.
    QObject::connect(button, &QPushButton::clicked, &parent, [pressed = std::move(pressed), id] {
        if (pressed)
            pressed(id);
    });
    return button;
}

QList<QPushButton*> makeButtonRow(QWidget& parent, std::span<const int> ids, const ButtonRow& row)
{
    QList<QPushButton*> buttons;
    // With the default size of 50, the buttons start at x = 1, 51 and 101.
    int x = 1;
    for (int id : ids) {
        buttons.append(makePictureButton(parent, id, row.name ? row.name(id) : nullptr,
                                         QRect(x, 0, row.size, row.size), row.icon ? row.icon(id) : QIcon(),
                                         row.pressed));
        x += row.size;
    }
    return buttons;
}

} // namespace karvo::platform
