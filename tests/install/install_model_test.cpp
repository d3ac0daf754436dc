// The installer's model: destination paths, whole-file copies, tree removal that never leaves the folder,
// and the desktop link that stands for the folder's shadow.

#include "install/desktop_objects.h"
#include "install/install_files.h"
#include "install/install_paths.h"
#include "install/install_table.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace karvo::install;

namespace {

class TempFolder
{
  public:
    TempFolder()
    {
        std::string pattern = (fs::temp_directory_path() / "install-model-XXXXXX").string();
        m_path = ::mkdtemp(pattern.data());
    }
    ~TempFolder()
    {
        std::error_code error;
        fs::remove_all(m_path, error);
    }
    std::string operator/(const std::string& name) const { return (m_path / name).string(); }
    const fs::path& path() const { return m_path; }

  private:
    fs::path m_path;
};

void writeFile(const std::string& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

int leftoverParts(const fs::path& folder)
{
    int count = 0;
    for (const auto& entry : fs::directory_iterator(folder))
        count += entry.path().filename().string().find(".part-") != std::string::npos;
    return count;
}

} // namespace

TEST(InstallTable, ListsTheFilesInTheirOrderWithThePlayFolderLast)
{
    const auto table = installTable();
    ASSERT_EQ(table.size(), 22u);
    EXPECT_EQ(table[0].fileName, "PMKARVO");
    EXPECT_EQ(table[4].fileName, "libkarvo.so");
    EXPECT_EQ(table[12].fileName, "#XFLCA3.KRV");
    EXPECT_EQ(table[12].kind, ObjectKind::DataFile);
    EXPECT_EQ(table[12].iconFile, "GAME.ICO");
    EXPECT_EQ(table[21].fileName, "PLAY");
    EXPECT_EQ(table[21].kind, ObjectKind::Folder);
    EXPECT_EQ(table[21].iconFile, "PFOLDER.ICO");
}

TEST(InstallPaths, SourceFolderIsTheProgramsFolder)
{
    EXPECT_EQ(sourceFolderOf("/media/disk/install"), "/media/disk/");
    EXPECT_EQ(sourceFolderOf("/install"), "/");
    EXPECT_EQ(sourceFolderOf("install"), "./");
}

TEST(InstallPaths, DestinationKeepsTheTypedSpellingAndFoldsTheRest)
{
    struct Case
    {
        const char* typed;
        const char* path;
        const char* name;
    };
    const Case cases[] = {
        {"/home/ann/karvo", "/home/ann/karvo/", "karvo"},
        {"/home/ann/KARVO/", "/home/ann/KARVO/", "KARVO"},
        {"  /home/ann/Games//Karvo/  ", "/home/ann/Games/Karvo/", "Karvo"},
        {"/home/ann/./x/../Karvo", "/home/ann/Karvo/", "Karvo"},
        {"~/KARVO", "/home/ann/KARVO/", "KARVO"},
        {"~", "/home/ann/", "ann"},
        {"games/KARVO", "/work/here/games/KARVO/", "KARVO"},
        {"/GAMES", "/GAMES/", "GAMES"},
    };
    for (const Case& c : cases) {
        const Destination d = destinationFrom(c.typed, "/home/ann", "/work/here");
        EXPECT_EQ(d.path, c.path) << c.typed;
        EXPECT_EQ(d.folder + "/", c.path) << c.typed;
        EXPECT_EQ(d.name, c.name) << c.typed;
    }
    for (const char* nothing : {"", "   ", "/", "//", "/tmp/.."})
        EXPECT_TRUE(destinationFrom(nothing, "/home/ann", "/work").folder.empty()) << nothing;
}

TEST(InstallPaths, SameFolderSeesThroughLinksAndDots)
{
    TempFolder temp;
    fs::create_directory(temp / "disk");
    fs::create_directory_symlink(temp / "disk", temp / "link");
    EXPECT_TRUE(sameFolder(temp / "disk/", temp / "disk"));
    EXPECT_TRUE(sameFolder(temp / "disk/", temp / "link/"));
    EXPECT_TRUE(sameFolder(temp / "disk/", temp / "disk/sub/.."));
    EXPECT_FALSE(sameFolder(temp / "disk/", temp / "disk/sub"));
    EXPECT_FALSE(sameFolder(temp / "disk/", temp / "DISK"));
}

TEST(CopyWhole, ReplacesTheTargetAndKeepsTheModeWithNothingLeftOver)
{
    TempFolder temp;
    writeFile(temp / "program", std::string(200000, 'x'));
    ::chmod((temp / "program").c_str(), 0755);
    writeFile(temp / "old", "earlier version");
    ASSERT_EQ(copyWhole(temp / "program", temp / "old"), 0);
    EXPECT_EQ(readFile(temp / "old"), std::string(200000, 'x'));
    struct stat info
    {
    };
    ASSERT_EQ(::stat((temp / "old").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0755u);
    EXPECT_EQ(leftoverParts(temp.path()), 0);
}

TEST(CopyWhole, AFailedCopyLeavesTheTargetAsItWas)
{
    TempFolder temp;
    writeFile(temp / "target", "keep me");
    EXPECT_EQ(copyWhole(temp / "missing", temp / "target"), ENOENT);
    EXPECT_EQ(readFile(temp / "target"), "keep me");
    fs::create_directory(temp / "folder");
    EXPECT_EQ(copyWhole(temp / "folder", temp / "target"), EINVAL); // a folder is not a file to copy
    EXPECT_EQ(copyWhole(temp / "target", temp / "nowhere/target"), ENOENT);
    EXPECT_EQ(leftoverParts(temp.path()), 0);
}

TEST(ReadWholeFile, ReadsEveryByteOrNothing)
{
    TempFolder temp;
    const std::string bytes("\0\1\2icon\xff", 8);
    writeFile(temp / "icon", bytes);
    const auto read = readWholeFile(temp / "icon");
    ASSERT_TRUE(read);
    EXPECT_EQ(std::string(read->begin(), read->end()), bytes);
    EXPECT_FALSE(readWholeFile(temp / "missing"));
    EXPECT_FALSE(readWholeFile(temp.path().string()));
}

TEST(RemoveTree, RemovesLinksAsLinksAndNeverTheirTargets)
{
    TempFolder temp;
    fs::create_directories(temp / "outside/deep");
    writeFile(temp / "outside/deep/precious", "mine");
    writeFile(temp / "outside/file", "mine too");
    fs::create_directories(temp / "dest/sub");
    writeFile(temp / "dest/sub/game.KRV", "game");
    fs::create_directory_symlink(temp / "outside", temp / "dest/sub/to-outside");
    fs::create_symlink(temp / "outside/file", temp / "dest/file-link");
    ASSERT_EQ(removeTree(temp / "dest"), 0);
    EXPECT_FALSE(fs::exists(fs::symlink_status(temp / "dest")));
    EXPECT_EQ(readFile(temp / "outside/deep/precious"), "mine");
    EXPECT_EQ(readFile(temp / "outside/file"), "mine too");
}

TEST(DesktopObjects, TheShadowIsALinkToTheFolder)
{
    TempFolder temp;
    fs::create_directory(temp / "KARVO");
    const std::string desktop = temp / "Desktop"; // made by the first link
    EXPECT_EQ(findShadow(desktop, temp / "KARVO"), "");
    ASSERT_EQ(createShadow(desktop, "KARVO", temp / "KARVO"), 0);
    EXPECT_EQ(findShadow(desktop, temp / "KARVO"), temp / "Desktop/KARVO");
    EXPECT_EQ(fs::read_symlink(temp / "Desktop/KARVO"), temp / "KARVO");
    EXPECT_EQ(createShadow(desktop, "KARVO", temp / "KARVO"), 0); // already there

    // A link the user renamed is still the folder's; a name taken by something else is left alone.
    fs::rename(temp / "Desktop/KARVO", temp / "Desktop/My games");
    EXPECT_EQ(findShadow(desktop, temp / "KARVO"), temp / "Desktop/My games");
    writeFile(temp / "Desktop/OTHER", "a note");
    EXPECT_EQ(createShadow(desktop, "OTHER", temp / "KARVO"), EEXIST);
    EXPECT_EQ(readFile(temp / "Desktop/OTHER"), "a note");
}

TEST(DesktopObjects, DestroyingTheFolderTakesItsLinksOnly)
{
    TempFolder temp;
    fs::create_directories(temp / "KARVO/PLAY");
    fs::create_directory(temp / "Other");
    const std::string desktop = temp / "Desktop";
    ASSERT_EQ(createShadow(desktop, "KARVO", temp / "KARVO"), 0);
    ASSERT_EQ(createShadow(desktop, "Other", temp / "Other"), 0);
    ASSERT_EQ(destroyFolder(temp / "KARVO", desktop), 0);
    EXPECT_FALSE(fs::exists(temp / "KARVO"));
    EXPECT_FALSE(fs::exists(fs::symlink_status(temp / "Desktop/KARVO")));
    EXPECT_TRUE(fs::is_symlink(temp / "Desktop/Other"));
}

TEST(DesktopObjects, FolderIconsGoIntoTheFolder)
{
    TempFolder temp;
    fs::create_directory(temp / "KARVO");
    ASSERT_EQ(setFolderIcon(temp / "KARVO", FolderIcon::Closed, {'i', 'c', 'o'}), 0);
    ASSERT_EQ(setFolderIcon(temp / "KARVO", FolderIcon::Open, {'o', 'p', 'e', 'n'}), 0);
    EXPECT_EQ(readFile(folderIconPath(temp / "KARVO")), "ico");
    EXPECT_EQ(readFile(temp / "KARVO/.directory"),
              "[Desktop Entry]\nIcon=" + folderIconPath(temp / "KARVO") + "\n");
    EXPECT_NE(setFolderIcon(temp / "missing", FolderIcon::Closed, {'x'}), 0);
}
