#include "game_file.h"

#include <cstdio>
#include <fstream>
#include <sys/stat.h>

namespace karvo::game {
namespace {

Failure openFailure(const char* text)
{
    return Failure{"File Open", text};
}

} // namespace

Result<GameBlock> loadGameBytes(std::span<const std::uint8_t> bytes, std::size_t capacity)
{
    if (bytes.empty())
        return openFailure("Invalid Game File.");
    GameBlock block;
    try {
        // Bytes the file does not contain read as zero, so a short file fails the signature test.
        block = GameBlock::fromBytes(bytes, std::max(capacity, kHeaderSize));
    } catch (const std::bad_alloc&) {
        return Failure{"File Open, Memory Allocation Failed", "A new file will be started"};
    }
    block.attach();
    if (!signatureMatches(block.header()))
        return Failure{"Invalid KARVO File!", "Select Open to load another file."};
    const std::size_t heldRecords = (bytes.size() - kHeaderSize) / kDrawRecordSize;
    if (block.drawCount() > heldRecords)
        block.setDrawCount(static_cast<std::uint16_t>(heldRecords));
    return block;
}

Result<GameBlock> loadGameFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    struct stat info
    {
    };
    if (!in || ::stat(path.c_str(), &info) != 0 || S_ISDIR(info.st_mode))
        return openFailure("Cannot open input file.");
    const auto length = static_cast<std::size_t>(info.st_size);
    if (length == 0)
        return openFailure("Invalid Game File.");
    std::vector<std::uint8_t> bytes;
    try {
        bytes.resize(length);
    } catch (const std::bad_alloc&) {
        return Failure{"File Open, Memory Allocation Failed", "A new file will be started"};
    }
    if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(length)))
        return openFailure("Cannot read file.");
    // The block is as large as the storage the file occupies, never less than its length.
    const auto allocated = static_cast<std::size_t>(info.st_blocks) * 512;
    return loadGameBytes(bytes, std::max(length, allocated));
}

Question outOfRangeQuestion(unsigned draw, unsigned number)
{
    char text[256];
    std::snprintf(text, sizeof text,
                  "Draw = %u, Number = %u\n\nSome operations will allow up to number %u to be selected and "
                  "displayed.\n\nIgnore error and continue?\n\n",
                  draw & 0xFFFFu, number & 0xFFFFu, static_cast<unsigned>(kHighestNumber));
    return Question{"Number Out of Range", text};
}

Failure invalidDrawFailure(unsigned draw)
{
    char text[128];
    std::snprintf(text, sizeof text, "Draw %u contains an invalid character.\n   Open Terminated.", draw);
    return Failure{"Invalid Game File", text};
}

Validation validateDraws(const GameBlock& game, bool ignoreRangeErrors, const AnswerFn& acceptOutOfRange)
{
    const GameHeader header = game.header();
    const std::size_t drawCount =
        game.imageLength() < kHeaderSize ? 0 : (game.imageLength() - kHeaderSize) / kDrawRecordSize;
    Validation result;
    result.ignoreRangeErrors = ignoreRangeErrors;
    for (std::size_t index = 0; index < drawCount; ++index) {
        const DrawRecord draw = game.draw(index);
        const unsigned d = static_cast<unsigned>(index + 1);
        for (std::size_t s = 0; s < setsInUse(header); ++s) {
            const SetRecord& set = header.sets[s];
            const SlotRange slots = setSlots(header, s);
            for (unsigned slot = slots.begin; slot < slots.end; ++slot) {
                const unsigned n = draw.numbers[slot];
                if (n > kHighestNumber || draw.year == 0 || draw.month < 1 || draw.month > 12 ||
                    draw.day < 1 || draw.day > 31) {
                    result.status = invalidDrawFailure(d);
                    return result;
                }
                if (!result.ignoreRangeErrors && (n < set.lowNumber || n > set.highNumber)) {
                    if (!acceptOutOfRange || !acceptOutOfRange(outOfRangeQuestion(d, n))) {
                        result.status = Failure{};
                        result.declined = true;
                        return result;
                    }
                    result.ignoreRangeErrors = true;
                }
            }
        }
    }
    return result;
}

} // namespace karvo::game
