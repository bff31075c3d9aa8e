#include "attendee/infra/view/components/CheckBoxAttendee.h"

#include "attendee/infra/view/skins/MarkButtonSkins.h"

namespace vx::attendee {

using namespace platform::ui;

MarkButtonAttendee::MarkButtonAttendee(QWidget* parent) : ToggleButton(parent) {}

void MarkButtonAttendee::setSize(qreal size)
{
    _size = size;
    updateGeometry();
    update();
}

void MarkButtonAttendee::setLabelColor(const std::optional<QColor>& color)
{
    _labelColor = color;
    update();
}

void MarkButtonAttendee::setLabelBold(bool bold)
{
    _labelBold = bold;
    updateGeometry();
    update();
}

void CheckBoxAttendee::createChildren()
{
    if (skinClass().metaObject() != &MobileCheckBoxAttendeeGreenSkin::staticMetaObject)
        setSkinClass(SkinClass::of<MobileCheckBoxAttendeeSkin>());
    ToggleButton::createChildren();
}

void RadioButtonAttendee::createChildren()
{
    setSkinClass(SkinClass::of<RadioButtonAttendeeSkinMobile>());
    ToggleButton::createChildren();
}

void RadioButtonAttendee::clicked()
{
    if (isSelected())
        return;
    setSelected(true);
    if (QWidget* parent = parentWidget()) {
        for (auto* other : parent->findChildren<RadioButtonAttendee*>(Qt::FindDirectChildrenOnly))
            if (other != this && other->groupName() == _groupName)
                other->setSelected(false);
    }
    dispatchEvent(QString::fromLatin1(CHANGE));
}

} // namespace vx::attendee
