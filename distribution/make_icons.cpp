// make_icons: renders the distribution's icon drawings (SVG) into the files that are delivered.
//   make_icons ico <drawing.svg> <out.ico>        an icon file with 16 to 64 pixel images
//   make_icons png <drawing.svg> <size> <out.png>  one square image, for the hicolor icon theme
// The icon file holds 32-bit images with an alpha channel and the 1-bit mask older readers use, laid out
// byte by byte as the format fixes it (little-endian).

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

QImage render(QSvgRenderer& drawing, int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    drawing.render(&painter);
    painter.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

void put16(QByteArray& out, std::uint16_t value)
{
    out.append(static_cast<char>(value & 0xFF));
    out.append(static_cast<char>(value >> 8));
}

void put32(QByteArray& out, std::uint32_t value)
{
    for (int shift = 0; shift < 32; shift += 8)
        out.append(static_cast<char>((value >> shift) & 0xFF));
}

// One image of the icon file: its header, the colour rows bottom-up (blue, green, red, alpha), the mask.
QByteArray iconImage(const QImage& image)
{
    const int size = image.width();
    const int maskStride = ((size + 31) / 32) * 4;
    QByteArray out;
    put32(out, 40);
    put32(out, static_cast<std::uint32_t>(size));
    put32(out, static_cast<std::uint32_t>(size * 2)); // colour rows and mask rows
    put16(out, 1);
    put16(out, 32);
    put32(out, 0);
    put32(out, static_cast<std::uint32_t>(size * size * 4 + maskStride * size));
    put32(out, 0);
    put32(out, 0);
    put32(out, 0);
    put32(out, 0);
    for (int y = size - 1; y >= 0; --y) {
        for (int x = 0; x < size; ++x) {
            const QRgb pixel = image.pixel(x, y);
            out.append(static_cast<char>(qBlue(pixel)));
            out.append(static_cast<char>(qGreen(pixel)));
            out.append(static_cast<char>(qRed(pixel)));
            out.append(static_cast<char>(qAlpha(pixel)));
        }
    }
    for (int y = size - 1; y >= 0; --y) {
        QByteArray row(maskStride, '\0');
        for (int x = 0; x < size; ++x) {
            if (qAlpha(image.pixel(x, y)) == 0)
                row[x / 8] = static_cast<char>(row[x / 8] | (0x80 >> (x % 8)));
        }
        out.append(row);
    }
    return out;
}

QByteArray iconFile(QSvgRenderer& drawing)
{
    const std::vector<int> sizes{16, 24, 32, 48, 64};
    std::vector<QByteArray> images;
    for (int size : sizes)
        images.push_back(iconImage(render(drawing, size)));
    QByteArray out;
    put16(out, 0);
    put16(out, 1); // an icon
    put16(out, static_cast<std::uint16_t>(sizes.size()));
    std::uint32_t offset = 6 + 16 * static_cast<std::uint32_t>(sizes.size());
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        out.append(static_cast<char>(sizes[i]));
        out.append(static_cast<char>(sizes[i]));
        out.append('\0'); // no palette
        out.append('\0');
        put16(out, 1);
        put16(out, 32);
        put32(out, static_cast<std::uint32_t>(images[i].size()));
        put32(out, offset);
        offset += static_cast<std::uint32_t>(images[i].size());
    }
    for (const QByteArray& image : images)
        out.append(image);
    return out;
}

int fail(const char* what, const char* path)
{
    std::fprintf(stderr, "make_icons: %s %s\n", what, path);
    return 1;
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    const bool ico = args.size() == 4 && args[1] == QLatin1String("ico");
    const bool png = args.size() == 5 && args[1] == QLatin1String("png");
    if (!ico && !png) {
        std::fprintf(stderr,
                     "usage: make_icons ico <svg> <out.ico> | make_icons png <svg> <size> <out.png>\n");
        return 2;
    }
    QSvgRenderer drawing(args[2]);
    if (!drawing.isValid())
        return fail("cannot read", argv[2]);
    if (png) {
        const int size = args[3].toInt();
        if (size <= 0 || !render(drawing, size).save(args[4], "PNG"))
            return fail("cannot write", argv[4]);
        return 0;
    }
    QFile out(args[3]);
    if (!out.open(QIODevice::WriteOnly) || out.write(iconFile(drawing)) < 0)
        return fail("cannot write", argv[3]);
    return 0;
}
