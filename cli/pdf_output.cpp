#include "pdf_output.h"

#include "platform/list_pages.h"

#include <QGuiApplication>
#include <cstdio>
#include <optional>

namespace karvo::cli {
namespace {

// Qt's notes about the desktop it runs on (no runtime folder, no display) are no part of a command's
// output; its critical messages still go to standard error.
void dropQtNotes(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

// Qt's own messages go to dropQtNotes while it lives.
class QtNotesDropped
{
  public:
    QtNotesDropped() : m_previous(qInstallMessageHandler(dropQtNotes)) {}
    ~QtNotesDropped() { qInstallMessageHandler(m_previous); }
    QtNotesDropped(const QtNotesDropped&) = delete;
    QtNotesDropped& operator=(const QtNotesDropped&) = delete;

  private:
    QtMessageHandler m_previous;
};

Result<int> writePdf(const std::string& path, const PrintedList& list)
{
    return platform::writeListPdf(path, list, platform::PageSetup{platform::localePageSize()});
}

} // namespace

int writePdfOutput(Console& console, const std::string& path, PrintedList list)
{
    const QtNotesDropped quiet;
    // The fonts and the painting need a GUI application; the offscreen platform needs no display.
    int argc = 3;
    char name[] = "karvo", option[] = "-platform", platform[] = "offscreen";
    char* argv[] = {name, option, platform, nullptr};
    std::optional<QGuiApplication> application;
    if (QGuiApplication::instance() == nullptr)
        application.emplace(argc, argv);
    platform::addPrintDate(list);
    const Result<int> pages = writePdf(path, list);
    if (!pages)
        return reportFailure(console, pages.failure());
    console.out << pages.value() << (pages.value() == 1 ? " page" : " pages") << " written to " << path
                << '\n';
    return kExitSuccess;
}

} // namespace karvo::cli
