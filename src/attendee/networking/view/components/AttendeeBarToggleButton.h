#pragma once

#include "platform/ui/Button.h"

namespace vx::attendee::networking {

// A toggle button of the attendee bar whose skin may show a count phrase in
// three text parts: the amount, an out-of text and the total. The button
// keeps no copy of the values; a value that tests false (0, not-a-number, an
// empty text) leaves the part as it was, and a write before the button is
// created lands one frame later.
class AttendeeBarToggleButton : public platform::ui::ToggleButton {
    Q_OBJECT
    Q_PROPERTY(int cornerRadius READ cornerRadius WRITE setCornerRadius)
public:
    explicit AttendeeBarToggleButton(QWidget* parent = nullptr);
    ~AttendeeBarToggleButton() override;

    void setAmount(double amount);
    void setTotal(double total);
    void setOutOfLabel(const QString& text);

    // The horizontal corner radius the skins round their outer end with.
    int cornerRadius() const { return _cornerRadius; }
    void setCornerRadius(int radius);

protected:
    QList<platform::ui::SkinPartInfo> skinParts() const override;

private:
    void write(const QString& partName, const QString& text);

    int _cornerRadius = 2;
};

} // namespace vx::attendee::networking
