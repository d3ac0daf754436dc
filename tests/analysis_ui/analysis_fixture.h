#pragma once

#include "shell/ui/command_ids.h"
#include "support/game_box_fixture.h"
#include "support/game_files.h"

namespace karvo::test {

// A GameBox over fakes with a game opened, as the analysis windows find it.
struct AnalysisFixture : GameBoxFixture
{
    // A game of `draws` draws (see makeGame).
    explicit AnalysisFixture(int draws, const std::function<void(game::GameBlock&)>& change = {})
    {
        if (box != nullptr && draws > 0)
            open(writeGame(path(QStringLiteral("GAME.KRV")), draws, change));
    }
    // The sample game of that name.
    explicit AnalysisFixture(const QString& sample)
    {
        if (box != nullptr)
            open(QStringLiteral(KARVO_SAMPLE_DIR "/") + sample);
    }
};

} // namespace karvo::test
