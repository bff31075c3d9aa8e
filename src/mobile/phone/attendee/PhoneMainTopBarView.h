#pragma once

#include "mobile/phone/PhoneTopBar.h"

#include "platform/ui/Label.h"

namespace vx::platform::ui {
class ImageView;
} // namespace vx::platform::ui

namespace vx::mobile {

struct PhoneMainTopBarStyle {
    PhoneTopBarStyle bar;
    int nowLiveWidth = 0;
    platform::ui::LabelStyle title;
    platform::ui::LabelStyle nowLive;
    // The buttons' glyph files, drawn in the bar's glyph colour.
    QString menuGlyph = QStringLiteral(":/assets/mobile/phone/attendee/menu.svg");
    QString backGlyph = QStringLiteral(":/assets/mobile/phone/attendee/back.svg");
    QString settingsGlyph = QStringLiteral(":/assets/mobile/phone/attendee/settings.svg");

    static const PhoneMainTopBarStyle& standard();
};

// The top bar of the phone's main area: the menu, back and settings buttons,
// the title or the venue's logo, and the now-live call-out. Its taps become
// plain events on the view; the settings button only clicks.
class PhoneMainTopBarView : public PhoneTopBar {
    Q_OBJECT
public:
    static inline const QString PHONE_MENU_BUTTON_CLICK = QStringLiteral("PHONE_MENU_BUTTON_CLICK");
    static inline const QString PHONE_BACK_BUTTON_CLICK = QStringLiteral("PHONE_BACK_BUTTON_CLICK");
    static inline const QString NOW_LIVE_BUTTON_CLICK = QStringLiteral("NOW_LIVE_BUTTON_CLICK");

    explicit PhoneMainTopBarView(const PhoneMainTopBarStyle& style = PhoneMainTopBarStyle::standard(),
                                 QWidget* parent = nullptr);
    ~PhoneMainTopBarView() override;

    platform::ui::Button* menuButton() const { return _menuButton; }
    platform::ui::Button* backButton() const { return _backButton; }
    platform::ui::Button* settingButton() const { return _settingButton; }
    platform::ui::Label* titleDisplay() const { return _titleDisplay; }
    platform::ui::ImageView* mobileLogoImage() const { return _mobileLogoImage; }
    QWidget* nowLiveGroup() const { return _nowLiveGroup; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void layoutBar();

    PhoneMainTopBarStyle _st;
    platform::ui::Button* _menuButton;
    platform::ui::Button* _backButton;
    platform::ui::Button* _settingButton;
    platform::ui::Label* _titleDisplay;
    platform::ui::ImageView* _mobileLogoImage;
    QWidget* _nowLiveGroup;
};

} // namespace vx::mobile
