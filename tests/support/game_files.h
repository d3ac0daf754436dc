/*
 * Builds predictable games in memory and moves their raw bytes to and from disk. A game is built,
 * optionally altered, flattened to its image and written, so a test can compare the file's bytes
 * with a block's image.
 */
#pragma once

#include "game/game_block.h"
#include "testing/game_builder.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <functional>

namespace karvo::test {

// A game of `draws` draws with sets of 5 and 1 picks (1 ... 49 and 1 ... 42), drawn on Tuesdays and
// Saturdays from 1995 on; the numbers follow from the draw's index.
inline game::GameBlock makeGame(int draws)
{
    using namespace game;
    return GameBuilder()
        .sets({SetRecord{1, 5, 1, 49, 5, 5}, SetRecord{2, 1, 1, 42, 1, 1}})
        .days(static_cast<std::uint16_t>(dayBit(2) | dayBit(6)))
        .described("Test Lotto")
        .draws(static_cast<std::size_t>(draws),
               [](std::size_t i) {
                   DrawRecord d;
                   d.year = static_cast<std::uint16_t>(1995 + i / 100);
                   d.month = static_cast<std::uint8_t>(1 + (i / 8) % 12);
                   // Days stay within 1 to 28, so each date exists in whichever month it falls.
                   d.day = static_cast<std::uint8_t>(1 + i % 28);
                   // Steps of 9 span only 36, less than 49, so the five picks never repeat; they
                   // may wrap out of order: draw 40 gives 41, 1, 10, 19, 28.
                   for (std::size_t k = 0; k < 5; ++k)
                       d.numbers[k] = static_cast<std::uint8_t>(1 + (i + 9 * k) % 49);
                   d.numbers[5] = static_cast<std::uint8_t>(1 + i % 42);
                   return d;
               })
        .build();
}

// Copies the image, so the result outlives the block.
inline QByteArray bytesOf(const game::GameBlock& block)
{
    return QByteArray(reinterpret_cast<const char*>(block.image().data()),
                      static_cast<qsizetype>(block.image().size()));
}

inline bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

inline QString writeGame(const QString& path, int draws,
                         const std::function<void(game::GameBlock&)>& change = {})
{
    game::GameBlock block = makeGame(draws);
    // Runs before the image is taken, so its edits reach the file; calling an empty function would
    // throw.
    if (change)
        change(block);
    writeBytes(path, bytesOf(block));
    return path;
}

// An unreadable file and an empty one both give an empty array.
inline QByteArray readBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace karvo::test
