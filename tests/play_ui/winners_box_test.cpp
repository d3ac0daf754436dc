#include "karvo/library.h"
#include "platform/spin_button.h"
#include "play/block_views.h"
#include "play/ui/play_box_ids.h"
#include "play/ui/winners_box.h"
#include "play/ui/winners_circle.h"
#include "play/winners.h"
#include "play_fixture.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

using namespace karvo;
using play::SortOrder;
using play::WinnerRecord;
using play::ui::WinnersBox;
namespace pb = play::ui::playbox;
namespace wc = play::ui::circle;
namespace wb = play::ui::winnersbox;

namespace {

std::vector<WinnerRecord> fiveWins()
{
    return {{1, 12, 3}, {2, 3, 4}, {2, 20, 3}, {4, 7, 5}, {5, 9, 3}};
}

QString shownWin(const WinnersBox& box)
{
    return box.text(wb::TicketText)->text() + "/" + box.text(wb::DrawText)->text() + "/" +
           box.text(wb::HitsText)->text();
}

// The PlayBox with tickets that win on draws 3, 12 and 7 (five of each draw's numbers), its ticket file
// named WEEK.PLA, and the Winners Circle over draws 1 ... 30 at minimum 5.
play::ui::WinnersCircle* circleWithWins(test::PlayFixture& f)
{
    f.openPlayBox();
    f.addTicketsWinningOn({3, 12, 7});
    f.app.tickets.setPath(f.path("WEEK.PLA").toStdString());
    f.playBox()->runCommand(pb::WinnersCircleButton);
    play::ui::WinnersCircle* circle = play::ui::winnersCircle(f.app.playServices);
    circle->spin(wc::StartSpin)->setValue(1);
    circle->spin(wc::MinHitsSpin)->setValue(5);
    return circle;
}

void execute(play::ui::WinnersCircle* circle)
{
    QSignalSpy ended(circle, &play::ui::WinnersCircle::checkEnded);
    circle->runCommand(wc::Execute);
    QVERIFY(ended.count() == 1 || ended.wait(10000));
}

} // namespace

class WinnersBoxTest : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase() { QVERIFY(library::initialize()); }

    void theSelectorIsCorrectedToTheWins()
    {
        test::ShellFixture f;
        WinnersBox box(f.app.playServices, SortOrder::byTicket, nullptr);
        QVERIFY(box.loaded());
        box.setWins(fiveWins(), {});
        QCOMPARE(box.text(wb::TotalText)->text(), QString("5"));
        QCOMPARE(shownWin(box), QString("1/12/3"));
        QCOMPARE(box.winSpin()->lowLimit(), 1);
        QCOMPARE(box.winSpin()->highLimit(), 5);
        const struct
        {
            int typed;
            int shown;
            const char* win;
        } cases[] = {{4, 4, "4/7/5"}, {0, 1, "1/12/3"}, {9, 5, "5/9/3"}, {2, 2, "2/3/4"}};
        for (const auto& c : cases) {
            box.winSpin()->setValue(c.typed);
            QCOMPARE(box.winSpin()->value(), c.shown);
            QCOMPARE(shownWin(box), QString(c.win));
        }
        // The arrows wrap within the wins.
        box.winSpin()->setValue(5);
        box.winSpin()->stepBy(1);
        QCOMPARE(shownWin(box), QString("1/12/3"));
    }

    void theDrawOrderSortsAndTitlesTheBox()
    {
        test::ShellFixture f;
        WinnersBox byDraw(f.app.playServices, SortOrder::byDraw, nullptr);
        byDraw.setWins({{1, 12, 3}, {2, 3, 3}, {3, 7, 3}}, {});
        QCOMPARE(byDraw.windowTitle(), QString("Winners Box (Sorted by Draw Number)"));
        QCOMPARE(byDraw.hintFor(0), QString("Winners Box sorted by Draw Number"));
        std::vector<std::uint32_t> draws;
        for (const WinnerRecord& win : byDraw.wins())
            draws.push_back(win.draw);
        QCOMPARE(draws, (std::vector<std::uint32_t>{3, 7, 12}));
        QCOMPARE(shownWin(byDraw), QString("2/3/3"));

        WinnersBox byTicket(f.app.playServices, SortOrder::byTicket, nullptr);
        byTicket.setWins({{1, 12, 3}, {2, 3, 3}}, {});
        QCOMPARE(byTicket.windowTitle(), QString("Winners Box (Sorted by Ticket Number)"));
        QCOMPARE(byTicket.hintFor(0), QString("Winners Box sorted by Ticket Number"));
        QCOMPARE(byTicket.wins().front().draw, 12u);
    }

    void saveProposesTheTicketNameThenTheChosenOne()
    {
        test::PlayFixture f;
        execute(circleWithWins(f));
        WinnersBox* box = play::ui::winnersCircle(f.app.playServices)->winnersBox();
        QVERIFY(box != nullptr);

        f.chooser.choose(f.path("MINE.WIN"));
        QVERIFY(box->saveWinners());
        f.chooser.cancel();
        QVERIFY(!box->saveWinners());
        QCOMPARE(f.chooser.requests.size(), 2);
        QCOMPARE(f.chooser.requests[0].initialPath, f.path("WEEK.WIN"));
        QCOMPARE(f.chooser.requests[0].title, QString("SaveAs"));
        QCOMPARE(f.chooser.requests[1].initialPath, f.path("MINE.WIN"));

        // The name is the program's: a new check and a new box still propose it.
        play::ui::winnersCircle(f.app.playServices)->runCommand(wc::Quit);
        f.playBox()->runCommand(pb::WinnersCircleButton);
        play::ui::winnersCircle(f.app.playServices)->spin(wc::MinHitsSpin)->setValue(5);
        execute(play::ui::winnersCircle(f.app.playServices));
        f.chooser.cancel();
        play::ui::winnersCircle(f.app.playServices)->winnersBox()->button(wb::SaveButton)->click();
        QCOMPARE(f.chooser.requests.last().initialPath, f.path("MINE.WIN"));
    }

    void theSavedWinnersAreWhatTheModelWrites()
    {
        test::PlayFixture f;
        play::ui::WinnersCircle* circle = circleWithWins(f);
        circle->radio(wc::DrawOrderRadio)->click();
        execute(circle);
        f.chooser.acceptProposed();
        QVERIFY(circle->winnersBox()->saveWinners());

        auto wins = play::checkResults(play::TicketsView::of(f.app.tickets.block()),
                                       play::GameView::of(*f.app.files.game),
                                       play::CheckRequest{5, 1, 30, play::kMainNumbers});
        QVERIFY(wins.ok());
        play::sortByDraw(wins.value());
        const play::WinnersReport report{"LOTTO.KRV",      f.path("WEEK.PLA").toStdString(), 1, 30, 3, 5,
                                         SortOrder::byDraw};
        const QByteArray saved = test::readBytes(f.path("WEEK.WIN"));
        QCOMPARE(saved, QByteArray::fromStdString(play::winnersText(report, wins.value())));
        QVERIFY(saved.startsWith("  Game File Name: LOTTO.KRV     Ticket File Name: WEEK.PLA\n\n"
                                 "  Start Draw = 1, End Draw = 30, Total Tickets = 3\n\n"
                                 "  Minimum Hits = 5, Total Wins = "));
        QVERIFY(saved.contains("Sorted by DRAW Number\n\n"));
    }

    void closingLetsTheWinsGoAndKeepsThePlace()
    {
        const std::function<void(WinnersBox*)> closes[] = {
            [](WinnersBox* box) { box->button(wb::CloseButton)->click(); },
            [](WinnersBox* box) { QTest::keyClick(box, Qt::Key_Escape); },
            [](WinnersBox* box) { box->close(); },
        };
        for (const auto& close : closes) {
            test::PlayFixture f;
            play::ui::WinnersCircle* circle = circleWithWins(f);
            execute(circle);
            QPointer<WinnersBox> box = circle->winnersBox();
            close(box);
            QVERIFY(circle->winnersBox() == nullptr);
            QTRY_VERIFY(box.isNull());
            QVERIFY(f.profile.read(platform::setting::kWinnersBoxPlacement).has_value());
            QVERIFY(circle->isVisible());
        }
    }

    void helpAndHintsFollowTheControls()
    {
        test::ShellFixture f;
        f.help.create({}, {}, nullptr);
        WinnersBox box(f.app.playServices, SortOrder::byTicket, nullptr);
        box.setWins(fiveWins(), {});
        const struct
        {
            QWidget* control;
            const char* panel;
        } cases[] = {{box.winSpin(), "panel 2113"},
                     {box.button(wb::SaveButton), "panel 2118"},
                     {box.button(wb::CloseButton), "panel 2119"},
                     {box.button(wb::HelpButton), "panel 2112"}};
        for (const auto& c : cases) {
            c.control->setFocus();
            box.showFocusHelp();
            QCOMPARE(f.help.shown.last(), QString(c.panel));
        }
        QCOMPARE(box.hintFor(wb::HitsText), QString("Total Numbers in Ticket# that Compared with Draw#"));
        QCOMPARE(box.hintFor(wb::SaveButton), QString("Save the Winners to Disk"));
    }
};

QTEST_MAIN(WinnersBoxTest)
#include "winners_box_test.moc"
