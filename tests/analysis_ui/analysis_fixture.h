#pragma once

#include "shell/ui/command_ids.h"
#include "shell/ui/game_box.h"
#include "support/game_files.h"
#include "support/shell_fixture.h"

#include <memory>

namespace karvo::test {

// A GameBox over fakes with a game opened, as the analysis windows find it.
struct AnalysisFixture : ShellFixture
{
    // A game of `draws` draws (see makeGame).
    explicit AnalysisFixture(int draws, const std::function<void(game::GameBlock&)>& change = {})
    {
        if (makeBox() && draws > 0)
            box->fileCommands().openFromCommandLine(
                writeGame(path(QStringLiteral("GAME.KRV")), draws, change));
    }
    // The sample game of that name.
    explicit AnalysisFixture(const QString& sample)
    {
        if (makeBox())
            box->fileCommands().openFromCommandLine(QStringLiteral(KARVO_SAMPLE_DIR "/") + sample);
    }

    std::unique_ptr<shell::GameBox> box;

  private:
    bool makeBox()
    {
        shell::GameBox::Options options;
        options.runDialog = [](QDialog&) { return int(QDialog::Rejected); };
        box = std::make_unique<shell::GameBox>(app, std::move(options));
        return box->create();
    }
};

} // namespace karvo::test
