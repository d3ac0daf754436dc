// karvo filter: what a set of ticket filters keeps (of all tickets, of the recorded draws) and which
// tickets of a ticket file it turns away.

#include "commands.h"
#include "filter_options.h"
#include "play/filter_report.h"
#include "play/ticket_block.h"
#include "play/ticket_list.h"

#include <cstdio>
#include <sstream>

namespace karvo::cli {
namespace {

struct FilterFigures
{
    play::TicketFilters filters;
    unsigned size = 0;
    double possible = 0; // every ticket of that size
    play::KeptShare share;
    play::DrawsPassing draws;
};

std::string jsonNumber(double value)
{
    char text[40];
    std::snprintf(text, sizeof text, "%.10g", value);
    return text;
}

std::string jsonText(const std::string& text)
{
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\')
            quoted += '\\';
        quoted += c;
    }
    return quoted + '"';
}

std::string jsonReport(const FilterFigures& f, const play::TicketBlock* tickets, unsigned cages,
                       const std::vector<play::FailingTicket>& failing)
{
    std::ostringstream out;
    out << "{\n  \"filters\": " << jsonText(play::formatFilters(f.filters)) << ",\n  \"ticket_size\": " << f.size
        << ",\n  \"kept_share\": " << jsonNumber(f.share.share) << ",\n  \"exact\": "
        << (f.share.exact ? "true" : "false") << ",\n  \"kept_share_low\": " << jsonNumber(f.share.low)
        << ",\n  \"kept_share_high\": " << jsonNumber(f.share.high);
    if (f.share.exact)
        out << ",\n  \"possible_tickets\": " << f.share.considered << ",\n  \"tickets_passing_filters\": "
            << f.share.kept << ",\n  \"samples\": null";
    else
        out << ",\n  \"possible_tickets\": " << jsonNumber(f.possible)
            << ",\n  \"tickets_passing_filters\": null,\n  \"samples\": " << f.share.considered;
    out << ",\n  \"past_draws\": " << f.draws.judged << ",\n  \"past_draws_passed\": " << f.draws.passing
        << ",\n  \"past_draws_passing\": " << jsonNumber(f.draws.share());
    if (tickets == nullptr) {
        out << ",\n  \"tickets\": null,\n  \"tickets_kept\": null,\n  \"tickets_failing\": null,\n"
               "  \"failing_tickets\": null\n}\n";
        return out.str();
    }
    out << ",\n  \"tickets\": " << tickets->ticketCount() << ",\n  \"tickets_kept\": "
        << tickets->ticketCount() - failing.size() << ",\n  \"tickets_failing\": " << failing.size()
        << ",\n  \"failing_tickets\": [";
    for (std::size_t i = 0; i < failing.size(); ++i) {
        out << (i == 0 ? "\n" : ",\n") << "    {\"ticket\": " << failing[i].index + 1 << ", \"numbers\": [";
        const auto numbers = play::ticketNumbers(tickets->ticket(failing[i].index), cages);
        for (std::size_t n = 0; n < numbers.size(); ++n)
            out << (n == 0 ? "" : ", ") << unsigned{numbers[n]};
        out << "], \"fails\": [";
        std::stringstream names(play::failuresText(failing[i].failed));
        std::string name;
        for (bool first = true; std::getline(names >> std::ws, name, ','); first = false)
            out << (first ? "" : ", ") << jsonText(name);
        out << "]}";
    }
    out << (failing.empty() ? "]\n}\n" : "\n  ]\n}\n");
    return out.str();
}

std::string textReport(const FilterFigures& f, const play::TicketBlock* tickets, unsigned cages,
                       const std::vector<play::FailingTicket>& failing)
{
    std::string text = "Filters: " + (f.filters.any() ? play::formatFilters(f.filters) : std::string("none")) +
                       "\n" + play::keptShareText(f.share, f.size) + "\n" + play::drawsPassingText(f.draws) + "\n";
    if (tickets != nullptr) {
        text += "Tickets: " + play::countText(tickets->ticketCount() - failing.size()) + " of " +
                play::countText(tickets->ticketCount()) + " pass, " + play::countText(failing.size()) + " fail" +
                (failing.empty() ? ".\n" : ":\n");
        for (const play::FailingTicket& ticket : failing) {
            std::string line;
            play::appendTicketLine(line, ticket.index + 1, tickets->ticket(ticket.index), cages);
            line.pop_back();
            text += line + "   (" + play::failuresText(ticket.failed) + ")\n";
        }
    }
    return text + play::kFilterTruth + "\n";
}

} // namespace

int filterCommand(const Arguments& arguments, Console& console)
{
    const std::vector<OptionSpec> options = withFilterOptions({{"k"}, {"json", false}, {"threads"}});
    const ParsedArguments parsed(arguments, options, 1, 2);
    FilterFigures figures;
    figures.filters = filtersFromOptions(parsed);
    const bool withTickets = parsed.positionalCount() == 2;
    auto game = loadCheckedGame(parsed.positional(withTickets ? 1 : 0), console);
    if (!game)
        return reportFailure(console, game.failure());
    const game::GameHeader header = game.value().header();
    const unsigned cages = std::max(1u, game::cageCount(header));
    const unsigned picks = game::setsInUse(header) > 0 ? header.sets[0].picks : 1;
    figures.size = static_cast<unsigned>(parsed.integer("k", 1, play::kEntryCount, picks));
    const auto threads = static_cast<unsigned>(parsed.integer("threads", 0, 1024, 0));

    std::optional<play::TicketBlock> tickets;
    if (withTickets) {
        RecordShortfall shortfall;
        auto loaded = play::loadTicketFile(parsed.positional(0), header, &shortfall);
        if (!loaded)
            return reportFailure(console, loaded.failure());
        if (shortfall.isShort())
            warn(console, play::shortTicketText(shortfall));
        tickets = std::move(loaded).value();
    }
    const play::FilterHistory history = play::filterHistory(game.value());
    figures.possible = play::possibleTickets(history, figures.size);
    figures.share = play::keptShare(figures.filters, history, figures.size, threads);
    figures.draws = play::drawsPassing(figures.filters, game.value());
    const auto failing = tickets ? play::failingTickets(*tickets, cages, figures.filters, history)
                                 : std::vector<play::FailingTicket>{};
    const play::TicketBlock* set = tickets ? &*tickets : nullptr;
    return printText(console, parsed.has("json") ? jsonReport(figures, set, cages, failing)
                                                 : textReport(figures, set, cages, failing));
}

} // namespace karvo::cli
