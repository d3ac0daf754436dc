// Winners with money in the play windows: Check the Latest Draw and its list, the Winners Box's tier,
// prize and totals, the list of all its wins, and a damaged prize table named and left aside.

#include "karvo/library.h"
#include "platform/spin_button.h"
#include "play/ui/play_box_ids.h"
#include "play/ui/winners_box.h"
#include "play/ui/winners_circle.h"
#include "play/ui/winners_list_window.h"
#include "play_fixture.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>

using namespace karvo;
using play::ui::WinnersListWindow;
namespace pb = play::ui::playbox;
namespace wc = play::ui::circle;

namespace {

QString cell(const WinnersListWindow& list, int row, int column)
{
    return list.table()->item(row, column)->text();
}

WinnersListWindow* latestList(test::PlayFixture& f)
{
    return f.playBox()->findChild<WinnersListWindow*>();
}

// The newest draw won by ticket 2 (five of its numbers); ticket 1 wins nothing.
void ticketsForTheLatestDraw(test::PlayFixture& f)
{
    f.openPlayBox();
    f.addTickets({{{1, 2, 3, 4, 5, 6}}});
    f.addTicketsWinningOn({30});
}

} // namespace

class WinnersListTest : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase() { QVERIFY(library::initialize()); }

    void theLatestDrawListsWhatEachTicketWonWithTheTotals()
    {
        test::PlayFixture f;
        test::writeBytes(f.path("LOTTO.PRZ"), "price = 2\n5 of 6 = 100\n6 of 6 = pool 1000000\n");
        ticketsForTheLatestDraw(f);
        f.playBox()->runCommand(pb::CheckLatestDraw);
        WinnersListWindow* list = latestList(f);
        QVERIFY(list != nullptr);
        QVERIFY(list->isVisible());
        QCOMPARE(list->table()->rowCount(), 2);
        QCOMPARE(cell(*list, 0, WinnersListWindow::TicketColumn), QString("1"));
        QCOMPARE(cell(*list, 0, WinnersListWindow::DrawColumn), QString("30"));
        QCOMPARE(cell(*list, 0, WinnersListWindow::TierColumn), QString("-"));
        QCOMPARE(cell(*list, 1, WinnersListWindow::TierColumn), QString("5 of 6"));
        QCOMPARE(cell(*list, 1, WinnersListWindow::PrizeColumn), QString("100.00"));
        // Five of the ticket's six numbers marked as drawn.
        QCOMPARE(cell(*list, 1, WinnersListWindow::NumbersColumn).count('*'), 5);
        QCOMPARE(list->totalsLabel()->text(), QString("2 tickets over draw 30: cost 4.00, won 100.00, net 96.00"));
        QVERIFY(list->windowTitle() == "Winners List");
        QCOMPARE(list->focusWidget(), static_cast<QWidget*>(list->table()));

        // Sorted from the keyboard: the highest prize first, then back by ticket.
        list->sortChoice()->setFocus();
        QTest::keyClick(list->sortChoice(), Qt::Key_Down);
        list->sortBy(WinnersListWindow::PrizeColumn);
        QCOMPARE(cell(*list, 0, WinnersListWindow::TicketColumn), QString("2"));
        list->sortBy(WinnersListWindow::TicketColumn);
        QCOMPARE(cell(*list, 0, WinnersListWindow::TicketColumn), QString("1"));

        // The export carries the rows and the totals.
        f.chooser.choose(f.path("LATEST.TXT"));
        QVERIFY(list->exportText());
        const QString text = QString::fromUtf8(test::readBytes(f.path("LATEST.TXT")));
        QVERIFY2(text.contains("      2     30  "), qPrintable(text));
        QVERIFY(text.contains("5 of 6      100.00"));
        QVERIFY(text.contains("2 tickets over draw 30: cost 4.00, won 100.00, net 96.00\n"));

        // F1: its help page.
        f.help.shown.clear();
        QApplication::setActiveWindow(list);
        QTest::keyClick(list->table(), Qt::Key_F1);
        QCOMPARE(f.help.shown, QList<QString>{"panel 3282"});

        // Escape closes it; the command shows it again.
        QTest::keyClick(list->table(), Qt::Key_Escape);
        QVERIFY(!list->isVisible());
        f.playBox()->runCommand(pb::CheckLatestDraw);
        QVERIFY(list->isVisible());
        QCOMPARE(latestList(f), list);
    }

    void aDamagedPrizeTableIsNamedAndTheMatchCountsUsed()
    {
        test::PlayFixture f;
        test::writeBytes(f.path("LOTTO.PRZ"), "price = 2\n5 of 6 = lots\n");
        ticketsForTheLatestDraw(f);
        const int before = static_cast<int>(f.messages.shown.size());
        f.playBox()->runCommand(pb::CheckLatestDraw);
        QCOMPARE(static_cast<int>(f.messages.shown.size()), before + 1);
        QCOMPARE(f.messages.shown.last().title(), QString("Prize Table"));
        QVERIFY2(f.messages.shown.last().text().contains("LOTTO.PRZ cannot be used; the game is used without it.\nLine 2: "),
                 qPrintable(f.messages.shown.last().text()));
        WinnersListWindow* list = latestList(f);
        QVERIFY(list != nullptr);
        QCOMPARE(cell(*list, 1, WinnersListWindow::TierColumn), QString("5 of 6"));
        QCOMPARE(cell(*list, 1, WinnersListWindow::PrizeColumn), QString());
        QCOMPARE(list->totalsLabel()->text(), QString("No prize table: the tiers are the game's match counts."));
        QCOMPARE(test::readBytes(f.path("LOTTO.PRZ")), QByteArray("price = 2\n5 of 6 = lots\n"));
    }

    void withoutTicketsTheCommandWaits()
    {
        test::PlayFixture f;
        f.openPlayBox();
        QPointer<WinnersListWindow> slot;
        play::ui::checkLatestDraw(f.app.playServices, slot, f.playBox());
        QCOMPARE(f.messages.shown.last().text(), QString("The ticket file is empty."));
        QVERIFY(slot.isNull());
    }

    void theWinnersBoxNamesTierPrizeAndTotalsAndListsAllWins()
    {
        test::PlayFixture f;
        test::writeBytes(f.path("LOTTO.PRZ"), "price = 1\n5 of 6 = 250\n");
        f.openPlayBox();
        f.addTicketsWinningOn({3, 12, 7});
        f.playBox()->runCommand(pb::WinnersCircleButton);
        play::ui::WinnersCircle* circle = play::ui::winnersCircle(f.app.playServices);
        circle->spin(wc::StartSpin)->setValue(1);
        circle->spin(wc::MinHitsSpin)->setValue(5);
        QSignalSpy ended(circle, &play::ui::WinnersCircle::checkEnded);
        circle->runCommand(wc::Execute);
        QVERIFY(ended.count() == 1 || ended.wait(10000));
        play::ui::WinnersBox* box = circle->winnersBox();
        QVERIFY(box != nullptr);
        QCOMPARE(box->prizeLine()->text(), QString("Tier 5 of 6, prize 250.00"));
        // Three tickets over the 30 draws at 1.00: 90.00; each wins 250.00 once.
        QCOMPARE(box->totalsLine()->text(), QString("3 tickets over draws 1\u201330: cost 90.00, won 750.00, net 660.00"));
        QCOMPARE(box->listButton()->shortcut(), QKeySequence("Ctrl+L"));
        box->listButton()->click();
        WinnersListWindow* list = box->listWindow();
        QVERIFY(list != nullptr);
        QCOMPARE(list->table()->rowCount(), 3);
        QCOMPARE(cell(*list, 0, WinnersListWindow::PrizeColumn), QString("250.00"));
        QCOMPARE(list->totalsLabel()->text(), box->totalsLine()->text());
    }
};

QTEST_MAIN(WinnersListTest)
#include "winners_list_test.moc"
