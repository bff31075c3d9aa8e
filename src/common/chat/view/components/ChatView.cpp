/*
 * Builds and lays out the chat window's widgets, passes typing, Enter and the send button on as
 * events, and keeps a bounded list of conversation entries. createChildren makes the two columns
 * first, then the overlays, and the states last, because each step uses widgets made before it.
 * States switch visibility, enabled flags and the minimum size; the connection panel and language
 * list lie in no layout, so placeOverlays positions them after a resize or state change. Appended
 * markup goes to _entries at once but reaches the text view in batches, with _turnOpen and
 * _waiting carrying the rest of a turn.
 */
#include "common/chat/view/components/ChatView.h"

#include "common/chat/view/components/ChatConnectionLoader.h"
#include "common/chat/view/components/ChatInputLimit.h"
#include "common/chat/view/components/ChatViewStyle.h"
#include "common/chat/view/renderers/ChatParticipantItemRenderer.h"
#include "common/chat/view/renderers/MobileLanguageItemRenderer.h"
#include "common/chat/view/skins/TranslateButtonSkin.h"
#include "common/infra/model/CaptionDictionary.h"
#include "platform/ui/Button.h"
#include "platform/ui/Icon.h"
#include "platform/ui/IconView.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RichTextView.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QScroller>

namespace vx::common::chat {

namespace ui = platform::ui;

namespace {

using infra::caption;

// A label or group that answers a tap as a button does.
template <typename Base>
class Tappable : public Base {
public:
    using Base::Base;

protected:
    // Only a left press arms the tap; a press with another button disarms it.
    void mousePressEvent(QMouseEvent* event) override { _pressed = event->button() == Qt::LeftButton; }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        // The exchange clears the flag whatever the outcome, so one press gives at most one CLICK.
        // Sliding off before letting go cancels the tap, and so does being disabled between press
        // and release.
        if (std::exchange(_pressed, false) && this->rect().contains(event->position().toPoint()) && this->isEnabled())
            this->dispatchEvent(QString::fromLatin1(ui::Button::CLICK));
    }

private:
    bool _pressed = false;
};

using TapLabel = Tappable<ui::Label>;
using TapGroup = Tappable<ui::Component>;

// The input row: a plain group, or in an embedded chat a field with an
// invitation to type whose tap opens the message popup.
class InputArea : public TapGroup {
public:
    using Tappable::Tappable;

    // A null style means the plain row, which paints nothing. The pointer is kept, so the style
    // must outlive the area; ChatView passes its shared one. Taps are answered in either form, as
    // that comes from the base.
    void setField(const ChatViewStyle* style) { _field = style; update(); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (!_field)
            return;
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(_field->embeddedInputFrame, _field->frameWidth));
        p.setBrush(_field->embeddedInputBack);
        // A pen is centred on its outline, so half of it would fall outside the widget. With a
        // frame 2 wide the rectangle shrinks by 1 on each side and the whole stroke stays inside.
        const qreal inset = _field->frameWidth / 2.0;
        p.drawRoundedRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset), _field->embeddedInputRadius,
                          _field->embeddedInputRadius);
    }

private:
    const ChatViewStyle* _field = nullptr;
};

} // namespace

// No child exists yet: the widget pointers stay null until createChildren runs, which is why some
// methods below test them first.
ChatView::ChatView(QWidget* parent) : Component(parent), _st(ChatViewStyle::standard())
{
    setObjectName(QStringLiteral("chatView"));
}

ChatView::~ChatView() = default;

// Null before createChildren. In the embedded form it still returns the input, which is hidden
// there.
QWidget* ChatView::getFirstTextInputArea() const
{
    return _chatInput;
}

void ChatView::createChildren()
{
    createParticipants();
    QWidget* conversation = createConversation();
    // The participants column has a fixed width, so the conversation takes up the width that is
    // left, or all of it when a state hides the column.
    ui::Stack::row(this, _st.body).add(_paticipantsGroup).fill(conversation);
    // Over the conversation: the connection panel and the language list.
    _connectionLoader = new ChatConnectionLoader(this);
    // Must follow the loader and the status row: placeOverlays positions the panel by the
    // translate button.
    createLanguagePanel();

    // Lets eventFilter see Enter before the editor turns it into a line break.
    _chatInput->installEventFilter(this);
    // The overlays follow the conversation wherever the layout puts it.
    _chatContentScorller->installEventFilter(this);
    // textChanged also fires for changes made by code; _quiet keeps clearInput from being reported
    // as typing.
    connect(_chatInput, &QPlainTextEdit::textChanged, this, [this] {
        if (!_quiet)
            dispatchEvent(TYPING_EVENT);
    });
    _sendBtn->addEventListener(QString::fromLatin1(ui::Button::CLICK), this,
                               [this](ui::Event&) { dispatchEvent(SEND_EVENT); });
    // The states hold pointers to the widgets they switch, so they are added once the widgets
    // exist and before the first one is entered.
    addStates();
    setCurrentState(CONNECTING_STATE);
}

// The participants column: me, the others' tiles, the business card and the invitation.
void ChatView::createParticipants()
{
    _paticipantsGroup = new QWidget(this);
    _paticipantsGroup->setObjectName(QStringLiteral("paticipantsGroup"));
    _paticipantsGroup->setFixedWidth(_st.participantsWidth);
    _myProfile = new ChatParticipantItemRenderer(_paticipantsGroup);
    _myProfile->setObjectName(QStringLiteral("myProfile"));
    auto* othersScroller = new QScrollArea(_paticipantsGroup);
    othersScroller->setObjectName(QStringLiteral("othersList"));
    othersScroller->setFrameShape(QFrame::NoFrame);
    othersScroller->setWidgetResizable(true);
    othersScroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Made without a parent because setWidget hands it to the scroll area, which then owns and
    // deletes it.
    _othersRows = new QWidget;
    _othersRows->setObjectName(QStringLiteral("tileLayout"));
    auto* tiles = new QGridLayout(_othersRows);
    tiles->setContentsMargins(0, 0, 0, 0);
    tiles->setSpacing(_st.tileSpacing);
    othersScroller->setWidget(_othersRows);
    // The viewport is watched, not the scroll area: its width is what the tiles share, and it also
    // changes when the vertical scroll bar comes or goes.
    othersScroller->viewport()->installEventFilter(this);
    // Dragging with the left button scrolls the list, as a finger would.
    QScroller::grabGesture(othersScroller->viewport(), QScroller::LeftMouseButtonGesture);
    _othersList = othersScroller;
    auto* card = new TapGroup(_paticipantsGroup);
    card->setObjectName(QStringLiteral("businessBtn"));
    card->setCursor(Qt::PointingHandCursor);
    auto* cardLabel = new ui::Label(caption("common.chat.send.business.card", "Send my business card"), card);
    cardLabel->setStyle(_st.link);
    ui::Stack::row(card, {.spacing = _st.row.spacing})
        .add(new ui::IconView(_st.businessCard, {.size = _st.avatar / 2, .tint = _st.link.color}, card), Qt::AlignVCenter)
        .add(cardLabel, Qt::AlignVCenter)
        .rest();
    // Kept as a plain QWidget pointer; listeners get Button::CLICK from it through Tappable.
    _businessBtn = card;
    // Shown once the chat has others to send the card to: a waiting
    // invitation has no one yet.
    _businessBtn->hide();
    _inviteOthersBtn = new ui::Button(_paticipantsGroup);
    _inviteOthersBtn->setObjectName(QStringLiteral("inviteOthersBtn"));
    _inviteOthersBtn->setLabel(caption("common.chat.invite.others.button", "Invite Others"));
    ui::Stack::column(_paticipantsGroup, _st.conversation)
        .add(_myProfile)
        .fill(_othersList)
        .add(_businessBtn)
        .add(_inviteOthersBtn, Qt::AlignHCenter);
}

// The conversation column: the messages, the status row and the input.
QWidget* ChatView::createConversation()
{
    auto* conversation = new QWidget(this);
    conversation->setObjectName(QStringLiteral("conversationGroup"));
    _chatContentScorller = new QScrollArea(conversation);
    _chatContentScorller->setObjectName(QStringLiteral("chatContentScorller"));
    _chatContentScorller->setFrameShape(QFrame::NoFrame);
    _chatContentScorller->setWidgetResizable(true);
    _chatContentScorller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A bar that is always there keeps the text width constant, so the conversation does not wrap
    // anew once it outgrows the view.
    _chatContentScorller->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    _chatContent = new ui::RichTextView;
    _chatContent->setObjectName(QStringLiteral("chatContent"));
    _chatContentScorller->setWidget(_chatContent);
    QScroller::grabGesture(_chatContentScorller->viewport(), QScroller::LeftMouseButtonGesture);
    QWidget* statusRow = createStatusRow(conversation);
    // Sets _chatInputGroup, which the column below adds, so it has to run before that line.
    createInput(conversation);
    ui::Stack::column(conversation, _st.conversation).fill(_chatContentScorller).add(statusRow).add(_chatInputGroup);
    return conversation;
}

// The last message's time, with the clear and translate links.
QWidget* ChatView::createStatusRow(QWidget* conversation)
{
    _lastMessage = new ui::Label(conversation);
    _lastMessage->setObjectName(QStringLiteral("lastMessage"));
    _lastMessage->setStyle(_st.status);
    _translateBtn = new ui::ToggleButton(conversation);
    _translateBtn->setObjectName(QStringLiteral("translateBtn"));
    _translateBtn->setSkinClass(ui::SkinClass::of<TranslateButtonSkin>());
    _translateBtn->setLabel(caption("common.chat.translate.button", "Translate"));
    _intoLabel = new ui::Label(caption("common.chat.translate.into", "into"), conversation);
    _intoLabel->setObjectName(QStringLiteral("intoLabel"));
    _intoLabel->setStyle(_st.small);
    // The label, the selected language and the clear link start hidden, and no state shows them;
    // whoever uses the view does so through their accessors. Hidden, they take no room in the row.
    _intoLabel->hide();
    _selectedLanguage = new TapLabel(conversation);
    _selectedLanguage->setObjectName(QStringLiteral("selectedLanguage"));
    _selectedLanguage->setStyle(_st.link);
    _selectedLanguage->setCursor(Qt::PointingHandCursor);
    _selectedLanguage->hide();
    _clearChatBtn = new TapLabel(caption("common.chat.clear.chat.button", "Clear chat"), conversation);
    _clearChatBtn->setObjectName(QStringLiteral("clearChatBtn"));
    _clearChatBtn->setStyle(_st.link);
    _clearChatBtn->setCursor(Qt::PointingHandCursor);
    _clearChatBtn->hide();
    auto* statusRow = new QWidget(conversation);
    ui::Stack::row(statusRow, {.spacing = _st.row.spacing})
        .fill(_lastMessage)
        .add(_clearChatBtn, Qt::AlignVCenter)
        .add(_translateBtn, Qt::AlignVCenter)
        .add(_intoLabel, Qt::AlignVCenter)
        .add(_selectedLanguage, Qt::AlignVCenter);
    return statusRow;
}

void ChatView::createInput(QWidget* conversation)
{
    // This is the one place the group is made, and it must stay an InputArea: setEmbeddedInput
    // casts the pointer back to that type.
    _chatInputGroup = new InputArea(conversation);
    _chatInputGroup->setObjectName(QStringLiteral("chatInputGroup"));
    _chatInputGroup->setFixedHeight(_st.inputHeight);
    _chatInput = new QPlainTextEdit(_chatInputGroup);
    _chatInput->setObjectName(QStringLiteral("chatInput"));
    _chatInput->setFont(_st.input);
    ChatInputLimit::apply(_chatInput);
    _sendBtn = new ui::Button(_chatInputGroup);
    _sendBtn->setObjectName(QStringLiteral("sendBtn"));
    _sendBtn->setLabel(caption("common.chat.send", "Send"));
    ui::Stack::row(_chatInputGroup, {.spacing = _st.row.spacing}).fill(_chatInput).add(_sendBtn, Qt::AlignVCenter);
}

// The list of languages to translate into, shown over the conversation.
void ChatView::createLanguagePanel()
{
    // A direct child of the view and in no layout, so it floats over the conversation and moves
    // only when placeOverlays moves it.
    _languageSelectionPopup = new QWidget(this);
    _languageSelectionPopup->setObjectName(QStringLiteral("languageSelectionPopup"));
    // A plain child widget paints no background of its own; without this the conversation would
    // show through the panel.
    _languageSelectionPopup->setAutoFillBackground(true);
    _languageSelectionPopup->setFixedSize(_st.languagePanelWidth, _st.languagePanelHeight);
    _transaltionTitle = new ui::Label(caption("common.chat.translation.title", "Translate messages into"),
                                      _languageSelectionPopup);
    _transaltionTitle->setObjectName(QStringLiteral("transaltionTitle"));
    _transaltionTitle->setStyle(_st.panelTitle);
    _languageSelectionList = new QListWidget(_languageSelectionPopup);
    _languageSelectionList->setObjectName(QStringLiteral("languageSelectionList"));
    // The list does not take ownership of a delegate, so the parent given here is what deletes it.
    _languageSelectionList->setItemDelegate(new MobileLanguageItemRenderer(_languageSelectionList));
    // Without tracking, move events arrive only while a button is held, and rows could not react
    // to a pointer passing over them.
    _languageSelectionList->setMouseTracking(true);
    _closeButton = new ui::Button(_languageSelectionPopup);
    _closeButton->setObjectName(QStringLiteral("closeButton"));
    _closeButton->setLabel(caption("common.chat.translation.close", "Close"));
    ui::Stack::column(_languageSelectionPopup, _st.loaderBody)
        .add(_transaltionTitle)
        .fill(_languageSelectionList)
        .add(_closeButton, Qt::AlignRight);
    _languageSelectionPopup->hide();
}

// Builds six states from two independent choices: with or without the participants column, and
// connecting, waiting or ready. Each helper takes a state, adds its part and hands it on, so they
// nest in one expression. The strings in braces are group names; sizeHint asks for
// "withoutParticipants" by that exact text.
void ChatView::addStates()
{
    const auto withParticipants = [this](ui::State state) {
        return std::move(state)
            .set(_paticipantsGroup, "visible", true)
            .apply([this] { setMinimumSize(_st.minimumWithParticipants); }, [this] { setMinimumSize(0, 0); });
    };
    const auto withoutParticipants = [this](ui::State state) {
        return std::move(state)
            .set(_paticipantsGroup, "visible", false)
            .apply([this] { setMinimumSize(_st.minimumWithoutParticipants); }, [this] { setMinimumSize(0, 0); });
    };
    const auto connecting = [this](ui::State state) {
        return std::move(state)
            .set(_connectionLoader, "visible", true)
            .set(_chatContentScorller, "enabled", false)
            .set(_chatInput, "enabled", false)
            .set(_sendBtn, "enabled", false);
    };
    // Differs from connecting in that the panel is gone and the conversation is left enabled,
    // while translating is disabled along with typing and sending.
    const auto waiting = [this](ui::State state) {
        return std::move(state)
            .set(_connectionLoader, "visible", false)
            .set(_chatInput, "enabled", false)
            .set(_translateBtn, "enabled", false)
            .set(_sendBtn, "enabled", false);
    };
    // Names nothing but the hidden panel; it sets no enabled flags itself.
    const auto ready = [this](ui::State state) { return std::move(state).set(_connectionLoader, "visible", false); };
    const QString connectingStates = QStringLiteral("connectingStates");
    const QString waitingStates = QStringLiteral("waitingStates");
    const QString with = QStringLiteral("withParticipants");
    const QString without = QStringLiteral("withoutParticipants");
    addState(connecting(withParticipants(ui::State(CONNECTING_STATE, {connectingStates, with}))));
    addState(waiting(withParticipants(ui::State(WAITING_STATE, {with, waitingStates})))
                 .set(_inviteOthersBtn, "enabled", false));
    // The only state that shows the business card, which createParticipants hid.
    addState(ready(withParticipants(ui::State(READY_STATE, {with}))).set(_businessBtn, "visible", true));
    addState(connecting(withoutParticipants(ui::State(CONNECTING_WITHOUT_PARTICIPANTS_STATE, {connectingStates, without}))));
    addState(ready(withoutParticipants(ui::State(READY_WITHOUT_PARTICIPANTS_STATE, {without}))));
    addState(waiting(withoutParticipants(ui::State(WAITING_WITHOUT_PARTICIPANTS_STATE, {without, waitingStates}))));
}

// Serves three watched objects: the others list's viewport, the conversation scroller and the
// input. The resize and move cases react and let the event go on; only Enter without Shift is
// swallowed.
bool ChatView::eventFilter(QObject* watched, QEvent* event)
{
    if (_othersList && watched == static_cast<QScrollArea*>(_othersList)->viewport() && event->type() == QEvent::Resize)
        placeOthers();
    if (watched == _chatContentScorller && (event->type() == QEvent::Resize || event->type() == QEvent::Move))
        placeOverlays();
    if (watched == _chatInput && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Key_Return is the main key and Key_Enter the one on the keypad. With Shift held the
        // event passes through and the editor breaks the line.
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (enter && !(key->modifiers() & Qt::ShiftModifier)) {
            // Enter alone sends instead of breaking the line.
            _enterOnlyPressed = false;
            // Text of nothing but spaces or line breaks is not sent; it is cleared instead, after
            // this key event has been handled rather than in the middle of it.
            if (!_chatInput->toPlainText().trimmed().isEmpty())
                dispatchEvent(SEND_EVENT);
            else
                callLater([this] { clearInput(); });
            // Stops the event here, otherwise the editor would also insert a line break.
            return true;
        }
    }
    return Component::eventFilter(watched, event);
}

void ChatView::clearInput()
{
    // clear() emits textChanged before it returns, so raising the flag around this one call is
    // enough. It also drops the editor's undo history.
    _quiet = true;
    _chatInput->clear();
    _quiet = false;
}

// Needs the children to exist, and there is no way back to the plain form. A second call changes
// the height but adds no second hint. The states disable the hidden input and button, not this
// area, so it keeps answering taps while connecting or waiting.
void ChatView::setEmbeddedInput(int height)
{
    _embedded = true;
    _chatInput->hide();
    _sendBtn->hide();
    _chatInputGroup->setFixedHeight(height);
    _chatInputGroup->setCursor(Qt::PointingHandCursor);
    static_cast<InputArea*>(_chatInputGroup)->setField(&_st);
    if (!_inputHint) {
        _inputHint = new ui::Label(caption("common.chat.type.a.message", "Type a Message"), _chatInputGroup);
        _inputHint->setObjectName(QStringLiteral("inputHint"));
        _inputHint->setStyle(_st.embeddedInputHint);
        // The tap belongs to the area around it.
        _inputHint->setAttribute(Qt::WA_TransparentForMouseEvents);
        // The stretch of 1 lets the hint fill the row, since the hidden input and button take no
        // space in it.
        static_cast<QBoxLayout*>(_chatInputGroup->layout())->addWidget(_inputHint, 1, Qt::AlignVCenter);
    }
}

void ChatView::setConversationHtml(const QString& html)
{
    _entries.clear();
    // Entries held back from the old conversation must go too, or they would turn up after the new
    // text.
    _waiting.clear();
    // What comes next follows the text set here, at once.
    _turnOpen = false;
    // The whole text counts as one entry towards KEPT_ENTRIES, however many messages it holds, and
    // later leaves as one.
    if (!html.isEmpty())
        _entries << html;
    _chatContent->setHtml(html);
}

// Draws the first entry of a turn directly and collects the others. With three appends in one
// turn, the first goes to the view now, and the second and third follow in a single call. _entries
// is updated right away, so conversationHtml() already includes those still waiting.
void ChatView::appendConversationHtml(const QString& html)
{
    _entries << html;
    if (_entries.size() > KEPT_ENTRIES)
        _entries.remove(0, _entries.size() - KEPT_ENTRIES);
    if (_turnOpen) {
        _waiting << html;
        // Entries beyond the limit would be pushed out of the view on arrival, so they are dropped
        // before being laid out.
        if (_waiting.size() > KEPT_ENTRIES)
            _waiting.remove(0, _waiting.size() - KEPT_ENTRIES);
        return;
    }
    _turnOpen = true;
    _chatContent->appendEntries({html}, KEPT_ENTRIES);
    // Closes the turn first, so the next append shows at once again, then passes on what has
    // gathered. The exchange leaves _waiting empty for the next turn.
    callLater([this] {
        _turnOpen = false;
        if (!_waiting.isEmpty())
            _chatContent->appendEntries(std::exchange(_waiting, {}), KEPT_ENTRIES);
    });
}

// Uses the scroll range as it is now; entries still in _waiting have not reached the view and do
// not count in it.
void ChatView::scrollToEnd()
{
    QScrollBar* bar = _chatContentScorller->verticalScrollBar();
    bar->setValue(bar->maximum());
}

void ChatView::setOthers(const QList<std::shared_ptr<flashproxy::chat::ChatParticipantFDTO>>& others)
{
    _others = others;
    // The tiles are rebuilt, not reused, so pointers taken earlier from othersTiles() are dead
    // after this call.
    qDeleteAll(_otherTiles);
    _otherTiles.clear();
    for (const auto& participant : others) {
        auto* tile = new ChatParticipantItemRenderer(_othersRows);
        // A tile keeps its height: more rows than the list holds scroll.
        tile->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        tile->setData(participant);
        _otherTiles << tile;
    }
    // placeOthers does nothing when the column count is unchanged. Zero never matches, as
    // othersColumns returns at least 1, so the new tiles are sure to be placed.
    _placedColumns = 0;
    placeOthers();
}

int ChatView::othersColumns() const
{
    // The tiles share the list's width: as many columns as hold a tile each,
    // at most the requested count.
    const int width = static_cast<QScrollArea*>(_othersList)->viewport()->width();
    // n tiles need n widths and n - 1 gaps; adding one gap to the width makes the division exact.
    // With tiles of 150 and gaps of 2, a width of 302 gives 304 / 152 = 2, while 301 gives 1.
    const int fit = (width + _st.tileSpacing) / (_st.tileMinimumWidth + _st.tileSpacing);
    // A list too narrow for even one tile still gets one column, which also keeps placeOthers from
    // dividing by zero.
    return qBound(1, fit, TILE_COLUMNS);
}

void ChatView::placeOthers()
{
    if (!_othersRows)
        return;
    const int columns = othersColumns();
    if (columns == _placedColumns)
        return;
    _placedColumns = columns;
    auto* grid = static_cast<QGridLayout*>(_othersRows->layout());
    for (auto* tile : std::as_const(_otherTiles))
        grid->removeWidget(tile);
    // Used columns share the width equally; the others go back to 0, or columns from an earlier,
    // wider placing would still claim a share.
    for (int c = 0; c < TILE_COLUMNS; ++c)
        grid->setColumnStretch(c, c < columns ? 1 : 0);
    // Fills row by row: with 2 columns, tile 4 goes to row 2, column 0.
    for (int i = 0; i < _otherTiles.size(); ++i)
        grid->addWidget(_otherTiles[i], i / columns, i % columns);
    // The rows keep their tiles' height at the top; the room below stays empty.
    const int rows = int((_otherTiles.size() + columns - 1) / columns);
    // A grid never gives up rows, so the stretch set by an earlier placing has to be cleared
    // first.
    for (int r = 0; r < grid->rowCount(); ++r)
        grid->setRowStretch(r, 0);
    grid->setRowStretch(rows, 1);
    grid->activate();
}

QList<ChatParticipantItemRenderer*> ChatView::othersTiles() const
{
    return _otherTiles;
}

void ChatView::setLanguageSelectionShown(bool shown)
{
    _languageSelectionPopup->setVisible(shown);
    if (shown) {
        // Placed anew on showing, and raised afterwards because placeOverlays raises the
        // connection panel.
        placeOverlays();
        _languageSelectionPopup->raise();
    }
}

bool ChatView::isLanguageSelectionShown() const
{
    // isHidden tells whether the panel itself was hidden, so the answer holds even while the
    // window is not on screen; isVisible would then be false.
    return _languageSelectionPopup && !_languageSelectionPopup->isHidden();
}

QSize ChatView::sizeHint() const
{
    return isCurrentStateIn(QStringLiteral("withoutParticipants")) ? _st.withoutParticipants : _st.withParticipants;
}

void ChatView::resizeEvent(QResizeEvent*)
{
    placeOverlays();
}

void ChatView::stateChanged(const QString&, const QString&)
{
    // The column comes and goes: lay out now, so that the overlays and a picture see the new places.
    if (layout())
        layout()->activate();
    placeOverlays();
}

void ChatView::placeOverlays()
{
    if (!_connectionLoader)
        return;
    // The scroller's geometry is relative to the conversation widget, a direct child of this view,
    // so adding that widget's position gives view coordinates. For a conversation at (244, 6), a
    // scroller at (0, 0) in it starts at (244, 6) here.
    const QRect area = _chatContentScorller->geometry().translated(_chatContentScorller->parentWidget()->pos());
    // In a small window the panel shrinks to the conversation instead of covering its
    // surroundings.
    const QSize loader = _st.loaderSize.boundedTo(area.size());
    _connectionLoader->setGeometry(QRect(area.center() - QPoint(loader.width() / 2, loader.height() / 2), loader));
    _connectionLoader->raise();
    // The translate button's top right corner: the list's right edge lines up with it and its
    // bottom rests on it.
    const QPoint anchor = _translateBtn->mapTo(this, QPoint(_translateBtn->width(), 0));
    // Keeps the list inside the view. In a view 400 wide with a list 220 wide, an anchor at 300
    // gives 80, and one at 100 gives -120, raised to 0. The inner qMax keeps the upper bound from
    // falling below the lower one in a view narrower than the list.
    const int x = qBound(0, anchor.x() - _languageSelectionPopup->width(), qMax(0, width() - _languageSelectionPopup->width()));
    const int y = qMax(0, anchor.y() - _languageSelectionPopup->height());
    _languageSelectionPopup->move(x, y);
}

void ChatView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // The column has no background of its own, so the view paints it underneath, and only while
    // the column shows.
    if (_paticipantsGroup && _paticipantsGroup->isVisible())
        p.fillRect(_paticipantsGroup->geometry(), _st.participantsBack);
    p.setPen(QPen(_st.frame, _st.frameWidth));
    // With a pen 1 wide, drawRect covers one pixel more than the rectangle's size each way;
    // without the -1 the right and bottom lines would fall outside the widget.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace vx::common::chat
