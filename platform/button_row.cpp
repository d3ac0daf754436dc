#include "button_row.h"

#include "controls.h"

#include <QPushButton>

namespace karvo::platform {

QList<QPushButton*> makeButtonRow(QWidget& parent, std::span<const int> ids, const ButtonRow& row)
{
    QList<QPushButton*> buttons;
    int x = 1;
    for (int id : ids) {
        auto* button = new QPushButton(&parent);
        if (row.name)
            button->setObjectName(QString::fromLatin1(row.name(id)));
        setControlId(button, id);
        button->setGeometry(x, 0, row.size, row.size);
        if (row.icon)
            button->setIcon(row.icon(id));
        button->setIconSize(QSize(row.size - 8, row.size - 8));
        button->setFocusPolicy(Qt::TabFocus);
        QObject::connect(button, &QPushButton::clicked, &parent, [pressed = row.pressed, id] {
            if (pressed)
                pressed(id);
        });
        buttons.append(button);
        x += row.size;
    }
    return buttons;
}

} // namespace karvo::platform
