#include "game_prizes.h"

#include "game/ui/file_context.h"
#include "platform/message_service.h"
#include "play_services.h"

#include <QFile>

namespace karvo::play::ui {

std::shared_ptr<const PrizePayer> gamePayer(PlayServices& app, QWidget* owner)
{
    if (!app.files.game)
        return nullptr;
    auto prizes = gamePrizes(QFile::encodeName(app.files.gameFileName).toStdString(), app.files.game->header());
    if (!prizes)
        return nullptr;
    if (prizes.value().refused)
        app.messages.warning(owner, *prizes.value().refused);
    return std::make_shared<const PrizePayer>(std::move(prizes.value().payer));
}

} // namespace karvo::play::ui
