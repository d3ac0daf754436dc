#pragma once

// The files the ticket commands' tests run karvo on: a 6-of-49 game of three draws and the import text of
// three tickets (made into MINE.PLA by the tests that need it), in a fresh folder per test.

#include "cli/karvo_runner.h"
#include "play_games.h"

#include <gtest/gtest.h>
#include <string>

namespace karvo::test {

class PlayCommandFiles : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        GameBlock game = makeGame("GAME.KRV", {SetRecord{1, 6, 1, 49, 6, 6}}, 3);
        setDraw(game, 0, {1, 2, 3, 4, 5, 6});
        setDraw(game, 1, {1, 2, 3, 10, 11, 12});
        setDraw(game, 2, {7, 8, 9, 10, 11, 12});
        writeFile(m_gamePath, std::string(game.image().begin(), game.image().end()));
        writeFile(m_textPath, "1 2 3 4 5 6\r\n10 11 12 40 41 42\r\n1 2 3 10 11 12\r\n");
    }

    TempFolder m_folder;
    const std::string m_gamePath = m_folder.file("GAME.KRV");
    const std::string m_textPath = m_folder.file("MINE.PAS");
    const std::string m_ticketPath = m_folder.file("MINE.PLA");
};

} // namespace karvo::test
