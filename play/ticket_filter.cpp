#include "ticket_filter.h"

#include <algorithm>
#include <charconv>
#include <sstream>

namespace karvo::play {
namespace {

constexpr std::array<const char*, kFilterKinds> kNames = {"total",      "odd",    "low",     "run",
                                                          "same-digit", "decade", "repeats", "birthday",
                                                          "not-drawn"};
constexpr unsigned kBirthdayTop = 31;

std::optional<unsigned> number(std::string_view text)
{
    unsigned value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || text.empty() || value > 10000)
        return std::nullopt;
    return value;
}

// "A-B" or a lone "A" (from A to A).
std::optional<Limits> limits(std::string_view text)
{
    const std::size_t dash = text.find('-');
    const auto low = number(text.substr(0, dash));
    const auto high = dash == std::string_view::npos ? low : number(text.substr(dash + 1));
    if (!low || !high || *low > *high)
        return std::nullopt;
    return Limits{*low, *high};
}

std::string limitsText(const Limits& limits)
{
    return limits.low == limits.high ? std::to_string(limits.low)
                                     : std::to_string(limits.low) + "-" + std::to_string(limits.high);
}

Failure badFilter(const std::string& name, const std::string& value)
{
    return Failure{"Filters", "The filter \"" + name + "\" cannot take \"" + value + "\"."};
}

// The first set's range, with no draws yet.
FilterHistory rangeOf(const game::GameHeader& header)
{
    FilterHistory history;
    if (game::setsInUse(header) > 0) {
        history.lowNumber = header.sets[0].lowNumber;
        history.highNumber = std::max(header.sets[0].highNumber, header.sets[0].lowNumber);
    }
    return history;
}

} // namespace

bool TicketFilters::any() const
{
    return !activeFilters(*this).empty();
}

const char* filterName(FilterKind kind)
{
    return kNames[static_cast<unsigned>(kind)];
}

std::vector<FilterKind> activeFilters(const TicketFilters& f)
{
    std::vector<FilterKind> on;
    const std::array<bool, kFilterKinds> set = {f.total.has_value(),         f.odd.has_value(),
                                                f.low.has_value(),           f.longestRun.has_value(),
                                                f.sameLastDigit.has_value(), f.sameDecade.has_value(),
                                                f.repeats.has_value(),       f.birthday.has_value(),
                                                f.notPastDraw};
    for (unsigned k = 0; k < kFilterKinds; ++k)
        if (set[k])
            on.push_back(static_cast<FilterKind>(k));
    return on;
}

TicketFilters onlyFilter(const TicketFilters& f, FilterKind kind)
{
    TicketFilters one;
    switch (kind) {
    case FilterKind::total:
        one.total = f.total;
        break;
    case FilterKind::odd:
        one.odd = f.odd;
        break;
    case FilterKind::low:
        one.low = f.low;
        break;
    case FilterKind::run:
        one.longestRun = f.longestRun;
        break;
    case FilterKind::lastDigit:
        one.sameLastDigit = f.sameLastDigit;
        break;
    case FilterKind::decade:
        one.sameDecade = f.sameDecade;
        break;
    case FilterKind::repeats:
        one.repeats = f.repeats;
        break;
    case FilterKind::birthday:
        one.birthday = f.birthday;
        break;
    case FilterKind::pastDraw:
        one.notPastDraw = f.notPastDraw;
        break;
    }
    return one;
}

std::string describeFilter(const TicketFilters& f, FilterKind kind)
{
    const auto atMost = [](const std::optional<unsigned>& n, const char* what) {
        return "at most " + std::to_string(n.value_or(0)) + what;
    };
    switch (kind) {
    case FilterKind::total:
        return "total " + limitsText(f.total.value_or(Limits{}));
    case FilterKind::odd:
        return "odd " + limitsText(f.odd.value_or(Limits{}));
    case FilterKind::low:
        return "low " + limitsText(f.low.value_or(Limits{}));
    case FilterKind::run:
        return atMost(f.longestRun, " in a run");
    case FilterKind::lastDigit:
        return atMost(f.sameLastDigit, " with one last digit");
    case FilterKind::decade:
        return atMost(f.sameDecade, " of one decade");
    case FilterKind::repeats:
        return "repeats " + limitsText(f.repeats.value_or(Limits{}));
    case FilterKind::birthday:
        return atMost(f.birthday, " up to 31");
    case FilterKind::pastDraw:
        return "not a past draw";
    }
    return {};
}

std::string formatFilters(const TicketFilters& f)
{
    std::ostringstream out;
    const auto item = [&out](FilterKind kind, const std::string& value) {
        if (out.tellp() > 0)
            out << ' ';
        out << filterName(kind);
        if (!value.empty())
            out << '=' << value;
    };
    const auto count = [](unsigned n) { return std::to_string(n); };
    if (f.total)
        item(FilterKind::total, limitsText(*f.total));
    if (f.odd)
        item(FilterKind::odd, limitsText(*f.odd));
    if (f.low)
        item(FilterKind::low, limitsText(*f.low));
    if (f.longestRun)
        item(FilterKind::run, count(*f.longestRun));
    if (f.sameLastDigit)
        item(FilterKind::lastDigit, count(*f.sameLastDigit));
    if (f.sameDecade)
        item(FilterKind::decade, count(*f.sameDecade));
    if (f.repeats)
        item(FilterKind::repeats, limitsText(*f.repeats));
    if (f.birthday)
        item(FilterKind::birthday, count(*f.birthday));
    if (f.notPastDraw)
        item(FilterKind::pastDraw, "");
    return out.str();
}

Status setFilter(TicketFilters& f, const std::string& name, const std::string& value)
{
    const auto found = std::find_if(kNames.begin(), kNames.end(), [&](const char* n) { return name == n; });
    if (found == kNames.end())
        return Failure{"Filters", "There is no filter \"" + name + "\"."};
    const auto kind = static_cast<FilterKind>(found - kNames.begin());
    if (kind == FilterKind::pastDraw) {
        if (!value.empty())
            return badFilter(name, value);
        f.notPastDraw = true;
        return {};
    }
    const bool isRange = kind == FilterKind::total || kind == FilterKind::odd || kind == FilterKind::low ||
                         kind == FilterKind::repeats;
    if (isRange) {
        const auto range = limits(value);
        if (!range)
            return badFilter(name, value);
        (kind == FilterKind::total ? f.total
         : kind == FilterKind::odd ? f.odd
         : kind == FilterKind::low ? f.low
                                   : f.repeats) = *range;
        return {};
    }
    const auto most = number(value);
    if (!most)
        return badFilter(name, value);
    (kind == FilterKind::run         ? f.longestRun
     : kind == FilterKind::lastDigit ? f.sameLastDigit
     : kind == FilterKind::decade    ? f.sameDecade
                                     : f.birthday) = *most;
    return {};
}

Result<TicketFilters> parseFilters(const std::string& text)
{
    TicketFilters filters;
    std::istringstream in(text);
    for (std::string word; in >> word;) {
        const std::size_t equals = word.find('=');
        const std::string name = word.substr(0, equals);
        const std::string value = equals == std::string::npos ? "" : word.substr(equals + 1);
        if (const Status set = setFilter(filters, name, value); !set)
            return set.failure();
    }
    return filters;
}

NumberSet numberSet(std::span<const std::uint8_t> numbers)
{
    NumberSet set;
    for (const std::uint8_t n : numbers)
        if (n < 128)
            set.add(n);
    return set;
}

bool FilterHistory::isPastDraw(const NumberSet& numbers) const
{
    return std::binary_search(pastDraws.begin(), pastDraws.end(), numbers);
}

std::vector<std::uint8_t> firstSetNumbers(const game::GameBlock& game, std::size_t index)
{
    const game::SlotRange slots = game::setSlots(game.header(), 0);
    const auto all = game.numbers(index);
    std::vector<std::uint8_t> numbers(all.begin() + slots.begin, all.begin() + slots.end);
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

FilterHistory filterHistory(const game::GameBlock& game)
{
    FilterHistory history = rangeOf(game.header());
    const std::size_t draws = game.heldDraws();
    history.pastDraws.reserve(draws);
    for (std::size_t d = 0; d < draws; ++d)
        history.pastDraws.push_back(numberSet(firstSetNumbers(game, d)));
    if (draws > 0)
        history.lastDraw = history.pastDraws.back();
    std::sort(history.pastDraws.begin(), history.pastDraws.end());
    history.pastDraws.erase(std::unique(history.pastDraws.begin(), history.pastDraws.end()),
                            history.pastDraws.end());
    return history;
}

unsigned failedFilters(const TicketFilters& f, const FilterHistory& history,
                       std::span<const std::uint8_t> sorted)
{
    unsigned total = 0;
    unsigned odd = 0;
    unsigned low = 0;
    unsigned repeats = 0;
    unsigned birthday = 0;
    unsigned run = 0;
    unsigned longest = 0;
    std::array<unsigned, 10> digits{};
    std::array<unsigned, 10> decades{};
    const unsigned lowTop = history.lowTop();
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        const unsigned n = sorted[i];
        total += n;
        odd += n % 2;
        low += n <= lowTop ? 1 : 0;
        birthday += n >= 1 && n <= kBirthdayTop ? 1 : 0;
        repeats += history.lastDraw && history.lastDraw->has(n) ? 1 : 0;
        run = i > 0 && n == sorted[i - 1] + 1u ? run + 1 : 1;
        longest = std::max(longest, run);
        ++digits[n % 10];
        ++decades[std::min(n / 10, 9u)];
    }
    unsigned failed = 0;
    const auto fail = [&failed](bool failing, FilterKind kind) {
        if (failing)
            failed |= bitOf(kind);
    };
    fail(f.total && !f.total->holds(total), FilterKind::total);
    fail(f.odd && !f.odd->holds(odd), FilterKind::odd);
    fail(f.low && !f.low->holds(low), FilterKind::low);
    fail(f.longestRun && longest > *f.longestRun, FilterKind::run);
    fail(f.sameLastDigit && *std::max_element(digits.begin(), digits.end()) > *f.sameLastDigit,
         FilterKind::lastDigit);
    fail(f.sameDecade && *std::max_element(decades.begin(), decades.end()) > *f.sameDecade,
         FilterKind::decade);
    fail(f.repeats && history.lastDraw && !f.repeats->holds(repeats), FilterKind::repeats);
    fail(f.birthday && birthday > *f.birthday, FilterKind::birthday);
    fail(f.notPastDraw && history.isPastDraw(numberSet(sorted)), FilterKind::pastDraw);
    return failed;
}

DrawsPassing drawsPassing(const TicketFilters& filters, const game::GameBlock& game)
{
    FilterHistory before = rangeOf(game.header());
    const std::size_t draws = game.heldDraws();
    std::vector<std::pair<NumberSet, std::size_t>> drawn;
    drawn.reserve(draws);
    for (std::size_t d = 0; d < draws; ++d)
        drawn.emplace_back(numberSet(firstSetNumbers(game, d)), d);
    // A draw is a past draw when an earlier one had its numbers: sorted by numbers, then by place.
    std::vector<bool> drawnBefore(draws, false);
    if (filters.notPastDraw) {
        std::vector<std::pair<NumberSet, std::size_t>> sorted = drawn;
        std::sort(sorted.begin(), sorted.end());
        for (std::size_t i = 1; i < sorted.size(); ++i)
            if (sorted[i].first == sorted[i - 1].first)
                drawnBefore[sorted[i].second] = true;
    }
    TicketFilters others = filters;
    others.notPastDraw = false;
    DrawsPassing result;
    for (std::size_t d = 0; d < draws; ++d) {
        const std::vector<std::uint8_t> numbers = firstSetNumbers(game, d);
        if (passesFilters(others, before, numbers) && !drawnBefore[d])
            ++result.passing;
        ++result.judged;
        before.lastDraw = drawn[d].first;
    }
    return result;
}

} // namespace karvo::play
