// The Filters window from the Ticket Builder and the PlayBox, and the Builder's random tickets and wheels under
// filters, driven through their widgets.

#include "karvo/library.h"
#include "platform/spin_button.h"
#include "play/filter_report.h"
#include "play/ui/filter_profile.h"
#include "play/ui/filters_dialog.h"
#include "play/ui/play_box_ids.h"
#include "play/ui/ticket_builder.h"
#include "play/ui/wheel_run.h"
#include "play/wheel_report.h"
#include "play_fixture.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace karvo;
using play::FilterKind;
using play::ui::FiltersDialog;
using play::ui::TicketBuilder;
namespace pb = play::ui::playbox;
namespace tb = play::ui::builder;

namespace {

constexpr int kCountWaitMs = 20000;

TicketBuilder* openBuilder(test::PlayFixture& f)
{
    f.openPlayBox();
    f.playBox()->runCommand(pb::TicketBuilderButton);
    return play::ui::ticketBuilder(f.app.playServices);
}

FiltersDialog* filtersOf(QWidget* owner)
{
    return owner->findChild<FiltersDialog*>();
}

void keep(test::PlayFixture& f, const char* filters)
{
    play::ui::storeFilters(f.app.playServices.profile, f.app.files.game->header(), play::parseFilters(filters).value());
}

play::TicketFilters kept(test::PlayFixture& f)
{
    return play::ui::storedFilters(f.app.playServices.profile, f.app.files.game->header());
}

void putInCage1(test::PlayFixture& f, unsigned count)
{
    for (unsigned n = 1; n <= count; ++n)
        play::appendNumber(f.app.bucket, f.app.files.game->header(), 1, n);
}

bool everyTicketPasses(test::PlayFixture& f, const char* filters)
{
    const auto failing = play::failingTickets(f.app.tickets.block(), 1, play::parseFilters(filters).value(),
                                              play::filterHistory(*f.app.files.game));
    return failing.empty();
}

} // namespace

class FiltersWindowTest : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase() { QVERIFY(library::initialize()); }

    void sharesFollowTheLimitsAndTheFiltersAreKeptPerGame()
    {
        test::PlayFixture f; // 6 of 1 ... 49 with 30 draws
        TicketBuilder* builder = openBuilder(f);
        QCOMPARE(builder->filterStatus()->text(), QString("No filters."));
        builder->eachSpin()->setValue(6); // the shares count tickets of the size Each Ticket asks
        builder->openFilters();
        FiltersDialog* dialog = filtersOf(builder);
        QVERIFY(dialog != nullptr && dialog->isVisible());
        // The plain truth is there from the start, whatever is ticked.
        QVERIFY(dialog->truthLabel()->isVisible());
        QCOMPARE(dialog->truthLabel()->text(), QString::fromLatin1(play::kFilterTruth));
        QVERIFY(!dialog->lowSpin(FilterKind::odd)->isEnabled());

        QTest::mouseClick(dialog->check(FilterKind::odd), Qt::LeftButton);
        QVERIFY(dialog->lowSpin(FilterKind::odd)->isEnabled());
        dialog->lowSpin(FilterKind::odd)->setValue(3);
        dialog->highSpin(FilterKind::odd)->setValue(3);
        QTRY_VERIFY_WITH_TIMEOUT(dialog->sharesCurrent(), kCountWaitMs);
        // C(25, 3) * C(24, 3) of C(49, 6).
        QCOMPARE(dialog->shareLabel(FilterKind::odd)->text(), QString("keeps 33.29 %"));
        QCOMPARE(dialog->togetherLabel()->text(),
                 QString("These filters keep 4,655,200 of the 13,983,816 tickets of 6 numbers: 33.29 %."));
        QVERIFY(dialog->drawsLabel()->text().startsWith("Of the 30 recorded draws, "));
        QCOMPARE(kept(f), play::parseFilters("odd=3").value());

        // A second filter: each keeps its own share, the two together less.
        QTest::mouseClick(dialog->check(FilterKind::run), Qt::LeftButton);
        dialog->lowSpin(FilterKind::run)->setValue(1);
        QTRY_VERIFY_WITH_TIMEOUT(dialog->sharesCurrent(), kCountWaitMs);
        QCOMPARE(dialog->shareLabel(FilterKind::run)->text(), QString("keeps 50.48 %")); // C(44, 6) / C(49, 6)
        QCOMPARE(dialog->shareLabel(FilterKind::odd)->text(), QString("keeps 33.29 %"));
        QVERIFY(dialog->togetherLabel()->text().startsWith("These filters keep "));
        QCOMPARE(kept(f), play::parseFilters("odd=3 run=1").value());

        // Escape closes and keeps them; the Builder says which filters it will use, and the plain truth.
        QTest::keyClick(dialog, Qt::Key_Escape);
        QTRY_VERIFY(filtersOf(builder) == nullptr);
        QVERIFY(builder->filterStatus()->text().startsWith("Filters: odd 3, at most 1 in a run."));
        QVERIFY(builder->filterStatus()->text().contains("not your chance of winning"));
        builder->openFilters();
        dialog = filtersOf(builder);
        QVERIFY(dialog->check(FilterKind::odd)->isChecked() && dialog->check(FilterKind::run)->isChecked());
        QCOMPARE(dialog->lowSpin(FilterKind::odd)->value(), 3);
        QCOMPARE(dialog->filters(), play::parseFilters("odd=3 run=1").value());
    }

    void theWindowIsDrivenByTheKeyboard()
    {
        test::PlayFixture f;
        TicketBuilder* builder = openBuilder(f);
        builder->filtersButton()->setFocus();
        QTest::keyClick(builder->filtersButton(), Qt::Key_Space);
        FiltersDialog* dialog = filtersOf(builder);
        QVERIFY(dialog != nullptr);
        QApplication::setActiveWindow(dialog);
        QTRY_VERIFY(dialog->isActiveWindow());
        dialog->check(FilterKind::total)->setFocus();
        QTest::keyClick(dialog->check(FilterKind::total), Qt::Key_Space);
        QVERIFY(dialog->check(FilterKind::total)->isChecked());
        QTest::keyClick(dialog->check(FilterKind::total), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), dialog->lowSpin(FilterKind::total)->focusProxy()
                                                  ? dialog->lowSpin(FilterKind::total)->focusProxy()
                                                  : static_cast<QWidget*>(dialog->lowSpin(FilterKind::total)));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
        QCOMPARE(f.help.shown.last(), QString("panel %1").arg(FiltersDialog::kHelpPanel));
        // Alt and the letter ticks a filter from anywhere in the window.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_N, Qt::AltModifier);
        QTRY_VERIFY(dialog->check(FilterKind::pastDraw)->isChecked());
        // Enter closes, keeping what was set.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_VERIFY(filtersOf(builder) == nullptr);
        QVERIFY(kept(f).total.has_value() && kept(f).notPastDraw);
    }

    void randomTicketsPassTheFiltersAndTooFewAreCounted()
    {
        test::PlayFixture f;
        TicketBuilder* builder = openBuilder(f);
        putInCage1(f, 49);
        keep(f, "total=100-180 odd=2-4");
        builder->eachSpin()->setValue(6);
        builder->totalSpin()->setValue(50);
        builder->runCommand(tb::ExecuteButton);
        QCOMPARE(f.app.tickets.block().ticketCount(), std::size_t(50));
        QVERIFY(f.messages.shown.isEmpty());
        QVERIFY(everyTicketPasses(f, "total=100-180 odd=2-4"));
        QVERIFY2(builder->filterStatus()->text().contains(QRegularExpression("Last run: 50 added, \\d+ candidates "
                                                                            "turned away\\.")),
                 qPrintable(builder->filterStatus()->text()));

        // Five odd of 1 ... 10 and one even: only 5 tickets exist.
        test::PlayFixture few;
        builder = openBuilder(few);
        putInCage1(few, 10);
        keep(few, "odd=5");
        builder->eachSpin()->setValue(6);
        builder->totalSpin()->setValue(20);
        builder->runCommand(tb::ExecuteButton);
        QCOMPARE(few.app.tickets.block().ticketCount(), std::size_t(5));
        QCOMPARE(few.messages.shown.size(), 1);
        QCOMPARE(few.messages.shown.last().title(), QString("Filters"));
        QCOMPARE(few.messages.shown.last().text(),
                 QString("The filters let only 5 different tickets through from the Bucket's numbers. 5 were added, "
                         "not the 20 asked for."));
        QVERIFY(everyTicketPasses(few, "odd=5"));
    }

    void thePlayBoxRemovesFailingTicketsAfterAskingAndPutsThemBack()
    {
        test::PlayFixture f;
        f.openPlayBox();
        f.addTickets({{{1, 3, 5, 7, 9, 11}}, {{2, 9, 16, 23, 30, 37}}, {{11, 13, 15, 17, 19, 21}}});
        keep(f, "odd=2-4");
        f.playBox()->runCommand(pb::Filters);
        FiltersDialog* dialog = filtersOf(f.playBox());
        QVERIFY(dialog != nullptr);
        QCOMPARE(dialog->ticketsLabel()->text(), QString("1 of the 3 tickets in the set pass, 2 fail."));

        // No, the safe answer, keeps them.
        f.messages.script({platform::Answer::No});
        QTest::mouseClick(dialog->removeButton(), Qt::LeftButton);
        QCOMPARE(f.messages.shown.last().text(),
                 QString("Remove the 2 of the 3 tickets that fail the filters?\n\nUndo Removal puts them back while "
                         "this window is open."));
        QCOMPARE(f.messages.shown.last().message.defaultButton, std::optional(platform::Answer::No));
        QCOMPARE(f.app.tickets.block().ticketCount(), std::size_t(3));

        f.messages.script({platform::Answer::Yes});
        QTest::mouseClick(dialog->removeButton(), Qt::LeftButton);
        QCOMPARE(f.app.tickets.block().ticketCount(), std::size_t(1));
        QCOMPARE(f.playBox()->client()->total()->text(), QString("Total Tickets [1]"));
        QVERIFY(f.app.tickets.ticketsChanged());
        QCOMPARE(dialog->ticketsLabel()->text(), QString("1 of the 1 tickets in the set pass, 0 fail."));
        QVERIFY(!dialog->removeButton()->isEnabled() && dialog->undoButton()->isEnabled());

        QTest::mouseClick(dialog->undoButton(), Qt::LeftButton);
        QCOMPARE(f.app.tickets.block().ticketCount(), std::size_t(3));
        QCOMPARE(f.app.tickets.block().ticket(2), play::makeTicket({{11, 13, 15, 17, 19, 21}}));
        QCOMPARE(f.playBox()->client()->total()->text(), QString("Total Tickets [3]"));
        QVERIFY(!dialog->undoButton()->isEnabled());
    }

    void aFilteredWheelSaysItsPlainGuaranteeIsGoneAndProvesTheRest()
    {
        test::PlayFixture f;
        TicketBuilder* builder = openBuilder(f);
        putInCage1(f, 10);
        builder->wheelRadio()->click();
        builder->eachSpin()->setValue(6);
        builder->drawnSpin()->setValue(3);
        builder->hitsSpin()->setValue(3);
        play::WheelSearchOptions options;
        options.seconds = 0.2;
        options.threads = 2;
        builder->setWheelSearchOptions(options);
        keep(f, "odd=3");

        // No keeps the whole wheel and its plain guarantee.
        f.messages.script({platform::Answer::No});
        builder->runCommand(tb::ExecuteButton);
        QTRY_VERIFY_WITH_TIMEOUT(builder->wheelRun() == nullptr, kCountWaitMs);
        if (f.messages.count("Wheelers and Filters") == 0)
            QSKIP("every ticket of this wheel passed the filters");
        QVERIFY(f.messages.shown.first().text().contains("Leaving them out breaks the wheel's guarantee"));
        QVERIFY(f.messages.shown.last().text().contains("3 if 3: guarantee verified"));
        const auto plain = play::proveTicketSet(f.app.tickets.block(), 1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 3, 3);
        QVERIFY(plain && plain.value().holds());

        // Yes leaves them out and proves the guarantee over the draws that pass; Yes again adds them even when
        // that proof fails.
        f.app.tickets.block().clearTickets();
        f.playBox()->ticketsEdited();
        f.messages.shown.clear();
        f.messages.script({platform::Answer::Yes, platform::Answer::Yes});
        builder->runCommand(tb::ExecuteButton);
        QTRY_VERIFY_WITH_TIMEOUT(builder->wheelRun() == nullptr, kCountWaitMs);
        const QString report = f.messages.shown.last().text();
        QVERIFY2(report.contains("guarantee NOT kept") &&
                     report.contains("The plain guarantee 3 if 3 no longer holds") &&
                     report.contains("3 if 3 over the draws that pass"),
                 qPrintable(report));
        QVERIFY(f.app.tickets.block().ticketCount() > 0);
        QVERIFY(everyTicketPasses(f, "odd=3"));
    }
};

QTEST_MAIN(FiltersWindowTest)
#include "filters_window_test.moc"
