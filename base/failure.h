#pragma once

#include <string>
#include <utility>
#include <variant>

namespace karvo {

// A failure the program shows to the user: the message box's title and text.
// The model never shows anything; windows and the command line report these.
struct Failure
{
    std::string title;
    std::string text;

    friend bool operator==(const Failure&, const Failure&) = default;
};

// Either a value or the failure that prevented it.
template <class T> class Result
{
  public:
    Result(T value) : m_state(std::move(value)) {}
    Result(Failure failure) : m_state(std::move(failure)) {}

    bool ok() const { return std::holds_alternative<T>(m_state); }
    explicit operator bool() const { return ok(); }

    T& value() & { return std::get<T>(m_state); }
    const T& value() const& { return std::get<T>(m_state); }
    T&& value() && { return std::get<T>(std::move(m_state)); }
    const Failure& failure() const { return std::get<Failure>(m_state); }

  private:
    std::variant<T, Failure> m_state;
};

// A result with no value: success, or a failure.
class Status
{
  public:
    Status() = default;
    Status(Failure failure) : m_failure(std::move(failure)), m_failed(true) {}

    bool ok() const { return !m_failed; }
    explicit operator bool() const { return ok(); }
    const Failure& failure() const { return m_failure; }

  private:
    Failure m_failure;
    bool m_failed = false;
};

// The end of a step the user can decline: done, failed (with the failure to show), or declined (the user
// answered No to a question of the step: nothing more is shown).
class Outcome
{
  public:
    Outcome() = default;
    Outcome(Failure failure) : m_failure(std::move(failure)), m_state(State::failed) {}
    Outcome(const Status& status) : Outcome(status.ok() ? Outcome() : Outcome(status.failure())) {}
    static Outcome declinedByUser()
    {
        Outcome outcome;
        outcome.m_state = State::declined;
        return outcome;
    }

    bool ok() const { return m_state == State::done; }
    explicit operator bool() const { return ok(); }
    bool failed() const { return m_state == State::failed; }
    bool declined() const { return m_state == State::declined; }
    // Only when failed().
    const Failure& failure() const { return m_failure; }

  private:
    enum class State
    {
        done,
        failed,
        declined,
    };
    Failure m_failure;
    State m_state = State::done;
};

} // namespace karvo
