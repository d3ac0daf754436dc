#pragma once

// The commands of `karvo`. Every command is a function with the signature of CommandFn, declared here and
// listed in the dispatch table of main.cpp.
//
// Each family of commands has its own CMake file in cli/ (game.cmake, analysis.cmake, play.cmake,
// csv.cmake), included by cli/CMakeLists.txt, that appends its sources to KARVO_CLI_SOURCES and the model
// libraries it needs to KARVO_CLI_LIBRARIES.
// A command reads its arguments with the helpers of cli_support.h, writes its result to console.out,
// reports a failure with reportFailure (exit 1) and a usage error by throwing UsageError (exit 2).

#include "cli_support.h"
#include "play/check_request.h"
#include "play/winners.h"
#include "ticket_loading.h"

namespace karvo::cli {

// Runs one command on the words after its name; returns the exit code.
using CommandFn = int (*)(const Arguments& arguments, Console& console);

// Game files and texts (game_commands.cpp).
int importCommand(const Arguments& arguments, Console& console);
int exportCommand(const Arguments& arguments, Console& console);
int listCommand(const Arguments& arguments, Console& console);
int infoCommand(const Arguments& arguments, Console& console);

// Statistics over a range of draws (analysis_commands.cpp).
int statsCommand(const Arguments& arguments, Console& console);
int combosCommand(const Arguments& arguments, Console& console);
int toeCommand(const Arguments& arguments, Console& console);
int cyclesCommand(const Arguments& arguments, Console& console);
int pairCommand(const Arguments& arguments, Console& console);
// Whether the range's figures are more than chance (evidence_command.cpp).
int evidenceCommand(const Arguments& arguments, Console& console);

// Tickets and winners (play_commands.cpp).
int ticketsCommand(const Arguments& arguments, Console& console);
int checkCommand(const Arguments& arguments, Console& console);

// Prize tables and odds (prize_commands.cpp).
int prizesCommand(const Arguments& arguments, Console& console);
int worthCommand(const Arguments& arguments, Console& console);
// karvo check --prizes: every ticket against the draws of the request, the paid wins with their tier and
// prize, and the money totals.
int printPrizeWins(const std::string& ticketPath, const std::string& gamePath, const GameAndTickets& loaded,
                   const play::CheckRequest& request, play::SortOrder sortBy, Console& console);
// What ticket filters keep, and the tickets of a file they turn away (filter_commands.cpp).
int filterCommand(const Arguments& arguments, Console& console);

// Wheels with a proven guarantee (wheel_commands.cpp).
int wheelCommand(const Arguments& arguments, Console& console);

// How rules for picking numbers would have done (backtest_commands.cpp).
int backtestCommand(const Arguments& arguments, Console& console);

// Draw histories in CSV files (csv_commands.cpp).
int csvCommand(const Arguments& arguments, Console& console);

} // namespace karvo::cli
