#include "game_file_commands.h"

#include "file_context.h"
#include "file_services.h"
#include "game/game_file.h"
#include "game/game_text.h"
#include "game_view.h"
#include "platform/message_service.h"

#include <QFile>

namespace karvo::game {

using platform::FileDialogMode;
using platform::MessageButtons;
using platform::MessageIcon;

namespace {

const QString kGameMask = QStringLiteral("*.KRV");

QString text(const std::string& s)
{
    return QString::fromStdString(s);
}

// The path with everything after its last "/" replaced by the mask; the mask alone without a "/".
QString withMask(const QString& path, const QString& mask)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? mask : path.left(slash + 1) + mask;
}

} // namespace

std::string gameNameForPath(const QString& path)
{
    const QString name = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    QByteArray bytes = name.toUtf8();
    constexpr qsizetype kMax = kGameNameSize - 1;
    if (bytes.size() > kMax) {
        qsizetype cut = kMax;
        while (cut > 0 && (static_cast<unsigned char>(bytes[cut]) & 0xC0) == 0x80)
            --cut; // do not split a UTF-8 sequence
        bytes.truncate(cut);
    }
    return bytes.toStdString();
}

GameFileCommands::GameFileCommands(FileContext& files, FileServices& fileServices,
                                   platform::MessageService& messages, GameView& view)
    : m_files(files), m_fileServices(fileServices), m_messages(messages), m_view(view)
{}

void GameFileCommands::open()
{
    m_view.closeGame();
    if (!m_files.openFromCommandLine) {
        // The first dialog starts in the current folder; later ones in the folder of the last game.
        m_files.gameFileName =
            m_files.firstFileDialog ? kGameMask : withMask(m_files.gameFileName, kGameMask);
        if (!m_fileServices.showFileDialog(m_view.ownerWindow(), QStringLiteral("Open"),
                                           QStringLiteral("~Open"), m_files.gameFileName,
                                           FileDialogMode::Open))
            return;
    }
    m_files.openFromCommandLine = false;
    if (!loadGame())
        return;
    m_files.firstFileDialog = false;
    m_view.setGameTitle(m_files.gameFileName);
    m_view.gameLoaded();
    if (!validateGame()) {
        m_view.closeGame();
        return;
    }
    m_view.showGame();
}

void GameFileCommands::openFromCommandLine(const QString& path)
{
    m_files.gameFileName = path;
    m_files.openFromCommandLine = true;
    m_files.firstFileDialog = false;
    open();
}

bool GameFileCommands::loadGame()
{
    auto loaded = loadGameFile(QFile::encodeName(m_files.gameFileName).toStdString());
    if (!loaded) {
        m_messages.error(m_view.ownerWindow(), text(loaded.failure().title), text(loaded.failure().text));
        return false;
    }
    m_files.game = std::move(loaded).value();
    return true;
}

bool GameFileCommands::validateGame()
{
    QWidget* owner = m_view.ownerWindow();
    auto ask = [&](const Question& question) {
        return m_messages.askYesNo(owner, text(question.title), text(question.text), MessageIcon::Warning);
    };
    const Validation checked = validateDraws(*m_files.game, m_files.ignoreRangeErrors, ask);
    m_files.ignoreRangeErrors = checked.ignoreRangeErrors;
    if (checked.status.ok())
        return true;
    if (!checked.declined)
        m_messages.error(owner, text(checked.status.failure().title), text(checked.status.failure().text));
    return false;
}

void GameFileCommands::saveAs()
{
    if (!m_files.game)
        return;
    QString path = withMask(m_files.gameFileName, kGameMask);
    SaveRequest request;
    request.owner = m_view.ownerWindow();
    request.title = QStringLiteral("SaveAs");
    request.path = &path;
    request.nameGame = [this](const QString& chosen) {
        m_files.gameFileName = chosen;
        GameHeader header = m_files.game->header();
        header.gameName.fill('\0');
        setFieldText(header.gameName, gameNameForPath(chosen));
        m_files.game->setHeader(header);
        m_view.setGameTitle(m_files.gameFileName);
    };
    request.data = [this] {
        const auto image = m_files.game->image();
        return QByteArray(reinterpret_cast<const char*>(image.data()), static_cast<qsizetype>(image.size()));
    };
    if (m_fileServices.saveWithDialog(request)) {
        m_files.gameFileName = path;
        m_view.refreshHint(kSaveAsCommand);
    }
}

void GameFileCommands::exportGame()
{
    if (!m_files.game)
        return;
    const std::string exported = exportGameText(*m_files.game);
    const QString kept = m_files.gameFileName;
    m_files.gameFileName = QFile::decodeName(
        QByteArray::fromStdString(proposedExportName(QFile::encodeName(m_files.gameFileName).toStdString())));
    SaveRequest request;
    request.owner = m_view.ownerWindow();
    request.title = QStringLiteral("Export");
    request.path = &m_files.gameFileName;
    request.data = [&exported] { return QByteArray::fromStdString(exported); };
    m_fileServices.saveWithDialog(request);
    m_files.gameFileName = kept;
    m_view.setGameTitle(m_files.gameFileName);
}

} // namespace karvo::game
