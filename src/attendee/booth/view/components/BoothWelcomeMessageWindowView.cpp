/*
 * Shows the welcome text in a scroll area that can be dragged with the mouse, and describes the
 * window's buttons. The scroll area is built in createChildren and follows each later resize, less
 * the style's padding. A button does no work itself: it dispatches one of the view's two events
 * for the owner to act on.
 */
#include "attendee/booth/view/components/BoothWelcomeMessageWindowView.h"

#include "common/infra/model/CaptionDictionary.h"
#include "common/infra/view/components/BaseHTMLText.h"
#include "common/infra/view/popup/BaseTitleWindowI.h"

#include <QScrollArea>
#include <QScroller>

namespace vx::attendee::booth {

BoothWelcomeMessageWindowView::BoothWelcomeMessageWindowView(QWidget* parent, const BoothWelcomeStyle& style)
    : Component(parent), _st(style)
{
    setObjectName(STYLE_NAME);
}

void BoothWelcomeMessageWindowView::createChildren()
{
    _scroller = new QScrollArea(this);
    _scroller->setObjectName(QStringLiteral("scroller"));
    _scroller->setFrameShape(QFrame::NoFrame);
    _scroller->setWidgetResizable(true);
    _scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Made without a parent because setWidget below takes ownership of it.
    _message = new infra::BaseHTMLText;
    _message->setObjectName(QStringLiteral("message"));
    _scroller->setWidget(_message);
    QScroller::grabGesture(_scroller->viewport(), QScroller::LeftMouseButtonGesture);
    // A resize that came before the children existed was passed over by resizeEvent, so the
    // geometry is set here once.
    _scroller->setGeometry(rect().marginsRemoved(_st.padding));
}

void BoothWelcomeMessageWindowView::resizeEvent(QResizeEvent* event)
{
    if (_scroller)
        _scroller->setGeometry(rect().marginsRemoved(_st.padding));
    Component::resizeEvent(event);
}

QSize BoothWelcomeMessageWindowView::sizeHint() const
{
    return _st.size;
}

QList<infra::TitleWindowButtonObject> BoothWelcomeMessageWindowView::popupButtons() const
{
    // The method is const but the callbacks dispatch events from this view. They hold a bare
    // pointer, so the buttons must not be pressed after the view is gone.
    auto* self = const_cast<BoothWelcomeMessageWindowView*>(this);
    QList<infra::TitleWindowButtonObject> buttons;
    if (isBoothChatEnabled)
        buttons << infra::TitleWindowButtonObject(
            infra::caption("attendee.booth.welcome.message.booth.chat", QStringLiteral("Join a booth chat")), QIcon(),
            [self](platform::ui::Event&) { self->dispatchEvent(BOOTH_CHAT_EVENT); });
    if (isRepChatEnabled)
        buttons << infra::TitleWindowButtonObject(
            infra::caption("attendee.booth.welcome.message.chat.with.rep", QStringLiteral("Chat with rep")), QIcon(),
            [self](platform::ui::Event&) { self->dispatchEvent(REP_CHAT_EVENT); });
    return buttons;
}

} // namespace vx::attendee::booth
