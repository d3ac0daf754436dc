#include "filtered_wheel.h"

#include "platform/cursors.h"
#include "platform/message_service.h"
#include "play/filter_report.h"
#include "play/wheel_filtered_proof.h"

namespace karvo::play::ui {
namespace {

constexpr char kTitle[] = "Wheelers and Filters";

} // namespace

std::optional<ScreenedWheel> screenWheel(platform::MessageService& messages, QWidget* owner,
                                         const std::vector<Ticket>& tickets, const std::vector<NumberMask>& wheel,
                                         const WheelRequest& request, const game::GameBlock& game,
                                         const TicketFilters& filters)
{
    ScreenedWheel screened{tickets, {}};
    if (!filters.any())
        return screened;
    const FilterHistory history = filterHistory(game);
    const unsigned cages = std::max(1u, game::cageCount(game.header()));
    PassingWheel passing = passingWheel(tickets, wheel, cages, filters, history);
    std::vector<Ticket>& kept = passing.tickets;
    const std::vector<NumberMask>& keptMasks = passing.masks;
    if (kept.size() == tickets.size())
        return screened;

    const Guarantee g = request.guarantee();
    const QString guarantee = QStringLiteral("%1 if %2").arg(g.hits).arg(g.drawn);
    const QString question =
        QStringLiteral("The filters turn away %1 of the %2 tickets of this wheel. Leaving them out breaks the "
                       "wheel's guarantee: %3 would no longer hold for every draw.\n\n"
                       "Leave them out and prove the guarantee over the draws that pass the filters instead?\n\n"
                       "No keeps the whole wheel and its guarantee.")
            .arg(tickets.size() - kept.size())
            .arg(tickets.size())
            .arg(guarantee);
    if (!messages.askYesNo(owner, QString::fromLatin1(kTitle), question, platform::MessageIcon::Warning,
                           platform::Answer::No))
        return screened;

    const unsigned drawSize = game::setsInUse(game.header()) > 0 ? game.header().sets[0].picks : g.drawn;
    Result<FilteredProof> proof = [&] {
        const platform::WaitPointer wait;
        return proveOverPassingDraws(keptMasks, g, request.numbers, drawSize, filters, history);
    }();
    if (!proof) {
        messages.error(owner, QString::fromLatin1(kTitle),
                       QString::fromStdString(proof.failure().text) +
                           QStringLiteral("\nNo tickets were added."));
        return std::nullopt;
    }
    QString report = QString::fromStdString(filteredProofText(proof.value(), g)) + QLatin1Char('\n');
    if (!proof.value().holds()) {
        QString example;
        if (!proof.value().examples.empty()) {
            for (const std::uint8_t n : proof.value().examples.front())
                example += QString::number(n) + QLatin1Char(' ');
            example = QStringLiteral("\nOne of them: ") + example.trimmed() + QLatin1Char('.');
        }
        if (!messages.askYesNo(owner, QString::fromLatin1(kTitle),
                               report + example + QStringLiteral("\n\nAdd the %1 tickets that pass anyway?").arg(kept.size()),
                               platform::MessageIcon::Warning, platform::Answer::No))
            return std::nullopt;
    }
    screened.tickets = std::move(kept);
    screened.report = report;
    return screened;
}

} // namespace karvo::play::ui
