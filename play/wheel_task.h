#pragma once

// A wheel built on a thread of its own, so that a window stays responsive: it looks at the progress now and
// then, may cancel (the best wheel so far is kept), and takes the outcome once finished.

#include "wheel_tickets.h"

#include <atomic>
#include <optional>
#include <thread>

namespace karvo::play {

class WheelTask
{
  public:
    // Starts at once. The request must have passed checkWheelRequest.
    WheelTask(WheelRequest request, WheelSearchOptions options);
    // Cancels a search still running and waits for it.
    ~WheelTask();
    WheelTask(const WheelTask&) = delete;
    WheelTask& operator=(const WheelTask&) = delete;

    bool finished() const { return m_finished.load(std::memory_order_acquire); }
    // The smallest complete wheel so far (0 before the greedy start is complete).
    std::size_t bestSize() const { return m_control.bestSize.load(std::memory_order_relaxed); }
    void cancel() { m_control.cancel.store(true, std::memory_order_relaxed); }
    // Waits for the end; the outcome can be taken once.
    Result<WheelOutcome> take();

  private:
    WheelRequest m_request;
    WheelSearchOptions m_options;
    WheelSearchControl m_control;
    std::optional<Result<WheelOutcome>> m_outcome;
    std::atomic<bool> m_finished{false};
    std::jthread m_thread; // last: started once everything it uses exists
};

} // namespace karvo::play
