#pragma once

#include "play/prize_payer.h"

#include <memory>

class QWidget;

namespace karvo::play::ui {

struct PlayServices;

// The open game's prizes for a play window: the prize table beside the game file, else the game's match
// counts. A damaged table is named with its line in a warning box owned by `owner` and left aside; a game
// whose odds are unknown has no payer.
std::shared_ptr<const PrizePayer> gamePayer(PlayServices& app, QWidget* owner);

} // namespace karvo::play::ui
