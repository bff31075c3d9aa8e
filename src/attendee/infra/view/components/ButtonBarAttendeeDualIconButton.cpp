#include "attendee/infra/view/components/ButtonBarAttendeeDualIconButton.h"

#include "attendee/infra/view/skins/TabBarButtonAttendeeSkin.h"
#include "platform/ui/ImageView.h"

namespace vx::attendee {

using namespace platform::ui;

ButtonBarAttendeeDualIconButton::ButtonBarAttendeeDualIconButton(QWidget* parent) : ToggleButton(parent) {}

void ButtonBarAttendeeDualIconButton::setData(std::shared_ptr<TabBarAttendeeDualIconData> data)
{
    _data = std::move(data);
    setLabel(_data ? _data->label : QString());
    invalidateSkinState();
}

void ButtonBarAttendeeDualIconButton::setCornerRadius(std::optional<qreal> radius)
{
    _cornerRadius = radius;
    if (auto* s = skin())
        s->update();
}

void ButtonBarAttendeeDualIconButton::setFillColors(const QVariant& colours)
{
    _fillColors = colours;
    if (auto* s = skin())
        s->update();
}

QList<SkinPartInfo> ButtonBarAttendeeDualIconButton::skinParts() const
{
    return ToggleButton::skinParts() << SkinPartInfo{QStringLiteral("iconElement"), false};
}

SkinClass ButtonBarAttendeeDualIconButton::defaultSkinClass() const
{
    return SkinClass::of<TabBarButtonAttendeeSkin>();
}

void ButtonBarAttendeeDualIconButton::showIcon(const QString& url) const
{
    auto* element = const_cast<ButtonBarAttendeeDualIconButton*>(this)->findPart<ImageView>(QStringLiteral("iconElement"));
    if (!element)
        return;
    element->setVisible(!url.isEmpty());
    if (!url.isEmpty())
        element->setSource(url);
}

// The icon follows the state: the normal icon in the three selected states
// that are not disabled, the disabled icon in the other five.
QString ButtonBarAttendeeDualIconButton::getCurrentSkinState() const
{
    const QString state = ToggleButton::getCurrentSkinState();
    if (_data) {
        const bool normal = state == QLatin1String("upAndSelected") || state == QLatin1String("overAndSelected")
                            || state == QLatin1String("downAndSelected");
        showIcon(normal ? _data->iconNormalURL : _data->iconDisabledURL);
    }
    return state;
}

void ButtonBarAttendeeDualIconButton::partAdded(const QString& name, QObject* part)
{
    ToggleButton::partAdded(name, part);
    // The next state computation corrects this first guess.
    if (name == QLatin1String("iconElement") && _data)
        showIcon(_data->iconNormalURL);
}

} // namespace vx::attendee
