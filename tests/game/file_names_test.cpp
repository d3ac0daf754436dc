#include "game/file_names.h"

#include <gtest/gtest.h>

using namespace karvo::game;

TEST(FileNames, ExtensionOfTheFileNameOnly)
{
    EXPECT_EQ(withExtension("/home/me/v1.2/tickets", "WIN"), "/home/me/v1.2/tickets.WIN");
    EXPECT_EQ(withExtension("/home/me/v1.2/tickets.PLA", "WIN"), "/home/me/v1.2/tickets.WIN");
    EXPECT_EQ(withExtension("LOTTO.PAS", "PLA"), "LOTTO.PLA");
    EXPECT_EQ(baseName("/a/b/c.PLA"), "c.PLA");
}

// Import, Save As and the command line name a game the same way.
TEST(FileNames, AGameIsNamedAfterItsFileCutTo32BytesWithoutSplittingACharacter)
{
    const std::string e = "\xc3\xa9"; // é
    const struct
    {
        std::string path;
        std::string name;
    } cases[] = {
        {"/games/LOTTO649.KRV", "LOTTO649.KRV"},
        {"LOTTO.KRV", "LOTTO.KRV"},
        {std::string(36, 'a') + ".KRV", std::string(32, 'a')},
        {"/a/" + std::string(31, 'a') + e + ".KRV", std::string(31, 'a')}, // é would take bytes 32 and 33
        {"/a/" + std::string(30, 'a') + e + ".KRV", std::string(30, 'a') + e},
        {"/games/", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(gameNameFor(c.path), c.name) << c.path;
}

TEST(FileNames, AnExtensionIsAddedOnlyToANameWithoutOne)
{
    EXPECT_EQ(extensionOf("/games/v1.2/*.KRV"), "KRV");
    EXPECT_EQ(extensionOf("/games/v1.2/LOTTO"), "");
    EXPECT_EQ(extensionOf("LOTTO.PLA"), "PLA");
    EXPECT_EQ(withExtensionAdded("/home/me/v1.2/mytickets", "PLA"), "/home/me/v1.2/mytickets.PLA");
    EXPECT_EQ(withExtensionAdded("/home/me/mytickets.old", "PLA"), "/home/me/mytickets.old");
    EXPECT_EQ(withExtensionAdded("/home/me/mygame", ""), "/home/me/mygame");
    EXPECT_EQ(withExtensionAdded("/home/me/", "KRV"), "/home/me/"); // a folder is no file name
}
