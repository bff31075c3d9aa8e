/*
 * Lays out the tablet page with video and slides next to each other, a left column that opens on
 * demand, a speaker strip below and the control bar at the bottom. The chosen video side is
 * expressed as a template state, and each state change refills the media row in the matching
 * order. Once the template is created, resizes of the content row set its height again and queue a
 * new speaker strip, while resizes of the media area place the overlays. The questions holder
 * moves between the left column and the bottom row, depending on the kind of panel it is given.
 */
#include "mobile/webcast/mobileTemplates/SideBySideMobile.h"

#include "attendee/webcast/infra/data/WebcastTemplateConstants.h"
#include "attendee/webcast/infra/view/components/HorizontalTileSlider.h"
#include "attendee/webcast/qna/view/components/QandAViewInterface.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace vx::mobile {

using attendee::webcast::HorizontalTileSlider;
using attendee::webcast::WebcastTemplateConstants;

// The row's height for the template's width: 25 by 77.6 design units.
static constexpr qreal NOMINAL_HEIGHT_RATIO = 25.0 / 77.6;

// The two shares are stretch factors in the media row: 2 and 3 split 1000 free units into 400 for
// the video and 600 for the slides.
SideBySideMobile::SideBySideMobile(const QString& name, int videoShare, int slidesShare, QWidget* parent)
    : MobileWebcastTemplate(parent), _videoShare(videoShare), _slidesShare(slidesShare)
{
    setObjectName(name);
    // Comes first because the layouts below take their widgets from the payload fields it fills.
    buildSharedPlaces();

    _contentContainer = group(QStringLiteral("contentContainer"), this);
    _row = new QHBoxLayout(_contentContainer);
    _row->setContentsMargins(0, 0, 0, 0);
    _row->setSpacing(_st.mobileColumnSpacing);

    _leftContainer = group(QStringLiteral("leftContainer"), _contentContainer);
    _leftContainer->setFixedWidth(_st.sideBySideLeftWidth);
    _leftLayout = column(_leftContainer, _st.mobileColumnSpacing);
    // Adding the holder to this layout also moves it from the template into the left column.
    _leftLayout->addWidget(_payload.socialHolder, 1);
    _leftContainer->hide();

    _media = group(QStringLiteral("media"), _contentContainer);
    _mediaRow = new QHBoxLayout(_media);
    _mediaRow->setContentsMargins(0, 0, 0, 0);
    _mediaRow->setSpacing(_st.mobileColumnSpacing);
    auto* video = group(QStringLiteral("mainVideoPH"), _media);
    auto* slides = group(QStringLiteral("slidesPH"), _media);
    _payload.mainVideoPH = video;
    _payload.slidesPH = slides;
    // This place, the lucky draw and the alert are in no layout; placeOverlays() gives them their
    // geometry over the media.
    auto* subs = group(QStringLiteral("subsPH"), _media);
    auto* luckyDraw = overlayGroup(QStringLiteral("luckyDrawPresentationPH"), _media);
    _payload.subsPH = subs;
    _payload.luckyDrawPresentationPH = luckyDraw;
    makeDesktopSharingAlert(_media);
    _row->addWidget(_leftContainer);
    _row->addWidget(_media, 1);
    // Fills the still empty media row for the starting state; stateChanged() refills it later.
    arrangeRow();

    _speakersPH = group(QStringLiteral("speakersPH"), this);
    column(_speakersPH);
    _speakersPH->hide();

    auto* bottom = group(QStringLiteral("bottomRow"), this);
    _bottomRow = new QHBoxLayout(bottom);
    _bottomRow->setContentsMargins(0, 0, 0, 0);
    _bottomRow->setSpacing(_st.mobileBodySpacing);
    _bottomRow->addWidget(_payload.sponsorsPH, 0, Qt::AlignTop);
    _bottomRow->addWidget(_payload.webcastInformationContainerPH, 0, Qt::AlignTop);
    _bottomRow->addStretch(1);
    // The classic questions panel sits here; the enhanced one in the left column.
    _payload.qnaHolder->setParent(bottom);
    _payload.qnaHolder->setFixedWidth(_st.mobileQnaWidth);
    _bottomRow->addWidget(_payload.qnaHolder, 0, Qt::AlignTop);

    QVBoxLayout* page = column(this, _st.mobilePageSpacing);
    page->setContentsMargins(_st.mobilePagePadding);
    page->addWidget(_titleGroup);
    page->addWidget(_payload.statusAlertsStripPH);
    page->addWidget(_contentContainer);
    page->addWidget(_speakersPH);
    page->addWidget(bottom);
    // Takes the spare height, which keeps the control bar at the bottom of the page.
    page->addStretch(1);
    page->addWidget(_payload.controlsPH);

    // A child's resizes do not reach this object's own handlers, so both widgets are watched
    // through eventFilter().
    _contentContainer->installEventFilter(this);
    _media->installEventFilter(this);
    connect(this, &BaseWebcastTemplate::measuresChanged, this, [this] { placeOverlays(); });
    // A state asked for before creation is applied once it completes, not
    // polled for on every frame (a template that is never shown would poll
    // for ever).
    addEventListener(QString::fromLatin1(CREATION_COMPLETE), this, [this](platform::ui::Event&) {
        if (std::exchange(_stateWaitsForCreation, false))
            setTemplateState(QString());
    });
}

SideBySideMobile::~SideBySideMobile() = default;

// Sets the first row height here, since eventFilter() ignores the content row's resizes until
// creation is complete.
void SideBySideMobile::createChildren()
{
    MobileWebcastTemplate::createChildren();
    updateNominalHeight();
}

// Setting the row height from here causes one more resize, but the height depends only on the
// template's width, so the second pass finds the same value and it ends there. The event is passed
// on and not swallowed.
bool SideBySideMobile::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize) {
        if (watched == _contentContainer && isCreationComplete())
            updateNominalHeight();
        else if (watched == _media)
            placeOverlays();
    }
    return MobileWebcastTemplate::eventFilter(watched, event);
}

void SideBySideMobile::updateNominalHeight()
{
    // A width of 1600 gives about 515.46. The exact value is kept in the field and the row gets
    // 515 whole pixels.
    _nominalHeight = width() * NOMINAL_HEIGHT_RATIO;
    _contentContainer->setFixedHeight(qRound(_nominalHeight));
    // Each resize asks for its own rebuild; the last one stays.
    callLater([this] { rebuildSpeakerStrip(); });
}

// Replaces the whole strip while keeping the cards that are still alive. It runs through
// callLater(), after the resize that asked for it, and can run several times in a row, so each run
// has to start from whatever the last one left.
void SideBySideMobile::rebuildSpeakerStrip()
{
    // The cards leave the old strip before it goes.
    QList<QWidget*> cards;
    // A card deleted elsewhere reads as null here and is left out.
    for (const QPointer<QWidget>& card : std::as_const(_speakers)) {
        if (!card)
            continue;
        card->hide();
        // Deleting the old strip deletes its children, so a card still inside it would be lost.
        card->setParent(this);
        cards << card;
    }
    // Only direct children are listed: a nested widget goes with its parent, and deleting it a
    // second time from this list would be a crash.
    for (QWidget* old : _speakersPH->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        delete old;
    auto* strip = new HorizontalTileSlider(_speakersPH);
    strip->setObjectName(QStringLiteral("speakerStrip"));
    // The strip is as high as its highest card.
    int height = 0;
    for (QWidget* card : std::as_const(cards))
        height = std::max(height, card->sizeHint().height());
    // Cards with hints of 100, 120 and 90 give 120. Without cards the height is 0 and the place is
    // hidden below.
    strip->setFixedHeight(height);
    place(_speakersPH, strip);
    strip->setSpeakers(cards);
    showIn(_speakersPH, !cards.isEmpty());
}

HorizontalTileSlider* SideBySideMobile::speakerStrip() const
{
    return firstOf<HorizontalTileSlider>(_speakersPH);
}

// Only stores the cards, as guarded pointers; they appear at the next rebuildSpeakerStrip(). A
// card dropped from the list is no longer moved out of the old strip, so it is deleted with that
// strip if it is still inside.
void SideBySideMobile::setSpeakers(const QList<QWidget*>& speakers)
{
    _speakers.clear();
    for (QWidget* card : speakers)
        _speakers << card;
}

void SideBySideMobile::setTemplateState(const QString&)
{
    // The state asked for plays no part: the video stays on its side.
    if (!isCreationComplete()) {
        // Several early requests collapse into this one flag. The creation listener clears it and
        // calls again with an empty name, which is fine as the name is not read.
        _stateWaitsForCreation = true;
        return;
    }
    // The state doubles as the side: VIDEO_IN_CENTER puts the video on the right, SLIDES_IN_CENTER
    // on the left, as arrangeRow() reads it.
    setCurrentState(_isVideoOnRight ? WebcastTemplateConstants::VIDEO_IN_CENTER
                                    : WebcastTemplateConstants::SLIDES_IN_CENTER);
}

void SideBySideMobile::stateChanged(const QString& oldState, const QString& newState)
{
    BaseWebcastTemplate::stateChanged(oldState, newState);
    arrangeRow();
}

// Takes both places out and appends them in the wanted order, since adding to a row puts a widget
// at its end. On the first call neither is in the row yet and the removal does nothing.
void SideBySideMobile::arrangeRow()
{
    const bool videoRight = currentState() == WebcastTemplateConstants::VIDEO_IN_CENTER;
    QWidget* first = videoRight ? _payload.slidesPH.data() : _payload.mainVideoPH.data();
    QWidget* second = videoRight ? _payload.mainVideoPH.data() : _payload.slidesPH.data();
    _mediaRow->removeWidget(first);
    _mediaRow->removeWidget(second);
    // The share follows the widget, not the position: with 2 and 3 and the video on the right, the
    // slides come first with 3 and the video second with 2.
    const auto share = [this](QWidget* w) { return w == _payload.mainVideoPH ? _videoShare : _slidesShare; };
    _mediaRow->addWidget(first, share(first));
    _mediaRow->addWidget(second, share(second));
}

void SideBySideMobile::placeOverlays()
{
    const QRect area = _media->rect();
    // The subtitles take a strip along the lower edge. With an area of 1200 by 500 and a
    // subsBottom() of 80, it starts at y 420 and is 80 high.
    _payload.subsPH->setGeometry(0, area.height() - subsBottom(), area.width(), subsBottom());
    _payload.luckyDrawPresentationPH->setGeometry(area);
    _desktopSharingAlert->setGeometry(area);
    _payload.subsPH->raise();
    // Raised last, so that the alert also covers the subtitles.
    _desktopSharingAlert->raise();
}

// One switch for all users of the column, with no count of who opened it: hiding a feed also
// closes a column that the questions opened.
void SideBySideMobile::showLeftColumn(bool shown)
{
    // Hidden means out of the layout too: the media row takes the room.
    _leftContainer->setVisible(shown);
}

void SideBySideMobile::setQna(QWidget* qna)
{
    BaseWebcastTemplate::setQna(qna);
    const auto* panel = dynamic_cast<attendee::webcast::QandAViewInterface*>(qna);
    // No panel, or a widget without the questions interface, counts as classic.
    _isQnaEnhanced = panel && panel->isEnhanced();
    QWidget* holder = _payload.qnaHolder;
    // Moving the holder keeps it as shown or hidden as it was.
    const bool shown = !holder->isHidden();
    if (_isQnaEnhanced) {
        // The whole height of the left column.
        holder->setParent(_leftContainer);
        // Lifts the fixed width and height of the classic place, which would otherwise keep the
        // holder from filling the column.
        holder->setMinimumSize(0, 0);
        holder->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        _leftLayout->addWidget(holder, 1);
    } else {
        holder->setParent(_bottomRow->parentWidget());
        holder->setFixedWidth(_st.mobileQnaWidth);
        // Without a panel the holder shrinks to no height.
        holder->setFixedHeight(qna ? panelMinHeight(*qna) : 0);
        _bottomRow->addWidget(holder, 0, Qt::AlignTop);
    }
    // setParent() hides a widget, so the earlier state has to be put back by hand.
    holder->setVisible(shown);
}

// A classic panel lies in the bottom row and leaves the column as it is, open or closed.
void SideBySideMobile::showQnA()
{
    BaseWebcastTemplate::showQnA();
    if (_isQnaEnhanced)
        showLeftColumn(true);
}

void SideBySideMobile::hideQnA()
{
    BaseWebcastTemplate::hideQnA();
    if (_isQnaEnhanced)
        showLeftColumn(false);
}

// The feeds open the column whether or not the base showed them.
void SideBySideMobile::showTwitter()
{
    BaseWebcastTemplate::showTwitter();
    showLeftColumn(true);
}

void SideBySideMobile::hideTwitter()
{
    BaseWebcastTemplate::hideTwitter();
    showLeftColumn(false);
}

void SideBySideMobile::showYammer()
{
    BaseWebcastTemplate::showYammer();
    showLeftColumn(true);
}

void SideBySideMobile::hideYammer()
{
    BaseWebcastTemplate::hideYammer();
    showLeftColumn(false);
}

// Slides get three parts of the media row for every two of the video.
SideBySideWideSlideMobile::SideBySideWideSlideMobile(QWidget* parent)
    : SideBySideMobile(QStringLiteral("SideBySideWideSlideMobile"), 2, 3, parent)
{
}

// Video and slides share the media row equally.
SideBySideNormalSlideMobile::SideBySideNormalSlideMobile(QWidget* parent)
    : SideBySideMobile(QStringLiteral("SideBySideNormalSlideMobile"), 1, 1, parent)
{
}

} // namespace vx::mobile
