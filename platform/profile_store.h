#pragma once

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

// The two applications of the program's profile: settings, and window placements with the list font.
inline constexpr char kSettingsApplication[] = "PMKARVO";
inline constexpr char kPlacementApplication[] = "PMKARVOSWP";
inline constexpr char kProfileFileName[] = "PMKARVO.INI";

// The profile file: PMKARVO.INI beside the program when that folder is writable, else in the user's
// configuration folder.
QString profileLocation(const QString& programFolder);

// One opened profile. Values are binary, stored under an application and a key.
class ProfileSession
{
  public:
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
class ProfileStore
{
  public:
    using Wait = std::function<void(std::chrono::milliseconds)>;
    // `wait` pauses between attempts; by default it lets the event loop paint meanwhile.
    ProfileStore(QString path, MessageService& messages, Wait wait = {});

    const QString& path() const { return m_path; }
    // The window that owns the "Profile Management" message.
    void setMessageOwner(QWidget* owner) { m_owner = owner; }

    // Opens the file once, without retrying (the start-up check).
    std::unique_ptr<ProfileSession> openOnce() const;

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

std::uint32_t decodeUInt32(const QByteArray& bytes); // missing bytes read as zero
QByteArray encodeUInt32(std::uint32_t value);

} // namespace karvo::platform
