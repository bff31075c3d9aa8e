/*
 * Moves the webcast screen's shared widgets into named placeholders and opens or closes the
 * questions and social columns. A subclass fills _payload; the setters then reparent each widget
 * through place(), and the getters find it again as the first child of its placeholder. A
 * placeholder that a layout lacks is null, and the helpers skip it. setWebcastProxy() has to come
 * before the social, promotion, subtitle and background setters, which read the proxy or flags
 * derived from it. The column methods write their open state back to the proxy, so a template that
 * takes over later can reopen the feed.
 */
#include "attendee/webcast/infra/view/templates/BaseWebcastTemplate.h"

#include "attendee/webcast/infra/data/WebcastTemplateConstants.h"
#include "attendee/webcast/infra/model/WebcastPeers.h"
#include "attendee/webcast/infra/model/interfaces/KestrovaWebcastProxyInterface.h"
#include "attendee/webcast/infra/view/components/SubtitleView.h"
#include "attendee/webcast/infra/view/components/WebcastInformationContainer.h"
#include "attendee/webcast/infra/view/components/WebcastPromoAd.h"
#include "attendee/webcast/infra/view/components/WebcastSponsorCrossFadeHorizontal.h"
#include "attendee/webcast/infra/view/templates/TemplateFills.h"
#include "common/infra/utils/NumberUtils.h"
#include "common/infra/view/components/StatusAlertsStrip.h"
#include "common/infra/view/style/AttendeePalette.h"
#include "platform/ui/ImageLoader.h"
#include "platform/ui/Label.h"
#include "proxy/flashproxy/features/lecture/pub/LectureRecords.h"
#include "proxy/flashproxy/features/location/pub/LocationRecords.h"
#include "proxy/flashproxy/infra/data/InfraRecords.h"

#include <QChildEvent>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace vx::attendee::webcast {

BaseWebcastTemplate::BaseWebcastTemplate(QWidget* parent) : Component(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    addState(platform::ui::State(WebcastTemplateConstants::SLIDES_IN_CENTER));
    addState(platform::ui::State(WebcastTemplateConstants::VIDEO_IN_CENTER));
    setCurrentState(WebcastTemplateConstants::SLIDES_IN_CENTER);
}

BaseWebcastTemplate::~BaseWebcastTemplate() = default;

// With fullSize the element grows to fill the place; without it, it keeps its own size in the
// centre. It is shown after the move unless keepVisibility is set and it was hidden:
// setLuckyDraw() passes false and true, so a hidden overlay stays hidden and a shown one is shown
// again.
bool BaseWebcastTemplate::place(QWidget* placeholder, QWidget* element, bool fullSize, bool keepVisibility)
{
    if (!placeholder || !element)
        return false;
    // Moving an element takes it out of the template it was in.
    auto* layout = qobject_cast<QBoxLayout*>(placeholder->layout());
    if (!layout) {
        // A widget holds one layout at a time, so one of another kind has to go before the column
        // is installed. With no layout yet this deletes null, which does nothing.
        delete placeholder->layout();
        layout = new QVBoxLayout(placeholder);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
    }
    // Read before setParent(), which makes a shown widget invisible until show() is called.
    const bool hidden = element->isHidden();
    element->setParent(placeholder);
    if (fullSize) {
        element->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        layout->addWidget(element);
    } else {
        layout->addWidget(element, 0, Qt::AlignCenter);
    }
    if (!keepVisibility || !hidden)
        element->show();
    return true;
}

void BaseWebcastTemplate::showIn(QWidget* placeholder, bool shown)
{
    // A hidden placeholder takes no room in its layout.
    if (placeholder)
        placeholder->setVisible(shown);
}

QWidget* BaseWebcastTemplate::group(const QString& name, QWidget* parent)
{
    auto* w = new QWidget(parent);
    w->setObjectName(name);
    return w;
}

namespace {

// Keeps an overlay place shown only while something in it shows: empty, it
// would take the presses meant for the video and slides under it.
class OverlayFollowsContent : public QObject {
public:
    // The place is also the QObject parent, so the filter lives as long as the widget it watches.
    // The first update() hides a place that starts empty.
    explicit OverlayFollowsContent(QWidget* place) : QObject(place), _place(place)
    {
        place->installEventFilter(this);
        update();
    }

    // Watches the place for children coming and going, and each child widget for being shown or
    // hidden. The events still reach their widget, since the base call returns false.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::ChildAdded:
        case QEvent::ChildRemoved:
            if (watched == _place) {
                if (auto* child = static_cast<QChildEvent*>(event)->child(); child->isWidgetType()) {
                    // Without a filter on the child, one that shows itself later would leave the
                    // place hidden.
                    if (event->type() == QEvent::ChildAdded)
                        child->installEventFilter(this);
                    else
                        child->removeEventFilter(this);
                }
                // A child added is not yet shown or hidden: look once it is.
                QMetaObject::invokeMethod(this, [this] { update(); }, Qt::QueuedConnection);
            }
            break;
        case QEvent::ShowToParent:
        case QEvent::HideToParent:
            // update() shows and hides the place itself, and those events arrive here too;
            // answering them would make update() trigger itself.
            if (watched != _place)
                update();
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void update()
    {
        bool content = false;
        for (QObject* child : _place->children()) {
            // isHidden() rather than isVisible(): a child of a hidden place is never visible, so
            // the place could not come back.
            if (auto* w = qobject_cast<QWidget*>(child); w && !w->isHidden())
                content = true;
        }
        _place->setVisible(content);
    }

    QWidget* _place;
};

} // namespace

QWidget* BaseWebcastTemplate::overlayGroup(const QString& name, QWidget* parent)
{
    QWidget* place = group(name, parent);
    new OverlayFollowsContent(place);
    return place;
}

QVBoxLayout* BaseWebcastTemplate::column(QWidget* host, int spacing)
{
    auto* layout = new QVBoxLayout(host);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    return layout;
}

QWidget* BaseWebcastTemplate::speakerColumn(QWidget* parent)
{
    QWidget* list = group(QStringLiteral("speakersList"), parent);
    column(list, WebcastTemplateStyle::standard().listSpacing)->addStretch(1);
    return list;
}

void BaseWebcastTemplate::appendCards(QWidget* speakerColumn, const QList<QWidget*>& cards)
{
    auto* list = static_cast<QVBoxLayout*>(speakerColumn->layout());
    for (QWidget* card : cards) {
        card->setParent(speakerColumn);
        // Keeps the stretch from speakerColumn() last and the cards in order: with only the
        // stretch, count() is 1 and the first card goes to index 0, the next to index 1.
        list->insertWidget(list->count() - 1, card);
        card->show();
    }
}

// Call it once per template, since it installs the template's own layout. It takes left and centre
// in as children and creates the rest, but sets no payload field for video or slides. The two
// fills stay out of the layout; resizeEvent() sizes them.
void BaseWebcastTemplate::buildInformationFrame(QWidget* left, QWidget* centre)
{
    auto* colour = new SolidColorFill(infra::attendeePalette().webcastTemplateGround, this);
    colour->setObjectName(QStringLiteral("backgroundColor"));
    auto* picture = new BitmapFill(this);
    picture->setObjectName(QStringLiteral("backgroundImage"));
    auto* title = new platform::ui::Label(this);
    title->setObjectName(QStringLiteral("webcastName"));
    const platform::ui::LabelStyle titleStyle = platform::ui::LabelStyle::text(
        WebcastTemplateStyle::standard().titleFont, infra::attendeePalette().webcastTemplateTitle);
    title->setSkinClass(platform::ui::SkinClass::of<platform::ui::LabelSkin>(titleStyle));

    left->setFixedWidth(_st.leftWidth);
    auto* side = group(QStringLiteral("sideColumn"), this);
    side->setFixedWidth(_st.sideWidth);
    auto* qnaHolder = group(QStringLiteral("qnaHolder"), side);
    auto* qnaPH = group(QStringLiteral("qnaPH"), qnaHolder);
    column(qnaHolder)->addWidget(qnaPH);
    auto* socialHolder = group(QStringLiteral("socialHolder"), side);
    auto* socialPH = group(QStringLiteral("socialPH"), socialHolder);
    column(socialHolder)->addWidget(socialPH);
    auto* sponsorsPH = group(QStringLiteral("sponsorsPH"), side);
    auto* promoAdPH = group(QStringLiteral("promoAdPH"), side);
    auto* sideLayout = column(side, _st.sideSpacing);
    // Questions and social have equal stretch, but a hidden holder takes no room, so the questions
    // get all the spare height until the feed opens.
    sideLayout->addWidget(qnaHolder, 1);
    sideLayout->addWidget(socialHolder, 1);
    sideLayout->addWidget(sponsorsPH);
    sideLayout->addWidget(promoAdPH);
    // These start closed: showSocial(), setSponsors() and setWebcastPromoAd() open them when there
    // is something to show.
    socialHolder->hide();
    sponsorsPH->hide();
    promoAdPH->hide();

    auto* controlsPH = group(QStringLiteral("controlsPH"), this);
    controlsPH->setFixedHeight(controlBarHeight());

    auto* page = column(this);
    page->setContentsMargins(_st.pagePadding);
    page->addWidget(title);
    auto* body = new QHBoxLayout;
    body->setSpacing(_st.bodySpacing);
    body->addWidget(left);
    body->addWidget(centre, 1);
    body->addWidget(side);
    page->addLayout(body, 1);
    page->addWidget(controlsPH);

    _payload.sponsorsPH = sponsorsPH;
    _payload.controlsPH = controlsPH;
    _payload.socialHolder = socialHolder;
    _payload.socialPH = socialPH;
    _payload.qnaHolder = qnaHolder;
    _payload.qnaPH = qnaPH;
    _payload.promoAdPH = promoAdPH;
    _payload.backgroundColor = colour;
    _payload.backgroundImage = picture;
    _payload.webcastName = title;
    // The order matters: each lower() goes to the very bottom, so the colour ends beneath the
    // picture and both beneath the rest.
    picture->lower();
    colour->lower();
}

void BaseWebcastTemplate::resizeEvent(QResizeEvent* event)
{
    // The fills lie behind everything, over the whole template.
    for (QWidget* fill : {_payload.backgroundColor.data(), _payload.backgroundImage.data()})
        if (fill)
            fill->setGeometry(rect());
    Component::resizeEvent(event);
}

// Derives the title and the feed flags from the location. A null proxy is stored too, but title
// and flags stay as they were. Missing location details give an empty title and a disabled feed; a
// missing name gives just the empty title.
void BaseWebcastTemplate::setWebcastProxy(const std::shared_ptr<KestrovaWebcastProxyInterface>& proxy)
{
    _proxy = proxy;
    if (!proxy)
        return;
    const auto init = proxy->lectureInit();
    const auto details = init ? init->locationDetails : nullptr;
    if (_payload.webcastName) {
        if (proxy->activity()) {
            _payload.webcastName->hide();
        } else {
            _payload.webcastName->show();
            _payload.webcastName->setText(details && details->name ? details->name->displayName : QString());
        }
    }
    // A roll counts only where the location's feed is on: with the feed off, a new template keeps
    // both roll flags false even if both rolls are enabled.
    _isSocialEnabled = details && details->socialFeedEnabled;
    if (_isSocialEnabled) {
        _isTwitterEnabled = details->twitterRollInfo && details->twitterRollInfo->enabled;
        _isYammerEnabled = details->yammerRollInfo && details->yammerRollInfo->enabled;
    }
}

void BaseWebcastTemplate::setPlayer(QWidget* videoContainer)
{
    place(_payload.mainVideoPH, videoContainer);
}

void BaseWebcastTemplate::setControls(QWidget* controlsBar)
{
    place(_payload.controlsPH, controlsBar, false);
}

void BaseWebcastTemplate::setSlides(QWidget* slides)
{
    place(_payload.slidesPH, slides);
}

void BaseWebcastTemplate::setSponsors(WebcastSponsorCrossFadeHorizontal* sponsors)
{
    const bool has = sponsors && sponsors->hasSponsors();
    if (has)
        place(_payload.sponsorsPH, sponsors);
    showIn(_payload.sponsorsPH, has);
}

void BaseWebcastTemplate::setSpeakers(const QList<QWidget*>&) {}

void BaseWebcastTemplate::setSubtitleView(SubtitleView* view)
{
    place(_payload.subsPH, view);
    // _subsBottom starts at 0, so a template that takes over while subtitles are on reserves their
    // height here.
    if (_proxy && _proxy->isSubtitlesOn())
        enableSubs();
}

void BaseWebcastTemplate::setQna(QWidget* qna)
{
    // The column stays as it is: placing the panel does not reopen it.
    place(_payload.qnaPH, qna);
}

void BaseWebcastTemplate::setTwitter(QWidget* view)
{
    placeSocial(view, _isTwitterEnabled, _twitter, &BaseWebcastTemplate::showTwitter, &BaseWebcastTemplate::hideTwitter);
}

void BaseWebcastTemplate::setYammer(QWidget* view)
{
    placeSocial(view, _isYammerEnabled, _yammer, &BaseWebcastTemplate::showYammer, &BaseWebcastTemplate::hideYammer);
}

// Shared path of both feeds. For a feed that is not enabled, or a template without a social place,
// the panel is neither held nor listened to. show and hide point to virtual methods, so a
// subclass's override is what runs.
void BaseWebcastTemplate::placeSocial(QWidget* view, bool enabled, QPointer<QWidget>& held, void (BaseWebcastTemplate::*show)(),
                                      void (BaseWebcastTemplate::*hide)())
{
    if (!enabled || !view || !place(_payload.socialPH, view))
        return;
    // Compared before held changes; otherwise placing the same panel again would add a second
    // close listener.
    const bool subscribed = held == view;
    held = view;
    // Held by this template only while it lives: a replaced template is gone
    // from the panel's listeners with it.
    if (auto* panel = qobject_cast<platform::ui::Component*>(view); panel && !subscribed)
        panel->addEventListener(WebcastPeerNames::CLOSE_VIEW, this, [this, hide](platform::ui::Event&) { (this->*hide)(); });
    // Taking over while the feed is open opens the column at once, which also closes the
    // questions.
    if (_proxy && _proxy->socialOpen())
        (this->*show)();
}

void BaseWebcastTemplate::setLuckyDraw(QWidget* view)
{
    place(_payload.luckyDrawPresentationPH, view, false, true);
}

void BaseWebcastTemplate::setSwitchButton(SwitchStateButton*) {}

void BaseWebcastTemplate::setStatusAlertsStrip(infra::StatusAlertsStrip* strip)
{
    place(_payload.statusAlertsStripPH, strip, false);
}

void BaseWebcastTemplate::setWebcastInformationContainer(WebcastInformationContainer* bar)
{
    place(_payload.webcastInformationContainerPH, bar, false);
}

void BaseWebcastTemplate::setWebcastPromoAd(WebcastPromoAd* box)
{
    if (!_proxy || !_payload.promoAdPH || !box || _proxy->promoAdURL().isEmpty()) {
        showIn(_payload.promoAdPH, false);
        return;
    }
    place(_payload.promoAdPH, box);
    box->setImageUrl(_proxy->promoAdURL(), true);
    showIn(_payload.promoAdPH, true);
    // Only a link that leads somewhere makes the picture a button.
    const auto link = _proxy->promoAdLink();
    box->setClickable(link && !link->linkType.isEmpty());
}

void BaseWebcastTemplate::setPlayerBackgroundColor(QWidget*)
{
    auto* fill = dynamic_cast<SolidColorFill*>(_payload.backgroundColor.data());
    const auto init = _proxy ? _proxy->lectureInit() : nullptr;
    const auto design = init ? init->playerDesign : nullptr;
    if (!fill || !design)
        return;
    // The mask keeps the 24 colour bits; transparency comes from the opacity below.
    if (!design->backgroundColor.isEmpty())
        fill->setColor(QColor::fromRgb(infra::NumberUtils::getColorFromString(design->backgroundColor) & 0xFFFFFF));
    // A percentage: 50 gives an alpha of 0.5. A value of 0 leaves the fill's alpha as it is.
    if (design->opacity != 0)
        fill->setAlpha(design->opacity / 100.0);
}

void BaseWebcastTemplate::setPlayerBackgroundImage(QWidget*)
{
    auto* fill = dynamic_cast<BitmapFill*>(_payload.backgroundImage.data());
    if (!_proxy || !fill || _proxy->backgroundImageURL().isEmpty())
        return;
    const auto init = _proxy->lectureInit();
    const bool tiled = init && init->playerDesign && init->playerDesign->tilingEnabled;
    fill->setFillMode(tiled ? BitmapFill::FillMode::Repeat : BitmapFill::FillMode::Clip);
    // The picture may arrive after the fill is gone; target is then null and the callback returns.
    QPointer<BitmapFill> target = fill;
    platform::ui::ImageLoader::shared().load(
        platform::ui::ImageLoader::resolve(_proxy->backgroundImageURL()), this,
        [this, target](std::shared_ptr<const platform::ui::LoadedImage> image, const QString&) {
            // A picture that does not load leaves the background without one.
            if (!image || !target)
                return;
            target->setSource(image->image);
            // Only a clipped picture narrower than the template is scaled: at a width of 1280, an
            // image 1024 wide scales and one 1920 wide stays clipped. This is decided when the
            // picture arrives, not on later resizes.
            if (width() > image->image.width() && target->fillMode() == BitmapFill::FillMode::Clip)
                target->setFillMode(BitmapFill::FillMode::Scale);
        });
}

void BaseWebcastTemplate::setTemplateState(const QString& state)
{
    setCurrentState(state);
}

void BaseWebcastTemplate::setTitlePadding(int padding)
{
    if (_payload.webcastName && !(_proxy && _proxy->activity()))
        _payload.webcastName->setContentsMargins(padding, 0, 0, 0);
}

// Questions and feed never stand open together, so opening one closes the other, on screen and in
// the proxy.
void BaseWebcastTemplate::showQnA()
{
    showIn(_payload.baseHolder, true);
    showIn(_payload.qnaHolder, true);
    showIn(_payload.socialHolder, false);
    showIn(_payload.socialPH, false);
    if (_proxy) {
        _proxy->setSocialOpen(false);
        _proxy->setQnaOpen(true);
    }
}

void BaseWebcastTemplate::hideQnA()
{
    closeColumns();
}

void BaseWebcastTemplate::closeColumns()
{
    // baseHolder is hidden only while the feed is open, so it returns here. The questions stay
    // closed, whichever column was open before.
    showIn(_payload.baseHolder, true);
    showIn(_payload.qnaHolder, false);
    showIn(_payload.socialHolder, false);
    showIn(_payload.socialPH, false);
    if (_proxy) {
        _proxy->setQnaOpen(false);
        // Announces the feed as hidden even when it was not open.
        _proxy->setSocialOpen(false);
    }
}

void BaseWebcastTemplate::showSocial(bool enabled)
{
    // Returning before the hooks means a subclass gets them only for an enabled feed, and in
    // pairs.
    if (!enabled)
        return;
    // This hook runs while the old columns still stand, afterSocialChange() once places and proxy
    // hold the new state.
    beforeSocialChange(true);
    showIn(_payload.baseHolder, false);
    showIn(_payload.qnaHolder, false);
    if (_proxy)
        _proxy->setQnaOpen(false);
    showIn(_payload.socialHolder, true);
    showIn(_payload.socialPH, true);
    if (_proxy)
        _proxy->setSocialOpen(true);
    afterSocialChange(true);
}

void BaseWebcastTemplate::hideSocial(bool enabled)
{
    if (!enabled)
        return;
    beforeSocialChange(false);
    closeColumns();
    afterSocialChange(false);
}

// Both feeds share one column and one open state in the proxy; only the flag tested differs.
void BaseWebcastTemplate::showTwitter() { showSocial(_isTwitterEnabled); }
void BaseWebcastTemplate::hideTwitter() { hideSocial(_isTwitterEnabled); }
void BaseWebcastTemplate::showYammer() { showSocial(_isYammerEnabled); }
void BaseWebcastTemplate::hideYammer() { hideSocial(_isYammerEnabled); }

void BaseWebcastTemplate::enableSubs()
{
    // Set before the signal, so a layout that reads subsBottom() in answer gets the new height.
    // The subtitle view itself is not touched.
    _subsBottom = _st.subsHeight;
    emit measuresChanged();
}

void BaseWebcastTemplate::disableSubs()
{
    _subsBottom = 0;
    emit measuresChanged();
}

void BaseWebcastTemplate::enableOLVDesktopShare()
{
    _desktopShareStripHeight = _st.desktopShareStripHeight;
    emit measuresChanged();
}

void BaseWebcastTemplate::disableOLVDesktopShare()
{
    _desktopShareStripHeight = 0;
    emit measuresChanged();
}

// The getters look only at the first direct child widget and return null if it has another type.
// An element moved on to another template is no longer found here.
QWidget* BaseWebcastTemplate::getPlayer() const { return firstOf<QWidget>(_payload.mainVideoPH); }
QWidget* BaseWebcastTemplate::getControls() const { return firstOf<QWidget>(_payload.controlsPH); }
QWidget* BaseWebcastTemplate::getSlides() const { return firstOf<QWidget>(_payload.slidesPH); }
QWidget* BaseWebcastTemplate::getQna() const { return firstOf<QWidget>(_payload.qnaPH); }
QWidget* BaseWebcastTemplate::firstSocial(const QPointer<QWidget>& held) const
{
    QWidget* first = firstOf<QWidget>(_payload.socialPH);
    // With both feeds enabled and Twitter placed first, getTwitter() returns its panel and
    // getYammer() returns null, although the Yammer panel is in the place too.
    return first && first == held ? first : nullptr;
}
QWidget* BaseWebcastTemplate::getTwitter() const { return firstSocial(_twitter); }
QWidget* BaseWebcastTemplate::getYammer() const { return firstSocial(_yammer); }
QWidget* BaseWebcastTemplate::getLuckyDraw() const { return firstOf<QWidget>(_payload.luckyDrawPresentationPH); }
SubtitleView* BaseWebcastTemplate::getSubtitleView() const { return firstOf<SubtitleView>(_payload.subsPH); }
infra::StatusAlertsStrip* BaseWebcastTemplate::getStatusAlertsStrip() const
{
    return firstOf<infra::StatusAlertsStrip>(_payload.statusAlertsStripPH);
}
WebcastInformationContainer* BaseWebcastTemplate::getWebcastInformationContainer() const
{
    return firstOf<WebcastInformationContainer>(_payload.webcastInformationContainerPH);
}
WebcastPromoAd* BaseWebcastTemplate::getWebcastPromoAd() const { return firstOf<WebcastPromoAd>(_payload.promoAdPH); }

} // namespace vx::attendee::webcast
