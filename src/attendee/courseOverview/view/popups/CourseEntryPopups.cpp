/*
 * Builds three course popups (unfinished prerequisites, preliminaries to agree to, enrolment
 * confirmation) and connects them to the rest of the application. Each view creates its widgets
 * from its constructor through initialize(), its mediator's init() fills in the payload if there
 * is one, and setupUnprivileged() attaches the button listeners. User actions leave as
 * notifications, and closePopupHandler() ends a popup. The two free functions at the end give
 * other course popups a common way to handle a refusal and a changed course state.
 */
#include "attendee/courseOverview/view/popups/CourseEntryPopups.h"

#include "attendee/courseOverview/CourseOverviewNotificationNames.h"
#include "attendee/courseOverview/model/interfaces/CourseDataProxyI.h"
#include "attendee/infra/AttendeeNotificationNames.h"
#include "attendee/infra/view/components/ButtonAttendee.h"
#include "common/infra/model/CaptionDictionary.h"
#include "common/infra/model/ChangeLocationPayload.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "common/infra/view/style/AttendeePalette.h"
#include "platform/mvc/Facade.h"
#include "platform/ui/Button.h"
#include "platform/ui/Event.h"
#include "platform/ui/Icon.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Layout.h"
#include "platform/ui/PopupContent.h"
#include <QLayout>
#include "platform/ui/RichTextView.h"
#include "platform/ui/Scale.h"
#include "platform/ui/style/TextRamp.h"
#include "proxy/flashproxy/features/course/pub/CourseRecords.h"
#include "proxy/flashproxy/infra/constants/ServerConstants.h"
#include "proxy/flashproxy/infra/data/InfraRecords.h"
#include "proxy/flashproxy/infra/exceptions/ServerExceptions.h"

#include <QEvent>
#include <QScrollArea>
#include <QScrollBar>

namespace vx::attendee::courseOverview {

namespace ui = platform::ui;
using infra::caption;
using platform::ui::Event;

namespace {

// The parent owns the button through Qt's object tree, so the views keep plain pointers and delete
// nothing themselves.
ButtonAttendee* button(const QString& label, QWidget* parent)
{
    auto* b = new ButtonAttendee(parent);
    b->setLabel(label);
    return b;
}

} // namespace

// Built on the first call and kept until the program ends, which is why views may hold a reference
// to it. Scale, palette and fonts are read at that moment, so a later change to them does not
// reach this object.
const CoursePopupStyle& CoursePopupStyle::standard()
{
    static const CoursePopupStyle style = [] {
        CoursePopupStyle st;
        const auto& palette = infra::attendeePalette();
        st.padding = ui::scaled(QMargins(14, 12, 14, 12));
        st.spacing = ui::scaled(10);
        st.width = ui::scaled(420);
        st.textHeight = ui::scaled(220);
        st.picture = ui::scaled(QSize(60, 40));
        st.check = ui::scaled(QSize(36, 36));
        st.passed = ui::Icon(QStringLiteral(":/assets/attendee/courseOverview/complete.svg"), infra::attendeePalette().coursePassed);
        st.rowHeight = ui::scaled(48);
        st.titleSize = ui::scaled(16);
        st.largeTitleSize = ui::scaled(20);
        st.scheduledDialog = ui::scaled(QSize(400, 95));
        st.noCertificateWidth = ui::scaled(340);
        st.heading.font = ui::textRamp().title(QFont::Bold);
        st.heading.color = palette.text;
        st.heading.wordWrap = true;
        st.text.font = ui::textRamp().body();
        st.text.color = palette.text;
        st.text.wordWrap = true;
        // Copied from the finished text style, so this has to stay below the three lines that fill
        // st.text. Just the wrapping and the colour differ afterwards.
        st.link = st.text;
        st.link.wordWrap = false;
        st.link.color = palette.courseLink;
        return st;
    }();
    return style;
}

PrerequisitesListItemRenderer::PrerequisitesListItemRenderer(QWidget* parent, const CoursePopupStyle& style)
    : Component(parent), _st(style)
{
    // Called here and not left to the base constructor, where a virtual call would not reach this
    // class's createChildren(). The style reference is bound by now, and createChildren() reads
    // it.
    initialize();
}

void PrerequisitesListItemRenderer::createChildren()
{
    _image = new ui::ImageView(this);
    _image->setFixedSize(_st.picture);
    _courseName = new ui::Label(this);
    _courseName->setStyle(_st.text);
    _visit = new ui::Label(caption("attendee.course.overview.prerequisites.visit", "Go to course"), this);
    _visit->setObjectName(QStringLiteral("visitButton"));
    _visit->setStyle(_st.link);
    _visit->setCursor(Qt::PointingHandCursor);
    // The link is a plain label without a click event of its own. The filter lets eventFilter()
    // see its mouse releases.
    _visit->installEventFilter(this);
    // A fixed height keeps rows with and without a picture equally tall.
    setFixedHeight(_st.rowHeight);
    ui::Stack::row(this, {.spacing = _st.spacing})
        .add(_image, Qt::AlignVCenter)
        .fill(_courseName, Qt::AlignVCenter)
        .add(_visit, Qt::AlignVCenter);
}

// Accepts null: the picture is hidden and the name is empty. A record without an image path also
// hides the picture, and one without a name record shows an empty name.
void PrerequisitesListItemRenderer::setData(const std::shared_ptr<flashproxy::course::CoursePrerequisiteLinkFDTO>& data)
{
    _data = data;
    const bool picture = data && !data->courseImage.isEmpty();
    _image->setVisible(picture);
    if (picture)
        _image->setSource(data->courseImage);
    _courseName->setText(data && data->name ? data->name->displayName : QString());
}

bool PrerequisitesListItemRenderer::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == _visit && event->type() == QEvent::MouseButtonRelease) {
        // The event bubbles, because the mediator listens on the whole view and not on each row.
        // It lives on the stack, so a listener has to take what it needs before it returns.
        Event visit(VISIT_EVENT, true);
        dispatchEvent(visit);
    }
    // The release is passed on after the dispatch, so the label still gets its normal mouse
    // handling.
    return Component::eventFilter(watched, event);
}

PrerequisitesView::PrerequisitesView(QWidget* parent, const CoursePopupStyle& style) : Component(parent), _st(style)
{
    setObjectName(QStringLiteral("PrerequisitesView"));
    initialize();
}

void PrerequisitesView::createChildren()
{
    auto* heading = new ui::Label(
        caption("attendee.course.overview.prerequisites.heading", "Please complete these courses before you begin:"), this);
    heading->setStyle(_st.heading);
    _list = new QWidget(this);
    ui::Stack::column(_list);
    _close = button(caption("attendee.course.overview.prerequisites.close", "Close"), this);
    _close->setObjectName(QStringLiteral("closeButton"));
    ui::PopupContent(this, _st.body(), _st.width).add(heading).add(_list).buttons({_close});
}

// Replaces all rows. The old ones are deleted at once and not with deleteLater(), so don't call
// this from a listener of a row's own event: the row would be destroyed while it is still
// dispatching.
void PrerequisitesView::setPrerequisites(const Prerequisites& list)
{
    for (PrerequisitesListItemRenderer* row : _rows)
        delete row;
    _rows.clear();
    for (const auto& prerequisite : list) {
        auto* row = new PrerequisitesListItemRenderer(_list, _st);
        row->setData(prerequisite);
        _list->layout()->addWidget(row);
        // Qt leaves a child hidden when it is added to a parent that is already visible, so the
        // row is shown explicitly.
        row->show();
        _rows << row;
    }
    // The number of rows has changed, so the popup is fitted to its new content.
    adjustSize();
}

void PrerequisitesViewMediator::init(Event*)
{
    if (PrerequisitesView* view = typedView(); view && payload()) {
        // The list holds shared pointers, so the full image address is written into the payload's
        // own records. It has to happen before setPrerequisites(), whose rows read the image path
        // as soon as they get their data.
        for (const auto& prerequisite : *payload())
            if (prerequisite && !prerequisite->courseImage.isEmpty())
                prerequisite->courseImage = addStaticUrl(prerequisite->courseImage);
        view->setPrerequisites(*payload());
    }
    // Reached with or without a payload, so a popup that has no courses to list still finishes its
    // start.
    initDone();
}

void PrerequisitesViewMediator::setupUnprivileged()
{
    PrerequisitesView* view = typedView();
    if (!view)
        return;
    // A weak pointer ties the listeners to the mediator without keeping it alive.
    const std::weak_ptr<void> owner = weak_from_this();
    view->closeButton()->addEventListener(QString::fromLatin1(ui::Button::CLICK), owner,
                                          guarded([this](Event&) { closePopupHandler(); }));
    view->addEventListener(PrerequisitesListItemRenderer::VISIT_EVENT, owner, guarded([this](Event& event) {
        event.stopPropagation();
        // One listener serves all rows, and the event's target tells which one was used. A target
        // that is no row, or a row without data, is ignored.
        auto* row = qobject_cast<PrerequisitesListItemRenderer*>(event.target());
        const auto prerequisite = row ? row->data() : nullptr;
        if (!prerequisite)
            return;
        // A course in the same venue is opened by a change of location, built from its key and
        // node id. For any other course just an alert is sent. Neither branch closes the popup
        // itself.
        if (prerequisite->sameVenue)
            sendNotification(AttendeeNotificationNames::CHANGE_LOCATION,
                             std::make_shared<infra::ChangeLocationPayload>(
                                 prerequisite->coursePK, flashproxy::LocationTypeConstants::COURSE, prerequisite->nodeId));
        else
            sendNotification(AttendeeNotificationNames::SHOW_COURSE_NOT_IN_VENUE_ALERT);
    }));
}

PreliminariesView::PreliminariesView(QWidget* parent, const CoursePopupStyle& style) : Component(parent), _st(style)
{
    setObjectName(QStringLiteral("PreliminariesView"));
    initialize();
}

void PreliminariesView::createChildren()
{
    // Created without a parent because setWidget() below hands its ownership to the scroll area.
    _content = new ui::RichTextView;
    _content->setObjectName(QStringLiteral("content"));
    _scroller = new QScrollArea(this);
    _scroller->setObjectName(QStringLiteral("scroller"));
    _scroller->setFrameShape(QFrame::NoFrame);
    // The text is sized here for the width it wraps in: a layout would ask
    // it for its height at widths it never gets.
    _scroller->setWidgetResizable(false);
    _scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    _scroller->setWidget(_content);
    _scroller->setFixedHeight(_st.textHeight);
    _agree = button(caption("attendee.course.overview.preliminaries.agree", "Agree"), this);
    _agree->setObjectName(QStringLiteral("agreeButton"));
    ui::PopupContent(this, _st.body(), _st.width).add(_scroller).centredButtons({_agree});
}

void PreliminariesView::setText(const QString& html)
{
    _content->setHtml(html);
}

// Fits the text and decides whether Agree is available at once. At scale 1 the scroller is 220
// high: a text that needs 180 fits and enables Agree, while one that needs 500 gets a scroll bar
// and leaves Agree disabled until checkRead() sees the end. The text must be set before this call,
// since its height is measured here.
void PreliminariesView::updateViewAfterInitData()
{
    // Forces the pending layout now. Otherwise width() below could still be the one from before
    // the layout, and the text would be measured for the wrong width.
    if (layout())
        layout()->activate();
    const int full = _scroller->width();
    int needed = _content->heightForWidth(full);
    if (_scroller->height() >= needed) {
        _content->setFixedSize(full, needed);
        _agree->setEnabled(true);
        return;
    }
    // Too long: it wraps beside the scroll bar that it brings.
    const int beside = full - _scroller->verticalScrollBar()->sizeHint().width();
    needed = _content->heightForWidth(beside);
    _content->setFixedSize(beside, needed);
    _agree->setEnabled(false);
    // Set before the connections and the direct call, because checkRead() returns at once while
    // this is false.
    _watching = true;
    QScrollBar* bar = _scroller->verticalScrollBar();
    connect(bar, &QScrollBar::valueChanged, this, &PreliminariesView::checkRead);
    // The bar may get its range after this method has returned, so a change of range is checked as
    // well as a movement.
    connect(bar, &QScrollBar::rangeChanged, this, &PreliminariesView::checkRead);
    // Covers a bar that already stands at its end, for which no further signal need come.
    checkRead();
}

void PreliminariesView::checkRead()
{
    if (!_watching)
        return;
    QScrollBar* bar = _scroller->verticalScrollBar();
    // A maximum of 0 means that the bar has no range yet. Without this test, value 0 would equal
    // maximum 0 and count as read. A text of 500 in a view of 220 gives a maximum of 280, so Agree
    // is enabled at value 280.
    if (bar->maximum() <= 0 || bar->value() < bar->maximum())
        return;
    // Read to the end once: Agree stays enabled.
    _agree->setEnabled(true);
    _watching = false;
    // The null signal and null slot act as wildcards: both connections made in
    // updateViewAfterInitData() go at once, and scrolling back up cannot change the button.
    disconnect(bar, nullptr, this, nullptr);
}

void PreliminariesViewMediator::init(Event*)
{
    if (PreliminariesView* view = typedView()) {
        // Text first, measurement second. A missing payload gives an empty text, which goes
        // through the same sizing.
        view->setText(payload() ? *payload() : QString());
        view->updateViewAfterInitData();
    }
    initDone();
}

void PreliminariesViewMediator::setupUnprivileged()
{
    if (PreliminariesView* view = typedView())
        view->agreeButton()->addEventListener(QString::fromLatin1(ui::Button::CLICK), weak_from_this(),
                                              guarded([this](Event&) {
                                                  // Sent before the popup closes, while the mediator
                                                  // is still in place to send it.
                                                  sendNotification(CourseOverviewNotificationNames::AGREE_AND_START_COURSE);
                                                  closePopupHandler();
                                              }));
}

EnrolledView::EnrolledView(QWidget* parent, const CoursePopupStyle& style) : Component(parent), _st(style)
{
    setObjectName(QStringLiteral("EnrolledView"));
    initialize();
}

void EnrolledView::createChildren()
{
    // Needs no field, since nothing changes it later; the view owns it as its parent.
    auto* check = new ui::ImageView(this);
    check->setFixedSize(_st.check);
    // The icon is rendered at the size that the widget is fixed to, so both come from the same
    // style value.
    check->setImage(_st.passed.image(_st.check));
    auto* line = new ui::Label(
        caption("attendee.course.overview.enrolled.message", "You are now enrolled in this course."), this);
    line->setStyle(_st.heading);
    _close = button(caption("attendee.course.overview.enrolled.close", "Close"), this);
    _close->setObjectName(QStringLiteral("closeButton"));
    ui::PopupContent content(this, _st.body(), _st.width);
    content.row().add(check, Qt::AlignVCenter).fill(line, Qt::AlignVCenter);
    content.centredButtons({_close});
}

void EnrolledViewMediator::init(Event*)
{
    // There is nothing to load or fill in, so the start is finished straight away.
    initDone();
}

void EnrolledViewMediator::setupUnprivileged()
{
    if (EnrolledView* view = typedView())
        view->closeButton()->addEventListener(QString::fromLatin1(ui::Button::CLICK), weak_from_this(),
                                              guarded([this](Event&) { closePopupHandler(); }));
}

// A null exception is allowed and gives an alert with an empty message. The alert is sent before
// the popup is closed, so the popup's mediator can still send it.
void refuseCoursePopup(infra::BaseMediator& popup,
                       const std::shared_ptr<flashproxy::OperationNotAllowedException>& exception)
{
    popup.sendNotification(CourseOverviewNotificationNames::SHOW_EXCEPTION_ALERT,
                           exception ? exception->displayMessage : QString());
    popup.closePopupHandler();
}

// The course data is updated before the notification, so a screen that reads it in response finds
// the new state. If the proxy is not registered, the notification still goes out with the state as
// its body. The popup stays open; closing it is up to the caller.
void courseStateChanged(infra::BaseMediator& popup, const std::shared_ptr<flashproxy::course::StudentCourseStateFDTO>& state)
{
    if (const auto data =
            popup.facade()->retrieveProxyAs<CourseDataProxyI>(infra::InfraModelProxiesNames::COURSE_DATA_PROXY))
        data->updateCourseState(state);
    popup.sendNotification(CourseOverviewNotificationNames::COURSE_STATE_CHANGED, state);
}

} // namespace vx::attendee::courseOverview
