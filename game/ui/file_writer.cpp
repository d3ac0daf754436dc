#include "file_writer.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace karvo::game {
namespace {

// Sets aside the disk space of the whole file before writing, so that a full disk is found before any
// byte is written. File systems that cannot do that are written as they are.
bool reserveSpace(int fd, qint64 length)
{
    if (length <= 0)
        return true;
    const int result = ::posix_fallocate(fd, 0, static_cast<off_t>(length));
    return result == 0 || result == EOPNOTSUPP || result == EINVAL;
}

bool syncFolder(const QString& filePath)
{
    const QByteArray folder = QFile::encodeName(QFileInfo(filePath).absolutePath());
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0 || errno == EINVAL; // some file systems cannot sync folders
    ::close(fd);
    return synced;
}

} // namespace

WriteOutcome writeFileAtomically(const QString& path, const QByteArray& data,
                                 const std::function<void()>& beforeCommit)
{
    // A symbolic link is followed: its target is the file replaced.
    const QFileInfo info(path);
    const QString target = info.isSymLink() && info.exists() ? info.canonicalFilePath() : path;

    QSaveFile file(target);
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly))
        return WriteOutcome::OpenFailed;
    if (!reserveSpace(file.handle(), data.size())) {
        file.cancelWriting();
        return WriteOutcome::SizeFailed;
    }
    // The data must be on the disk before the rename makes it the file (the commit does not report a
    // failed sync).
    if (file.write(data) != data.size() || !file.flush() || ::fsync(file.handle()) != 0) {
        file.cancelWriting();
        return WriteOutcome::WriteFailed;
    }
    if (beforeCommit)
        beforeCommit();
    if (!file.commit()) // renames over the target
        return WriteOutcome::WriteFailed;
    if (!syncFolder(target))
        return WriteOutcome::WriteFailed;
    return WriteOutcome::Written;
}

} // namespace karvo::game
