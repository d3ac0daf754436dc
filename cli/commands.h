#pragma once

// The commands of `karvo`. Every command is a function with the signature of CommandFn, declared here and
// listed in the dispatch table of main.cpp.
//
// How a family of commands plugs in: each family has its own CMake file in cli/ (game.cmake,
// analysis.cmake, play.cmake, csv.cmake) that cli/CMakeLists.txt includes when it exists. The file appends
//   - its sources to KARVO_CLI_SOURCES,
//   - the model libraries it needs to KARVO_CLI_LIBRARIES,
//   - its presence flag to KARVO_CLI_DEFINITIONS (KARVO_CLI_ANALYSIS=1, KARVO_CLI_PLAY=1 or KARVO_CLI_CSV=1).
// While a family's flag is 0 its commands stay in the table but answer "not built yet" with exit code 2,
// so the dispatcher never refers to a function that is not linked. Example (cli/analysis.cmake):
//   list(APPEND KARVO_CLI_SOURCES ${CMAKE_CURRENT_LIST_DIR}/analysis_commands.cpp)
//   list(APPEND KARVO_CLI_LIBRARIES karvo_analysis)
//   list(APPEND KARVO_CLI_DEFINITIONS KARVO_CLI_ANALYSIS=1)
// A command reads its arguments with the helpers of cli_support.h, writes its result to console.out,
// reports a failure with reportFailure (exit 1) and a usage error by throwing UsageError (exit 2).

#include "cli_support.h"

#ifndef KARVO_CLI_ANALYSIS
#define KARVO_CLI_ANALYSIS 0
#endif
#ifndef KARVO_CLI_PLAY
#define KARVO_CLI_PLAY 0
#endif
#ifndef KARVO_CLI_CSV
#define KARVO_CLI_CSV 0
#endif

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

// Tickets and winners (play_commands.cpp).
int ticketsCommand(const Arguments& arguments, Console& console);
int checkCommand(const Arguments& arguments, Console& console);

// Wheels with a proven guarantee (wheel_commands.cpp).
int wheelCommand(const Arguments& arguments, Console& console);

// Draw histories in CSV files (csv_commands.cpp).
int csvCommand(const Arguments& arguments, Console& console);

} // namespace karvo::cli
