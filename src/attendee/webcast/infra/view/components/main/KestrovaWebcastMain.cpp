/*
 * Builds the webcast screen and keeps its parts alive while the layout around them changes. Shared
 * elements such as video, slides and controls are made on first request under the hidden _parking
 * widget. setTemplate moves them back there, deletes the old template and puts in the new one, and
 * placeElements then hands every part over and dispatches LAYOUT_READY. What callers set in
 * between, such as the model and the speakers, is kept in members that placeElements reads. The
 * view also watches its top-level window, to tell when full screen is left.
 */
#include "attendee/speakerView/view/events/SpeakerClickEvent.h"
#include "attendee/webcast/infra/view/components/main/KestrovaWebcastMain.h"

#include "attendee/infra/view/components/ButtonAttendee.h"
#include "attendee/infra/view/components/SpeakerItem.h"
#include "attendee/webcast/bootstrap/WebcastModule.h"
#include "common/infra/view/components/SmartModuleLoader.h"
#include "attendee/webcast/infra/data/WebcastTemplateConstants.h"
#include "attendee/webcast/infra/model/interfaces/KestrovaWebcastProxyInterface.h"
#include "attendee/webcast/infra/view/components/SubtitleView.h"
#include "attendee/webcast/infra/view/components/SwitchStateButton.h"
#include "attendee/webcast/infra/view/components/VideoContainer.h"
#include "attendee/webcast/infra/view/components/WebcastInformationContainer.h"
#include "attendee/webcast/infra/view/components/WebcastPromoAd.h"
#include "attendee/webcast/infra/view/components/WebcastSponsorCrossFadeHorizontal.h"
#include "attendee/webcast/infra/view/templates/DividedFullscreenTemplates.h"
#include "attendee/webcast/infra/view/templates/ExternalWebcast.h"
#include "attendee/webcast/infra/view/templates/PrePostWebcast.h"
#include "attendee/webcast/infra/view/templates/SingleContentTemplates.h"
#include "attendee/webcast/infra/view/templates/TemplateFills.h"
#include "attendee/webcast/controlBar/view/components/ControlBarParts.h"
#include "attendee/webcast/controlBar/view/components/ControlsBarBase.h"
#include "attendee/webcast/qna/view/components/QandAView.h"
#include "attendee/webcast/slides/view/components/SlidesView.h"
#include "common/infra/view/components/StatusAlertsStrip.h"
#include "common/infra/view/style/AttendeePalette.h"
#include "mobile/webcast/mobileTemplates/SideBySideMobile.h"
#include "mobile/webcast/mobileTemplates/TalkingHeadMobile.h"
#include "common/luckyDraw/view/components/LuckyDrawPresentationView.h"
#include "common/whiteBoard/view/WhiteBoardView.h"
#include "platform/mvc/ClientContext.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "player/PlayerI.h"
#include "proxy/flashproxy/features/event/pub/EventRecords.h"
#include "proxy/flashproxy/features/lecture/pub/LectureRecords.h"

#include <QEvent>
#include <QHash>
#include <QKeyEvent>
#include <QWindowStateChangeEvent>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <functional>

namespace vx::attendee::webcast {

using T = WebcastTemplateConstants;

namespace {

// The template for a logical name; none for a name outside the table.
// A side-by-side template with its video on the given side.
template <class Template>
BaseWebcastTemplate* sideBySide(bool videoOnRight)
{
    // The side is settled here, before placeElements gives the template any content to lay out.
    auto* t = new Template;
    t->setIsVideoOnRight(videoOnRight);
    return t;
}

template <class Template>
BaseWebcastTemplate* plain()
{
    return new Template;
}

BaseWebcastTemplate* createTemplate(const QString& name)
{
    using Factory = std::function<BaseWebcastTemplate*()>;
    // Built once, at the first call, and holding makers instead of templates, so that each lookup
    // yields a fresh object. A new logical name needs an entry here, or setTemplate will keep the
    // template it has.
    static const QHash<QString, Factory> factories{
        {T::TALKING_HEAD_FULLSCREN, plain<TalkingHeadFullscreen>},
        {T::SIDE_BY_SIDE_WIDE_SLIDE_FULLSCREEN, [] { return sideBySide<SideBySideWideSlideFullscreen>(false); }},
        {T::SIDE_BY_SIDE_WIDE_SLIDE_RIGHT_VIDEO_FULLSCREEN, [] { return sideBySide<SideBySideWideSlideFullscreen>(true); }},
        {T::SIDE_BY_SIDE_NORMAL_SLIDE_FULLSCREEN, [] { return sideBySide<SideBySideNormalSlideFullscreen>(false); }},
        {T::SIDE_BY_SIDE_NORMAL_SLIDE_RIGHT_VIDEO_FULLSCREEN,
         [] { return sideBySide<SideBySideNormalSlideFullscreen>(true); }},
        {T::SINGLE_CONTENT_FULLSCREEN, plain<SingleContentFullscreen>},
        {T::PRE_WEBCAST, plain<PreWebcastMobile>},
        {T::POST_WEBCAST, plain<PostWebcast>},
        {T::EXTERNAL_WEBCAST, plain<ExternalWebcast>},
        {T::TALKING_HEAD, plain<mobile::TalkingHeadMobile>},
        {T::SIDE_BY_SIDE_WIDE_SLIDE, [] { return sideBySide<mobile::SideBySideWideSlideMobile>(false); }},
        {T::SIDE_BY_SIDE_WIDE_SLIDE_RIGHT_VIDEO, [] { return sideBySide<mobile::SideBySideWideSlideMobile>(true); }},
        {T::SIDE_BY_SIDE_NORMAL_SLIDE, [] { return sideBySide<mobile::SideBySideNormalSlideMobile>(false); }},
        {T::SIDE_BY_SIDE_NORMAL_SLIDE_RIGHT_VIDEO, [] { return sideBySide<mobile::SideBySideNormalSlideMobile>(true); }},
        {T::SINGLE_CONTENT, plain<SingleContentMobile>},
    };
    const auto factory = factories.constFind(name);
    // The template comes without a parent; the caller has to take it over, which setTemplate does
    // by adding it to the holder's layout.
    return factory == factories.constEnd() ? nullptr : (*factory)();
}

} // namespace

KestrovaWebcastMain::KestrovaWebcastMain(QWidget* parent) : Component(parent)
{
    setObjectName(QStringLiteral("kestrovaWebcastMain"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins({});
    column->setSpacing(0);

    _activityHeader = new QWidget(this);
    _activityHeader->setObjectName(QStringLiteral("activityHeader"));
    auto* header = new QHBoxLayout(_activityHeader);
    _activityName = new platform::ui::Label(_activityHeader);
    _activityName->setObjectName(QStringLiteral("activityName"));
    auto* check = new platform::ui::ImageView(_activityHeader);
    check->setSource(QStringLiteral("assets/attendee/courseOverview/checked_icon.png"));
    _completeIcon = check;
    _completeLabel = new platform::ui::Label(tr("Completed"), _activityHeader);
    _closeButton = new ButtonAttendee(_activityHeader);
    _closeButton->setLabel(tr("Close"));
    header->addWidget(_activityName, 1);
    header->addWidget(_completeIcon);
    header->addWidget(_completeLabel);
    header->addWidget(_closeButton);

    auto* holder = new QWidget(this);
    holder->setObjectName(QStringLiteral("templateHolder"));
    _holder = new QVBoxLayout(holder);
    _holder->setContentsMargins({});

    _activityFooter = new QWidget(this);
    _activityFooter->setObjectName(QStringLiteral("activityFooter"));
    auto* footer = new QHBoxLayout(_activityFooter);
    _bottomCloseButton = new ButtonAttendee(_activityFooter);
    _bottomCloseButton->setLabel(tr("Back to the activities"));
    _nextActivityButton = new ButtonAttendee(_activityFooter);
    _nextActivityButton->setLabel(tr("Next activity"));
    // Stays off until setNextActivityEnabled(true) is called.
    _nextActivityButton->setEnabled(false);
    footer->addStretch(1);
    footer->addWidget(_bottomCloseButton);
    footer->addWidget(_nextActivityButton);

    column->addWidget(_activityHeader);
    // The stretch gives the template all the height that the header and the footer leave. Both of
    // those start hidden, and a hidden widget takes no room in a Qt layout, so at first the
    // template fills the whole view.
    column->addWidget(holder, 1);
    column->addWidget(_activityFooter);
    _activityHeader->hide();
    _activityFooter->hide();

    // Elements wait here, unseen, until a template places them.
    _parking = new QWidget(this);
    // Children of a hidden parent are not shown whatever their own flag says, so a parked element
    // needs no hiding of its own to stay off the screen.
    _parking->hide();
    _backgroundColor = new SolidColorFill(infra::attendeePalette().webcastBackground, this);
    _backgroundColor->hide();
    _backgroundImage = new BitmapFill(this);
    _backgroundImage->hide();
}

KestrovaWebcastMain::~KestrovaWebcastMain() = default;

void registerWebcastMain(platform::mvc::ClientContext& context)
{
    // The webcast location's module, now with every part of the screen.
    const infra::ModuleType module(WebcastModule::NAME, [] {
        // The module receives a maker and not a finished view, so the view is created under
        // whatever parent the module passes in when it calls this.
        return new WebcastModule([](QWidget* parent) -> KestrovaWebcastMainI* { return new KestrovaWebcastMain(parent); });
    });
    // Every location in the list is registered with the same module value, so they all lead to
    // this view.
    for (const infra::LocationKey& location : WebcastModule::locations(false))
        context.get<infra::ModuleRegistry>().registerModule(location, module);
}

// Shared elements, made once.

VideoContainer* KestrovaWebcastMain::videoContainerView()
{
    // Made at the first call and the same object from then on, as with the getters below. Its
    // parent is _parking until a template takes it, so it belongs to the widget tree at every
    // moment and is never deleted by hand.
    if (!_videoContainer)
        _videoContainer = new VideoContainer(_parking);
    return _videoContainer;
}
platform::ui::Component* KestrovaWebcastMain::videoContainer() { return videoContainerView(); }

QWidget* KestrovaWebcastMain::controlBar()
{
    if (!_controlBar) {
        _controlBar = new MobileControlsBar(_parking);
        _controlBar->setObjectName(QStringLiteral("controlBar"));
    }
    return _controlBar;
}

QWidget* KestrovaWebcastMain::slides()
{
    if (!_slides)
        _slides = new SlidesView(_parking);
    return _slides;
}

QWidget* KestrovaWebcastMain::whiteBoardView()
{
    if (!_whiteBoard) {
        // The presenter's board over the slide, which the whiteboard's
        // mediator draws on; it shows when a template places the slides.
        _whiteBoard = new common::whiteBoard::WhiteBoardView(_parking);
        _whiteBoard->setObjectName(QStringLiteral("whiteBoard"));
        // Hidden by its own flag, so that being placed under a visible parent does not by itself
        // bring it up.
        _whiteBoard->hide();
    }
    return _whiteBoard;
}

QWidget* KestrovaWebcastMain::qna()
{
    if (!_qna)
        _qna = new QandAView(_parking);
    return _qna;
}

QWidget* KestrovaWebcastMain::twitterView()
{
    if (!_twitter) {
        _twitter = new platform::ui::Component(_parking);
        // An explicit hide outlasts the showing of a parent: the element stays unseen in a visible
        // template until something shows it.
        _twitter->hide();
    }
    return _twitter;
}

QWidget* KestrovaWebcastMain::yammerView()
{
    if (!_yammer) {
        _yammer = new platform::ui::Component(_parking);
        _yammer->hide();
    }
    return _yammer;
}

QWidget* KestrovaWebcastMain::luckyDrawPresentation()
{
    if (!_luckyDraw) {
        _luckyDraw = new common::luckyDraw::LuckyDrawPresentationView(_parking);
        // Has to start hidden: setTemplate asks this view's isHidden() and may be the first to
        // create it. A new one that did not count as hidden would be taken for a draw in progress
        // and shown in the next template.
        _luckyDraw->hide();
    }
    return _luckyDraw;
}

SwitchStateButton* KestrovaWebcastMain::switchButton()
{
    if (!_switchButton)
        _switchButton = new SwitchStateButton(_parking);
    return _switchButton;
}

SubtitleView* KestrovaWebcastMain::subtitleView()
{
    if (!_subtitleView)
        _subtitleView = new SubtitleView(_parking);
    return _subtitleView;
}

WebcastInformationContainer* KestrovaWebcastMain::webcastInformationContainer()
{
    if (!_information)
        _information = new WebcastInformationContainer(_parking);
    return _information;
}

WebcastSponsorCrossFadeHorizontal* KestrovaWebcastMain::sponsors()
{
    if (!_sponsors)
        _sponsors = new WebcastSponsorCrossFadeHorizontal(_parking);
    return _sponsors;
}

WebcastPromoAd* KestrovaWebcastMain::webcastPromoAd()
{
    if (!_promoAd)
        _promoAd = new WebcastPromoAd(_parking);
    return _promoAd;
}

infra::StatusAlertsStrip* KestrovaWebcastMain::statusAlertsStrip()
{
    if (!_statusStrip)
        _statusStrip = new infra::StatusAlertsStrip(_parking);
    return _statusStrip;
}

// The model and the player.

void KestrovaWebcastMain::setWebcastProxy(std::shared_ptr<KestrovaWebcastProxyInterface> model)
{
    _model = std::move(model);
    // Without a model or a lecture the Q&A falls back to its plain form. The model itself reaches
    // the template in placeElements, so it should be set before setTemplate.
    const auto lecture = _model ? _model->lectureInit() : nullptr;
    // The cast holds because qna() creates nothing but a QandAView; should that change, this line
    // has to change with it. The call also creates the Q&A view if it was not there yet.
    static_cast<QandAView*>(qna())->setIsEnhanced(lecture && lecture->enhancedQna);
}

void KestrovaWebcastMain::initOSMF() { videoContainerView()->init(); }

void KestrovaWebcastMain::setPlayerCdnType(const QString& cdnType)
{
    // Without a player the type is dropped and not kept for later, so a player has to exist before
    // this is called.
    if (auto* player = videoContainerView()->player())
        player->setCdnType(cdnType);
}

void KestrovaWebcastMain::setNextActivityEnabled(bool enabled) { _nextActivityButton->setEnabled(enabled); }

void KestrovaWebcastMain::dispatchFullWindow() { dispatchEvent(FULL_WINDOW, true); }

// Templates.

void KestrovaWebcastMain::setTemplate(const QString& name)
{
    // Asking for the current template again does nothing at all: no element is moved and no
    // LAYOUT_READY follows.
    if (name == _lastTemplate)
        return;
    _lastTemplate = name;
    bool drawShown = false;
    // For a name without an entry the present template stays, and the elements are only placed in
    // it once more below.
    if (BaseWebcastTemplate* next = createTemplate(name)) {
        // A draw on screen stays on screen in the next template.
        drawShown = !luckyDrawPresentation()->isHidden();
        // The shared elements leave the old template before it goes.
        if (_templateSkin) {
            // A QWidget deletes its children, so an element that the template has taken over and
            // that is missing from this list would be destroyed with it, leaving a dangling member
            // behind. A new shared element therefore has to be added here as well as in
            // placeElements. The whiteboard is not listed, because placeElements puts it on the
            // slides and it travels with them.
            for (QWidget* element : {static_cast<QWidget*>(videoContainerView()), controlBar(), slides(), qna(), twitterView(),
                                     yammerView(), luckyDrawPresentation(),
                                     static_cast<QWidget*>(sponsors()), static_cast<QWidget*>(subtitleView()),
                                     static_cast<QWidget*>(switchButton()), static_cast<QWidget*>(webcastPromoAd()),
                                     static_cast<QWidget*>(statusAlertsStrip()),
                                     static_cast<QWidget*>(webcastInformationContainer())})
                element->setParent(_parking);
            // Rescues the cards of the latest setSpeakers only; cards of an earlier call that are
            // still children of the old template are deleted with it.
            for (SpeakerItem* card : _speakers)
                card->setParent(_parking);
            _holder->removeWidget(_templateSkin);
            // Deleted on the spot, not later, so the old and the new template are never in the
            // holder together. This is why everything shared must have moved out above.
            delete _templateSkin.data();
        }
        _templateSkin = next;
        // Adding it to the layout also makes the holder its parent, and so its owner.
        _holder->addWidget(next);
    }
    placeElements();
    // Changing a widget's parent hides it in Qt, so a running draw has vanished by now. That is
    // why its state was read before the move and is restored only after placement.
    if (drawShown)
        luckyDrawPresentation()->show();
}

void KestrovaWebcastMain::placeElements()
{
    if (_templateSkin) {
        BaseWebcastTemplate& t = *_templateSkin;
        t.setPlayer(videoContainerView());
        showVideoBox();
        t.setControls(controlBar());
        t.setSlides(slides());
        // Looks at the member and not at whiteBoardView(), so a webcast that never asked for a
        // board does not get one here. The parent check leaves a board alone that already sits on
        // the slides.
        if (_whiteBoard && _whiteBoard->parentWidget() != slides())
            static_cast<SlidesView*>(slides())->setWhiteBoard(_whiteBoard);
        t.setWebcastProxy(_model);
        t.setSponsors(sponsors());
        QList<QWidget*> cards;
        // A list of SpeakerItem pointers does not convert to a list of QWidget pointers, so it is
        // copied one by one, in the same order.
        for (SpeakerItem* card : _speakers)
            cards << card;
        t.setSpeakers(cards);
        t.setSubtitleView(subtitleView());
        t.setQna(qna());
        t.setTwitter(twitterView());
        t.setYammer(yammerView());
        t.setSwitchButton(switchButton());
        // Needed again at this point: showVideoBox passes over a switch button that is not inside
        // the template, and the button has only just been handed over.
        showVideoBox();
        t.setPlayerBackgroundColor(_backgroundColor);
        t.setPlayerBackgroundImage(_backgroundImage);
        t.setWebcastPromoAd(webcastPromoAd());
        t.setStatusAlertsStrip(statusAlertsStrip());
        t.setLuckyDraw(luckyDrawPresentation());
        // Read anew at each placement; without a model, a live state or call-in details the
        // operator assistance is switched off.
        const auto live = _model ? _model->liveState() : nullptr;
        webcastInformationContainer()->changeOperatorAssistDisplay(live && live->callInInfo);
        t.setWebcastInformationContainer(webcastInformationContainer());
    }
    // Sent even when there is no template yet, so it does not prove that the elements have been
    // placed.
    dispatchEvent(LAYOUT_READY);
}

void KestrovaWebcastMain::setCurrentState(const QString& state)
{
    _lastSwitchState = state;
    if (_templateSkin)
        _templateSkin->setTemplateState(state);
    // Comes after the template has taken the new state, so that a slides-only webcast keeps its
    // video box hidden whatever the template did with it.
    showVideoBox();
}

void KestrovaWebcastMain::showVideoBox()
{
    // A slides-only webcast has no picture: its empty video box would lie
    // over the slides' corner.
    VideoContainer* video = videoContainerView();
    // Without a model the webcast counts as having a picture, so the video box is shown.
    const bool slidesOnly = _model && _model->slidesOnlyWebcast();
    // Leaves a parked box alone; its visibility is settled when a template receives it. The switch
    // button below follows the same rule, and is skipped too if it has not been made.
    if (_templateSkin && _templateSkin->isAncestorOf(video))
        video->setVisible(!slidesOnly);
    // Nor is there anything to swap the slides with.
    if (_switchButton && _templateSkin && _templateSkin->isAncestorOf(_switchButton))
        _switchButton->setVisible(!slidesOnly);
}

void KestrovaWebcastMain::dispatchFullScreen(bool on) { dispatchEvent(on ? FULLSCREEN_ON : FULLSCREEN_OFF); }
void KestrovaWebcastMain::dispatchPromotionEnabled() { dispatchEvent(PROMOTION_ENABLED); }

void KestrovaWebcastMain::showTwitter()
{
    // Without a template the request is dropped and not remembered; the same goes for the five
    // methods that follow.
    if (_templateSkin)
        _templateSkin->showTwitter();
}
void KestrovaWebcastMain::hideTwitter()
{
    if (_templateSkin)
        _templateSkin->hideTwitter();
}
void KestrovaWebcastMain::showYammer()
{
    if (_templateSkin)
        _templateSkin->showYammer();
}
void KestrovaWebcastMain::hideYammer()
{
    if (_templateSkin)
        _templateSkin->hideYammer();
}
void KestrovaWebcastMain::showQnA()
{
    if (_templateSkin)
        _templateSkin->showQnA();
}
void KestrovaWebcastMain::hideQnA()
{
    if (_templateSkin)
        _templateSkin->hideQnA();
}

// The cards are placed with the next template, not in the one shown.
void KestrovaWebcastMain::setSpeakers(const QList<std::shared_ptr<flashproxy::event::SpeakerFDTO>>& speakers,
                                      const QString& staticBaseUrl)
{
    QList<SpeakerItem*> cards;
    for (const auto& speaker : speakers) {
        auto* card = new SpeakerItem(_parking);
        // Stays hidden until a template shows it, even if it is placed under a visible parent.
        card->hide();
        card->setData(speaker, staticBaseUrl);
        // The handler outlives this loop, so it holds a pointer that turns null once the card is
        // deleted, and then does nothing.
        QPointer<SpeakerItem> weak(card);
        card->addEventListener(QStringLiteral("click"), this, [this, weak](platform::ui::Event&) {
            if (weak)
                dispatchEvent(speakerView::SpeakerClickEvent::SPEAKER_CLICKED, true, weak->getRawData());
        });
        cards << card;
    }
    _speakers = cards;
}

// Full screen is the window's: leaving it is told on the view.

void KestrovaWebcastMain::showEvent(QShowEvent* event)
{
    Component::showEvent(event);
    // The top-level window is looked up at each showing, because the view may have been put into
    // another window since the last one.
    watchWindow();
}

void KestrovaWebcastMain::watchWindow()
{
    QWidget* top = window();
    // Filters the window once, however often the view is shown. A view that is its own window is
    // not watched.
    if (top == _watchedWindow || top == this)
        return;
    // After a move to another window the old one must stop reporting here, or its changes would
    // still pass through this filter.
    if (_watchedWindow)
        _watchedWindow->removeEventFilter(this);
    _watchedWindow = top;
    top->installEventFilter(this);
}

bool KestrovaWebcastMain::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == _watchedWindow && event->type() == QEvent::WindowStateChange) {
        const auto* change = static_cast<QWindowStateChangeEvent*>(event);
        // Only leaving counts: the old state had the full-screen flag and the window no longer has
        // it. Entering fails the first test; minimising a window that keeps its flag fails the
        // second.
        if ((change->oldState() & Qt::WindowFullScreen) && !_watchedWindow->isFullScreen())
            dispatchEvent(FULL_SCREEN_CHANGED, false, false);
    } else if (watched == _watchedWindow && event->type() == QEvent::KeyPress && _watchedWindow->isFullScreen()
               && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        // Escape is the window's own way out of full screen, as on any
        // desktop: an Escape that nothing under it took reaches the window.
        _watchedWindow->setWindowState(_watchedWindow->windowState() & ~Qt::WindowFullScreen);
        // The key goes no further. Clearing the flag above changes the window's state, which comes
        // back through this filter as a WindowStateChange and so dispatches FULL_SCREEN_CHANGED;
        // nothing needs to be sent from here.
        event->accept();
        return true;
    }
    return Component::eventFilter(watched, event);
}

} // namespace vx::attendee::webcast
