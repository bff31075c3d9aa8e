#include "platform/ui/PopupLayer.h"

#include "platform/ui/Scale.h"
#include "platform/ui/style/Palette.h"

#include <QEvent>
#include <QGraphicsEffect>
#include <QPainter>
#include <QRegion>
#include <cmath>

namespace vx::platform::ui {

const PopupLayerStyle& PopupLayerStyle::standard()
{
    static const PopupLayerStyle style = [] {
        PopupLayerStyle st;
        st.scrim = toolkitPalette().scrim;
        st.glow = {toolkitPalette().glow, scaled(12), 600};
        return st;
    }();
    return style;
}

class PopupLayer::Scrim : public QWidget {
public:
    Scrim(QColor color, QWidget* parent) : QWidget(parent), _color(color) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), _color);
    }
    // A modal scrim swallows every press beneath the modal popup.
    void mousePressEvent(QMouseEvent*) override {}
    void mouseReleaseEvent(QMouseEvent*) override {}
    void mouseDoubleClickEvent(QMouseEvent*) override {}
    void wheelEvent(QWheelEvent*) override {}

private:
    QColor _color;
};

PopupLayer::PopupLayer(QWidget* host, const PopupLayerStyle& style)
    : Component(host), _st(style), _scrim(new Scrim(style.scrim, this))
{
    setObjectName(QStringLiteral("popupLayer"));
    _scrim->hide();
    if (host) {
        setGeometry(host->rect());
        host->installEventFilter(this);
    }
    hide();
}

PopupLayer::~PopupLayer()
{
    // The popups are deleted after this object's own members; they must not
    // call back into it then.
    for (QObject* child : children())
        disconnect(child, nullptr, this, nullptr);
}

void PopupLayer::addPopup(QWidget* popup, bool modal)
{
    if (!popup)
        return;
    adopt(popup);
    _entries.append({popup, modal});
    popup->show();
    restack();
}

void PopupLayer::addPopupUnder(QWidget* popup)
{
    if (!popup)
        return;
    adopt(popup);
    _entries.prepend({popup, false});
    popup->show();
    restack();
}

void PopupLayer::adopt(QWidget* popup)
{
    const int index = indexOf(popup);
    if (index >= 0) {
        _entries.removeAt(index);
    } else {
        popup->setParent(this);
        popup->installEventFilter(this);
        // Compared by address: a widget's guards are still set while its
        // QWidget destructor announces the destruction.
        connect(popup, &QObject::destroyed, this, [this](QObject* gone) {
            _entries.removeIf([gone](const Entry& entry) { return entry.popup == gone; });
            _closing.removeIf([gone](const QPointer<QWidget>& popup) { return popup == gone; });
            restack();
        });
    }
}

void PopupLayer::removePopup(QWidget* popup, Effect* closeEffect)
{
    const int index = indexOf(popup);
    if (index < 0) {
        delete closeEffect;
        return;
    }
    _entries.removeAt(index);
    popup->removeEventFilter(this);
    if (closeEffect) {
        popup->setAttribute(Qt::WA_TransparentForMouseEvents);
        _closing.append(popup);
        closeEffect->setParent(this);
        QPointer<QWidget> guard(popup);
        connect(closeEffect, &Effect::finished, this, [this, guard, closeEffect] {
            _closing.removeAll(guard);
            if (guard) {
                guard->hide();
                guard->deleteLater();
            }
            closeEffect->deleteLater();
            updateMask();
        });
        restack();
        closeEffect->play();
        return;
    }
    popup->hide();
    popup->deleteLater();
    restack();
}

void PopupLayer::takePopup(QWidget* popup)
{
    const int index = indexOf(popup);
    if (index < 0)
        return;
    _entries.removeAt(index);
    popup->removeEventFilter(this);
    disconnect(popup, &QObject::destroyed, this, nullptr);
    popup->hide();
    popup->setParent(nullptr);
    restack();
}

void PopupLayer::bringToFront(QWidget* popup)
{
    const int index = indexOf(popup);
    if (index < 0 || index == _entries.size() - 1)
        return;
    _entries.append(_entries.takeAt(index));
    restack();
}

void PopupLayer::centerPopup(QWidget* popup)
{
    if (popup)
        popup->move(centeredPosition(size(), popup->size()));
}

void PopupLayer::refitPopup(QWidget* popup, const QRect& before)
{
    if (indexOf(popup) < 0)
        return;
    if (before.topLeft() == centeredPosition(size(), before.size())) {
        centerPopup(popup);
        return;
    }
    const QRect now = popup->geometry();
    popup->move(qMax(0, qMin(now.x(), width() - now.width())), qMax(0, qMin(now.y(), height() - now.height())));
}

QPoint PopupLayer::centeredPosition(const QSize& area, const QSize& popup)
{
    const auto half = [](int free) { return int(std::floor(free / 2.0 + 0.5)); };
    return {half(area.width() - popup.width()), half(area.height() - popup.height())};
}

void PopupLayer::blink(QWidget* popup)
{
    if (indexOf(popup) < 0)
        return;
    auto* glow = Effect::glow(popup, _st.glow, this);
    connect(glow, &Effect::finished, this, [this, glow] {
        glow->deleteLater();
        updateMask();
    });
    glow->play();
    updateMask();
}

QList<QWidget*> PopupLayer::popups() const
{
    QList<QWidget*> list;
    for (const Entry& entry : _entries) {
        if (entry.popup)
            list << entry.popup;
    }
    return list;
}

QWidget* PopupLayer::topPopup() const
{
    const auto list = popups();
    return list.isEmpty() ? nullptr : list.last();
}

bool PopupLayer::contains(QWidget* popup) const
{
    return indexOf(popup) >= 0;
}

bool PopupLayer::isModal(QWidget* popup) const
{
    const int index = indexOf(popup);
    return index >= 0 && _entries[index].modal;
}

QWidget* PopupLayer::scrim() const
{
    return _scrim->isHidden() ? nullptr : _scrim;
}

bool PopupLayer::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parent() && event->type() == QEvent::Resize) {
        setGeometry(parentWidget()->rect());
        _scrim->setGeometry(rect());
        updateMask();
    } else if (watched != parent()) {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
            updateMask();
            break;
        default:
            break;
        }
    }
    return Component::eventFilter(watched, event);
}

int PopupLayer::indexOf(const QWidget* popup) const
{
    if (!popup)
        return -1;
    for (int i = 0; i < _entries.size(); ++i) {
        if (_entries[i].popup == popup)
            return i;
    }
    return -1;
}

void PopupLayer::prune()
{
    _entries.removeIf([](const Entry& entry) { return entry.popup.isNull(); });
    _closing.removeIf([](const QPointer<QWidget>& popup) { return popup.isNull(); });
}

void PopupLayer::restack()
{
    prune();
    int topModal = -1;
    for (int i = 0; i < _entries.size(); ++i) {
        if (_entries[i].modal)
            topModal = i;
    }
    _scrim->setVisible(topModal >= 0);
    _scrim->setGeometry(rect());
    for (int i = 0; i < _entries.size(); ++i) {
        if (i == topModal)
            _scrim->raise();
        _entries[i].popup->raise();
    }
    updateMask();
    if (parentWidget())
        raise();
    dispatchEvent(QString::fromLatin1(CHANGE));
}

void PopupLayer::updateMask()
{
    prune();
    if (_entries.isEmpty() && _closing.isEmpty()) {
        hide();
        return;
    }
    QRegion region;
    if (!_scrim->isHidden()) {
        region = QRegion(rect());
    } else {
        const int margin = _st.glow.radius;
        for (const Entry& entry : _entries) {
            if (entry.popup->isHidden())
                continue;
            QRect area = entry.popup->geometry();
            // A glowing popup's halo spills over its edges.
            if (entry.popup->graphicsEffect())
                area.adjust(-margin, -margin, margin, margin);
            region += area;
        }
        for (const auto& popup : _closing)
            region += popup->geometry();
    }
    if (region.isEmpty()) {
        hide();
        return;
    }
    setMask(region);
    show();
}

} // namespace vx::platform::ui
