#include "filter_profile.h"

#include "platform/profile_settings.h"
#include "platform/profile_store.h"

namespace karvo::play::ui {
namespace {

QString keyOf(const game::GameHeader& game)
{
    const std::string name = game::fieldText(game.gameName);
    return QString::fromStdString(name.empty() ? std::string("UNNAMED") : name);
}

} // namespace

TicketFilters storedFilters(platform::ProfileStore& profile, const game::GameHeader& game)
{
    const auto stored = profile.query(QString::fromLatin1(platform::setting::kFilterApplication), keyOf(game),
                                      platform::setting::kFilterTextSize);
    if (!stored)
        return {};
    auto filters = parseFilters(stored->toStdString());
    return filters ? filters.value() : TicketFilters{};
}

void storeFilters(platform::ProfileStore& profile, const game::GameHeader& game, const TicketFilters& filters)
{
    profile.write(QString::fromLatin1(platform::setting::kFilterApplication), keyOf(game),
                  QByteArray::fromStdString(formatFilters(filters)));
}

} // namespace karvo::play::ui
