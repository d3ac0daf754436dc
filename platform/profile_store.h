#pragma once

#include "profile_value.h"

#include <QByteArray>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class QSettings;

namespace karvo::platform {

class MessageService;

inline constexpr char kProfileFileName[] = "PMKARVO.INI";

// The profile file: PMKARVO.INI beside the program when that folder is writable, else in the user's
// configuration folder.
QString profileLocation(const QString& programFolder);

// The program's values (profile_settings.h) read and written as the bytes a profile stores under their
// application and key; a value that is absent, or not readable as its type, reads as nothing.
template <class Profile> class ProfileValues
{
  public:
    template <class T> std::optional<T> read(const ProfileValue<T>& value)
    {
        const auto bytes = raw().query(QString::fromLatin1(value.application), QString::fromLatin1(value.key),
                                       value.size);
        return bytes ? ProfileCodec<T>::decode(*bytes) : std::nullopt;
    }
    template <class T> bool write(const ProfileValue<T>& value, const T& contents)
    {
        return raw().write(QString::fromLatin1(value.application), QString::fromLatin1(value.key),
                           ProfileCodec<T>::encode(contents));
    }
    template <class T> bool remove(const ProfileValue<T>& value)
    {
        return raw().remove(QString::fromLatin1(value.application), QString::fromLatin1(value.key));
    }

  private:
    Profile& raw() { return static_cast<Profile&>(*this); }
};

// One opened profile. Values are binary, stored under an application and a key.
class ProfileSession : public ProfileValues<ProfileSession>
{
  public:
    using ProfileValues::read;
    using ProfileValues::remove;
    using ProfileValues::write;

    explicit ProfileSession(const QString& path);
    ~ProfileSession();
    ProfileSession(const ProfileSession&) = delete;
    ProfileSession& operator=(const ProfileSession&) = delete;

    // Up to `size` bytes of the value, or nothing when the key is absent.
    std::optional<QByteArray> query(const QString& application, const QString& key, int size);
    bool write(const QString& application, const QString& key, const QByteArray& value);
    bool remove(const QString& application, const QString& key);
    bool removeApplication(const QString& application);
    // Writes what changed to the file; false when that failed.
    bool close();

  private:
    bool sync();
    std::unique_ptr<QSettings> m_settings;
};

// The profile store. It is never held open: each operation opens the file, acts and closes it again. While
// the file cannot be opened an operation retries ten times, half a second apart, then tells the user and
// fails.
class ProfileStore : public ProfileValues<ProfileStore>
{
  public:
    using ProfileValues::read;
    using ProfileValues::remove;
    using ProfileValues::write;

    using Wait = std::function<void(std::chrono::milliseconds)>;
    // `wait` pauses between attempts; by default it lets the event loop paint meanwhile.
    ProfileStore(QString path, MessageService& messages, Wait wait = {});

    const QString& path() const { return m_path; }
    // The window that owns the "Profile Management" message.
    void setMessageOwner(QWidget* owner) { m_owner = owner; }

    // Opens the file once, without retrying (the start-up check).
    std::unique_ptr<ProfileSession> openOnce() const;

    // The stored bytes under any application and key.
    std::optional<QByteArray> query(const QString& application, const QString& key, int size);
    bool write(const QString& application, const QString& key, const QByteArray& value);
    bool remove(const QString& application, const QString& key);
    bool removeApplication(const QString& application);

    // 32-bit little-endian values.
    std::optional<std::uint32_t> queryUInt32(const QString& application, const QString& key);
    bool writeUInt32(const QString& application, const QString& key, std::uint32_t value);

  private:
    std::unique_ptr<ProfileSession> openWithRetry();
    template <class Operation>
    auto withSession(Operation operation) -> decltype(operation(std::declval<ProfileSession&>()));

    QString m_path;
    MessageService& m_messages;
    Wait m_wait;
    QPointer<QWidget> m_owner;
};

} // namespace karvo::platform
