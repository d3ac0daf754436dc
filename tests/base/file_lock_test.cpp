// The advisory lock that every writer of a game or ticket file holds for its read-modify-write.

#include "base/file_lock.h"
#include "base/file_write.h"
#include "support/temp_folder.h"

#include <fcntl.h>
#include <future>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

using namespace karvo;
using namespace karvo::test;
using namespace std::chrono_literals;

namespace {

Status write(const std::string& path, const std::string& text)
{
    return writeFileAtomically(
        path, std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

std::string holderText()
{
    return "base_tests (process " + std::to_string(::getpid()) + ")";
}

} // namespace

TEST(FileLock, NothingToLockWhereNoFileIsYet)
{
    TempFolder folder;
    const auto lock = lockFile(folder.file("NEW.KRV"), 0ms);
    ASSERT_TRUE(lock.ok());
    EXPECT_FALSE(lock.value().held());
    EXPECT_TRUE(folder.entries().empty());
}

TEST(FileLock, ASecondWriterIsRefusedNamingTheHolderUntilTheFirstIsDone)
{
    TempFolder folder;
    const std::string path = folder.file("GAME.KRV");
    writeFile(path, "game");
    {
        auto first = lockFile(path, 0ms);
        ASSERT_TRUE(first.ok());
        ASSERT_TRUE(first.value().held());
        const auto second = lockFile(path, 30ms);
        ASSERT_FALSE(second.ok());
        EXPECT_EQ(second.failure(), fileInUseFailure(path, holderText()));
        EXPECT_EQ(second.failure().title, "File in Use");
        EXPECT_NE(second.failure().text.find("nothing was changed"), std::string::npos);
    }
    EXPECT_TRUE(lockFile(path, 0ms).ok());
}

TEST(FileLock, AWaitingWriterGetsTheFileTheFirstOneLeft)
{
    for (const bool replaced : {false, true}) {
        TempFolder folder;
        const std::string path = folder.file("GAME.KRV");
        writeFile(path, "old");
        auto first = lockFile(path, 0ms);
        ASSERT_TRUE(first.ok());
        auto waiting = std::async(std::launch::async, [&] { return lockFile(path, 5s); });
        ASSERT_EQ(waiting.wait_for(20ms), std::future_status::timeout);
        // The first writer renames its new file over the old one, then lets go.
        if (replaced) {
            ASSERT_TRUE(write(path, "new").ok());
        }
        first = FileLock();
        auto second = waiting.get();
        ASSERT_TRUE(second.ok()) << replaced;
        ASSERT_TRUE(second.value().held());
        // The second writer holds the file the path names now, so a third one waits for it.
        const auto third = lockFile(path, 0ms);
        EXPECT_FALSE(third.ok()) << replaced;
        EXPECT_EQ(readFile(path), replaced ? "new" : "old");
    }
}
