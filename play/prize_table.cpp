/*
 * Reads, checks, values and writes prize tables, the text files that give each tier an amount.
 * Text is cut into lines by parsed, a line's left side becomes a TierMatch in tierMatchOf, and
 * impossibleTier holds it against the game's shape; loadPrizeTable puts the file access in front
 * of that. tierChance and tierValue supply the figures for a tier, and shapeTiers makes an
 * unpriced list when there is no table. prizeTableText writes what the parser reads, so tierName
 * and tierMatchOf must keep to the same spelling, and so must amountText and amountOf.
 */
#include "prize_table.h"

#include "base/file_read.h"
#include "game/file_names.h"
#include "prize_odds.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace karvo::play {

namespace {

constexpr const char* kTitle = "Prize Table";

std::string_view trimmed(std::string_view text)
{
    // The carriage return counts as a blank, so files with CRLF line ends read like those with LF.
    // The result is a view into the caller's text and lives no longer than that.
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

std::optional<unsigned> wholeNumber(std::string_view text, unsigned limit)
{
    unsigned value = 0;
    // Nine digits stay below 2^32, so the length is settled before the conversion.
    if (text.empty() || text.size() > 9)
        return std::nullopt;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Success alone is not enough: from_chars stops at the first foreign character, so "6x" would
    // read as 6 without the check of end. A sign is refused too, as an unsigned conversion accepts
    // none.
    if (error != std::errc() || end != text.data() + text.size() || value > limit)
        return std::nullopt;
    return value;
}

// A plain amount: digits, and at most two decimals after a point.
std::optional<double> amountOf(std::string_view text)
{
    const auto point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view cents = point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
    // A point needs digits on both sides: "5." and ".5" are refused, and so are "1.234" and the
    // empty text. Up to 12 whole digits fit a double exactly.
    if (whole.empty() || whole.size() > 12 || (point != std::string_view::npos && (cents.empty() || cents.size() > 2)))
        return std::nullopt;
    if (!std::all_of(whole.begin(), whole.end(), [](char c) { return c >= '0' && c <= '9'; }) ||
        !std::all_of(cents.begin(), cents.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    double value = 0;
    for (char c : whole)
        value = value * 10 + (c - '0');
    double fraction = 0;
    // The first decimal counts tens of cents, so "12.5" gives 50 and 12.50, while "7.05" gives 0 +
    // 5 and 7.05.
    for (std::size_t i = 0; i < cents.size(); ++i)
        fraction += (cents[i] - '0') * (i == 0 ? 10 : 1);
    return value + fraction / 100.0;
}

// Reads the left side of a tier line: "straight", "box", "box 6-way", or counts such as "6", "5+1"
// and "5 of 10". Only the form is judged here; whether the game can produce such a tier is left to
// impossibleTier. Anything else gives nullopt.
std::optional<TierMatch> tierMatchOf(std::string_view text)
{
    TierMatch match;
    if (text == "straight") {
        match.kind = TierKind::straight;
        return match;
    }
    if (text.substr(0, 3) == "box") {
        match.kind = TierKind::box;
        const std::string_view rest = trimmed(text.substr(3));
        // A bare "box" leaves ways at its default, which other functions test against 0 as a box
        // of no particular number of orders.
        if (rest.empty())
            return match;
        // The shortest ending is one digit and "-way", five characters; the length test also keeps
        // the subtraction after it from going below zero.
        if (rest.size() < 5 || rest.substr(rest.size() - 4) != "-way")
            return std::nullopt;
        const auto ways = wholeNumber(rest.substr(0, rest.size() - 4), 1000);
        if (!ways || *ways == 0)
            return std::nullopt;
        match.ways = *ways;
        return match;
    }
    std::string_view counts = text;
    // The count played is cut off first, so that what remains is the main count with or without an
    // extra: "5+1 of 10" leaves "5+1" and spots 10.
    if (const auto of = text.find(" of "); of != std::string_view::npos) {
        const auto spots = wholeNumber(trimmed(text.substr(of + 4)), 99);
        if (!spots)
            return std::nullopt;
        match.spots = *spots;
        counts = trimmed(text.substr(0, of));
    }
    const auto plus = counts.find('+');
    const auto main = wholeNumber(trimmed(counts.substr(0, plus)), 99);
    if (!main)
        return std::nullopt;
    match.main = *main;
    // "5+0" and "5" are different tiers: the first sets extra to 0 and asks for no extra match,
    // the second leaves it unset and takes any.
    if (plus != std::string_view::npos) {
        const auto extra = wholeNumber(trimmed(counts.substr(plus + 1)), 99);
        if (!extra)
            return std::nullopt;
        match.extra = *extra;
    }
    return match;
}

std::string amountText(double amount)
{
    char text[64];
    // Rounded to cents before the choice of form, so 1.999 is written as 2 and not as 2.00, while
    // 2.5 becomes 2.50. Neither form groups digits, because amountOf accepts no commas.
    const double cents = std::round(amount * 100);
    if (std::fmod(cents, 100) == 0)
        std::snprintf(text, sizeof text, "%.0f", cents / 100);
    else
        std::snprintf(text, sizeof text, "%.2f", cents / 100);
    return text;
}

std::string quoted(const TierMatch& match)
{
    return "The tier \"" + tierName(match) + "\"";
}

unsigned playedFor(const TierMatch& match, const PrizeShape& shape)
{
    // A tier that names its spots is judged for a ticket of that many numbers, any other tier for
    // the standard ticket.
    return match.spots ? *match.spots : shape.standardPlayed();
}

unsigned factorial(unsigned n)
{
    unsigned value = 1;
    for (unsigned i = 2; i <= n; ++i)
        value *= i;
    return value;
}

PrizeTier unpriced(TierKind kind, unsigned main = 0, std::optional<unsigned> extra = std::nullopt,
                   std::optional<unsigned> spots = std::nullopt, unsigned ways = 0)
{
    PrizeTier tier;
    tier.match.kind = kind;
    tier.match.main = main;
    tier.match.extra = extra;
    tier.match.spots = spots;
    tier.match.ways = ways;
    return tier;
}

} // namespace

std::string tierName(const TierMatch& match)
{
    switch (match.kind) {
    case TierKind::straight:
        return "straight";
    case TierKind::box:
        return match.ways == 0 ? "box" : "box " + std::to_string(match.ways) + "-way";
    case TierKind::matches:
        break;
    }
    // The extra comes before the spots, since tierMatchOf splits off " of " first and looks for
    // the plus sign in what is left.
    std::string name = std::to_string(match.main);
    if (match.extra)
        name += "+" + std::to_string(*match.extra);
    if (match.spots)
        name += " of " + std::to_string(*match.spots);
    return name;
}

// Returns the reason why the game can never pay the tier, or nullopt when it can. The cheap checks
// come first because they give more exact reasons; the computed chance at the end catches the
// combinations they let through.
std::optional<std::string> impossibleTier(const TierMatch& match, const PrizeShape& shape)
{
    const std::string tier = quoted(match);
    if (shape.kind == PrizeShapeKind::pickDigits) {
        if (match.kind == TierKind::matches)
            return tier + " cannot occur: this pick-" + std::to_string(shape.digits()) +
                   " game pays \"straight\" and \"box\".";
        if (match.kind == TierKind::box && match.ways != 0) {
            const std::vector<unsigned> ways = possibleBoxWays(shape.digits());
            if (std::find(ways.begin(), ways.end(), match.ways) == ways.end()) {
                std::string list;
                // Joins the choices as in "6, 3 or 1": a comma before the middle ones, "or" before
                // the last.
                for (std::size_t i = 0; i < ways.size(); ++i)
                    list += (i == 0 ? "" : i + 1 == ways.size() ? " or " : ", ") + std::to_string(ways[i]);
                return tier + " cannot occur: a box of " + std::to_string(shape.digits()) + " digits has " +
                       list + " orders.";
            }
        }
        return std::nullopt;
    }
    // Has to come before drums.front() is used below.
    if (shape.drums.empty())
        return tier + " cannot occur: the game draws no numbers.";
    if (match.kind != TierKind::matches)
        return tier + " cannot occur: only pick-N games (one digit from each cage) pay straight and box.";
    const PrizeDrum& main = shape.drums.front();
    if (match.spots && (*match.spots < main.minPlay || *match.spots > main.maxPlay))
        return tier + " cannot occur: a ticket of this game plays " + std::to_string(main.minPlay) +
               (main.minPlay == main.maxPlay ? "" : " to " + std::to_string(main.maxPlay)) + " numbers.";
    const unsigned played = playedFor(match, shape);
    // Neither the ticket nor the draw can supply more matches than it has numbers: playing 10 when
    // 20 are drawn allows 10, playing 10 when 6 are drawn allows 6.
    if (match.main > std::min(played, main.mainPicks))
        return tier + " cannot occur: at most " + std::to_string(std::min(played, main.mainPicks)) +
               " main numbers can match.";
    // An extra count of 0 passes even in a game without extra numbers, since matching none of them
    // is what happens there.
    if (match.extra && *match.extra > 0 && !shape.hasExtra())
        return tier + " cannot occur: the game has no extra numbers.";
    // Example: 6+1 in a game that draws 6 and a bonus ball from one drum. A ticket of 6 that
    // matched the whole main draw has no number left for the bonus.
    if (tierChance(match, shape) <= 0.0)
        return tier + " cannot occur for a ticket of " + std::to_string(played) + " numbers.";
    return std::nullopt;
}

// Holds a whole table to the rules the parser applies line by line, for tables that did not come
// from a game's own file text. The first failure ends the check, and its message names the tier
// instead of a line.
Status checkPrizeTable(const PrizeTable& table, const PrizeShape& shape)
{
    for (std::size_t i = 0; i < table.tiers.size(); ++i) {
        if (const auto why = impossibleTier(table.tiers[i].match, shape))
            return Failure{kTitle, *why};
        for (std::size_t j = 0; j < i; ++j)
            if (table.tiers[j].match == table.tiers[i].match)
                return Failure{kTitle, quoted(table.tiers[i].match) + " appears twice."};
    }
    return {};
}

PrizeTable possibleTiers(PrizeTable table, const PrizeShape& shape)
{
    // The table was taken by value, so the caller's copy keeps its tiers. The remaining ones stay
    // in their order, which decides between equal prizes.
    std::erase_if(table.tiers, [&](const PrizeTier& tier) { return impossibleTier(tier.match, shape).has_value(); });
    return table;
}

double tierChance(const TierMatch& match, const PrizeShape& shape)
{
    if (shape.drums.empty())
        return 0.0;
    if (shape.kind == PrizeShapeKind::pickDigits) {
        if (match.kind == TierKind::straight)
            return straightChance(shape);
        // A plain box is quoted for a ticket of different digits, which has N! orders: 6 of the
        // 1000 draws in a pick-3 on ten digits.
        if (match.kind == TierKind::box)
            return boxChance(shape, match.ways == 0 ? factorial(shape.digits()) : match.ways);
        return 0.0;
    }
    if (match.kind != TierKind::matches)
        return 0.0;
    const MatchChances chances = matchChances(shape, standardPlayedCounts(shape, playedFor(match, shape)));
    // A count beyond the table of chances is an outcome that cannot happen, so it gives 0 and not
    // an error; impossibleTier relies on that.
    if (match.main >= chances.size())
        return 0.0;
    const std::vector<double>& row = chances[match.main];
    // Without a stated extra the tier covers the whole row. For 6 of 49 with a bonus ball, five
    // matches are 252 draws with 5+0 and 6 with 5+1, together 258 of 13,983,816.
    if (!match.extra) {
        double sum = 0;
        for (double chance : row)
            sum += chance;
        return sum;
    }
    return *match.extra < row.size() ? row[*match.extra] : 0.0;
}

// The average part of a pool one winner keeps when the number of other winners is Poisson with the
// given mean: pool * (1 - e^-mean) / mean. With a mean of 1, a pool of 1,000,000 pays about
// 632,121.
double poolShare(double pool, double expectedWinners)
{
    // Near 0 the formula tends to the whole pool, but it would divide by 0 at the point itself.
    if (expectedWinners <= 1e-12)
        return pool; // hardly anyone else wins: the winner takes the pool
    // expm1 keeps the digits that 1 - exp(-x) would lose for a small mean.
    return pool * -std::expm1(-expectedWinners) / expectedWinners;
}

// A fixed amount does not depend on the chance or on sales. With no tickets sold the mean is 0 and
// a pool counts in full.
double tierValue(const PrizeTier& tier, double chance, double ticketsSold)
{
    // The other tickets' winners: Poisson with mean sold * chance; one winner's share is the pool over
    // 1 + their number, whose expectation is the formula of poolShare.
    return tier.pool ? poolShare(tier.amount, ticketsSold * chance) : tier.amount;
}

// Lists the outcomes worth showing for a game without a usable table, best first. That order
// matters: unpriced tiers all have the value 0, so PrizePayer takes the first one an outcome
// reaches, and a pick-N hit in order has to find straight ahead of box.
PrizeTable shapeTiers(const PrizeShape& shape)
{
    PrizeTable table;
    table.priced = false;
    if (shape.drums.empty())
        return table;
    if (shape.kind == PrizeShapeKind::pickDigits) {
        table.tiers.push_back(unpriced(TierKind::straight));
        // A box of one order is the same event as straight, so it is left out. Pick-3 lists
        // straight, box 6-way and box 3-way.
        for (unsigned ways : possibleBoxWays(shape.digits()))
            if (ways > 1)
                table.tiers.push_back(unpriced(TierKind::box, 0, std::nullopt, std::nullopt, ways));
        return table;
    }
    const unsigned played = shape.standardPlayed();
    const unsigned most = std::min(played, shape.drums.front().mainPicks);
    // The list goes down to half the numbers played, rounded up: 3 for a ticket of 6, 5 for one of
    // 10. The floor of 1 also ends the unsigned countdown below before it could wrap.
    const unsigned fewest = std::max(1u, (played + 1) / 2);
    const std::optional<unsigned> spots = shape.bySpots() ? std::optional<unsigned>(played) : std::nullopt;
    const MatchChances chances = matchChances(shape, standardPlayedCounts(shape, played));
    for (unsigned m = most; m >= fewest && m < chances.size(); --m) {
        if (!shape.hasExtra()) {
            table.tiers.push_back(unpriced(TierKind::matches, m, std::nullopt, spots));
            continue;
        }
        // Counts down through 0 without wrapping, as the test comes before the decrement.
        // Combinations of chance 0 are skipped, so 6 of 49 with a bonus ball starts 6+0, 5+1, 5+0.
        for (unsigned e = static_cast<unsigned>(chances[m].size()); e-- > 0;)
            if (chances[m][e] > 0)
                table.tiers.push_back(unpriced(TierKind::matches, m, e, spots));
    }
    return table;
}

namespace {

// Shared by both public readers; a null shape leaves out the check against a game. The first bad
// line ends the reading, so a table is taken whole or not at all.
Result<PrizeTable> parsed(std::string_view text, const PrizeShape* shape)
{
    PrizeTable table;
    std::size_t lineNumber = 0;
    bool priceSeen = false;
    bool soldSeen = false;
    while (!text.empty()) {
        // Counted before blank lines and comments are skipped, so a message gives the line as an
        // editor shows it.
        ++lineNumber;
        const auto end = text.find('\n');
        const std::string_view line = trimmed(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        auto refuse = [&](const std::string& why) {
            return Failure{kTitle, "Line " + std::to_string(lineNumber) + ": " + why};
        };
        if (line.empty() || line.front() == '#')
            continue;
        if (line.find('\0') != std::string_view::npos)
            return refuse("the line holds a NUL byte.");
        // The first equals sign divides the line, so a note may contain further ones.
        const auto equals = line.find('=');
        if (equals == std::string_view::npos)
            return refuse("expected a setting or a tier and \"=\", found \"" + std::string(line) + "\".");
        const std::string_view key = trimmed(line.substr(0, equals));
        std::string_view value = trimmed(line.substr(equals + 1));
        if (key == "price" || key == "sold") {
            // The flags, not the amounts, show a repeated setting, because 0 is a valid amount.
            bool& seen = key == "price" ? priceSeen : soldSeen;
            const auto amount = amountOf(value);
            if (!amount)
                return refuse("\"" + std::string(key) + "\" needs a plain number (digits, at most two decimals).");
            if (seen)
                return refuse("\"" + std::string(key) + "\" is given twice.");
            seen = true;
            (key == "price" ? table.ticketPrice : table.ticketsSold) = *amount;
            continue;
        }
        const auto match = tierMatchOf(key);
        if (!match)
            return refuse("\"" + std::string(key) +
                          "\" is not a tier (examples: 6, 5+1, 5 of 10, straight, box 6-way).");
        PrizeTier tier;
        tier.match = *match;
        // The word must end after "pool", so "pool5" is not taken for a pool and fails as an
        // amount. "5+1 = pool 250000 shared" gives a pool of 250000 with the note "shared"; "pool"
        // alone leaves an empty amount and is refused.
        if (value.substr(0, 4) == "pool" && (value.size() == 4 || value[4] == ' ' || value[4] == '\t')) {
            tier.pool = true;
            value = trimmed(value.substr(4));
        }
        const auto space = value.find_first_of(" \t");
        const auto amount = amountOf(value.substr(0, space));
        if (!amount)
            return refuse("the amount of the tier \"" + tierName(*match) +
                          "\" is not a plain number (digits, at most two decimals).");
        tier.amount = *amount;
        if (space != std::string_view::npos)
            tier.note = std::string(trimmed(value.substr(space)));
        if (const auto why = shape ? impossibleTier(tier.match, *shape) : std::nullopt)
            return refuse(*why);
        // Two lines with the same match would leave unclear which amount the tier pays.
        for (const PrizeTier& earlier : table.tiers)
            if (earlier.match == tier.match)
                return refuse(quoted(tier.match) + " appears twice.");
        if (table.tiers.size() == kMaxPrizeTiers)
            return refuse("a table holds at most " + std::to_string(kMaxPrizeTiers) + " tiers.");
        table.tiers.push_back(std::move(tier));
    }
    return table;
}

} // namespace

Result<PrizeTable> parsePrizeTable(std::string_view text, const PrizeShape& shape)
{
    return parsed(text, &shape);
}

// Takes tiers that no game may be able to pay; checkPrizeTable or possibleTiers can hold the
// result against a shape afterwards.
Result<PrizeTable> readPrizeTableText(std::string_view text)
{
    return parsed(text, nullptr);
}

std::string prizeTableText(const PrizeTable& table)
{
    // The heading starts with #, so the parser skips it when the text is read back.
    std::string text = "# Prize table: one tier a line (match = amount, or = pool and the pool shared, then a "
                       "note).\n";
    text += "price = " + amountText(table.ticketPrice) + "\n";
    text += "sold = " + amountText(table.ticketsSold) + "\n";
    for (const PrizeTier& tier : table.tiers) {
        text += tierName(tier.match) + " = " + (tier.pool ? "pool " : "") + amountText(tier.amount);
        if (!tier.note.empty())
            text += " " + tier.note;
        text += "\n";
    }
    return text;
}

std::string prizeTablePath(const std::string& gamePath)
{
    return game::withExtension(gamePath, "PRZ");
}

// Three results are kept apart: an empty optional when there is no file, a table when it reads,
// and a failure when it exists but cannot be used. gamePrizes falls back to shapeTiers for the
// first and the last, but reports only the last.
Result<std::optional<PrizeTable>> loadPrizeTable(const std::string& gamePath, const PrizeShape& shape)
{
    const std::string path = prizeTablePath(gamePath);
    if (!pathExists(path))
        return std::optional<PrizeTable>();
    const std::string name = game::baseName(path);
    const std::string lead = "The prize table " + name + " cannot be used; the game is used without it.\n";
    const Failure unreadable{kTitle, lead + "It cannot be read."};
    auto bytes = readWholeFile(path, kPrizeTableSizeLimit, {unreadable, unreadable, unreadable, unreadable});
    if (!bytes) {
        const Failure& failure = bytes.failure();
        // The failures passed in already begin with the lead; the prefix test keeps it from
        // appearing twice, and adds it to a message that came without it.
        return Failure{kTitle, failure.text.rfind(lead, 0) == 0 ? failure.text : lead + failure.text};
    }
    const std::vector<std::uint8_t>& raw = bytes.value().bytes;
    // The view carries its length, so a NUL byte does not cut the text short but reaches the
    // parser, which refuses the line. Notes are copied into the tiers, so the table does not
    // depend on these bytes later.
    auto table = parsePrizeTable(std::string_view(reinterpret_cast<const char*>(raw.data()), raw.size()), shape);
    if (!table)
        return Failure{kTitle, lead + table.failure().text};
    return std::optional<PrizeTable>(std::move(table).value());
}

} // namespace karvo::play
