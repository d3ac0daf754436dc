#pragma once

#include <QByteArray>
#include <QObject>
#include <QStringList>
#include <functional>

class QAction;
class QMenu;

namespace karvo::platform {

class ProfileStore;
template <class T> struct ProfileValue;

// The files a window's File menu lists as opened last, newest first, as every desktop program keeps them.
inline constexpr int kRecentFileCount = 4;

// The list with `path` put first (moved there when it was listed already), at most `most` long.
QStringList withRecentFile(QStringList list, const QString& path, int most = kRecentFileCount);
// The list as the profile stores it (the paths one a line, UTF-8) and back; empty lines are left out.
QByteArray encodeRecentFiles(const QStringList& list);
QStringList decodeRecentFiles(const QByteArray& bytes);

// The recent files of one kind in the profile under `setting`.
QStringList readRecentFiles(ProfileStore& profile, const ProfileValue<QByteArray>& setting);
// Puts `path` first in `list` and stores the list when that changed it.
void noteRecentFile(ProfileStore& profile, const ProfileValue<QByteArray>& setting, QStringList& list,
                    const QString& path);

// Lists the recent files in `menu` before `before` (with a separator after them): "~1 path" ... "~4 path",
// filled again each time the menu opens. Choosing one calls `open` with its path; while `enabled` says no,
// the entries are greyed.
class RecentFilesMenu : public QObject
{
    Q_OBJECT

  public:
    struct Hooks
    {
        std::function<QStringList()> list;
        std::function<void(const QString&)> open;
        std::function<bool()> enabled;
    };
    RecentFilesMenu(QMenu& menu, QAction* before, Hooks hooks);

    // Fills the entries now (the menu does so as it opens).
    void refresh();
    const QList<QAction*>& entries() const { return m_entries; }

  private:
    QMenu& m_menu;
    QAction* m_before;
    Hooks m_hooks;
    QList<QAction*> m_entries;
    QAction* m_separator = nullptr;
};

} // namespace karvo::platform
