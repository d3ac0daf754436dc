#pragma once

#include <QList>
#include <QString>
#include <array>

namespace karvo::play::ui {

// The ticket editor's modes; each is also the number of the editor's title.
enum class ManualMode : int
{
    entry = 66,
    alter = 67,
    remove = 68,
};

// The ticket editor's command and control ids.
namespace manual {
enum : int
{
    OptionsMenu = 326,
    Execute = 800, // also the Execute button and its image
    Quit = 801,
    HelpItem = 802,
    TicketSpin = 338,
    CountSpin = 300,
    TicketLabel = 339,
    CountLabel = 311,
};
inline constexpr std::array<int, 12> kPositionSpins = {301, 302, 303, 304, 305, 306,
                                                       307, 308, 309, 310, 322, 323};
inline constexpr std::array<int, 12> kPositionLabels = {312, 313, 314, 315, 316, 317,
                                                        318, 319, 320, 321, 324, 325};
} // namespace manual

QString manualTitle(ManualMode mode);

// The position (0-based) of a position spin or label id; -1 for the other ids.
int positionOfControl(int controlId);

// The fly-over hint of a control in this mode.
QString manualHint(ManualMode mode, int controlId);
// The help panel F1 shows for the focused control, the panel of Help (button and menu bar item), and the
// panel of an item of the menu.
int manualFocusPanel(ManualMode mode, int controlId);
int manualExtendedPanel(ManualMode mode);
int manualItemPanel(int itemId);

} // namespace karvo::play::ui
