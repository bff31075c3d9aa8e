/*
 * Declares the PIN popup's content view and the style it is drawn with. The view reads its style
 * through a reference and creates its label and input late, in createChildren(), so both accessors
 * need a view that has been created.
 */
#pragma once

#include "common/infra/view/popup/PopableInterfaces.h"
#include "platform/ui/Component.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"

namespace vx::common::mobileInput {
class MobileTextInput;
}
namespace vx::platform::ui {
class Label;
}

namespace vx::attendee::networking {

struct LinkedInPinCodeViewStyle {
    int width = 0;
    platform::ui::Box body;
    platform::ui::LabelStyle text;

    static const LinkedInPinCodeViewStyle& standard();
};

// Asks for the PIN that LinkedIn shows after signing in: a label and a
// one-line input; the popup's one button, Send, raises SEND.
class LinkedInPinCodeView : public platform::ui::Component, public infra::PopableComponentI {
    Q_OBJECT
public:
    static inline const QString SEND =
        QStringLiteral("send_com.kestrova.attendee.networking.view.components.LinkedInPinCodeView");

    explicit LinkedInPinCodeView(QWidget* parent = nullptr,
                                 const LinkedInPinCodeViewStyle& style = LinkedInPinCodeViewStyle::standard());
    ~LinkedInPinCodeView() override;

    // Null until createChildren() has run, as is pinCode().
    platform::ui::Label* label() const { return _label; }
    common::mobileInput::MobileTextInput* pinCode() const { return _pinCode; }

    QList<infra::TitleWindowButtonObject> popupButtons() const override;
    QSize sizeHint() const override;

protected:
    void createChildren() override;

private:
    // A reference, not a copy: a style passed to the constructor must live as long as the view, so
    // never pass a temporary.
    const LinkedInPinCodeViewStyle& _st;
    platform::ui::Label* _label = nullptr;
    common::mobileInput::MobileTextInput* _pinCode = nullptr;
};

} // namespace vx::attendee::networking
