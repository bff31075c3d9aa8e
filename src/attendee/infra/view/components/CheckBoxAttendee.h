#pragma once

#include "platform/ui/Button.h"

namespace vx::attendee {

// The client's check box. When it has initialised it wears the attendee
// check-box skin unless the green one was chosen; a skin set later stays.
class CheckBoxAttendee : public platform::ui::ToggleButton {
    Q_OBJECT
public:
    explicit CheckBoxAttendee(QWidget* parent = nullptr);

protected:
    void createChildren() override;
};

// The client's radio button: selecting it clears the other radio buttons of
// its group among its siblings; a click on a selected one changes nothing.
// When it has initialised it wears the attendee radio skin, whatever was
// set before.
class RadioButtonAttendee : public platform::ui::ToggleButton {
    Q_OBJECT
public:
    explicit RadioButtonAttendee(QWidget* parent = nullptr);

    const QString& groupName() const { return _groupName; }
    void setGroupName(const QString& name) { _groupName = name; }

protected:
    void createChildren() override;
    void clicked() override;

private:
    QString _groupName;
};

} // namespace vx::attendee
