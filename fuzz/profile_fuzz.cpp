// Drives the profile with any bytes. The input's first byte picks the way: odd sends the rest straight to
// the value decoders, so that they also see bytes no profile parser would hand them. Otherwise the input,
// read as profile text, must give the same entries once written and read again; then every value the
// program keeps is read through its type (so the stored bytes reach the placement and number decoders)
// and the placements turned into window rectangles and back — from those entries in memory when the
// first byte's second bit is set, else from the input written as the profile file and opened as the
// program does, with a value written and the file closed again (the slow way: about ten file operations).

#include "platform/placement.h"
#include "platform/profile_format.h"
#include "platform/profile_settings.h"
#include "platform/profile_store.h"

#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

using namespace karvo::platform;

volatile std::int64_t sink = 0;

void usePlacement(const Placement& placement)
{
    const QRect rect = placement.toRect(1024);
    const Placement back = Placement::fromRect(rect, 1024, placement.flags);
    sink = sink + rect.width() + rect.height() + back.x + back.y;
    sink = sink + back.encode().size();
}

template <class Read> void readEverySetting(Read&& read)
{
    using namespace setting;
    for (const ProfileNumber& number : {kVersion, kScreenWidth, kScreenHeight, kInfoBlock, kFastGraph})
        if (const auto value = read(number))
            sink = sink + *value;
    for (const ProfileBytes& bytes : {kCloseMessage, kListFont})
        if (const auto value = read(bytes))
            sink = sink + value->size();
    for (const ProfilePlacement& placement :
         {kGameBoxPlacement, kInfoBlockPlacement, kGameInfoViewPlacement, kRangeSelectorPlacement,
          kGeneralStatisticsPlacement, kNumberCyclePlacement, kPlayBoxPlacement, kWinnersBoxPlacement})
        if (const auto value = read(placement))
            usePlacement(*value);
}

// The values as the store reads them, straight from the entries a text gives (no file, no QSettings).
class EntriesProfile : public ProfileValues<EntriesProfile>
{
  public:
    using ProfileValues::read;
    explicit EntriesProfile(const QSettings::SettingsMap& entries) : m_entries(entries) {}
    std::optional<QByteArray> query(const QString& application, const QString& key, int size) const
    {
        const auto found = m_entries.constFind(application + QLatin1Char('/') + key);
        if (found == m_entries.cend())
            return std::nullopt;
        return found->toByteArray().left(size);
    }

  private:
    const QSettings::SettingsMap& m_entries;
};

// In memory where the system offers it: the profile is written on every run.
const QString& profilePath()
{
    static QTemporaryDir folder(QDir(QStringLiteral("/dev/shm")).exists()
                                    ? QStringLiteral("/dev/shm/karvo-fuzz-XXXXXX")
                                    : QDir::tempPath() + QStringLiteral("/karvo-fuzz-XXXXXX"));
    static const QString path = folder.filePath(QString::fromLatin1(kProfileFileName));
    return path;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    if (size > 0 && (data[0] & 1)) {
        const QByteArray value = bytes.mid(1);
        if (const auto placement = ProfileCodec<Placement>::decode(value))
            usePlacement(*placement);
        if (value.size() >= Placement::kSize)
            if (const auto placement = ProfileCodec<Placement>::decode(value.left(Placement::kSize)))
                usePlacement(*placement);
        sink = sink + decodeUInt32(value);
        return 0;
    }
    // What the text holds is what it gives again once written.
    const QSettings::SettingsMap entries = parseProfileText(bytes);
    if (parseProfileText(profileText(entries)) != entries)
        std::abort();
    if (size > 0 && (data[0] & 2)) {
        EntriesProfile profile(entries);
        readEverySetting([&](const auto& value) { return profile.read(value); });
        return 0;
    }
    {
        QFile file(profilePath());
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(bytes);
        // A new time on every run: QSettings reads a file again only when its size or time changed.
        static qint64 runs = 0;
        file.setFileTime(QDateTime::fromSecsSinceEpoch(++runs, Qt::UTC), QFileDevice::FileModificationTime);
    }
    ProfileSession session(profilePath());
    readEverySetting([&](const auto& value) { return session.read(value); });
    session.write(setting::kGameBoxPlacement, Placement::fromRect(QRect(10, 20, 300, 200), 1024));
    sink = sink + (session.close() ? 1 : 0);
    return 0;
}
