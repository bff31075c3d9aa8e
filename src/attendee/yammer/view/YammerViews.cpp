/*
 * Builds the Yammer panels from widgets and turns their clicks into named events. A panel creates
 * its parts once, registers six states that show and hide them, and is then driven through its
 * setters and setYammerState(). Messages enter through setDataProvider() and reach the rows by way
 * of the list's model; each row lays out one message in fill(). Clicks on a panel's inner buttons
 * are stopped and raised again as events of the row, the box or the panel, so listeners need not
 * know the parts. The parts must exist before the layout, listeners and states that point to them.
 */
#include "attendee/yammer/view/YammerViews.h"

#include "attendee/infra/view/components/ButtonAttendee.h"
#include "common/infra/model/CaptionDictionary.h"
#include "common/infra/view/components/BaseHTMLText.h"
#include "common/infra/view/style/AttendeePalette.h"
#include "platform/collections/ListCollection.h"
#include "platform/collections/ListCollectionModel.h"
#include "platform/collections/ObjectRef.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "platform/ui/WidgetList.h"
#include "platform/ui/Divider.h"

#include <QAbstractItemModel>
#include <QLocale>
#include <QModelIndex>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>

namespace vx::attendee::yammer {

namespace ui = platform::ui;
using C = YammerConstants;

namespace {

using infra::caption;

// Gives a label its look in one call. The name becomes the objectName, by which findChild() can
// reach the part, and has to be plain Latin-1. The parent owns the label; the other helpers here
// work the same way.
ui::Label* label(QWidget* parent, const char* name, const QFont& font, const QColor& colour, bool wrap = false)
{
    auto* l = new ui::Label(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setStyle(ui::LabelStyle::text(font, colour, wrap));
    return l;
}

ui::Button* button(QWidget* parent, const char* name, const QString& text)
{
    // A ButtonAttendee handed out as its base, so that callers depend on ui::Button alone.
    auto* b = new ButtonAttendee(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setLabel(text);
    // Labels are short: the button keeps the size of its label, never cut.
    b->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return b;
}

// A bare container without a layout. Callers that put parts in it add one with ui::Stack; the
// row's spacer and the panel's filler stay empty and only take up room.
QWidget* group(QWidget* parent, const char* name)
{
    auto* g = new QWidget(parent);
    g->setObjectName(QString::fromLatin1(name));
    return g;
}

// Text input shared by the editors: plain text only.
QPlainTextEdit* textArea(QWidget* parent, const char* name, const QFont& font)
{
    auto* t = new QPlainTextEdit(parent);
    t->setObjectName(QString::fromLatin1(name));
    t->setFont(font);
    // Tab moves on to the next control instead of writing a tab into the text, so the keyboard can
    // leave the editor.
    t->setTabChangesFocus(true);
    return t;
}

} // namespace

// Defined here and not in the header, so that the interface's virtual table has one home: this is
// its only virtual function that is not pure.
YammerViewI::~YammerViewI() = default;

// A wheel over the messages moves the list by one step, whatever the
// wheel's delta: one notch, one step.
class YammerWheelStep : public QObject {
public:
    using QObject::QObject;

protected:
    // Sits on the viewport of the list's scroll area, where wheel events arrive. Events of other
    // types pass through untouched.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Wheel)
            return QObject::eventFilter(watched, event);
        // A viewport's parent is its scroll area. With another kind of parent there is nothing to
        // scroll, and the event goes on to its normal handling.
        auto* area = qobject_cast<QScrollArea*>(watched->parent());
        if (!area)
            return false;
        const int delta = static_cast<QWheelEvent*>(event)->angleDelta().y();
        QScrollBar* bar = area->verticalScrollBar();
        // Only the sign of the delta counts. With the bar at 40 and a single step of 20, a delta
        // of 120 gives 20, and both -120 and -360 give 60. setValue() clamps to the bar's range,
        // so the ends need no check.
        bar->setValue(bar->value() - (delta > 0 ? 1 : -1) * bar->singleStep());
        // Marks the event as handled; otherwise the scroll area would scroll by its own amount on
        // top of this step.
        return true;
    }
};

// ---------------------------------------------------------------- the row

YammerItemRenderer::YammerItemRenderer(QWidget* parent, const YammerStyle& style) : Component(parent), _st(style)
{
    setObjectName(QStringLiteral("yammerItemRenderer"));
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

YammerItemRenderer::~YammerItemRenderer() = default;

// Makes the row's parts once; fill() later changes only their contents and visibility. The body
// column stacks the texts and attachments, the line puts spacer, picture, body and Reply side by
// side, and the separator lies above that line.
void YammerItemRenderer::createChildren()
{
    const auto& p = infra::attendeePalette();
    _separatorLine = new ui::Divider(p.separator, this);
    _separatorLine->setObjectName(QStringLiteral("separatorLine"));
    _spacer = group(this, "spacer");
    _avatar = new ui::ImageView(this);
    _avatar->setObjectName(QStringLiteral("image"));
    _avatar->setFixedSize(_st.avatar, _st.avatar);
    _author = new infra::BaseHTMLText(this);
    _author->setObjectName(QStringLiteral("yammerAuthor"));
    _title = new infra::BaseHTMLText(this);
    _title->setObjectName(QStringLiteral("title"));
    _content = new infra::BaseHTMLText(this);
    _content->setObjectName(QStringLiteral("content"));
    _attachedImage = new ui::ImageView(this);
    _attachedImage->setObjectName(QStringLiteral("attachedImage"));
    _attachedImage->setFillMode(ui::ImageView::FillMode::Fit);
    _attachedImage->setFixedHeight(_st.attachedImage);
    _attachedImage->setCursor(Qt::PointingHandCursor);
    _file = label(this, "file", _st.body, p.text, true);
    _webButton = button(this, "webButton", caption("lecture.yammer.open", "Open"));
    _creation = label(this, "creation", _st.small, p.grip);
    _reply = button(this, "replyText", caption("lecture.yammer.reply", "Reply"));

    QWidget* body = group(this, "body");
    ui::Stack::column(body, {.padding = {}, .spacing = _st.rowSpacing, .align = {}})
        .add(_author)
        .add(_title)
        .add(_content)
        .add(_attachedImage, Qt::AlignLeft)
        .add(_file)
        .add(_webButton, Qt::AlignLeft)
        .add(_creation);
    QWidget* line = group(this, "line");
    ui::Stack::row(line, {.padding = {}, .spacing = _st.spacing, .align = {}})
        .add(_spacer)
        .add(_avatar, Qt::AlignTop)
        .fill(body)
        .add(_reply, Qt::AlignTop);
    ui::Stack::column(this, {.padding = _st.rowPadding, .spacing = _st.rowSpacing, .align = {}})
        .add(_separatorLine)
        .fill(line);

    // The handler reads _message when the click comes, not when it is connected, so a row that has
    // since been given another message reports the current one. The button's own click is stopped
    // here, and only the row's event travels up.
    _webButton->addEventListener(QString::fromLatin1(ui::Button::CLICK), this, [this](ui::Event& e) {
        e.stopPropagation();
        dispatchEvent(ATTACHMENT, true, _message);
    });
    _reply->addEventListener(QString::fromLatin1(ui::Button::CLICK), this, [this](ui::Event& e) {
        e.stopPropagation();
        dispatchEvent(REPLY, true, _message);
    });
    // setData() may have run before the parts existed; its message was only stored then and is
    // shown now.
    if (_message)
        fill();
}

// Stores the message first and shows it as soon as there are parts: at once in a finished row,
// else through initialize(), whose createChildren() ends with the fill. It can be called again on
// the same row with another message.
void YammerItemRenderer::setData(const YammerMessagePtr& message, int index)
{
    _message = message;
    _index = index;
    if (isCreationComplete())
        fill();
    else
        callLater([this] { initialize(); });
}

// Rebuilds the row's whole look from _message and _index. Since a row can be given one message
// after another, each part is set or hidden on every pass and nothing may be left over from the
// message before. Without a message the row stays as it is.
void YammerItemRenderer::fill()
{
    if (!_message)
        return;
    const YammerMessage& m = *_message;
    // These five depend on the message and are shown again below only where it has something for
    // them. Without this step a text-only message would still show the picture of the row's former
    // message.
    for (QWidget* part : {static_cast<QWidget*>(_content), static_cast<QWidget*>(_attachedImage),
                          static_cast<QWidget*>(_webButton), static_cast<QWidget*>(_file), static_cast<QWidget*>(_title)})
        part->hide();
    // The line divides a row from the one above it, so the first row has none.
    _separatorLine->setVisible(_index != 0);
    // A message that names the one it answers is a reply. Its spacer gets the indent width; for a
    // message that starts a thread the spacer is 0 wide and hidden.
    const bool reply = !m.reply_to_id.isEmpty();
    _spacer->setFixedWidth(reply ? _st.replyIndent : 0);
    _spacer->setVisible(reply);

    const auto sender = m.sender();
    // The name is the author's own text: escaped, and the link goes out
    // through the one gate for addresses.
    if (sender) {
        // The two-argument arg() fills both places in one pass, so a name or address that itself
        // contains "%1" or "%2" is not filled in again. Two chained calls would replace such text.
        // An author without a web address gets the bold name and no link.
        const QString name = sender->full_name.toHtmlEscaped();
        _author->setText(sender->web_url.isEmpty()
                             ? QStringLiteral("<b>%1</b>").arg(name)
                             : QStringLiteral("<a href=\"%1\"><b>%2</b></a>").arg(sender->web_url.toHtmlEscaped(), name));
    } else {
        _author->setText(QString());
    }
    if (!m.title.isEmpty()) {
        _title->setText(m.title);
        _title->show();
    }
    // A message with attachments shows those in place of its body; the body appears only when the
    // list is empty.
    if (!m.attachments.isEmpty()) {
        // The row has one part for each kind of attachment, so with two images, for example, the
        // thumbnail of the second is the one that remains.
        for (const YammerAttachment& a : m.attachments) {
            // A poll or an event counts here only with a moduleType. Without one it goes on to the
            // image and file tests, and if it is neither it shows nothing.
            if ((a.is_poll() || a.is_event()) && !a.moduleType.isEmpty()) {
                _webButton->show();
                // The content part takes HTML, so the attachment's name is escaped: "Q&A" goes in
                // as "Q&amp;A" and reads as "Q&A".
                _content->setText(a.name.toHtmlEscaped());
                _content->show();
            } else if (a.is_image()) {
                // An image gets no button: a tap on the thumbnail opens it, see
                // mouseReleaseEvent().
                _attachedImage->setSource(a.thumbnail_url);
                _attachedImage->show();
            } else if (a.is_file()) {
                // The name takes the place of {0}, so notes.pdf reads "File: notes.pdf" with the
                // fallback text.
                _file->setText(infra::CaptionDictionary::instance().translate(QStringLiteral("lecture.yammer.file"),
                                                                             QStringLiteral("File: {0}"), {a.name}));
                _file->show();
                _webButton->show();
            }
        }
    } else {
        _content->setText(m.body_rich);
        _content->show();
    }
    // Shown in the viewer's time zone and in the short format of the default locale: 22:30 UTC
    // appears as 00:30 of the next day at UTC+2.
    _creation->setText(QLocale().toString(m.created_at.toLocalTime(), QLocale::ShortFormat));
    // No picture address: no picture and no empty square.
    const bool picture = sender && !sender->mugshot_url().isEmpty();
    // When there is no picture the view is only hidden; its old source is harmless until the next
    // message with a picture replaces it.
    _avatar->setVisible(picture);
    if (picture)
        _avatar->setSource(sender->mugshot_url());
    // Wrapped texts and shown or hidden parts change the height the row needs, so the layout
    // around it has to ask again.
    updateGeometry();
}

// The row draws nothing itself: its children paint themselves, and what lies behind the row shows
// between them.
void YammerItemRenderer::paintEvent(QPaintEvent*) {}

// Gives the thumbnail the effect of a click, since an image view has no click listener here.
// Releases elsewhere go to the base class.
void YammerItemRenderer::mouseReleaseEvent(QMouseEvent* event)
{
    // A tap on the attached picture counts as the web button's.
    if (_attachedImage && _attachedImage->isVisible()
        && _attachedImage->geometry().contains(_attachedImage->parentWidget()->mapFrom(this, event->position().toPoint()))) {
        // The event position is in the row's coordinates while geometry() is in those of the
        // picture's parent, the body, hence the mapping in the test. For example, with the body at
        // (60, 5) in the row, a release at (70, 45) is tested as (10, 40).
        dispatchEvent(ATTACHMENT, true, _message);
        return;
    }
    Component::mouseReleaseEvent(event);
}

// ---------------------------------------------------------------- the post box

YammerPostComponent::YammerPostComponent(bool phone, QWidget* parent, const YammerStyle& style)
    : Component(parent), _phone(phone)
{
    // The box builds its parts right in the constructor, so text() and the other methods work as
    // soon as it exists. The style is only read here and not kept.
    setObjectName(QStringLiteral("yammerPostComponent"));
    const auto& p = infra::attendeePalette();
    auto* title = label(this, "title", style.body, p.text);
    title->setText(caption("lecture.yammer.post.title", "Write your message:"));
    _text = textArea(this, "yammerPostText", style.body);
    _post = button(this, "postBtn", caption("lecture.yammer.post", "Post"));
    _cancel = button(this, "cancelBtn", caption("lecture.qna.Cancel", "Cancel"));
    QWidget* buttons = group(this, "buttonsGroup");
    ui::Stack::row(buttons, {.padding = {}, .spacing = style.spacing, .align = Qt::AlignRight}).add(_cancel).add(_post);
    ui::Stack::column(this, {.padding = style.padding, .spacing = style.spacing, .align = {}})
        .add(title)
        .fill(_text)
        .add(buttons);
    // On phones posting goes through the popup's top bar, so the box hides its own buttons and
    // instead reports each edit. The buttons still exist, and postBtn() and cancelBtn() stay
    // non-null.
    if (_phone) {
        _border = false;
        buttons->hide();
        _text->setFixedHeight(style.phoneEditorHeight);
        // Fires for setText() too, not only for typing, so clearing the box reports 0. The length
        // counts UTF-16 units: "Hi" gives 2, while "Hi" followed by one emoji outside the basic
        // plane gives 4.
        QObject::connect(_text, &QPlainTextEdit::textChanged, this, [this] {
            dispatchEvent(YammerPostTextChnageEvent::YAMMER_POST_TEXT_CHNAGE, true,
                          int(_text->toPlainText().size()));
        });
    } else {
        _text->setFixedHeight(style.tabletEditorHeight);
    }
    // The box's events bear the same names as the panel's but bubble; createPostBox() catches them
    // and raises the panel's own.
    _post->addEventListener(QString::fromLatin1(ui::Button::CLICK), this, [this](ui::Event& e) {
        e.stopPropagation();
        dispatchEvent(C::POST, true);
    });
    _cancel->addEventListener(QString::fromLatin1(ui::Button::CLICK), this, [this](ui::Event& e) {
        e.stopPropagation();
        dispatchEvent(C::CANCEL, true);
    });
}

QString YammerPostComponent::text() const { return _text->toPlainText(); }
void YammerPostComponent::setText(const QString& text) { _text->setPlainText(text); }
// Switches the drawn frame only. The box and its parts stay visible, and the next paint follows
// the new value.
void YammerPostComponent::setContainerVisible(bool visible)
{
    _border = visible;
    update();
}

// Locks or frees the whole box while the text is kept. The text area has no call of its own: as a
// child widget it follows the box's setEnabled().
void YammerPostComponent::setPostEnabled(bool enabled)
{
    _post->setEnabled(enabled);
    _cancel->setEnabled(enabled);
    setEnabled(enabled);
}

void YammerPostComponent::paintEvent(QPaintEvent*)
{
    if (!_border)
        return;
    QPainter painter(this);
    painter.setPen(infra::attendeePalette().separator);
    // A one-pixel pen draws on the right and bottom edges beyond the given width and height. For a
    // box of 100 by 50 the rectangle is 99 by 49, which covers pixels 0 to 99 and 0 to 49; the
    // full rect() would lose those two sides.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

// ---------------------------------------------------------------- the panels

YammerPanel::YammerPanel(Kind kind, QWidget* parent, const YammerStyle& style) : Component(parent), _kind(kind), _st(style)
{
    setObjectName(kind == Kind::Tablet ? QStringLiteral("yammerAlternativeView")
                  : kind == Kind::Phone ? QStringLiteral("yammerPhoneView")
                                        : QStringLiteral("yammerView"));
    if (kind == Kind::Tablet)
        setProperty("styleName", QStringLiteral("wideListPopup"));
    // The parts exist from the start, so that the mediator can set them at once.
    initialize();
}

YammerPanel::~YammerPanel() = default;

// The same preferred size for each kind of panel; whoever places the panel may give it another.
QSize YammerPanel::sizeHint() const { return _st.tabletPopup; }
QWidget* YammerPanel::loadingFlower() const { return _loadingFlower; }
QWidget* YammerPanel::listArea() const { return _list; }
QWidget* YammerPanel::thankYouArea() const { return _thankYou; }

// Runs from the constructor by way of initialize(). Order matters: the parts first, then the
// layout that arranges them, then listeners and states, which use the finished pointers. The first
// state is set last, as it has to be registered by then.
void YammerPanel::createChildren()
{
    _wrapperGroup = group(this, "wrapperGroup");
    QWidget* titleRow = createTitleRow();
    createAccountParts();
    createFeed();
    createErrorIndicator();
    _editor = group(_wrapperGroup, "loggedInContainerPH");
    if (_kind == Kind::Tablet)
        createTabletEditor();
    else
        createPostBox();

    // Takes the room the list leaves when the list is hidden.
    _filler = group(_wrapperGroup, "filler");
    _thankYou = label(_wrapperGroup, "thankYouContainer", _st.title, infra::attendeePalette().text, true);
    _thankYou->setText(caption("lecture.yammer.thank.you", "Thank you, your message was posted."));

    // The list and the filler both stretch, and each state shows exactly one of them. That way the
    // upper parts stay at the top and are not spread over the height when the list is away.
    ui::Stack::column(_wrapperGroup, {.padding = _st.padding, .spacing = _st.spacing, .align = {}})
        .add(titleRow)
        .add(_header)
        .add(_yammerBtn, Qt::AlignLeft)
        .add(_signIn)
        .add(_errorIndicator)
        .add(_loadingFlower)
        .add(_noYammers)
        .add(_editor)
        .fill(_list)
        .add(_thankYou)
        .fill(_filler);
    ui::Stack::column(this).fill(_wrapperGroup);
    listenToAccountButtons();
    addStates();
    setCurrentState(C::PRE_LOGIN_STATE);
}

// The title, with a Close button in a template's panel.
QWidget* YammerPanel::createTitleRow()
{
    _title = label(_wrapperGroup, "webcastYammerTitle", _st.title, infra::attendeePalette().text);
    QWidget* titleRow = group(_wrapperGroup, "titleRow");
    auto titles = ui::Stack::row(titleRow, {.padding = {}, .spacing = _st.spacing, .align = {}});
    titles.fill(_title);
    // The other kinds have no Close button, and _close stays null for them.
    if (_kind == Kind::Template) {
        _close = button(titleRow, "closeButton", caption("lecture.yammer.close", "Close"));
        titles.add(_close);
        _close->addEventListener(QString::fromLatin1(ui::Button::CLICK), this, [this](ui::Event& e) {
            e.stopPropagation();
            dispatchEvent(C::CLOSE_VIEW);
        });
    }
    return titleRow;
}

// Who is signed in with the log-out link, the main button, and the sign-in prompt.
void YammerPanel::createAccountParts()
{
    _header = group(_wrapperGroup, "header");
    _screenName = label(_header, "screenName", _st.body, infra::attendeePalette().text, true);
    _screenName->hide();
    _logout = button(_header, "logoutLink", caption("lecture.yammer.logout", "Log out"));
    ui::Stack::row(_header, {.padding = {}, .spacing = _st.spacing, .align = {}}).fill(_screenName).add(_logout);

    _yammerBtn = button(_wrapperGroup, "yammerBtn", caption("lecture.yammer.main.button", "Post a message"));
    // The button is made for phones too, so that the layout and the listeners need no special
    // case. It stays hidden there because addStates() leaves it out.
    if (_kind == Kind::Phone)
        _yammerBtn->hide();

    _signIn = group(_wrapperGroup, "signInContainer");
    _signInLabel = new infra::BaseHTMLText(_signIn);
    _signInLabel->setObjectName(QStringLiteral("signInLabel"));
    _loginBtn = button(_signIn, "loginBtn", caption("lecture.yammer.sign.in", "Sign in to Yammer"));
    ui::Stack::column(_signIn, {.padding = {}, .spacing = _st.spacing, .align = {}}).add(_signInLabel).add(_loginBtn, Qt::AlignLeft);
}

// The posts, with what shows while they load or when there are none.
void YammerPanel::createFeed()
{
    const auto& p = infra::attendeePalette();
    _loadingFlower = label(_wrapperGroup, "loadingFlower", _st.body, p.grip);
    _loadingFlower->setText(caption("lecture.yammer.loading", "Loading\u2026"));
    _loadingFlower->hide();

    _list = new ui::WidgetList(_wrapperGroup);
    _list->setObjectName(QStringLiteral("list"));
    // The first function makes a row for an index, the second puts another message into an
    // existing row. Both pass the row number along, which decides on the separator line.
    _list->setRowFactory(
        [this](const QModelIndex& index) {
            auto* row = new YammerItemRenderer(nullptr, _st);
            row->setData(platform::collections::itemObject<YammerMessage>(
                             index.data(platform::collections::ListCollectionModel::ItemRole)),
                         index.row());
            // Builds and fills the row before the list receives it, instead of waiting for the
            // call that setData() has queued.
            row->initialize();
            return row;
        },
        [](QWidget* row, const QModelIndex& index) {
            // The cast holds because the factory above makes no other type of row.
            static_cast<YammerItemRenderer*>(row)->setData(
                platform::collections::itemObject<YammerMessage>(
                    index.data(platform::collections::ListCollectionModel::ItemRole)),
                index.row());
        });
    // The filter goes on the viewport, as that is the widget that gets the wheel events. It is a
    // child of the scroll area and is deleted with it.
    if (auto* area = _list->findChild<QScrollArea*>())
        area->viewport()->installEventFilter(new YammerWheelStep(area));
    _noYammers = label(_wrapperGroup, "noYammers", _st.body, p.grip);
    _noYammers->setText(caption("lecture.yammer.no.posts", "There are no posts in this feed yet."));
    _noYammers->hide();
}

// The box as a whole starts hidden and is in no state; it is shown through errorIndicator(). The
// states set only the button inside it, so that button appears only while the box does.
void YammerPanel::createErrorIndicator()
{
    _errorIndicator = group(_wrapperGroup, "errorIndicator");
    _errorLabel = label(_errorIndicator, "errorLabel", _st.body, infra::attendeePalette().error, true);
    _relogin = button(_errorIndicator, "reloginButton", caption("lecture.yammer.relogin", "Sign in again"));
    ui::Stack::column(_errorIndicator, {.padding = {}, .spacing = _st.spacing, .align = {}}).add(_errorLabel).add(_relogin, Qt::AlignLeft);
    _errorIndicator->hide();
}

// The tablet writes in a text area of its own, with Post and Cancel under it.
void YammerPanel::createTabletEditor()
{
    _inputText = textArea(_editor, "inputText", _st.body);
    _inputText->setFixedHeight(_st.tabletEditorHeight);
    auto* post = button(_editor, "postButton", caption("lecture.yammer.post", "Post"));
    auto* cancel = button(_editor, "cancelButton", caption("lecture.qna.Cancel", "Cancel"));
    QWidget* buttons = group(_editor, "editorButtons");
    ui::Stack::row(buttons, {.padding = {}, .spacing = _st.spacing, .align = Qt::AlignRight}).add(cancel).add(post);
    ui::Stack::column(_editor, {.padding = {}, .spacing = _st.spacing, .align = {}}).add(_inputText).add(buttons);
    post->addEventListener(QString::fromLatin1(ui::Button::CLICK), this, [this](ui::Event& e) {
        e.stopPropagation();
        dispatchEvent(C::POST);
    });
    // Cancel here only raises the event and leaves the state as it is, unlike the post box and the
    // phone's top bar, which first go back to the logged-in state.
    cancel->addEventListener(QString::fromLatin1(ui::Button::CLICK), this, [this](ui::Event& e) {
        e.stopPropagation();
        dispatchEvent(C::CANCEL);
    });
}

void YammerPanel::createPostBox()
{
    _postComponent = new YammerPostComponent(_kind == Kind::Phone, _editor, _st);
    ui::Stack::column(_editor).fill(_postComponent);
    // The box's own Post and Cancel bubble here; the panel raises them
    // as its own events, and a cancel also closes the editor.
    _postComponent->addEventListener(C::POST, this, [this](ui::Event& e) {
        e.stopPropagation();
        dispatchEvent(C::POST);
    });
    // The state changes before the event goes out, so a listener that asks for yammerState()
    // already finds loggedIn.
    _postComponent->addEventListener(C::CANCEL, this, [this](ui::Event& e) {
        e.stopPropagation();
        setYammerState(C::LOGGED_IN_STATE);
        dispatchEvent(C::CANCEL);
    });
}

// Each click becomes a plain panel event, whereas the main button's meaning depends on the state
// and is settled in mainButtonClicked().
void YammerPanel::listenToAccountButtons()
{
    _loginBtn->addEventListener(QString::fromLatin1(ui::Button::CLICK), this, [this](ui::Event& e) {
        e.stopPropagation();
        dispatchEvent(C::LOGIN);
    });
    _relogin->addEventListener(QString::fromLatin1(ui::Button::CLICK), this, [this](ui::Event& e) {
        e.stopPropagation();
        dispatchEvent(C::RELOGIN);
    });
    _logout->addEventListener(QString::fromLatin1(ui::Button::CLICK), this, [this](ui::Event& e) {
        e.stopPropagation();
        dispatchEvent(C::LOGOUT);
    });
    _yammerBtn->addEventListener(QString::fromLatin1(ui::Button::CLICK), this, [this](ui::Event& e) {
        e.stopPropagation();
        mainButtonClicked();
    });
}

// Each of the six states sets the same eight parts: header, main button, sign-in, list, editor,
// thank-you text, filler and the sign-in-again button. Nothing thus depends on which state came
// before. A part added to one state has to be set in the other five as well.
void YammerPanel::addStates()
{
    const bool phone = _kind == Kind::Phone;
    // Null entries are skipped, so one set of lists serves panels that lack a part.
    const auto visible = [](ui::State& s, std::initializer_list<QWidget*> shown, std::initializer_list<QWidget*> hidden) {
        for (QWidget* w : shown)
            if (w)
                s.set(w, "visible", true);
        for (QWidget* w : hidden)
            if (w)
                s.set(w, "visible", false);
    };
    // Null on phones, which keeps the states from showing the button that createAccountParts() has
    // hidden.
    QWidget* mainBtn = phone ? nullptr : _yammerBtn;
    const QString out = C::NOT_LOGGED_IN_STATES, in = C::LOGGED_IN_STATES;
    {
        ui::State s(C::PRE_LOGIN_STATE, {out});
        visible(s, {_signIn, mainBtn, _relogin, _filler}, {_header, _list, _editor, _thankYou});
        addState(std::move(s));
    }
    {
        ui::State s(C::LOGIN_ERROR_STATE, {out});
        visible(s, {mainBtn, _relogin, _filler}, {_signIn, _header, _list, _editor, _thankYou});
        addState(std::move(s));
    }
    {
        // Signing in again is not offered here: the header with its log-out link stays, and the
        // button in the error box is hidden.
        ui::State s(C::WRONG_NETWORK_ERROR_STATE, {in});
        visible(s, {_header, _filler}, {mainBtn, _signIn, _list, _editor, _thankYou, _relogin});
        addState(std::move(s));
    }
    {
        ui::State s(C::LOGGED_IN_STATE, {in});
        visible(s, {_header, mainBtn, _list, _relogin}, {_signIn, _editor, _thankYou, _filler});
        addState(std::move(s));
    }
    {
        // Phones hide the list while the editor is open.
        ui::State s(C::LOGGED_IN_AND_OPEN_STATE, {in});
        visible(s, {_header, _editor, _relogin}, {mainBtn, _signIn, _thankYou});
        // Only one of the two takes the free height: on phones the filler under the editor,
        // elsewhere the list under it.
        s.set(_list, "visible", !phone);
        s.set(_filler, "visible", phone);
        addState(std::move(s));
    }
    {
        ui::State s(C::THANK_YOU_STATE, {in});
        visible(s, {_header, mainBtn, _thankYou, _relogin, _filler}, {_signIn, _list, _editor});
        addState(std::move(s));
    }
}

// The state has to change first, because updateErrorText() picks its text by the current one.
void YammerPanel::setYammerState(const QString& state)
{
    setCurrentState(state);
    updateErrorText();
}

// Sets the text for the current state and empties it in states without an error. It runs after a
// change of state and after a new wrong-network text, so those two may come in either order.
void YammerPanel::updateErrorText()
{
    const QString& state = currentState();
    if (state == C::LOGIN_ERROR_STATE)
        _errorLabel->setText(caption("lecture.yammer.connection.error",
                                     "The Yammer feed cannot be read at the moment. Please sign in again."));
    else if (state == C::WRONG_NETWORK_ERROR_STATE)
        _errorLabel->setText(_wrongNetworkText);
    else
        _errorLabel->setText(QString());
}

// One button with three meanings: sign in, sign in again, or open the editor. The state with the
// open editor needs no branch, since the button is hidden there.
void YammerPanel::mainButtonClicked()
{
    const QString& state = currentState();
    if (state == C::PRE_LOGIN_STATE)
        dispatchEvent(C::LOGIN);
    else if (state == C::LOGIN_ERROR_STATE)
        dispatchEvent(C::RELOGIN);
    else if (state == C::LOGGED_IN_STATE)
        dispatchEvent(C::OPEN_TEXT_INPUT);
    // thankYou and wrongNetworkError: nothing.
}

void YammerPanel::setDataProvider(platform::collections::ListCollection* collection)
{
    // Only the wrapping model is replaced. On the first call _model is null and the delete does
    // nothing; a null collection leaves the list without a model.
    delete _model;
    _model = collection ? new platform::collections::ListCollectionModel(collection, this) : nullptr;
    _list->setModel(_model);
}

QString YammerPanel::screenName() const { return _screenName->text(); }

void YammerPanel::setScreenName(const QString& name)
{
    _screenName->setText(name);
    // An empty name hides the label, so nothing of the last account stays in the header after a
    // log-out that clears the name.
    _screenName->setVisible(!name.isEmpty());
}

// A panel has exactly one of the two editors, so a missing _inputText means that the post box is
// there. The two setters below choose in the same way.
QString YammerPanel::textInputText() const
{
    return _inputText ? _inputText->toPlainText() : _postComponent->text();
}

void YammerPanel::setTextInputText(const QString& text)
{
    if (_inputText)
        _inputText->setPlainText(text);
    else
        _postComponent->setText(text);
}

void YammerPanel::setIsTextInputEnabled(bool enabled)
{
    if (_inputText)
        _inputText->setEnabled(enabled);
    else
        _postComponent->setPostEnabled(enabled);
}

void YammerPanel::setSignInText(const QString& html)
{
    // Kept as given, so that signInText() returns exactly what was set and not what the label
    // makes of it.
    _signInHtml = html;
    _signInLabel->setText(html);
}

void YammerPanel::setTextInputFocus()
{
    QWidget* field = _inputText ? static_cast<QWidget*>(_inputText) : _postComponent->textField();
    field->setFocus(Qt::OtherFocusReason);
}

void YammerPanel::setWrongNetworkText(const QString& text)
{
    // Stored even while another state is current; it then appears when the panel enters
    // wrongNetworkError.
    _wrongNetworkText = text;
    updateErrorText();
}

// Closed editor: one Post button that asks to open it. Open editor: Cancel, then a Post that sends
// and can be disabled. The callbacks hold a pointer to this panel, so the buttons may be used only
// as long as it lives.
QList<infra::TitleWindowButtonObject> YammerPanel::topBar(bool editorOpen, bool postEnabled)
{
    const QString post = caption("lecture.yammer.post", "Post");
    if (!editorOpen)
        return {infra::TitleWindowButtonObject(post, {}, [this](ui::Event&) { dispatchEvent(C::OPEN_TEXT_INPUT); }, {},
                                               {}, infra::TitleWindowButtonObject::GREEN, true)};
    return {infra::TitleWindowButtonObject(caption("lecture.qna.Cancel", "Cancel"), {},
                                           [this](ui::Event&) {
                                               // Same order as for the box's Cancel: first the
                                               // state, then the event.
                                               setYammerState(C::LOGGED_IN_STATE);
                                               dispatchEvent(C::CANCEL);
                                           },
                                           {}, {}, infra::TitleWindowButtonObject::WHITE, true, true),
            infra::TitleWindowButtonObject(post, {}, [this](ui::Event&) { dispatchEvent(C::POST); }, {}, {},
                                           infra::TitleWindowButtonObject::GREEN, true, false, postEnabled)};
}

std::optional<QList<infra::TitleWindowButtonObject>> YammerPanel::openPostYammerViewButtons()
{
    // No value means that this kind has no top bar at all, which a caller can tell apart from an
    // empty list of buttons.
    if (_kind != Kind::Phone)
        return std::nullopt;
    return topBar(false, true);
}

std::optional<QList<infra::TitleWindowButtonObject>> YammerPanel::postDisabledYammerAndCancelButtons()
{
    if (_kind != Kind::Phone)
        return std::nullopt;
    // For an open editor whose text may not be posted; the next method differs only in the enabled
    // Post.
    return topBar(true, false);
}

std::optional<QList<infra::TitleWindowButtonObject>> YammerPanel::postEnabledYammerAndCancelButtons()
{
    if (_kind != Kind::Phone)
        return std::nullopt;
    return topBar(true, true);
}

void YammerPanel::paintEvent(QPaintEvent*)
{
    // Fills the whole area first, so nothing behind the panel shows through the gaps between its
    // parts.
    QPainter painter(this);
    painter.fillRect(rect(), infra::attendeePalette().windowBackground);
}

// ---------------------------------------------------------------- the post popup

YammerTextAreaForMobile::YammerTextAreaForMobile(QWidget* parent, const YammerStyle& style) : Component(parent), _st(style)
{
    // Builds everything in the constructor. No listener is put on the send button here: a caller
    // takes the click from sendBtn() and the text from chatInput().
    setObjectName(QStringLiteral("wideListPopup"));
    QWidget* inputGroup = group(this, "chatInputGroup");
    _chatInput = textArea(inputGroup, "chatInput", style.body);
    ui::Stack::column(inputGroup).fill(_chatInput);
    _sendBtn = button(this, "sendBtn", caption("common.yammer.post", "Post"));
    ui::Stack::column(this, {.padding = style.padding, .spacing = style.spacing, .align = {}})
        .fill(inputGroup)
        .add(_sendBtn, Qt::AlignRight);
    // Put off because the popup is still under construction here and not yet on the screen.
    callLater([this] { _chatInput->setFocus(Qt::OtherFocusReason); });
}

void YammerTextAreaForMobile::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), infra::attendeePalette().windowBackground);
}

} // namespace vx::attendee::yammer
