#pragma once

// The Filters window: the limits of the ticket filters for the current game, what each keeps of all tickets
// and what they keep together, the recorded draws they would have let through, and always the plain truth
// about what a filter does. The filters are kept in the profile for the game as they change. Opened from
// the PlayBox it can also remove the set's tickets that fail (after a question, and undone on request while
// it is open).

#include "game/game_block.h"
#include "play/ticket_filter.h"
#include "play/ticket_set.h"

#include <QDialog>
#include <array>
#include <functional>
#include <optional>

class QCheckBox;
class QGridLayout;
class QLabel;
class QPushButton;

namespace karvo::platform {
class HelpService;
class MessageService;
class ProfileStore;
class SpinButton;
} // namespace karvo::platform

namespace karvo::play::ui {

class FilterShares;

struct FiltersSetup
{
    platform::ProfileStore& profile;
    platform::MessageService& messages;
    platform::HelpService& help;
    const game::GameBlock& game;
    unsigned ticketSize = 6; // cage 1's numbers on the tickets the shares are counted for
    // The PlayBox's set, when failing tickets may be removed from it, and what to do once they were.
    TicketSet* tickets = nullptr;
    std::function<void()> ticketsEdited;
};

class FiltersDialog : public QDialog
{
    Q_OBJECT

  public:
    static constexpr char kTitle[] = "Filters";
    static constexpr int kHelpPanel = 3150;

    FiltersDialog(const FiltersSetup& setup, QWidget* owner);
    ~FiltersDialog() override;

    TicketFilters filters() const;
    // The controls of one filter: its check box, its one or two spins (the second null for "at most").
    QCheckBox* check(FilterKind kind) const { return m_rows[index(kind)].on; }
    platform::SpinButton* lowSpin(FilterKind kind) const { return m_rows[index(kind)].low; }
    platform::SpinButton* highSpin(FilterKind kind) const { return m_rows[index(kind)].high; }
    QLabel* shareLabel(FilterKind kind) const { return m_rows[index(kind)].share; }
    QLabel* togetherLabel() const { return m_together; }
    QLabel* drawsLabel() const { return m_draws; }
    QLabel* truthLabel() const { return m_truth; }
    QLabel* ticketsLabel() const { return m_ticketCount; }
    QPushButton* removeButton() const { return m_remove; }
    QPushButton* undoButton() const { return m_undo; }
    // Whether the shares shown belong to the limits shown.
    bool sharesCurrent() const;

  private:
    struct Row
    {
        QCheckBox* on = nullptr;
        platform::SpinButton* low = nullptr;
        platform::SpinButton* high = nullptr;
        QLabel* share = nullptr;
    };
    static std::size_t index(FilterKind kind) { return static_cast<std::size_t>(kind); }

    QGridLayout* buildRows();
    void showFilters(const TicketFilters& filters);
    void changed();
    void showShares();
    void showTickets();
    void removeFailing();
    void undoRemoval();

    FiltersSetup m_setup;
    FilterHistory m_history;
    std::array<Row, kFilterKinds> m_rows{};
    QLabel* m_together = nullptr;
    QLabel* m_draws = nullptr;
    QLabel* m_truth = nullptr;
    QLabel* m_ticketCount = nullptr;
    QPushButton* m_remove = nullptr;
    QPushButton* m_undo = nullptr;
    FilterShares* m_shares = nullptr;
    std::optional<TicketBlock> m_beforeRemoval;
    bool m_filling = false;
};

} // namespace karvo::play::ui
