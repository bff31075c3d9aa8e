/*
 * Runs the tablet panel, whose column holds the question box, the stream box and the thank-you,
 * with visibility deciding which one shows. Focus in the question box moves it from the column to
 * the application's holder; cancelling, asking, hiding the panel or destroying it brings it back
 * to the same place. The mode has to be set before createChildren runs, because the listeners and
 * the first layout depend on it. The thank-you is a state change: stateChanged swaps the widgets
 * and starts the delay that the base class ends.
 */
#include "attendee/webcast/qna/view/components/QandAView.h"

#include "attendee/webcast/qna/view/components/QandAStyle.h"
#include "attendee/webcast/qna/view/components/QandATextComponent.h"
#include "common/infra/model/CaptionDictionary.h"
#include "common/infra/view/style/AttendeePalette.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Scale.h"
#include "platform/runtime/RunningDevice.h"

#include <QBoxLayout>

#include <QPainter>

namespace vx::attendee::webcast {

using platform::ui::Label;
using platform::ui::LabelSkin;
using platform::ui::LabelStyle;
using platform::ui::SkinClass;

QandAView::QandAView(QWidget* parent) : QandAViewBase(parent)
{
    setObjectName(QStringLiteral("qna"));
    setMinimumHeight(MIN_HEIGHT);
}

QandAView::~QandAView()
{
    // A box still lifted over the application goes with its panel.
    takeBoxBack();
}

void QandAView::hideEvent(QHideEvent* event)
{
    // The holder sits outside this panel, so hiding the panel alone would leave a lifted box on
    // screen.
    takeBoxBack();
    QandAViewBase::hideEvent(event);
}

void QandAView::takeBoxBack()
{
    // A parent other than this panel is the sign that the box is lifted. The null check covers a
    // panel that is hidden or destroyed before its children were made.
    if (_textComponent && _textComponent->parentWidget() != this)
        onFocusOut();
}

void QandAView::createChildren()
{
    _textComponent = new QandATextComponent(this);
    _enhancedTextComponent = new EnhancedQandATextComponent(this);
    _thankMessage = new QWidget(this);
    _thankMessage->setObjectName(QStringLiteral("thankMessage"));
    _thankYouLabel = new Label(infra::CaptionDictionary::instance().translate(
                                   QStringLiteral("lecture.qna.thank.you"), QStringLiteral("Thank you for your question!")),
                               _thankMessage);
    _thankYouLabel->setObjectName(QStringLiteral("thankYouLabel"));
    _thankYouLabel->setSkinClass(SkinClass::of<LabelSkin>(QandAStyle::standard().notice));
    platform::ui::Stack::column(_thankMessage).rest().add(_thankYouLabel).rest();
    _thankMessage->hide();
    // The container sits a little lower than the panel's top.
    const int top = 5;
    platform::ui::Stack::column(this, {.padding = QMargins(0, top, 0, 0), .spacing = 0, .align = {}})
        .fill(_textComponent)
        .fill(_enhancedTextComponent)
        .fill(_thankMessage);
    // The handlers test this pointer because it turns null once the panel is destroyed.
    const QPointer<QandAView> self(this);
    _textComponent->addEventListener(QandATextComponent::CANCEL, this, [self](platform::ui::Event&) {
        if (self)
            self->onFocusOut();
    });
    _textComponent->addEventListener(QandATextComponent::FOCUSIN, this, [self](platform::ui::Event&) {
        if (self)
            self->onFocusIn();
    });
    _textComponent->addEventListener(QandATextComponent::ASK, this, [self](platform::ui::Event&) {
        if (self)
            self->onFocusOut();
    });
    // The mode's layout is applied once, at creation.
    _enhancedTextComponent->setVisible(_isEnhanced);
    // In classic mode this shows the box and hides the Ask group but leaves the stream box alone,
    // which is why the line above sets that one. In enhanced mode it hides the box and shows the
    // stream with Ask.
    changeTextComponentVisibility(!_isEnhanced);
    if (_isEnhanced) {
        _enhancedTextComponent->addEventListener(EnhancedQandATextComponent::CANCEL, this,
                                                 [self](platform::ui::Event&) {
                                                     if (self)
                                                         self->onFocusOut();
                                                 });
        _enhancedTextComponent->addEventListener(EnhancedQandATextComponent::ASKING, this,
                                                 [self](platform::ui::Event&) {
                                                     if (self)
                                                         self->dispatchEvent(ENHANCED_ASKING);
                                                 });
    }
    // Comes last because stateChanged uses the components made above without checking them for
    // null.
    createStates();
}

void QandAView::onFocusIn()
{
    // On a phone the popup already gives the box the screen.
    if (platform::runtime::RunningDevice::isPhone())
        return;
    auto* holder = AlternateTextHandlerInterface::application();
    // A box that is no longer in the panel is already lifted.
    if (!holder || !_textComponent || _textComponent->parentWidget() != this)
        return;
    // Read before the box leaves the column, since afterwards its index could no longer be found.
    _textIndex = layout() ? layout()->indexOf(_textComponent) : -1;
    holder->addAltTextElement(_textComponent);
    _backgroundHidden = true;
    update();
}

// Takes whatever the holder has lifted and acts on one of three outcomes: nothing was lifted and
// the call has no effect, another panel's box is handed back, or this panel's own box returns to
// its column. That lets Cancel and Ask call it without knowing whether the box was lifted.
void QandAView::onFocusOut()
{
    auto* holder = AlternateTextHandlerInterface::application();
    TransferableTextContainerI* lifted = holder ? holder->removeAltTextElement() : nullptr;
    // The cast crosses from the interface to the QWidget side of the same object, and gives null
    // for a null input.
    auto* box = dynamic_cast<QWidget*>(lifted);
    if (!box)
        return;
    if (box != _textComponent) {
        // Another panel's box: it stays lifted.
        holder->addAltTextElement(lifted);
        return;
    }
    box->setParent(this);
    // An unknown index of -1 becomes 0, the top of the column; an index of 2 is used as it is. The
    // stretch of 1 lets the box grow with the panel.
    if (auto* column = qobject_cast<QBoxLayout*>(layout()))
        column->insertWidget(_textIndex < 0 ? 0 : _textIndex, box, 1);
    // Qt hides a widget when its parent changes, so it has to be shown again.
    box->show();
    // Laid out at once, then the box takes the panel's height from its top;
    // the backgrounds hidden by onFocusIn stay hidden.
    if (layout())
        layout()->activate();
    // In a panel 300 high the box ends up at y 0 and 300 high, covering the column's top padding.
    // Activating the layout first matters, because x and width are taken from its result.
    box->setGeometry(box->x(), 0, box->width(), height());
}

// Opening the box in an enhanced panel hides both the Ask group and the stream box; closing it
// brings both back. Before creation the call does nothing.
void QandAView::changeTextComponentVisibility(bool visible)
{
    if (!_textComponent)
        return;
    _textComponent->setVisible(visible);
    if (QWidget* ask = _enhancedTextComponent->sendBtn())
        ask->setVisible(!visible);
    // An enhanced panel shows the box instead of the stream while writing.
    if (_isEnhanced)
        _enhancedTextComponent->setVisible(!visible);
}

void QandAView::stateChanged(const QString& oldState, const QString& newState)
{
    QandAViewBase::stateChanged(oldState, newState);
    const bool thanks = newState == STATE_THANKYOU;
    if (thanks) {
        _textComponent->hide();
        _enhancedTextComponent->hide();
        _thankMessage->show();
        startThanksDelay();
    } else if (oldState == STATE_THANKYOU) {
        // Runs on leaving the thank-you, so the first switch to the base state in createStates
        // changes no visibility. An enhanced panel comes back to its stream with the box closed.
        _thankMessage->hide();
        _enhancedTextComponent->setVisible(_isEnhanced);
        changeTextComponentVisibility(!_isEnhanced);
    }
}

void QandAView::paintEvent(QPaintEvent*)
{
    // Set once the box has been lifted; from then on the panel leaves its background unpainted.
    if (_backgroundHidden)
        return;
    QPainter painter(this);
    painter.fillRect(rect(), infra::attendeePalette().titleBar);
}

} // namespace vx::attendee::webcast
