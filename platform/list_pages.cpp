/*
 * Turns a list of text lines, with an optional chart, into framed and numbered pages. writeListPdf
 * builds the whole PDF in memory through listPdf, which sets up a PDF writer and passes it to
 * paintList, and only then writes the file. paintList measures against the device, picks the font
 * size from the widest line, breaks the lines to the resulting columns and paints page by page.
 * The page total is worked out before the first page is painted, because every foot shows it.
 */
#include "list_pages.h"

#include "base/file_write.h"

#include <QBuffer>
#include <QDate>
#include <QFontMetricsF>
#include <QLocale>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <span>

namespace karvo::platform {
namespace {

constexpr qreal kMarginMillimetres = 15.0;
constexpr qreal kLargestPoints = 10.0;
constexpr qreal kSmallestPoints = 6.0;
constexpr int kContinuationIndent = 4; // characters a broken line's rest is indented by

// The style hint lets Qt choose another monospaced font when this family is not installed. Equal
// character widths matter: paintList derives its columns from the width of "0" alone.
QFont fixedFont(qreal points)
{
    QFont font(QStringLiteral("DejaVu Sans Mono"));
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    font.setPointSizeF(points);
    return font;
}

// Title, subtitle and page number keep this size whatever size the list is set in, so the frame
// can be measured before the body font is chosen.
QFont frameFont(bool bold)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(8.0);
    font.setBold(bold);
    return font;
}

// The list's texts, converted once for measuring and breaking.
struct ListTexts
{
    QStringList heading;
    QStringList lines;
};

ListTexts textsOf(const PrintedList& list)
{
    ListTexts texts;
    texts.heading.reserve(static_cast<qsizetype>(list.heading.size()));
    for (const std::string& line : list.heading)
        texts.heading.push_back(QString::fromStdString(line));
    texts.lines.reserve(static_cast<qsizetype>(list.lines.size()));
    for (const std::string& line : list.lines)
        texts.lines.push_back(QString::fromStdString(line));
    return texts;
}

// The printed lines of the list: the heading, a blank line after it, then the list's lines, each broken
// into pieces of at most `columns` characters.
std::vector<QString> printedLines(const ListTexts& texts, int columns)
{
    std::vector<QString> printed;
    printed.reserve(static_cast<std::size_t>(texts.heading.size() + texts.lines.size() + 1));
    // Breaks one line into its pieces. With 10 columns a line of 20 characters becomes 10
    // characters, then 4 spaces and 6 characters, then 4 spaces and the last 4. The loop runs at
    // least once, so an empty line still prints as a blank one. `columns` must be larger than the
    // indent: at 4 the following pieces would have no room, nothing would be removed from `rest`
    // and the loop would not end.
    const auto add = [&](const QString& line) {
        QString rest = line;
        bool first = true;
        do {
            const int room = first ? columns : columns - kContinuationIndent;
            const QString piece = rest.left(room);
            rest.remove(0, piece.size());
            printed.push_back(first ? piece : QString(kContinuationIndent, QLatin1Char(' ')) + piece);
            first = false;
        } while (!rest.isEmpty());
    };
    for (const QString& line : texts.heading)
        add(line);
    if (!texts.heading.isEmpty())
        printed.emplace_back();
    for (const QString& line : texts.lines)
        add(line);
    return printed;
}

// Length of the longest line before any breaking. It starts at 1 so that paintList never divides
// by zero, even for an empty list.
qsizetype widestLine(const ListTexts& texts)
{
    qsizetype widest = 1;
    for (const QStringList* lines : {&texts.heading, &texts.lines})
        for (const QString& line : *lines)
            widest = std::max(widest, line.size());
    return widest;
}

struct PageFrame
{
    QRectF head; // the title and subtitle
    QRectF body;
    QRectF foot; // the page number
};

// Splits the page into a head and a foot, each two lines of the frame font high, and gives the
// body all that lies between them.
PageFrame frameOf(const QRectF& page, const QFontMetricsF& frameMetrics)
{
    const qreal band = frameMetrics.lineSpacing() * 2.0;
    PageFrame frame;
    frame.head = QRectF(page.left(), page.top(), page.width(), band);
    frame.foot = QRectF(page.left(), page.bottom() - band, page.width(), band);
    frame.body =
        QRectF(page.left(), frame.head.bottom(), page.width(), frame.foot.top() - frame.head.bottom());
    return frame;
}

void paintFrame(QPainter& painter, const PageFrame& frame, const PrintedList& list, int page, int pages)
{
    painter.setFont(frameFont(true));
    painter.drawText(frame.head, Qt::AlignLeft | Qt::AlignTop, QString::fromStdString(list.title));
    painter.setFont(frameFont(false));
    painter.drawText(frame.head, Qt::AlignRight | Qt::AlignTop, QString::fromStdString(list.subtitle));
    // The head is two lines high, so 0.6 of it is 1.2 lines down: the rule runs just below the
    // single line of title and subtitle.
    const qreal rule = frame.head.top() + frame.head.height() * 0.6;
    painter.drawLine(QPointF(frame.head.left(), rule), QPointF(frame.head.right(), rule));
    painter.drawText(frame.foot, Qt::AlignHCenter | Qt::AlignBottom,
                     QStringLiteral("Page %1 of %2").arg(page).arg(pages));
}

} // namespace

// Appends to the subtitle, with two spaces between when it already has text. Call it once per
// list, since a second call would add the date again.
void addPrintDate(PrintedList& list)
{
    const QString today = QLocale::system().toString(QDate::currentDate(), QLocale::LongFormat);
    list.subtitle += (list.subtitle.empty() ? "" : "  ") + today.toStdString();
}

QPageSize localePageSize()
{
    return QLocale::system().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize(QPageSize::Letter)
                                                                              : QPageSize(QPageSize::A4);
}

int paintList(QPagedPaintDevice& device, const PrintedList& list, const ChartPainter& chart)
{
    // The margins come before any measuring: the device's width and height then cover only the
    // area inside them, with its origin at (0, 0).
    device.setPageMargins(
        QMarginsF(kMarginMillimetres, kMarginMillimetres, kMarginMillimetres, kMarginMillimetres),
        QPageLayout::Millimeter);
    QPainter painter(&device);
    const QRectF page(QPointF(0, 0), QSizeF(device.width(), device.height()));
    const PageFrame frame = frameOf(page, QFontMetricsF(frameFont(false), &device));

    // The largest size (in tenths of a point) at which the widest line fits, or the smallest size.
    const ListTexts texts = textsOf(list);
    const qsizetype widest = widestLine(texts);
    QFont body = fixedFont(kLargestPoints);
    qreal advance = QFontMetricsF(body, &device).horizontalAdvance(QLatin1Char('0'));
    // Character width grows with the point size, so the fitting size follows by proportion. If 80
    // characters fit at 10 points and the widest line has 104, this gives 10 * 80 / 104 = 7.69,
    // rounded down to 7.6 so that the line still fits. With 200 characters it gives 4.0, which is
    // raised to 6, and the line is broken instead.
    const qreal fitting = kLargestPoints * frame.body.width() / (advance * static_cast<qreal>(widest));
    if (fitting < kLargestPoints) {
        body = fixedFont(std::max(kSmallestPoints, std::floor(fitting * 10.0) / 10.0));
        advance = QFontMetricsF(body, &device).horizontalAdvance(QLatin1Char('0'));
    }
    const QFontMetricsF metrics(body, &device);
    // At least 5 columns, so that a continued piece has room for one character after its indent,
    // as printedLines needs.
    const int columns = std::max(kContinuationIndent + 1, static_cast<int>(frame.body.width() / advance));
    const std::vector<QString> lines = printedLines(texts, columns);
    const int perPage = std::max(1, static_cast<int>(frame.body.height() / metrics.lineSpacing()));
    // Rounded up: 101 lines at 50 a page give (101 + 49) / 50 = 3 pages.
    const int listPages = lines.empty() ? 0 : static_cast<int>((lines.size() + perPage - 1) / perPage);
    const int pages = std::max(1, listPages + (chart ? 1 : 0));

    int pageNumber = 0;
    // The device already stands on its first page when painting begins, so a new one is asked for
    // only from the second page on.
    const auto startPage = [&] {
        if (pageNumber > 0)
            device.newPage();
        ++pageNumber;
        paintFrame(painter, frame, list, pageNumber, pages);
    };
    for (int first = 0; first < static_cast<int>(lines.size()); first += perPage) {
        startPage();
        // Set again on every page, because paintFrame leaves the painter with the frame font.
        painter.setFont(body);
        const int last = std::min(static_cast<int>(lines.size()), first + perPage);
        // Text drawn at a point has its baseline there, so the first line starts one ascent below
        // the top of the body.
        qreal baseline = frame.body.top() + metrics.ascent();
        for (int index = first; index < last; ++index) {
            painter.drawText(QPointF(frame.body.left(), baseline), lines[index]);
            baseline += metrics.lineSpacing();
        }
    }
    // A list without lines or chart still gets one page with its frame, which matches the minimum
    // of 1 in `pages`.
    if (chart || pageNumber == 0) {
        startPage();
        if (chart) {
            // Whatever pen, font or transform the chart sets is undone afterwards.
            painter.save();
            chart(painter, frame.body);
            painter.restore();
        }
    }
    return pages;
}

PdfDocument listPdf(const PrintedList& list, const PageSetup& setup, const ChartPainter& chart)
{
    PdfDocument document;
    QBuffer buffer(&document.bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setPageSize(setup.size);
    writer.setPageOrientation(setup.orientation);
    // Set before paintList, which measures in device pixels: at 600 to the inch, 10 points are
    // about 83 pixels.
    writer.setResolution(600);
    writer.setTitle(QString::fromStdString(list.title));
    writer.setCreator(QStringLiteral("KARVO"));
    document.pages = paintList(writer, list, chart); // the file is complete once its painter has ended
    return document;
}

Result<int> writeListPdf(const std::string& path, const PrintedList& list, const PageSetup& setup,
                         const ChartPainter& chart)
{
    const PdfDocument document = listPdf(list, setup, chart);
    const Status written =
        writeFileAtomically(path, std::span(reinterpret_cast<const std::uint8_t*>(document.bytes.constData()),
                                            static_cast<std::size_t>(document.bytes.size())));
    // The caller gets either the failure of the write or the number of pages.
    if (!written)
        return written.failure();
    return document.pages;
}

} // namespace karvo::platform
