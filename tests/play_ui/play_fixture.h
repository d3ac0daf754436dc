#pragma once

// A GameBox started on a game file written for the test, with the PlayBox and the Bucket a command away.

#include "platform/placement.h"
#include "platform/profile_settings.h"
#include "play/ticket.h"
#include "play/ui/bucket_window.h"
#include "play/ui/comment_field.h"
#include "play/ui/play_box.h"
#include "play/ui/play_box_client.h"
#include "play/ui/ticket_list_view.h"
#include "shell/ui/command_ids.h"
#include "support/game_box_fixture.h"
#include "support/game_files.h"

#include <QPlainTextEdit>
#include <QTest>

namespace karvo::test {

// One cage, 6 of 1 ... 49 ("LOTTO.KRV"), or two cages: 5 of 1 ... 69 and 1 of 1 ... 26 ("TWO.KRV").
enum class Shape
{
    lotto,
    twoCages,
};

inline void shapeGame(game::GameBlock& block, Shape shape, const char* name)
{
    game::GameHeader h = block.header();
    if (shape == Shape::lotto) {
        h.setCount = 1;
        h.sets[0] = game::SetRecord{1, 6, 1, 49, 6, 10};
        h.sets[1] = game::SetRecord{};
    } else {
        h.setCount = 2;
        h.sets[0] = game::SetRecord{1, 5, 1, 69, 5, 5};
        h.sets[1] = game::SetRecord{2, 1, 1, 26, 1, 1};
        for (std::size_t i = 0; i < block.drawCount(); ++i) {
            game::DrawRecord draw = block.draw(i);
            draw.numbers[5] = static_cast<std::uint8_t>(1 + i % 26); // inside cage 2's range
            block.setDraw(i, draw);
        }
    }
    h.gameName.fill('\0');
    game::setFieldText(h.gameName, name);
    block.setHeader(h);
}

struct PlayFixture : GameBoxFixture
{
    explicit PlayFixture(Shape shape = Shape::lotto) : GameBoxFixture(Start::later)
    {
        const char* name = shape == Shape::lotto ? "LOTTO.KRV" : "TWO.KRV";
        gamePath = writeGame(path(QString::fromLatin1(name)), 30,
                             [&](game::GameBlock& block) { shapeGame(block, shape, name); });
        startProgram(gamePath);
    }

    play::ui::PlayBox* openPlayBox()
    {
        box->runCommand(shell::command::PlayBox);
        return playBox();
    }
    play::ui::PlayBox* playBox() const
    {
        return qobject_cast<play::ui::PlayBox*>(app.windows.playBox.data());
    }
    play::ui::BucketWindow* bucket() const { return play::ui::bucketWindow(app); }

    // Adds tickets as the Ticket Builder does: the set changes and the fields are rebuilt for an edit.
    void addTickets(const std::vector<play::CageNumbers>& tickets)
    {
        play::TicketBlock& block = app.tickets.block();
        const std::size_t room = play::roomFor(block.headerSize(), block.ticketCount(), tickets.size());
        if (block.capacity() < room)
            QVERIFY(block.grow(room).ok());
        for (const play::CageNumbers& numbers : tickets)
            block.append(play::makeTicket(numbers));
        app.tickets.markChanged();
        app.tickets.rebuildListText();
        playBox()->rebuildFields(play::ui::PlayBox::Rebuild::edit);
    }
    void addLottoTickets(int count, int offset = 0)
    {
        std::vector<play::CageNumbers> tickets;
        for (int i = 0; i < count; ++i) {
            std::vector<std::uint8_t> numbers;
            for (int k = 0; k < 6; ++k)
                numbers.push_back(static_cast<std::uint8_t>(1 + (i + offset + 7 * k) % 49));
            tickets.push_back({numbers});
        }
        addTickets(tickets);
    }

    QPlainTextEdit* commentField() const { return playBox()->client()->comment(); }
    play::ui::TicketListView* listField() const { return playBox()->client()->list(); }
    QString listText() const { return QString::fromStdString(listField()->text()); }

    QString gamePath;
};

} // namespace karvo::test
