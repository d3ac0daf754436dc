#pragma once

#include <QString>

namespace karvo::game {

struct GameDialogServices;

// The File menu's commands on the game file: Open, Save As and Export.
class GameFileCommands
{
  public:
    explicit GameFileCommands(GameDialogServices& services);

    // Closes the game, asks for a game file, loads, checks and shows it.
    void open();
    // Closes the game and opens the game file named on the command line, without the dialog.
    void openFromCommandLine(const QString& path);
    void saveAs();
    void exportGame();

    // Command ids whose hint follows a save.
    static constexpr int kSaveAsCommand = 1104;

  private:
    // Loads, checks and shows the game file named in the file context.
    void openNamedFile();
    bool loadGame();

    GameDialogServices& m_services;
};

} // namespace karvo::game
