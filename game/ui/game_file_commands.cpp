#include "game_file_commands.h"

#include "file_context.h"
#include "file_services.h"
#include "game/file_names.h"
#include "game/game_file.h"
#include "game/game_text.h"
#include "game_dialog_services.h"
#include "game_saving.h"
#include "game_window.h"
#include "platform/message_service.h"

#include <QFile>

namespace karvo::game {

using platform::FileDialogMode;

GameFileCommands::GameFileCommands(GameDialogServices& services) : m_services(services) {}

void GameFileCommands::open()
{
    FileContext& files = m_services.files;
    m_services.view.closeGame();
    // The first dialog starts in the current folder; later ones in the folder of the last game.
    files.gameFileName = files.firstFileDialog ? withGameMask(QString()) : withGameMask(files.gameFileName);
    if (!m_services.fileServices.showFileDialog(m_services.view.ownerWindow(), QStringLiteral("Open"),
                                                QStringLiteral("~Open"), files.gameFileName,
                                                FileDialogMode::Open))
        return;
    openNamedFile();
}

void GameFileCommands::openFromCommandLine(const QString& path)
{
    m_services.files.gameFileName = path;
    m_services.files.firstFileDialog = false;
    m_services.view.closeGame();
    openNamedFile();
}

void GameFileCommands::openNamedFile()
{
    GameWindow& view = m_services.view;
    if (!loadGame())
        return;
    m_services.files.firstFileDialog = false;
    view.setGameTitle(m_services.files.gameFileName);
    view.gameLoaded();
    if (!checkDraws(m_services, view.ownerWindow())) {
        view.closeGame();
        return;
    }
    view.showGame();
}

bool GameFileCommands::loadGame()
{
    FileContext& files = m_services.files;
    RecordShortfall shortfall;
    FileStamp stamp;
    auto loaded = loadGameFile(QFile::encodeName(files.gameFileName).toStdString(), &shortfall, &stamp);
    if (!loaded) {
        m_services.messages.error(m_services.view.ownerWindow(), loaded.failure());
        return false;
    }
    if (shortfall.isShort()) {
        // A cut download or a damaged copy: the user learns what is missing before anything is shown, and
        // the damaged file itself is never replaced without being chosen again in Save As.
        platform::Message warning{
            QString::fromStdString(shortGameText(shortfall)) +
                QStringLiteral("\n\nOpen it anyway? Changes are saved through Save As."),
            QStringLiteral("Damaged Game File"), platform::MessageIcon::Warning,
            platform::MessageButtons::YesNo};
        warning.defaultButton = platform::Answer::No;
        if (m_services.messages.show(m_services.view.ownerWindow(), warning) != platform::Answer::Yes)
            return false;
    }
    files.game = std::move(loaded).value();
    files.damagedFile = shortfall.isShort();
    files.gameStamp = stamp;
    return true;
}

void GameFileCommands::saveAs()
{
    FileContext& files = m_services.files;
    if (!files.game)
        return;
    if (saveGameAs(m_services, m_services.view.ownerWindow(), QStringLiteral("SaveAs"),
                   withGameMask(files.gameFileName)))
        m_services.view.refreshHint(kSaveAsCommand);
}

void GameFileCommands::exportGame()
{
    FileContext& files = m_services.files;
    if (!files.game)
        return;
    const std::string exported = exportGameText(*files.game);
    const QString kept = files.gameFileName;
    files.gameFileName = QFile::decodeName(
        QByteArray::fromStdString(proposedExportName(QFile::encodeName(files.gameFileName).toStdString())));
    SaveRequest request;
    request.owner = m_services.view.ownerWindow();
    request.title = QStringLiteral("Export");
    request.path = &files.gameFileName;
    request.data = [&exported] { return QByteArray::fromStdString(exported); };
    m_services.fileServices.saveWithDialog(request);
    files.gameFileName = kept;
    m_services.view.setGameTitle(files.gameFileName);
}

} // namespace karvo::game
