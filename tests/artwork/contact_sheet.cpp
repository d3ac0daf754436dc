// Draws every image of the library and the program's bitmaps onto one sheet: at button size, at menu size,
// disabled, the hint pointers on light and dark ground, and a GameBox band with its buttons and logo.
// With ids after the file name it draws just those, large and small, to look closer
// (an id with a "p" in front is a program bitmap).

#include "karvo/library.h"
#include "resources/program_images.h"

#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QPushButton>
#include <algorithm>
#include <vector>

namespace {

std::vector<int> libraryIds()
{
    std::vector<int> ids;
    const QDir images(QStringLiteral(":/karvo/images"));
    for (const QString& name : images.entryList({QStringLiteral("*.svg")}, QDir::Files))
        ids.push_back(name.section(QLatin1Char('.'), 0, 0).toInt());
    std::sort(ids.begin(), ids.end());
    return ids;
}

void drawButton(QPainter& painter, QPoint at, const QIcon& icon, bool enabled)
{
    QPushButton button;
    button.setIcon(icon);
    button.setIconSize(QSize(40, 40));
    button.setFixedSize(50, 50);
    button.setEnabled(enabled);
    button.render(&painter, at);
}

// Each image at 192, 50 and 24 pixels in a row; program bitmaps at four times their own size.
int zoomSheet(const QStringList& ids, const QString& output)
{
    QImage sheet(720, 200 * int(ids.size()) + 10, QImage::Format_ARGB32);
    sheet.fill(QColor(236, 238, 242));
    QPainter painter(&sheet);
    int y = 5;
    for (const QString& id : ids) {
        if (id.startsWith(QLatin1Char('p'))) {
            const int number = id.mid(1).toInt();
            const QSize natural = karvo::programBitmapSize(number);
            painter.drawPixmap(QPoint(5, y), karvo::programBitmap(number, natural * 3));
            painter.drawPixmap(QPoint(5, y + natural.height() * 3 + 5),
                               karvo::programBitmap(number, natural));
        } else {
            const QIcon icon = karvo::library::icon(id.toInt());
            painter.drawPixmap(QPoint(5, y), icon.pixmap(QSize(192, 192)));
            painter.drawPixmap(QPoint(210, y), icon.pixmap(QSize(50, 50)));
            painter.drawPixmap(QPoint(270, y), icon.pixmap(QSize(24, 24)));
            painter.drawPixmap(QPoint(300, y), icon.pixmap(QSize(20, 20)));
            painter.drawPixmap(QPoint(330, y), icon.pixmap(QSize(50, 50), QIcon::Disabled));
            QPixmap doubled = icon.pixmap(QSize(24, 24)).scaled(96, 96);
            painter.drawPixmap(QPoint(400, y), doubled);
        }
        y += 200;
    }
    painter.end();
    return sheet.save(output) ? 0 : 2;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (!karvo::library::initialize())
        return 1;
    const QString output = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("contact_sheet.png");
    if (argc > 2)
        return zoomSheet(QCoreApplication::arguments().mid(2), output);

    const std::vector<int> ids = libraryIds();
    constexpr int columns = 8, cellWidth = 150, cellHeight = 96;
    const int rows = int(ids.size() + columns - 1) / columns;
    const int gridHeight = rows * cellHeight;
    const int width = columns * cellWidth + 20;
    const int height = gridHeight + 520;

    QImage sheet(width, height, QImage::Format_ARGB32);
    sheet.fill(QColor(236, 238, 242));
    QPainter painter(&sheet);
    painter.setRenderHint(QPainter::Antialiasing);
    QFont label = painter.font();
    label.setPixelSize(12);
    painter.setFont(label);

    for (std::size_t i = 0; i < ids.size(); ++i) {
        const int id = ids[i];
        const QPoint cell(10 + int(i % columns) * cellWidth, 10 + int(i / columns) * cellHeight);
        painter.setPen(Qt::black);
        painter.drawText(cell + QPoint(0, 12), QString::number(id));
        painter.drawPixmap(cell + QPoint(0, 20), karvo::library::pixmap(id, QSize(50, 50)));
        const QIcon icon = karvo::library::icon(id);
        painter.drawPixmap(cell + QPoint(56, 20), icon.pixmap(QSize(24, 24)));
        painter.drawPixmap(cell + QPoint(84, 20), icon.pixmap(QSize(20, 20)));
        painter.drawPixmap(cell + QPoint(56, 48), icon.pixmap(QSize(24, 24), QIcon::Disabled));
        painter.drawPixmap(cell + QPoint(108, 20), icon.pixmap(QSize(32, 32)));
    }

    // The GameBox band: the background, eleven quick buttons (eight of them disabled as without a game),
    // the logo at x 550, then the empty window below.
    const int bandTop = gridHeight + 20;
    const QSize band(width - 20, 50);
    painter.drawPixmap(QPoint(10, bandTop), karvo::programBitmap(304, band));
    const int quick[] = {402, 406, 414, 418, 420, 412, 416, 410, 424, 426, 428};
    for (int i = 0; i < 11; ++i)
        drawButton(painter, QPoint(11 + 50 * i, bandTop), karvo::library::icon(quick[i]), true);
    painter.drawPixmap(QPoint(10 + 550, bandTop), karvo::programBitmap(387, karvo::programBitmapSize(387)));
    const int band2 = bandTop + 56;
    painter.drawPixmap(QPoint(10, band2), karvo::programBitmap(304, band));
    for (int i = 0; i < 11; ++i) {
        const bool enabled = quick[i] == 402 || quick[i] == 426 || quick[i] == 428;
        drawButton(painter, QPoint(11 + 50 * i, band2), karvo::library::icon(quick[i]), enabled);
    }
    painter.drawPixmap(QPoint(10 + 550, band2), karvo::programBitmap(387, karvo::programBitmapSize(387)));
    painter.drawPixmap(QPoint(10, band2 + 50), karvo::programBitmap(304, QSize(560, 170)));

    // A menu bar with the Information Block buttons at 22 pixels.
    const int menuTop = band2 + 230;
    painter.fillRect(QRect(10, menuTop, 560, 26), QColor(246, 246, 246));
    painter.drawText(QPoint(18, menuTop + 17),
                     QStringLiteral("File   Edit   Game Statistics   PlayBox   Help"));
    painter.drawPixmap(QPoint(500, menuTop + 2), karvo::library::icon(481).pixmap(QSize(22, 22)));
    painter.drawPixmap(QPoint(530, menuTop + 2), karvo::library::icon(482).pixmap(QSize(22, 22)));

    // Hint pointers on white, on the background and at twice their size; the number slot cover.
    int x = 10;
    const int pointerTop = menuTop + 40;
    painter.fillRect(QRect(10, pointerTop, 560, 40), Qt::white);
    painter.drawPixmap(QPoint(10, pointerTop + 44), karvo::programBitmap(304, QSize(560, 40)));
    for (int id : {390, 391, 392, 393, 394, 395, 398}) {
        const QPixmap cursor = karvo::library::pointer(id).pixmap();
        painter.drawPixmap(QPoint(x + 4, pointerTop + 4), cursor);
        painter.drawPixmap(QPoint(x + 4, pointerTop + 48), cursor);
        painter.drawPixmap(QRect(x, pointerTop + 90, 64, 64), cursor);
        x += 78;
    }
    for (int i = 0; i < 3; ++i)
        painter.drawPixmap(QPoint(600 + 60 * i, band2 + 60), karvo::programBitmap(228, QSize(55, 75)));
    painter.drawPixmap(QPoint(600, band2 + 150), karvo::programBitmap(387, QSize(400, 100)));
    for (int id = 1; id <= 3; ++id) {
        const QIcon icon = karvo::programIcon(id);
        const QPoint at(600 + 90 * (id - 1), band2 + 260);
        painter.drawPixmap(at, icon.pixmap(QSize(48, 48)));
        painter.drawPixmap(at + QPoint(52, 0), icon.pixmap(QSize(22, 22)));
        painter.drawPixmap(at + QPoint(52, 26), icon.pixmap(QSize(16, 16)));
    }
    painter.end();
    return sheet.save(output) ? 0 : 2;
}
