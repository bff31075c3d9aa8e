#pragma once

#include "platform/ui/Component.h"
#include "standaloneWebcast/view/WebcastTopBarInterface.h"

namespace vx::platform::ui {
class Button;
class ImageView;
class Label;
} // namespace vx::platform::ui

namespace vx::mobile {

// The phone's top bar for a webcast shown on its own: the attendee's picture,
// name and title, and the menu's buttons.
class PhoneWebcastTopBar : public platform::ui::Component, public standaloneWebcast::WebcastTopBarInterface {
    Q_OBJECT
public:
    explicit PhoneWebcastTopBar(QWidget* parent = nullptr);

    QVariantList menuOptions() const override { return _menuOptions; }
    void setMenuOptions(const QVariantList& options) override { _menuOptions = options; }
    QVariant selectedUserMenuItem() const override { return {}; }
    QWidget* annoucementButton() const override { return nullptr; }
    QWidget* supportButton() const override;
    QWidget* userMenuList() const override { return nullptr; }
    void setPackage(const standaloneWebcast::BrandingPackage&) override {}

    void showAnnouncementsIndication(bool show);
    // The user menu's selection changed: raises MENU_ACTION (not bubbling).
    void userMenuSelectionChanged();

    platform::ui::Button* announcements() const { return _announcements; }
    QWidget* userGroup() const { return _userGroup; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QVariantList _menuOptions;
    QWidget* _userGroup;
    platform::ui::ImageView* _userImage;
    platform::ui::Label* _userName;
    platform::ui::Label* _userTitle;
    platform::ui::Button* _about;
    platform::ui::Button* _announcements;
    platform::ui::Button* _changeLanguage;
    platform::ui::Button* _help;
    platform::ui::Button* _logout;
    platform::ui::Button* _refresh;
    platform::ui::Button* _supportButton;
};

} // namespace vx::mobile
