// Drives the game file loader and the draw checks with any bytes, then uses the loaded game the way the
// program does (list lines, export text), so that every read of the block is exercised.

#include "game/draw_list.h"
#include "game/game_file.h"
#include "game/game_text.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace karvo::game;
    static volatile std::size_t sink = 0;
    std::size_t used = 0;
    auto loaded = loadGameBytes({data, size}, size);
    if (!loaded) {
        sink = sink + loaded.failure().text.size();
        return 0;
    }
    GameBlock& game = loaded.value();
    // The first byte decides the answer to the out-of-range question, so both paths are taken.
    const bool answer = size > 0 && (data[0] & 1);
    const Validation checked = validateDraws(game, false, [&](const karvo::Question& question) {
        used += question.text.size();
        return answer;
    });
    if (checked.status) {
        for (std::size_t index = 0; index < game.drawCount(); ++index)
            used += trimmedDrawListLine(game, index).size();
        for (const char c : exportGameText(game))
            used += static_cast<unsigned char>(c);
    }
    sink = sink + used;
    return 0;
}
