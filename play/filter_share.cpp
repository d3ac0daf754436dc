#include "filter_share.h"

#include "base/task_pool.h"

#include <algorithm>
#include <atomic>
#include <boost/math/special_functions/binomial.hpp>
#include <cmath>
#include <numeric>
#include <random>

namespace karvo::play {
namespace {

constexpr std::uint64_t kSamplesPerTask = 10'000;
constexpr std::uint64_t kSampleSeed = 0x5eed'f117'e125ULL;
constexpr unsigned kBirthdayTop = 31;
constexpr unsigned kMaxSize = 20;

// The running figures of a partly chosen ticket.
struct Partial
{
    unsigned total = 0;
    unsigned odd = 0;
    unsigned low = 0;
    unsigned repeats = 0;
    unsigned birthday = 0;
    unsigned run = 0;
    unsigned last = 0; // the number chosen last
    std::array<std::uint8_t, 10> digits{};
    std::array<std::uint8_t, 10> decades{};
    NumberSet numbers;
};

// Walks every ticket of the candidate numbers in ascending order, leaving a branch as soon as no ticket
// below it can pass: a count or total already past its limit, or too few numbers left to reach it.
class Walker
{
  public:
    Walker(const TicketFilters& filters, const FilterHistory& history, std::span<const std::uint8_t> candidates,
           unsigned size)
        : m_f(filters), m_h(history), m_c(candidates), m_size(size),
          m_repeats(filters.repeats && history.lastDraw ? filters.repeats : std::nullopt),
          m_sums(candidates.size() + 1, 0)
    {
        for (std::size_t i = 0; i < candidates.size(); ++i)
            m_sums[i + 1] = m_sums[i] + candidates[i];
    }

    std::size_t candidates() const { return m_c.size(); }

    // Adds candidate i to the partial ticket of `depth` numbers; false when nothing beyond can pass.
    bool extend(Partial& p, unsigned depth, std::size_t i) const
    {
        const unsigned n = m_c[i];
        p.run = depth > 0 && n == p.last + 1 ? p.run + 1 : 1;
        p.last = n;
        p.total += n;
        p.odd += n % 2;
        p.low += n <= m_h.lowTop() ? 1 : 0;
        p.birthday += n >= 1 && n <= kBirthdayTop ? 1 : 0;
        p.repeats += m_repeats && m_h.lastDraw->has(n) ? 1 : 0;
        const unsigned digit = ++p.digits[n % 10];
        const unsigned decade = ++p.decades[std::min(n / 10, 9u)];
        if (m_f.notPastDraw)
            p.numbers.add(n);
        const unsigned left = m_size - depth - 1;
        if (m_f.longestRun && p.run > *m_f.longestRun)
            return false;
        if (m_f.sameLastDigit && digit > *m_f.sameLastDigit)
            return false;
        if (m_f.sameDecade && decade > *m_f.sameDecade)
            return false;
        if (m_f.birthday && p.birthday > *m_f.birthday)
            return false;
        if (!within(m_f.odd, p.odd, left) || !within(m_f.low, p.low, left) || !within(m_repeats, p.repeats, left))
            return false;
        if (m_f.total) {
            // The least the ticket can still add is the next `left` candidates, the most the last `left`.
            const unsigned least = p.total + (m_sums[i + 1 + left] - m_sums[i + 1]);
            const unsigned most = p.total + (m_sums[m_c.size()] - m_sums[m_c.size() - left]);
            if (least > m_f.total->high || most < m_f.total->low)
                return false;
        }
        return true;
    }

    // Tickets passing among those that begin with the partial one of `depth` numbers, the last of them
    // candidate `from` - 1.
    std::uint64_t walk(const Partial& p, unsigned depth, std::size_t from) const
    {
        if (depth == m_size)
            return m_f.notPastDraw && m_h.isPastDraw(p.numbers) ? 0 : 1;
        std::uint64_t count = 0;
        const std::size_t to = m_c.size() - (m_size - depth - 1);
        for (std::size_t i = from; i < to; ++i) {
            Partial next = p;
            if (extend(next, depth, i))
                count += walk(next, depth + 1, i + 1);
        }
        return count;
    }

  private:
    // A count can still end within its limits with `left` numbers to come.
    static bool within(const std::optional<Limits>& limits, unsigned count, unsigned left)
    {
        return !limits || (count <= limits->high && count + left >= limits->low);
    }

    const TicketFilters& m_f;
    const FilterHistory& m_h;
    std::span<const std::uint8_t> m_c;
    unsigned m_size;
    std::optional<Limits> m_repeats; // no last draw: repeats pass
    std::vector<unsigned> m_sums;    // m_sums[i]: the sum of the first i candidates
};

KeptShare counted(const TicketFilters& filters, const FilterHistory& history,
                  std::span<const std::uint8_t> candidates, unsigned size, unsigned threads)
{
    const Walker walker(filters, history, candidates, size);
    // One task per choice of the first two numbers: enough tasks for every core, each a share of the work.
    std::vector<std::pair<std::size_t, std::size_t>> starts;
    const std::size_t count = candidates.size();
    for (std::size_t a = 0; a + size <= count; ++a) {
        if (size == 1) {
            starts.emplace_back(a, a);
            continue;
        }
        for (std::size_t b = a + 1; b + size - 1 <= count; ++b)
            starts.emplace_back(a, b);
    }
    std::atomic<std::uint64_t> kept{0};
    runTasks(starts.size(), threads, [&](std::size_t task, unsigned) {
        const auto [a, b] = starts[task];
        Partial p;
        if (!walker.extend(p, 0, a))
            return;
        if (size == 1) {
            kept += walker.walk(p, 1, a + 1);
            return;
        }
        if (walker.extend(p, 1, b))
            kept += walker.walk(p, 2, b + 1);
    });
    KeptShare share;
    share.kept = kept;
    share.considered = static_cast<std::uint64_t>(std::llround(boost::math::binomial_coefficient<double>(
        static_cast<unsigned>(candidates.size()), size)));
    share.share = share.considered == 0 ? 0.0 : static_cast<double>(share.kept) / share.considered;
    share.low = share.high = share.share;
    return share;
}

KeptShare sampled(const TicketFilters& filters, const FilterHistory& history,
                  std::span<const std::uint8_t> candidates, unsigned size, unsigned threads)
{
    const std::uint64_t tasks = kShareSamples / kSamplesPerTask;
    std::atomic<std::uint64_t> kept{0};
    runTasks(tasks, threads, [&](std::size_t task, unsigned) {
        std::mt19937_64 random(kSampleSeed + task);
        std::vector<std::uint8_t> pool(candidates.begin(), candidates.end());
        std::vector<std::uint8_t> ticket(size);
        std::uint64_t passing = 0;
        for (std::uint64_t s = 0; s < kSamplesPerTask; ++s) {
            for (unsigned i = 0; i < size; ++i) { // the first `size` places of a partial shuffle
                std::uniform_int_distribution<std::size_t> pick(i, pool.size() - 1);
                std::swap(pool[i], pool[pick(random)]);
            }
            std::copy_n(pool.begin(), size, ticket.begin());
            std::sort(ticket.begin(), ticket.end());
            passing += passesFilters(filters, history, ticket) ? 1 : 0;
        }
        kept += passing;
    });
    KeptShare share;
    share.exact = false;
    share.kept = kept;
    share.considered = tasks * kSamplesPerTask;
    const double n = static_cast<double>(share.considered);
    const double p = static_cast<double>(share.kept) / n;
    share.share = p;
    // Wilson's score interval at 95 %: sound also when hardly any sample passes.
    constexpr double z = 1.959963984540054;
    const double centre = (p + z * z / (2 * n)) / (1 + z * z / n);
    const double half = z * std::sqrt(p * (1 - p) / n + z * z / (4 * n * n)) / (1 + z * z / n);
    share.low = share.kept == 0 ? 0.0 : std::max(0.0, centre - half); // rounding leaves a trace above 0
    share.high = std::min(1.0, centre + half);
    return share;
}

} // namespace

double possibleTickets(const FilterHistory& history, unsigned size)
{
    if (history.highNumber < history.lowNumber)
        return 0;
    const unsigned range = history.highNumber - history.lowNumber + 1;
    if (size == 0 || size > range)
        return 0;
    return boost::math::binomial_coefficient<double>(range, size);
}

KeptShare keptShare(const TicketFilters& filters, const FilterHistory& history, unsigned size,
                    unsigned threads)
{
    const double possible = possibleTickets(history, size);
    if (possible == 0 || size > kMaxSize || history.highNumber > game::kHighestNumber)
        return KeptShare{};
    std::vector<std::uint8_t> range(history.highNumber - history.lowNumber + 1);
    std::iota(range.begin(), range.end(), static_cast<std::uint8_t>(history.lowNumber));
    return keptShareOf(filters, history, range, size, threads);
}

KeptShare keptShareOf(const TicketFilters& filters, const FilterHistory& history,
                      std::span<const std::uint8_t> candidates, unsigned size, unsigned threads)
{
    if (size == 0 || size > candidates.size() || size > kMaxSize)
        return KeptShare{};
    const double possible = boost::math::binomial_coefficient<double>(static_cast<unsigned>(candidates.size()), size);
    const unsigned used = threads == 0 ? coreCount() : threads;
    return possible <= kMaxExactTickets ? counted(filters, history, candidates, size, used)
                                        : sampled(filters, history, candidates, size, used);
}

} // namespace karvo::play
