/*
 * Builds full-screen pages that split video and slides with a draggable divider, and keeps
 * floating widgets aligned with it. The base constructor assembles the widget tree and fills
 * _payload, which the later methods read. A state request goes through putFirst, which sets the
 * pane order; a social change goes through setSocialWidth, which resizes the column left of the
 * splitter. Both resizing and social changes end in the virtual placeOverlays, where the
 * talking-head page adds its divider-bound widgets to the subtitle placement.
 */
#include "attendee/webcast/infra/view/templates/DividedFullscreenTemplates.h"

#include "attendee/webcast/infra/data/WebcastTemplateConstants.h"
#include "attendee/webcast/infra/view/components/SwitchStateButton.h"
#include "platform/ui/Effect.h"
#include "platform/ui/Label.h"

#include <QAbstractAnimation>
#include <QHBoxLayout>
#include <QSplitter>
#include <QVBoxLayout>

namespace vx::attendee::webcast {

DividedFullscreen::DividedFullscreen(const QString& name, int videoShare, int slidesShare, QWidget* parent)
    : BaseWebcastTemplate(parent)
{
    setObjectName(name);
    auto* title = new platform::ui::Label(this);
    title->setObjectName(QStringLiteral("webcastName"));
    _row = group(QStringLiteral("row"), this);
    _socialColumn = group(QStringLiteral("socialColumn"), _row);
    auto* socialPH = group(QStringLiteral("socialPH"), _socialColumn);
    column(_socialColumn)->addWidget(socialPH);
    _socialColumn->setFixedWidth(0);
    socialPH->hide();
    _contentContainer = new QSplitter(Qt::Horizontal, _row);
    _contentContainer->setObjectName(QStringLiteral("contentContainer"));
    _contentContainer->setChildrenCollapsible(false);
    auto* video = group(QStringLiteral("mainVideoPH"), _contentContainer);
    auto* slides = group(QStringLiteral("slidesPH"), _contentContainer);
    _contentContainer->addWidget(video);
    _contentContainer->addWidget(slides);
    // Indexes are still in creation order here: 0 is the video, 1 the slides. QSplitter keeps the
    // factor in the widget's size policy, so it travels with the pane when putFirst reorders them.
    _contentContainer->setStretchFactor(0, videoShare);
    _contentContainer->setStretchFactor(1, slidesShare);
    auto* rowLayout = new QHBoxLayout(_row);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    rowLayout->setSpacing(0);
    rowLayout->addWidget(_socialColumn);
    rowLayout->addWidget(_contentContainer, 1);
    // A child of the row but not in its layout, so it takes no space from the panes and gets its
    // geometry from placeOverlays.
    auto* subs = group(QStringLiteral("subsPH"), _row);
    auto* strip = group(QStringLiteral("statusAlertsStripPH"), this);
    auto* luckyDraw = overlayGroup(QStringLiteral("luckyDrawPresentationPH"), _row);
    auto* controls = group(QStringLiteral("controlsPH"), this);
    controls->setFixedHeight(controlBarHeight());

    QVBoxLayout* page = column(this);
    page->addWidget(title);
    page->addWidget(strip);
    page->addWidget(_row, 1);
    page->addWidget(controls);

    _payload.mainVideoPH = video;
    _payload.slidesPH = slides;
    _payload.socialPH = socialPH;
    _payload.subsPH = subs;
    _payload.webcastName = title;
    _payload.statusAlertsStripPH = strip;
    _payload.luckyDrawPresentationPH = luckyDraw;
    _payload.controlsPH = controls;
    connect(this, &BaseWebcastTemplate::measuresChanged, this, [this] { placeOverlays(); });
}

DividedFullscreen::~DividedFullscreen() = default;

QWidget* DividedFullscreen::firstPane() const
{
    return _contentContainer->widget(0);
}

// QSplitter moves a widget it already holds instead of adding it twice, and the pane keeps its
// width as it moves.
void DividedFullscreen::putFirst(QWidget* placeholder)
{
    if (_contentContainer->indexOf(placeholder) != 0)
        _contentContainer->insertWidget(0, placeholder);
}

void DividedFullscreen::setSocialWidth(int width)
{
    _socialColumn->setFixedWidth(width);
    // Lays the row out now rather than at the next layout event; placeOverlays could otherwise
    // read pane widths from before the change.
    _row->layout()->activate();
    placeOverlays();
}

void DividedFullscreen::resizeEvent(QResizeEvent* event)
{
    BaseWebcastTemplate::resizeEvent(event);
    placeOverlays();
}

void DividedFullscreen::placeOverlays()
{
    // The subtitle strip lies over the bottom of the row.
    _payload.subsPH->setGeometry(0, _row->height() - subsBottom(), _row->width(), subsBottom());
    _payload.subsPH->raise();
}

TalkingHeadFullscreen::TalkingHeadFullscreen(QWidget* parent)
    : DividedFullscreen(QStringLiteral("TalkingHeadFullscreen"), 1, 1, parent),
      _lastState(WebcastTemplateConstants::SLIDES_IN_CENTER), _userSwitchPH(group(QStringLiteral("userSwitchPH"), _row))
{
    _userSwitchPH->resize(_st.userSwitch);
    _fader = platform::ui::Effect::fade(_contentContainer, 0.3, 1.0, 400, this);
    // The overlays follow the divider.
    connect(_contentContainer, &QSplitter::splitterMoved, this, [this] { placeOverlays(); });
}

TalkingHeadFullscreen::~TalkingHeadFullscreen() = default;

// Any state other than SLIDES_IN_CENTER puts the slides first. _lastState starts as
// SLIDES_IN_CENTER, so a first request for it neither swaps widths nor fades.
void TalkingHeadFullscreen::setTemplateState(const QString& state)
{
    putFirst(state == WebcastTemplateConstants::SLIDES_IN_CENTER ? _payload.mainVideoPH.data()
                                                                  : _payload.slidesPH.data());
    if (state != _lastState) {
        _lastState = state;
        // putFirst has carried each width along with its pane; reversing the list keeps the
        // divider where it was. Video 600 and slides 1400 become slides 1400 and video 600 after
        // the move, then slides 600 and video 1400 here.
        QList<int> sizes = _contentContainer->sizes();
        std::reverse(sizes.begin(), sizes.end());
        _contentContainer->setSizes(sizes);
        if (_fader->isPlaying()) {
            QAbstractAnimation* a = _fader->animation();
            // A change in mid-fade turns the running animation round from where it is, without a
            // restart.
            a->setDirection(a->direction() == QAbstractAnimation::Forward ? QAbstractAnimation::Backward
                                                                         : QAbstractAnimation::Forward);
        } else {
            // An earlier turn may have left the direction at Backward, so a new run sets it again.
            _fader->animation()->setDirection(QAbstractAnimation::Forward);
            _fader->play();
        }
    }
    // setSizes emits no splitterMoved, so the overlays have to be placed here.
    placeOverlays();
}

void TalkingHeadFullscreen::setSwitchButton(SwitchStateButton* button)
{
    if (!button)
        return;
    button->setSeperator(false);
    place(_userSwitchPH, button);
    _userSwitchPH->raise();
}

void TalkingHeadFullscreen::placeOverlays()
{
    DividedFullscreen::placeOverlays();
    // In row coordinates the splitter starts after the social column. A first pane of 700 and a
    // social space of 640 put the divider at 1340; a row 2048 wide then leaves 708 for the lucky
    // draw.
    const int divider = firstPane()->width() + _socialHolderSpace;
    _userSwitchPH->move(divider - _st.switchOffset, (_row->height() - _userSwitchPH->height()) / 2);
    _payload.luckyDrawPresentationPH->setGeometry(divider, 0, std::max(0, _row->width() - divider), _row->height());
}

void TalkingHeadFullscreen::afterSocialChange(bool shown)
{
    // Set first, because setSocialWidth runs placeOverlays, which adds this value to the pane
    // width.
    _socialHolderSpace = shown ? _st.dividedSocialSpace : 0;
    setSocialWidth(_socialHolderSpace);
}

void SideBySideFullscreen::setTemplateState(const QString&)
{
    // The state asked for plays no part: the row follows where the video goes.
    putFirst(_isVideoOnRight ? _payload.slidesPH.data() : _payload.mainVideoPH.data());
}

void SideBySideFullscreen::beforeSocialChange(bool shown)
{
    _leftContainerWidth = shown ? _st.sideBySideLeftWidth : 0;
    setSocialWidth(_leftContainerWidth);
}

// Wide slides take two thirds of the row, normal ones half.
SideBySideWideSlideFullscreen::SideBySideWideSlideFullscreen(QWidget* parent)
    : SideBySideFullscreen(QStringLiteral("SideBySideWideSlideFullscreen"), 1, 2, parent)
{
}

SideBySideNormalSlideFullscreen::SideBySideNormalSlideFullscreen(QWidget* parent)
    : SideBySideFullscreen(QStringLiteral("SideBySideNormalSlideFullscreen"), 1, 1, parent)
{
}

} // namespace vx::attendee::webcast
