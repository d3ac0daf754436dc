// The print commands of the windows with printable lists: Ctrl+Shift+P and the list's context menu print,
// preview and export what the window shows, and the exported PDF reads back as the list.

#include "analysis/ui/general_statistics_dialog.h"
#include "analysis/ui/statistics_list_window.h"
#include "cli/pdf_text.h"
#include "karvo/library.h"
#include "tests/analysis_ui/analysis_fixture.h"

#include <QAction>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

using namespace karvo;
using analysis::ui::GeneralStatisticsDialog;
using analysis::ui::StatisticsListWindow;

namespace {

std::vector<std::string> linesOf(const QString& shown)
{
    std::vector<std::string> lines;
    for (const QString& line : shown.split(QLatin1Char('\n')))
        lines.push_back(line.toStdString());
    while (!lines.empty() && lines.back().empty())
        lines.pop_back();
    return lines;
}

QStringList actionTexts(QWidget* window)
{
    QStringList texts;
    for (QAction* action : window->actions())
        texts << action->text();
    return texts;
}

StatisticsListWindow* openStatisticsList(test::AnalysisFixture& f)
{
    f.box->runCommand(shell::command::GeneralStatistics);
    GeneralStatisticsDialog* statistics = f.box->generalStatistics().dialog();
    if (statistics == nullptr)
        return nullptr;
    statistics->button(GeneralStatisticsDialog::ShowListButton)->click();
    return statistics->listWindow();
}

} // namespace

class PrintWindowsTest : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase() { QVERIFY(library::initialize()); }

    void theStatisticsListPrintsWhatItShows()
    {
        test::AnalysisFixture f(250);
        StatisticsListWindow* list = openStatisticsList(f);
        QVERIFY(list != nullptr);
        list->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(list));
        list->field()->setFocus();
        QTest::keyClick(list->field(), Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(f.printing.printed.size(), std::size_t{1});
        const PrintedList& printed = f.printing.printed.front().list;
        QCOMPARE(printed.title, std::string("General Statistics List"));
        QCOMPARE(printed.subtitle, game::fieldText(f.app.files.game->header().gameName));
        QCOMPARE(printed.lines, linesOf(list->listText()));
        QVERIFY(!f.printing.printed.front().chart);
        QCOMPARE(actionTexts(list), (QStringList{"&Print…", "Print Pre&view…", "Export P&DF…"}));
    }

    void theExportedPdfReadsBackAsTheList()
    {
        test::AnalysisFixture f(250);
        StatisticsListWindow* list = openStatisticsList(f);
        QVERIFY(list != nullptr);
        f.chooser.acceptProposed();
        list->actions().at(2)->trigger(); // Export PDF…
        QCOMPARE(f.chooser.requests.size(), 1);
        const QString pdf = f.path(QStringLiteral("GAME statistics.pdf"));
        QCOMPARE(f.chooser.requests.first().initialPath, pdf);
        QVERIFY(QFile::exists(pdf));
        const test::PdfText text = test::readPdfText(pdf.toStdString());
        std::vector<std::string> body;
        for (const std::string& line : text.lines)
            if (line.rfind("General Statistics List", 0) != 0 && line.rfind("Page ", 0) != 0)
                body.push_back(line);
        std::vector<std::string> expected;
        for (const std::string& line : linesOf(list->listText()))
            if (std::string collapsed = test::collapsedBlanks(line); !collapsed.empty())
                expected.push_back(collapsed);
        QCOMPARE(body, expected);

        // A cancelled chooser writes nothing.
        QFile::remove(pdf);
        f.chooser.cancel();
        list->actions().at(2)->trigger();
        QVERIFY(!QFile::exists(pdf));
    }

    void thePreviewIsOfferedInTheListsContextMenu()
    {
        test::AnalysisFixture f(250);
        StatisticsListWindow* list = openStatisticsList(f);
        QVERIFY(list != nullptr);
        QCOMPARE(list->field()->contextMenuPolicy(), Qt::CustomContextMenu);
        emit list->field()->customContextMenuRequested(QPoint(5, 5));
        QMenu* menu = nullptr;
        QTRY_VERIFY((menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) != nullptr);
        QStringList texts;
        for (QAction* action : menu->actions())
            texts << action->text();
        QVERIFY(texts.contains(QStringLiteral("Print Pre&view…")));
        QVERIFY(texts.indexOf(QStringLiteral("&Print…")) > 0); // after the field's own items
        menu->actions().at(texts.indexOf(QStringLiteral("Print Pre&view…")))->trigger();
        menu->close();
        QCOMPARE(f.printing.previewed.size(), std::size_t{1});
        QCOMPARE(f.printing.previewed.front().list.lines, linesOf(list->listText()));
    }
};

QTEST_MAIN(PrintWindowsTest)
#include "print_windows_test.moc"
