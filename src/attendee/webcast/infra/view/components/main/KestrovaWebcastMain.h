/*
 * Keeps one set of webcast widgets alive while the layout around them changes. A caller names a
 * layout through setTemplate, which puts a matching template in place, moves the elements into it
 * and raises LAYOUT_READY; setCurrentState separately records what stands in the centre. Two
 * interfaces meet in this one object, so both component accessors return it and both pairs of
 * state accessors work on _lastSwitchState. Full screen has two directions: dispatchFullScreen
 * announces a request as an event, and a filter on the window reports when full screen has ended.
 */
#pragma once

#include "attendee/webcast/bootstrap/KestrovaWebcastInterface.h"
#include "attendee/webcast/infra/model/interfaces/WebcastLayoutI.h"
#include "attendee/webcast/infra/view/templates/BaseWebcastTemplate.h"
#include "platform/ui/Component.h"

#include <QPointer>

class QBoxLayout;

namespace vx::platform::mvc {
class ClientContext;
}

namespace vx::attendee {
class ButtonAttendee;
class SpeakerItem;
} // namespace vx::attendee
namespace vx::flashproxy::event {
struct SpeakerFDTO;
}
namespace vx::infra {
class StatusAlertsStrip;
}
namespace vx::platform::ui {
class Label;
}

namespace vx::attendee::webcast {

class BaseWebcastTemplate;
class QandAView;
class SlidesView;
class SubtitleView;
class SwitchStateButton;
class VideoContainer;
class WebcastInformationContainer;
class WebcastPromoAd;
class WebcastSponsorCrossFadeHorizontal;

// The webcast screen on a tablet: every element of the screen made once, on
// first use, and moved into whichever layout template is shown, between a
// course activity's header and footer.
class KestrovaWebcastMain : public platform::ui::Component, public KestrovaWebcastMainI, public WebcastLayoutI {
    Q_OBJECT
public:
    // Raised once for each placement, not for each new template: an unknown name places the
    // elements again and raises it too, while repeating the current name does not.
    static inline const QString LAYOUT_READY = QStringLiteral("LAYOUT_READY");
    // Raised on the view when its window has left full screen.
    static inline const QString& FULL_SCREEN_CHANGED = WebcastLayoutI::STAGE_FULL_SCREEN;

    explicit KestrovaWebcastMain(QWidget* parent = nullptr);
    ~KestrovaWebcastMain() override;

    // KestrovaWebcastMainI.
    platform::ui::Component* component() override { return this; }
    QWidget* slides() override;
    QWidget* controlBar() override;
    platform::ui::Component* videoContainer() override;
    QWidget* twitterView() override;
    QWidget* yammerView() override;
    QWidget* qna() override;
    QWidget* luckyDrawPresentation() override;
    QWidget* whiteBoardView() override;
    // The unit tests set templates, states and full screen without ever calling this, so those
    // paths have to cope with an empty _model.
    void setWebcastProxy(std::shared_ptr<KestrovaWebcastProxyInterface> model) override;
    void initOSMF() override;
    void setPlayerCdnType(const QString& cdnType) override;
    QString viewState() const override { return _lastSwitchState; }
    void setViewState(const QString& state) override { setCurrentState(state); }
    // These three calls are accepted and do nothing on this view.
    void takeFocus() override {}
    void hidePhoneControls() override {}
    void clearWhiteBoard() override {}
    bool hasNextActivityButton() const override { return true; }
    void setNextActivityEnabled(bool enabled) override;
    void dispatchFullWindow() override;

    // The layout's side (WebcastLayoutI).
    platform::ui::Component* layoutComponent() override { return this; }
    void setTemplate(const QString& name) override;
    // Null until a known name has been set; an unknown name on a fresh view leaves it null.
    BaseWebcastTemplate* templateSkin() const override { return _templateSkin; }
    // A reference into the view, so it reads differently after the next setTemplate. Copy it to
    // compare the layout before and after a change.
    const QString& lastTemplate() const { return _lastTemplate; }
    QString currentState() const { return _lastSwitchState; }
    void setCurrentState(const QString& state) override;
    // Raises the event on every call, even when the value repeats, and does not place the elements
    // itself.
    void dispatchFullScreen(bool on) override;
    void dispatchPromotionEnabled() override;
    void showTwitter() override;
    void hideTwitter() override;
    void showYammer() override;
    void hideYammer() override;
    void showQnA() override;
    void hideQnA() override;
    void setSpeakers(const QList<std::shared_ptr<flashproxy::event::SpeakerFDTO>>& speakers,
                     const QString& staticBaseUrl) override;
    const QList<SpeakerItem*>& speakerItems() const { return _speakers; }

    VideoContainer* videoContainerView();
    SwitchStateButton* switchButton() override;
    SubtitleView* subtitleView() override;
    WebcastInformationContainer* webcastInformationContainer() override;
    WebcastSponsorCrossFadeHorizontal* sponsors() override;
    WebcastPromoAd* webcastPromoAd() override;
    infra::StatusAlertsStrip* statusAlertsStrip() override;
    QWidget* activityHeaderGroup() const override { return _activityHeader; }
    QWidget* activityFooterGroup() const override { return _activityFooter; }
    platform::ui::Label* activityNameLabel() const override { return _activityName; }
    QWidget* activityCompleteIcon() const override { return _completeIcon; }
    platform::ui::Label* activityCompleteLabel() const override { return _completeLabel; }
    ButtonAttendee* closeButton() const { return _closeButton; }
    ButtonAttendee* bottomCloseButton() const { return _bottomCloseButton; }
    ButtonAttendee* nextActivityButton() const { return _nextActivityButton; }

protected:
    // Watching another object's events means returning false for those only looked at; true would
    // keep them from the window itself.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // Deleting a QWidget deletes its children, so the shared elements must have left the old
    // template before it is destroyed.
    void placeElements();
    void showVideoBox();
    // The window above the view changes when the view gets another parent, so the one to watch
    // cannot be settled once in the constructor.
    void watchWindow();

    QBoxLayout* _holder;
    QPointer<BaseWebcastTemplate> _templateSkin;
    QString _lastTemplate;
    QString _lastSwitchState;
    std::shared_ptr<KestrovaWebcastProxyInterface> _model;
    QList<SpeakerItem*> _speakers;
    QPointer<QWidget> _watchedWindow;
    QWidget* _parking;

    // From here to the next activity button the fields have no initialiser and their getters
    // return them as they are, so the constructor must set each one.
    QWidget* _activityHeader;
    QWidget* _activityFooter;
    platform::ui::Label* _activityName;
    QWidget* _completeIcon;
    platform::ui::Label* _completeLabel;
    ButtonAttendee* _closeButton;
    ButtonAttendee* _bottomCloseButton;
    ButtonAttendee* _nextActivityButton;

    // Made on first use.
    VideoContainer* _videoContainer = nullptr;
    // Null means not made yet. Code that only asks whether an element exists should read the
    // field, since calling the getter would create the element.
    QWidget* _controlBar = nullptr;
    SlidesView* _slides = nullptr;
    QWidget* _whiteBoard = nullptr;
    QandAView* _qna = nullptr;
    QWidget* _twitter = nullptr;
    QWidget* _yammer = nullptr;
    QWidget* _luckyDraw = nullptr;
    SwitchStateButton* _switchButton = nullptr;
    SubtitleView* _subtitleView = nullptr;
    WebcastInformationContainer* _information = nullptr;
    WebcastSponsorCrossFadeHorizontal* _sponsors = nullptr;
    WebcastPromoAd* _promoAd = nullptr;
    infra::StatusAlertsStrip* _statusStrip = nullptr;
    QWidget* _backgroundColor = nullptr;
    QWidget* _backgroundImage = nullptr;
};

// Puts the tablet's main webcast view into the client: the webcast module's
// main view is this one.
void registerWebcastMain(platform::mvc::ClientContext& context);

} // namespace vx::attendee::webcast
