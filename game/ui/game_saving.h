#pragma once

#include "base/failure.h"

#include <QString>

class QWidget;

namespace karvo::game {

struct GameDialogServices;

// The path's folder with the game mask "*.KRV" as its name; the mask alone for a path without a folder.
QString withGameMask(const QString& path);

// Writes the game block (header and draws) as the whole of the game file.
bool saveGame(GameDialogServices& services, QWidget* owner);

// Asks for a file through the save-as dialog (`path` proposes one) and writes the game block there; the
// chosen file becomes the game file, its name goes into the game (gameNameFor) and the GameBox title
// shows it.
bool saveGameAs(GameDialogServices& services, QWidget* owner, const QString& title, const QString& path);

// Checks every draw of the game as opening it does (asking about a number out of range); false after a
// message or a No.
bool checkDraws(GameDialogServices& services, QWidget* owner);

// Shows a model failure in an error box.
void showFailure(GameDialogServices& services, QWidget* owner, const Failure& failure);

} // namespace karvo::game
