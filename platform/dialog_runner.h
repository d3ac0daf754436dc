#pragma once

#include <QDialog>
#include <functional>

namespace karvo::platform {

// How a window runs a modal dialog: exec() in the program; the tests hand a runner that plays the dialog
// shown, without a nested event loop.
using DialogRunner = std::function<int(QDialog& dialog)>;

// Runs the dialog with the runner, or with exec() when none was given; returns the dialog's result.
inline int runDialog(const DialogRunner& runner, QDialog& dialog)
{
    return runner ? runner(dialog) : dialog.exec();
}

} // namespace karvo::platform
