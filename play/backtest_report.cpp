/*
 * Turns the scored runs of a backtest into a judgement and writes it as text or JSON. makeReport()
 * comes first: it corrects the explored p-values for the number of strategies, chooses the run
 * with the smallest and tests that one on the held-out draws. The other functions only read the
 * finished report, where runs[i] and corrected[i] belong together. Choice and verdicts rest on the
 * explored part alone, which is what leaves the held-out part free to confirm them.
 */
#include "backtest_report.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>

namespace karvo::play {
namespace {

// Shared by the wording, the choice and the confirmation, so that they cannot contradict one
// another. A p-value must be strictly below it.
constexpr double kLevel = 0.05;

std::string format(const char* pattern, double value)
{
    char text[64];
    std::snprintf(text, sizeof text, pattern, value);
    return text;
}

std::string pText(double p)
{
    // Small values get more digits: 0.0004, 0.004 and 0.04 each keep a figure that tells. This is
    // for display only; 0.048 prints as 0.05 but is judged unrounded.
    return p < 0.001 ? format("%.4f", p) : p < 0.01 ? format("%.3f", p) : format("%.2f", p);
}

std::string drawsText(const PartScore& part)
{
    return "draws " + std::to_string(part.firstDraw) + "–" + std::to_string(part.lastDraw);
}

std::string jsonText(const std::string& text)
{
    std::string out = "\"";
    for (unsigned char c : text) {
        if (c == '"' || c == '\\')
            out += '\\';
        if (c < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            out += escaped;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + "\"";
}

std::string number(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.6g", value);
    return text;
}

} // namespace

double pMargin(double p, unsigned portfolios)
{
    // With no portfolios nothing is known of p, so the margin covers the whole range from 0 to 1.
    if (portfolios == 0)
        return 1;
    // The usual 1.96 standard errors of a proportion: p = 0.04 from 1000 portfolios gives about
    // 0.012. The floor of one portfolio's weight, here 0.001, keeps an estimate of exactly 0 or 1
    // from claiming no error.
    return std::max(1.96 * std::sqrt(p * (1 - p) / portfolios), 1.0 / portfolios);
}

std::string judged(double p)
{
    // Both limits are strict: 0.01 itself is "only just", and 0.05 itself is "no better than
    // random".
    if (p < 0.01)
        return "better than random";
    if (p < kLevel)
        return "better than random, but only just";
    return "no better than random";
}

BacktestReport makeReport(std::vector<StrategyRun> runs)
{
    BacktestReport report;
    report.runs = std::move(runs);
    std::vector<double> p;
    // Read from report.runs, since the parameter has been moved from. The order of p fixes the
    // order of the corrected values.
    for (const StrategyRun& run : report.runs)
        p.push_back(run.explored.p);
    report.corrected = holmCorrected(p);
    if (!report.runs.empty()) {
        // On a tie the run listed first is chosen. With no runs, chosen stays empty and confirmed
        // stays false.
        report.chosen = static_cast<std::size_t>(
            std::min_element(report.corrected.begin(), report.corrected.end()) - report.corrected.begin());
        const StrategyRun& chosen = report.runs[*report.chosen];
        // The held-out p needs no correction, because only the one chosen run is tested there.
        // Without held-out draws nothing can be confirmed.
        report.confirmed = report.corrected[*report.chosen] < kLevel && chosen.tail.draws != 0 &&
                           chosen.tail.p < kLevel;
    }
    return report;
}

std::string verdictLine(const BacktestReport& report, std::size_t index)
{
    const StrategyRun& run = report.runs[index];
    const PartScore& part = run.explored;
    const double corrected = report.corrected[index];
    std::string line = run.name + ": " + format("%.2f", part.hitsPerTicket() / 1.0) +
                       " hits per ticket per draw; random " + format("%.2f", part.perTicket(part.randomMean)) +
                       " (band " + format("%.2f", part.perTicket(part.randomBand[0])) + "–" +
                       format("%.2f", part.perTicket(part.randomBand[1])) + "); p = " + pText(part.p);
    if (report.runs.size() > 1)
        line += ", corrected for " + std::to_string(report.runs.size()) + " strategies " + pText(corrected);
    return line + " — " + judged(corrected);
}

std::string moneyLine(const BacktestReport& report, std::size_t index)
{
    const StrategyRun& run = report.runs[index];
    // An empty text tells reportText() to leave the line out. Unlike the hits, the money is judged
    // by its uncorrected p.
    if (!run.priced)
        return {};
    const PartScore& part = run.explored;
    return "Net money per ticket per draw: " + format("%.2f", part.perTicket(part.money)) + "; random " +
           format("%.2f", part.perTicket(part.randomMoneyMean)) + " (band " +
           format("%.2f", part.perTicket(part.randomMoneyBand[0])) + " to " +
           format("%.2f", part.perTicket(part.randomMoneyBand[1])) + "); p = " + pText(part.moneyP) + " — " +
           judged(part.moneyP);
}

std::string confirmationLine(const BacktestReport& report)
{
    if (!report.chosen)
        return {};
    const StrategyRun& run = report.runs[*report.chosen];
    if (run.tail.draws == 0)
        return "Nothing was held out, so nothing is confirmed.";
    const std::string tail = "held-out " + drawsText(run.tail) + ": p = " + pText(run.tail.p);
    // The same limit as in makeReport(). Past this point the chosen run did beat random on the
    // explored draws and a tail exists, so only the tail's p decides between "Confirmed" and "Not
    // confirmed".
    if (report.corrected[*report.chosen] >= kLevel)
        return report.runs.size() == 1
                   ? run.name + " did no better than random on " + drawsText(run.explored) + "; on the " + tail +
                         " (nothing to confirm)."
                   : "No strategy did better than random on " + drawsText(run.explored) + "; " + run.name +
                         " on the " + tail + " (nothing to confirm).";
    if (report.confirmed)
        return "Confirmed: " + run.name + " on the " + tail + " — the held-out result is the one to trust.";
    return "Not confirmed: " + run.name + " on the " + tail +
           " — what it did earlier may have been luck.";
}

std::string reportText(const BacktestReport& report, const std::string& gameName)
{
    std::string text = "Backtest of " + gameName + "\n";
    if (!report.runs.empty()) {
        // The heading takes its draws and portfolio count from the first run, so it describes the
        // report only when the runs share one walk.
        const StrategyRun& first = report.runs.front();
        text += "Walk forward over " + drawsText(first.whole) + " (held out: " +
                (first.tail.draws ? drawsText(first.tail) : std::string("none")) + "), " +
                std::to_string(first.portfolios) + " random portfolios of the same tickets relabelled\n";
    }
    // One buffer serves the rows of all tables; snprintf cuts a longer row to fit.
    char line[256];
    for (std::size_t i = 0; i < report.runs.size(); ++i) {
        const StrategyRun& run = report.runs[i];
        text += "\n" + run.name + ", " + std::to_string(run.tickets) + " ticket" + (run.tickets == 1 ? "" : "s") +
                " a draw\n";
        text += "  part                   draws       hits   per ticket   random   band             p\n";
        // A part without draws gives no row, so a walk with nothing held out shows just two.
        auto row = [&](const char* label, const PartScore& part) {
            if (part.draws == 0)
                return;
            std::snprintf(line, sizeof line, "  %-20s %7llu %10llu   %10.4f %8.4f   %.4f–%.4f   %s\n", label,
                          static_cast<unsigned long long>(part.draws), static_cast<unsigned long long>(part.hits),
                          part.hitsPerTicket(), part.perTicket(part.randomMean),
                          part.perTicket(part.randomBand[0]), part.perTicket(part.randomBand[1]),
                          pText(part.p).c_str());
            text += line;
        };
        row("explored", run.explored);
        row("held out", run.tail);
        row("whole walk", run.whole);
        // The margin is that of the raw explored p, not of the corrected value printed before it.
        std::snprintf(line, sizeof line, "  p corrected for %zu: %s (± %.3f from the random portfolios)\n",
                      report.runs.size(), pText(report.corrected[i]).c_str(),
                      pMargin(run.explored.p, run.portfolios));
        text += line;
        text += "  hits   tickets    random   (the whole walk)\n";
        // The index is the number of hits on a ticket. randomTiers is read at the same index, so
        // it must be at least as long as tiers.
        for (std::size_t h = 0; h < run.tiers.size(); ++h) {
            std::snprintf(line, sizeof line, "  %4zu %9llu %9.1f\n", h,
                          static_cast<unsigned long long>(run.tiers[h]), run.randomTiers[h]);
            text += line;
        }
    }
    text += "\n";
    for (std::size_t i = 0; i < report.runs.size(); ++i) {
        text += verdictLine(report, i) + "\n";
        if (const std::string money = moneyLine(report, i); !money.empty())
            text += "  " + money + "\n";
    }
    text += confirmationLine(report) + "\n";
    return text;
}

std::string reportJson(const BacktestReport& report)
{
    std::string json = "{\"draws\": " +
                       std::to_string(report.runs.empty() ? 0 : report.runs.front().whole.draws) + ", ";
    // With no runs these keys are left out, "draws" is 0 and "strategies" is an empty list. Each
    // piece ends with its own comma, so the text stays valid either way.
    if (!report.runs.empty()) {
        const StrategyRun& first = report.runs.front();
        json += "\"first_draw\": " + std::to_string(first.whole.firstDraw) +
                ", \"last_draw\": " + std::to_string(first.whole.lastDraw) +
                ", \"held_out_from\": " + (first.tail.draws ? std::to_string(first.tail.firstDraw) : "null") +
                ", \"random_portfolios\": " + std::to_string(first.portfolios) + ", ";
    }
    json += "\"strategies\": [";
    for (std::size_t i = 0; i < report.runs.size(); ++i) {
        const StrategyRun& run = report.runs[i];
        // The figures describe the explored part, except the "confirmed" p-values, which come from
        // the tail and are null without one, and the tiers, which belong to the run as a whole.
        const PartScore& part = run.explored;
        json += std::string(i ? ", " : "") + "{\"name\": " + jsonText(run.name) +
                ", \"tickets\": " + std::to_string(run.tickets) +
                ", \"hits_per_ticket\": " + number(part.hitsPerTicket()) +
                ", \"random_mean\": " + number(part.perTicket(part.randomMean)) + ", \"random_band\": [" +
                number(part.perTicket(part.randomBand[0])) + ", " + number(part.perTicket(part.randomBand[1])) +
                "], \"p\": " + number(part.p) + ", \"p_margin\": " + number(pMargin(part.p, run.portfolios)) +
                ", \"p_corrected\": " + number(report.corrected[i]) +
                ", \"confirmed_p\": " + (run.tail.draws ? number(run.tail.p) : std::string("null")) +
                ", \"hits\": " + std::to_string(part.hits);
        // The money keys are present only for a priced run; a reader must test for them.
        if (run.priced)
            json += ", \"net_money_per_ticket\": " + number(part.perTicket(part.money)) +
                    ", \"random_money_per_ticket\": " + number(part.perTicket(part.randomMoneyMean)) +
                    ", \"random_money_band\": [" + number(part.perTicket(part.randomMoneyBand[0])) + ", " +
                    number(part.perTicket(part.randomMoneyBand[1])) + "], \"money_p\": " + number(part.moneyP) +
                    ", \"confirmed_money_p\": " + (run.tail.draws ? number(run.tail.moneyP) : std::string("null"));
        json += ", \"tiers\": [";
        for (std::size_t h = 0; h < run.tiers.size(); ++h)
            json += std::string(h ? ", " : "") + std::to_string(run.tiers[h]);
        json += "], \"random_tiers\": [";
        for (std::size_t h = 0; h < run.randomTiers.size(); ++h)
            json += std::string(h ? ", " : "") + number(run.randomTiers[h]);
        json += "]}";
    }
    json += "], \"chosen\": " + (report.chosen ? jsonText(report.runs[*report.chosen].name) : std::string("null")) +
            ", \"confirmed\": " + (report.confirmed ? "true" : "false") +
            ", \"verdict\": " + jsonText(confirmationLine(report)) + "}\n";
    return json;
}

} // namespace karvo::play
