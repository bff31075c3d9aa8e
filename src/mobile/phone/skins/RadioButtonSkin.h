#pragma once

#include "mobile/phone/skins/PhoneButtonSkins.h"
#include "platform/ui/Skin.h"

namespace vx::mobile {

// The phone radio button: the catalogue's empty circle in the plain states,
// its filled one in the selected states, and the label beside it. It starts
// in "disabledAndSelected" until its host names a state; nothing fades.
class RadioButtonSkin : public platform::ui::Skin {
    Q_OBJECT
public:
    explicit RadioButtonSkin(const PhoneButtonStyle& style = PhoneButtonStyle::radio(), QWidget* parent = nullptr);

    // The catalogue entry drawn now.
    QString shownPicture() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    PhoneButtonStyle _st;
    platform::ui::TextPart* _label;
};

} // namespace vx::mobile
