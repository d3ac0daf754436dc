#pragma once

#include <QByteArray>
#include <QRect>
#include <QSize>
#include <QString>
#include <cstdint>
#include <optional>

class QScreen;
class QWidget;

namespace karvo::platform {

class ProfileStore;
template <class T> struct ProfileValue;

// A window position record of 36 bytes: flags, height, width, y, x (y counted from the bottom of the screen),
// the window placed behind, the window itself and two reserved words, each 32 bits, little-endian.
struct Placement
{
    static constexpr std::uint32_t kMinimized = 0x0400;
    static constexpr std::uint32_t kMaximized = 0x0800;
    static constexpr int kSize = 36;

    std::uint32_t flags = 0;
    std::int32_t height = 0;
    std::int32_t width = 0;
    std::int32_t y = 0;
    std::int32_t x = 0;
    std::uint32_t behind = 0;
    std::uint32_t window = 0;
    std::uint32_t reserved[2] = {0, 0};

    QByteArray encode() const;
    static std::optional<Placement> decode(const QByteArray& bytes); // nothing when not 36 bytes

    // A placement at x, y (y counted from the bottom of the screen) of that size, without flags.
    static Placement at(int x, int y, int width, int height);

    // Conversions with a top-left-origin rectangle on a screen of the given height.
    static Placement fromRect(const QRect& rect, int screenHeight, std::uint32_t flags = 0);
    QRect toRect(int screenHeight) const;
};

// The window's present placement: its position and size, flagged minimized or maximized.
Placement placementOf(const QWidget& window, int screenHeight);
// Asks for the window at the recorded position and size (window managers may place it elsewhere).
void applyPlacement(QWidget& window, const Placement& placement, int screenHeight);

// Shows a window that exists (restoring it when minimized), raises it and gives it the focus.
void bringForward(QWidget& window);

// A window's wanted size, at most 9/10 of the screen it shows on (none known: as wanted), so that its frame
// and the desktop's bars stay in sight.
QSize withinScreen(QSize wanted, const QScreen* screen);

// Moves a shown window as far as needed for its frame (title bar included) to lie within a screen of this
// size: a place near the bottom, recorded without the frame, would hide the window's foot, and one taken
// from a larger screen its title bar.
void keepFrameOnScreen(QWidget& window, QSize screen);
// Does so once, as soon as the window manager has framed the shown window (its frame is known only then).
void keepOnScreenOnceFramed(QWidget& window, QSize screen);

// Where a window of frame size `size` stands beside `anchor` (a frame) on a screen of this size without
// covering it: right of it, else left, else below, else above, a small gap between; level with the anchor
// as far as the screen allows. When none fits, at the screen's right edge.
QPoint besidePlace(const QRect& anchor, QSize size, QSize screen);
// Moves the window beside `anchor` when its frame covers part of the anchor's, or when it was never placed
// (it would open over its owner); before it is framed its frame is taken to be as wide as the anchor's.
void keepBeside(QWidget& window, const QWidget& anchor, QSize screen);

// A default place at the screen's top-left corner (x and y from the top-left, as the user sees them) for a
// window of this size.
Placement topLeftPlacement(int x, int y, QSize size, int screenHeight);

// The placement pattern of every window: restore on opening from its key (false when none is stored) and
// save on closing, unless the window is minimized or maximized. A restored place goes through the on-screen
// keeper (`keepOnScreenOnceFramed`, for the screen's height and its top and left edges): it may come from a
// larger screen, or from a window of another height.
bool restorePlacement(QWidget& window, ProfileStore& profile, const ProfileValue<Placement>& setting,
                      int screenHeight);
void savePlacement(const QWidget& window, ProfileStore& profile, const ProfileValue<Placement>& setting,
                   int screenHeight);
// Restores the stored placement, or else asks for the window's default one.
void restorePlacementOr(QWidget& window, ProfileStore& profile, const ProfileValue<Placement>& setting,
                        int screenHeight, const Placement& defaults);

} // namespace karvo::platform
