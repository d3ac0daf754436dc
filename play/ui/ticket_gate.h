#pragma once

#include "play/ticket_make.h"

class QWidget;

namespace karvo::shell {
class Application;
}

namespace karvo::play::ui {

class PlayBox;

// The gate through which random tickets enter the PlayBox's set: the Bucket and size checks, the room,
// the comment field into the header, the companion library's ticket making, then the list and the fields
// rebuilt. Messages are owned by `owner`, the growth failure by the PlayBox. True when tickets were added.
bool addRandomTickets(shell::Application& app, PlayBox& playBox, QWidget* owner,
                      const RandomRequest& request);

} // namespace karvo::play::ui
