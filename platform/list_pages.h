#pragma once

#include "base/failure.h"
#include "base/printed_list.h"

#include <QByteArray>
#include <QPageLayout>
#include <QPageSize>
#include <QRectF>
#include <functional>
#include <string>

class QPagedPaintDevice;
class QPainter;

namespace karvo::platform {

// Draws a chart into the given rectangle of a page (device pixels); the chart fits itself to it.
using ChartPainter = std::function<void(QPainter& painter, const QRectF& area)>;

// The paper a list goes on: its size and orientation.
struct PageSetup
{
    QPageSize size{QPageSize::A4};
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
};

// The subtitle followed by today's date in the locale's long form: what every printed page is dated with.
void addPrintDate(PrintedList& list);

// A4, or Letter where the locale measures in inches (the United States and its neighbours).
QPageSize localePageSize();

// Paints the list on the device, page after page, and returns the number of pages. The lines are set in a
// fixed-pitch font of 10 points, smaller (down to 6) so that the widest line fits between the margins; a
// line wider still is broken at the margin and goes on, indented, on the next printed line. A chart, when
// given, takes a page of its own after the list (the whole page when the list is empty), scaled to it.
int paintList(QPagedPaintDevice& device, const PrintedList& list, const ChartPainter& chart = {});

// The list as the bytes of a PDF file, and the number of its pages. Needs a QGuiApplication.
struct PdfDocument
{
    QByteArray bytes;
    int pages = 0;
};
PdfDocument listPdf(const PrintedList& list, const PageSetup& setup, const ChartPainter& chart = {});

// The list as a PDF file, written safely (an existing file is never damaged on failure). Needs a
// QGuiApplication.
Result<int> writeListPdf(const std::string& path, const PrintedList& list, const PageSetup& setup,
                         const ChartPainter& chart = {});

} // namespace karvo::platform
