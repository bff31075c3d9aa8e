/*
 * Drives the thank-you cycle: showThanks enters the thank-you state, the subclass's stateChanged
 * starts the delay, and thanksDone returns to the base state and tells listeners. createStates
 * must run first, as it makes the timer and both states.
 */
#include "attendee/webcast/qna/view/components/QandAViewBase.h"

#include "attendee/webcast/qna/view/components/QandATextComponent.h"
#include "platform/runtime/Scheduler.h"
#include "platform/ui/Label.h"

namespace vx::attendee::webcast {

QandAViewBase::QandAViewBase(QWidget* parent) : Component(parent) {}

// Defined here because the unique_ptr needs the full Timer type to delete it, and the header only
// declares that type.
QandAViewBase::~QandAViewBase() = default;

void QandAViewBase::createStates()
{
    _delay = platform::runtime::scheduler().createTimer([this] { thanksDone(); });
    addState(platform::ui::State(STATE_BASE));
    addState(platform::ui::State(STATE_THANKYOU));
    setCurrentState(STATE_BASE);
}

void QandAViewBase::showThanks()
{
    // A call before creation is dropped, not postponed, so no THANK_COMPLETE follows it.
    if (isCreationComplete())
        setCurrentState(STATE_THANKYOU);
}

void QandAViewBase::startThanksDelay()
{
    _delay->start(THANKS_DELAY, false);
}

void QandAViewBase::thanksDone()
{
    _delay->stop();
    // The state changes before the event goes out, so listeners find the panel already back in its
    // base state.
    setCurrentState(STATE_BASE);
    dispatchEvent(THANK_COMPLETE);
}

void QandAViewBase::setTitlePadding(int padding)
{
    if (!isCreationComplete()) {
        // Tries again later with the same padding until the titles exist.
        callLater([this, padding] { setTitlePadding(padding); });
        return;
    }
    platform::ui::Label* title =
        _isEnhanced ? _enhancedTextComponent->titleLabel() : _textComponent->titleLabel();
    if (title) {
        QMargins margins = title->contentsMargins();
        margins.setLeft(padding);
        title->setContentsMargins(margins);
    }
}

} // namespace vx::attendee::webcast
