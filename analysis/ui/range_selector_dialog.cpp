#include "range_selector_dialog.h"

#include "analysis/analysis_state.h"
#include "analysis_services.h"
#include "game/dates.h"
#include "game/ui/file_context.h"
#include "karvo/image_ids.h"
#include "karvo/library.h"
#include "platform/busy_guard.h"
#include "platform/controls.h"
#include "platform/speaker.h"
#include "platform/spin_button.h"
#include "platform/tones.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>

namespace karvo::analysis::ui {
namespace {

constexpr std::array kSpinIds{311, 312, 314};
constexpr int kDateTexts = 6; // month, day and year of the first draw, then of the last (161 ... 166)

RangeSpin spinKind(int controlId)
{
    switch (controlId) {
    case RangeSelectorDialog::MinimumSizeSpin:
        return RangeSpin::minimum;
    case RangeSelectorDialog::LastDrawSpin:
        return RangeSpin::last;
    default:
        return RangeSpin::size;
    }
}

} // namespace

RangeSelectorDialog::RangeSelectorDialog(AnalysisServices& services)
    : TemplateDialog(services, {kTemplateId, QStringLiteral("Range Selector"), kHelpPanel, HelpButton},
                     nullptr)
{
    setObjectName(QStringLiteral("rangeSelector"));
    setCursor(library::pointer(image::kHintPointer));
    if (!hasForm())
        return;
    bool found = text(FirstDrawText) && hideButton() && helpButton();
    for (int id : kSpinIds)
        found = found && spin(id);
    for (int id = FirstMonthText; id < FirstMonthText + kDateTexts; ++id)
        found = found && text(id);
    if (!found)
        return;
    setLoaded();

    for (int id : kSpinIds) {
        platform::SpinButton* s = spin(id);
        // Typed values count once the typing ends (Enter, or the focus moves on); the arrows at once.
        s->setKeyboardTracking(false);
        connect(s, &platform::SpinButton::changed, this, [this, id] { spinNotice(id, Notice::change); });
        connect(s, &platform::SpinButton::upArrow, this, [this, id] { spinNotice(id, Notice::other); });
        connect(s, &platform::SpinButton::downArrow, this, [this, id] { spinNotice(id, Notice::other); });
        connect(s, &platform::SpinButton::endSpin, this, [this, id] { spinNotice(id, Notice::other); });
    }
    connect(hideButton(), &QPushButton::clicked, this, &RangeSelectorDialog::hideRequested);
    fill();
}

RangeSelectorDialog::~RangeSelectorDialog() = default;

platform::SpinButton* RangeSelectorDialog::spin(int controlId) const
{
    return control<platform::SpinButton>(controlId);
}

QLabel* RangeSelectorDialog::text(int controlId) const
{
    return control<QLabel>(controlId);
}

QPushButton* RangeSelectorDialog::hideButton() const
{
    return control<QPushButton>(HideButton);
}

QPushButton* RangeSelectorDialog::helpButton() const
{
    return control<QPushButton>(HelpButton);
}

std::uint32_t RangeSelectorDialog::drawCount() const
{
    return m_services.files.game ? heldDraws(*m_services.files.game) : 0;
}

void RangeSelectorDialog::fill()
{
    if (!loaded())
        return;
    // A range left from before the draws were reloaded never reaches past the last draw.
    DrawRange& range = m_services.state.range;
    range = clampToDraws(range, drawCount());
    showRange(range);
}

void RangeSelectorDialog::showRange(const DrawRange& range)
{
    platform::BusyGuard filling(m_filling);
    const int count = static_cast<int>(drawCount());
    const int lowest = lowestSelectable(drawCount());
    const SpinLimits size = sizeLimits(range);
    spin(RangeSizeSpin)->setLimitsAndValue(size.lower, size.upper, range.rangeSize);
    spin(MinimumSizeSpin)->setLimitsAndValue(lowest, count, range.minimumSize);
    spin(LastDrawSpin)->setLimitsAndValue(lowest, count, range.lastDraw);
    text(FirstDrawText)->setText(QString::number(range.firstDraw()));

    // Month, day and year of a draw in the three labels from `month` on.
    auto showDate = [&](int month, std::int32_t draw) {
        game::DrawRecord record;
        if (draw >= 1 && draw <= count)
            record = m_services.files.game->draw(static_cast<std::size_t>(draw - 1));
        const bool known = record.month >= 1 && record.month <= 12;
        text(month)->setText(known ? QString::fromLatin1(game::monthName(record.month)) : QString());
        text(month + 1)->setText(known ? QString::number(record.day) : QString());
        text(month + 2)->setText(known ? QString::number(record.year) : QString());
    };
    showDate(FirstMonthText, range.firstDraw());
    showDate(LastMonthText, range.lastDraw);
}

void RangeSelectorDialog::spinNotice(int controlId, Notice notice)
{
    if (m_filling || !m_services.files.game)
        return;
    DrawRange typed;
    typed.rangeSize = spin(RangeSizeSpin)->value();
    typed.minimumSize = spin(MinimumSizeSpin)->value();
    typed.lastDraw = spin(LastDrawSpin)->value();
    const RangeCorrection corrected = correctRange(typed, spinKind(controlId), drawCount());
    m_services.state.range = corrected.range;
    if (corrected.beep)
        m_services.speaker.beep(platform::tone::kCorrection);
    showRange(corrected.range);
    // The minimum alone changes no statistic.
    if (notice == Notice::change && controlId != MinimumSizeSpin)
        emit rangeChanged(controlId);
}

QString RangeSelectorDialog::hintFor(int controlId) const
{
    switch (controlId) {
    case 161:
        return QStringLiteral("Month of the First Draw in the Range");
    case 162:
        return QStringLiteral("Day of the Month of the First Draw");
    case 163:
        return QStringLiteral("Year of the First Draw");
    case 164:
        return QStringLiteral("Month of the Last Draw in the Range");
    case 165:
        return QStringLiteral("Day of the Month of the Last Draw");
    case 166:
        return QStringLiteral("Year of the Last Draw");
    case FirstDrawText:
        return QStringLiteral("First Draw in the Range");
    case HideButton:
        return QStringLiteral("Remove the Range Selector from the Desktop");
    case HelpButton:
        return QStringLiteral("Get Extended Help for the Range Selector");
    default:
        return QStringLiteral("Draw Range Selector Object Window");
    }
}

void RangeSelectorDialog::moveEvent(QMoveEvent* event)
{
    QDialog::moveEvent(event);
    if (isVisible())
        m_moved = true;
}

void RangeSelectorDialog::closeEvent(QCloseEvent* event)
{
    // The frame's close only hides the selector; its owner keeps it.
    event->ignore();
    emit closeRequested();
}

void RangeSelectorDialog::reject()
{
    emit closeRequested();
}

} // namespace karvo::analysis::ui
