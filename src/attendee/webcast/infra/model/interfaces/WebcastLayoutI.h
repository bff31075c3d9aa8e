#pragma once

#include <QList>
#include <QString>

#include <memory>

class QWidget;

namespace vx::flashproxy::event {
struct SpeakerFDTO;
}
namespace vx::infra {
class FlashVarsProxyI;
class StatusAlertsStrip;
} // namespace vx::infra
namespace vx::platform::ui {
class Component;
class Label;
} // namespace vx::platform::ui

namespace vx::attendee::webcast {

class BaseWebcastTemplate;
class KestrovaWebcastProxyInterface;
class SubtitleView;
class SwitchStateButton;
class WebcastInformationContainer;
class WebcastPromoAd;
class WebcastSponsorCrossFadeHorizontal;

// The main webcast view as the layout mediator drives it, on either device. A
// view that lacks a part gives none for it (the phone has no template, no
// information bar, no course-activity header); callers test before use. The
// phone-only calls at the end do nothing on a tablet.
class WebcastLayoutI {
public:
    // Raised on the view, with false, when the stage (the top-level window)
    // has left full screen; entering it is not passed on.
    static inline const QString STAGE_FULL_SCREEN = QStringLiteral("fullScreen");

    virtual ~WebcastLayoutI() = default;

    // The view itself, on which its events are raised.
    virtual platform::ui::Component* layoutComponent() = 0;

    virtual BaseWebcastTemplate* templateSkin() const = 0;
    virtual SwitchStateButton* switchButton() = 0;
    virtual WebcastInformationContainer* webcastInformationContainer() = 0;
    virtual WebcastSponsorCrossFadeHorizontal* sponsors() = 0;
    virtual WebcastPromoAd* webcastPromoAd() = 0;
    virtual SubtitleView* subtitleView() = 0;
    virtual platform::ui::Label* activityNameLabel() const = 0;
    virtual QWidget* activityHeaderGroup() const = 0;
    virtual QWidget* activityFooterGroup() const = 0;
    virtual QWidget* activityCompleteIcon() const = 0;
    virtual platform::ui::Label* activityCompleteLabel() const = 0;
    virtual infra::StatusAlertsStrip* statusAlertsStrip() = 0;
    virtual void setCurrentState(const QString& state) = 0;
    virtual void setSpeakers(const QList<std::shared_ptr<flashproxy::event::SpeakerFDTO>>& speakers,
                             const QString& staticBaseUrl) = 0;
    virtual void setTemplate(const QString& name) = 0;
    virtual void dispatchFullScreen(bool on) = 0;
    virtual void dispatchPromotionEnabled() = 0;
    virtual void showTwitter() = 0;
    virtual void hideTwitter() = 0;
    virtual void showYammer() = 0;
    virtual void hideYammer() = 0;
    virtual void showQnA() = 0;
    virtual void hideQnA() = 0;

    // The phone view's own subtitle switch, information tabs and new-slide picture.
    virtual void enableSubs() {}
    virtual void disableSubs() {}
    virtual void refreshInformation(const std::shared_ptr<KestrovaWebcastProxyInterface>& /*model*/,
                                    const std::shared_ptr<infra::FlashVarsProxyI>& /*flashVars*/)
    {
    }
    virtual void setSlideNotificationVisible(bool /*visible*/) {}
};

} // namespace vx::attendee::webcast
