#pragma once

#include "attendee/infra/AttendeeMediatorNames.h"
#include "common/helpScreen/model/HelpScreenItemData.h"
#include "common/infra/view/popup/BaseMediator.h"
#include "common/infra/view/popup/NotificationTableMediator.h"
#include "platform/mvc/NotificationTable.h"

namespace vx::mobile {

class PhoneSettingsView;

// The phone's settings screen: each row opens its feature; refresh and
// logout ask first. A confirmed logout blanks the recent events' tickets,
// disconnects and closes the screen.
class PhoneSettingsMediator : public infra::NotificationTableMediator<PhoneSettingsMediator, infra::BaseMediator> {
    VX_QUALIFIED_CLASS(vx::attendee::AttendeeMediatorNames::Qualified::PHONE_SETTINGS_MEDIATOR)
public:
    static inline const QString NAME = QString::fromLatin1(QUALIFIED_NAME);
    // The phone's help pictures, built in from assets/help.
    static inline const QString HelpScreen1 = QStringLiteral(":/help/phone/HelpScreen1.png");
    static inline const QString HelpScreen2 = QStringLiteral(":/help/phone/HelpScreen2.png");

    PhoneSettingsMediator(infra::EntityPK pk, PhoneSettingsView* view, QWidget* container, bool isPopup);

    static std::shared_ptr<PhoneSettingsMediator> create(const infra::EntityPK& pk, QWidget* container = nullptr,
                                                         bool isPopup = false, const std::any& data = {});
    static std::shared_ptr<PhoneSettingsMediator> createUsingComponent(const infra::EntityPK& pk,
                                                                       PhoneSettingsView* view, QWidget* container,
                                                                       bool isPopup);
    PhoneSettingsView* settingsView() const;
    // The pages in the type the help overlay reads.
    static common::helpScreen::HelpScreenPages helpPages();

protected:
    void init(platform::ui::Event* event = nullptr) override;
    void setupPrivileged() override { setup(); }
    void setupUnprivileged() override { setup(); }

private:
    friend NotificationTableMediator;
    // Each name the mediator answers, with its answer; the names are its interests.
    static const platform::mvc::NotificationTable<PhoneSettingsMediator>& notifications();
    void setup();
    void on(const QString& event, std::function<void()> reaction);
    void confirm(const platform::mvc::Message<bool>& forward, const char* titleKey, const char* title,
                 const char* questionKey, const char* question, const char* buttonKey, const char* button,
                 const char* cancelKey);
    void logout();

    QString _touURL;
    QString _ppURL;
};

} // namespace vx::mobile
