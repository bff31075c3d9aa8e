/*
 * Builds two forms of the venue list: a tablet panel that slides open and shut, and a plain phone
 * list under a title. In the tablet panel a state change sets a target openness, an effect moves
 * the shared _openness towards it, and both layoutParts and paintEvent derive their positions from
 * that value. Mouse input on the related event and the showing or hiding of the optional groups
 * arrive through eventFilter. Layout in both views needs _tree to exist already.
 */
#include "attendee/directory/view/components/DirectoryView.h"

#include "attendee/directory/view/renderers/DirectoryMobileItemRenderer.h"
#include "attendee/directory/view/components/DirectoryViewStyle.h"
#include "attendee/directory/view/components/RelatedEventRadioButton.h"
#include "attendee/directory/view/skins/DirectorySkins.h"
#include "common/infra/model/CaptionDictionary.h"
#include "common/infra/view/style/AttendeePalette.h"
#include "platform/runtime/RunningDevice.h"
#include "platform/ui/Button.h"
#include "platform/ui/Effect.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "platform/ui/style/Derive.h"
#include "platform/ui/style/Palette.h"

#include <QEasingCurve>
#include <QEvent>
#include <QListView>
#include <QMouseEvent>
#include <QPainter>

namespace vx::attendee::directory {

using namespace platform::ui;

namespace {

using vx::infra::caption;

} // namespace

DirectoryView::DirectoryView(QWidget* parent) : DirectoryViewInterface(parent)
{
    setObjectName(QStringLiteral("directoryView"));
    resize(sizeHint());
}

// The widgets created here have this view or one of its groups as parent, so Qt destroys them with
// it.
DirectoryView::~DirectoryView() = default;

QSize DirectoryView::sizeHint() const
{
    return DirectoryViewStyle::standard().size;
}

void DirectoryView::createChildren()
{
    _backBtn = new Button(this);
    _backBtn->setObjectName(QStringLiteral("backBtn"));
    _backBtn->setSkinClass(SkinClass::of<BackDirectoryButtonSkin>());
    _homeBtn = new Button(this);
    _homeBtn->setObjectName(QStringLiteral("homeBtn"));
    _homeBtn->setSkinClass(SkinClass::of<HomeDirectoryButtonSkin>());
    _personalMapButtonGroup = new QWidget(this);
    _personalMapButtonGroup->setObjectName(QStringLiteral("personalMapButtonGroup"));
    _personalMapButton = new Button(_personalMapButtonGroup);
    _personalMapButton->setObjectName(QStringLiteral("personalMapButton"));
    _personalMapButton->setLabel(caption("directory.personalMap", "My Personal Map"));
    // Shown once the venue says it has the personal map.
    _personalMapButtonGroup->hide();
    // Lets eventFilter see the group being shown or hidden, which is when the space for the other
    // parts has to be worked out again.
    _personalMapButtonGroup->installEventFilter(this);
    createRelatedEvents();
    // Closed: out of the way of the location; open: in place (stateChanged).
    addState(State(TABLET_MINIMIZED));
    addState(State(TABLET_NORMAL));
    // Chosen only after both states are added, since a state the view does not have is ignored.
    // The layout that follows runs last because it reads the parts created above.
    setCurrentState(TABLET_MINIMIZED);
    layoutParts();
}

void DirectoryView::createRelatedEvents()
{
    const auto& st = DirectoryViewStyle::standard();
    _relatedEventsGroup = new QWidget(this);
    _relatedEventsGroup->setObjectName(QStringLiteral("relatedEventsGroup"));
    // Shown once related events have arrived.
    _relatedEventsGroup->hide();
    _relatedEventsGroup->installEventFilter(this);
    auto* title = new Label(caption("directory.relatedEvents", "Related Events"), _relatedEventsGroup);
    title->setObjectName(QStringLiteral("relatedEventsTitle"));
    _relatedEventsPreviousBtn = new Button(_relatedEventsGroup);
    _relatedEventsPreviousBtn->setObjectName(QStringLiteral("relatedEventsPreviousBtn"));
    _relatedEventsPreviousBtn->setSkinClass(SkinClass::of<RelatedEventsArrowButton>());
    _relatedEventsNextBtn = new Button(_relatedEventsGroup);
    _relatedEventsNextBtn->setObjectName(QStringLiteral("relatedEventsNextBtn"));
    _relatedEventsNextBtn->setSkinClass(SkinClass::of<RelatedEventsArrowButton>());
    for (Button* arrow : {_relatedEventsPreviousBtn, _relatedEventsNextBtn})
        arrow->setFixedSize(st.arrow);
    _relatedEventGroup = new QWidget(_relatedEventsGroup);
    _relatedEventGroup->setObjectName(QStringLiteral("relatedEventGroup"));
    _relatedEventGroup->setCursor(Qt::PointingHandCursor);
    _relatedEventGroup->installEventFilter(this);
    _relatedEventImage = new ImageView(_relatedEventGroup);
    _relatedEventImage->setObjectName(QStringLiteral("relatedEventImage"));
    // The picture and the name let the mouse through, so press and release reach
    // _relatedEventGroup, the widget whose events the filter turns into taps and swipes.
    _relatedEventImage->setAttribute(Qt::WA_TransparentForMouseEvents);
    _relatedEventName = new Label(_relatedEventGroup);
    _relatedEventName->setObjectName(QStringLiteral("relatedEventName"));
    _relatedEventName->setAttribute(Qt::WA_TransparentForMouseEvents);
    _relatedEventName->setSkinClass(
        SkinClass::of<LabelSkin>(derive(LabelStyle::standard(), [](LabelStyle& st) { st.wordWrap = true; })));
    Stack::row(_relatedEventGroup, st.relatedEvent)
        .add(_relatedEventImage)
        .fill(_relatedEventName);
    _relatedEventImage->setFixedSize(st.relatedEventImage);
    _relatedEventsRadioButtonsGroup = new QWidget(_relatedEventsGroup);
    _relatedEventsRadioButtonsGroup->setObjectName(QStringLiteral("relatedEventsRadioButtonsGroup"));
    Stack::row(_relatedEventsRadioButtonsGroup, st.radioButtons);
    _relatedEventsButtonsGroup = new RelatedEventsButtonsGroup(this);
    _relatedEventsButtonsGroup->setObjectName(QStringLiteral("relatedEventsButtonsGroup"));
    // Both fades act on the same group, so the picture and the name change together: one takes
    // opacity from 1 to 0, the other from 0 to 1.
    _fadeOut = Effect::fade(_relatedEventGroup, 1.0, 0.0, FADE_MS, this);
    _fadeIn = Effect::fade(_relatedEventGroup, 0.0, 1.0, FADE_MS, this);

    // From top to bottom: title, arrow row, radio buttons. In the arrow row the event fills the
    // width the two fixed-size arrows leave.
    Stack area = Stack::column(_relatedEventsGroup, st.relatedEvents);
    area.add(title);
    area.row(st.relatedEventRow)
        .add(_relatedEventsPreviousBtn, Qt::AlignVCenter)
        .fill(_relatedEventGroup)
        .add(_relatedEventsNextBtn, Qt::AlignVCenter);
    area.add(_relatedEventsRadioButtonsGroup);
}

std::shared_ptr<DirectoryMobileItemRenderer> DirectoryView::makeRenderer(infra::FlatTreeArrayList* list,
                                                                         const DirectoryRowSources& sources) const
{
    return std::make_shared<DirectoryMobileItemRenderer>(list, sources);
}

void DirectoryView::resizeEvent(QResizeEvent* event)
{
    DirectoryViewInterface::resizeEvent(event);
    layoutParts();
}

void DirectoryView::paintEvent(QPaintEvent*)
{
    // Under the parts only: while the panel slides they lie above their
    // places, and the location shows below them.
    const int shown = height() - qRound((1.0 - _openness) * height());
    // The painted height uses the same rounded offset as layoutParts, so ground and parts move
    // together. At height 600 and openness 0.25 the offset is 450 and the top 150 pixels are
    // filled.
    QPainter p(this);
    p.fillRect(QRect(0, 0, width(), qMax(0, shown)), infra::attendeePalette().directoryPanel);
}

bool DirectoryView::eventFilter(QObject* watched, QEvent* event)
{
    // The groups take layout space only while shown.
    if ((watched == _personalMapButtonGroup || watched == _relatedEventsGroup)
        && (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent))
        layoutParts();
    // While the panel slides its rows move under a still pointer: a press
    // then would choose whichever row came there, so the list takes none.
    if (watched == _tree->view()->viewport() && _slide && _slide->isPlaying()) {
        // Returning true keeps the event from the list. Other events, such as pointer moves and
        // the wheel, go on to the base class.
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
            return true;
        default:
            break;
        }
    }
    // The shown event: a tap leaves for it, a sideways swipe turns the carousel.
    if (watched == _relatedEventGroup) {
        if (event->type() == QEvent::MouseButtonPress) {
            _pressed = true;
            // Kept in the group's own coordinates, the same ones the release reports, so the two
            // points can be subtracted.
            _pressedAt = static_cast<QMouseEvent*>(event)->position().toPoint();
            return true;
        }
        // A release counts only after a press seen here, and clearing the flag lets each press
        // yield at most one tap or swipe.
        if (event->type() == QEvent::MouseButtonRelease && _pressed) {
            _pressed = false;
            // The sum of the horizontal and vertical distance decides between tap and swipe. If
            // the threshold were 20, a move of (-30, 5) would measure 35 and emit -1 for
            // leftwards, while (3, 2) would measure 5 and count as a tap.
            const QPoint moved = static_cast<QMouseEvent*>(event)->position().toPoint() - _pressedAt;
            if (moved.manhattanLength() < DirectoryViewStyle::standard().swipeDistance)
                emit relatedEventTapped();
            else
                emit relatedEventSwiped(moved.x() < 0 ? -1 : (moved.x() > 0 ? 1 : 0));
            return true;
        }
    }
    return DirectoryViewInterface::eventFilter(watched, event);
}

void DirectoryView::stateChanged(const QString& oldState, const QString& newState)
{
    DirectoryViewInterface::stateChanged(oldState, newState);
    // Any state other than TABLET_NORMAL closes the panel.
    slideTo(newState == TABLET_NORMAL ? 1.0 : 0.0);
}

void DirectoryView::slideTo(qreal openness)
{
    // Only one slide may drive _openness at a time. Deleting the old effect also drops its
    // finished connection, so an interrupted closing cannot hide a panel that is opening again,
    // and it resets the QPointer to null.
    if (_slide) {
        _slide->stop();
        delete _slide;
    }
    // The end of every move, animated or not: it sets the exact target, hides a closed panel and
    // places the parts once more. The target is captured by value because the finished handler
    // runs after slideTo has returned.
    const auto settle = [this, openness] {
        _openness = openness;
        if (openness <= 0.0)
            hide();
        layoutParts();
    };
    // Has to come before the visibility test: a closed panel is hidden, and without this call
    // every opening would skip its slide.
    if (openness > 0.0)
        show();
    // A panel nobody sees (not yet on screen, or its frame in full screen)
    // takes its end position at once.
    if (!isVisible() || _openness == openness) {
        settle();
        return;
    }
    // Starts from the current openness, not from 0 or 1, so reversing halfway causes no jump. The
    // duration stays the same: going from 0.4 to 1 also takes SLIDE_MS.
    _slide = Effect::value(_openness, openness, SLIDE_MS, [this](qreal value) {
        _openness = value;
        layoutParts();
    }, this);
    // Fast at first, then slowing into the end position.
    _slide->setEasing(QEasingCurve::OutCubic);
    connect(_slide, &Effect::finished, this, [this, settle] {
        // The effect is still emitting its signal here, so it is deleted later from the event loop
        // rather than on the spot.
        _slide->deleteLater();
        settle();
    });
    _slide->play();
}

void DirectoryView::finishAnimating()
{
    DirectoryViewInterface::finishAnimating();
    // The pointer can still be set after a slide has finished, while the deferred deletion is
    // pending, hence the isPlaying test.
    if (_slide && _slide->isPlaying())
        _slide->end();
}

void DirectoryView::layoutParts()
{
    const int row = DirectoryViewStyle::standard().buttonRow;
    // While closed or sliding, the parts lie above their places: the panel
    // clips them.
    const int shift = -qRound((1.0 - _openness) * height());
    // Space is handed out from the bottom edge upwards, and the list takes what remains. For
    // example, with height 600, rows of 50 and a related-events area of 120, the personal map
    // starts at 550, the related events at 430 and the buttons at 380, leaving the list 380 high.
    int bottom = height();
    // isHidden reports the group's own flag, not whether it is on screen, so a group meant to be
    // shown keeps its space even while the whole panel is hidden.
    if (_personalMapButtonGroup && !_personalMapButtonGroup->isHidden()) {
        bottom -= row;
        _personalMapButtonGroup->setGeometry(0, bottom + shift, width(), row);
        _personalMapButton->setGeometry(_personalMapButtonGroup->rect());
    }
    if (_relatedEventsGroup && !_relatedEventsGroup->isHidden()) {
        const int area = DirectoryViewStyle::standard().relatedEventsHeight;
        bottom -= area;
        _relatedEventsGroup->setGeometry(0, bottom + shift, width(), area);
    }
    // The buttons do not exist until createChildren has run. Both are created there together, so
    // testing one covers the other.
    if (_backBtn) {
        bottom -= row;
        _backBtn->setGeometry(0, bottom + shift, width() / 2, row);
        // Takes the rest of the width, so an odd one leaves no gap: 301 splits into 150 and 151.
        _homeBtn->setGeometry(width() / 2, bottom + shift, width() - width() / 2, row);
    }
    // The slide changes only the list's position, not its height, so the rows need no new layout
    // at each step. The lower bound avoids a negative height in a very short panel.
    _tree->setGeometry(0, shift, width(), qMax(0, bottom));
    // The painted ground depends on _openness too, so it needs a repaint along with the moved
    // parts.
    update();
}

PhoneDirectoryView::PhoneDirectoryView(QWidget* parent) : DirectoryViewInterface(parent)
{
    setObjectName(QStringLiteral("phoneDirectoryView"));
    resize(DirectoryViewStyle::standard().phoneSize);
}

PhoneDirectoryView::~PhoneDirectoryView() = default;

void PhoneDirectoryView::createChildren()
{
    auto* title = new Label(this);
    title->setObjectName(QStringLiteral("title"));
    title->setText(caption("directory.title", "Locations"));
    _title = title;
}

std::shared_ptr<DirectoryMobileItemRenderer> PhoneDirectoryView::makeRenderer(infra::FlatTreeArrayList* list,
                                                                              const DirectoryRowSources& sources) const
{
    // The phone rows depend on the device, not on this view: elsewhere the view uses the same row
    // renderer as the tablet panel.
    if (platform::runtime::RunningDevice::isPhone())
        return std::make_shared<DirectoryMobilePhoneItemRenderer>(list, sources);
    return std::make_shared<DirectoryMobileItemRenderer>(list, sources);
}

void PhoneDirectoryView::resizeEvent(QResizeEvent* event)
{
    DirectoryViewInterface::resizeEvent(event);
    const auto& st = DirectoryViewStyle::standard();
    const int title = st.phoneTitleRow;
    // The title is missing until createChildren has run. The indent is taken off its width as
    // well, so it ends at the right edge: with an indent of 16 in a width of 320 it is 304 wide.
    if (_title)
        _title->setGeometry(st.phoneTitleIndent, 0, width() - st.phoneTitleIndent, title);
    _tree->setGeometry(0, title, width(), qMax(0, height() - title));
}

void PhoneDirectoryView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // Fills the whole widget, as this view does not slide.
    p.fillRect(rect(), toolkitPalette().buttonTop);
}

} // namespace vx::attendee::directory
