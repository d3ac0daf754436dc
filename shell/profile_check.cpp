#include "profile_check.h"

#include "platform/profile_store.h"

namespace karvo::shell {

using platform::decodeUInt32;
using platform::encodeUInt32;

bool checkProfile(platform::ProfileStore& profile, QSize screen)
{
    auto session = profile.openOnce();
    if (!session)
        return false;
    const QString settings = QString::fromLatin1(platform::kSettingsApplication);
    const auto width = session->query(settings, QString::fromLatin1(key::screenWidth), 4);
    const auto height =
        width ? session->query(settings, QString::fromLatin1(key::screenHeight), 4) : std::nullopt;
    const auto version =
        height ? session->query(settings, QString::fromLatin1(key::version), 4) : std::nullopt;
    session->write(settings, QString::fromLatin1(key::screenWidth),
                   encodeUInt32(static_cast<std::uint32_t>(screen.width())));
    session->write(settings, QString::fromLatin1(key::screenHeight),
                   encodeUInt32(static_cast<std::uint32_t>(screen.height())));
    const bool sameScreen = width && height &&
                            decodeUInt32(*width) == static_cast<std::uint32_t>(screen.width()) &&
                            decodeUInt32(*height) == static_cast<std::uint32_t>(screen.height());
    if (!version || !sameScreen || decodeUInt32(*version) != kProgramVersion)
        session->removeApplication(QString::fromLatin1(platform::kPlacementApplication));
    session->close();
    return true;
}

bool newerVersionRecorded(platform::ProfileStore& profile)
{
    const auto version = profile.queryUInt32(QString::fromLatin1(platform::kSettingsApplication),
                                             QString::fromLatin1(key::version));
    return version.value_or(0) > kProgramVersion;
}

QByteArray closeMessageValue()
{
    QByteArray value(36, '\0');
    value[0] = 'N';
    value[1] = 'O';
    return value;
}

} // namespace karvo::shell
