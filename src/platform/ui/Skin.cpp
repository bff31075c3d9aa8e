#include "platform/ui/Skin.h"

#include <QEvent>
#include <QResizeEvent>

namespace vx::platform::ui {

// --- Skin

Skin::Skin(QWidget* parent) : Component(parent) {}

Skin::~Skin() = default;

SkinnableComponent* Skin::hostComponent() const
{
    return qobject_cast<SkinnableComponent*>(parentWidget());
}

void Skin::setSkinState(const QString& state)
{
    if (state == _skinState)
        return;
    const QString old = _skinState;
    _skinState = state;
    setCurrentState(hasState(state) ? state : QString());
    skinStateChanged(old, state);
    update();
}

QObject* Skin::part(const QString& name) const
{
    for (const auto& [partName, part] : _parts) {
        if (partName == name)
            return part;
    }
    return nullptr;
}

QStringList Skin::partNames() const
{
    QStringList names;
    for (const auto& [partName, part] : _parts) {
        if (part)
            names << partName;
    }
    return names;
}

void Skin::registerPart(const QString& name, QObject* part)
{
    for (auto& entry : _parts) {
        if (entry.first == name) {
            entry.second = part;
            return;
        }
    }
    _parts.append({name, part});
    if (auto* text = qobject_cast<TextPart*>(part))
        connect(text, &TextPart::changed, this, [this] {
            update();
            if (auto* host = hostComponent())
                host->updateGeometry();
        });
    if (auto* icon = qobject_cast<IconPart*>(part))
        connect(icon, &IconPart::changed, this, [this] {
            update();
            if (auto* host = hostComponent())
                host->updateGeometry();
        });
}

void Skin::skinStateChanged(const QString&, const QString&) {}

// --- SkinClass

QString SkinClass::name() const
{
    return _meta ? QString::fromLatin1(_meta->className()) : QString();
}

// --- Parts

void TextPart::setText(const QString& text)
{
    if (text == _text)
        return;
    _text = text;
    emit changed();
}

void IconPart::setIcon(const QIcon& icon)
{
    _icon = icon;
    emit changed();
}

// --- SkinnableComponent

SkinnableComponent::SkinnableComponent(QWidget* parent) : Component(parent) {}

SkinnableComponent::~SkinnableComponent() = default;

void SkinnableComponent::setSkinClass(const SkinClass& skinClass)
{
    attachSkin(skinClass);
    _skinClass = skinClass;
}

Skin* SkinnableComponent::skin()
{
    if (!_skin && !_attaching) {
        const SkinClass fallback = _skinClass.isNull() ? defaultSkinClass() : _skinClass;
        if (!fallback.isNull())
            attachSkin(fallback);
    }
    return _skin;
}

void SkinnableComponent::attachSkin(const SkinClass& skinClass)
{
    detachSkin();
    if (skinClass.isNull())
        return;
    _attaching = true;
    Skin* skin = skinClass.create();
    skin->setParent(this);
    skin->setGeometry(rect());
    skin->initialize();
    for (const SkinPartInfo& partInfo : skinParts()) {
        if (partInfo.required && !skin->part(partInfo.name)) {
            delete skin;
            _attaching = false;
            throw SkinPartError(QStringLiteral("Required skin part %1 cannot be found in %2.")
                                    .arg(partInfo.name, skinClass.name())
                                    .toStdString());
        }
    }
    _skin = skin;
    for (const SkinPartInfo& partInfo : skinParts()) {
        if (QObject* part = skin->part(partInfo.name))
            partAdded(partInfo.name, part);
    }
    _attaching = false;
    skin->setSkinState(getCurrentSkinState());
    skin->show();
    updateGeometry();
}

void SkinnableComponent::detachSkin()
{
    if (!_skin)
        return;
    Skin* old = _skin;
    _skin = nullptr;
    for (const SkinPartInfo& partInfo : skinParts()) {
        if (QObject* part = old->part(partInfo.name))
            partRemoved(partInfo.name, part);
    }
    old->hide();
    old->deleteLater();
    old->setParent(nullptr);
}

void SkinnableComponent::invalidateSkinState()
{
    if (_skin)
        _skin->setSkinState(getCurrentSkinState());
}

// Sizes come from the skin, which is attached on first need, also when a
// layout asks before the control was first polished.
Skin* SkinnableComponent::sizingSkin() const
{
    return const_cast<SkinnableComponent*>(this)->skin();
}

QSize SkinnableComponent::sizeHint() const
{
    Skin* s = sizingSkin();
    return s ? s->sizeHint() : Component::sizeHint();
}

QSize SkinnableComponent::minimumSizeHint() const
{
    Skin* s = sizingSkin();
    return s ? s->minimumSizeHint() : Component::minimumSizeHint();
}

bool SkinnableComponent::hasHeightForWidth() const
{
    Skin* s = sizingSkin();
    return s ? s->hasHeightForWidth() : Component::hasHeightForWidth();
}

int SkinnableComponent::heightForWidth(int width) const
{
    Skin* s = sizingSkin();
    return s ? s->heightForWidth(width) : Component::heightForWidth(width);
}

QList<SkinPartInfo> SkinnableComponent::skinParts() const
{
    return {};
}

SkinClass SkinnableComponent::defaultSkinClass() const
{
    return {};
}

QString SkinnableComponent::getCurrentSkinState() const
{
    return isEnabled() ? QStringLiteral("normal") : QStringLiteral("disabled");
}

void SkinnableComponent::partAdded(const QString&, QObject*) {}

void SkinnableComponent::partRemoved(const QString&, QObject*) {}

void SkinnableComponent::createChildren()
{
    skin();
}

int SkinnableComponent::resizeGetHeight(int newWidth)
{
    Skin* s = skin();
    if (s && s->hasHeightForWidth())
        return s->heightForWidth(newWidth);
    return s ? s->sizeHint().height() : height();
}

void SkinnableComponent::resizeEvent(QResizeEvent* event)
{
    if (_skin)
        _skin->setGeometry(QRect(QPoint(), event->size()));
    Component::resizeEvent(event);
}

void SkinnableComponent::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange)
        invalidateSkinState();
    Component::changeEvent(event);
}

} // namespace vx::platform::ui
