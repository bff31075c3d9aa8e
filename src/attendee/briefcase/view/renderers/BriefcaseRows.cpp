/*
 * Renders the rows of the briefcase's contact, conversation and course lists, and the notes of a
 * conversation. The list rows share BriefcaseRow: refresh() leads to apply(), which writes the
 * record into the child widgets, while a state change leads to stateApplied(), which restyles for
 * hover. A record that comes before the children exist is remembered in _pending and applied on
 * CREATION_COMPLETE. The rows carry out no action themselves; they dispatch events for taps and
 * buttons. NoteItemRenderer is a Component of its own with the same pending rule, and it places
 * and paints its bubble by hand.
 */
#include "attendee/briefcase/view/renderers/BriefcaseRows.h"

#include "attendee/infra/model/ContentListRecords.h"
#include "attendee/infra/view/components/ButtonAttendee.h"
#include "attendee/infra/view/renderers/ContentListRow.h"
#include "common/infra/model/CaptionDictionary.h"
#include "common/infra/view/components/BaseHTMLText.h"
#include "common/infra/view/components/BaseRichText.h"
#include "common/infra/view/components/UserImageSmartLoader.h"
#include "common/infra/view/style/AttendeePalette.h"
#include "platform/ui/Divider.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Scale.h"
#include "platform/ui/style/Derive.h"
#include "platform/ui/style/TextRamp.h"
#include "proxy/flashproxy/features/booth/pub/BoothRecords.h"
#include "proxy/flashproxy/features/course/pub/CourseRecords.h"
#include "proxy/flashproxy/features/office/pub/OfficeRecords.h"
#include "proxy/flashproxy/features/user/pub/UserRecords.h"
#include "proxy/flashproxy/features/visit/pub/VisitRecords.h"
#include "proxy/flashproxy/infra/data/InfraRecords.h"

#include <QEnterEvent>
#include <QLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpression>

#include <cmath>

namespace vx::attendee::briefcase {

using namespace platform::ui;
using flashproxy::office::ConversationFDTO;
using flashproxy::office::NoteFDTO;
using flashproxy::office::SenderFDTO;

namespace {

using infra::caption;

// These are matched exactly, letter case included.
const QString ONLINE = QStringLiteral("ONLINE");
const QString OFFLINE = QStringLiteral("OFFLINE");
const QString USER = QStringLiteral("USER");
const QString BOOTH = QStringLiteral("BOOTH");
// A note is never cut in the conversation popup.
constexpr int NOTE_LINES = 1000;

// A number as the attendee reads it: 85 as "85", 85.5 as "85.5".
QString plainDecimal(double value) { return QString::number(value, 'g', 15); }

// Null when any step on the way is absent, so callers check one pointer and not three.
std::shared_ptr<flashproxy::user::UserInfoFDTO> senderUser(const std::shared_ptr<SenderFDTO>& sender)
{
    return sender && sender->userInfo ? sender->userInfo->userInfo : nullptr;
}

void showStatus(ImageView* icon, const BriefcaseRowStyle& st, bool online)
{
    const Icon& picture = online ? st.online : st.offline;
    // Rendered at twice the shown size and fitted down by the ImageView, which keeps the edges
    // sharp on dense screens.
    icon->setImage(picture.image(QSize(st.statusIcon, st.statusIcon) * 2));
}

QImage pictureOf(const Icon& icon, const QSize& size) { return icon.image(size * 2); }

// The parent owns the view. Its size is fixed, so an image rendered at twice that size cannot
// stretch the layout.
ImageView* fixedPicture(QWidget* parent, const QString& name, const QSize& size)
{
    auto* view = new ImageView(parent);
    view->setObjectName(name);
    view->setFixedSize(size);
    view->setFillMode(ImageView::FillMode::Fit);
    return view;
}

} // namespace

const BriefcaseRowStyle& BriefcaseRowStyle::standard()
{
    // Built on the first call and kept for the life of the program; the palette and the scale are
    // read at that moment only.
    static const BriefcaseRowStyle style = [] {
        const infra::AttendeePalette& p = infra::attendeePalette();
        LabelStyle name = LabelStyle::text(textRamp().bold(), p.text);
        // Differs from the plain name in colour alone, so hovering cannot change the text's width
        // and shift the row.
        const LabelStyle nameHovered = derive(name, [&](LabelStyle& st) { st.color = p.briefcaseNameHovered; });
        LabelStyle detail = LabelStyle::text(textRamp().footnote(), p.listDetail);
        const LabelStyle status = derive(detail, [&](LabelStyle& st) { st.font.setBold(true); });
        const LabelStyle link = derive(detail, [&](LabelStyle& st) {
            st.color = p.briefcaseNameHovered;
            st.font.setUnderline(true);
        });
        BriefcaseRowStyle st;
        st.padding = scaled(QMargins(8, 6, 8, 6));
        st.spacing = scaled(8);
        st.picture = scaled(40);
        st.statusIcon = scaled(7);
        st.actionIcon = scaled(20);
        st.cardIcon = scaled(QSize(20, 14));
        st.checkIcon = scaled(18);
        st.notePointer = scaled(QSize(10, 14));
        st.noteRadius = scaled(4);
        st.nameSize = scaled(15);
        st.companySize = scaled(12);
        st.name = name;
        st.nameHovered = nameHovered;
        st.detail = detail;
        st.status = status;
        st.link = link;
        st.hover = p.briefcaseRowHover;
        st.rule = p.separator;
        st.action = p.listAction;
        st.nameHoveredColour = p.briefcaseNameHovered;
        st.completed = p.briefcaseCourseCompleted;
        st.closed = p.briefcaseCourseClosed;
        st.enrolled = p.briefcaseCourseEnrolled;
        st.online = Icon(QStringLiteral(":/assets/attendee/infra/icon_online.svg"));
        st.offline = Icon(QStringLiteral(":/assets/attendee/infra/icon_offline.svg"));
        const auto asset = [](const char* name) { return QStringLiteral(":/assets/attendee/briefcase/%1").arg(QLatin1String(name)); };
        st.card = Icon(asset("business_card.svg"), p.briefcaseCard);
        st.check = Icon(asset("checked_icon.svg"), p.briefcaseCheck);
        // No colour is given to the two pointers here: NoteItemRenderer::apply() tints them to the
        // fill of each note's bubble.
        st.noteFromLeft = Icon(asset("note_from_left.svg"));
        st.noteFromRight = Icon(asset("note_from_right.svg"));
        return st;
    }();
    return style;
}

// Builds one paragraph of markup. A user gives a bold run with the name at nameSize and, if wanted
// and known, a normal run with the company at companySize; a booth gives the bold run alone. An
// absent sender or another type gives an empty paragraph, never an empty string.
QString senderNameLine(const std::shared_ptr<SenderFDTO>& sender, int nameSize, int companySize, bool withCompany)
{
    QString runs;
    const auto bold = [&](const QString& text) {
        // The two-argument arg() fills both places in one pass, so a name that itself contains
        // "%1" stays as typed. Escaping keeps a "<" in a name from being read as markup.
        return QStringLiteral("<span fontWeight=\"bold\" fontSize=\"%1\">%2</span>").arg(QString::number(nameSize), text.toHtmlEscaped());
    };
    if (sender && sender->senderType == USER) {
        const auto user = senderUser(sender);
        const auto display = user ? user->displayName : nullptr;
        runs = bold(display ? display->name : QString());
        // The space between the two runs belongs to the company's run, so a name without a company
        // has no trailing blank.
        if (withCompany && display && !display->company.isEmpty())
            runs += QStringLiteral("<span fontWeight=\"normal\" fontSize=\"%1\"> %2</span>")
                        .arg(QString::number(companySize), display->company.toHtmlEscaped());
    } else if (sender && sender->senderType == BOOTH) {
        const auto booth = sender->boothInfo;
        runs = bold(booth && booth->boothName ? booth->boothName->displayName : QString());
    }
    // ConversationItemRenderer::showSender() looks for this bare paragraph tag to colour the line
    // on hover; with an attribute added here its replacement would find nothing.
    return QStringLiteral("<TextFlow><p>") + runs + QStringLiteral("</p></TextFlow>");
}

QString renameNoteFont(const QString& text)
{
    // The closing quote is part of the pattern, so a longer font name that only begins this way is
    // left alone; the replacement puts the quote back. Being static, the expression is compiled
    // once.
    static const QRegularExpression old(QStringLiteral("VidevorozUreridedAveva\""),
                                        QRegularExpression::CaseInsensitiveOption);
    QString renamed = text;
    renamed.replace(old, QStringLiteral("HelveticaEmbedded\""));
    return renamed;
}

// BriefcaseRow

BriefcaseRow::BriefcaseRow(const BriefcaseRowStyle& style, QString tapEvent, QWidget* parent)
    : Component(parent), _st(style), _tapEvent(std::move(tapEvent))
{
    setCursor(Qt::PointingHandCursor);
    // The states have to exist before setCurrentState() can choose one.
    for (const QString& state : {NORMAL, HOVERED, SELECTED})
        addState(State(state));
    setCurrentState(NORMAL);
    // apply() and stateApplied() are left to the derived rows, which create the widgets they write
    // to, so both wait for this event. The record goes in first and the state after it, and the
    // state is applied even when no record has come.
    addEventListener(QString::fromLatin1(CREATION_COMPLETE), this, [this](Event&) {
        if (_pending) {
            _pending = false;
            apply();
        }
        stateApplied();
    });
    addEventListener(QString::fromLatin1(CURRENT_STATE_CHANGE), this, [this](Event&) {
        // A state change before creation finds no children to restyle; the CREATION_COMPLETE
        // listener above catches up with it.
        if (isCreationComplete())
            stateApplied();
        update();
    });
}

// Several calls before creation end in a single apply(), which reads the record as it is by then.
void BriefcaseRow::refresh()
{
    if (isCreationComplete())
        apply();
    else
        _pending = true;
}

void BriefcaseRow::mousePressEvent(QMouseEvent* event)
{
    // Accepting the press makes this row the receiver of the matching release.
    event->accept();
    // A press counts as hovering, so a touch, which brings no pointer over the row beforehand,
    // shows the action buttons too.
    setCurrentState(HOVERED);
}

void BriefcaseRow::mouseReleaseEvent(QMouseEvent* event)
{
    // Dragging off the row before letting go cancels the tap, and the other mouse buttons do not
    // tap.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        tapped();
}

// Makes the empty holder that showButtonsWhileHovered() fills, so a row calls it in
// createChildren(), before its first stateApplied().
QWidget* BriefcaseRow::createActionButtons(int spacing)
{
    _actionButtons = new QWidget(this);
    _actionButtons->setObjectName(QStringLiteral("actionButtons"));
    Stack::row(_actionButtons, {.padding = {}, .spacing = spacing, .align = {}});
    return _actionButtons;
}

// Buttons are created when hovering begins and destroyed when it ends, so a long list does not
// carry a set for each row. _deleteBtn doubles as the sign that the set exists: repeated calls in
// the same state do nothing. makeOwn runs first, which puts a row's own buttons before Delete.
void BriefcaseRow::showButtonsWhileHovered(const QString& deleteEvent, const std::function<void()>& makeOwn)
{
    if (isHovered() && !_deleteBtn) {
        if (makeOwn)
            makeOwn();
        _deleteBtn = new RowIconButton(QStringLiteral("deleteBtn"), _st.actionIcon, _actionButtons);
        _deleteBtn->setIcon(QStringLiteral("delete"), _st.action);
        _deleteBtn->setToolTip(caption("attendee.files.delete", "Delete"));
        _deleteBtn->setAction([this, deleteEvent] { dispatchEvent(deleteEvent, true); });
        _actionButtons->layout()->addWidget(_deleteBtn);
        // A child added to a parent that is already visible stays hidden until it is shown.
        _deleteBtn->show();
    } else if (!isHovered() && _deleteBtn) {
        // This also removes what makeOwn added. The layout is no widget, so it survives for the
        // next hover.
        qDeleteAll(_actionButtons->findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
        _deleteBtn = nullptr;
    }
}

// The event comes from the derived row's constructor: contacts and conversations pass VIEW_EVENT,
// courses CONTINUE_EVENT.
void BriefcaseRow::tapped() { dispatchEvent(_tapEvent, true); }

void BriefcaseRow::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // The fill goes first, so that the rule stays visible on a hovered row.
    if (isHovered())
        p.fillRect(rect(), _st.hover);
    platform::ui::paintRule(p, rect(), _st.rule);
}

// ContactItemRenderer

ContactItemRenderer::ContactItemRenderer(QWidget* parent, const BriefcaseRowStyle& style)
    : BriefcaseRecordRow(style, VIEW_EVENT, parent)
{
}

RowIconButton* ContactItemRenderer::chatBtn() const { return _chatBtn; }

void ContactItemRenderer::createChildren()
{
    _userIcon = new infra::UserImageSmartLoader(this);
    _userIcon->setObjectName(QStringLiteral("userIcon"));
    _userIcon->setFixedSize(_st.picture, _st.picture);
    _statusIcon = fixedPicture(this, QStringLiteral("statusIcon"), QSize(_st.statusIcon, _st.statusIcon));
    _name = new Label(this);
    _name->setObjectName(QStringLiteral("nameLabel"));
    _name->setStyle(_st.name);
    _title = new Label(this);
    _title->setObjectName(QStringLiteral("titleLabel"));
    _title->setStyle(_st.detail);
    _company = new Label(this);
    _company->setObjectName(QStringLiteral("companyLabel"));
    _company->setStyle(_st.detail);
    _cardIcon = fixedPicture(this, QStringLiteral("businessCardIcon"), _st.cardIcon);
    _cardIcon->setImage(pictureOf(_st.card, _st.cardIcon));
    // Lets a press on the card fall through to the row, where it counts as a tap.
    _cardIcon->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Has to come before the layout below, which takes the holder from actionButtons().
    createActionButtons(_st.spacing / 2);

    auto row = Stack::row(this, {.padding = _st.padding, .spacing = _st.spacing, .align = {}});
    row.add(_userIcon, Qt::AlignVCenter);
    auto text = row.column({.padding = {}, .spacing = _st.spacing / 4, .align = {}});
    text.row({.padding = {}, .spacing = _st.spacing / 2, .align = {}})
        .add(_statusIcon, Qt::AlignVCenter)
        .add(_name, Qt::AlignVCenter)
        .rest();
    text.add(_title);
    text.add(_company);
    row.add(_cardIcon, Qt::AlignVCenter);
    row.add(actionButtons(), Qt::AlignVCenter);
}

void ContactItemRenderer::apply()
{
    // Without a contact the widgets keep what they last showed.
    if (!_data || !_data->contact)
        return;
    const auto user = _data->contact->userInfo;
    const auto display = user ? user->displayName : nullptr;
    _name->setText(display ? display->name : QString());
    const QString title = display ? display->title : QString();
    const QString company = display ? display->company : QString();
    _title->setText(title);
    // A hidden label takes no room in the column, so a contact without a title or company leaves
    // no blank line.
    _title->setVisible(!title.isEmpty());
    _company->setText(company);
    _company->setVisible(!company.isEmpty());
    _userIcon->setSource(user ? user->avatarUrl : QString());
    // Only "OFFLINE" counts as offline here; the chat needs exactly "ONLINE".
    _onlineShown = !(user && user->onlineStatus == OFFLINE);
    // A contact without a user record, or with a status that is neither of the two known ones,
    // therefore gets the online icon and still no chat button.
    showStatus(_statusIcon, _st, _onlineShown);
    _cardIcon->setVisible(_data->contact->businessCardReceived);
    updateChatButton();
}

// _chatVisible is kept apart from the button because the button usually does not exist yet:
// stateApplied() reads the value when hovering creates it, and a button already there is updated
// at once.
void ContactItemRenderer::updateChatButton()
{
    const auto user = _data && _data->contact ? _data->contact->userInfo : nullptr;
    _chatVisible = _data && _data->isChatEnabled && user && user->onlineStatus == ONLINE;
    // The button exists only while hovered; it takes the value when it comes.
    if (_chatBtn)
        _chatBtn->setVisible(_chatVisible);
}

void ContactItemRenderer::stateApplied()
{
    _name->setStyle(isHovered() ? _st.nameHovered : _st.name);
    // The function runs only when a new set of buttons is made, not on each state change.
    showButtonsWhileHovered(DELETE_EVENT, [this] {
        _chatBtn = new RowIconButton(QStringLiteral("chatBtn"), _st.actionIcon, actionButtons());
        _chatBtn->setToolTip(caption("attendee.briefcase.contacts.chat", "Chat"));
        _chatBtn->setIcon(QStringLiteral("chat"), _st.action);
        _chatBtn->setAction([this] { dispatchEvent(CHAT_EVENT, true); });
        actionButtons()->layout()->addWidget(_chatBtn);
        _chatBtn->setVisible(_chatVisible);
    });
    if (_chatBtn)
        _chatBtn->update();
}

// ConversationItemRenderer

ConversationItemRenderer::ConversationItemRenderer(QWidget* parent, const BriefcaseRowStyle& style)
    : BriefcaseRecordRow(style, VIEW_EVENT, parent)
{
}

void ConversationItemRenderer::createChildren()
{
    _senderIcon = new infra::UserImageSmartLoader(this);
    _senderIcon->setObjectName(QStringLiteral("senderIcon"));
    _senderIcon->setFixedSize(_st.picture, _st.picture);
    _statusIcon = fixedPicture(this, QStringLiteral("statusIcon"), QSize(_st.statusIcon, _st.statusIcon));
    _displayName = new infra::BaseRichText(this);
    _displayName->setObjectName(QStringLiteral("displayName"));
    // A long name with its company is held to one line.
    _displayName->setMaxDisplayedLines(1);
    _lastNoteText = new infra::BaseHTMLText(this);
    _lastNoteText->setObjectName(QStringLiteral("lastNoteText"));
    _lastNoteText->setAttribute(Qt::WA_TransparentForMouseEvents);
    _timestamp = new Label(this);
    _timestamp->setObjectName(QStringLiteral("timestampLabel"));
    _timestamp->setStyle(_st.detail);
    createActionButtons(0);
    // The text widgets leave presses to the row, so a tap on the name or the note opens the
    // conversation as well.
    _displayName->setAttribute(Qt::WA_TransparentForMouseEvents);

    auto row = Stack::row(this, {.padding = _st.padding, .spacing = _st.spacing, .align = {}});
    row.add(_senderIcon, Qt::AlignTop);
    auto text = row.column({.padding = {}, .spacing = _st.spacing / 4, .align = {}});
    text.row({.padding = {}, .spacing = _st.spacing / 2, .align = {}})
        .add(_statusIcon, Qt::AlignVCenter)
        .fill(_displayName);
    text.add(_lastNoteText);
    text.add(_timestamp);
    row.add(actionButtons(), Qt::AlignVCenter);
}

// Runs for a new record and again on each state change, since the hover colour is part of the
// markup and the line has to be rebuilt to gain or lose it. Both callers make sure _data is set.
void ConversationItemRenderer::showSender()
{
    const auto sender = _data->senderInfo;
    QString line = senderNameLine(sender, _st.nameSize, _st.companySize);
    // Only the tag written by senderNameLine() can match: the same characters in a name were
    // escaped there.
    if (isHovered())
        line.replace(QStringLiteral("<p>"), QStringLiteral("<p color=\"%1\">").arg(_st.nameHoveredColour.name()));
    _displayName->setText(line);
    if (sender && sender->senderType == USER) {
        const auto user = senderUser(sender);
        _senderIcon->setSource(user ? user->avatarUrl : QString());
        // Stricter than the contact row: a missing user or any status other than "ONLINE" shows as
        // offline here.
        _onlineShown = user && user->onlineStatus == ONLINE;
        showStatus(_statusIcon, _st, _onlineShown);
        // Needed because the same row may have shown a booth before, which hides the icon.
        _statusIcon->show();
    } else if (sender && sender->senderType == BOOTH) {
        _statusIcon->hide();
    }
}

void ConversationItemRenderer::apply()
{
    if (!_data)
        return;
    showSender();
    // The newest note comes first in a conversation. With no notes, both the text and the time are
    // emptied, so nothing of an earlier record remains.
    const auto latest = _data->messages.isEmpty() ? nullptr : _data->messages.first();
    _bold = !_data->read;
    QString html = latest ? renameNoteFont(latest->text) : QString();
    // Unread: the whole note in bold, whatever its own markup says.
    if (_bold && !html.isEmpty())
        html = QStringLiteral("<b>") + html + QStringLiteral("</b>");
    _lastNoteText->setText(html);
    _timestamp->setText(latest && latest->receivedDate ? latest->receivedDate->dateDisplayName : QString());
}

void ConversationItemRenderer::stateApplied()
{
    // The base row calls this on creation even when no record has arrived.
    if (_data)
        showSender();
    showButtonsWhileHovered(DELETE_EVENT);
}

// CourseBriefcaseItemRenderer

CourseBriefcaseItemRenderer::CourseBriefcaseItemRenderer(QWidget* parent, const BriefcaseRowStyle& style)
    : BriefcaseRecordRow(style, CONTINUE_EVENT, parent)
{
    // Makes Qt repaint the row when the pointer enters or leaves it.
    setAttribute(Qt::WA_Hover);
}

void CourseBriefcaseItemRenderer::createChildren()
{
    _image = new infra::UserImageSmartLoader(this);
    _image->setObjectName(QStringLiteral("image"));
    _image->setFixedSize(_st.picture, _st.picture);
    _name = new Label(this);
    _name->setObjectName(QStringLiteral("nameLabel"));
    _name->setStyle(_st.name);
    _status = new Label(this);
    _status->setObjectName(QStringLiteral("statusLabel"));
    _status->setStyle(_st.status);
    _date = new Label(this);
    _date->setObjectName(QStringLiteral("dateLabel"));
    _date->setStyle(_st.detail);
    auto* check = fixedPicture(this, QStringLiteral("completedImage"), QSize(_st.checkIcon, _st.checkIcon));
    check->setImage(pictureOf(_st.check, QSize(_st.checkIcon, _st.checkIcon)));
    // Keeps its room while invisible.
    QSizePolicy keep = check->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    check->setSizePolicy(keep);
    _completedImage = check;
    _scoreTitle = new Label(caption("attendee.briefcase.course.score", "Score:"), this);
    _scoreTitle->setObjectName(QStringLiteral("scoreTitle"));
    _scoreTitle->setStyle(_st.detail);
    _scoreValue = new Label(this);
    _scoreValue->setObjectName(QStringLiteral("scoreValue"));
    _scoreValue->setStyle(_st.status);
    _creditsGroup = new QWidget(this);
    _creditsGroup->setObjectName(QStringLiteral("creditsGroup"));
    _creditsTitle = new Label(caption("attendee.briefcase.course.credits", "Credits:"), _creditsGroup);
    _creditsTitle->setObjectName(QStringLiteral("creditsTitle"));
    _creditsTitle->setStyle(_st.detail);
    _creditsData = new Label(_creditsGroup);
    _creditsData->setObjectName(QStringLiteral("creditsData"));
    _creditsData->setStyle(_st.detail);
    // The filter lets the row treat this label as a link, while updateCredits() says it is one.
    _creditsData->installEventFilter(this);
    Stack::row(_creditsGroup, {.padding = {}, .spacing = _st.spacing / 2, .align = {}})
        .add(_creditsTitle)
        .add(_creditsData)
        .rest();
    _continueBtn = new ButtonAttendee(this);
    _continueBtn->setObjectName(QStringLiteral("continueBtn"));
    _continueBtn->setLabel(caption("attendee.briefcase.course.continue", "Continue"));
    _continueBtn->hide();
    _continueBtn->addEventListener(QString::fromLatin1(Button::CLICK), this, [this](Event& e) {
        // The button's click ends here and goes on as CONTINUE_EVENT, the same event a tap on the
        // row gives, so a listener needs to know only the one.
        e.stopPropagation();
        dispatchEvent(CONTINUE_EVENT, true);
    });

    auto row = Stack::row(this, {.padding = _st.padding, .spacing = _st.spacing, .align = {}});
    row.add(_image, Qt::AlignVCenter);
    auto text = row.column({.padding = {}, .spacing = _st.spacing / 4, .align = {}});
    text.add(_name);
    text.row({.padding = {}, .spacing = _st.spacing / 2, .align = {}}).add(_status).add(_date).rest();
    text.row({.padding = {}, .spacing = _st.spacing / 2, .align = {}})
        .add(_scoreTitle)
        .add(_scoreValue)
        .add(_creditsGroup)
        .rest();
    row.add(_completedImage, Qt::AlignVCenter);
    row.add(_continueBtn, Qt::AlignVCenter);
}

// Chooses text and colour together. "PASS" and "CERTIFIED" read the same; "EXPIRED" and "FAILED"
// share a colour but not a text. An empty state, an unlisted one and a missing record read as in
// progress.
void CourseBriefcaseItemRenderer::setCourseStatusTextAndColor()
{
    const QString state = _data ? _data->courseState : QString();
    // A copy: the colour set below must not reach the style shared with the other labels.
    LabelStyle style = _st.status;
    QString text;
    if (state == QLatin1String("PASS") || state == QLatin1String("CERTIFIED")) {
        text = caption("attendee.briefcase.course.completed", "Course Completed");
        style.color = _st.completed;
    } else if (state == QLatin1String("EXPIRED")) {
        text = caption("attendee.briefcase.course.expired", "Course Expired");
        style.color = _st.closed;
    } else if (state == QLatin1String("NOT_AVAILABLE")) {
        text = caption("attendee.briefcase.course.enrolled", "Enrolled");
        style.color = _st.enrolled;
    } else if (state == QLatin1String("FAILED")) {
        text = caption("attendee.briefcase.course.failed", "Course Closed");
        style.color = _st.closed;
    } else {
        text = caption("attendee.briefcase.course.in.progress", "In Progress");
        style.color = _st.closed;
    }
    _statusColor = style.color;
    _status->setStyle(style);
    _status->setText(text);
}

// Shows the first that applies. Credits of 1.5 give "1.5"; without a positive total, one credit
// type with the single value 2 gives "2"; several types, or one with several values, give a link
// to the list; no types hide the group. Needs _data, which apply() has checked.
void CourseBriefcaseItemRenderer::updateCredits()
{
    // The link's state, style and cursor are reset first, or a row that showed a link before would
    // keep it under a plain number.
    _creditsLink = false;
    _creditsData->setStyle(_st.detail);
    _creditsData->setCursor(Qt::ArrowCursor);
    const double credits = _data->credits;
    if (!std::isnan(credits) && credits > 0) {
        _creditsData->setText(plainDecimal(credits));
        _creditsGroup->show();
        return;
    }
    const auto& types = _data->creditTypesList;
    if (types.isEmpty()) {
        _creditsGroup->hide();
        return;
    }
    const auto first = types.first();
    // A null entry or a type without values also fails this test and leads to the link.
    if (types.size() == 1 && first && first->creditPointsList.size() == 1) {
        _creditsData->setText(plainDecimal(first->creditPointsList.first()));
    } else {
        _creditsLink = true;
        _creditsData->setStyle(_st.link);
        _creditsData->setCursor(Qt::PointingHandCursor);
        _creditsData->setText(caption("attendee.briefcase.course.item.show.credit.list", "Show credit list"));
    }
    _creditsGroup->show();
}

void CourseBriefcaseItemRenderer::apply()
{
    if (!_data)
        return;
    _name->setText(_data->name ? _data->name->displayName : QString());
    _image->setSource(_data->courseImageUrl);
    setCourseStatusTextAndColor();
    // The dash ties the date to the status text before it on the same line, so it is left out
    // together with an absent or empty date.
    _date->setText(_data->endDate && !_data->endDate->dateDisplayName.isEmpty()
                       ? QStringLiteral("- ") + _data->endDate->dateDisplayName
                       : QString());
    // Set before the score and the button below, which depend on it; enterEvent() reads it later
    // too.
    _completed = _data->courseState == QLatin1String("PASS") || _data->courseState == QLatin1String("CERTIFIED");
    _completedImage->setVisible(_completed);
    const double grade = _data->studentCourseGrade;
    // The score shows only for a completed course with a grade above zero: 85.5 gives "85.5%",
    // while 0 or NaN hides both title and value.
    const bool score = _completed && !std::isnan(grade) && grade > 0;
    _scoreValue->setText(score ? plainDecimal(grade) + QLatin1Char('%') : QString());
    _scoreTitle->setVisible(score);
    _scoreValue->setVisible(score);
    updateCredits();
    // A record can arrive while the pointer already rests on the row; no enter event follows then,
    // so the button's state is worked out here as well.
    _continueBtn->setVisible(underMouse() && !_completed);
}

void CourseBriefcaseItemRenderer::enterEvent(QEnterEvent* event)
{
    BriefcaseRow::enterEvent(event);
    // The pointer may enter before createChildren() has made the button. Its visibility then comes
    // from apply(), which asks underMouse().
    if (_continueBtn)
        _continueBtn->setVisible(!_completed);
}

void CourseBriefcaseItemRenderer::leaveEvent(QEvent* event)
{
    BriefcaseRow::leaveEvent(event);
    if (_continueBtn)
        _continueBtn->hide();
}

// Acts only while the credits are a link; over a plain number the events go their normal way.
bool CourseBriefcaseItemRenderer::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == _creditsData && _creditsLink) {
        if (event->type() == QEvent::MouseButtonPress) {
            // Returning true keeps the press from the label, and accepting it keeps Qt from
            // offering it to the row next, where it would begin a tap.
            event->accept();
            return true;
        }
        if (event->type() == QEvent::MouseButtonRelease) {
            creditsPressed();
            return true;
        }
    }
    return BriefcaseRow::eventFilter(watched, event);
}

void CourseBriefcaseItemRenderer::creditsPressed()
{
    // Stops here: the row dispatches no CONTINUE_EVENT for it.
    if (_creditsLink)
        dispatchEvent(SHOW_MULTI_CREDITS_CLICKED, true);
}

// NoteItemRenderer

NoteItemRenderer::NoteItemRenderer(QString myUserPk, QWidget* parent, const BriefcaseRowStyle& style)
    : Component(parent), _st(style), _myUserPk(std::move(myUserPk))
{
    addEventListener(QString::fromLatin1(CREATION_COMPLETE), this, [this](Event&) {
        if (_pending) {
            _pending = false;
            apply();
        }
    });
}

void NoteItemRenderer::setData(std::shared_ptr<NoteFDTO> data)
{
    // A null is ignored and the earlier note stays. _data therefore never goes back to null, and
    // as _pending is set only here, apply() can read it unchecked.
    if (!data)
        return;
    _data = std::move(data);
    if (isCreationComplete())
        apply();
    else
        _pending = true;
}

void NoteItemRenderer::createChildren()
{
    // Holds the bubble's contents under one layout. The two pointers below are children of the row
    // itself, because they lie outside the bubble and place() moves them.
    _dataGroup = new QWidget(this);
    _dataGroup->setObjectName(QStringLiteral("dataGroup"));
    _senderIcon = new infra::UserImageSmartLoader(_dataGroup);
    _senderIcon->setObjectName(QStringLiteral("senderIcon"));
    _senderIcon->setFixedSize(_st.picture, _st.picture);
    _statusIcon = fixedPicture(_dataGroup, QStringLiteral("statusIcon"), QSize(_st.statusIcon, _st.statusIcon));
    _displayName = new infra::BaseRichText(_dataGroup);
    _displayName->setObjectName(QStringLiteral("displayName"));
    _timestamp = new Label(_dataGroup);
    _timestamp->setObjectName(QStringLiteral("timestampLabel"));
    _timestamp->setStyle(_st.detail);
    _text = new infra::BaseHTMLText(_dataGroup);
    _text->setObjectName(QStringLiteral("lastNoteText"));
    // Limited, the view shows the sanitised note as plain text.
    _text->setMaxDisplayedLines(NOTE_LINES);
    _text->setAttribute(Qt::WA_TransparentForMouseEvents);
    const QSize pointer = _st.notePointer;
    _left = fixedPicture(this, QStringLiteral("noteFromLeftIndicator"), pointer);
    _right = fixedPicture(this, QStringLiteral("noteFromRightIndicator"), pointer);
    auto column = Stack::column(_dataGroup, {.padding = _st.padding, .spacing = _st.spacing / 4, .align = {}});
    auto head = column.row({.padding = {}, .spacing = _st.spacing / 2, .align = {}});
    head.add(_senderIcon, Qt::AlignTop);
    head.add(_statusIcon, Qt::AlignVCenter);
    head.fill(_displayName);
    column.add(_timestamp);
    column.add(_text);
}

void NoteItemRenderer::apply()
{
    const auto sender = _data->senderInfo;
    const auto user = senderUser(sender);
    // An unknown own key must match nothing; without the test for empty, a note whose sender has
    // an empty key would count as the reader's own.
    _own = user && !_myUserPk.isEmpty() && user->userPk == _myUserPk;
    const infra::AttendeePalette& p = infra::attendeePalette();
    _fill = _own ? p.noteOwnFill : p.noteOtherFill;
    _stroke = _own ? p.noteOwnBorder : p.noteOtherBorder;
    // Tinted with the bubble's fill, so that pointer and bubble look like one shape; _fill has to
    // be set before this.
    _left->setImage(_st.noteFromLeft.tinted(_fill).image(_left->size() * 2));
    _right->setImage(_st.noteFromRight.tinted(_fill).image(_right->size() * 2));
    _left->setVisible(!_own);
    _right->setVisible(_own);
    _statusIcon->setVisible(!_own);
    _displayName->setText(senderNameLine(sender, _st.nameSize, _st.companySize));
    if (sender && sender->senderType == USER) {
        _senderIcon->setSource(user ? user->avatarUrl : QString());
        // One's own notes show no status icon, so its picture is left as it is.
        if (!_own) {
            _onlineShown = user && user->onlineStatus == ONLINE;
            showStatus(_statusIcon, _st, _onlineShown);
        }
    } else if (sender && sender->senderType == BOOTH) {
        // A booth has no online status to show; this overrides the visibility set above for notes
        // that are not one's own.
        _statusIcon->hide();
    }
    _timestamp->setText(_data->receivedDate ? _data->receivedDate->dateDisplayName : QString());
    // Other attendees' HTML, as its plain text (or as it came when it does not read).
    _text->setText(_data->text);
    // A new note may change sides, so the bubble is moved even though the row's size is the same.
    // updateGeometry() then has the list ask for the height again, and update() repaints the frame
    // in the new colours.
    place();
    updateGeometry();
    update();
}

// The bubble takes four fifths of the width and leaves room for a pointer at its outer side. In a
// row 500 wide with a pointer of 10 it is 400 wide, starting at 10 for others' notes and at 90 for
// one's own. Half a spacing stays free below it as the gap to the next note.
QRect NoteItemRenderer::bubbleRect() const
{
    const int pointer = _left ? _left->width() : 0;
    const int w = width() * 4 / 5;
    return _own ? QRect(width() - pointer - w, 0, w, height() - _st.spacing / 2)
                : QRect(pointer, 0, w, height() - _st.spacing / 2);
}

void NoteItemRenderer::place()
{
    if (!_dataGroup)
        return;
    const QRect bubble = bubbleRect();
    _dataGroup->setGeometry(bubble);
    // The pointers overlap the bubble by one pixel and so cover its border where they join. With
    // the bubble from 10 to 409 and a pointer 10 wide, the left one covers 1 to 10; QRect::right()
    // is the last pixel inside, so the right one starts at 409.
    _left->move(bubble.left() - _left->width() + 1, _st.padding.top());
    _right->move(bubble.right(), _st.padding.top());
}

int NoteItemRenderer::heightForWidth(int width) const
{
    // Before the children exist the answer is an estimate: one picture between the top and bottom
    // padding.
    if (!_dataGroup || !_dataGroup->layout())
        return _st.picture + _st.padding.top() + _st.padding.bottom();
    const int pointer = _left ? _left->width() : 0;
    Q_UNUSED(pointer);
    // Has to mirror bubbleRect(): the same four fifths for the text to wrap in and the same half
    // spacing below. A row 500 wide asks the layout for its height at 400; if the two differed,
    // the text would be cut or leave a gap.
    return _dataGroup->layout()->heightForWidth(width * 4 / 5) + _st.spacing / 2;
}

void NoteItemRenderer::resizeEvent(QResizeEvent* event)
{
    Component::resizeEvent(event);
    // The row has no layout of its own, so the bubble and its pointers follow a new size only
    // through this call.
    place();
}

void NoteItemRenderer::paintEvent(QPaintEvent*)
{
    // Without a note there is no bubble, only an empty row.
    if (!_data)
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(_stroke, 1));
    p.setBrush(_fill);
    // A pen one wide is centred on its path. Moving the path in by half a pixel makes the border
    // cover whole pixels, so it is neither blurred nor cut off at the row's edge.
    p.drawRoundedRect(QRectF(bubbleRect()).adjusted(0.5, 0.5, -0.5, -0.5), _st.noteRadius, _st.noteRadius);
}

} // namespace vx::attendee::briefcase
