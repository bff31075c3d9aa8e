#pragma once

#include "attendee/webcast/infra/model/interfaces/WebcastLayoutI.h"

#include <QPointer>

namespace vx::attendee::webcast {

class PhoneWebcastLayoutI;

// The phone webcast view seen as the layout mediator's view: the phone's own
// switch, template, subtitle, slide-notice, status-strip and information calls
// pass through; the tablet-only parts (templates, side panels, information
// bar, sponsors, course activity) are absent and their calls do nothing.
// Every call is dropped once the view is gone.
class PhoneLayoutAdapter : public WebcastLayoutI {
public:
    PhoneLayoutAdapter(PhoneWebcastLayoutI& phone, platform::ui::Component& view);

    platform::ui::Component* layoutComponent() override { return _view; }

    BaseWebcastTemplate* templateSkin() const override { return nullptr; }
    SwitchStateButton* switchButton() override { return nullptr; }
    WebcastInformationContainer* webcastInformationContainer() override { return nullptr; }
    WebcastSponsorCrossFadeHorizontal* sponsors() override { return nullptr; }
    WebcastPromoAd* webcastPromoAd() override { return nullptr; }
    SubtitleView* subtitleView() override;
    platform::ui::Label* activityNameLabel() const override { return nullptr; }
    QWidget* activityHeaderGroup() const override { return nullptr; }
    QWidget* activityFooterGroup() const override { return nullptr; }
    QWidget* activityCompleteIcon() const override { return nullptr; }
    platform::ui::Label* activityCompleteLabel() const override { return nullptr; }
    infra::StatusAlertsStrip* statusAlertsStrip() override;
    void setCurrentState(const QString& state) override;
    void setSpeakers(const QList<std::shared_ptr<flashproxy::event::SpeakerFDTO>>&, const QString&) override {}
    void setTemplate(const QString& name) override;
    void dispatchFullScreen(bool) override {}
    void dispatchPromotionEnabled() override {}
    void showTwitter() override {}
    void hideTwitter() override {}
    void showYammer() override {}
    void hideYammer() override {}
    void showQnA() override {}
    void hideQnA() override {}

    void enableSubs() override;
    void disableSubs() override;
    void refreshInformation(const std::shared_ptr<KestrovaWebcastProxyInterface>& model,
                            const std::shared_ptr<infra::FlashVarsProxyI>& flashVars) override;
    void setSlideNotificationVisible(bool visible) override;

private:
    // The phone contract while the view lives, else none.
    PhoneWebcastLayoutI* phone() const { return _view ? _phone : nullptr; }

    PhoneWebcastLayoutI* _phone;
    QPointer<platform::ui::Component> _view;
};

} // namespace vx::attendee::webcast
