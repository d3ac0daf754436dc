#pragma once

#include "game/draw_entry.h"

#include <functional>

class QDialog;

namespace karvo::game {

struct GameDialogServices;

// The GameBox commands that make or edit the game through the draw and game information dialogs: Create
// New Game, Import, Add / Alter / Erase a draw and Change.
class GameEntryCommands
{
  public:
    struct Hooks
    {
        // A game was loaded, imported or created: the Bucket starts afresh for it.
        std::function<void()> gameLoaded;
        // The number of cages the game information dialog leaves, kept with the Bucket.
        std::function<void(unsigned cageCount)> keepCageCount;
        // Runs a modal dialog and returns its result (exec() unless tests drive the dialog themselves).
        std::function<int(QDialog&)> runModal;
    };

    GameEntryCommands(GameDialogServices& services, Hooks hooks);

    // Closes the game, makes a new one of one set, asks for its rules and its first draw, and saves it under
    // a name the user chooses. Cancelling at any step leaves no game.
    void newGame();
    // Closes the game, reads a game from a text file, lets the user correct its rules and saves it.
    void importGame();
    // The draw dialog in its mode; true when the user saved the changes (the GameBox then shows them).
    bool editDraws(DrawMode mode);
    // Warns first; then the game information dialog in change mode. True when the user saved.
    bool changeInformation();

  private:
    int run(QDialog& dialog);
    bool runInformation(int mode);

    GameDialogServices& m_services;
    Hooks m_hooks;
};

} // namespace karvo::game
