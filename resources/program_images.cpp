/*
 * Draws the program's SVG pictures into pixmaps and icons at the sizes asked for. Each public
 * function registers the resources first, because the paths cannot be found until then, and gives
 * back an empty value when the id has no picture. programBitmap lays the background as tiles
 * through paintBackground and renders the other pictures straight into the area.
 */
#include "resources/program_images.h"

#include <QFile>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QSvgRenderer>

// Q_INIT_RESOURCE must be used outside any namespace. Calling it here also keeps the linker from dropping
// the resources out of the static library.
static void registerProgramResources()
{
    Q_INIT_RESOURCE(program);
}

namespace karvo {
namespace {

QString bitmapPath(int id)
{
    return QStringLiteral(":/program/bitmaps/%1.svg").arg(id);
}

QString iconPath(int id)
{
    return QStringLiteral(":/program/bitmaps/icon-%1.svg").arg(id);
}

// The pattern's own tile, darkened gently towards the bottom of the area it covers.
void paintBackground(QPainter& painter, QSvgRenderer& renderer, QSize area, qreal ratio)
{
    const QSize tileSize = renderer.defaultSize();
    // Sized in device pixels and given its ratio only after it is drawn: at ratio 2 a 64 x 64 tile
    // is rendered as 128 x 128 pixels and then laid as 64 x 64, which keeps it sharp.
    QPixmap tile(tileSize * ratio);
    tile.fill(Qt::transparent);
    {
        // The inner scope ends this painter before the tile is changed and drawn from.
        QPainter tilePainter(&tile);
        tilePainter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&tilePainter, QRectF(QPointF(0, 0), QSizeF(tile.size())));
    }
    tile.setDevicePixelRatio(ratio);
    const QRect whole(QPoint(0, 0), area);
    painter.drawTiledPixmap(whole, tile);

    QLinearGradient shade(0, 0, 0, area.height());
    shade.setColorAt(0, QColor(255, 255, 255, 18));
    shade.setColorAt(1, QColor(0, 0, 0, 56));
    painter.fillRect(whole, shade);
}

} // namespace

QSize programBitmapSize(int id)
{
    registerProgramResources();
    if (!QFile::exists(bitmapPath(id)))
        return {};
    return QSvgRenderer(bitmapPath(id)).defaultSize();
}

QPixmap programBitmap(int id, QSize size)
{
    registerProgramResources();
    if (size.isEmpty() || !QFile::exists(bitmapPath(id)))
        return {};
    QSvgRenderer renderer(bitmapPath(id));
    if (!renderer.isValid())
        return {};

    const qreal ratio = qGuiApp != nullptr ? qGuiApp->devicePixelRatio() : 1.0;
    QPixmap picture(size * ratio);
    picture.fill(Qt::transparent);
    // Set before the painter opens, so the drawing below is measured in `size` while the pixmap
    // holds size * ratio pixels.
    picture.setDevicePixelRatio(ratio);
    QPainter painter(&picture);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    const QRectF area(QPointF(0, 0), QSizeF(size));
    if (id == bitmap::kBackground) {
        paintBackground(painter, renderer, size, ratio);
    } else {
        if (id == bitmap::kLogo)
            renderer.setAspectRatioMode(Qt::KeepAspectRatio);
        renderer.render(&painter, area);
    }
    return picture;
}

QIcon programIcon(int id)
{
    registerProgramResources();
    QSvgRenderer renderer(iconPath(id));
    if (!renderer.isValid())
        return {};
    QIcon icon;
    for (int side : {16, 22, 24, 32, 48, 64, 128, 256}) {
        QPixmap picture(side, side);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter, QRectF(0, 0, side, side));
        // The painter must let go of the pixmap before the icon takes it.
        painter.end();
        icon.addPixmap(picture);
    }
    return icon;
}

} // namespace karvo
