/*
 * Lays out the phone's webcast screen as a column of menu strip, media area and information area,
 * and rearranges it by webcast status, template and orientation. MediaArea turns presses into
 * taps, which show or hide the control bar, and swipes, which raise the same switch event as the
 * switch button. The view does not swap slides and video on that event; setCurrentStateValue does
 * so when it is called. computeHeights derives the heights from the window and
 * applyOrientationLayout puts them to use, so they run in that order. The flags _arranged,
 * _external and _mediaShown carry earlier decisions into later status, template and orientation
 * changes.
 */
#include "proxy/flashproxy/infra/constants/ServerConstants.h"
#include "mobile/phone/infra/view/components/KestrovaWebcastPhone.h"

#include "attendee/webcast/controlBar/model/RotationManager.h"
#include "attendee/webcast/controlBar/view/components/ControlBarParts.h"
#include "attendee/webcast/controlBar/view/components/ControlsBarBase.h"
#include "attendee/webcast/infra/data/WebcastTemplateConstants.h"
#include "attendee/webcast/infra/model/interfaces/KestrovaWebcastProxyInterface.h"
#include "attendee/webcast/infra/view/components/SubtitleView.h"
#include "attendee/webcast/infra/view/components/VideoContainer.h"
#include "attendee/webcast/slides/view/components/SlidesView.h"
#include "common/helpScreen/HelpScreenConstants.h"
#include "common/infra/view/components/StatusAlertsStrip.h"
#include "common/infra/view/style/AttendeePalette.h"
#include "common/luckyDraw/view/components/LuckyDrawPresentationView.h"
#include "common/whiteBoard/view/WhiteBoardView.h"
#include "mobile/infra/MobileAccessLayer.h"
#include "mobile/phone/PhoneAssets.h"
#include "mobile/phone/PhoneLook.h"
#include "player/PlayerI.h"
#include "mobile/phone/infra/view/components/InformationComponent.h"
#include "mobile/phone/infra/view/components/PhoneWebcastStyle.h"
#include "mobile/phone/skins/PhoneButtonSkins.h"
#include "platform/logging/Log.h"
#include "platform/runtime/Scheduler.h"
#include "platform/ui/Button.h"
#include "platform/ui/Icon.h"
#include "platform/ui/IconView.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Scale.h"
#include "proxy/flashproxy/features/lecture/pub/LectureRecords.h"
#include "proxy/flashproxy/features/location/pub/LocationRecords.h"
#include "proxy/flashproxy/infra/data/InfraRecords.h"

#include <QChildEvent>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QUrl>
#include <QVBoxLayout>

namespace vx::mobile {

namespace ui = platform::ui;
using attendee::webcast::RotationManager;
using attendee::webcast::WebcastTemplateConstants;

namespace {

// setWebcastState sorts these into three phases: the first three are before the webcast, STARTED
// and ARCHIVED are running, and FINISHED is over. A status outside these six changes nothing.
const QString& NOT_STARTED = flashproxy::EventStatusConstants::NOT_STARTED;
const QString& STARTING_ALLOWED = flashproxy::EventStatusConstants::STARTING_ALLOWED;
const QString& READY = flashproxy::EventStatusConstants::READY;
const QString& STARTED = flashproxy::EventStatusConstants::STARTED;
const QString& ARCHIVED = flashproxy::EventStatusConstants::ARCHIVED;
const QString& FINISHED = flashproxy::EventStatusConstants::FINISHED;

// The switch button's two looks: a film frame (it offers the video) and a
// slide (it offers the slides), on the control glow.
QImage switchPicture(bool video, bool pressed)
{
    const PhoneWebcastStyle& st = PhoneWebcastStyle::standard();
    const int s = st.switchButton.width();
    const ui::Icon& picture = video ? (pressed ? st.switchToVideoPressed : st.switchToVideo)
                                    : (pressed ? st.switchToSlidesPressed : st.switchToSlides);
    // The picture is square, with the button's width as its side.
    return picture.image(QSize(s, s));
}

PictureClass switchClass(bool video, bool pressed)
{
    // The name tells the four pictures apart, for example video_button_down. The flags are
    // captured by value, so the function can still run after this call has returned.
    return PictureClass(QStringLiteral("%1_%2").arg(video ? "video_button" : "slide_button", pressed ? "down" : "up"),
                        [video, pressed] { return switchPicture(video, pressed); });
}

ui::Icon notificationPicture()
{
    return PhoneWebcastStyle::standard().notification;
}

} // namespace

// The slides/video switch offering the video.
class VideoButtonSkin : public PictureButtonSkin {
    Q_OBJECT
public:
    // Worn while the slides are in the centre, since the button shows where a press leads.
    // setCurrentStateValue exchanges it with SlideButtonSkin.
    explicit VideoButtonSkin(QWidget* parent = nullptr)
        : PictureButtonSkin(switchClass(true, false), switchClass(true, true), parent)
    {
    }
};

// The slides/video switch offering the slides.
class SlideButtonSkin : public PictureButtonSkin {
    Q_OBJECT
public:
    explicit SlideButtonSkin(QWidget* parent = nullptr)
        : PictureButtonSkin(switchClass(false, false), switchClass(false, true), parent)
    {
    }
};

// The media area: hosts the video and what lies over it, and turns presses
// on any of its parts into taps and swipes (on a desktop a swipe is a drag).
class MediaArea : public ui::Component {
public:
    // The view is both the parent and the receiver of taps and swipes, so the plain pointer stays
    // valid for as long as the area lives.
    MediaArea(KestrovaWebcastPhone* view, QWidget* parent) : Component(parent), _view(view)
    {
        setObjectName(QStringLiteral("_videoGroup"));
        setAutoFillBackground(true);
        QPalette palette = this->palette();
        palette.setColor(QPalette::Window, infra::attendeePalette().webcastBackground);
        setPalette(palette);
    }
    // The parts in the area are placed by hand and not by a layout, so the view hooks its
    // placeMedia in here to follow each resize.
    std::function<void()> onResize;
    // Presses on this part (the control bar) are its own.
    QPointer<QWidget> ignored;

protected:
    void childEvent(QChildEvent* event) override
    {
        // Watches the widgets placed directly in the area. A press on something deeper comes into
        // view when that widget ignores it and Qt passes it up. The child may still be under
        // construction here, so nothing beyond its being a widget is asked.
        if (event->added() && event->child()->isWidgetType()) event->child()->installEventFilter(this);
        Component::childEvent(event);
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The filter just looks on: the event goes on to the child, so buttons and sliders keep
        // working.
        track(event);
        return Component::eventFilter(watched, event);
    }
    // Accepting ends the press here, so it does not travel on to the screen behind the area.
    void mousePressEvent(QMouseEvent* event) override { event->accept(); }
    void mouseReleaseEvent(QMouseEvent* event) override { event->accept(); }
    bool componentEvent(QEvent* event) override
    {
        // Covers events sent to the area itself, which the filter on its children does not see.
        track(event);
        if (event->type() == QEvent::Resize && onResize) onResize();
        return Component::componentEvent(event);
    }

private:
    // One press is judged once, at its release, wherever it lands in the area.
    void track(QEvent* event)
    {
        if (event->type() == QEvent::MouseButtonPress) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            // One press can come by several times, first at a child and then at the area when the
            // child ignores it. The flag lets the first sighting count and drops the rest.
            if (mouse->button() != Qt::LeftButton || _pressed) return;
            // Events arrive in the coordinates of different widgets, so the global position is
            // mapped into the area's own before it is compared with a child's geometry.
            const QPoint at = mapFromGlobal(mouse->globalPosition().toPoint());
            // The test applies while the ignored part is visible. With the control bar hidden, a
            // press in its place counts as one on the media.
            if (ignored && ignored->isVisible() && ignored->geometry().contains(at)) return;
            _pressed = true;
            _start = mouse->globalPosition();
        } else if (event->type() == QEvent::MouseButtonRelease && _pressed) {
            // Cleared before the view is called, so the area is ready for the next press whatever
            // the tap or swipe sets off.
            _pressed = false;
            const QPointF travel = static_cast<QMouseEvent*>(event)->globalPosition() - _start;
            // The horizontal and vertical distances are added: 30 across and 10 down make 40. A
            // travel of exactly SWIPE_DISTANCE is already a swipe, and the direction does not
            // matter.
            if (travel.manhattanLength() >= KestrovaWebcastPhone::SWIPE_DISTANCE)
                _view->mediaSwiped();
            else
                _view->mediaTapped();
        }
    }

    KestrovaWebcastPhone* _view;
    bool _pressed = false;
    QPointF _start;
};

KestrovaWebcastPhone::KestrovaWebcastPhone(QWidget* parent) : Component(parent)
{
    setObjectName(QStringLiteral("kestrovaWebcast"));

    _menu = new QWidget(this);
    _menu->setObjectName(QStringLiteral("menu"));
    _menu->setAutoFillBackground(true);
    QPalette dark = _menu->palette();
    dark.setColor(QPalette::Window, PhoneLook().darkStripBottom);
    _menu->setPalette(dark);
    _menuButton = new ui::Button(_menu);
    _menuButton->setObjectName(QStringLiteral("menuButton"));
    _menuButton->setSkinClass(ui::SkinClass::of<MenuButtonSkin>());
    _menuButton->setFocusPolicy(Qt::StrongFocus);
    _menuButton->setFixedSize(PhoneWebcastStyle::standard().menuButton);
    _webcastName = new ui::Label(_menu);
    _webcastName->setObjectName(QStringLiteral("webcastName"));
    ui::LabelStyle nameStyle;
    nameStyle.font = PhoneWebcastStyle::standard().webcastNameFont;
    nameStyle.color = PhoneLook().control;
    _webcastName->setSkinClass(ui::SkinClass::of<ui::LabelSkin>(nameStyle));
    _mobileImage = new ui::ImageView(_menu);
    _mobileImage->setObjectName(QStringLiteral("mobileImage"));
    _mobileImage->setFillMode(ui::ImageView::FillMode::Fit);
    _mobileImage->setFixedHeight(PhoneWebcastStyle::standard().mobileImageHeight);
    // The picture and the name share one place in the strip; setWebcastProxy shows one and hides
    // the other.
    _mobileImage->hide();
    // A long name is cut; it never widens the screen.
    for (QWidget* title : {static_cast<QWidget*>(_webcastName), static_cast<QWidget*>(_mobileImage)})
        title->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    ui::Stack::row(_menu, PhoneWebcastStyle::standard().menu)
        .add(_menuButton, Qt::AlignVCenter)
        .fill(_webcastName, Qt::AlignVCenter)
        .fill(_mobileImage, Qt::AlignVCenter);

    _videoGroup = new MediaArea(this, this);
    _video = new QWidget(_videoGroup);
    _video->setObjectName(QStringLiteral("video"));
    // Waits empty for the video container, which videoContainerView adds on first use.
    new QVBoxLayout(_video);
    _video->layout()->setContentsMargins({});
    _slidesView = new attendee::webcast::SlidesView(_videoGroup);
    _slidesView->setObjectName(QStringLiteral("_slidesView"));
    _slidesView->hide();
    _subtitleView = new attendee::webcast::SubtitleView(_videoGroup);
    _subtitleView->setObjectName(QStringLiteral("_subtitleView"));
    // Two phone subtitle lines and a little room around them.
    _subtitleView->setFixedHeight(
        2 * QFontMetrics(attendee::webcast::SubtitleStyle::standard().phoneLine.font).height()
        + PhoneWebcastStyle::standard().subtitleRoom);
    _subtitleView->hide();
    _switchBtn = new ui::Button(_videoGroup);
    _switchBtn->setObjectName(QStringLiteral("switchBtn"));
    _switchBtn->setSkinClass(ui::SkinClass::of<SlideButtonSkin>());
    _switchBtn->hide();
    // The notice that a slide has come; presses reach the video.
    const int notice = PhoneWebcastStyle::standard().notificationSize;
    _slideNotificationImage = new ui::IconView(notificationPicture(), {.size = QSize(notice, notice)}, _videoGroup);
    _slideNotificationImage->setObjectName(QStringLiteral("_slideNotificationImage"));
    _slideNotificationImage->hide();
    _statusAlertsStrip = new infra::StatusAlertsStrip(_videoGroup);
    _statusAlertsStrip->setObjectName(QStringLiteral("_statusAlertsStrip"));
    _statusAlertsStrip->hide();
    _drawPresentationView = new common::luckyDraw::LuckyDrawPresentationView(_videoGroup);
    _drawPresentationView->setObjectName(QStringLiteral("drawPresentationView"));
    _drawPresentationView->hide();
    _controlsPH = new QWidget(_videoGroup);
    _controlsPH->setObjectName(QStringLiteral("_controlsPH"));
    // The bar sits in a holder, and it is the holder that is shown, hidden and raised. The bar's
    // own visibility is left alone.
    _controls = new attendee::webcast::PhoneControlsBar(_controlsPH);
    _controls->setObjectName(QStringLiteral("controls"));
    _controlsPH->hide();
    // Hooked up after the parts exist, because placeMedia reaches for every one of them.
    _videoGroup->onResize = [this] { placeMedia(); };
    _videoGroup->ignored = _controlsPH;

    _informationComponent = new InformationComponent(this);
    // The area takes what the media area leaves and never holds the screen
    // open: a turned phone is only as high as its short side.
    _informationComponent->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Ignored);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins({});
    column->setSpacing(0);
    column->addWidget(_menu);
    column->addWidget(_videoGroup);
    // This is item 2 of the column, an index applyOrientationLayout uses to change the stretch. A
    // widget inserted before it would shift that index.
    column->addWidget(_informationComponent, 1);

    _controlsTimer = platform::runtime::scheduler().createTimer([this] { controlsTimerComplete(); });
    _switchBtn->addEventListener(QString::fromLatin1(ui::Button::CLICK), this, [this](ui::Event& event) {
        // The button's own click stops here and USER_SWITCH goes out in its place, so listeners
        // have one event for both the button and a swipe.
        event.stopPropagation();
        dispatchEvent(USER_SWITCH, true);
    });

    addState(ui::State(PORTRAIT));
    addState(ui::State(LANDSCAPE));
    setCurrentState(PORTRAIT);
    // The heights depend on the window, so the first real layout waits until the view has been
    // created.
    addEventListener(QString::fromLatin1(CREATION_COMPLETE), this, [this](ui::Event&) { completed(); });
}

KestrovaWebcastPhone::~KestrovaWebcastPhone() = default;

void KestrovaWebcastPhone::completed()
{
    // The manager holds the listener only while this view lives.
    RotationManager::instance().addEventListener(RotationManager::CONTROLLED_ORIENTATION_EVENT, this,
                                                 [this](ui::Event&) { orientationChangedHandler(); });
    // The heights come first because applyOrientationLayout gives the media area whatever they
    // hold at that moment.
    computeHeights();
    _menu->raise();
    applyOrientationLayout();
}

QWidget* KestrovaWebcastPhone::videoGroup() const
{
    return _videoGroup;
}

int KestrovaWebcastPhone::controlBarHeight()
{
    return PhoneWebcastStyle::standard().controlBarHeight;
}

int KestrovaWebcastPhone::subsBottom()
{
    return PhoneWebcastStyle::standard().subsBottom;
}

// --- Contract parts ---------------------------------------------------------

QWidget* KestrovaWebcastPhone::slides()
{
    return _slidesView;
}

QWidget* KestrovaWebcastPhone::controlBar()
{
    return _controls;
}

attendee::webcast::VideoContainer* KestrovaWebcastPhone::videoContainerView()
{
    // Built on the first request, whichever method makes it; later calls get the same container.
    // Callers should come through here and not read the member, which may still be unset.
    if (!_videoContainer) {
        _videoContainer = new attendee::webcast::VideoContainer(_video);
        _videoContainer->setObjectName(QStringLiteral("videoContainer"));
        _video->layout()->addWidget(_videoContainer);
    }
    return _videoContainer;
}

platform::ui::Component* KestrovaWebcastPhone::videoContainer()
{
    return videoContainerView();
}

QWidget* KestrovaWebcastPhone::luckyDrawPresentation()
{
    return _drawPresentationView;
}

QWidget* KestrovaWebcastPhone::whiteBoardView()
{
    // The presenter's board over the slide, which the whiteboard's mediator
    // draws on.
    if (!qobject_cast<common::whiteBoard::WhiteBoardView*>(_slidesView->whiteBoard())) {
        // Built when the slides view holds no board of this type, and handed to it at once, so a
        // second call finds and returns the same board.
        _whiteBoard = new common::whiteBoard::WhiteBoardView(_slidesView);
        _whiteBoard->setObjectName(QStringLiteral("whiteBoard"));
        _slidesView->setWhiteBoard(_whiteBoard);
    }
    return _slidesView->whiteBoard();
}

void KestrovaWebcastPhone::initOSMF()
{
    initOSMF(std::nullopt);
}

void KestrovaWebcastPhone::initOSMF(std::optional<platform::logging::Logger> logger)
{
    // The container is initialised before it is given the logger; an empty logger is passed on as
    // it is.
    videoContainerView()->init();
    videoContainerView()->setLogger(std::move(logger));
}

void KestrovaWebcastPhone::setPlayerCdnType(const QString& cdnType)
{
    // Without a player the call does nothing, and the type is not stored for one that comes later.
    if (auto* player = videoContainerView()->player()) player->setCdnType(cdnType);
}

platform::ui::Component* KestrovaWebcastPhone::menuButton()
{
    return _menuButton;
}

platform::ui::Component* KestrovaWebcastPhone::subtitleViewComponent()
{
    return _subtitleView;
}

QWidget* KestrovaWebcastPhone::statusAlertsStripView()
{
    return _statusAlertsStrip;
}

void KestrovaWebcastPhone::setInformationData(std::shared_ptr<attendee::webcast::KestrovaWebcastProxyInterface> model,
                                              std::shared_ptr<infra::FlashVarsProxyI> vars)
{
    _informationComponent->setData(std::move(model), std::move(vars));
}

void KestrovaWebcastPhone::takeFocus()
{
    _menuButton->setFocus();
}

// --- Model ------------------------------------------------------------------

bool KestrovaWebcastPhone::isAbsoluteAddress(const QString& address)
{
    const QUrl url(address);
    const QString scheme = url.scheme().toLower();
    // An address counts as absolute with an http or https scheme in any letter case. One that
    // names a host but no scheme is relative to QUrl and is treated as a path.
    return !url.isRelative() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

QString KestrovaWebcastPhone::mobileImageAddress(const QString& dynamicURL, const QString& imageURL)
{
    // An address with its own host is kept whole; a path is the dynamic content's.
    return isAbsoluteAddress(imageURL) ? imageURL : dynamicURL + QLatin1Char('/') + imageURL;
}

void KestrovaWebcastPhone::setWebcastProxy(std::shared_ptr<attendee::webcast::KestrovaWebcastProxyInterface> model)
{
    _webcastProxy = std::move(model);
    const auto lecture = _webcastProxy ? _webcastProxy->lectureInit() : nullptr;
    const auto image = lecture ? lecture->mobileImage : nullptr;
    const auto details = lecture ? lecture->locationDetails : nullptr;
    // Any missing link, from the model down to the name, leaves the title empty, so passing a null
    // model clears it.
    _webcastName->setText(details && details->name ? details->name->displayName : QString());
    // A lecture with its own mobile picture shows that instead of its name.
    if (image) {
        _webcastName->hide();
        _mobileImage->show();
        _mobileImage->setSource(isAbsoluteAddress(image->url) ? image->url
                                                              : mobileImageAddress(_webcastProxy->dynamicURL(), image->url));
    } else {
        _webcastName->show();
        _mobileImage->hide();
    }
    // The heights depend on the model's subtitle setting, so a new model means working them out
    // again.
    computeHeights();
}

// --- States -----------------------------------------------------------------

QString KestrovaWebcastPhone::switchState() const
{
    // isHidden reports the view's own setting and not whether it is on screen, so the answer holds
    // while the media area or the window is hidden.
    return _slidesView->isHidden() ? WebcastTemplateConstants::VIDEO_IN_CENTER : WebcastTemplateConstants::SLIDES_IN_CENTER;
}

void KestrovaWebcastPhone::setCurrentStateValue(const QString& value)
{
    // The value covers two independent matters: which content is in the centre, and how the phone
    // is held. The first two branches leave the orientation state as it is.
    if (value == WebcastTemplateConstants::SLIDES_IN_CENTER) {
        _switchBtn->setSkinClass(ui::SkinClass::of<VideoButtonSkin>());
        _slidesView->show();
        // Gives the slides the area's present size and restores the stacking of the parts above
        // them.
        placeMedia();
    } else if (value == WebcastTemplateConstants::VIDEO_IN_CENTER) {
        _switchBtn->setSkinClass(ui::SkinClass::of<SlideButtonSkin>());
        // Hiding the slides is enough: the video lies beneath them at the same size.
        _slidesView->hide();
    } else if (value == LANDSCAPE) {
        setCurrentState(LANDSCAPE);
    } else {
        // Portrait, and whatever else arrives here (an empty switch state
        // after a lost stream): the upright layout.
        setCurrentState(PORTRAIT);
    }
}

void KestrovaWebcastPhone::stateChanged(const QString& oldState, const QString& newState)
{
    Component::stateChanged(oldState, newState);
    applyOrientationLayout();
}

void KestrovaWebcastPhone::applyOrientationLayout()
{
    const bool landscape = currentState() == LANDSCAPE;
    _informationComponent->setVisible(!landscape);
    _menuButton->setVisible(!landscape);
    // The turned phone gives the whole screen to the media area.
    _menu->setVisible(!landscape);
    // Goes by the stored wish and not by the orientation, so turning the phone does not bring back
    // a media area that the status or the template has put away.
    _videoGroup->setVisible(_mediaShown);
    // In landscape the information area gives up its stretch, since it is hidden and the media
    // area has a fixed height of its own.
    if (auto* column = static_cast<QVBoxLayout*>(layout())) column->setStretch(2, landscape ? 0 : 1);
    _videoGroup->setFixedHeight(landscape ? _heightLandscape : _heightPortrait);
}

void KestrovaWebcastPhone::orientationChangedHandler()
{
    setCurrentState(RotationManager::instance().isLandscape() ? LANDSCAPE : PORTRAIT);
    // A turn also ends the countdown, so the controls do not linger in the new layout; the next
    // tap brings them back.
    if (areControlsShown()) hidePhoneControls();
}

void KestrovaWebcastPhone::setTemplate(const QString& name)
{
    // With a single content there is nothing to switch to. mediaSwiped looks at this button too,
    // so hiding it also switches off swipes.
    _switchBtn->setVisible(name != WebcastTemplateConstants::SINGLE_CONTENT);
    // An external webcast plays outside the client: its video area would
    // stay empty, so the information takes its place, upright.
    _external = name == WebcastTemplateConstants::EXTERNAL_WEBCAST;
    // Acts when a status has already arranged the screen with the media area showing. If the
    // template comes first, the flag waits and setWebcastState reads it.
    if (_external && _mediaShown && _arranged) {
        showMedia(false);
        hidePhoneControls();
        RotationManager::instance().setOrientation(RotationManager::PORTRAIT, true);
    }
}

void KestrovaWebcastPhone::showMedia(bool shown)
{
    _mediaShown = shown;
    QSizePolicy policy = _videoGroup->sizePolicy();
    // A hidden media area must give its room to the information area, so its size is not retained.
    policy.setRetainSizeWhenHidden(false);
    _videoGroup->setSizePolicy(policy);
    _videoGroup->setVisible(shown);
}

void KestrovaWebcastPhone::setWebcastState(const QString& status)
{
    auto& rotation = RotationManager::instance();
    // Read before anything changes, because the branches below compare the incoming status with
    // the arrangement in place until now.
    const QString info = _informationComponent->currentState();
    // The first status decides the arrangement; the area's initial state
    // does not stand for a pre-webcast arrangement already made.
    const bool pre = status == NOT_STARTED || status == STARTING_ALLOWED || status == READY;
    const bool running = status == STARTED || status == ARCHIVED;
    // Leaves before _arranged is touched, so an unknown status does not use up the first
    // arrangement.
    if (!pre && !running && status != FINISHED) return;
    // exchange returns the old value while setting the new one, so this is true for the first
    // known status and false from then on.
    const bool first = !std::exchange(_arranged, true);
    if (pre) {
        _switchBtn->hide();
        // A repeated status changes nothing more. The first one must pass, because the information
        // area starts out in this same state with nothing arranged yet.
        if (info == InformationComponent::PRE_STATE && !first) return;
        showMedia(false);
        _informationComponent->setCurrentState(InformationComponent::PRE_STATE);
        rotation.setOrientation(RotationManager::PORTRAIT, true);
        hidePhoneControls();
    } else if (running) {
        // Once on air, a move from STARTED to ARCHIVED or a repeated status leaves the user on the
        // tab already chosen.
        if (_informationComponent->isCurrentStateIn(InformationComponent::ON_AIR_GROUP)) return;
        _informationComponent->setCurrentState(InformationComponent::ABOUT_STATE);
        // An external webcast gets the About information without media area or controls, and the
        // switch and control steps below are skipped.
        if (_external) {
            showMedia(false);
            rotation.setOrientation(RotationManager::PORTRAIT, true);
            return;
        }
        showControls();
        showMedia(true);
        if (!isHelpShown()) rotation.setOrientation(RotationManager::PORTRAIT, false);
    } else {
        if (info == InformationComponent::POST_STATE && !first) return;
        showMedia(false);
        _informationComponent->setCurrentState(InformationComponent::POST_STATE);
        _switchBtn->hide();
        rotation.setOrientation(RotationManager::PORTRAIT, true);
        hidePhoneControls();
    }
}

// --- Heights and subtitles --------------------------------------------------

void KestrovaWebcastPhone::resizeEvent(QResizeEvent* event)
{
    Component::resizeEvent(event);
    // Earlier resizes are left out; completed does the same two steps once the view has been
    // created.
    if (isCreationComplete()) {
        computeHeights();
        applyOrientationLayout();
    }
}

void KestrovaWebcastPhone::computeHeights()
{
    // The window stands for the phone's screen: its shorter side is the
    // upright phone's width.
    const QWidget* screen = window();
    // The shorter side stays the same when the window turns: 360 by 640 and 640 by 360 both give
    // 360. In landscape that is the full media height, and a subtitle view 40 high would leave
    // 320.
    const int w = qMin(screen->width(), screen->height());
    _heightPortrait = int(w * PORTRAIT_RATIO);
    _heightLandscapeNoSubTitles = w;
    _heightLandscapeWithSubTitles = w - _subtitleView->height();
    _heightLandscape = _webcastProxy && _webcastProxy->isSubtitlesOn() ? _heightLandscapeWithSubTitles
                                                                       : _heightLandscapeNoSubTitles;
}

void KestrovaWebcastPhone::enableSubs()
{
    _subtitlesShown = true;
    _subtitleView->show();
    // The model is told before the heights are worked out, because computeHeights reads the
    // setting back from it.
    if (_webcastProxy) _webcastProxy->setIsSubtitlesOn(true);
    computeHeights();
    // Set outright, since without a model computeHeights would settle on the full height.
    _heightLandscape = _heightLandscapeWithSubTitles;
    applyOrientationLayout();
    placeMedia();
}

void KestrovaWebcastPhone::disableSubs()
{
    _subtitlesShown = false;
    // As in enableSubs, the setting goes to the model before computeHeights reads it.
    if (_webcastProxy) _webcastProxy->setIsSubtitlesOn(false);
    _subtitleView->hide();
    _subtitleView->hideSubs();
    computeHeights();
    _heightLandscape = _heightLandscapeNoSubTitles;
    applyOrientationLayout();
}

void KestrovaWebcastPhone::placeMedia()
{
    // Each part is placed from the area's present size. The parts over the content are then raised
    // in turn, the last one highest, so the control bar's holder ends up above the draw
    // presentation and the switch button.
    const QRect area = _videoGroup->rect();
    _video->setGeometry(area);
    _slidesView->setGeometry(area);
    _drawPresentationView->setGeometry(area);
    const int subsHeight = _subtitleView->height();
    const int barHeight = controlBarHeight();
    // Measured up from the bottom edge: in an area 200 high, with 10 below the subtitles and 50
    // for their lines, they start at 140.
    _subtitleView->setGeometry(0, area.height() - subsBottom() - subsHeight, area.width(), subsHeight);
    _controlsPH->setGeometry(0, area.height() - barHeight, area.width(), barHeight);
    _controls->setGeometry(_controlsPH->rect());
    const auto& st = PhoneWebcastStyle::standard();
    const QSize button = st.switchButton;
    // Sits in the top right corner: in an area 360 wide, a 40-pixel button with an inset of 8
    // starts at x = 312.
    _switchBtn->setGeometry(area.width() - button.width() - st.cornerInset, st.cornerInset, button.width(), button.height());
    _slideNotificationImage->move(st.cornerInset, st.cornerInset);
    const int stripHeight = _statusAlertsStrip->sizeHint().height();
    _statusAlertsStrip->setGeometry(0, 0, area.width(), stripHeight);
    // The pop-up parts lie over the content.
    for (QWidget* top : {static_cast<QWidget*>(_subtitleView), static_cast<QWidget*>(_statusAlertsStrip),
                         _slideNotificationImage, static_cast<QWidget*>(_switchBtn),
                         static_cast<QWidget*>(_drawPresentationView), _controlsPH})
        top->raise();
}

// --- Controls ---------------------------------------------------------------

bool KestrovaWebcastPhone::areControlsShown() const
{
    // Asks about the holder relative to the media area, so the answer does not change when the
    // whole area is hidden.
    return _controlsPH->isVisibleTo(_videoGroup);
}

bool KestrovaWebcastPhone::isControlsTimerRunning() const
{
    return _controlsTimer->isActive();
}

bool KestrovaWebcastPhone::isHelpShown() const
{
    // A missing help screen counts as hidden.
    const auto* help = qobject_cast<const ui::Component*>(MobileAccessLayer::manager().helpComponent());
    return help && help->currentState() != common::helpScreen::HelpScreenConstants::HIDDEN_STATE;
}

bool KestrovaWebcastPhone::isZoomed() const
{
    // A slider value of 1 counts as not zoomed. Any other value keeps taps from showing the
    // controls and stops swipes from switching.
    return _slidesView->sliderLastValue() != 1;
}

void KestrovaWebcastPhone::showControls()
{
    // While the help screen is up, the controls stay as they are and no countdown starts.
    if (isHelpShown()) return;
    _controlsPH->show();
    _controlsPH->raise();
    // A countdown under way goes on.
    if (!_controlsTimer->isActive()) _controlsTimer->start(CONTROLS_DELAY_MS, false);
}

void KestrovaWebcastPhone::hidePhoneControls()
{
    // The countdown stops together with the hiding, because mediaTapped takes a running timer as
    // the sign that the controls are up.
    _controlsTimer->stop();
    _controlsPH->hide();
}

void KestrovaWebcastPhone::controlsTimerComplete()
{
    _controlsTimer->stop();
    // A control bar in use gets another full delay, again and again, so it goes at the first
    // expiry that finds it idle.
    if (_webcastProxy && _webcastProxy->isControlBarBusy()) {
        _controlsTimer->start(CONTROLS_DELAY_MS, false);
        return;
    }
    hidePhoneControls();
}

void KestrovaWebcastPhone::mediaTapped()
{
    // On a zoomed slide a tap does not bring the controls up; it puts away those still showing.
    if (isZoomed()) {
        hidePhoneControls();
        return;
    }
    // A second tap during the countdown hides the controls at once, which makes the tap a toggle.
    if (_controlsTimer->isActive()) {
        hidePhoneControls();
        return;
    }
    // Started here first, so showControls finds the timer running and leaves it alone.
    _controlsTimer->start(CONTROLS_DELAY_MS, false);
    showControls();
}

void KestrovaWebcastPhone::mediaSwiped()
{
    // A swipe counts under the same condition as the switch button: if the button is hidden, by
    // itself or along with the media area, there is nothing to switch. On a zoomed slide a drag
    // does not change the content.
    if (isZoomed() || !_switchBtn->isVisibleTo(this)) return;
    dispatchEvent(USER_SWITCH, true);
}

} // namespace vx::mobile

#include "KestrovaWebcastPhone.moc"
