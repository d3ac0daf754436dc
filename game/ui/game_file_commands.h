#pragma once

#include <QString>

namespace karvo::platform {
class MessageService;
}

namespace karvo::game {

struct FileContext;
class FileServices;
class GameView;

// The File menu's commands on the game file: Open, Save As and Export.
class GameFileCommands
{
  public:
    GameFileCommands(FileContext& files, FileServices& fileServices, platform::MessageService& messages,
                     GameView& view);

    // Closes the game, asks for a game file (unless it was named on the command line), loads, checks and
    // shows it.
    void open();
    // Opens the game file named on the command line, without the dialog.
    void openFromCommandLine(const QString& path);
    void saveAs();
    void exportGame();

    // Command ids whose hint follows a save.
    static constexpr int kSaveAsCommand = 1104;

  private:
    bool loadGame();
    bool validateGame();

    FileContext& m_files;
    FileServices& m_fileServices;
    platform::MessageService& m_messages;
    GameView& m_view;
};

// The game's gameName field for a saved path: the file name after the last "/", cut to 32 bytes without
// splitting a character.
std::string gameNameForPath(const QString& path);

} // namespace karvo::game
