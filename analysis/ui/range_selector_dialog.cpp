#include "range_selector_dialog.h"

#include "analysis/analysis_state.h"
#include "analysis_services.h"
#include "game/dates.h"
#include "game/ui/dialog_loader.h"
#include "game/ui/file_context.h"
#include "karvo/image_ids.h"
#include "karvo/library.h"
#include "platform/busy_guard.h"
#include "platform/controls.h"
#include "platform/help_service.h"
#include "platform/speaker.h"
#include "platform/spin_button.h"
#include "platform/tones.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>

namespace karvo::analysis::ui {
namespace {

constexpr std::array kSpinIds{311, 312, 314};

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

void showValue(platform::SpinButton* spin, int low, int high, int value)
{
    spin->setLimits(low, high);
    if (spin->value() != value)
        spin->setValue(value);
}

} // namespace

RangeSelectorDialog::RangeSelectorDialog(AnalysisServices& services)
    : QDialog(nullptr), ControlHints(services.hints, library::pointer(image::kHintPointer)),
      m_services(services)
{
    setObjectName(QStringLiteral("rangeSelector"));
    platform::setControlId(this, kTemplateId);
    setWindowTitle(QStringLiteral("Range Selector"));
    setCursor(library::pointer(image::kHintPointer));
    QWidget* form = game::embedTemplate(*this, kTemplateId);
    if (form == nullptr)
        return;
    for (std::size_t i = 0; i < kSpinIds.size(); ++i)
        m_spins[i] = platform::controlAs<platform::SpinButton>(form, kSpinIds[i]);
    m_firstDraw = platform::controlAs<QLabel>(form, FirstDrawText);
    for (std::size_t i = 0; i < m_dates.size(); ++i)
        m_dates[i] = platform::controlAs<QLabel>(form, FirstMonthText + static_cast<int>(i));
    m_hide = platform::controlAs<QPushButton>(form, HideButton);
    m_help = platform::controlAs<QPushButton>(form, HelpButton);
    m_loaded = m_firstDraw && m_hide && m_help;
    for (auto* p : m_spins)
        m_loaded = m_loaded && p;
    for (auto* p : m_dates)
        m_loaded = m_loaded && p;
    if (!m_loaded)
        return;

    for (std::size_t i = 0; i < kSpinIds.size(); ++i) {
        platform::SpinButton* s = m_spins[i];
        const int id = kSpinIds[i];
        // Typed values count once the typing ends (Enter, or the focus moves on); the arrows at once.
        s->setKeyboardTracking(false);
        connect(s, &platform::SpinButton::changed, this, [this, id] { spinNotice(id, Notice::change); });
        connect(s, &platform::SpinButton::upArrow, this, [this, id] { spinNotice(id, Notice::other); });
        connect(s, &platform::SpinButton::downArrow, this, [this, id] { spinNotice(id, Notice::other); });
        connect(s, &platform::SpinButton::endSpin, this, [this, id] { spinNotice(id, Notice::other); });
    }
    connect(m_hide, &QPushButton::clicked, this, &RangeSelectorDialog::hideRequested);
    // Help shows the Range Selector's panel whatever has the focus.
    game::connectHelp(*this, *m_help, [this] { m_services.help.showPanel(kHelpPanel, this); });
    fill();
}

RangeSelectorDialog::~RangeSelectorDialog() = default;

platform::SpinButton* RangeSelectorDialog::spin(int controlId) const
{
    for (std::size_t i = 0; i < kSpinIds.size(); ++i)
        if (kSpinIds[i] == controlId)
            return m_spins[i];
    return nullptr;
}

QLabel* RangeSelectorDialog::text(int controlId) const
{
    if (controlId == FirstDrawText)
        return m_firstDraw;
    if (controlId >= FirstMonthText && controlId < FirstMonthText + static_cast<int>(m_dates.size()))
        return m_dates[static_cast<std::size_t>(controlId - FirstMonthText)];
    return nullptr;
}

std::uint32_t RangeSelectorDialog::drawCount() const
{
    return m_services.files.game ? heldDraws(*m_services.files.game) : 0;
}

void RangeSelectorDialog::fill()
{
    if (!m_loaded)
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
    showValue(spin(RangeSizeSpin), size.lower, size.upper, range.rangeSize);
    showValue(spin(MinimumSizeSpin), lowest, count, range.minimumSize);
    showValue(spin(LastDrawSpin), lowest, count, range.lastDraw);
    m_firstDraw->setText(QString::number(range.firstDraw()));

    auto showDate = [&](std::size_t at, std::int32_t draw) {
        game::DrawRecord record;
        if (draw >= 1 && draw <= count)
            record = m_services.files.game->draw(static_cast<std::size_t>(draw - 1));
        const bool known = record.month >= 1 && record.month <= 12;
        m_dates[at]->setText(known ? QString::fromLatin1(game::monthName(record.month)) : QString());
        m_dates[at + 1]->setText(known ? QString::number(record.day) : QString());
        m_dates[at + 2]->setText(known ? QString::number(record.year) : QString());
    };
    showDate(0, range.firstDraw());
    showDate(3, range.lastDraw);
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
