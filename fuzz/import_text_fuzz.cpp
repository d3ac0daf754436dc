// Drives the import parser with any bytes; an imported game is checked and exported again, so the
// parser's result is used and the export runs on every game an import can build.

#include "game/game_file.h"
#include "game/game_text.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace karvo::game;
    static volatile std::size_t sink = 0;
    std::size_t used = 0;
    auto imported = importGameText({data, size});
    if (!imported) {
        sink = sink + imported.failure().title.size() + imported.failure().text.size();
        return 0;
    }
    const GameBlock& game = imported.value();
    const Validation checked = validateDraws(game, false, [](const karvo::Question&) { return true; });
    used += checked.status ? 1 : 0;
    for (const char c : exportGameText(game))
        used += static_cast<unsigned char>(c);
    for (const std::uint8_t b : game.image())
        used += b;
    sink = sink + used;
    return 0;
}
