#include "wheel_verify_dialog.h"

#include "game/ui/file_context.h"
#include "platform/message_service.h"
#include "platform/spin_button.h"
#include "play/bucket.h"
#include "play/ticket_make.h"
#include "play/ticket_set.h"
#include "play/wheel_report.h"
#include "play_services.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace karvo::play::ui {

namespace {

unsigned cagesOf(const PlayServices& app)
{
    return app.files.game ? std::clamp(game::cageCount(app.files.game->header()), 1u, kMaxCages) : 1u;
}

// Cage 1's pool, or the numbers the tickets' first cage plays when the pool is empty; ascending.
std::vector<std::uint8_t> numbersToVerify(const PlayServices& app)
{
    std::vector<std::uint8_t> numbers = distinctPool(app.bucket.pools[0]);
    if (numbers.empty() && app.tickets.exists()) {
        const TicketBlock& block = app.tickets.block();
        for (std::size_t i = 0; i < block.ticketCount(); ++i) {
            const CageNumbers cages = ticketCages(block.ticket(i), cagesOf(app));
            for (std::uint8_t n : cages.front())
                if (std::find(numbers.begin(), numbers.end(), n) == numbers.end())
                    numbers.push_back(n);
        }
    }
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

QString numbersText(const std::vector<std::uint8_t>& numbers)
{
    QStringList words;
    for (std::uint8_t n : numbers)
        words << QString::number(n);
    return words.join(QLatin1Char(' '));
}

} // namespace

WheelVerifyDialog::WheelVerifyDialog(PlayServices& app, QWidget* owner)
    : QDialog(owner), m_app(app), m_owner(owner), m_numbers(numbersToVerify(app))
{
    setObjectName(QStringLiteral("wheelVerify"));
    setWindowTitle(QString::fromLatin1(kTitle));
    setAttribute(Qt::WA_DeleteOnClose);

    auto* layout = new QVBoxLayout(this);
    const bool fromBucket = !distinctPool(app.bucket.pools[0]).empty();
    auto* numbers = new QLabel(QStringLiteral("Numbers (%1, %2 of them):\n%3")
                                   .arg(fromBucket ? QStringLiteral("the Bucket's first cage")
                                                   : QStringLiteral("those the tickets play"))
                                   .arg(m_numbers.size())
                                   .arg(numbersText(m_numbers)),
                               this);
    numbers->setObjectName(QStringLiteral("verifyNumbers"));
    numbers->setWordWrap(true);
    layout->addWidget(numbers);

    auto* form = new QFormLayout;
    const int high = std::max(1, static_cast<int>(std::min<std::size_t>(m_numbers.size(), kMaxWheelNumbers)));
    m_hits = new platform::SpinButton(this);
    m_hits->setObjectName(QStringLiteral("verifyHits"));
    m_hits->setLimits(1, high);
    m_hits->setValue(std::min(3, high));
    m_drawn = new platform::SpinButton(this);
    m_drawn->setObjectName(QStringLiteral("verifyDrawn"));
    m_drawn->setLimits(1, high);
    m_drawn->setValue(std::min(3, high));
    form->addRow(QStringLiteral("&Guarantee (numbers on one ticket):"), m_hits);
    form->addRow(QStringLiteral("&If drawn (of the numbers above):"), m_drawn);
    layout->addLayout(form);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    m_verify = buttons->addButton(QStringLiteral("&Verify"), QDialogButtonBox::AcceptRole);
    m_verify->setObjectName(QStringLiteral("verifyButton"));
    m_verify->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &WheelVerifyDialog::verify);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    m_hits->setFocus(Qt::OtherFocusReason);
}

void WheelVerifyDialog::verify()
{
    const auto hits = static_cast<unsigned>(m_hits->value());
    const auto drawn = static_cast<unsigned>(m_drawn->value());
    const QString title = QString::fromLatin1(kTitle);
    platform::MessageService& messages = m_app.messages;
    if (hits > drawn) {
        messages.error(this, title,
                       QStringLiteral("The guarantee cannot ask for more numbers than are drawn."));
        return;
    }
    if (!m_app.tickets.exists() || m_numbers.empty()) {
        messages.error(this, title, QStringLiteral("There are no numbers to verify: fill the Bucket."));
        return;
    }
    const TicketBlock& block = m_app.tickets.block();
    const auto proof = proveTicketSet(block, cagesOf(m_app), m_numbers, hits, drawn, kHolesShown);
    if (!proof) {
        messages.error(this, proof.failure());
        return;
    }
    const Guarantee g{static_cast<unsigned>(m_numbers.size()), hits, drawn};
    QString text = QString::fromStdString(proofText(proof.value(), g, block.ticketCount()));
    accept();
    if (proof.value().holds()) {
        messages.information(m_owner, title, text);
        return;
    }
    text +=
        QStringLiteral("\n\nNot covered:\n") + QString::fromStdString(holesText(proof.value(), m_numbers));
    messages.warning(m_owner, title, text.trimmed());
}

WheelVerifyDialog* openWheelVerify(PlayServices& app, QWidget* owner)
{
    if (!app.tickets.exists() || owner == nullptr)
        return nullptr;
    auto* dialog = owner->findChild<WheelVerifyDialog*>(QString(), Qt::FindDirectChildrenOnly);
    if (dialog == nullptr) {
        dialog = new WheelVerifyDialog(app, owner);
        dialog->open();
    }
    dialog->raise();
    dialog->activateWindow();
    return dialog;
}

} // namespace karvo::play::ui
