/*
 * Keeps the carousel's dots and their group in step. A tapped dot in a group does not select
 * itself but hands its value to the group, which updates the dots and then reports the change.
 */
#include "attendee/directory/view/components/RelatedEventRadioButton.h"

#include "attendee/directory/view/skins/DirectorySkins.h"

namespace vx::attendee::directory {

RelatedEventRadioButton::RelatedEventRadioButton(QWidget* parent) : ToggleButton(parent)
{
    setCursor(Qt::PointingHandCursor);
}

platform::ui::SkinClass RelatedEventRadioButton::defaultSkinClass() const
{
    return platform::ui::SkinClass::of<RelatedEventsRadioButtonSkin>();
}

void RelatedEventRadioButton::clicked()
{
    // A tap on the shown event's dot changes nothing.
    if (isSelected())
        return;
    if (_group)
        _group->setSelectedValue(_value);
    else
        setSelected(true);
}

RelatedEventsButtonsGroup::RelatedEventsButtonsGroup(QObject* parent) : QObject(parent) {}

void RelatedEventsButtonsGroup::addButton(RelatedEventRadioButton* button)
{
    button->setGroup(this);
    _buttons << button;
}

QList<RelatedEventRadioButton*> RelatedEventsButtonsGroup::buttons() const
{
    QList<RelatedEventRadioButton*> out;
    // A dot destroyed elsewhere leaves a null QPointer, which is skipped.
    for (const auto& b : _buttons)
        if (b)
            out << b;
    return out;
}

void RelatedEventsButtonsGroup::setSelectedValue(int value)
{
    bool found = false;
    for (RelatedEventRadioButton* b : buttons()) {
        b->setSelected(b->value() == value);
        found = found || b->value() == value;
    }
    const int selected = found ? value : -1;
    // The dots are set by now, but the same value again emits nothing. With dots 0 to 2, a value
    // of 7 gives -1.
    if (selected == _selectedValue)
        return;
    _selectedValue = selected;
    emit changed();
}

} // namespace vx::attendee::directory
