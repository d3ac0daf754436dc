// The GameBox's commands that make or edit the game through the draw and game information dialogs, and
// the Bucket and analysis state they keep up to date.
#include "application.h"
#include "command_ids.h"
#include "game_box.h"

namespace karvo::shell {

void GameBox::runEntryCommand(int commandId)
{
    bool shown = false;
    switch (commandId) {
    case command::NewGame:
        shown = m_entryCommands.newGame();
        break;
    case command::Import:
        shown = m_entryCommands.importGame();
        break;
    case command::AddDraw:
        shown = m_entryCommands.editDraws(game::DrawMode::add);
        break;
    case command::AlterDraw:
        shown = m_entryCommands.editDraws(game::DrawMode::alter);
        break;
    case command::EraseDraw:
        shown = m_entryCommands.editDraws(game::DrawMode::erase);
        break;
    default:
        return;
    }
    if (!shown)
        return;
    refreshHintOnPaint();
    update();
}

void GameBox::runCsvCommand(int commandId)
{
    const bool shown =
        commandId == command::ImportCsv ? m_csvCommands.importCsv() : m_csvCommands.updateFromCsv();
    if (!shown)
        return;
    refreshHintOnPaint();
    update();
}

void GameBox::gameLoaded()
{
    m_app.analysis.gameLoaded();
    if (m_app.files.game)
        play::resetBucket(m_app.bucket, m_app.files.game->header());
}

void GameBox::keepCageCount(unsigned cageCount)
{
    m_app.bucket.cageCount = cageCount;
}

} // namespace karvo::shell
