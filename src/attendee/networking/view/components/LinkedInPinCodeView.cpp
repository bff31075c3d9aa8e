/*
 * Builds the content of a PIN popup and the button that goes with it. createChildren() stacks the
 * label and the input in a layout, from which sizeHint() later takes the height, while
 * popupButtons() hands out a button that only raises an event. The typed PIN is not in that event;
 * a listener reads it from pinCode().
 */
#include "attendee/networking/view/components/LinkedInPinCodeView.h"

#include "common/infra/model/CaptionDictionary.h"
#include "common/infra/view/style/AttendeePalette.h"
#include "common/mobileInput/MobileTextInput.h"
#include "platform/ui/PopupContent.h"
#include "platform/ui/Scale.h"
#include "platform/ui/style/Derive.h"

#include <QLayout>
#include <QPointer>

namespace vx::attendee::networking {

using namespace platform::ui;

const LinkedInPinCodeViewStyle& LinkedInPinCodeViewStyle::standard()
{
    const infra::AttendeePalette& p = infra::attendeePalette();
    LabelStyle text = derive(LabelStyle::standard(), [&](LabelStyle& st) {
        st.color = p.text;
        st.wordWrap = true;
    });
    // Built once, on the first call, so it keeps the palette colour of that moment. Being static,
    // it also outlives the views that refer to it.
    static const LinkedInPinCodeViewStyle style{
        .width = scaled(260),
        .body = {.padding = scaled(QMargins(10, 8, 10, 8)), .spacing = scaled(8), .align = {}},
        .text = text,
    };
    return style;
}

LinkedInPinCodeView::LinkedInPinCodeView(QWidget* parent, const LinkedInPinCodeViewStyle& style)
    : Component(parent), _st(style)
{
    setObjectName(QStringLiteral("linkedInPinCodeView"));
}

LinkedInPinCodeView::~LinkedInPinCodeView() = default;

void LinkedInPinCodeView::createChildren()
{
    _label = new Label(
        infra::caption("attendee.networking.linked.in.pin.text", "Enter the PIN code that LinkedIn shows you"), this);
    _label->setSkinClass(SkinClass::of<LabelSkin>(_st.text));
    _pinCode = new common::mobileInput::MobileTextInput(this);
    _pinCode->setObjectName(QStringLiteral("pinCode"));
    PopupContent(this, _st.body).add(_label).add(_pinCode);
}

QSize LinkedInPinCodeView::sizeHint() const
{
    // The width is fixed by the style. Before createChildren() has made a layout the height is -1,
    // Qt's mark for no preferred size.
    const QSize content = layout() ? layout()->totalSizeHint() : QSize();
    return {_st.width, content.height()};
}

QList<infra::TitleWindowButtonObject> LinkedInPinCodeView::popupButtons() const
{
    // The returned button may outlive the view, so its handler holds a guarded pointer and does
    // nothing once the view is gone.
    QPointer<LinkedInPinCodeView> guard(const_cast<LinkedInPinCodeView*>(this));
    return {infra::TitleWindowButtonObject(infra::caption("attendee.networking.linked.in.send", "Send"),
                                           QIcon(), [guard](Event&) {
                                               if (guard)
                                                   guard->dispatchEvent(SEND);
                                           })};
}

} // namespace vx::attendee::networking
