#pragma once

#include "game/clock.h"
#include "game/command_line.h"
#include "shell/startup.h"
#include "shell/ui/game_box.h"
#include "support/shell_fixture.h"

#include <QDialog>
#include <deque>
#include <functional>
#include <memory>

namespace karvo::test {

// A GameBox on a fresh application over fakes: the one fixture of the window tests.
//
// Made one of two ways. `Start::scripted` (the default) makes and shows the GameBox with no game open;
// its modal dialogs are played by `scripts`, one per dialog in turn, and a dialog without a script is
// cancelled (`titles` records every dialog run). `Start::later` makes nothing yet: the test or a fixture
// built on this one writes its files first, then calls `startProgram` (the GameBox as the program starts
// it) or `makeBox`.
struct GameBoxFixture : ShellFixture
{
    using Script = std::function<void(QDialog&)>;

    enum class Start
    {
        scripted,
        later,
    };

    explicit GameBoxFixture(Start start = Start::scripted, QSize screen = QSize(1280, 1024),
                            Help helpKind = Help::Fake)
        : ShellFixture(screen, helpKind)
    {
        if (start == Start::scripted)
            makeBox();
    }
    // Scripted, with the clock's date at `today` for the dialogs that propose dates.
    explicit GameBoxFixture(game::Date today)
    {
        app.clock = std::make_unique<game::TestClock>(today);
        makeBox();
    }

    // Makes and shows the GameBox with no game open; its modal dialogs are scripted unless `options` runs
    // them itself. False when it refused to start.
    bool makeBox(shell::GameBox::Options options = {})
    {
        if (!options.runDialog)
            options.runDialog = [this](QDialog& dialog) { return playScript(dialog); };
        box = std::make_unique<shell::GameBox>(app, std::move(options));
        if (!box->create())
            return false;
        box->closeGame();
        return true;
    }

    // Starts the GameBox as the program does, on the command line's game file when one is named; its
    // modal dialogs run for real. False when it refused to start.
    bool startProgram(const std::vector<std::string>& arguments = {})
    {
        box = shell::startProgram(app, game::parseCommandLine(arguments));
        return box != nullptr;
    }
    bool startProgram(const QString& gameFile) { return startProgram({gameFile.toStdString()}); }

    // Opens a game file as the command line does.
    void open(const QString& path) { box->fileCommands().openFromCommandLine(path); }

    game::GameBlock& game() { return *app.files.game; }

    std::deque<Script> scripts;
    QStringList titles;
    std::unique_ptr<shell::GameBox> box;

  private:
    int playScript(QDialog& dialog)
    {
        titles.append(dialog.windowTitle());
        if (scripts.empty())
            return int(QDialog::Rejected);
        dialog.show();
        Script script = std::move(scripts.front());
        scripts.pop_front();
        script(dialog);
        return dialog.isVisible() ? int(QDialog::Rejected) : dialog.result();
    }
};

} // namespace karvo::test
