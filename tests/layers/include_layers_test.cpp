/*
 * Tests the layer check on small source trees written to temporary folders, then on the project's
 * own sources. Each planted tree starts from the same set of harmless target headers and gains one
 * file whose includes are under test, so whatever is reported comes from that file. The
 * table-driven test covers forbidden and allowed pairs, and the others cover several includes in
 * one file, build folders and the real tree.
 */
#include "include_layers.h"

#include "support/temp_folder.h"

#include <gtest/gtest.h>

namespace karvo::test {
namespace {

namespace fs = std::filesystem;

// A source tree of a few folders: an included file must exist to be resolved.
void addFile(const TempFolder& tree, const std::string& path, const std::string& text = "#pragma once\n")
{
    // The parent folders must exist before the file can be written; those already there are left
    // as they are.
    fs::create_directories(fs::path(tree.file(path)).parent_path());
    writeFile(tree.file(path), text);
}

void addTargets(const TempFolder& tree)
{
    for (const char* path : {"base/failure.h", "game/game_block.h", "game/ui/dialog_loader.h", "analysis/cycles.h",
                             "play/ticket.h", "play/ui/play_box.h", "platform/controls.h", "karvo/library.h",
                             "shell/startup.h", "shell/ui/application.h", "cli/commands.h", "tests/support/fake.h"})
        addFile(tree, path);
}

// One row of the table: a file to plant, the name it includes, and the root-based path the report
// should give. The last two differ when the name is found beside the file, as with
// "../../shell/ui/application.h" planted in play/ui, which is reported as shell/ui/application.h.
struct Planted
{
    const char* file;
    const char* include;
    const char* resolvedTo; // empty: the include is allowed
};

// Each file holds one include on its third line.
const Planted kPlanted[] = {
    {"platform/p.cpp", "game/game_block.h", "game/game_block.h"},
    {"analysis/a.cpp", "play/ticket.h", "play/ticket.h"},
    {"play/p.cpp", "analysis/cycles.h", "analysis/cycles.h"},
    {"game/g.cpp", "analysis/cycles.h", "analysis/cycles.h"},
    {"play/ui/w.cpp", "shell/ui/application.h", "shell/ui/application.h"},
    {"analysis/ui/w.cpp", "shell/startup.h", "shell/startup.h"},
    {"shell/ui/w.cpp", "shell/startup.h", "shell/startup.h"},
    {"game/ui/w.cpp", "cli/commands.h", "cli/commands.h"},
    {"game/g2.cpp", "game/ui/dialog_loader.h", "game/ui/dialog_loader.h"},
    {"play/p2.cpp", "platform/controls.h", "platform/controls.h"},
    {"base/b.cpp", "game/game_block.h", "game/game_block.h"},
    {"karvo/k.cpp", "play/ui/play_box.h", "play/ui/play_box.h"},
    {"play/ui/w2.cpp", "../../shell/ui/application.h", "shell/ui/application.h"}, // found beside the file
    // Allowed: what the table lets each layer use.
    {"play/ui/ok.cpp", "game/ui/dialog_loader.h", ""},
    {"play/ui/ok2.cpp", "play_box.h", ""},
    {"analysis/ui/ok.cpp", "analysis/cycles.h", ""},
    {"analysis/ok.cpp", "game/game_block.h", ""},
    {"play/ok.cpp", "base/failure.h", ""},
    {"platform/ok.cpp", "base/failure.h", ""},
    {"karvo/ok.cpp", "play/ticket.h", ""},
    {"shell/ui/ok.cpp", "play/ui/play_box.h", ""},
    {"shell/ui/ok2.cpp", "application.h", ""},
    {"shell/ok.cpp", "shell/ui/application.h", ""},
    {"cli/ok.cpp", "play/ticket.h", ""},
    {"tests/ok.cpp", "shell/startup.h", ""},
    {"play/ui/generated.cpp", "generated.moc", ""}, // not in the tree
};

TEST(IncludeLayers, NamesEachForbiddenIncludeWithItsFileAndLine)
{
    for (const Planted& planted : kPlanted) {
        // Names the row in any failure message, since all rows share the same assertions.
        SCOPED_TRACE(std::string(planted.file) + " includes " + planted.include);
        // A fresh tree for each row keeps earlier planted files out of the count.
        TempFolder tree;
        addTargets(tree);
        addFile(tree, planted.file,
                std::string("// one file\n#include <vector>\n#include \"") + planted.include + "\"\n");
        const std::vector<ForbiddenInclude> found = forbiddenIncludes(tree.path());
        if (*planted.resolvedTo == '\0') {
            EXPECT_TRUE(found.empty()) << describe(found);
            continue;
        }
        // Must be an ASSERT, because found[0] is read next; a failure here ends the whole test,
        // leaving later rows unchecked.
        ASSERT_EQ(found.size(), 1u) << describe(found);
        EXPECT_EQ(found[0].file, planted.file);
        EXPECT_EQ(found[0].line, 3);
        EXPECT_EQ(found[0].included, planted.resolvedTo);
        // Only the presence of a rule is checked, so its wording can change without touching the
        // table.
        EXPECT_FALSE(found[0].rule.empty());
        EXPECT_NE(describe(found).find(std::string(planted.file) + ":3: includes " + planted.resolvedTo),
                  std::string::npos);
    }
}

TEST(IncludeLayers, ReportsEveryForbiddenLineOfAFileInOrder)
{
    TempFolder tree;
    addTargets(tree);
    // The middle include stays within play/ui and is allowed, so the expected lines are 1 and 3.
    // The two forbidden ones break different rules: shell/ui is the shell's window folder, shell
    // is a program.
    addFile(tree, "play/ui/w.cpp",
            "#include \"shell/ui/application.h\"\n#include \"play_box.h\"\n#include \"shell/startup.h\"\n");
    const std::vector<ForbiddenInclude> found = forbiddenIncludes(tree.path());
    ASSERT_EQ(found.size(), 2u) << describe(found);
    EXPECT_EQ(found[0].line, 1);
    EXPECT_EQ(found[1].line, 3);
}

TEST(IncludeLayers, BuildFoldersAreNotRead)
{
    TempFolder tree;
    addTargets(tree);
    addFile(tree, "build-release/play/ui/w.cpp", "#include \"shell/ui/application.h\"\n");
    EXPECT_TRUE(forbiddenIncludes(tree.path()).empty());
}

TEST(IncludeLayers, TheSourceTreeKeepsTheLayerTable)
{
    // KARVO_SOURCE_DIR must be defined by the build as the source root. A forbidden include added
    // anywhere in the covered layers fails this test, and the message lists each one with its
    // file, line and rule.
    const std::vector<ForbiddenInclude> found = forbiddenIncludes(KARVO_SOURCE_DIR);
    EXPECT_TRUE(found.empty()) << describe(found);
}

} // namespace
} // namespace karvo::test
