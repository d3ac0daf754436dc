#include "game_file.h"

#include "base/byte_order.h"
#include "base/file_read.h"

#include <algorithm>
#include <array>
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

namespace {

// A block holding a file of `length` bytes, checked and made ready: its signature matches and it counts only
// the records the file held (the shortfall, when asked for, says how many it claimed and holds).
Result<GameBlock> checkedBlock(GameBlock block, std::size_t length, RecordShortfall* shortfall)
{
    block.attach();
    if (!signatureMatches(block.header()))
        return Failure{"Invalid KARVO File!", "Select Open to load another file."};
    // A file that ends inside its header holds no record at all.
    const std::size_t heldRecords = length > kHeaderSize ? (length - kHeaderSize) / kDrawRecordSize : 0;
    const std::size_t claimed = block.drawCount();
    if (claimed > heldRecords)
        block.setDrawCount(static_cast<std::uint16_t>(heldRecords));
    if (shortfall)
        *shortfall = {claimed, block.drawCount()};
    return block;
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
    return checkedBlock(std::move(block), bytes.size(), shortfall);
}

Result<GameBlock> loadGameFile(const std::string& path, RecordShortfall* shortfall, FileStamp* stamp)
{
    const Failure cannotOpen = openFailure("Cannot open input file.");
    auto file = readWholeFile(path, imageSize(kMaxDraws),
                              {cannotOpen, cannotOpen, memoryFailure(), openFailure("Cannot read file.")});
    if (!file)
        return file.failure();
    const std::size_t length = file.value().bytes.size();
    if (length == 0)
        return openFailure("Invalid Game File.");
    if (stamp)
        *stamp = stampOf(file.value().bytes, file.value().modified);
    // The bytes read become the block (no copy), as large as the storage the file occupies.
    GameBlock block;
    try {
        block =
            GameBlock::fromBytes(std::move(file.value().bytes), std::max(file.value().storage, kHeaderSize));
    } catch (const std::bad_alloc&) {
        return memoryFailure();
    }
    return checkedBlock(std::move(block), length, shortfall);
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

namespace {

// Each slot's accepted numbers, low ... low + width: a slot outside the sets in use accepts anything, the
// others their set's range (every valid number while range errors are ignored). A set whose range is empty
// cannot be put so: then no draw is taken as plain.
struct SlotLimits
{
    std::array<std::uint8_t, kSlotCount> low{};
    std::array<std::uint8_t, kSlotCount> width{};
    bool usable = true;
};

SlotLimits slotLimits(const GameHeader& header, bool ignoreRangeErrors)
{
    SlotLimits limits;
    limits.width.fill(0xFF);
    for (std::size_t s = 0; s < setsInUse(header); ++s) {
        const SetRecord& set = header.sets[s];
        const unsigned low = ignoreRangeErrors ? 0 : set.lowNumber;
        const unsigned high =
            ignoreRangeErrors ? kHighestNumber : std::min<unsigned>(set.highNumber, kHighestNumber);
        limits.usable = limits.usable && low <= high;
        const SlotRange slots = setSlots(header, s);
        for (unsigned slot = slots.begin; slot < slots.end; ++slot) {
            limits.low[slot] = static_cast<std::uint8_t>(low);
            limits.width[slot] = static_cast<std::uint8_t>(high - low);
        }
    }
    return limits;
}

// Whether a draw record passes without a question: a valid date and every slot within its limits.
bool plainDraw(const std::uint8_t* record, const SlotLimits& limits, bool anySlot)
{
    const unsigned year = readU16(record + offset::drawYear);
    const unsigned month = record[offset::drawMonth];
    const unsigned day = record[offset::drawDay];
    const bool dateBad = year == 0 || month - 1 > 11 || day - 1 > 30;
    std::uint8_t outside = 0;
    for (std::size_t slot = 0; slot < kSlotCount; ++slot) {
        const std::uint8_t offsetInRange =
            static_cast<std::uint8_t>(record[offset::drawNumbers + slot] - limits.low[slot]);
        outside |= offsetInRange > limits.width[slot] ? 1 : 0;
    }
    return limits.usable && !(outside | (dateBad && anySlot));
}

} // namespace

Validation validateDraws(const GameBlock& game, bool ignoreRangeErrors, const AnswerFn& acceptOutOfRange)
{
    const GameHeader header = game.header();
    const std::size_t drawCount = game.heldDraws();
    Validation result;
    result.ignoreRangeErrors = ignoreRangeErrors;
    bool anySlot = false;
    for (std::size_t s = 0; s < setsInUse(header); ++s)
        anySlot |= setSlots(header, s).size() > 0;
    SlotLimits limits = slotLimits(header, result.ignoreRangeErrors);
    const std::uint8_t* records = game.bytes().data() + kHeaderSize;
    for (std::size_t index = 0; index < drawCount; ++index) {
        // Most draws need no more than the quick look; any other is checked slot by slot in order.
        if (plainDraw(records + kDrawRecordSize * index, limits, anySlot)) [[likely]]
            continue;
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
                    limits = slotLimits(header, true);
                }
            }
        }
    }
    return result;
}

} // namespace karvo::game
