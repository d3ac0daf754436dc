#pragma once

#include "platform/menu_builder.h"

#include <QList>
#include <QString>

namespace karvo::play::ui {

// The Bucket's command and control ids.
namespace bucket {
enum : int
{
    // Menu items and keys.
    Menu = 5038,
    Empty = 5050,
    Fill = 5040,
    Append = 5054,
    Remove = 5055,
    Random = 5056,
    Copy = 5046,
    Quit = 5052,

    // Push buttons (Help is also the menu bar's Help item).
    EmptyButton = 363,
    FillButton = 364,
    AppendButton = 365,
    RemoveButton = 344,
    RandomButton = 366,
    CopyButton = 376,
    QuitButton = 367,
    HelpButton = 368,

    // Other controls.
    CageSpin = 354,
    NumberSpin = 345,
    RandomSpin = 352,
    CageLabel = 369,
    NumberLabel = 370,
    RandomLabel = 371,
    PoolView = 355,
    TotalField = 378,
    RestrictBox = 231,
};
} // namespace bucket

// The menu item a push button stands for; the id itself for the others.
int bucketMenuCommand(int id);

// The Bucket's menu (the Help item stands on the menu bar itself).
const QList<platform::MenuEntry>& bucketMenu();

// The fly-over hint of a control; those of Restrict and Random follow the Restrict box.
QString bucketHint(int controlId, bool restrict);
inline const QString kBucketDefaultHint = QStringLiteral("The Bucket");

// The help panel F1 shows for the focused control, and the panel of a menu item (0 when it has none).
int bucketFocusPanel(int controlId);
int bucketItemPanel(int itemId);
inline constexpr int kBucketExtendedPanel = 3072;

} // namespace karvo::play::ui
