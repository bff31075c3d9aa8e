/*
 * Keeps one manager per host widget as a named child and forwards popup calls to the host's layer,
 * which only layer() and the two adding calls create.
 */
#include "platform/ui/PopupManager.h"

#include "platform/ui/PopupLayer.h"

#include <QWidget>

namespace vx::platform::ui {

namespace {
const char* const MANAGER_NAME = "popupManager";
}

PopupManager::PopupManager(QWidget* host) : QObject(host)
{
    setObjectName(QString::fromLatin1(MANAGER_NAME));
}

PopupManager* PopupManager::of(QWidget* host)
{
    if (!host)
        return nullptr;
    // Only direct children count, so a manager attached to a widget nested inside the host is not
    // mistaken for the host's own.
    if (auto* existing = host->findChild<PopupManager*>(QString::fromLatin1(MANAGER_NAME), Qt::FindDirectChildrenOnly))
        return existing;
    return new PopupManager(host);
}

QWidget* PopupManager::host() const
{
    return static_cast<QWidget*>(parent());
}

PopupLayer* PopupManager::layer()
{
    // The QPointer turns null when the layer is destroyed, so the next call builds a new one.
    if (!_layer)
        _layer = new PopupLayer(host());
    return _layer;
}

void PopupManager::addPopup(QWidget* popup, bool modal)
{
    layer()->addPopup(popup, modal);
}

void PopupManager::addPopupUnder(QWidget* popup)
{
    layer()->addPopupUnder(popup);
}

void PopupManager::takePopup(QWidget* popup)
{
    if (_layer)
        _layer->takePopup(popup);
}

void PopupManager::removePopup(QWidget* popup, Effect* closeEffect)
{
    // With no layer to hand the effect to, it is deleted here; a null effect is fine.
    if (_layer)
        _layer->removePopup(popup, closeEffect);
    else
        delete closeEffect;
}

void PopupManager::centerPopup(QWidget* popup)
{
    if (_layer)
        _layer->centerPopup(popup);
}

void PopupManager::bringToFront(QWidget* popup)
{
    if (_layer)
        _layer->bringToFront(popup);
}

void PopupManager::blink(QWidget* popup)
{
    if (_layer)
        _layer->blink(popup);
}

QList<QWidget*> PopupManager::popups() const
{
    return _layer ? _layer->popups() : QList<QWidget*>();
}

} // namespace vx::platform::ui
