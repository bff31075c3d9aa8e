/*
 * Shows one forum message as a box that opens and closes, with its replies nested below it and a
 * reply form made on demand. Data enters through setData and is written to the widgets by fill, at
 * once or when the widgets are built. Clicks change the state, and stateChanged alone decides from
 * the state which parts of the box are seen. Posting, deleting and showing a user are only
 * announced as events, and the listener answers through calls such as replyTaken or
 * removeChildContainer.
 */
#include "common/forum/view/components/MessageContainer.h"

#include "attendee/infra/view/skins/AttendeeButtonSkins.h"
#include "common/infra/model/CaptionDictionary.h"
#include "common/infra/view/components/BaseHTMLText.h"
#include "common/infra/view/popup/PopupCommand.h"
#include "platform/ui/Button.h"
#include "platform/ui/Icon.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Scale.h"
#include "proxy/flashproxy/features/user/pub/UserRecords.h"
#include "proxy/flashproxy/infra/data/InfraRecords.h"

#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QVBoxLayout>
#include <utility>

namespace vx::common::forum {

using namespace platform::ui;

namespace {

using infra::caption;

// Sets no skin; the callers do that through skinMobile. The parent owns the button.
Button* mobileButton(const QString& name, const QString& label, int width, int height, QWidget* parent)
{
    auto* button = new Button(parent);
    button->setObjectName(name);
    button->setLabel(label);
    button->setFixedSize(width, height);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

// The look the attendee's mobile buttons take each time they are shown.
void skinMobile(Button* button)
{
    // Null is let through, so a caller need not check that its button exists yet.
    if (button)
        button->setSkinClass(SkinClass::of<attendee::MobileButtonAttendeeSkin>());
}


} // namespace

// ---- ForumStatusIcon ----

ForumStatusIcon::ForumStatusIcon(QWidget* parent, const MessageContainerStyle& style) : Component(parent), _st(style)
{
    setObjectName(QStringLiteral("iconDot"));
    setFixedSize(_st.icon, _st.icon);
    // paintEvent compares the current state with these same four constants, so a new mark needs a
    // change in both places.
    for (const QString& name : {DRAK_BLUE, HOLLOW_BLUE, SUB_BLUE, SUB_HOLLOW_BLUE})
        addState(State(name));
    // Starts as a filled reply mark until the container's fill picks the right one.
    setCurrentState(SUB_BLUE);
}

void ForumStatusIcon::paintEvent(QPaintEvent*)
{
    // Two yes-or-no questions pick one of four pictures. HOLLOW_BLUE, for example, gives thread
    // and hollow both true and so paints threadHollow. A state outside the four falls through to
    // the filled reply mark.
    const QString& s = currentState();
    const bool thread = s == DRAK_BLUE || s == HOLLOW_BLUE;
    const bool hollow = s == HOLLOW_BLUE || s == SUB_HOLLOW_BLUE;
    QPainter p(this);
    (thread ? (hollow ? _st.threadHollow : _st.thread) : (hollow ? _st.replyHollow : _st.reply)).paint(p, rect());
}

// ---- ReplyComponent ----

ReplyComponent::ReplyComponent(QWidget* parent, const MessageContainerStyle& style) : Component(parent), _st(style)
{
    setObjectName(QStringLiteral("replyComponent"));
}

// Builds the form's fields and buttons. The text fields stay empty here; setParent fills in the
// subject, since it depends on the message replied to.
void ReplyComponent::createChildren()
{
    _newPostWindow = new QWidget(this);
    _newPostWindow->setObjectName(QStringLiteral("newPostWindow"));
    auto* subjectCaption = new Label(caption("common.forum.reply.subject", "Subject:"), _newPostWindow);
    subjectCaption->setSkinClass(SkinClass::of<LabelSkin>(_st.caption));
    _subjectText = new QLineEdit(_newPostWindow);
    _subjectText->setObjectName(QStringLiteral("subjectText"));
    _subjectText->setFixedHeight(_st.inputHeight);
    _subjectText->setFont(_st.input);
    auto* messageCaption = new Label(caption("common.forum.reply.message", "Message:"), _newPostWindow);
    messageCaption->setSkinClass(SkinClass::of<LabelSkin>(_st.caption));
    _messageText = new QPlainTextEdit(_newPostWindow);
    _messageText->setObjectName(QStringLiteral("messageText"));
    _messageText->setFixedHeight(_st.textAreaHeight);
    _messageText->setFont(_st.input);
    _replay = mobileButton(QStringLiteral("replay"), caption("common.forum.reply.post", "Post"), _st.buttonWidth,
                           _st.buttonHeight, _newPostWindow);
    _cancel = mobileButton(QStringLiteral("cancel"), caption("common.forum.reply.cancel", "Cancel"), _st.buttonWidth,
                           _st.buttonHeight, _newPostWindow);
    skinMobile(_replay);
    skinMobile(_cancel);
    // The button's click ends here, and listeners of the form get REPLY_CLICKED with the payload
    // instead.
    _replay->addEventListener(QString::fromLatin1(Button::CLICK), this, [this](Event& e) {
        e.stopPropagation();
        // The texts are read at the moment of the click, so typing afterwards does not change what
        // was sent.
        ReplyEvent reply(REPLY_CLICKED, ReplyPayload{_messageText->toPlainText(), parentMessageID,
                                                     _subjectText->text(), _parentContainer});
        dispatchEvent(reply);
    });
    _cancel->addEventListener(QString::fromLatin1(Button::CLICK), this, [this](Event& e) {
        e.stopPropagation();
        dispatchEvent(CANCEL_CLICKED);
    });
    auto column = Stack::column(_newPostWindow, _st.box);
    column.add(subjectCaption).add(_subjectText).add(messageCaption).add(_messageText);
    column.row({.padding = {}, .spacing = _st.box.spacing, .align = {}}).rest().add(_replay).add(_cancel);
    Stack::row(this).add(_newPostWindow, Qt::AlignLeft | Qt::AlignTop).rest();
}

// Ties the form to the message it answers; this is not the Qt parent. Being named setParent, it
// hides QWidget::setParent for callers that hold a ReplyComponent.
void ReplyComponent::setParent(double parentId, MessageContainer* container)
{
    // Must come first: the subject field and the form widget used below are made in
    // createChildren.
    initialize();
    parentMessageID = parentId;
    _parentContainer = container;
    // Without a container there is no subject to quote and no nesting to size by, so the form
    // keeps its own width.
    if (!container)
        return;
    // The prefix is put on without looking for an earlier one: a reply to "Lunch" starts as "RE:
    // Lunch", and a reply to that as "RE: RE: Lunch".
    _subjectText->setText(QStringLiteral("RE: ") + container->subject()->text());
    const QWidget* stage = infra::PopupCommand::popupHost();
    // The popup host's width counts first, then the window's. A result of 0 means the width is
    // unknown, and the form is left unsized.
    const int stageWidth = stage ? stage->width() : (window() ? window()->width() : 0);
    // With the standard style a stage of 1000 is narrow and one of exactly 1100 is not. At nesting
    // 2 the width is 450 - 50 * 2 = 350 before scaling. Nesting 5, the deepest that offers a
    // reply, still leaves 200.
    if (stageWidth > 0 && stageWidth < _st.narrowStage)
        _newPostWindow->setFixedWidth(
            scaled(_st.replyWidthBase - _st.replyWidthStep * container->postNesting));
}

// ---- MessageContainer ----

// The message's box: its two header rows open and close the container.
class MessageContainer::Box : public QWidget {
public:
    Box(MessageContainer* owner, const MessageContainerStyle& style) : QWidget(owner), _owner(owner), _st(style)
    {
        setObjectName(QStringLiteral("Bcontainer"));
    }
    // Set by createChildren. While it is null no press counts as being on the header.
    QWidget* header = nullptr;
    // Written by stateChanged as plain data, so a repaint has to be asked for separately.
    QString styleName = QStringLiteral("closedStyle");

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(styleName == QLatin1String("expandedStyle") ? _st.expandedBox : _st.closedBox);
        p.drawRoundedRect(rect(), _st.cornerRadius, _st.cornerRadius);
    }
    void mousePressEvent(QMouseEvent* event) override
    {
        // The base handler is not called, so the press stays accepted and Qt sends the matching
        // release to this box, even if the pointer has moved off it.
        _pressed = event->button() == Qt::LeftButton && onHeader(event);
    }
    // Only the release of its own press: a press whose message went as the
    // list was built anew (a pushed post) lets its release fall on the
    // message now under the pointer, which must not open.
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        // The mark is cleared before any test, so one press can toggle the container once at most.
        // Letting go outside the header cancels the click.
        const bool pressed = std::exchange(_pressed, false);
        if (pressed && event->button() == Qt::LeftButton && onHeader(event))
            _owner->expandClose();
    }

private:
    bool onHeader(const QMouseEvent* event) const
    {
        // The header is a direct child of the box, so its geometry and the event position share
        // the same coordinates.
        return header && header->geometry().contains(event->position().toPoint());
    }
    bool _pressed = false;
    MessageContainer* _owner;
    const MessageContainerStyle& _st;
};

MessageContainer::MessageContainer(QWidget* parent, const MessageContainerStyle& style) : Component(parent), _st(style)
{
    setObjectName(QStringLiteral("messageContainer"));
    setCursor(Qt::PointingHandCursor);
    // As tall as its content: the list's spare room stays below the threads.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    // The starting state is chosen in createChildren, once there are widgets to show it.
    addState(State(CLOSED_STATE));
    addState(State(EXPANDED));
    addState(State(REPLY));
}

// The child widgets are freed through their Qt parents, so nothing is deleted by hand.
MessageContainer::~MessageContainer() = default;

// Defined here and not in the header because turning a Box pointer into a QWidget pointer needs
// the full Box class.
QWidget* MessageContainer::Bcontainer() const { return _box; }

// Before the widgets exist this only stores the message; createChildren ends with fill and catches
// up.
void MessageContainer::setData(const ForumMessagePtr& message)
{
    _msgData = message;
    if (isCreationComplete())
        fill();
}

// May be called before the widgets exist: the flag is kept, and stateChanged applies it to the
// delete button later.
void MessageContainer::setIsOwner(bool isOwner)
{
    _deleteEnabled = isOwner;
    if (_deleteButton)
        _deleteButton->setVisible(_deleteEnabled && currentState() == EXPANDED);
}

// Builds everything once, closed, then fills it. The box and the container of the replies are
// siblings, so the replies lie outside the box and its background.
void MessageContainer::createChildren()
{
    _box = new Box(this, _st);
    auto* header = new QWidget(_box);
    header->setObjectName(QStringLiteral("header"));
    // Mouse events pass through the header and its labels to the box beneath, which does the press
    // and release checks.
    header->setAttribute(Qt::WA_TransparentForMouseEvents);
    _box->header = header;
    _searchHighlight = new QWidget(_box);
    _searchHighlight->setObjectName(QStringLiteral("searchHighlight"));
    _searchHighlight->setFixedWidth(_st.highlightWidth);
    _searchHighlight->setAutoFillBackground(true);
    QPalette highlight = _searchHighlight->palette();
    highlight.setColor(QPalette::Window, _st.searchHit);
    _searchHighlight->setPalette(highlight);
    _searchHighlight->hide();
    _iconDot = new ForumStatusIcon(header, _st);
    _subject = new Label(header);
    _subject->setObjectName(QStringLiteral("subject"));
    _subject->setSkinClass(SkinClass::of<LabelSkin>(_st.subject));
    _author = new Label(header);
    _author->setObjectName(QStringLiteral("author"));
    _author->setSkinClass(SkinClass::of<LabelSkin>(_st.author));
    auto head = Stack::column(header, {.padding = {}, .spacing = _st.box.spacing, .align = {}});
    head.row({.padding = {}, .spacing = _st.box.spacing, .align = {}}).add(_iconDot, Qt::AlignVCenter).fill(_subject);
    head.add(_author);

    _message = new infra::BaseHTMLText(_box);
    _message->setObjectName(QStringLiteral("message"));
    _message->setMinimumHeight(_st.messageHeight);
    // Text, button row and reply holder start hidden, to match the closed state set at the end.
    _message->hide();
    _buttonRow = new QWidget(_box);
    _replyButton = mobileButton(QStringLiteral("replyButton"), caption("common.forum.reply", "Reply"), _st.buttonWidth,
                                _st.buttonHeight, _buttonRow);
    _deleteButton = mobileButton(QStringLiteral("deleteButton"), caption("common.forum.delete", "Delete"),
                                 _st.buttonWidth, _st.buttonHeight, _buttonRow);
    Stack::row(_buttonRow, {.padding = {}, .spacing = _st.box.spacing, .align = {}})
        .rest()
        .add(_replyButton)
        .add(_deleteButton);
    _buttonRow->hide();
    // Entering REPLY makes the form if needed, through stateChanged. Answering a found message
    // also takes off its search mark.
    _replyButton->addEventListener(QString::fromLatin1(Button::CLICK), this, [this](Event& e) {
        e.stopPropagation();
        setCurrentState(REPLY);
        showSeachHighlight(false);
    });
    // Nothing is removed here; the container stays until a listener acts on the event.
    _deleteButton->addEventListener(QString::fromLatin1(Button::CLICK), this, [this](Event& e) {
        e.stopPropagation();
        dispatchEvent(DELETE_CLICKED);
    });

    auto boxRow = Stack::row(_box);
    boxRow.add(_searchHighlight);
    auto inner = boxRow.column(_st.box);
    inner.add(header).add(_message).add(_buttonRow);
    // The form's place is inside the box, under the buttons. It is empty until the first reply, so
    // a message nobody answers costs no form.
    _replyHolder = new QWidget(_box);
    _replyHolderLayout = Stack::column(_replyHolder).layout();
    _replyHolder->hide();
    inner.add(_replyHolder);

    // stateChanged does not touch this widget, so the replies stay on show while their parent
    // message is closed.
    _childsContainer = new QWidget(this);
    _childsContainer->setObjectName(QStringLiteral("childsContainer"));
    _childsLayout = new QVBoxLayout(_childsContainer);
    // Indents add up through the nesting: three containers deep, a reply is shifted by three times
    // childIndent.
    _childsLayout->setContentsMargins(_st.childIndent, 0, 0, 0);
    _childsLayout->setSpacing(_st.column.spacing);
    Stack::column(this, _st.column).add(_box).add(_childsContainer);
    setCurrentState(CLOSED_STATE);
    // Comes last because it writes to the labels, the icon and the buttons made above.
    fill();
}

// Writes the message to the widgets and works out its nesting. With no message it returns and
// leaves the widgets as they are.
void MessageContainer::fill()
{
    if (!_msgData)
        return;
    const auto& owner = _msgData->messageOwner;
    QString line;
    // Builds the author line from the parts that are there, with a space only between two of them.
    // An empty first name, the last name "Doe" and the date "Monday" give "Doe Monday", with no
    // leading space.
    if (owner && !owner->firstName.isEmpty())
        line = owner->firstName;
    if (owner && !owner->lastName.isEmpty())
        line += (line.isEmpty() ? QString() : QStringLiteral(" ")) + owner->lastName;
    if (_msgData->messageDate)
        line += (line.isEmpty() ? QString() : QStringLiteral(" ")) + _msgData->messageDate->dateDisplayName;
    _author->setText(line);
    _message->setText(_msgData->messageText);
    _subject->setText(_msgData->messageSubject);
    const bool hasText = !_msgData->messageText.isEmpty();
    if (_msgData->isFirstMessage()) {
        _iconDot->setCurrentState(hasText ? ForumStatusIcon::DRAK_BLUE : ForumStatusIcon::HOLLOW_BLUE);
        postNesting = 0;
    } else {
        _iconDot->setCurrentState(hasText ? ForumStatusIcon::SUB_BLUE : ForumStatusIcon::SUB_HOLLOW_BLUE);
        int enclosing = 0;
        // Counts the containers around this one by walking up the Qt parents, so the result
        // depends on where the widget sits right now. A reply with none around it gets 1, and one
        // directly inside a thread's first message gets 2.
        for (QWidget* w = parentWidget(); w; w = w->parentWidget())
            if (qobject_cast<MessageContainer*>(w))
                ++enclosing;
        postNesting = 1 + enclosing;
        // With the limit at 5, four enclosing containers give nesting 5 and still allow a reply;
        // five give 6 and do not.
        if (postNesting > MAX_REPLY_NESTING)
            allowReply = false;
    }
    _iconDot->update();
    // Runs with an unchanged state on purpose: allowReply may just have changed, and this brings
    // the buttons in line with it.
    stateChanged(currentState(), currentState());
}

void MessageContainer::addChildMessage(const ForumMessagePtr& message)
{
    // The layout that takes the child is made in createChildren.
    initialize();
    // The container is not made here; the message must already refer to one, or the call does
    // nothing.
    MessageContainer* child = message ? message->displayObjectReference.data() : nullptr;
    if (!child)
        return;
    // For a child that is not built yet this only stores the message. Its fill then runs in
    // initialize below, after it has been placed, so that the nesting count sees the containers
    // around it.
    child->setData(message);
    // A child's bump becomes a bump of this container, with itself in the event. A bump deep in a
    // thread thus climbs level by level to the outermost message.
    child->addEventListener(BUMP_ME_UP, this, [this](Event&) { bumpUp(); });
    child->setParent(_childsContainer);
    _childsLayout->addWidget(child);
    child->initialize();
    // Qt hides a widget when its parent changes, so it has to be shown again.
    child->show();
}

QList<MessageContainer*> MessageContainer::childContainers() const
{
    QList<MessageContainer*> children;
    // Before the widgets are built there is no layout, and the answer is an empty list.
    if (!_childsLayout)
        return children;
    for (int i = 0; i < _childsLayout->count(); ++i)
        if (auto* c = qobject_cast<MessageContainer*>(_childsLayout->itemAt(i)->widget()))
            children << c;
    return children;
}

void MessageContainer::removeChildContainer(MessageContainer* child)
{
    // Only a direct reply of this container is removed; null, or a container from elsewhere, is
    // ignored.
    if (!child || !_childsLayout || _childsLayout->indexOf(child) < 0)
        return;
    // Taking a widget out of the layout neither hides nor deletes it, hence the next two steps.
    // deleteLater waits for the event loop, so the child may still be running one of its own
    // handlers.
    _childsLayout->removeWidget(child);
    child->hide();
    child->deleteLater();
}

// The event argument is not used; it lets the method be called with or without one.
void MessageContainer::bumpUp(Event*)
{
    BumpEvent bump(BUMP_ME_UP, this);
    dispatchEvent(bump);
}

void MessageContainer::expandClose(Event*)
{
    // Opening announces the user first and then changes the state. The other branch covers REPLY
    // as well as EXPANDED: it hides the form but keeps it, with the text typed so far.
    if (currentState() == CLOSED_STATE) {
        ShowUserEvent show(SHOW_USER, true, true, _msgData ? _msgData->userSession : nullptr,
                           _msgData ? _msgData->eventInfo : nullptr);
        dispatchEvent(show);
        setCurrentState(EXPANDED);
    } else {
        setCurrentState(CLOSED_STATE);
    }
}

void MessageContainer::showSeachHighlight(bool visible)
{
    // Makes sure the mark exists, as a search may reach a container that has not been built.
    initialize();
    _searchHighlight->setVisible(visible);
}

// Called from stateChanged only while there is no form, so a container has one form at most and
// its listeners are added once.
void MessageContainer::createReplyComponent()
{
    _replyComponent = new ReplyComponent(_replyHolder, _st);
    _replyHolderLayout->addWidget(_replyComponent);
    // Runs once for each form, so a subject the user has edited is not overwritten when the form
    // is opened again. Without a message the parent id is 0.
    _replyComponent->setParent(_msgData ? _msgData->messageId : 0, this);
    _replyComponent->addEventListener(ReplyComponent::REPLY_CLICKED, this, [this](Event& e) {
        // The cast relies on the form sending REPLY_CLICKED as a ReplyEvent and nothing else.
        auto& reply = static_cast<ReplyEvent&>(e);
        // The mediator listens on the container, so the form's event goes on
        // from here. The form stays open with its text until the server
        // takes the reply (replyTaken).
        ReplyEvent again(reply.type(), reply._reply);
        dispatchEvent(again);
    });
    // Goes back to the open message. The form is only hidden, so its text is there at the next
    // reply.
    _replyComponent->addEventListener(ReplyComponent::CANCEL_CLICKED, this,
                                      [this](Event&) { setCurrentState(EXPANDED); });
}

void MessageContainer::replyTaken()
{
    // The form may not exist, if no reply was ever begun here.
    if (_replyComponent)
        _replyComponent->messageText()->clear();
    setCurrentState(CLOSED_STATE);
}

void MessageContainer::stateChanged(const QString&, const QString& newState)
{
    // A state set before createChildren has nothing to show yet; the children get their state when
    // they are built.
    if (!_box)
        return;
    const bool open = newState == EXPANDED || newState == REPLY;
    _box->styleName = open ? QStringLiteral("expandedStyle") : QStringLiteral("closedStyle");
    _message->setVisible(open);
    // In REPLY the message text stays visible above the form, but the button row goes.
    _buttonRow->setVisible(newState == EXPANDED);
    _replyButton->setVisible(allowReply);
    _deleteButton->setVisible(_deleteEnabled);
    if (open) {
        // Set again at each opening, not just once when the buttons are made.
        skinMobile(_replyButton);
        skinMobile(_deleteButton);
    }
    // The form is made at the first reply and kept from then on. It must exist before its holder
    // is shown.
    if (newState == REPLY && !_replyComponent)
        createReplyComponent();
    _replyHolder->setVisible(newState == REPLY);
    // styleName is a plain string, so the box does not repaint by itself when it changes.
    _box->update();
}

} // namespace vx::common::forum
