#include "checked_wins.h"

#include "base/task_pool.h"
#include "ticket_check.h"

#include <algorithm>

namespace karvo::play {
namespace {

// Tasks: each block of tickets against each run of draws. Few blocks are split by draws too, so that every
// thread has work; tasks of one block follow each other in draw order.
struct TaskPlan
{
    std::size_t blocks = 0;
    std::size_t runs = 1; // runs of draws per block
    std::size_t drawsPerRun = 0;
    std::size_t tasks() const { return blocks * runs; }
};

TaskPlan planTasks(std::size_t tickets, std::size_t draws, unsigned threads, std::size_t minTaskDraws)
{
    TaskPlan plan;
    plan.blocks = (tickets + TicketChecker::kBlockTickets - 1) / TicketChecker::kBlockTickets;
    const std::size_t wanted = std::size_t{threads} * 4; // a few tasks a thread evens out their sizes
    if (plan.blocks > 0 && plan.blocks < wanted)
        plan.runs =
            std::clamp<std::size_t>((wanted + plan.blocks - 1) / plan.blocks, 1,
                                    std::max<std::size_t>(1, draws / std::max<std::size_t>(minTaskDraws, 1)));
    plan.drawsPerRun = (draws + plan.runs - 1) / plan.runs;
    return plan;
}

} // namespace

CheckOutcome checkTickets(const TicketsView& tickets, const GameView& game, const CheckRequest& request,
                          const CheckOptions& options)
{
    CheckOutcome outcome;
    const TicketChecker checker(tickets, game, request);
    if (!checker.canWin())
        return outcome;
    const unsigned threads = options.threads == 0 ? coreCount() : options.threads;
    const TaskPlan plan =
        planTasks(checker.ticketCount(), checker.drawsCompared(), threads, options.minTaskDraws);

    BlockWins::Budget budget;
    budget.limit = options.winsLimit;
    std::vector<BlockWins> found(plan.tasks());
    std::vector<TicketChecker::Scratch> scratch(std::min<std::size_t>(threads, plan.tasks()));
    auto cancelled = [&] { return options.cancel && options.cancel->load(std::memory_order_relaxed); };
    runTasks(plan.tasks(), threads, [&](std::size_t task, unsigned worker) {
        if (cancelled())
            return;
        const std::size_t block = task / plan.runs;
        const std::size_t run = task % plan.runs;
        found[task].budget = &budget;
        checker.scanBlock(block * TicketChecker::kBlockTickets, TicketChecker::kBlockTickets,
                          run * plan.drawsPerRun, (run + 1) * plan.drawsPerRun, scratch[worker], found[task]);
    });
    if (cancelled()) {
        outcome.cancelled = true;
        return outcome;
    }
    bool allKept = true;
    for (const BlockWins& f : found) {
        outcome.winCount += f.count;
        allKept = allKept && f.keep;
    }
    if (!allKept || outcome.winCount > options.winsLimit)
        return outcome;

    // Where each task's records go: tickets in order, a ticket's records of earlier runs first.
    std::vector<std::size_t> cursors(plan.tasks() * TicketChecker::kBlockTickets);
    std::size_t at = 0;
    for (std::size_t block = 0; block < plan.blocks; ++block)
        for (std::size_t i = 0; i < TicketChecker::kBlockTickets; ++i)
            for (std::size_t run = 0; run < plan.runs; ++run) {
                const std::size_t task = block * plan.runs + run;
                cursors[task * TicketChecker::kBlockTickets + i] = at;
                at += found[task].perTicket[i];
            }
    outcome.wins.resize(at);
    constexpr std::size_t kWinsWorthThreads = 1 << 16;
    runTasks(plan.tasks(), at < kWinsWorthThreads ? 1 : threads, [&](std::size_t task, unsigned) {
        const std::size_t block = task / plan.runs;
        placeWins(
            found[task], static_cast<std::uint32_t>(block * TicketChecker::kBlockTickets + 1),
            checker.firstDrawNumber(),
            std::span(cursors).subspan(task * TicketChecker::kBlockTickets, TicketChecker::kBlockTickets),
            outcome.wins.data());
        found[task] = {}; // its memory back as soon as it is placed
    });
    return outcome;
}

} // namespace karvo::play
