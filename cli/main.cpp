// karvo: the command-line companion of the game program. The first word names the command.

#include "commands.h"
#include "filter_options.h"

#include <cstring>
#include <iostream>
#include <new>

namespace karvo::cli {
namespace {

struct Command
{
    const char* name;
    const char* synopsis; // the arguments after the name
    const char* summary;
    CommandFn run;
};

constexpr Command kCommands[] = {
    {"import", "ASC KRV [--description TEXT]", "make a game file from an import text", importCommand},
    {"export", "KRV EXP", "write a game's export text", exportCommand},
    {"list", "KRV", "print the draw list", listCommand},
    {"info", "KRV", "print the game's rules", infoCommand},
    {"stats", "KRV [--set S] [--last L] [--size N] [--pdf FILE]", "print the hot and cold statistics list",
     statsCommand},
    {"combos", "KRV --min M [--last L] [--size N]", "print the pair and triple combinations", combosCommand},
    {"toe", "KRV [--draw D] [--last L] [--size N]", "print the total, odd and even figures", toeCommand},
    {"cycles", "KRV --graph number|hot|cold --value V [--set S] [--last L] [--size N]",
     "print the bars of a cycle graph", cyclesCommand},
    {"pair", "KRV A B [C] [--last L] [--size N]", "print how often a pair or triple was drawn", pairCommand},
    {"evidence", "KRV [--start S --end E | --size N [--last L]] [--pair-runs R] [--json]",
     "print whether the range's figures are more than chance", evidenceCommand},
    {"tickets", "import PAS KRV PLA | export PLA KRV EXP | list PLA KRV | print PLA KRV --pdf FILE",
     "import, export, list or print tickets", ticketsCommand},
    {"check", "PLA KRV [--start A] [--end B] [--min M] [--mode X] [--sort ticket|draw] [--pdf FILE | --prizes]",
     "print the winning tickets", checkCommand},
    {"prizes", "KRV [--json]",
     "print the game's prize tiers, their exact odds and one ticket's expected return", prizesCommand},
    {"worth", "PLA KRV [--json] [--samples N] [--threads N]",
     "print what a ticket set is worth in one draw: the chance of a prize and of each tier, the best match, "
     "the "
     "expected return and the cost",
     worthCommand},
    {"filter", "[PLA] KRV [--k K] [--json] [--threads N] " KARVO_FILTER_SYNOPSIS,
     "the share of all tickets and of the recorded draws that filters keep, and the tickets of a file they "
     "turn away",
     filterCommand},
    {"wheel",
     "KRV --numbers LIST --k K --t T [--m M] [--seconds S] [--held S] [--seed N] [--threads N] [--other LIST[/LIST...]] "
     "[--cycle] " KARVO_FILTER_SYNOPSIS " -o PLA | verify PLA KRV --numbers LIST --t T [--m M]",
     "build a wheel with a proven guarantee, or prove the guarantee of a ticket file", wheelCommand},
    {"backtest",
     "KRV --strategy S [--strategy S ...] [--tickets N] [--random R] [--seed S] [--from A] [--to B] "
     "[--held-out PERCENT] [--threads N] [--json]",
     "walk rules for picking numbers (hot:K:W, cold:K:W, due:K, bucket:K[:NUMBERS], file:PLA, wheel:V:K:T:W) "
     "over the past draws against random portfolios of the same tickets",
     backtestCommand},
    {"csv",
     "inspect CSV [--mapping M] | import CSV KRV [--mapping M] [--skip-bad] [--range LOW-HIGH] [--description TEXT] | "
     "update KRV CSV [--mapping M] [--skip-bad] | fetch URL FILE (CSV may be an http:// or https:// address)",
     "read a draw history published as CSV: show what it holds, make a game of it, add its new draws, or "
     "download it",
     csvCommand},
};

void printUsage(std::ostream& out)
{
    out << "usage: karvo COMMAND ARGUMENTS\n\ncommands:\n";
    for (const Command& command : kCommands)
        out << "  karvo " << command.name << ' ' << command.synopsis << "\n      " << command.summary << '\n';
    out << "\nexit codes: 0 success, 1 failure, 2 usage error\n";
}

void printCommandUsage(std::ostream& out, const Command& command)
{
    out << "usage: karvo " << command.name << ' ' << command.synopsis << '\n';
}

const Command* findCommand(const char* name)
{
    for (const Command& command : kCommands)
        if (std::strcmp(command.name, name) == 0)
            return &command;
    return nullptr;
}

int run(int argc, char** argv)
{
    Console console{std::cout, std::cerr};
    if (argc < 2) {
        printUsage(console.err);
        return kExitUsage;
    }
    if (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0 ||
        std::strcmp(argv[1], "help") == 0) {
        printUsage(console.out);
        return kExitUsage;
    }
    const Command* command = findCommand(argv[1]);
    if (!command) {
        console.err << "karvo: unknown command \"" << argv[1] << "\"\n";
        printUsage(console.err);
        return kExitUsage;
    }
    const Arguments arguments(argv + 2, argv + argc);
    try {
        return command->run(arguments, console);
    } catch (const HelpRequested&) {
        printCommandUsage(console.out, *command);
        return kExitUsage;
    } catch (const UsageError& error) {
        console.err << "karvo " << command->name << ": " << error.what() << '\n';
        printCommandUsage(console.err, *command);
        return kExitUsage;
    } catch (const std::bad_alloc&) {
        console.err << "karvo " << command->name << ": out of memory\n";
        return kExitFailure;
    }
}

} // namespace
} // namespace karvo::cli

int main(int argc, char** argv)
{
    return karvo::cli::run(argc, argv);
}
