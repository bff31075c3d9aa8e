#pragma once

#include "attendee/webcast/infra/data/KestrovaWebcastNotificationNames.h"
#include "attendee/webcast/bootstrap/KestrovaWebcastInterface.h"
#include "attendee/webcast/infra/data/PhoneWebcastLayoutI.h"
#include "platform/ui/Component.h"

#include <QPointer>
#include <memory>
#include <optional>

namespace vx::attendee::webcast {
class PhoneControlsBar;
class SlidesView;
class SubtitleView;
class VideoContainer;
} // namespace vx::attendee::webcast
namespace vx::common::luckyDraw {
class LuckyDrawPresentationView;
}
namespace vx::infra {
class FlashVarsProxyI;
class StatusAlertsStrip;
} // namespace vx::infra
namespace vx::platform::logging {
class Logger;
}
namespace vx::platform::runtime {
class Timer;
}
namespace vx::platform::ui {
class Button;
class ImageView;
class Label;
} // namespace vx::platform::ui

namespace vx::mobile {

class InformationComponent;
class MediaArea;

// The whole webcast screen of a phone: the media area (video, the slides over
// it, subtitles, the slides/video switch, the slide notice, the status strip,
// the lucky draw and the control bar that pops up on a tap), the menu row with
// the webcast's name or mobile picture, and in portrait the information area
// below. It knows nothing of the webcast: the webcast's mediators drive it,
// and it answers with the phone's rules (media heights by orientation, the
// controls hiding themselves, the pre / running / post arrangement that also
// locks or frees the screen's orientation).
class KestrovaWebcastPhone : public platform::ui::Component,
                             public attendee::webcast::KestrovaWebcastMainI,
                             public attendee::webcast::PhoneWebcastLayoutI {
    Q_OBJECT
public:
    static inline const QString PORTRAIT = QStringLiteral("portrait");
    static inline const QString LANDSCAPE = QStringLiteral("landscape");
    static inline const QString& USER_SWITCH = attendee::webcast::UserEvent::USER_SWITCH;
    // The controls hide this long after they showed.
    static constexpr int CONTROLS_DELAY_MS = 5000;
    // A press that travels this far before its release is a swipe, not a tap.
    static constexpr int SWIPE_DISTANCE = 40;
    // The media area's 16:9 across the upright phone.
    static constexpr double PORTRAIT_RATIO = 0.5625;

    explicit KestrovaWebcastPhone(QWidget* parent = nullptr);
    ~KestrovaWebcastPhone() override;

    // KestrovaWebcastMainI.
    platform::ui::Component* component() override { return this; }
    QWidget* slides() override;
    QWidget* controlBar() override;
    platform::ui::Component* videoContainer() override;
    QWidget* twitterView() override { return nullptr; }
    QWidget* yammerView() override { return nullptr; }
    QWidget* qna() override { return nullptr; }
    QWidget* luckyDrawPresentation() override;
    QWidget* whiteBoardView() override;
    void setWebcastProxy(std::shared_ptr<attendee::webcast::KestrovaWebcastProxyInterface> model) override;
    void initOSMF() override;
    void setPlayerCdnType(const QString& cdnType) override;
    QString viewState() const override { return switchState(); }
    void setViewState(const QString& state) override { setCurrentStateValue(state); }
    void takeFocus() override;
    void hidePhoneControls() override;
    void clearWhiteBoard() override {}
    bool hasNextActivityButton() const override { return false; }
    void setNextActivityEnabled(bool) override {}
    void dispatchFullWindow() override {}
    void setWebcastState(const QString& status) override;

    // The layout's side.
    std::shared_ptr<attendee::webcast::KestrovaWebcastProxyInterface> webcastProxy() const { return _webcastProxy; }
    QString switchState() const override;
    void setCurrentStateValue(const QString& value) override;
    void setTemplate(const QString& name) override;
    void initOSMF(std::optional<platform::logging::Logger> logger);
    void enableSubs() override;
    void disableSubs() override;
    platform::ui::Component* subtitleViewComponent() override;
    QWidget* statusAlertsStripView() override;
    void setInformationData(std::shared_ptr<attendee::webcast::KestrovaWebcastProxyInterface> model,
                            std::shared_ptr<infra::FlashVarsProxyI> vars) override;
    void orientationChangedHandler();

    // Parts.
    attendee::webcast::VideoContainer* videoContainerView();
    attendee::webcast::SlidesView* slidesView() const { return _slidesView; }
    attendee::webcast::SubtitleView* subtitleView() const { return _subtitleView; }
    attendee::webcast::PhoneControlsBar* controls() const { return _controls; }
    infra::StatusAlertsStrip* statusAlertsStrip() const { return _statusAlertsStrip; }
    common::luckyDraw::LuckyDrawPresentationView* luckyDrawPresentationView() const { return _drawPresentationView; }
    QWidget* controlsPH() const { return _controlsPH; }
    QWidget* videoGroup() const;
    QWidget* videoHost() const { return _video; }
    platform::ui::Button* switchBtn() const { return _switchBtn; }
    QWidget* slideNotificationImage() const override { return _slideNotificationImage; }
    QWidget* menu() const { return _menu; }
    platform::ui::Component* menuButton() override;
    platform::ui::Label* webcastName() const { return _webcastName; }
    platform::ui::ImageView* mobileImage() const { return _mobileImage; }
    InformationComponent* informationComponent() const { return _informationComponent; }

    bool areControlsShown() const;
    bool isControlsTimerRunning() const;
    int videoGroupHeightPortrait() const { return _heightPortrait; }
    int videoGroupHeightLandscape() const { return _heightLandscape; }
    static int controlBarHeight();
    static int subsBottom();
    // The mobile picture's address: the dynamic base, "/" and the picture's
    // address, or the picture's own address when that is absolute.
    static QString mobileImageAddress(const QString& dynamicURL, const QString& imageURL);
    static bool isAbsoluteAddress(const QString& address);

    // The media area's input, as the gestures arrive.
    void mediaTapped();
    void mediaSwiped();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void stateChanged(const QString& oldState, const QString& newState) override;

private:
    void completed();
    void computeHeights();
    void applyOrientationLayout();
    void showControls();
    void showMedia(bool shown);
    void controlsTimerComplete();
    void placeMedia();
    bool isHelpShown() const;
    bool isZoomed() const;

    std::shared_ptr<attendee::webcast::KestrovaWebcastProxyInterface> _webcastProxy;
    std::unique_ptr<platform::runtime::Timer> _controlsTimer;
    MediaArea* _videoGroup;
    QWidget* _video;
    attendee::webcast::SlidesView* _slidesView;
    attendee::webcast::SubtitleView* _subtitleView;
    platform::ui::Button* _switchBtn;
    QWidget* _slideNotificationImage;
    infra::StatusAlertsStrip* _statusAlertsStrip;
    common::luckyDraw::LuckyDrawPresentationView* _drawPresentationView;
    QWidget* _controlsPH;
    attendee::webcast::PhoneControlsBar* _controls;
    QWidget* _menu;
    platform::ui::Button* _menuButton;
    platform::ui::Label* _webcastName;
    platform::ui::ImageView* _mobileImage;
    InformationComponent* _informationComponent;
    attendee::webcast::VideoContainer* _videoContainer = nullptr;
    QPointer<QWidget> _whiteBoard;
    QString _switchState;
    bool _subtitlesShown = false;
    bool _mediaShown = true;
    bool _arranged = false;
    bool _external = false; // the webcast plays outside the client
    int _heightPortrait = 0;
    int _heightLandscapeNoSubTitles = 0;
    int _heightLandscapeWithSubTitles = 0;
    int _heightLandscape = 0;
};

} // namespace vx::mobile
