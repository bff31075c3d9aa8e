#pragma once

#include "platform/ui/Button.h"

#include <QPointer>

namespace vx::attendee::directory {

class RelatedEventsButtonsGroup;

// A dot of the related-events carousel: no label and no icon, a pointing
// hand, its event's index as its value. A tap selects it in its group.
class RelatedEventRadioButton : public platform::ui::ToggleButton {
    Q_OBJECT
public:
    explicit RelatedEventRadioButton(QWidget* parent = nullptr);

    int value() const { return _value; }
    void setValue(int value) { _value = value; }
    RelatedEventsButtonsGroup* group() const { return _group; }
    void setGroup(RelatedEventsButtonsGroup* group) { _group = group; }

protected:
    platform::ui::SkinClass defaultSkinClass() const override;
    void clicked() override;

private:
    int _value = 0;
    QPointer<RelatedEventsButtonsGroup> _group;
};

// The dots' radio group: its selected value is the index of the shown event,
// -1 while none is selected. Every change of the selection, made in code or
// by a tap, raises changed().
class RelatedEventsButtonsGroup : public QObject {
    Q_OBJECT
public:
    explicit RelatedEventsButtonsGroup(QObject* parent = nullptr);

    void addButton(RelatedEventRadioButton* button);
    QList<RelatedEventRadioButton*> buttons() const;
    int numRadioButtons() const { return int(_buttons.size()); }
    int selectedValue() const { return _selectedValue; }
    // A value no dot carries selects none.
    void setSelectedValue(int value);

signals:
    void changed();

private:
    QList<QPointer<RelatedEventRadioButton>> _buttons;
    int _selectedValue = -1;
};

} // namespace vx::attendee::directory
