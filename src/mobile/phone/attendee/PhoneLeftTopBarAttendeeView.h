#pragma once

#include "attendee/topbar/view/TopBarAttendeeInterface.h"
#include "mobile/phone/PhoneTopBar.h"

#include "platform/ui/Label.h"

namespace vx::infra {
class UserImageSmartLoader;
}
namespace vx::platform::ui {
class Button;
} // namespace vx::platform::ui

namespace vx::mobile {

struct PhoneUserBarStyle {
    PhoneTopBarStyle bar;
    int pictureSize = 0;
    platform::ui::LabelStyle name;
    platform::ui::LabelStyle company;
    int lineGap = 2;   // between the name and the company, from the bar's middle
    int lineSlack = 4; // a line's height above its font's pixel size
    QString settingsGlyph = QStringLiteral(":/assets/mobile/phone/attendee/user_settings.svg"); // in the bar's glyph colour

    static const PhoneUserBarStyle& standard();
};

// The user bar at the head of the phone's side menu: the attendee's
// picture, name and company, and the settings button. Of the top bar
// contract it fills the user half only.
class PhoneLeftTopBarAttendeeView : public PhoneTopBar, public attendee::topbar::TopBarAttendeeInterface {
    Q_OBJECT
public:
    static inline const QString SETTING_PHONE_CLICK_EVENT = QStringLiteral("SETTING_PHONE_CLICK_EVENT");

    explicit PhoneLeftTopBarAttendeeView(const PhoneUserBarStyle& style = PhoneUserBarStyle::standard(),
                                         QWidget* parent = nullptr);
    ~PhoneLeftTopBarAttendeeView() override;

    platform::ui::Component* component() override { return this; }
    void setUserImageUrl(const QString& address) override;
    void setUserName(const QString& name) override;
    void setUserCompnay(const QString& company) override;

    infra::UserImageSmartLoader* userImage() const { return _userImage; }
    platform::ui::Label* userName() const { return _userName; }
    platform::ui::Label* companyName() const { return _companyName; }
    platform::ui::Button* settingButton() const { return _settingButton; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    PhoneUserBarStyle _st;
    infra::UserImageSmartLoader* _userImage;
    platform::ui::Label* _userName;
    platform::ui::Label* _companyName;
    platform::ui::Button* _settingButton;
};

} // namespace vx::mobile
