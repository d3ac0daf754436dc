#pragma once

#include "base/failure.h"
#include "game/game_block.h"
#include "play/backtest_walk.h"
#include "play/ticket_block.h"

#include <QObject>
#include <memory>
#include <optional>

class QThread;

namespace karvo::play::ui {

// One backtest run on a thread of its own over copies of the game (and of the tickets a ticket strategy
// plays), taken when it starts, so that the window stays drawn and nothing done meanwhile changes what it
// reads. Its progress and cancel go through the walk's control; finished is told on the starting thread.
class BacktestRun : public QObject
{
    Q_OBJECT

  public:
    using Outcome = Result<StrategyRun>;

    explicit BacktestRun(QObject* parent = nullptr);
    ~BacktestRun() override; // stops a run still going and waits for its thread

    // False (and nothing started) while another run goes.
    // With a priced prize table the money is scored too (the request's own table is not used).
    bool start(const StrategySpec& spec, const game::GameBlock& game, std::optional<TicketBlock> tickets,
               const BacktestRequest& request, std::optional<PrizePayer> prizes = std::nullopt);
    bool running() const { return m_thread != nullptr; }
    // The share of the draws walked, 0 ... 1.
    double progress() const;
    void cancel();

  signals:
    void finished(const karvo::play::ui::BacktestRun::Outcome& outcome);

  private:
    struct Work;
    void done();

    std::shared_ptr<Work> m_work;
    QThread* m_thread = nullptr;
};

} // namespace karvo::play::ui
