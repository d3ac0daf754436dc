#include "game_file.h"

#include "base/file_read.h"

#include <cstdio>

namespace karvo::game {
namespace {

Failure openFailure(const char* text)
{
    return Failure{"File Open", text};
}

Failure memoryFailure()
{
    return Failure{"File Open, Memory Allocation Failed", "A new file will be started"};
}

} // namespace

Result<GameBlock> loadGameBytes(std::span<const std::uint8_t> bytes, std::size_t capacity,
                                RecordShortfall* shortfall)
{
    if (bytes.empty())
        return openFailure("Invalid Game File.");
    GameBlock block;
    try {
        // Bytes the file does not contain read as zero, so a short file fails the signature test.
        block = GameBlock::fromBytes(bytes, std::max(capacity, kHeaderSize));
    } catch (const std::bad_alloc&) {
        return memoryFailure();
    }
    block.attach();
    if (!signatureMatches(block.header()))
        return Failure{"Invalid KARVO File!", "Select Open to load another file."};
    // A file that ends inside its header holds no record at all.
    const std::size_t heldRecords =
        bytes.size() > kHeaderSize ? (bytes.size() - kHeaderSize) / kDrawRecordSize : 0;
    const std::size_t claimed = block.drawCount();
    if (claimed > heldRecords)
        block.setDrawCount(static_cast<std::uint16_t>(heldRecords));
    if (shortfall)
        *shortfall = {claimed, block.drawCount()};
    return block;
}

Result<GameBlock> loadGameFile(const std::string& path, RecordShortfall* shortfall)
{
    const Failure cannotOpen = openFailure("Cannot open input file.");
    const auto file =
        readWholeFile(path, imageSize(kMaxDraws),
                      {cannotOpen, cannotOpen, memoryFailure(), openFailure("Cannot read file.")});
    if (!file)
        return file.failure();
    // The block is as large as the storage the file occupies.
    return loadGameBytes(file.value().bytes, file.value().storage, shortfall);
}

std::string shortGameText(const RecordShortfall& shortfall)
{
    return "The game file holds " + std::to_string(shortfall.held) + " draws, but its header claims " +
           std::to_string(shortfall.claimed) + ". The file is damaged or was cut short; only the draws it " +
           "holds are shown.";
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
    const std::size_t drawCount = game.heldDraws();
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
                        result.status = Outcome::declinedByUser();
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
