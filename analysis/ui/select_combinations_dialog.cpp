#include "select_combinations_dialog.h"

#include "analysis/analysis_state.h"
#include "analysis/combination_selection.h"
#include "analysis_services.h"
#include "game/ui/file_context.h"
#include "platform/busy_guard.h"
#include "platform/profile_settings.h"
#include "platform/speaker.h"
#include "platform/spin_button.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace karvo::analysis::ui {

SelectCombinationsDialog::SelectCombinationsDialog(AnalysisServices& services, QWidget* owner)
    : AnalysisDialog(services,
                     {kTemplateId, QStringLiteral("Select Combinations"),
                      platform::setting::kSelectCombinationsPlacement, kHelpPanel, HelpButton, true},
                     owner)
{
    setObjectName(QStringLiteral("selectCombinationsDialog"));
    for (unsigned i = 0; i < 3; ++i)
        m_spins[i] = control<platform::SpinButton>(kNumberSpinIds[i]);
    m_pair = control<QRadioButton>(PairRadio);
    m_triple = control<QRadioButton>(TripleRadio);
    m_total = control<QLabel>(TotalText);
    m_last = control<QLabel>(LastText);
    auto* cages = control<QLabel>(CagesText);
    auto* close = control<QPushButton>(CloseButton);
    if (!m_spins[0] || !m_spins[1] || !m_spins[2] || !m_pair || !m_triple || !m_total || !m_last || !cages ||
        !close || !services.files.game)
        return;
    setLoaded();

    const game::GameHeader header = services.files.game->header();
    {
        platform::BusyGuard filling(m_filling);
        for (unsigned i = 0; i < 3; ++i) {
            m_spins[i]->setLimits(header.sets[0].lowNumber, header.sets[0].highNumber);
            m_spins[i]->setValue(static_cast<int>(services.state.selection.numbers[i]));
        }
    }
    cages->setText(QString::number(game::cageCount(header)));

    for (unsigned i = 0; i < 3; ++i) {
        // A typed number counts once the typing ends (Enter, or the focus moves on): its first digit alone
        // may be below the lowest number, and is no mistake.
        m_spins[i]->setKeyboardTracking(false);
        connect(m_spins[i], &platform::SpinButton::changed, this, [this, i] { recount(kNumberSpinIds[i]); });
    }
    connect(m_pair, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            chooseGroupSize(2);
    });
    connect(m_triple, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            chooseGroupSize(3);
    });
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    // Whatever was chosen before, the window opens comparing pairs.
    if (m_pair->isChecked())
        chooseGroupSize(2);
    else
        m_pair->setChecked(true);
    m_spins[0]->setFocus(Qt::OtherFocusReason);
}

void SelectCombinationsDialog::chooseGroupSize(unsigned groupSize)
{
    m_services.state.selection.groupSize = groupSize;
    m_spins[2]->setEnabled(groupSize == 3);
    recount(groupSize == 3 ? TripleRadio : PairRadio);
}

void SelectCombinationsDialog::recount(int notifier)
{
    if (m_filling || !m_services.files.game)
        return;
    platform::BusyGuard filling(m_filling); // the corrections written back notify again
    const game::GameBlock& game = *m_services.files.game;
    const game::GameHeader header = game.header();
    CombinationSelection& selection = m_services.state.selection;
    for (unsigned i = 0; i < 3; ++i) {
        const SelectedNumber number = selectedNumber(header, m_spins[i]->value());
        if (number.corrected)
            m_services.speaker.beep(platform::tone::kCorrection);
        if (number.corrected || notifier != kNumberSpinIds[i])
            m_spins[i]->setValue(static_cast<int>(number.value));
        selection.numbers[i] = number.value;
    }
    const DrawRange& range = m_services.state.range;
    m_query = combinationQuery(header, selection.numbers[0], selection.numbers[1], selection.numbers[2],
                               selection.groupSize);
    const DrawSpan span = drawSpan(game, range);
    countCombination(game, span.first, span.last, m_query);
    m_total->setText(QString::number(m_query.total));
    m_last->setText(QString::number(m_query.last));
}

QString SelectCombinationsDialog::hintFor(int controlId) const
{
    switch (controlId) {
    case CloseButton:
        return QStringLiteral("Terminate Select Combinations");
    case HelpButton:
        return QStringLiteral("Get Extended Help on Select Combinations");
    case PairRadio:
        return QStringLiteral("Check to Compare Two Number Combinations");
    case TripleRadio:
        return QStringLiteral("Check to Compare Three Number Combinations");
    case TotalText:
        return QStringLiteral("Total Draws the Selected Numbers Have Combined in the Range");
    case RangeButton:
        return QStringLiteral("View the Range Selector");
    case LastText:
        return QStringLiteral("The Last Draw Since the Numbers Combined, from the Last Draw in the Range");
    case CagesText:
        return QStringLiteral("Total Number of Cages for this Game");
    default:
        return QStringLiteral("Select Number Combinations Object Window");
    }
}

} // namespace karvo::analysis::ui
