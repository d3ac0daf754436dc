#pragma once

#include <QDialog>
#include <QStringList>
#include <deque>
#include <functional>

namespace karvo::test {

// Modal dialogs played by scripts in place of exec(): each dialog run is shown and takes the next script;
// a dialog without a script is cancelled. `titles` records every dialog run, in turn. A fixture gives
// `play` to the code under test as its dialog runner.
struct DialogScripts
{
    using Script = std::function<void(QDialog&)>;

    int play(QDialog& dialog)
    {
        titles.append(dialog.windowTitle());
        if (scripts.empty())
            return int(QDialog::Rejected);
        dialog.show();
        Script script = std::move(scripts.front());
        scripts.pop_front();
        script(dialog);
        // A script that leaves the dialog open has not ended it: that counts as a cancel.
        return dialog.isVisible() ? int(QDialog::Rejected) : dialog.result();
    }

    std::deque<Script> scripts;
    QStringList titles;
};

} // namespace karvo::test
