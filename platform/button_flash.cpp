/*
 * Swaps a button's icon for a moment and puts the saved one back when the timer fires, another
 * flash starts or the object is destroyed. m_button and m_icon together describe the one flash in
 * progress.
 */
#include "button_flash.h"

#include <QAbstractButton>

namespace karvo::platform {
namespace {

// The icon drawn in the look of the other state, whatever state the button is in.
QIcon invertedLook(const QIcon& icon, QSize size, bool enabled)
{
    const QPixmap other = icon.pixmap(size, enabled ? QIcon::Disabled : QIcon::Normal);
    QIcon look;
    // The same picture serves every mode, so Qt does not grey it again on a disabled button.
    for (QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected})
        look.addPixmap(other, mode);
    return look;
}

} // namespace

ButtonFlash::ButtonFlash(QObject* parent, std::chrono::milliseconds duration)
    : QObject(parent), m_duration(duration)
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &ButtonFlash::restore);
}

ButtonFlash::~ButtonFlash()
{
    restore();
}

void ButtonFlash::flash(QAbstractButton* button)
{
    // Must come before the icon is saved: flashing the same button twice would otherwise keep the
    // inverted icon as its own.
    restore();
    if (button == nullptr)
        return;
    m_button = button;
    m_icon = button->icon();
    button->setIcon(invertedLook(m_icon, button->iconSize(), button->isEnabled()));
    m_timer.start(m_duration);
}

void ButtonFlash::restore()
{
    m_timer.stop();
    // The QPointer turns null if the button was deleted during the flash.
    if (m_button != nullptr)
        m_button->setIcon(m_icon);
    m_button = nullptr;
    m_icon = QIcon();
}

} // namespace karvo::platform
