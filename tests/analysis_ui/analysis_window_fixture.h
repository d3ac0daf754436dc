#pragma once

#include "analysis/analysis_state.h"
#include "analysis/combination_selection.h"
#include "analysis/test_games.h"
#include "analysis/ui/analysis_services.h"
#include "analysis/ui/analysis_windows.h"
#include "analysis/ui/range_selector.h"
#include "support/game_files.h"
#include "support/recording_hints.h"
#include "support/shell_fixture.h"

#include <QLabel>
#include <QTest>

namespace karvo::test {

// The application's fakes, a current game, and the analysis windows of the program as the GameBox makes
// them; the editing lock and the window slots are counted. A test changes the range itself and tells the
// windows what the Range Selector tells them.
struct AnalysisWindowFixture
{
    AnalysisWindowFixture()
        : services{.files = shell.app.files,
                   .fileServices = shell.app.fileServices,
                   .state = shell.app.analysis,
                   .messages = shell.messages,
                   .profile = shell.profile,
                   .speaker = shell.speaker,
                   .help = shell.help,
                   .hints = hints,
                   .printing = shell.printing,
                   .screenHeight = 1024,
                   .setBusy = [this](bool closing) { busy += closing ? -1 : 1; }},
          rangeSelector(services), windows(services, rangeSelector,
                                           {[this](int tag, QWidget*) { slotTags.append(tag); },
                                            [this](QWidget*) { slotTags.removeLast(); }})
    {
        shell.help.create(QString(), QString(), nullptr);
    }
    AnalysisWindowFixture(const AnalysisWindowFixture&) = delete;
    AnalysisWindowFixture& operator=(const AnalysisWindowFixture&) = delete;

    // Makes the game current as the GameBox does after loading it: the range and the numbers compared at
    // their defaults.
    void load(game::GameBlock block)
    {
        const QString path = shell.path(QStringLiteral("LOTTO.KRV"));
        writeBytes(path, bytesOf(block));
        shell.app.files.gameFileName = path;
        shell.app.analysis.range = analysis::defaultRange(block.drawCount());
        shell.app.analysis.selection = analysis::defaultSelection(block.header());
        shell.app.files.game = std::move(block);
    }
    analysis::DrawRange& range() { return shell.app.analysis.range; }

    ShellFixture shell;
    RecordingHints hints;
    int busy = 0;
    QList<int> slotTags;
    analysis::ui::AnalysisServices services;
    analysis::ui::RangeSelector rangeSelector;
    analysis::ui::AnalysisWindows windows;
};

// The texts of a window's labels by control id, in the order asked.
template <class Window> QStringList textsOf(const Window& window, std::initializer_list<int> ids)
{
    QStringList texts;
    for (int id : ids) {
        auto* label = platform::controlAs<QLabel>(&window, id);
        texts.append(label != nullptr ? label->text() : QStringLiteral("<none>"));
    }
    return texts;
}

} // namespace karvo::test
