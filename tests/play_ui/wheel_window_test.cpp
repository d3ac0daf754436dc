// The Wheelers choice of the Ticket Builder and Verify Wheel in the PlayBox, driven through their widgets.

#include "karvo/library.h"
#include "platform/spin_button.h"
#include "play/ui/play_box_ids.h"
#include "play/ui/ticket_builder.h"
#include "play/ui/wheel_run.h"
#include "play/ui/wheel_verify_dialog.h"
#include "play/wheel_report.h"
#include "play_fixture.h"

#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace karvo;
using play::ui::TicketBuilder;
namespace pb = play::ui::playbox;
namespace tb = play::ui::builder;

namespace {

// How long a test waits at most for a search that should end much sooner.
constexpr int kSearchWaitMs = 20000;

std::vector<std::uint8_t> putInCage1(test::PlayFixture& f, unsigned count)
{
    std::vector<std::uint8_t> numbers;
    for (unsigned n = 1; n <= count; ++n) {
        play::appendNumber(f.app.bucket, f.app.files.game->header(), 1, n);
        numbers.push_back(static_cast<std::uint8_t>(n));
    }
    return numbers;
}

// The builder with Wheelers chosen, k numbers a ticket, t if m, searching for `seconds` on two threads.
TicketBuilder* wheelBuilder(test::PlayFixture& f, int k, int t, int m, double seconds)
{
    f.openPlayBox();
    f.playBox()->runCommand(pb::TicketBuilderButton);
    TicketBuilder* builder = play::ui::ticketBuilder(f.app);
    builder->wheelRadio()->click();
    builder->eachSpin()->setValue(k);
    builder->drawnSpin()->setValue(m);
    builder->hitsSpin()->setValue(t);
    play::WheelSearchOptions options;
    options.seconds = seconds;
    options.threads = 2;
    builder->setWheelSearchOptions(options);
    return builder;
}

bool holds(const test::PlayFixture& f, const std::vector<std::uint8_t>& numbers, unsigned t, unsigned m)
{
    const auto proof = play::proveTicketSet(f.app.tickets.block(), 1, numbers, t, m);
    return proof && proof.value().holds();
}

} // namespace

class WheelWindowTest : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase() { QVERIFY(library::initialize()); }

    void wheelersChoosesTheGuaranteeControls()
    {
        test::PlayFixture f; // 6 of 1 ... 49, tickets of 6 ... 10
        TicketBuilder* builder = wheelBuilder(f, 6, 3, 3, 1);
        QVERIFY(builder->hitsSpin()->isEnabled() && builder->drawnSpin()->isEnabled());
        QVERIFY(!builder->totalSpin()->isEnabled() && !builder->sequentialSpin()->isEnabled());
        QCOMPARE(builder->hintFor(tb::ExecuteButton), QString("Execute Wheeling of Tickets from Bucket"));
        QCOMPARE(builder->drawnSpin()->highLimit(), 6); // the game draws six
        builder->hitsSpin()->setValue(5);               // t above m takes m along
        QCOMPARE(builder->drawnSpin()->value(), 5);
        builder->drawnSpin()->setValue(2); // m below t takes t along
        QCOMPARE(builder->hitsSpin()->value(), 2);
        // F1 on the new controls shows their help pages.
        for (const auto& [control, panel] :
             {std::pair<QWidget*, QString>{builder->wheelRadio(), "panel 3119"},
              {builder->hitsSpin(), "panel 3121"},
              {builder->drawnSpin(), "panel 3121"}}) {
            control->setFocus();
            builder->showFocusHelp();
            QCOMPARE(f.help.shown.last(), panel);
        }
        builder->randomRadio()->click();
        QVERIFY(!builder->hitsSpin()->isEnabled() && builder->totalSpin()->isEnabled());
    }

    void executeAppendsAVerifiedWheelAndReportsIt()
    {
        test::PlayFixture f;
        const auto numbers = putInCage1(f, 10);
        TicketBuilder* builder = wheelBuilder(f, 6, 3, 3, 0.3);
        builder->runCommand(tb::ExecuteButton);
        QVERIFY(builder->wheelRun() != nullptr);
        QVERIFY(builder->wheelRun()->progress()->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(builder->wheelRun() == nullptr, kSearchWaitMs);

        const std::size_t count = f.app.tickets.block().ticketCount();
        QVERIFY(count >= 7 && count <= 11); // the bound is 7, the greedy wheel 11
        for (std::size_t i = 0; i < count; ++i)
            QCOMPARE(f.app.tickets.block().ticket(i).numberCount, 6);
        QVERIFY(holds(f, numbers, 3, 3));
        QVERIFY(f.app.tickets.ticketsChanged());
        QCOMPARE(f.playBox()->client()->total()->text(), QString("Total Tickets [%1]").arg(count));
        QCOMPARE(f.messages.shown.size(), 1);
        QCOMPARE(f.messages.shown.last().title(), QString("Wheelers"));
        QCOMPARE(f.messages.shown.last().text(),
                 QString("%1 tickets, 10 numbers, 6 per ticket, 3 if 3: guarantee verified\nLower bound: 7\n"
                         "%1 tickets added.")
                     .arg(count));

        // The same wheel again adds only what the set lacks.
        builder->runCommand(tb::ExecuteButton);
        QTRY_VERIFY_WITH_TIMEOUT(builder->wheelRun() == nullptr, kSearchWaitMs);
        QVERIFY(f.messages.shown.last().text().contains("the set held the other"));
        QVERIFY(holds(f, numbers, 3, 3));
    }

    void cancelKeepsTheBestWheelSoFar()
    {
        test::PlayFixture f;
        const auto numbers = putInCage1(f, 16);
        TicketBuilder* builder = wheelBuilder(f, 6, 4, 4, 60); // far from its best size in a minute
        builder->runCommand(tb::Execute);
        QProgressDialog* progress = builder->wheelRun()->progress();
        QTRY_VERIFY_WITH_TIMEOUT(progress->labelText().contains("Best so far"), kSearchWaitMs);
        auto* cancel = progress->findChild<QPushButton*>();
        QVERIFY(cancel != nullptr);
        QTest::mouseClick(cancel, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(builder->wheelRun() == nullptr, kSearchWaitMs);
        const std::size_t count = f.app.tickets.block().ticketCount();
        QVERIFY(count >= 144); // the lower bound
        QVERIFY(holds(f, numbers, 4, 4));
        QCOMPARE(f.messages.shown.size(), 1);
        QVERIFY(f.messages.shown.last().text().startsWith(QString("%1 tickets, 16 numbers").arg(count)));
        QVERIFY(f.messages.shown.last().text().contains("Stopped by Cancel"));
    }

    void theTextSizeLimitRefusesTheWheel()
    {
        const struct
        {
            unsigned numbers;
            int t;
            int present; // tickets in the set before
        } cases[] = {
            {30, 4, 0},    // the bound alone (well over 1,447 tickets) is refused before any search
            {10, 3, 1440}, // the bound (7) would fit, every wheel found (8 or more) does not
        };
        for (const auto& c : cases) {
            test::PlayFixture f;
            putInCage1(f, c.numbers);
            TicketBuilder* builder = wheelBuilder(f, 6, c.t, c.t, 0.2);
            if (c.present > 0)
                f.addLottoTickets(c.present);
            builder->runCommand(tb::ExecuteButton);
            QTRY_VERIFY_WITH_TIMEOUT(builder->wheelRun() == nullptr, kSearchWaitMs);
            QCOMPARE(f.messages.shown.size(), 1);
            QCOMPARE(f.messages.shown.last().title(), QString("Too many tickets for this game file."));
            QCOMPARE(f.messages.shown.last().text(), QString("Reduce the number of tickets and try again."));
            QCOMPARE(f.app.tickets.block().ticketCount(), std::size_t(c.present));
        }
    }

    void refusalsOfTheRequestAreShown()
    {
        test::PlayFixture f;
        putInCage1(f, 4); // fewer numbers than a ticket plays
        TicketBuilder* builder = wheelBuilder(f, 6, 3, 3, 0.2);
        builder->runCommand(tb::ExecuteButton);
        QVERIFY(builder->wheelRun() == nullptr);
        QCOMPARE(f.messages.shown.size(), 1);
        QCOMPARE(f.messages.shown.last().title(), QString("Wheel"));
        QCOMPARE(f.app.tickets.block().ticketCount(), std::size_t(0));
    }

    void verifyShowsTheHolesOfAPlantedGap()
    {
        const struct
        {
            std::vector<play::CageNumbers> tickets;
            QString title;
            QString text;
        } cases[] = {
            {{{{1, 2, 3, 4, 5, 6}}, {{3, 4, 5, 6, 7, 8}}},
             "Verify Wheel",
             "The guarantee 2 if 2 over 8 numbers fails: 4 of 28 combinations are not covered.\n\n"
             "Not covered:\n1 7\n1 8\n2 7\n2 8"},
            {{{{1, 2, 3, 4, 5, 6}}, {{3, 4, 5, 6, 7, 8}}, {{1, 2, 3, 4, 7, 8}}},
             "Verify Wheel",
             "Guarantee 2 if 2 over 8 numbers holds: all 28 combinations are covered by 3 tickets."},
        };
        for (const auto& c : cases) {
            test::PlayFixture f;
            putInCage1(f, 8);
            f.openPlayBox();
            f.addTickets(c.tickets);
            f.playBox()->runCommand(pb::VerifyWheel);
            auto* dialog = f.playBox()->findChild<play::ui::WheelVerifyDialog*>();
            QVERIFY(dialog != nullptr && dialog->isVisible());
            QCOMPARE(dialog->numbers().size(), std::size_t(8));
            dialog->drawnSpin()->setValue(2);
            dialog->hitsSpin()->setValue(2);
            QTest::mouseClick(dialog->verifyButton(), Qt::LeftButton);
            QCOMPARE(f.messages.shown.size(), 1);
            QCOMPARE(f.messages.shown.last().title(), c.title);
            QCOMPARE(f.messages.shown.last().text(), c.text);
            QCOMPARE(f.messages.shown.last().owner.data(), static_cast<QWidget*>(f.playBox()));
        }
    }

    void verifyTakesTheTicketsNumbersWhenTheBucketIsEmpty()
    {
        test::PlayFixture f;
        f.openPlayBox();
        f.addTickets({{{1, 2, 3, 4, 5, 9}}, {{1, 2, 3, 4, 5, 12}}});
        f.playBox()->runCommand(pb::VerifyWheel);
        auto* dialog = f.playBox()->findChild<play::ui::WheelVerifyDialog*>();
        QVERIFY(dialog != nullptr);
        QCOMPARE(dialog->numbers(), (std::vector<std::uint8_t>{1, 2, 3, 4, 5, 9, 12}));
    }
};

QTEST_MAIN(WheelWindowTest)
#include "wheel_window_test.moc"
