/*
 * Lays out the pages that show a single content, video or slides, in the centre: one with speakers
 * and information around it, one for full screen. Both derived constructors call buildContent
 * first, which makes the places for the content and enters them in _payload, and then put _content
 * into their own layout. A change of state goes to showCentre, which picks the visible content; a
 * resize or a change of measures goes to placeContent, which sets the positions inside _content by
 * hand.
 */
#include "attendee/webcast/infra/view/templates/SingleContentTemplates.h"

#include "attendee/webcast/infra/data/WebcastTemplateConstants.h"
#include "attendee/webcast/infra/view/templates/TemplateFills.h"
#include "common/infra/view/components/StatusAlertsStrip.h"
#include "platform/ui/Label.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace vx::attendee::webcast {


SingleContentBase::SingleContentBase(QWidget* parent) : BaseWebcastTemplate(parent) {}

SingleContentBase::~SingleContentBase() = default;

void SingleContentBase::buildContent()
{
    _content = group(QStringLiteral("contentArea"), this);
    auto* video = group(QStringLiteral("mainVideoPH"), _content);
    auto* slides = group(QStringLiteral("slidesPH"), _content);
    auto* subs = group(QStringLiteral("subsPH"), _content);
    auto* strip = group(QStringLiteral("statusAlertsStripPH"), _content);
    // Qt stacks later siblings on top, so this overlay and the buffering alert after it lie above
    // the video, slides and subtitles.
    auto* luckyDraw = overlayGroup(QStringLiteral("luckyDrawPresentationPH"), _content);
    _bufferAlert = new TextOverlay(QStringLiteral("bufferAlert"), QStringLiteral("Buffering\u2026"), _content);
    _payload.mainVideoPH = video;
    _payload.slidesPH = slides;
    _payload.subsPH = subs;
    _payload.statusAlertsStripPH = strip;
    _payload.luckyDrawPresentationPH = luckyDraw;
    // Sets the visibility for the starting state, as no state change has come yet.
    showCentre();
    // Measures can change without a resize, and _content has no layout of its own that would move
    // its children.
    connect(this, &BaseWebcastTemplate::measuresChanged, this, [this] { placeContent(); });
}

void SingleContentBase::stateChanged(const QString& oldState, const QString& newState)
{
    BaseWebcastTemplate::stateChanged(oldState, newState);
    showCentre();
}

// Does nothing until buildContent has made the places, so an early state change does no harm.
void SingleContentBase::showCentre()
{
    // Only the content in the centre shows; the other one stays placed.
    if (!_content)
        return;
    // Any state other than this one shows the slides, so one of the two is visible in every state.
    const bool video = currentState() == WebcastTemplateConstants::VIDEO_IN_CENTER;
    _payload.mainVideoPH->setVisible(video);
    _payload.slidesPH->setVisible(!video);
}

void SingleContentBase::resizeEvent(QResizeEvent* event)
{
    BaseWebcastTemplate::resizeEvent(event);
    placeContent();
}

void SingleContentBase::placeContent()
{
    if (!_content)
        return;
    // An 800 by 600 area with a 30-high alert strip and 50 for subtitles gives a centre from y =
    // 30, 520 high, and the subtitles from y = 550.
    const QRect area = _content->rect();
    const auto* alerts = getStatusAlertsStrip();
    // A strip that is missing or hidden takes no height, and the content moves up to the top.
    const int strip = alerts && !alerts->isHidden() ? alerts->sizeHint().height() : 0;
    _payload.statusAlertsStripPH->setGeometry(0, 0, area.width(), strip);
    // The subtitle strip keeps its room under the content while subtitles are on.
    const QRect centre = area.adjusted(0, strip, 0, -subsBottom());
    // Both get the same place though only one shows, so a change of centre needs no new placing.
    _payload.mainVideoPH->setGeometry(centre);
    _payload.slidesPH->setGeometry(centre);
    _payload.luckyDrawPresentationPH->setGeometry(centre);
    _bufferAlert->setGeometry(centre);
    _payload.subsPH->setGeometry(0, area.height() - subsBottom(), area.width(), subsBottom());
}

void SingleContentBase::onBufferOnEvent()
{
    // The video container shows its own indicator when the video is in the centre.
    _bufferAlert->setVisible(currentState() == WebcastTemplateConstants::SLIDES_IN_CENTER);
}

void SingleContentBase::onBufferOffEvent()
{
    // Hidden whatever the state, since the centre may have changed while the video was buffering.
    _bufferAlert->hide();
}

SingleContentMobile::SingleContentMobile(QWidget* parent) : SingleContentBase(parent)
{
    setObjectName(QStringLiteral("SingleContentMobile"));
    // Must come first: the alert below needs _content as its parent, and the centre column takes
    // it in.
    buildContent();
    _desktopSharingAlert = new TextOverlay(QStringLiteral("desktopSharingAlert"),
                                       QStringLiteral("Desktop sharing is in progress."), _content);
    auto* centre = group(QStringLiteral("centreColumn"), this);
    QVBoxLayout* centreLayout = column(centre, _st.centreSpacing);
    // The only part with a stretch, so the content takes all the height that the fixed information
    // row leaves.
    centreLayout->addWidget(_content, 1);
    auto* information = group(QStringLiteral("webcastInformationContainerPH"), centre);
    information->setFixedHeight(_st.informationHeight);
    centreLayout->addWidget(information);
    _payload.webcastInformationContainerPH = information;

    auto* left = group(QStringLiteral("leftColumn"), this);
    QVBoxLayout* leftLayout = column(left, _st.leftSpacing);
    _speakerSection = group(QStringLiteral("speakerSection"), left);
    _speakersList = speakerColumn(_speakerSection);
    column(_speakerSection)->addWidget(_speakersList);
    // Hidden until setSpeakers brings a list with somebody in it, so it takes no room before that.
    _speakerSection->hide();
    leftLayout->addWidget(_speakerSection);
    // Takes up the spare height, which keeps the speakers at the top of the column.
    leftLayout->addStretch(1);
    buildInformationFrame(left, centre);
}

SingleContentMobile::~SingleContentMobile() = default;

void SingleContentMobile::setQna(QWidget* qna)
{
    BaseWebcastTemplate::setQna(qna);
    // The holder must not become lower than the questions need. Without a widget or a holder there
    // is nothing to pass on.
    if (qna && _payload.qnaHolder)
        _payload.qnaHolder->setMinimumHeight(qna->minimumHeight());
}

void SingleContentMobile::setSpeakers(const QList<QWidget*>& speakers)
{
    // An empty list hides the whole section again.
    _gotSpeakers = !speakers.isEmpty();
    _speakerSection->setVisible(_gotSpeakers);
    appendCards(_speakersList, speakers);
}

void SingleContentMobile::showDesktopSharingAlert()
{
    // No layout looks after the alert, so it gets the size of the content area each time it is
    // shown. Raising it puts it above the siblings.
    _desktopSharingAlert->setGeometry(_content->rect());
    _desktopSharingAlert->show();
    _desktopSharingAlert->raise();
}

void SingleContentMobile::hideDesktopSharingAlert()
{
    _desktopSharingAlert->hide();
}

SingleContentFullscreen::SingleContentFullscreen(QWidget* parent) : SingleContentBase(parent)
{
    setObjectName(QStringLiteral("SingleContentFullscreen"));
    buildContent();
    auto* title = new platform::ui::Label(this);
    title->setObjectName(QStringLiteral("webcastName"));
    // The label is needed though it does not show, since this class hides it through _payload
    // without a null check.
    _payload.webcastName = title;
    _socialColumn = group(QStringLiteral("socialColumn"), this);
    auto* socialPH = group(QStringLiteral("socialPH"), _socialColumn);
    column(_socialColumn)->addWidget(socialPH);
    // Without social content the column is 0 wide and the content has the full width;
    // afterSocialChange opens it.
    _socialColumn->setFixedWidth(0);
    socialPH->hide();
    _payload.socialPH = socialPH;
    auto* controls = group(QStringLiteral("controlsPH"), this);
    controls->setFixedHeight(controlBarHeight());
    _payload.controlsPH = controls;

    // Title, body and controls from top to bottom. The body takes the height that is left, and in
    // it the content takes the width beside the social column.
    QVBoxLayout* page = column(this);
    page->addWidget(title);
    auto* body = new QHBoxLayout;
    body->setContentsMargins(0, 0, 0, 0);
    body->setSpacing(0);
    body->addWidget(_socialColumn);
    body->addWidget(_content, 1);
    page->addLayout(body, 1);
    page->addWidget(controls);
}

SingleContentFullscreen::~SingleContentFullscreen() = default;

void SingleContentFullscreen::createChildren()
{
    // Content from the very top: the title is hidden and takes no room.
    _payload.webcastName->hide();
}

void SingleContentFullscreen::setWebcastProxy(const std::shared_ptr<KestrovaWebcastProxyInterface>& proxy)
{
    // The base class goes first, so that the title ends up hidden even if the call has shown it.
    BaseWebcastTemplate::setWebcastProxy(proxy);
    // Full screen shows the content alone: the title stays hidden.
    _payload.webcastName->hide();
}

void SingleContentFullscreen::afterSocialChange(bool shown)
{
    // A fixed width both ways: the column opens to its set space or closes to 0, and the layout
    // gives the rest to the content.
    _socialHolderSpace = shown ? _st.singleSocialSpace : 0;
    _socialColumn->setFixedWidth(_socialHolderSpace);
}

} // namespace vx::attendee::webcast
