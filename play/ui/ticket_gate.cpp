#include "ticket_gate.h"

#include "karvo/ticket_exports.h"
#include "platform/message_service.h"
#include "play/add_tickets.h"
#include "play/wheel_tickets.h"
#include "play_box.h"
#include "shell/application.h"

namespace karvo::play::ui {

namespace {

struct Reporter
{
    platform::MessageService& messages;
    QWidget* owner;
};

void reportToOwner(void* context, const char* title, const char* text)
{
    auto* reporter = static_cast<Reporter*>(context);
    reporter->messages.error(reporter->owner, QString::fromUtf8(title), QString::fromUtf8(text));
}

bool refused(shell::Application& app, QWidget* owner, const Status& status)
{
    if (status.ok())
        return false;
    app.services.messages.error(owner, QString::fromStdString(status.failure().title),
                                QString::fromStdString(status.failure().text));
    return true;
}

// New tickets are in the set: the list and the fields show them, the set is marked changed.
void showAddedTickets(shell::Application& app, PlayBox& playBox)
{
    app.tickets.rebuildListText();
    playBox.rebuildFields(PlayBox::Rebuild::edit);
    app.tickets.markChanged();
}

} // namespace

bool addRandomTickets(shell::Application& app, PlayBox& playBox, QWidget* owner, const RandomRequest& request)
{
    if (!app.files.game || !app.tickets.exists())
        return false;
    const game::GameHeader& game = app.files.game->header();
    TicketBlock& block = app.tickets.block();
    if (refused(app, owner, checkBucket(app.bucket, game, request.numbers)) ||
        refused(app, owner, checkTextSize(block, game, request.tickets, request.numbers)))
        return false;
    if (const Status room = makeRoom(block, request.tickets); !room.ok()) {
        app.services.messages.error(playBox.ownerWindow(), QStringLiteral("Generate Random"),
                                    QString::fromStdString(room.failure().text));
        return false;
    }
    block.setComment(TicketFileCommands::storedComment(playBox.commentText()));

    Reporter reporter{app.services.messages, owner};
    const KarvoOwner libraryOwner{&reporter, &reportToOwner};
    const auto pools = encodePools(app.bucket.pools);
    karvoRandomTickets(&libraryOwner, block.bytes().data(), app.files.game->bytes().data(), pools.data(),
                       request.tickets, request.numbers, request.cageCount, request.runLimit);
    showAddedTickets(app, playBox);
    return true;
}

std::optional<std::size_t> addWheelTickets(shell::Application& app, PlayBox& playBox, QWidget* owner,
                                           const std::vector<Ticket>& tickets)
{
    if (!app.files.game || !app.tickets.exists())
        return std::nullopt;
    TicketBlock& block = app.tickets.block();
    const std::string comment = TicketFileCommands::storedComment(playBox.commentText());
    const auto appended = appendWheel(block, app.files.game->header(), tickets);
    if (!appended) {
        refused(app, owner, appended.failure());
        return std::nullopt;
    }
    if (appended.value() > 0) {
        block.setComment(comment);
        showAddedTickets(app, playBox);
    }
    return appended.value();
}

} // namespace karvo::play::ui
