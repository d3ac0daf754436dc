/*
 * Finds the profile file and reads or changes byte values in it, with one short-lived session per
 * store operation. The store's calls go through withSession, which opens the file with retries,
 * runs the operation on the session and closes it; when no session opens, the caller gets an empty
 * result. A session addresses a value as "application/key" and syncs each change to the file
 * before it reports success.
 */
#include "profile_store.h"

#include "base/byte_order.h"
#include "message_service.h"
#include "profile_format.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTimer>
#include <QWidget>

namespace karvo::platform {

QString profileLocation(const QString& programFolder)
{
    // The folder's permissions decide, not the presence of a file: a profile beside the program is
    // passed over when its folder is not writable.
    const QFileInfo folder(programFolder);
    if (folder.isDir() && folder.isWritable())
        return QDir(programFolder).filePath(QString::fromLatin1(kProfileFileName));
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    const QString own = QDir(config).filePath(QStringLiteral("KARVO"));
    // Opening a file does not create its folder, so without this the first open on a new account
    // would fail.
    QDir().mkpath(own);
    return QDir(own).filePath(QString::fromLatin1(kProfileFileName));
}

ProfileSession::ProfileSession(const QString& path)
    : m_settings(std::make_unique<QSettings>(path, profileFormat()))
{}

ProfileSession::~ProfileSession() = default;

std::optional<QByteArray> ProfileSession::query(const QString& application, const QString& key, int size)
{
    const QString name = application + QLatin1Char('/') + key;
    // An absent key gives nothing, while a stored empty value gives an empty array; value() alone
    // would blur the two.
    if (!m_settings->contains(name))
        return std::nullopt;
    return m_settings->value(name).toByteArray().left(size);
}

bool ProfileSession::write(const QString& application, const QString& key, const QByteArray& value)
{
    // setValue() changes only the settings in memory; the sync that follows brings the change to
    // the file and gives the result.
    m_settings->setValue(application + QLatin1Char('/') + key, value);
    return sync();
}

bool ProfileSession::remove(const QString& application, const QString& key)
{
    m_settings->remove(application + QLatin1Char('/') + key);
    return sync();
}

bool ProfileSession::removeApplication(const QString& application)
{
    // QSettings removes a name together with all entries below it, so the application's name alone
    // clears all of its keys.
    m_settings->remove(application);
    return sync();
}

bool ProfileSession::sync()
{
    m_settings->sync();
    // sync() returns nothing itself, so the outcome has to be read from the status afterwards.
    return m_settings->status() == QSettings::NoError;
}

bool ProfileSession::close()
{
    return sync();
}

namespace {

constexpr int kOpenAttempts = 10;
constexpr std::chrono::milliseconds kRetryPause{500};

void eventLoopWait(std::chrono::milliseconds pause)
{
    // The pause must not let the user start anything meanwhile; painting goes on.
    QEventLoop loop;
    QTimer::singleShot(pause, &loop, &QEventLoop::quit);
    // Held-back input is delivered after the pause, not lost. Timers and queued calls still run,
    // so other code can be entered while a profile operation waits here.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

// The profile can be opened when its file can be opened for reading and writing (it is created when
// missing) and holds a readable profile.
bool canOpen(const QString& path)
{
    // QSettings alone would not tell: it takes a missing file for an empty profile and meets a
    // read-only one only when it writes.
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        return false;
    file.close();
    QSettings settings(path, profileFormat());
    return settings.status() == QSettings::NoError;
}

} // namespace

// An empty `wait` selects the event loop pause. The message service is kept by reference and must
// outlive the store.
ProfileStore::ProfileStore(QString path, MessageService& messages, Wait wait)
    : m_path(std::move(path)), m_messages(messages), m_wait(wait ? std::move(wait) : Wait(eventLoopWait))
{}

std::unique_ptr<ProfileSession> ProfileStore::openOnce() const
{
    if (!canOpen(m_path))
        return nullptr;
    return std::make_unique<ProfileSession>(m_path);
}

std::unique_ptr<ProfileSession> ProfileStore::openWithRetry()
{
    // With the file blocked throughout, the caller waits 10 x 500 ms = 5 s before the warning
    // appears.
    for (int attempt = 0; attempt < kOpenAttempts; ++attempt) {
        if (auto session = openOnce())
            return session;
        m_wait(kRetryPause); // the pause also follows the last failed attempt
    }
    m_messages.warning(
        m_owner, QStringLiteral("Profile Management"),
        QStringLiteral("The program profile could not be opened. Profile information cannot be "
                       "saved or modified."));
    return nullptr;
}

template <class Operation>
auto ProfileStore::withSession(Operation operation) -> decltype(operation(std::declval<ProfileSession&>()))
{
    auto session = openWithRetry();
    // The empty result is false for a change and nothing for a query, so a query's caller cannot
    // tell an unopened profile from an absent key.
    if (!session)
        return {};
    // The operation syncs its own change, so its result already tells of a failed write.
    auto result = operation(*session);
    session->close();
    return result;
}

std::optional<QByteArray> ProfileStore::query(const QString& application, const QString& key, int size)
{
    return withSession([&](ProfileSession& s) { return s.query(application, key, size); });
}

bool ProfileStore::write(const QString& application, const QString& key, const QByteArray& value)
{
    return withSession([&](ProfileSession& s) { return s.write(application, key, value); });
}

bool ProfileStore::remove(const QString& application, const QString& key)
{
    return withSession([&](ProfileSession& s) { return s.remove(application, key); });
}

bool ProfileStore::removeApplication(const QString& application)
{
    return withSession([&](ProfileSession& s) { return s.removeApplication(application); });
}

std::optional<std::uint32_t> ProfileStore::queryUInt32(const QString& application, const QString& key)
{
    const auto bytes = query(application, key, 4);
    if (!bytes)
        return std::nullopt;
    return decodeUInt32(*bytes);
}

bool ProfileStore::writeUInt32(const QString& application, const QString& key, std::uint32_t value)
{
    return write(application, key, encodeUInt32(value));
}

std::uint32_t decodeUInt32(const QByteArray& bytes)
{
    // Bytes that are not stored stay zero: the two bytes 34 12 read as 0x1234, and an empty value
    // as 0.
    std::uint8_t raw[4] = {};
    for (int i = 0; i < 4 && i < bytes.size(); ++i)
        raw[i] = static_cast<std::uint8_t>(bytes[i]);
    return readU32(raw);
}

QByteArray encodeUInt32(std::uint32_t value)
{
    std::uint8_t raw[4];
    writeU32(raw, value);
    // The length is given because the bytes may hold zeros, which would end a C string early; 1 is
    // stored as 01 00 00 00.
    return QByteArray(reinterpret_cast<const char*>(raw), 4);
}

} // namespace karvo::platform
