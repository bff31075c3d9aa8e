/*
 * Lays out the user bar: picture at the left, settings button at the right, name above company in
 * the space between. The constructor makes the parts and their skins, the setters only pass values
 * on to them, and resizeEvent alone gives them their places. A click on the button leaves as the
 * bar's own event.
 */
#include "mobile/phone/attendee/PhoneLeftTopBarAttendeeView.h"

#include "common/infra/view/components/UserImageSmartLoader.h"
#include "common/infra/view/style/AttendeePalette.h"
#include "mobile/phone/PhoneLook.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Scale.h"
#include "platform/ui/style/TextRamp.h"


namespace vx::mobile {

using namespace platform::ui;

const PhoneUserBarStyle& PhoneUserBarStyle::standard()
{
    // Built on the first call and kept, so the scale, look and palette values read then hold for
    // the rest of the run.
    static const PhoneUserBarStyle style = [] {
        PhoneUserBarStyle st;
        st.bar = {.height = scaled(56),
                  .minimumWidth = scaled(200),
                  .padding = scaled(8),
                  .buttonSize = scaled(36),
                  .top = phoneLook().hoodTop,
                  .bottom = phoneLook().hoodBottom,
                  .glyph = phoneLook().iconWhite};
        st.pictureSize = scaled(40);
        st.name = LabelStyle::text(textRamp().heading(QFont::Bold), infra::attendeePalette().phoneTopBarText);
        st.company = LabelStyle::text(textRamp().body(), infra::attendeePalette().phoneTopBarCompany);
        return st;
    }();
    return style;
}

PhoneLeftTopBarAttendeeView::PhoneLeftTopBarAttendeeView(const PhoneUserBarStyle& style, QWidget* parent)
    : PhoneTopBar(style.bar, parent), _st(style), _userImage(new infra::UserImageSmartLoader(this)),
      _userName(new Label(this)), _companyName(new Label(this)),
      _settingButton(glyphButton(QStringLiteral("_settingButton"), style.settingsGlyph))
{
    setObjectName(QStringLiteral("userMenu"));
    _userImage->setObjectName(QStringLiteral("userImage"));
    _userName->setObjectName(QStringLiteral("_userName"));
    _companyName->setObjectName(QStringLiteral("_companyName"));
    _userName->setSkinClass(SkinClass::of<LabelSkin>(_st.name));
    _companyName->setSkinClass(SkinClass::of<LabelSkin>(_st.company));
    // The click goes out again from the bar, so a listener need not reach for the button.
    _settingButton->addEventListener(QString::fromLatin1(Button::CLICK), this,
                                     [this](Event&) { dispatchEvent(SETTING_PHONE_CLICK_EVENT); });
}

PhoneLeftTopBarAttendeeView::~PhoneLeftTopBarAttendeeView() = default;

void PhoneLeftTopBarAttendeeView::setUserImageUrl(const QString& address)
{
    _userImage->setSource(address);
}

void PhoneLeftTopBarAttendeeView::setUserName(const QString& name)
{
    _userName->setText(name);
}

void PhoneLeftTopBarAttendeeView::setUserCompnay(const QString& company)
{
    _companyName->setText(company);
}

void PhoneLeftTopBarAttendeeView::resizeEvent(QResizeEvent* event)
{
    Component::resizeEvent(event);
    const int h = height();
    _userImage->setGeometry(_st.bar.padding, (h - _st.pictureSize) / 2, _st.pictureSize, _st.pictureSize);
    // With width 200, padding 8, picture 40 and button 36, the text starts at x = 56, the button
    // at 156, and the text is 156 - 56 - 8 = 92 wide. A bar too narrow gives 0, not a negative
    // width.
    const int x = 2 * _st.bar.padding + _st.pictureSize;
    const int right = width() - _st.bar.padding - _st.bar.buttonSize;
    _settingButton->setGeometry(right, (h - _st.bar.buttonSize) / 2, _st.bar.buttonSize, _st.bar.buttonSize);
    const int textWidth = std::max(0, right - x - _st.bar.padding);
    // The fonts must be set in pixels, since QFont::pixelSize() is -1 for one set in points. With
    // height 56, font 16, gap 2 and slack 4, the name covers 10 to 30 and the company starts at
    // 30.
    _userName->setGeometry(x, h / 2 - _st.name.font.pixelSize() - _st.lineGap, textWidth,
                           _st.name.font.pixelSize() + _st.lineSlack);
    _companyName->setGeometry(x, h / 2 + _st.lineGap, textWidth, _st.company.font.pixelSize() + _st.lineSlack);
}

} // namespace vx::mobile
