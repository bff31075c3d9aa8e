/*
 * Builds the whole widget tree once in the constructor and from then on mainly recomputes
 * geometry. The columns are held by layouts, but the children of the stage and the questions
 * holder overlap and are placed by hand. placeStage() derives the stage from its size, the current
 * state and the subtitle room, and runs again after a resize, a state change, a change of measures
 * or a new switch button. placeQna() does the same for the questions holder, after a resize of the
 * base holder or a new panel.
 */
#include "mobile/webcast/mobileTemplates/TalkingHeadMobile.h"

#include "attendee/webcast/infra/data/WebcastTemplateConstants.h"
#include "attendee/webcast/infra/view/components/SwitchStateButton.h"
#include "attendee/webcast/qna/view/components/QandAViewInterface.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace vx::mobile {

using attendee::webcast::WebcastTemplateConstants;

TalkingHeadMobile::TalkingHeadMobile(QWidget* parent) : MobileWebcastTemplate(parent)
{
    setObjectName(QStringLiteral("TalkingHeadMobile"));
    // The shared places have to exist before the lines below, which reparent, size and lay out
    // several of them.
    buildSharedPlaces();

    auto* baseHolder = group(QStringLiteral("baseHolder"), this);
    baseHolder->setFixedWidth(_st.otherLeftWidth);
    _speakersList = speakerColumn(baseHolder);
    auto* promo = group(QStringLiteral("promoAdPH"), baseHolder);
    // A box layout gives a hidden widget no room, so the speaker list has this height as long as
    // the promotion stays hidden.
    promo->hide();
    QVBoxLayout* holderColumn = column(baseHolder, _st.mobileColumnSpacing);
    holderColumn->addWidget(_speakersList, 1);
    holderColumn->addWidget(promo);
    holderColumn->addWidget(_payload.sponsorsPH);
    // Over the speakers, placed by hand (placeQna).
    _payload.qnaHolder->setParent(baseHolder);
    _payload.qnaHolder->hide();
    _payload.baseHolder = baseHolder;
    _payload.promoAdPH = promo;
    _payload.socialHolder->setFixedWidth(_st.otherLeftWidth);

    _stage = group(QStringLiteral("stage"), this);
    auto* video = group(QStringLiteral("mainVideoPH"), _stage);
    auto* slides = group(QStringLiteral("slidesPH"), _stage);
    _userSwitchPH = group(QStringLiteral("userSwitchPH"), _stage);
    // The starting size is also a lower bound: setSwitchButton() grows the holder from here and
    // does not shrink it.
    _userSwitchPH->resize(_st.userSwitch);
    auto* subs = group(QStringLiteral("subsPH"), _stage);
    auto* luckyDraw = overlayGroup(QStringLiteral("luckyDrawPresentationPH"), _stage);
    makeDesktopSharingAlert(_stage);
    _payload.mainVideoPH = video;
    _payload.slidesPH = slides;
    _payload.subsPH = subs;
    _payload.luckyDrawPresentationPH = luckyDraw;

    auto* body = new QHBoxLayout;
    body->setContentsMargins(0, 0, 0, 0);
    body->setSpacing(_st.mobileBodySpacing);
    body->addWidget(baseHolder);
    body->addWidget(_payload.socialHolder);
    body->addWidget(_stage, 1);

    QVBoxLayout* page = column(this, _st.mobilePageSpacing);
    page->setContentsMargins(_st.mobilePagePadding);
    page->addWidget(_titleGroup);
    page->addWidget(_payload.statusAlertsStripPH);
    page->addLayout(body, 1);
    page->addWidget(_payload.webcastInformationContainerPH);
    page->addWidget(_payload.controlsPH);

    // Hand-placed children don't follow their parent's size, so both parents are watched. The
    // filters go in last, once the pointers that the placing methods read are set.
    _stage->installEventFilter(this);
    baseHolder->installEventFilter(this);
    connect(this, &BaseWebcastTemplate::measuresChanged, this, [this] { placeStage(); });
}

TalkingHeadMobile::~TalkingHeadMobile() = default;

bool TalkingHeadMobile::eventFilter(QObject* watched, QEvent* event)
{
    // Qt updates a widget's geometry before it sends the resize event, so rect() already gives the
    // new size here.
    if (event->type() == QEvent::Resize) {
        if (watched == _stage)
            placeStage();
        else if (watched == _payload.baseHolder)
            placeQna();
    }
    return MobileWebcastTemplate::eventFilter(watched, event);
}

void TalkingHeadMobile::stateChanged(const QString& oldState, const QString& newState)
{
    // placeStage() reads currentState() rather than newState, so it depends on the new state being
    // stored by the time it runs.
    MobileWebcastTemplate::stateChanged(oldState, newState);
    placeStage();
}

void TalkingHeadMobile::placeStage()
{
    // The large area fills the stage above the subtitle room; the small box
    // sits at its top left, the switch on the box's right edge.
    const QRect area = _stage->rect().adjusted(0, 0, 0, -subsBottom());
    // The box shrinks with a stage smaller than itself, so it does not reach into the subtitle
    // room. Any state except VIDEO_IN_CENTER makes the slides large.
    const QRect box(area.topLeft(), _st.mobileSmallBox.boundedTo(area.size()));
    const bool slidesLarge = currentState() != WebcastTemplateConstants::VIDEO_IN_CENTER;
    QWidget* large = slidesLarge ? _payload.slidesPH.data() : _payload.mainVideoPH.data();
    QWidget* small = slidesLarge ? _payload.mainVideoPH.data() : _payload.slidesPH.data();
    large->setGeometry(area);
    small->setGeometry(box);
    // The raising order matters: the small box goes over the large area, the switch over the box,
    // and the alert, raised last, over both.
    small->raise();
    _userSwitchPH->move(box.right() - _userSwitchPH->width() / 2, box.center().y() - _userSwitchPH->height() / 2);
    _userSwitchPH->raise();
    // QRect::bottom() is the last row inside, hence the + 1. With a stage 700 high and 60 for
    // subtitles, the area covers rows 0 to 639 and the subtitles start at 640.
    _payload.subsPH->setGeometry(0, area.bottom() + 1, area.width(), subsBottom());
    _payload.luckyDrawPresentationPH->setGeometry(area);
    _desktopSharingAlert->setGeometry(_stage->rect());
    _desktopSharingAlert->raise();
}

bool TalkingHeadMobile::isEnhanced() const
{
    // A missing or deleted panel, or a widget without this interface, gives null and counts as not
    // enhanced.
    const auto* panel = dynamic_cast<const attendee::webcast::QandAViewInterface*>(_qna.data());
    return panel && panel->isEnhanced();
}

void TalkingHeadMobile::placeQna()
{
    // An enhanced panel fills the base holder from mobileEnhancedQnaTop down: 600 high with a top
    // of 50 leaves 550. Any other panel gets its minimum height, and no panel gives height 0.
    QWidget* holder = _payload.qnaHolder;
    const QRect area = _payload.baseHolder->rect();
    if (isEnhanced())
        holder->setGeometry(area.adjusted(0, _st.mobileEnhancedQnaTop, 0, 0));
    else
        holder->setGeometry(0, 0, area.width(), _qna ? panelMinHeight(*_qna) : 0);
    holder->raise();
}

void TalkingHeadMobile::setQna(QWidget* qna)
{
    // Stored before placeQna(), which reads it to choose the geometry.
    _qna = qna;
    BaseWebcastTemplate::setQna(qna);
    placeQna();
}

void TalkingHeadMobile::showQnA()
{
    // The base class goes first, so that hiding the holder afterwards has the last word.
    BaseWebcastTemplate::showQnA();
    // The classic panel has no place here.
    if (_qna && !isEnhanced())
        _payload.qnaHolder->hide();
}

void TalkingHeadMobile::setSpeakers(const QList<QWidget*>& speakers)
{
    appendCards(_speakersList, speakers);
}

void TalkingHeadMobile::setSwitchButton(attendee::webcast::SwitchStateButton* button)
{
    if (!button)
        return;
    button->setSeperator(false);
    place(_userSwitchPH, button);
    // Each dimension only grows: a 40x40 holder and a 60x30 hint give 60x40. The switch is centred
    // by the holder's size, so the stage is placed again afterwards.
    _userSwitchPH->resize(button->sizeHint().expandedTo(_userSwitchPH->size()));
    placeStage();
}

} // namespace vx::mobile
