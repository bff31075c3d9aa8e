#pragma once

#include "common/infra/view/popup/BaseMediator.h"

namespace vx::attendee::topbar {
struct HelpScreenItemData;
}

namespace vx::mobile {

class PhoneSettingsView;

// The phone's settings screen: each row opens its feature; refresh and
// logout ask first. A confirmed logout blanks the recent events' tickets,
// disconnects and closes the screen.
class PhoneSettingsMediator : public infra::BaseMediator {
    VX_QUALIFIED_CLASS("com.kestrova.mobile.phone.attendee.mediators.PhoneSettingsMediator")
public:
    static inline const QString NAME = QString::fromLatin1(QUALIFIED_NAME);
    static inline const QString HelpScreen1 = QStringLiteral(":/mobile/phone/HelpScreen1.png");
    static inline const QString HelpScreen2 = QStringLiteral(":/mobile/phone/HelpScreen2.png");

    PhoneSettingsMediator(infra::EntityPK pk, PhoneSettingsView* view, QWidget* container, bool isPopup);

    static std::shared_ptr<PhoneSettingsMediator> create(const infra::EntityPK& pk, QWidget* container = nullptr,
                                                         bool isPopup = false, const std::any& data = {});
    static std::shared_ptr<PhoneSettingsMediator> createUsingComponent(const infra::EntityPK& pk,
                                                                       PhoneSettingsView* view, QWidget* container,
                                                                       bool isPopup);
    PhoneSettingsView* settingsView() const;
    static QList<attendee::topbar::HelpScreenItemData> helpPages();

    QStringList listNotificationInterests() const override;
    void execute(const platform::mvc::Notification& notification) override;

protected:
    void init(platform::ui::Event* event = nullptr) override;
    void setupPrivileged() override { setup(); }
    void setupUnprivileged() override { setup(); }

private:
    void setup();
    void on(const QString& event, std::function<void()> reaction);
    void confirm(const QString& forward, const char* titleKey, const char* title, const char* questionKey,
                 const char* question, const char* buttonKey, const char* button, const char* cancelKey);
    void logout();

    QString _touURL;
    QString _ppURL;
};

} // namespace vx::mobile
