/*
 * Builds and lays out the attendee bar by hand: a painted band, a group of three toggles with a
 * separator, and a share button beside the group. A tap first settles which of the three stays
 * selected and then goes out as a click event for the owner, who decides what opens. Counts are
 * kept in the bar and pushed to the visitors button once creation is complete, so they may arrive
 * earlier. Changes of visibility or size hint come in through an event filter, which places the
 * parts again and asks the parent for a new width.
 */
#include "attendee/networking/view/components/AttendeeBarContainer.h"

#include "attendee/networking/view/components/AttendeeBarToggleButton.h"
#include "attendee/networking/view/skins/NetworkingBarSkins.h"
#include "common/infra/model/CaptionDictionary.h"
#include "platform/ui/PaintedWidget.h"

#include <QEvent>
#include <QPainter>
#include <cmath>

namespace vx::attendee::networking {

using platform::ui::SkinClass;
using platform::ui::ToggleButton;

namespace {

using infra::caption;

bool ignored(double value)
{
    // Not-a-number compares unequal to 0 as to everything else, so it needs its own test. Counts
    // below zero are not ignored: they are stored and passed on.
    return value == 0 || std::isnan(value);
}

} // namespace

BarSeparatorNetworking::BarSeparatorNetworking(const NetworkingViewStyle& style, QWidget* parent)
    : Component(parent), _st(style)
{
    // Taps on the stroke fall through to the widget under it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void BarSeparatorNetworking::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), _st.separator);
}

AttendeeBarContainer::AttendeeBarContainer(const NetworkingViewStyle& style, QWidget* parent)
    : Component(parent), _st(style)
{
}

AttendeeBarContainer::~AttendeeBarContainer() = default;

void AttendeeBarContainer::createChildren()
{
    // The bar's background: one rounded band.
    _thinBar = new platform::ui::PaintedWidget(
        [fill = _st.barBackground, radius = _st.barRadius](QPainter& p, const QRect& r) {
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(Qt::NoPen);
            p.setBrush(fill);
            p.drawRoundedRect(r, radius, radius);
        },
        this);
    _thinBar->setObjectName(QStringLiteral("attendeeThinBar"));
    _thinBar->setAttribute(Qt::WA_TransparentForMouseEvents);
    _buttonsGroup = new QWidget(this);
    _buttonsGroup->setObjectName(QStringLiteral("networkingButtonsGroup"));
    // A button that calls updateGeometry() posts its LayoutRequest to its parent, the group, so
    // the group is watched as well as the buttons.
    _buttonsGroup->installEventFilter(this);
    const auto makeButton = [this](const char* name, const SkinClass& skin) {
        auto* button = new AttendeeBarToggleButton(_buttonsGroup);
        button->setObjectName(QString::fromLatin1(name));
        button->setSkinClass(skin);
        button->setCornerRadius(_st.barRadius);
        button->installEventFilter(this);
        return button;
    };
    _visitorsButton = makeButton("visitorsButton", SkinClass::of<VisitorsToggleButtonSkin>());
    _repsButtonSeperator = new BarSeparatorNetworking(_st, _buttonsGroup);
    _repsButtonSeperator->setObjectName(QStringLiteral("repsButtonSeperator"));
    _repsButton = makeButton("repsButton", SkinClass::of<RepsToggleButtonSkin>());
    _networkingButton = makeButton("networkingButton", SkinClass::of<NetworkingToggleButtonSkin>());
    _shareButton = new ToggleButton(this);
    _shareButton->setObjectName(QStringLiteral("shareButton"));
    _shareButton->setSkinClass(SkinClass::of<ShareToggleButtonSkin>());
    _shareButton->installEventFilter(this);
    // Needs all four buttons to exist, so it comes after the share button is made.
    showCaptions();

    for (auto [button, event] : {std::pair{_visitorsButton, CLICK_VISITORS_BUTTON},
                                 std::pair{_repsButton, CLICK_REPS_BUTTON},
                                 std::pair{_networkingButton, CLICK_NETWORKING_BUTTON}}) {
        // CHANGE comes after the button flipped its own selection.
        button->addEventListener(QString::fromLatin1(ToggleButton::CHANGE), this,
                                 [this, button, event](platform::ui::Event&) { tapped(button, event); });
    }
    // Sharing skips tapped(): its selection is independent of the other three.
    _shareButton->addEventListener(QString::fromLatin1(ToggleButton::CHANGE), this,
                                   [this](platform::ui::Event&) { dispatchEvent(CLICK_SHARE_BUTTON); });
    relayout();
}

void AttendeeBarContainer::tapped(AttendeeBarToggleButton* button, const QString& event)
{
    // A second tap on the selected button has just switched it off, so there is nothing to clear.
    // With visitors selected, a tap on reps has both on for a moment; clearing leaves reps alone,
    // and listeners of the event already see that.
    if (button->isSelected())
        clearSelection(button);
    dispatchEvent(event);
}

void AttendeeBarContainer::clearSelection(ToggleButton* button)
{
    if (!button || !button->isSelected())
        return;
    // A selected button from outside the three, such as share, matches none of them and would
    // switch them all off.
    for (AttendeeBarToggleButton* each : {_repsButton, _networkingButton, _visitorsButton})
        each->setSelected(each == button);
}

void AttendeeBarContainer::setRepsButtonVisibility(bool visible)
{
    if (!isCreationComplete()) {
        callLater([this, visible] { setRepsButtonVisibility(visible); });
        return;
    }
    _repsButton->setVisible(visible);
    _repsButtonSeperator->setVisible(visible);
    // A hidden toggle must not stay selected, since no tap could release it.
    if (!visible)
        _repsButton->setSelected(false);
    // The separator has no event filter, and the pass set off by the button ran before the
    // separator changed; this one places the row with both in their new state.
    relayout();
}

void AttendeeBarContainer::showCaptions()
{
    // Before createChildren() there is nothing to label; that method calls this one itself. New
    // captions can change the buttons' widths, hence the relayout at the end.
    if (!_visitorsButton)
        return;
    _visitorsButton->setLabel(caption("attendee.networking.visitors", "Visitors"));
    _visitorsButton->setOutOfLabel(caption("attendee.networking.out.of", "of"));
    _repsButton->setLabel(caption("attendee.networking.reps", "Reps"));
    _networkingButton->setLabel(caption("attendee.networking.networking", "Networking"));
    _shareButton->setLabel(caption("attendee.networking.share", "Share"));
    relayout();
}

void AttendeeBarContainer::setAmount(double amount)
{
    if (ignored(amount))
        return;
    // An ignored value leaves the last count standing: 3 followed by 0 stays 3.
    _visitorsAmount = amount;
    showCounts();
}

void AttendeeBarContainer::setTotal(double total)
{
    if (ignored(total))
        return;
    _visitorsTotal = total;
    showCounts();
}

void AttendeeBarContainer::showCounts()
{
    if (!isCreationComplete()) {
        // The call carries no values and reads the stored ones when it runs, so after amounts 5
        // and 7 set early, each queued call shows 7.
        callLater([this] { showCounts(); });
        return;
    }
    if (_visitorsAmount)
        _visitorsButton->setAmount(*_visitorsAmount);
    if (_visitorsTotal)
        _visitorsButton->setTotal(*_visitorsTotal);
}

// Must add up the same parts as relayout(), or the share button would end outside the bar. With
// hints of 100, 1, 80 and 120 in the group and 60 for share the width is 361; without reps and
// separator it is 280. Before the children exist it is 0.
QSize AttendeeBarContainer::sizeHint() const
{
    int width = 0;
    if (_buttonsGroup && !_buttonsGroup->isHidden())
        for (QWidget* part : std::initializer_list<QWidget*>{_visitorsButton, _repsButtonSeperator, _repsButton,
                                                            _networkingButton})
            if (!part->isHidden())
                width += part->sizeHint().width();
    if (_shareButton && !_shareButton->isHidden())
        width += _shareButton->sizeHint().width();
    return QSize(width, _st.barHeight);
}

bool AttendeeBarContainer::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent
        || event->type() == QEvent::LayoutRequest) {
        relayout();
        // Moving the children does not widen the bar itself; this tells the parent that sizeHint()
        // has changed.
        updateGeometry();
    }
    return Component::eventFilter(watched, event);
}

void AttendeeBarContainer::resizeEvent(QResizeEvent*)
{
    relayout();
}

void AttendeeBarContainer::relayout()
{
    if (!_thinBar)
        return;
    // Left to right: the group's buttons, then the share button; the thin
    // bar lies under all of them.
    int x = 0;
    int groupWidth = 0;
    if (!_buttonsGroup->isHidden()) {
        for (QWidget* part : std::initializer_list<QWidget*>{_visitorsButton, _repsButtonSeperator, _repsButton,
                                                            _networkingButton}) {
            // isHidden() asks for the part's own flag, so the row is laid out correctly even while
            // the bar is not on screen.
            if (part->isHidden())
                continue;
            const int w = part->sizeHint().width();
            part->setGeometry(groupWidth, 0, w, _st.barHeight);
            groupWidth += w;
        }
        _buttonsGroup->setGeometry(0, 0, groupWidth, _st.barHeight);
        x = groupWidth;
    }
    // With the group hidden x is still 0, so the share button moves to the left edge.
    if (!_shareButton->isHidden()) {
        const int w = _shareButton->sizeHint().width();
        _shareButton->setGeometry(x, 0, w, _st.barHeight);
        x += w;
    }
    _thinBar->setGeometry(0, 0, x, _st.barHeight);
    _thinBar->lower();
}

} // namespace vx::attendee::networking
