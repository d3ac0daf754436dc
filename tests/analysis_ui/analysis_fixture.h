#pragma once

#include "shell/ui/command_ids.h"
#include "shell/ui/game_box.h"
#include "support/game_files.h"
#include "support/shell_fixture.h"

#include <memory>

namespace karvo::test {

// A GameBox over fakes with a game of `draws` draws opened, as the analysis windows find it.
struct AnalysisFixture : ShellFixture
{
    explicit AnalysisFixture(int draws, const std::function<void(game::GameBlock&)>& change = {})
    {
        shell::GameBox::Options options;
        options.runDialog = [](QDialog&) { return int(QDialog::Rejected); };
        box = std::make_unique<shell::GameBox>(app, std::move(options));
        if (!box->create())
            return;
        if (draws > 0)
            box->fileCommands().openFromCommandLine(
                writeGame(path(QStringLiteral("GAME.KRV")), draws, change));
    }

    std::unique_ptr<shell::GameBox> box;
};

} // namespace karvo::test
