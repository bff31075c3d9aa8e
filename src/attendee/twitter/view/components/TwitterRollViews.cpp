/*
 * Builds the widgets of the three rolls and of the compose popup, and reports taps as events;
 * signing in and posting are left to whoever listens. The base class's createChildren builds the
 * panels, registers four states whose property tables decide what shows, and then applies texts
 * that were set earlier. Kind selects where a tweet is typed: in an inline composer, or in the
 * webcast panel's tweet box. That box moves between its holder in the panel and an
 * application-wide holder, and putBoxBack fetches it home on cancel, tweet, focus loss, hiding and
 * destruction.
 */
#include "attendee/twitter/view/components/TwitterRollViews.h"

#include "attendee/infra/view/components/ButtonAttendee.h"
#include "attendee/infra/view/skins/WindowControlSkins.h"
#include "attendee/twitter/view/TwitterConstants.h"
#include "attendee/twitter/view/components/TwitterPostComponent.h"
#include "attendee/twitter/view/components/TwitterStyle.h"
#include "attendee/webcast/infra/data/WebcastInterfaces.h"
#include "common/infra/model/CaptionDictionary.h"
#include "common/infra/view/style/AttendeePalette.h"
#include "platform/runtime/RunningDevice.h"
#include "platform/ui/Icon.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RichTextView.h"
#include "platform/ui/ViewState.h"
#include "platform/ui/WidgetList.h"

#include <QAbstractItemModel>
#include <QBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>

namespace vx::attendee::twitter {

using platform::ui::Button;
using platform::ui::Label;
using platform::ui::LabelSkin;
using platform::ui::SkinClass;
using platform::ui::Stack;
using platform::ui::State;
using C = TwitterConstants;

namespace {


using infra::caption;

// The parent owns the button through Qt's object tree, so callers may keep a raw pointer. The name
// goes through fromLatin1 and becomes the object name by which findChild can reach the widget.
ButtonAttendee* button(QWidget* parent, const char* name, const char* key, const char* text)
{
    auto* b = new ButtonAttendee(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setLabel(caption(key, text));
    return b;
}

Label* label(QWidget* parent, const char* name, const QString& text, const platform::ui::LabelStyle& style)
{
    auto* l = new Label(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setSkinClass(SkinClass::of<LabelSkin>(style));
    return l;
}

// The image is drawn at the same size the widget is then fixed to, so the layout cannot stretch or
// blur the mark.
QWidget* icon(QWidget* parent)
{
    auto* mark = new platform::ui::ImageView(parent);
    mark->setObjectName(QStringLiteral("twitterIcon"));
    const QSize size = TwitterStyle::standard().icon;
    mark->setImage(TwitterStyle::standard().mark.image(size));
    mark->setFixedSize(size);
    return mark;
}

} // namespace

// No child is built here. createChildren calls the virtual addTemplateParts, and a call made
// during this constructor would reach the empty base version, leaving the webcast panel without
// its close button and tweet box.
TwitterRollView::TwitterRollView(Kind kind, QWidget* parent) : Component(parent), _kind(kind)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

TwitterRollView::~TwitterRollView() = default;

QWidget* TwitterRollView::loginBtn() const { return _loginBtn; }
QWidget* TwitterRollView::tweetBtn() const { return _tweetBtn; }
ButtonAttendee* TwitterRollView::tweetButton() const { return _tweetBtn; }
QWidget* TwitterRollView::noTweets() const { return _noTweets; }
QWidget* TwitterRollView::loadingFlower() const { return _loadingFlower; }
QWidget* TwitterRollView::signOutLink() const { return _signOut; }
QWidget* TwitterRollView::signInAgainButton() const { return _signInAgain; }

// Order matters throughout: the header's row comes before addTemplateParts, which appends to it;
// the panels come before addStates, which stores their pointers; stored texts are applied last,
// when the labels exist.
void TwitterRollView::createChildren()
{
    const auto& st = TwitterStyle::standard();
    auto* header = new QWidget(this);
    header->setObjectName(QStringLiteral("header"));
    _webcastHashTag = label(header, "_webcastHashTag", {}, st.hashTag);
    Stack headerRow = Stack::row(header, st.header);
    headerRow.add(icon(header)).fill(_webcastHashTag);
    // Does nothing for the tablet and phone rolls. The webcast panel adds its close button to the
    // header row just laid out, and creates the holder that the main column looks up further down.
    addTemplateParts(header);

    _loggedInBar = new QWidget(this);
    _loggedInBar->setObjectName(QStringLiteral("loggedInBar"));
    _screenName = label(_loggedInBar, "_screenName", {}, st.account);
    _signOut = label(_loggedInBar, "signOutLink", caption("lecture.twitter.sign.out", "Sign out"), st.link);
    _signOut->setCursor(Qt::PointingHandCursor);
    // A label sends no click event of its own, so the link's taps are caught in eventFilter.
    _signOut->installEventFilter(this);
    Stack::row(_loggedInBar, st.header).fill(_screenName).add(_signOut);

    _listContainer = new QWidget(this);
    _listContainer->setObjectName(QStringLiteral("listContainer"));
    _list = new platform::ui::WidgetList(_listContainer);
    _list->setObjectName(QStringLiteral("_list"));
    _noTweets = label(_listContainer, "_noTweets", caption("lecture.twitter.no.tweets", "No tweets yet for this hashtag."),
                      st.notice);
    _noTweets->hide();
    _loadingFlower = label(_listContainer, "_loadingFlower", caption("lecture.twitter.loading", "Loading tweets..."),
                           st.notice);
    _loadingFlower->hide();
    _errorIndicator = new QWidget(_listContainer);
    _errorIndicator->setObjectName(QStringLiteral("_errorIndicator"));
    auto* problem = label(_errorIndicator, "couldNotRetrieveTweetsLabel",
                          caption("lecture.twitter.could.not.retrieve", "Tweets could not be retrieved."), st.notice);
    _signInAgain = button(_errorIndicator, "signInAgainButton", "lecture.twitter.sign.in.again", "Sign in again");
    Stack::column(_errorIndicator, st.header).add(problem).centred(_signInAgain);
    _errorIndicator->hide();
    // The three notices start hidden and are switched one by one from outside, not by the states.
    // They sit inside _listContainer, so a notice shown while a state hides the container appears
    // once the container does.
    Stack::column(_listContainer, {}).add(_loadingFlower).add(_noTweets).add(_errorIndicator).fill(_list);

    _signInPanel = new QWidget(this);
    _signInPanel->setObjectName(QStringLiteral("signInPanel"));
    _signInLabel = new platform::ui::RichTextView(_signInPanel, st.text);
    _signInLabel->setObjectName(QStringLiteral("_signInLabel"));
    _loginBtn = button(_signInPanel, "_loginBtn", "lecture.twitter.sign.in", "Sign in");
    Stack::column(_signInPanel, st.header).add(_signInLabel).centred(_loginBtn).rest();

    _thankYou = new QWidget(this);
    _thankYou->setObjectName(QStringLiteral("thankYouContainer"));
    Stack::column(_thankYou, st.header)
        .add(label(_thankYou, "thankYouLabel", caption("lecture.twitter.thank.you", "Thank you for your tweet!"),
                   st.notice));

    // The webcast panel gets no composer, so _composer and _inputText stay null for it. Code that
    // uses either of them has to test for that.
    if (_kind != Kind::Template) {
        _composer = new QWidget(this);
        _composer->setObjectName(QStringLiteral("composer"));
        _inputText = new QPlainTextEdit(_composer);
        _inputText->setObjectName(QStringLiteral("inputText"));
        _inputText->setFont(st.input);
        auto* counter = label(_composer, "charCounter", {}, st.age);
        Stack composerColumn = Stack::column(_composer, st.header);
        composerColumn.fill(_inputText).add(counter);
        if (_kind == Kind::Alternative) {
            // The phone has these in the popup's title bar.
            auto* tweet = button(_composer, "composerTweetBtn", "lecture.twitterView.Tweet", "Tweet");
            auto* cancel = button(_composer, "composerCancelBtn", "lecture.qna.Cancel", "Cancel");
            composerColumn.row().rest().add(cancel).add(tweet);
            // The state stays as it is here: the roll goes on to the thank-you only when the post
            // has been accepted.
            tweet->addEventListener(Button::CLICK, this, [this](platform::ui::Event&) { dispatchEvent(C::TWEET); });
            // The state changes before CANCEL goes out, so a listener already finds the roll in
            // LOGGED_IN_STATE.
            cancel->addEventListener(Button::CLICK, this, [this](platform::ui::Event&) {
                setCurrentState(C::LOGGED_IN_STATE);
                dispatchEvent(C::CANCEL);
            });
        }
    }

    _tweetBtn = button(this, "_tweetBtn", "lecture.twitterView.Tweet", "Tweet");

    Stack column = Stack::column(this, st.panel);
    column.add(header).add(_loggedInBar).fill(_listContainer).add(_signInPanel).add(_thankYou);
    // At most one of the next two parts is added: _composer exists for the tablet and phone rolls,
    // the holder for the webcast panel.
    if (_composer)
        column.fill(_composer);
    // The base class knows the holder by its object name alone. The name must match the one given
    // in addTemplateParts, and the holder must stay a direct child of the panel, or neither this
    // lookup nor the one in addStates finds it.
    if (_kind == Kind::Template)
        column.add(findChild<QWidget*>(QStringLiteral("loggedInContainerPH"), Qt::FindDirectChildrenOnly));
    column.row().rest().add(_tweetBtn);

    _loginBtn->addEventListener(Button::CLICK, this, [this](platform::ui::Event&) { dispatchEvent(C::LOGIN); });
    _signInAgain->addEventListener(Button::CLICK, this, [this](platform::ui::Event&) { dispatchEvent(C::RELOGIN); });
    _tweetBtn->addEventListener(Button::CLICK, this, [this](platform::ui::Event&) { tweetTapped(); });
    addStates();
    setCurrentState(C::PRE_LOGIN_STATE);
    setScreenName(_screenNameText);
    setSignInText(_signInMarkup);
    // A null string, the default, means that no text is waiting. The webcast panel's override of
    // setTextInputText never fills _pendingText, so nothing is applied to its box here.
    if (!_pendingText.isNull())
        setTextInputText(_pendingText);
}

void TwitterRollView::addStates()
{
    // The group shared by the three signed-in states. PRE_LOGIN_STATE belongs to no group, which
    // is how eventFilter can tell with one test whether signing out makes sense.
    const QStringList signedIn{C::LOGGED_IN_STATES};
    QWidget* holder = findChild<QWidget*>(QStringLiteral("loggedInContainerPH"), Qt::FindDirectChildrenOnly);
    // Sets the visibility of all the panels in each state, so that no state depends on what the
    // one before it left. Tweet button, worked through for the phone: in LOGGED_IN_STATE composing
    // is false, but the kind is Phone and the name is not PRE_LOGIN_STATE, so ownTweet is false
    // and the button hides; in PRE_LOGIN_STATE the name matches and it shows. For the other two
    // kinds it shows whenever the roll is not composing.
    auto state = [&](const QString& name, QStringList groups, bool bar, bool list, bool signIn, bool thanks,
                     bool composing) {
        State s(name, std::move(groups));
        s.set(_loggedInBar, "visible", bar).set(_listContainer, "visible", list).set(_signInPanel, "visible", signIn);
        // Signed in, the phone's popup carries Tweet in its title bar: the
        // roll's own button stays only to sign in, so that one Tweet shows.
        const bool ownTweet = !composing && (_kind != Kind::Phone || name == C::PRE_LOGIN_STATE);
        s.set(_thankYou, "visible", thanks).set(_tweetBtn, "visible", ownTweet);
        if (_composer)
            s.set(_composer, "visible", composing);
        if (holder)
            s.set(holder, "visible", composing);
        addState(std::move(s));
    };
    const bool phone = _kind == Kind::Phone;
    // The webcast panel gives its room to the thank-you; the others keep the list under it.
    const bool listWithThanks = _kind != Kind::Template;
    // The flags read: signed-in bar, list, sign-in panel, thank-you, composing.
    state(C::PRE_LOGIN_STATE, {}, false, false, true, false, false);
    state(C::LOGGED_IN_STATE, signedIn, true, true, false, false, false);
    // On the phone !phone is false, so the bar and the list give their room to the composer; the
    // other kinds keep both in view while typing.
    state(C::LOGGED_IN_AND_OPEN_STATE, signedIn, !phone, !phone, false, false, true);
    state(C::THANK_YOU_STATE, signedIn, true, listWithThanks, false, true, false);
}

// One button does two jobs: it signs in before login and opens the text input after it. In
// THANK_YOU_STATE the button can still be visible, but a tap then matches neither case and is
// ignored until the roll is back in LOGGED_IN_STATE.
void TwitterRollView::tweetTapped()
{
    const QString state = currentState();
    if (state == C::PRE_LOGIN_STATE)
        dispatchEvent(C::LOGIN);
    else if (state == C::LOGGED_IN_STATE)
        dispatchEvent(C::OPEN_TEXT_INPUT);
}

// Takes the mouse release on the sign-out label as its click. Returning true ends the event here;
// whatever does not match goes on to the base class.
bool TwitterRollView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == _signOut && event->type() == QEvent::MouseButtonRelease && isCurrentStateIn(C::LOGGED_IN_STATES)) {
        dispatchEvent(C::LOGOUT);
        return true;
    }
    return Component::eventFilter(watched, event);
}

QString TwitterRollView::screenName() const { return _screenNameText; }

// The text is kept as well as shown, so it can be set before createChildren has run, and
// screenName answers from the copy.
void TwitterRollView::setScreenName(const QString& text)
{
    _screenNameText = text;
    if (_screenName)
        _screenName->setText(text);
}

// Reads the live field once it exists and the stored text until then. Typing does not update
// _pendingText, so the stored copy must not be read while there is a field.
QString TwitterRollView::textInputText() const
{
    return _inputText ? _inputText->toPlainText() : _pendingText;
}

void TwitterRollView::setTextInputText(const QString& text)
{
    _pendingText = text;
    if (_inputText)
        _inputText->setPlainText(text);
}

// The flag is not stored, unlike the texts: it takes effect only once the field has been created.
void TwitterRollView::setIsTextInputEnabled(bool enabled)
{
    if (_inputText)
        _inputText->setEnabled(enabled);
}

// The string is rendered as HTML, so a caller that inserts plain text into it has to escape that
// text first.
void TwitterRollView::setSignInText(const QString& markup)
{
    _signInMarkup = markup;
    if (_signInLabel)
        _signInLabel->setHtml(markup);
}

// The caret goes to the end so that typing continues after the prefilled hashtag.
void TwitterRollView::setTextInputFocus()
{
    if (!_inputText)
        return;
    _inputText->setFocus(Qt::OtherFocusReason);
    _inputText->moveCursor(QTextCursor::End);
}

void TwitterRollView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), infra::attendeePalette().windowBackground);
}

TwitterAlternativeView::TwitterAlternativeView(QWidget* parent) : TwitterRollView(Kind::Alternative, parent)
{
    setObjectName(QStringLiteral("TwitterAlternativeView"));
}

TwitterPhoneView::TwitterPhoneView(QWidget* parent) : TwitterRollView(Kind::Phone, parent)
{
    setObjectName(QStringLiteral("TwitterPhoneView"));
}

// The phone roll adds a space before the caret is placed, so "#a" becomes "#a " and typing starts
// a new word. The caret has to be moved last, because setPlainText puts it back at the start.
void TwitterPhoneView::setTextInputFocus()
{
    QPlainTextEdit* input = inputText();
    if (!input)
        return;
    input->setFocus(Qt::OtherFocusReason);
    if (platform::runtime::RunningDevice::isPhone())
        input->setPlainText(input->toPlainText() + QLatin1Char(' '));
    input->moveCursor(QTextCursor::End);
}

QList<infra::TitleWindowButtonObject> TwitterPhoneView::openTweetViewButtons()
{
    // The title bar can keep these callbacks longer than the roll lives. The guarded pointer turns
    // to null when the roll is destroyed, and a late tap then does nothing.
    const QPointer<TwitterPhoneView> self(this);
    return {infra::TitleWindowButtonObject(
        caption("lecture.twitterView.Tweet", "Tweet"), {},
        [self](platform::ui::Event&) {
            if (self)
                self->dispatchEvent(C::OPEN_TEXT_INPUT);
        },
        {}, {}, infra::TitleWindowButtonObject::WHITE, true)};
}

QList<infra::TitleWindowButtonObject> TwitterPhoneView::sendTweetAndCancelButtons()
{
    const QPointer<TwitterPhoneView> self(this);
    return {infra::TitleWindowButtonObject(
                caption("lecture.twitterView.Tweet", "Tweet"), {},
                [self](platform::ui::Event&) {
                    if (self)
                        self->dispatchEvent(C::TWEET);
                },
                {}, {}, infra::TitleWindowButtonObject::WHITE, true),
            infra::TitleWindowButtonObject(
                caption("lecture.qna.Cancel", "Cancel"), {},
                [self](platform::ui::Event&) {
                    if (!self)
                        return;
                    // Same order as the tablet's cancel button: first the state, then the event,
                    // on which the title bar gets its single Tweet button back.
                    self->setCurrentState(C::LOGGED_IN_STATE);
                    self->dispatchEvent(C::CANCEL);
                },
                {}, {}, infra::TitleWindowButtonObject::WHITE, true, true)};
}

TwitterView::TwitterView(QWidget* parent) : TwitterRollView(Kind::Template, parent)
{
    setObjectName(QStringLiteral("TwitterView"));
}

// Has to happen in this destructor, while _holder still exists. Once back under _holder, the box
// is destroyed with the panel's other children.
TwitterView::~TwitterView()
{
    // A box still lifted over the application goes with its panel.
    putBoxBack();
}

// A lifted box has a parent outside the panel, so hiding the panel would not hide the box.
void TwitterView::hideEvent(QHideEvent* event)
{
    putBoxBack();
    TwitterRollView::hideEvent(event);
}

void TwitterView::addTemplateParts(QWidget* header)
{
    auto* close = new Button(header);
    close->setObjectName(QStringLiteral("closeButton"));
    close->setSkinClass(SkinClass::of<CloseButtonAttendeeSkin>());
    close->setFixedSize(close->sizeHint());
    _close = close;
    // The button is appended after the hashtag label, which takes the row's spare width, so it
    // ends up at the far end.
    if (auto* row = qobject_cast<QBoxLayout*>(header->layout()))
        row->addWidget(close);
    close->addEventListener(Button::CLICK, this, [this](platform::ui::Event&) { dispatchEvent(C::CLOSE_VIEW); });
    _holder = new QWidget(this);
    _holder->setObjectName(QStringLiteral("loggedInContainerPH"));
    // The fixed height keeps the holder's place in the panel while the box is lifted out of it, so
    // the list above does not jump.
    _holder->setFixedHeight(TwitterStyle::standard().boxHeight);
    _box = new TwitterPostComponent(_holder);
    Stack::column(_holder, {}).fill(_box);
    wireBox();
}

// The _wired flag makes this a one-time step: listeners added twice would send each tweet twice.
// The box uses the same event names as the panel, so the handlers stop its events before they can
// reach the panel's own listeners.
void TwitterView::wireBox()
{
    if (_wired || !_box)
        return;
    _wired = true;
    // Brings the box home before the state change hides the holder. The panel sends no CANCEL of
    // its own.
    _box->addEventListener(C::CANCEL, this, [this](platform::ui::Event& event) {
        event.stopPropagation();
        putBoxBack();
        setCurrentState(C::LOGGED_IN_STATE);
    });
    _box->addEventListener(C::TWEET, this, [this](platform::ui::Event& event) {
        // The panel's own TWEET goes out once, after the box is back.
        event.stopPropagation();
        putBoxBack();
        dispatchEvent(C::TWEET);
    });
    // Losing the focus only brings the box home. The state is left alone, so the panel goes on
    // composing with the text still in the box.
    _box->addEventListener(C::FOCUSOUT, this, [this](platform::ui::Event& event) {
        event.stopPropagation();
        putBoxBack();
    });
    _box->addEventListener(C::FOCUSIN, this, [](platform::ui::Event& event) { event.stopPropagation(); });
}

// _box is a guarded pointer: if the box is destroyed while lifted, it reads as null and the text
// as empty.
QString TwitterView::textInputText() const { return _box ? _box->text() : QString(); }

void TwitterView::setTextInputText(const QString& text)
{
    if (_box)
        _box->setText(text);
}

void TwitterView::setIsTextInputEnabled(bool enabled)
{
    if (_box)
        _box->setBoxEnabled(enabled);
}

// The local holder is the application's, not this panel's _holder. A box whose parent is no longer
// _holder is already lifted, and adding it again is skipped.
void TwitterView::setTextInputFocus()
{
    auto* holder = webcast::AlternateTextHandlerInterface::application();
    if (!_box || !holder || _box->parentWidget() != _holder)
        return;
    holder->addAltTextElement(_box);
}

// Does nothing when the box is already home, so the paths that end typing can call it in any order
// and more than once.
void TwitterView::putBoxBack()
{
    auto* holder = webcast::AlternateTextHandlerInterface::application();
    if (!_box || !holder || _box->parentWidget() == _holder)
        return;
    // The application's holder hands back whatever it holds, which need not be this panel's box;
    // hence the comparison before anything is moved.
    webcast::TransferableTextContainerI* given = holder->removeAltTextElement();
    auto* lifted = dynamic_cast<TwitterPostComponent*>(given);
    if (!lifted || lifted != _box) {
        // Another panel's box: it stays lifted.
        if (given)
            holder->addAltTextElement(given);
        return;
    }
    // Changing the parent hides a widget in Qt, and lifting took the box out of the holder's
    // layout. So it is added to the layout again and then shown explicitly.
    lifted->setParent(_holder);
    if (auto* column = qobject_cast<QBoxLayout*>(_holder->layout()))
        column->addWidget(lifted, 1);
    lifted->show();
    // Outer layout first, since it decides the holder's width, then the holder's own. The width
    // read below is then current, and the box has its final size at once instead of after the next
    // layout pass.
    if (layout())
        layout()->activate();
    _holder->layout()->activate();
    lifted->setGeometry(0, 0, _holder->width(), TwitterStyle::standard().boxHeight);
}

TwitterTextAreaForMobile::TwitterTextAreaForMobile(QWidget* parent) : Component(parent)
{
    setObjectName(QStringLiteral("wideListPopup"));
}

TwitterTextAreaForMobile::~TwitterTextAreaForMobile() = default;

// Builds the mark beside the text area and a second row that ends in the send button. The mark is
// aligned to the top so that it stays by the first line of a tall text area.
void TwitterTextAreaForMobile::createChildren()
{
    const auto& st = TwitterStyle::standard();
    auto* group = new QWidget(this);
    group->setObjectName(QStringLiteral("chatInputGroup"));
    _chatInput = new QPlainTextEdit(group);
    _chatInput->setObjectName(QStringLiteral("chatInput"));
    _chatInput->setFont(st.input);
    _chatInput->setMinimumHeight(st.composerHeight);
    auto* counter = label(group, "charCounter", {}, st.age);
    _sendBtn = button(group, "sendBtn", "lecture.twitterView.Tweet", "Tweet");
    Stack column = Stack::column(group, st.header);
    column.row().add(icon(group), Qt::AlignTop).fill(_chatInput);
    column.row().add(counter).rest().add(_sendBtn);
    Stack::column(this, st.box).fill(group);
    // One frame later the field takes the focus, the caret after its text.
    callLater([this] {
        _chatInput->setFocus(Qt::OtherFocusReason);
        _chatInput->moveCursor(QTextCursor::End);
    });
}

} // namespace vx::attendee::twitter
