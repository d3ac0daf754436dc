#include "placement.h"

#include "base/byte_order.h"
#include "first_event.h"
#include "profile_store.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace karvo::platform {

QByteArray Placement::encode() const
{
    std::uint8_t raw[kSize] = {};
    // The order of this list is the record's layout and has to match the indices in decode(). The
    // casts keep the bits, so an x of -8 is stored as 0xfffffff8 and decodes to -8 again.
    const std::uint32_t words[9] = {flags,
                                    static_cast<std::uint32_t>(height),
                                    static_cast<std::uint32_t>(width),
                                    static_cast<std::uint32_t>(y),
                                    static_cast<std::uint32_t>(x),
                                    behind,
                                    window,
                                    reserved[0],
                                    reserved[1]};
    for (int i = 0; i < 9; ++i)
        writeU32(raw + 4 * i, words[i]);
    return QByteArray(reinterpret_cast<const char*>(raw), kSize);
}

std::optional<Placement> Placement::decode(const QByteArray& bytes)
{
    // The exact size covers every read below: the last word, number 8, takes bytes 32 to 35.
    if (bytes.size() != kSize)
        return std::nullopt;
    const auto* raw = reinterpret_cast<const std::uint8_t*>(bytes.constData());
    auto word = [raw](int i) { return readU32(raw + 4 * i); };
    Placement p;
    p.flags = word(0);
    p.height = static_cast<std::int32_t>(word(1));
    p.width = static_cast<std::int32_t>(word(2));
    p.y = static_cast<std::int32_t>(word(3));
    p.x = static_cast<std::int32_t>(word(4));
    p.behind = word(5);
    p.window = word(6);
    p.reserved[0] = word(7);
    p.reserved[1] = word(8);
    return p;
}

namespace {

// No desktop addresses more than 16-bit signed coordinates, so a stored value beyond them is damage. Every
// value is brought inside them before any arithmetic, which then cannot overflow.
constexpr std::int64_t kCoordinateLimit = 32767;

int coordinate(std::int64_t value)
{
    return static_cast<int>(std::clamp(value, -kCoordinateLimit, kCoordinateLimit));
}
int extent(std::int64_t value)
{
    return static_cast<int>(std::clamp<std::int64_t>(value, 0, kCoordinateLimit));
}

} // namespace

Placement Placement::at(int x, int y, int width, int height)
{
    Placement p;
    p.x = x;
    p.y = y;
    p.width = width;
    p.height = height;
    return p;
}

Placement Placement::fromRect(const QRect& rect, int screenHeight, std::uint32_t flags)
{
    Placement p;
    p.flags = flags;
    p.x = coordinate(rect.x());
    p.width = extent(rect.width());
    p.height = extent(rect.height());
    // Needs p.height, so it comes after it. On a screen 1080 high, a window at top 100 with height
    // 600 gets y = 1080 - 100 - 600 = 380.
    p.y = coordinate(std::int64_t{coordinate(screenHeight)} - coordinate(rect.y()) - p.height);
    return p;
}

QRect Placement::toRect(int screenHeight) const
{
    // A decoded record can hold any 32-bit value, so the limits are applied again here; a negative
    // size becomes 0.
    const int w = extent(width);
    const int h = extent(height);
    // The reverse of fromRect(): 1080 - 380 - 600 gives the top 100 again.
    const int top = coordinate(std::int64_t{coordinate(screenHeight)} - coordinate(y) - h);
    return QRect(coordinate(x), top, w, h);
}

// The rectangle is the window's position (its frame's top-left) with the size of its contents, the pair
// that move() and resize() take back.
Placement placementOf(const QWidget& window, int screenHeight)
{
    std::uint32_t flags = 0;
    if (window.isMinimized())
        flags |= Placement::kMinimized;
    // Tested separately, since a minimized window can be maximized as well; both flags may then be
    // set.
    if (window.isMaximized())
        flags |= Placement::kMaximized;
    return Placement::fromRect(QRect(window.pos(), window.size()), screenHeight, flags);
}

void applyPlacement(QWidget& window, const Placement& placement, int screenHeight)
{
    // Only the rectangle is used. The minimized and maximized flags of the record have no effect
    // here.
    const QRect rect = placement.toRect(screenHeight);
    window.resize(rect.size());
    window.move(rect.topLeft());
}

void bringForward(QWidget& window)
{
    // show() alone does not bring a minimized window back to its normal state.
    if (window.isMinimized())
        window.showNormal();
    window.show();
    window.raise();
    window.activateWindow();
}

void keepFrameOnScreen(QWidget& window, QSize screen)
{
    const QRect frame = window.frameGeometry();
    // Past the right or bottom edge: back as far as the left or top edge allows; then never above or left
    // of the screen, so that the title bar can always be reached.
    int left = frame.left() - std::max(0, std::min(frame.right() + 1 - screen.width(), frame.left()));
    // QRect's bottom() is the last row inside, hence the + 1. With a screen height of 1080, a
    // frame from 900 to 1299 reaches 220 too far and moves up to 680. A frame from 50 to 1249
    // reaches 170 too far but moves by only 50, to the top edge.
    int top = frame.top() - std::max(0, std::min(frame.bottom() + 1 - screen.height(), frame.top()));
    left = std::max(0, left);
    top = std::max(0, top);
    if (left != frame.left() || top != frame.top())
        window.move(window.pos() + QPoint(left - frame.left(), top - frame.top()));
}

void keepOnScreenOnceFramed(QWidget& window, QSize screen)
{
    onFirstEvent(
        window,
        [&window](const QEvent& event) {
            // Until the frame is added, frameGeometry() equals geometry(), so a difference shows
            // that the margins are known. A window that never gets a frame does not meet this
            // condition.
            return (event.type() == QEvent::Move || event.type() == QEvent::Show) && window.isVisible() &&
                   window.frameGeometry() != window.geometry();
        },
        [&window, screen] { keepFrameOnScreen(window, screen); });
}

QPoint besidePlace(const QRect& anchor, QSize size, QSize screen)
{
    constexpr int kGap = 8;
    const auto level = [&](int start, int extent, int room) {
        return std::max(0, std::min(start, room - extent));
    };
    const int y = level(anchor.top(), size.height(), screen.height());
    const int x = level(anchor.left(), size.width(), screen.width());
    if (const int right = anchor.right() + 1 + kGap; right + size.width() <= screen.width())
        return {right, y};
    if (const int left = anchor.left() - kGap - size.width(); left >= 0)
        return {left, y};
    if (const int below = anchor.bottom() + 1 + kGap; below + size.height() <= screen.height())
        return {x, below};
    if (const int above = anchor.top() - kGap - size.height(); above >= 0)
        return {x, above};
    return {std::max(0, screen.width() - size.width()), y};
}

void keepBeside(QWidget& window, const QWidget& anchor, QSize screen)
{
    const QRect anchorFrame = anchor.frameGeometry();
    // Before the window manager frames the window its frame is unknown: the anchor's frame tells its size.
    const QSize decoration = window.isVisible() && window.frameGeometry() != window.geometry()
                                 ? window.frameGeometry().size() - window.size()
                                 : anchorFrame.size() - anchor.size();
    const QRect frame(window.pos(), window.size() + decoration);
    // A window not placed yet opens where the window manager puts it: over its owner, for a dialog.
    const bool placed = window.isVisible() || window.testAttribute(Qt::WA_Moved);
    if (placed && !frame.intersects(anchorFrame))
        return;
    window.move(besidePlace(anchorFrame, frame.size(), screen));
}

Placement topLeftPlacement(int x, int y, QSize size, int screenHeight)
{
    return Placement::fromRect(QRect(QPoint(x, y), size), screenHeight);
}

bool restorePlacement(QWidget& window, ProfileStore& profile, const ProfilePlacement& setting,
                      int screenHeight)
{
    const auto placement = profile.read(setting);
    if (!placement)
        return false;
    applyPlacement(window, *placement, screenHeight);
    // The height is the program's screen's; its width is not known here, so only the right edge stays free
    // (a window that knows the screen's size keeps that edge too, with keepOnScreenOnceFramed).
    keepOnScreenOnceFramed(window, QSize(QWIDGETSIZE_MAX, screenHeight));
    return true;
}

void restorePlacementOr(QWidget& window, ProfileStore& profile, const ProfilePlacement& setting,
                        int screenHeight, const Placement& defaults)
{
    // The defaults are applied only when nothing was restored, so the window gets one placement,
    // not two in a row.
    if (!restorePlacement(window, profile, setting, screenHeight))
        applyPlacement(window, defaults, screenHeight);
}

void savePlacement(const QWidget& window, ProfileStore& profile, const ProfilePlacement& setting,
                   int screenHeight)
{
    // The rectangle of a window in these states is not its normal one. Returning here writes
    // nothing, so a placement saved earlier is kept.
    if (window.isMinimized() || window.isMaximized())
        return;
    profile.write(setting, placementOf(window, screenHeight));
}

QSize withinScreen(QSize wanted, const QScreen* screen)
{
    return screen ? wanted.boundedTo(screen->availableGeometry().size() * 9 / 10) : wanted;
}

} // namespace karvo::platform
