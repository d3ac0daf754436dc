#include "ticket_gate.h"

#include "game/ui/file_context.h"
#include "karvo/ticket_exports.h"
#include "platform/message_service.h"
#include "play/add_tickets.h"
#include "play/bucket.h"
#include "play/ticket_set.h"
#include "play/filter_report.h"
#include "play/wheel_tickets.h"
#include "play_box.h"
#include "play_services.h"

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

bool refused(PlayServices& app, QWidget* owner, const Status& status)
{
    if (status.ok())
        return false;
    app.messages.error(owner, status.failure());
    return true;
}

// The size check's outcome, then the room and the comment, common to every way tickets are added. False
// when refused.
bool prepare(PlayServices& app, PlayBox& playBox, QWidget* owner, const Status& sizeCheck, unsigned tickets)
{
    TicketBlock& block = app.tickets.block();
    if (refused(app, owner, sizeCheck))
        return false;
    if (const Status room = makeRoom(block, tickets); !room.ok()) {
        app.messages.error(playBox.ownerWindow(), Failure{"Generate Random", room.failure().text});
        return false;
    }
    block.setComment(TicketFileCommands::storedComment(playBox.commentText()));
    return true;
}

} // namespace

bool addRandomTickets(PlayServices& app, PlayBox& playBox, QWidget* owner, const RandomRequest& request)
{
    if (!app.files.game || !app.tickets.exists())
        return false;
    TicketBlock& block = app.tickets.block();
    if (refused(app, owner, checkBucket(app.bucket, app.files.game->header(), request.numbers)) ||
        !prepare(app, playBox, owner,
                 checkTextSize(block, app.files.game->header(), request.tickets, request.numbers),
                 request.tickets))
        return false;

    Reporter reporter{app.messages, owner};
    const KarvoOwner libraryOwner{&reporter, &reportToOwner};
    const auto pools = encodePools(app.bucket.pools);
    karvoRandomTickets(&libraryOwner, block.bytes().data(), app.files.game->bytes().data(), pools.data(),
                       request.tickets, request.numbers, request.cageCount, request.runLimit);

    playBox.ticketsEdited();
    return true;
}

ScreenedAdd addScreenedTickets(PlayServices& app, PlayBox& playBox, QWidget* owner,
                               const RandomRequest& request, const TicketFilters& filters)
{
    ScreenedAdd outcome;
    if (!filters.any()) {
        const std::size_t before = app.tickets.exists() ? app.tickets.block().ticketCount() : 0;
        outcome.added = addRandomTickets(app, playBox, owner, request);
        outcome.appended = app.tickets.exists() ? app.tickets.block().ticketCount() - before : 0;
        return outcome;
    }
    if (!app.files.game || !app.tickets.exists())
        return outcome;
    TicketBlock& block = app.tickets.block();
    const game::GameHeader& game = app.files.game->header();
    if (refused(app, owner, checkBucket(app.bucket, game, request.numbers)) ||
        !prepare(app, playBox, owner, checkTextSize(block, game, request.tickets, request.numbers),
                 request.tickets))
        return outcome;
    const FilterHistory history = filterHistory(*app.files.game);
    std::mt19937_64 random = seededRandom();
    const RandomOutcome made =
        appendScreenedTickets(block.bytes(), game, app.bucket.pools, request, filters, history, random);
    outcome.appended = made.appended;
    outcome.rejected = made.rejected;
    outcome.added = made.appended > 0;
    if (made.appended < request.tickets) {
        const BucketTickets exist = ticketsFromBucket(game, app.bucket.pools, request, filters, history);
        const QString count = QString::fromStdString(countText(static_cast<std::uint64_t>(exist.count)));
        const QString text =
            exist.exact ? QStringLiteral("The filters let only %1 different tickets through from the Bucket's "
                                         "numbers. %2 were added, not the %3 asked for.")
                              .arg(count)
                              .arg(made.appended)
                              .arg(request.tickets)
                        : QStringLiteral("The filters let few tickets through from the Bucket's numbers (about "
                                         "%1). %2 were added, not the %3 asked for.")
                              .arg(count)
                              .arg(made.appended)
                              .arg(request.tickets);
        app.messages.information(owner, QStringLiteral("Filters"), text);
    }
    if (outcome.added)
        playBox.ticketsEdited();
    return outcome;
}

ManualOutcome addManualTicket(PlayServices& app, PlayBox& playBox, QWidget* owner,
                              const TicketRequest& request, std::size_t alters)
{
    ManualOutcome outcome;
    const unsigned numbers = request[0];
    if (!app.files.game || !app.tickets.exists())
        return outcome;
    TicketBlock& block = app.tickets.block();
    const game::GameHeader& game = app.files.game->header();
    const Status size =
        alters == 0 ? checkTextSize(block, game, 1, numbers) : checkAlteredSize(block, game, alters, numbers);
    if (!prepare(app, playBox, owner, size, 1))
        return outcome;
    Reporter reporter{app.messages, owner};
    const KarvoOwner libraryOwner{&reporter, &reportToOwner};
    const std::uint8_t* conflict = nullptr;
    const unsigned cageCount = std::max(1u, game::cageCount(app.files.game->header()));
    if (karvoAddTicket(&libraryOwner, block.bytes().data(), app.files.game->bytes().data(), request.data(), 1,
                       numbers, cageCount, &conflict) == 0) {
        if (conflict != nullptr) {
            const std::size_t offset = static_cast<std::size_t>(conflict - block.bytes().data());
            outcome.conflict = (offset - block.headerSize()) / kTicketRecordSize;
        }
        return outcome;
    }
    outcome.added = true;
    if (alters == 0)
        playBox.ticketsEdited();
    return outcome;
}

std::optional<std::size_t> addWheelTickets(PlayServices& app, PlayBox& playBox, QWidget* owner,
                                           const std::vector<Ticket>& tickets, bool replace)
{
    if (!app.files.game || !app.tickets.exists())
        return std::nullopt;
    TicketBlock& block = app.tickets.block();
    const std::string comment = TicketFileCommands::storedComment(playBox.commentText());
    std::optional<TicketBlock> before;
    if (replace && block.ticketCount() > 0) {
        before = block;
        block.clearTickets();
    }
    const auto appended = appendWheel(block, app.files.game->header(), tickets);
    if (!appended) {
        if (before)
            block = std::move(*before);
        refused(app, owner, appended.failure());
        return std::nullopt;
    }
    if (appended.value() > 0 || before) {
        block.setComment(comment);
        playBox.ticketsEdited();
    }
    return appended.value();
}

} // namespace karvo::play::ui
