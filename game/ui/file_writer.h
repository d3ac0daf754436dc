#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

namespace karvo::game {

enum class WriteOutcome
{
    Written,
    OpenFailed,  // the file could not be opened (created) for writing
    SizeFailed,  // room for the data could not be set aside
    WriteFailed, // writing, committing or syncing failed
};

// Writes the data to the path atomically: into a temporary file beside it, room set aside first, flushed and
// synced, renamed over the target, and the folder synced. Whatever fails, an existing file keeps its old
// contents. `beforeCommit` runs after the data is written and before the rename (a seam for tests).
WriteOutcome writeFileAtomically(const QString& path, const QByteArray& data,
                                 const std::function<void()>& beforeCommit = {});

} // namespace karvo::game
