/*
 * Keeps a short list of file paths, newest first, in the profile and shows it in a menu. A noted
 * path goes through withRecentFile, and a changed list is stored at once. The menu keeps no paths
 * between openings: each refresh fetches them through the hooks and rebuilds the entries.
 */
#include "recent_files.h"

#include "profile_store.h"

#include <QAction>
#include <QMenu>

namespace karvo::platform {

QStringList withRecentFile(QStringList list, const QString& path, int most)
{
    if (path.isEmpty())
        return list;
    // Removing before prepending keeps the path unique: with room for four, noting c in a, b, c, d
    // gives c, a, b, d, while noting e drops d.
    list.removeAll(path);
    list.prepend(path);
    while (list.size() > most)
        list.removeLast();
    return list;
}

QByteArray encodeRecentFiles(const QStringList& list)
{
    return list.join(QLatin1Char('\n')).toUtf8();
}

QStringList decodeRecentFiles(const QByteArray& bytes)
{
    QStringList list;
    for (const QString& line : QString::fromUtf8(bytes).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        if (list.size() < kRecentFileCount && !list.contains(line))
            list.append(line);
    return list;
}

QStringList readRecentFiles(ProfileStore& profile, const ProfileValue<QByteArray>& setting)
{
    const auto stored = profile.read(setting);
    return stored ? decodeRecentFiles(*stored) : QStringList();
}

void noteRecentFile(ProfileStore& profile, const ProfileValue<QByteArray>& setting, QStringList& list,
                    const QString& path)
{
    const QStringList after = withRecentFile(list, path);
    // Noting the file already in front, or an empty path, normally leaves the list equal and
    // spares a profile write.
    if (after == list)
        return;
    list = after;
    profile.write(setting, encodeRecentFiles(list));
}

RecentFilesMenu::RecentFilesMenu(QMenu& menu, QAction* before, Hooks hooks)
    : QObject(&menu), m_menu(menu), m_before(before), m_hooks(std::move(hooks))
{
    connect(&m_menu, &QMenu::aboutToShow, this, &RecentFilesMenu::refresh);
}

void RecentFilesMenu::refresh()
{
    for (QAction* entry : m_entries)
        m_menu.removeAction(entry);
    qDeleteAll(m_entries);
    m_entries.clear();
    // Deleting the separator also takes it out of the menu. The pointer must be cleared, since an
    // empty list returns before a new one is made.
    delete m_separator;
    m_separator = nullptr;
    const QStringList files = m_hooks.list ? m_hooks.list() : QStringList();
    if (files.isEmpty())
        return;
    const bool enabled = !m_hooks.enabled || m_hooks.enabled();
    for (int i = 0; i < files.size(); ++i) {
        // The path shown whole: "&" in it is a letter, not a mnemonic.
        QString shown = files[i];
        shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
        auto* entry = new QAction(QStringLiteral("&%1 %2").arg(i + 1).arg(shown), &m_menu);
        entry->setEnabled(enabled);
        // The path is captured by value, without the doubled "&" of the shown text.
        connect(entry, &QAction::triggered, this, [this, path = files[i]] {
            if (m_hooks.open)
                m_hooks.open(path);
        });
        m_menu.insertAction(m_before, entry);
        m_entries.append(entry);
    }
    m_separator = m_menu.insertSeparator(m_before);
}

} // namespace karvo::platform
