#pragma once

// The game program's own bitmaps, by id: 387 the KARVO logo, 304 the background of the button band and of
// the empty GameBox, 228 the cover of number slots a game does not use; and its window icons 1 (the program
// and the GameBox), 2 (the Number Cycle window) and 3 (the PlayBox).

#include <QIcon>
#include <QPixmap>
#include <QSize>

namespace karvo {

namespace bitmap {
inline constexpr int kLogo = 387;
inline constexpr int kBackground = 304; // also the picture of the product information
inline constexpr int kSlotCover = 228;
} // namespace bitmap

namespace icon {
inline constexpr int kProgram = 1;
inline constexpr int kNumberCycle = 2;
inline constexpr int kPlayBox = 3;
} // namespace icon

// The bitmap drawn for an area of `size` (device-independent pixels) at the screen's pixel ratio; null when
// there is no such bitmap. The background is laid as a pattern at its own scale, so it never looks stretched;
// the logo keeps its proportions and is centred; the others fill the area.
QPixmap programBitmap(int id, QSize size);

// The size a bitmap is drawn at when nothing else is asked for (the logo is 200 x 50); empty when none.
QSize programBitmapSize(int id);

// A window icon, drawn for every size a desktop asks for; null when there is no such icon.
QIcon programIcon(int id);

} // namespace karvo
