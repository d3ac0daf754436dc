#pragma once

// Folders mounted for one test, to make saves fail the way full disks and read-only folders do (these need
// the right to mount: the tests that use them skip where mounting is refused).

#include <QFile>
#include <QString>
#include <sys/mount.h>

namespace karvo::test {

// A folder mounted for one test and unmounted at its end.
struct Mount
{
    explicit Mount(QString where) : path(std::move(where)) {}
    ~Mount()
    {
        if (mounted)
            ::umount2(QFile::encodeName(path).constData(), MNT_DETACH);
    }
    bool tmpfs(const char* options)
    {
        mounted = ::mount("tmpfs", QFile::encodeName(path).constData(), "tmpfs", 0, options) == 0;
        return mounted;
    }
    // The folder again over itself, read-only.
    bool readOnlyBind()
    {
        const QByteArray p = QFile::encodeName(path);
        if (::mount(p.constData(), p.constData(), nullptr, MS_BIND, nullptr) != 0)
            return false;
        mounted = true;
        return ::mount(nullptr, p.constData(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    }
    QString path;
    bool mounted = false;
};

} // namespace karvo::test
