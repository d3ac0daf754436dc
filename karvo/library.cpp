#include "karvo/library.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QUiLoader>
#include <QWidget>
#include <algorithm>
#include <array>
#include <memory>

// Q_INIT_RESOURCE must be used outside any namespace.
static void registerLibraryResources()
{
    Q_INIT_RESOURCE(karvo);
}

namespace karvo::library {
namespace {

constexpr int pointerSize = 32;

// The hint pointers are arrows whose tip sits at this point of their 32 x 32 picture.
constexpr QPoint arrowTip{3, 2};
constexpr std::array arrowPointers{390, 391, 392, 393, 394, 395, 398};

QString imagePath(int id)
{
    return QStringLiteral(":/karvo/images/%1.svg").arg(id);
}

qreal screenPixelRatio()
{
    return qGuiApp != nullptr ? qGuiApp->devicePixelRatio() : 1.0;
}

// Draws the renderer's picture to fill a pixmap of `pixels` device pixels.
QPixmap render(QSvgRenderer& renderer, QSize pixels)
{
    if (!renderer.isValid() || pixels.isEmpty())
        return {};
    QPixmap picture(pixels);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(pixels)));
    return picture;
}

// A disabled button's image: grey, lighter and half transparent, so that it reads as unavailable on any
// background while keeping its shape.
QPixmap disabledLook(const QPixmap& picture)
{
    QImage image = picture.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = line[x];
            const int grey = 64 + qGray(pixel) * 11 / 16;
            line[x] = qRgba(grey, grey, grey, qAlpha(pixel) * 3 / 5);
        }
    }
    return QPixmap::fromImage(image);
}

// Renders the SVG at the size asked for, instead of scaling one bitmap, so every size stays sharp.
class SvgIconEngine final : public QIconEngine
{
  public:
    explicit SvgIconEngine(const QString& path) : m_renderer(std::make_shared<QSvgRenderer>(path)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal ratio = painter->device() != nullptr ? painter->device()->devicePixelRatioF() : 1.0;
        QPixmap picture = pixmap(rect.size() * ratio, mode, state);
        picture.setDevicePixelRatio(ratio);
        painter->drawPixmap(rect, picture);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override
    {
        const int side = std::min(size.width(), size.height());
        QPixmap picture = render(*m_renderer, QSize(side, side));
        if (mode == QIcon::Disabled && !picture.isNull())
            return disabledLook(picture);
        return picture;
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        const int side = std::min(size.width(), size.height());
        return {side, side};
    }

    QIconEngine* clone() const override { return new SvgIconEngine(*this); }
    QString key() const override { return QStringLiteral("karvo-svg"); }
    bool isNull() override { return !m_renderer->isValid(); }

  private:
    std::shared_ptr<QSvgRenderer> m_renderer; // shared by clones; never changed after loading
};

} // namespace

bool initialize()
{
    registerLibraryResources();
    return QDir(QStringLiteral(":/karvo/images")).exists();
}

bool hasImage(int id)
{
    return QFile::exists(imagePath(id));
}

QIcon icon(int id)
{
    if (!hasImage(id))
        return {};
    return QIcon(new SvgIconEngine(imagePath(id)));
}

QPixmap pixmap(int id, QSize size)
{
    if (!hasImage(id))
        return {};
    QSvgRenderer renderer(imagePath(id));
    const qreal ratio = screenPixelRatio();
    QPixmap picture = render(renderer, size * ratio);
    picture.setDevicePixelRatio(ratio);
    return picture;
}

QCursor pointer(int id)
{
    const QPixmap picture = pixmap(id, QSize(pointerSize, pointerSize));
    if (picture.isNull())
        return QCursor(Qt::ArrowCursor);
    const bool isArrow = std::find(arrowPointers.begin(), arrowPointers.end(), id) != arrowPointers.end();
    const QPoint hotSpot = isArrow ? arrowTip : QPoint(pointerSize / 2, pointerSize / 2);
    return QCursor(picture, hotSpot.x(), hotSpot.y());
}

QWidget* loadTemplate(int id, QUiLoader& loader, QWidget* parent)
{
    QFile file(QStringLiteral(":/karvo/templates/%1.ui").arg(id));
    if (!file.open(QIODevice::ReadOnly))
        return nullptr;
    return loader.load(&file, parent);
}

} // namespace karvo::library
