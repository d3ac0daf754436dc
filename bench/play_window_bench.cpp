// The PlayBox with 20,000 tickets: the list text alone, the whole rebuild of the fields as after the
// Ticket Builder added tickets (text, fields, first paint of the list), and scrolling the list a page
// at a time with its repaint. Runs offscreen.
#include "karvo/library.h"
#include "play/ticket_list.h"
#include "play_ui/play_fixture.h"

#include <QApplication>
#include <QScrollBar>
#include <benchmark/benchmark.h>

using namespace karvo;

namespace {

constexpr int kTickets = 20000;

// A lotto fixture whose PlayBox holds the tickets.
struct FullPlayBox
{
    FullPlayBox()
    {
        fixture.openPlayBox();
        fixture.playBox()->resize(608, 480);
        fixture.addLottoTickets(kTickets);
        QCoreApplication::processEvents();
    }
    test::PlayFixture fixture;
};

void listText(benchmark::State& state)
{
    FullPlayBox box;
    const play::TicketBlock& block = box.fixture.app.tickets.block();
    for (auto _ : state)
        benchmark::DoNotOptimize(play::buildListText(block, 1));
    state.counters["tickets"] = kTickets;
}
BENCHMARK(listText)->Unit(benchmark::kMillisecond);

void rebuildAndShow(benchmark::State& state)
{
    FullPlayBox box;
    play::ui::PlayBox* playBox = box.fixture.playBox();
    QWidget* list = box.fixture.listField()->viewport();
    for (auto _ : state) {
        box.fixture.app.tickets.rebuildListText();
        playBox->rebuildFields(play::ui::PlayBox::Rebuild::edit);
        list->repaint();
    }
}
BENCHMARK(rebuildAndShow)->Unit(benchmark::kMillisecond);

void listFieldText(benchmark::State& state)
{
    FullPlayBox box;
    const std::string& text = box.fixture.app.tickets.listText();
    play::ui::TicketListView* list = box.fixture.listField();
    for (auto _ : state) {
        list->setText(text);
        list->viewport()->repaint();
    }
}
BENCHMARK(listFieldText)->Unit(benchmark::kMillisecond);

void scrollAPage(benchmark::State& state)
{
    FullPlayBox box;
    QScrollBar* bar = box.fixture.listField()->verticalScrollBar();
    QWidget* list = box.fixture.listField()->viewport();
    for (auto _ : state) {
        const int next = bar->value() + bar->pageStep();
        bar->setValue(next > bar->maximum() ? 0 : next);
        list->repaint();
    }
}
BENCHMARK(scrollAPage)->Unit(benchmark::kMicrosecond);

} // namespace
