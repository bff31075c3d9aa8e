#include "attendee/infra/view/components/ButtonAttendee.h"

#include "attendee/infra/view/skins/ColorableButtonSkins.h"
#include "platform/ui/ButtonSkin.h"

#include <QFontMetrics>

namespace vx::attendee {

using namespace platform::ui;

ButtonAttendee::ButtonAttendee(QWidget* parent) : Button(parent) {}

void ButtonAttendee::setTruncateLabel(bool truncate)
{
    if (!truncate)
        return;
    _truncateLabel = true;
    applyTruncation();
}

void ButtonAttendee::partAdded(const QString& name, QObject* part)
{
    Button::partAdded(name, part);
    if (name == QLatin1String("labelDisplay"))
        if (auto* text = qobject_cast<TextPart*>(part))
            connect(text, &TextPart::changed, this, [this] { applyTruncation(); });
    applyTruncation();
}

void ButtonAttendee::resizeEvent(QResizeEvent* event)
{
    Button::resizeEvent(event);
    applyTruncation();
}

// The skins draw one line and elide what does not fit; a cut label offers
// its full text as a tooltip. Skins that are not button skins show no label
// text to cut.
void ButtonAttendee::applyTruncation()
{
    if (!_truncateLabel)
        return;
    const auto* buttonSkin = qobject_cast<const ButtonSkin*>(skin());
    if (!buttonSkin)
        return;
    const ButtonStyle& st = buttonSkin->style();
    const int available = width() - st.padding.left() - st.padding.right()
                          - (icon().isNull() ? 0 : st.iconSize.width() + st.iconSpacing);
    const bool cut = QFontMetrics(st.font).horizontalAdvance(label()) > available;
    setToolTip(cut ? label() : QString());
}

ToggleButtonAttendee::ToggleButtonAttendee(QWidget* parent) : ToggleButton(parent) {}

SkinClass ToggleButtonAttendee::defaultSkinClass() const
{
    return SkinClass::of<ColorableToggleButtonSkin>();
}

} // namespace vx::attendee
