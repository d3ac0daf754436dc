#include "winners_check.h"

#include "play/block_views.h"
#include "play/winners.h"

#include <QThread>
#include <optional>

namespace karvo::play::ui {

struct WinnersCheck::Work
{
    TicketBlock tickets;
    game::GameBlock game;
    CheckRequest request;
    std::shared_ptr<const PrizePayer> payer;
    PrizeCheck money;
    std::atomic<bool> cancel{false};
    std::optional<Wins> wins; // written by the check's thread before it ends, read after
};

WinnersCheck::WinnersCheck(QObject* parent) : QObject(parent) {}

WinnersCheck::~WinnersCheck()
{
    if (m_thread == nullptr)
        return;
    m_work->cancel = true;
    m_thread->wait();
    delete m_thread;
}

bool WinnersCheck::start(const TicketBlock& tickets, const game::GameBlock& game, const CheckRequest& request,
                         std::shared_ptr<const PrizePayer> payer)
{
    if (running())
        return false;
    auto work = std::make_shared<Work>();
    work->tickets = tickets;
    work->game = game;
    work->request = request;
    work->payer = std::move(payer);
    m_work = work;
    m_thread = QThread::create([work] {
        try {
            CheckOptions options;
            options.cancel = &work->cancel;
            work->wins.emplace(checkResults(TicketsView::of(work->tickets), GameView::of(work->game),
                                            work->request, options));
            if (work->payer && work->wins->ok() && !work->cancel)
                work->money = checkPrizes(TicketsView::of(work->tickets), GameView::of(work->game),
                                          work->request.startDraw, work->request.endDraw, *work->payer);
        } catch (const std::exception&) {
            // The check's own memory failure is reported by it; anything else thrown is the same shortage.
            work->wins.emplace(Failure{"Check Tickets", "Cannot allocate memory"});
        }
    });
    connect(m_thread, &QThread::finished, this, &WinnersCheck::done, Qt::QueuedConnection);
    m_thread->start();
    return true;
}

void WinnersCheck::cancel()
{
    if (m_work)
        m_work->cancel = true;
}

void WinnersCheck::done()
{
    m_thread->wait();
    delete m_thread;
    m_thread = nullptr;
    const std::shared_ptr<Work> work = std::move(m_work);
    // Stopped after its last comparison but before this was told: its wins no longer answer anything.
    const bool stopped = work->cancel || !work->wins;
    m_money = std::move(work->money);
    m_payer = work->payer;
    emit finished(stopped ? Wins(Failure{"Check Tickets", "The check was stopped."}) : *work->wins);
}

} // namespace karvo::play::ui
