// Printed lists read back from their PDFs as a reader sees them: every line, in order, across page breaks,
// on A4 and Letter, nothing cut at the margins.

#include "base/printed_list.h"
#include "cli/karvo_runner.h"
#include "cli/pdf_text.h"
#include "platform/list_pages.h"
#include "play/printed_lists.h"
#include "play/ticket.h"
#include "testing/game_builder.h"

#include <QPainter>
#include <QtTest>
#include <random>

using namespace karvo;
using namespace karvo::test;

namespace {

// 6 of 1 ... 49, tickets of 6 ... 10 numbers.
game::GameBlock lotto()
{
    return GameBuilder().named("LOTTO.KRV").sets({game::SetRecord{1, 6, 1, 49, 6, 10}}).build();
}

// A 6/49 ticket set of `count` random tickets with a two-line comment.
play::TicketBlock ticketSet(std::size_t count)
{
    const game::GameBlock game = lotto();
    play::TicketBlock tickets =
        play::TicketBlock::forGame(game.header(), "LOTTO.KRV", play::importCapacity(count));
    tickets.setComment("Saturday's tickets\r\nkept by the shop");
    std::mt19937 random(7);
    std::vector<std::uint8_t> pool(49);
    for (std::size_t n = 0; n < pool.size(); ++n)
        pool[n] = static_cast<std::uint8_t>(n + 1);
    for (std::size_t t = 0; t < count; ++t) {
        std::shuffle(pool.begin(), pool.end(), random);
        std::vector<std::uint8_t> numbers(pool.begin(), pool.begin() + 6);
        std::sort(numbers.begin(), numbers.end());
        tickets.append(play::makeTicket({numbers}));
    }
    return tickets;
}

// The page text less each page's head (title and subtitle) and foot ("Page n of m"), and the feet found.
struct ReadBack
{
    std::vector<std::string> body;
    std::vector<std::string> feet;
};

ReadBack withoutFrames(const PdfText& text, const PrintedList& list)
{
    const std::string head = collapsedBlanks(list.title + " " + list.subtitle);
    ReadBack read;
    for (const std::string& line : text.lines) {
        if (line == head)
            continue;
        if (line.rfind("Page ", 0) == 0 && line.find(" of ") != std::string::npos)
            read.feet.push_back(line);
        else
            read.body.push_back(line);
    }
    return read;
}

std::vector<std::string> collapsedLines(const PrintedList& list)
{
    std::vector<std::string> lines;
    for (const auto* part : {&list.heading, &list.lines})
        for (const std::string& line : *part)
            if (std::string collapsed = collapsedBlanks(line); !collapsed.empty())
                lines.push_back(std::move(collapsed));
    return lines;
}

} // namespace

class ListPagesTest : public QObject
{
    Q_OBJECT

  private slots:
    void textLinesTakeEveryLineEnd_data();
    void textLinesTakeEveryLineEnd();
    void everyLineComesBackInOrderAcrossPages_data();
    void everyLineComesBackInOrderAcrossPages();
    void aLineTooWideIsBrokenNotCut();
    void aChartTakesAPageOfItsOwn();
    void aFolderThatIsNotThereIsAFailure();

  private:
    QTemporaryDir m_folder;
};

void ListPagesTest::textLinesTakeEveryLineEnd_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("LF") << "a\nb\n" << QStringList{"a", "b"};
    QTest::newRow("CR LF") << "a\r\nb\r\n" << QStringList{"a", "b"};
    QTest::newRow("LF CR") << "a\n\rb\n\r" << QStringList{"a", "b"};
    QTest::newRow("last line without its end") << "a\nb" << QStringList{"a", "b"};
    QTest::newRow("empty lines kept") << "a\n\nb\n" << QStringList{"a", "", "b"};
    QTest::newRow("empty text") << "" << QStringList{};
}

void ListPagesTest::textLinesTakeEveryLineEnd()
{
    QFETCH(QString, text);
    QFETCH(QStringList, lines);
    QStringList got;
    for (const std::string& line : textLines(text.toStdString()))
        got << QString::fromStdString(line);
    QCOMPARE(got, lines);
}

void ListPagesTest::everyLineComesBackInOrderAcrossPages_data()
{
    QTest::addColumn<int>("tickets");
    QTest::addColumn<int>("pageSize");
    QTest::addColumn<int>("orientation");
    QTest::addColumn<QString>("paper");
    QTest::newRow("20,000 tickets on A4")
        << 20000 << int(QPageSize::A4) << int(QPageLayout::Portrait) << "(A4)";
    QTest::newRow("Letter") << 300 << int(QPageSize::Letter) << int(QPageLayout::Portrait) << "(letter)";
    QTest::newRow("A4 across") << 300 << int(QPageSize::A4) << int(QPageLayout::Landscape)
                               << "842 x 595 pts (A4)";
}

void ListPagesTest::everyLineComesBackInOrderAcrossPages()
{
    QFETCH(int, tickets);
    QFETCH(int, pageSize);
    QFETCH(int, orientation);
    QFETCH(QString, paper);
    const play::TicketBlock set = ticketSet(static_cast<std::size_t>(tickets));
    PrintedList list = play::printedTickets(set, lotto().header(), "/home/player/SATURDAY.PLA");
    list.subtitle = "LOTTO.KRV 4 January 2027";
    QCOMPARE(list.title, std::string("Tickets: SATURDAY.PLA"));
    QCOMPARE(list.lines.size(), static_cast<std::size_t>(tickets));

    const std::string path = m_folder.filePath("tickets.pdf").toStdString();
    const auto pages = platform::writeListPdf(path, list,
                                              {QPageSize(static_cast<QPageSize::PageSizeId>(pageSize)),
                                               static_cast<QPageLayout::Orientation>(orientation)});
    QVERIFY(pages.ok());
    const PdfText text = readPdfText(path);
    QCOMPARE(text.pages, pages.value());
    QVERIFY2(QString::fromStdString(text.pageSize).contains(paper), text.pageSize.c_str());

    const ReadBack read = withoutFrames(text, list);
    QCOMPARE(read.body, collapsedLines(list));
    QCOMPARE(static_cast<int>(read.feet.size()), pages.value());
    for (int page = 1; page <= pages.value(); ++page)
        QCOMPARE(read.feet[page - 1],
                 "Page " + std::to_string(page) + " of " + std::to_string(pages.value()));
    qInfo("%d tickets: %d pages", tickets, pages.value());
}

void ListPagesTest::aLineTooWideIsBrokenNotCut()
{
    std::string wide;
    for (int n = 0; wide.size() < 400; ++n)
        wide += std::to_string(n % 10);
    const PrintedList list{"Wide", "", {}, {"short", wide, "after"}};
    const std::string path = m_folder.filePath("wide.pdf").toStdString();
    QVERIFY(platform::writeListPdf(path, list, {}).ok());
    const ReadBack read = withoutFrames(readPdfText(path), list);
    QVERIFY(read.body.size() > 3); // the wide line took several printed lines
    QCOMPARE(read.body.front(), std::string("short"));
    QCOMPARE(read.body.back(), std::string("after"));
    std::string joined;
    for (std::size_t line = 1; line + 1 < read.body.size(); ++line)
        joined += read.body[line];
    QCOMPARE(joined, wide);
}

void ListPagesTest::aChartTakesAPageOfItsOwn()
{
    const PrintedList list{"Number Cycle", "LOTTO.KRV", {}, {"one line"}};
    QRectF given;
    const platform::ChartPainter chart = [&given](QPainter& painter, const QRectF& area) {
        given = area;
        painter.drawRect(area);
        painter.drawText(area, Qt::AlignCenter, QStringLiteral("the chart itself"));
    };
    const std::string path = m_folder.filePath("chart.pdf").toStdString();
    const auto pages = platform::writeListPdf(path, list, {}, chart);
    QVERIFY(pages.ok());
    QCOMPARE(pages.value(), 2);
    QVERIFY(given.width() > 0 && given.height() > given.width()); // the page's body, upright on A4
    const ReadBack read = withoutFrames(readPdfText(path), list);
    QCOMPARE(read.body, (std::vector<std::string>{"one line", "the chart itself"}));
}

void ListPagesTest::aFolderThatIsNotThereIsAFailure()
{
    const std::string path = m_folder.filePath("no such folder/list.pdf").toStdString();
    const auto pages = platform::writeListPdf(path, {"List", "", {}, {"a"}}, {});
    QVERIFY(!pages.ok());
    QVERIFY(!pages.failure().text.empty());
}

QTEST_MAIN(ListPagesTest)
#include "list_pages_test.moc"
