// Runs karvo's analysis and check commands (stats, combos, toe, cycles, pair, evidence, check, wheel verify) on a
// damaged game and ticket file, as the command line runs them: the files are written where the commands
// read them, and every outcome but a crash, a sanitizer report or a hang is fine (a failure, a usage
// error). The input: five bytes of options, the game's length (two bytes, little-endian), the game file,
// then the ticket file.

#include "cli_support.h"
#include "commands.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <new>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

using karvo::cli::Arguments;
using karvo::cli::Console;

volatile std::size_t sink = 0;

// The files live in memory where the system offers it: they are written on every run.
const std::string& folder()
{
    static const std::string made = [] {
        std::string pattern = (::access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp") + std::string("/karvo-fuzz-XXXXXX");
        if (!::mkdtemp(pattern.data()))
            std::abort();
        return pattern;
    }();
    return made;
}

void writeFile(const std::string& path, const std::uint8_t* data, std::size_t size)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

void run(karvo::cli::CommandFn command, const Arguments& arguments)
{
    std::ostringstream out;
    std::ostringstream err;
    Console console{out, err};
    try {
        sink = sink + static_cast<std::size_t>(command(arguments, console));
    } catch (const karvo::cli::UsageError& error) {
        sink = sink + std::string(error.what()).size();
    } catch (const karvo::cli::HelpRequested&) {
    } catch (const std::bad_alloc&) {
    }
    sink = sink + out.str().size() + err.str().size();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace karvo::cli;
    if (size < 7)
        return 0;
    const std::uint8_t* options = data;
    const std::size_t gameLength = std::min<std::size_t>(data[5] | (data[6] << 8), size - 7);
    const std::string game = folder() + "/GAME.KRV";
    const std::string tickets = folder() + "/TICKETS.PLA";
    writeFile(game, data + 7, gameLength);
    writeFile(tickets, data + 7 + gameLength, size - 7 - gameLength);

    const std::string set = std::to_string(1 + options[0] % 4);
    const std::string last = std::to_string(options[1]);
    const std::string rangeSize = std::to_string(options[2]);
    const std::string value = std::to_string(options[3]);
    const std::string small = std::to_string(options[4] % 8);
    static const char* const graphs[] = {"number", "hot", "cold"};
    run(statsCommand, {game, "--set", set, "--last", last, "--size", rangeSize});
    run(combosCommand, {game, "--min", small, "--last", last, "--size", rangeSize});
    run(toeCommand, {game, "--draw", value, "--last", last});
    run(cyclesCommand, {game, "--graph", graphs[options[0] / 4 % 3], "--value", value, "--set", set});
    run(pairCommand, {game, value, std::to_string(options[2]), "--size", rangeSize});
    // Three simulated runs of the pair test keep every run short.
    run(evidenceCommand, {game, "--last", last, "--size", rangeSize, "--pair-runs", "3", "--json"});
    run(checkCommand, {tickets, game, "--min", small, "--start", last});
    run(filterCommand, {tickets, game, "--k", "3", "--odd", "1-2", "--run", small, "--repeats", "0-1", "--not-drawn",
                        "--json"});
    // A guarantee of at most C(24, 4) subsets, so that every run stays short.
    const std::string numbers = "1-" + std::to_string(4 + options[3] % 21);
    run(wheelCommand, {"verify", tickets, game, "--numbers", numbers, "--t", std::to_string(1 + options[4] % 4),
                       "--m", std::to_string(1 + options[4] / 4 % 5)});
    return 0;
}
