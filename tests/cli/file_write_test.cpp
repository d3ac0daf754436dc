// Writing a whole file through a temporary file beside it, and reading one whole.

#include "base/file_read.h"
#include "base/file_write.h"
#include "karvo_runner.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace karvo;
using namespace karvo::testing;

namespace {

Status write(const std::string& path, const std::string& text, const WriteSeams& seams = {})
{
    return writeFileAtomically(
        path, std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()),
        seams);
}

mode_t modeOf(const std::string& path)
{
    struct stat info
    {
    };
    ::stat(path.c_str(), &info);
    return info.st_mode & 07777;
}

} // namespace

TEST(FileWrite, CreatesAndReplacesWholeFilesLeavingNothingBehind)
{
    TempFolder folder;
    const std::string path = folder.file("GAME.KRV");
    ASSERT_TRUE(write(path, "a longer first content").ok());
    EXPECT_EQ(readFile(path), "a longer first content");

    ::chmod(path.c_str(), 0640);
    ASSERT_TRUE(write(path, "short").ok());
    EXPECT_EQ(readFile(path), "short"); // exactly as long as the data
    EXPECT_EQ(modeOf(path), 0640u);
    ASSERT_TRUE(write(path, "").ok());
    EXPECT_EQ(readFile(path), "");
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"GAME.KRV"});
}

TEST(FileWrite, FollowsASymbolicLink)
{
    TempFolder folder;
    writeFile(folder.file("real.EXP"), "old");
    ASSERT_EQ(::symlink("real.EXP", folder.file("link.EXP").c_str()), 0);
    ASSERT_TRUE(write(folder.file("link.EXP"), "new").ok());
    EXPECT_EQ(readFile(folder.file("real.EXP")), "new");
    struct stat info
    {
    };
    ASSERT_EQ(::lstat(folder.file("link.EXP").c_str(), &info), 0);
    EXPECT_TRUE(S_ISLNK(info.st_mode));
    EXPECT_EQ(folder.entries(), (std::vector<std::string>{"link.EXP", "real.EXP"}));
}

TEST(FileWrite, RefusesPathsItCannotWrite)
{
    TempFolder folder;
    const Failure cannotOpen{"BufferWrite", "Cannot open output file"};
    ::mkdir(folder.file("sub").c_str(), 0755);
    writeFile(folder.file("sub/keep"), "kept");
    for (const std::string& path : {folder.file("missing/GAME.KRV"), folder.file("sub"), std::string()}) {
        const Status written = write(path, "data");
        ASSERT_FALSE(written.ok()) << path;
        EXPECT_EQ(written.failure(), cannotOpen) << path;
    }
    EXPECT_EQ(readFile(folder.file("sub/keep")), "kept");
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"sub"});
}

TEST(FileWrite, TheOldFileStaysUntilTheNewOneIsCompleteAndAnUnsyncedFolderIsNoFailure)
{
    TempFolder folder;
    const std::string path = folder.file("GAME.KRV");
    writeFile(path, "old");
    WriteSeams seams;
    std::string seenBeforeCommit;
    bool folderAsked = false;
    seams.beforeCommit = [&] { seenBeforeCommit = readFile(path); };
    seams.syncFolder = [&](int) {
        folderAsked = true;
        return false; // the file system refuses to sync the folder
    };
    const Status written = write(path, "new content", seams);
    EXPECT_TRUE(written.ok()) << written.failure().text;
    EXPECT_EQ(seenBeforeCommit, "old");
    EXPECT_TRUE(folderAsked);
    EXPECT_EQ(readFile(path), "new content");
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"GAME.KRV"});
}

TEST(FileRead, ReadsWholeFilesAndNamesWhatFailed)
{
    TempFolder folder;
    const std::string path = folder.file("GAME.KRV");
    ASSERT_TRUE(write(path, "twelve bytes").ok());
    const ReadFailures failures{{"t", "open"}, {"t", "information"}, {"t", "memory"}, {"t", "read"}};

    const auto read = readWholeFile(path, 1000, failures);
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(std::string(read.value().bytes.begin(), read.value().bytes.end()), "twelve bytes");
    EXPECT_GE(read.value().storage, 12u);

    ASSERT_TRUE(write(path, "").ok());
    ASSERT_TRUE(readWholeFile(path, 1000, failures).ok());
    EXPECT_TRUE(readWholeFile(path, 1000, failures).value().bytes.empty());

    EXPECT_EQ(readWholeFile(folder.file("MISSING.KRV"), 1000, failures).failure().text, "open");
}

TEST(FileRead, OnlyRegularFilesWithinTheLimitAreRead)
{
    TempFolder folder;
    const ReadFailures failures{{"t", "open"}, {"t", "information"}, {"t", "memory"}, {"t", "read"}};
    // A named pipe without a writer would block an ordinary open for ever; it is refused at once.
    const std::string pipe = folder.file("PIPE.KRV");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    // A file far over its limit: sparse, so the test costs nothing, but a reader that tried to read it
    // whole would need 4 GiB.
    const std::string huge = folder.file("HUGE.KRV");
    ASSERT_TRUE(write(huge, "x").ok());
    ASSERT_EQ(::truncate(huge.c_str(), 4LL << 30), 0);

    const struct
    {
        std::string path;
        std::string expected;
    } cases[] = {
        {pipe, "open"},
        {folder.file(""), "open"}, // a folder
        {"/dev/null", "open"},     // a device
        {huge, "The file is too large to open: 4294967296 bytes, at most 1000 bytes can be read."},
    };
    for (const auto& c : cases) {
        const auto read = readWholeFile(c.path, 1000, failures);
        ASSERT_FALSE(read.ok()) << c.path;
        EXPECT_EQ(read.failure().title, "t") << c.path;
        EXPECT_EQ(read.failure().text, c.expected) << c.path;
    }
}
