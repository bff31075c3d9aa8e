/*
 * Builds the bodies of the course page's three tabs, each a scrolling area above a fixed footer,
 * and turns course state strings into their texts, colours and footer settings. On the overview
 * tab a course that can be begun keeps its button disabled until the content has been scrolled to
 * its end; this check relies on the state and texts being set first. The activities tab flattens a
 * tree into row widgets that are thrown away and rebuilt, so open branches and the selection are
 * kept in the view and not in the rows. The certificate tab passes completion and generation on to
 * its footer.
 */
#include "attendee/courseOverview/view/components/CourseOverviewTabs.h"

#include "attendee/courseOverview/view/CourseOverviewConstants.h"
#include "attendee/courseOverview/view/components/CourseOverviewFooters.h"
#include "attendee/courseOverview/view/renderers/CourseActivityItemRenderer.h"
#include "attendee/infra/view/components/ButtonAttendee.h"
#include "common/infra/model/CaptionDictionary.h"
#include "common/infra/view/style/AttendeePalette.h"
#include "platform/ui/Icon.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RichTextView.h"
#include "platform/ui/Scale.h"
#include "platform/ui/style/TextRamp.h"
#include "proxy/flashproxy/features/course/pub/CourseRecords.h"
#include "proxy/flashproxy/infra/data/InfraRecords.h"

#include <QEvent>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace vx::attendee::courseOverview {

namespace ui = platform::ui;
using C = CourseOverviewConstants;

namespace {

using infra::caption;

// Wraps the content in a frameless area that scrolls only vertically. The content follows the
// viewport's width, which lets its texts wrap; with the horizontal bar off, anything wider is cut
// off. The area takes ownership of the content, which is why callers create it without a parent,
// and the content must have its layout before it is passed in, or it would not show.
QScrollArea* scrollArea(QWidget* parent, QWidget* content)
{
    auto* area = new QScrollArea(parent);
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setWidget(content);
    return area;
}

} // namespace

// Built once, on the first call, and shared from then on. The scaled sizes, fonts and palette
// colours are those of that moment; a later change of scale or palette does not reach them. The
// reference stays valid for the rest of the program, so views can take it as a default argument.
const CourseTabsStyle& CourseTabsStyle::standard()
{
    static const CourseTabsStyle style = [] {
        CourseTabsStyle st;
        const auto& palette = infra::attendeePalette();
        st.padding = ui::scaled(QMargins(12, 10, 12, 10));
        st.spacing = ui::scaled(8);
        st.bigCheck = ui::scaled(QSize(48, 48));
        st.passed = ui::Icon(QStringLiteral(":/assets/attendee/courseOverview/complete.svg"), infra::attendeePalette().coursePassed);
        st.heading.font = ui::textRamp().callout(QFont::Bold);
        st.heading.color = palette.text;
        st.text.font = ui::textRamp().body();
        st.text.color = palette.text;
        st.text.wordWrap = true;
        // Copied only after the text style is complete, so links share its font and wrapping and
        // differ in colour alone.
        st.link = st.text;
        st.link.color = palette.courseLink;
        return st;
    }();
    return style;
}

CourseOverviewTechnicalDetalisItem::CourseOverviewTechnicalDetalisItem(QWidget* parent, const CourseTabsStyle& style)
    : QWidget(parent)
{
    // Plain texts, the topic in bold before the value, on one line.
    ui::LabelStyle topic = style.text;
    // The two styles are local copies, so turning off the wrapping and setting bold leaves the
    // shared style untouched.
    topic.wordWrap = false;
    topic.font.setBold(true);
    ui::LabelStyle detail = style.text;
    detail.wordWrap = false;
    _topic = new ui::Label(this);
    _topic->setStyle(topic);
    _detail = new ui::Label(this);
    _detail->setStyle(detail);
    ui::Stack::row(this, {.spacing = style.spacing / 2}).add(_topic).fill(_detail);
}

// Null leaves the texts as they were; it does not clear them. Only the value is trimmed, the topic
// is taken as it comes.
void CourseOverviewTechnicalDetalisItem::setData(const TechnicalDetailsDataObject* data)
{
    if (!data)
        return;
    _topic->setText(data->topic);
    _detail->setText(data->details.trimmed());
}

// Joins the two labels as they are shown. The space is added regardless, so two empty labels give
// a single space and not an empty string.
QString CourseOverviewTechnicalDetalisItem::text() const
{
    return _topic->text() + QLatin1Char(' ') + _detail->text();
}

// Registers the seven states that updateCourseState can choose from. A further state would have to
// be added here and be known to the footer too, since the footer is given the same name.
CourseOverviewDetailsView::CourseOverviewDetailsView(QWidget* parent, const CourseTabsStyle& style)
    : Component(parent), _st(style)
{
    setObjectName(QStringLiteral("detailsView"));
    for (const QString& name : {C::OVERVIEW_STATE, C::BEGIN_STATE, C::PASSED_STATE, C::EXPIRED_STATE, C::FAILED_STATE,
                                C::NOT_ENROLLED_STATE, C::ENROLLED_STATE})
        addState(ui::State(name));
    initialize();
    setCurrentState(C::OVERVIEW_STATE);
}

void CourseOverviewDetailsView::createChildren()
{
    // Has no parent yet: the scroll area adopts it further down, once its layout is in place.
    auto* content = new QWidget;
    _statusBlock = new QWidget(content);
    auto* check = new ui::ImageView(_statusBlock);
    check->setObjectName(QStringLiteral("statusCheck"));
    // The image is rendered at exactly the size of its widget, half the big mark: 48 by 48 before
    // scaling becomes 24 by 24 here, while the certificate tab uses the full size.
    check->setFixedSize(_st.bigCheck / 2);
    check->setImage(_st.passed.image(_st.bigCheck / 2));
    _statusHeading = new ui::Label(_statusBlock);
    _statusHeading->setStyle(_st.heading);
    _statusLine = new ui::Label(_statusBlock);
    _statusLine->setStyle(_st.text);
    auto status = ui::Stack::column(_statusBlock, {.spacing = _st.spacing / 2});
    status.row({.spacing = _st.spacing}).add(check, Qt::AlignVCenter).fill(_statusHeading, Qt::AlignVCenter);
    status.add(_statusLine);
    _summaryText = new ui::RichTextView(content);
    _summaryText->setObjectName(QStringLiteral("summaryText"));
    _released = new CourseOverviewTechnicalDetalisItem(content);
    _expires = new CourseOverviewTechnicalDetalisItem(content);
    _timeToComplete = new CourseOverviewTechnicalDetalisItem(content);
    _creditsGroup = new QWidget(content);
    auto* creditsTitle = new ui::Label(caption("attendee.course.overview.credits", "CREDITS:"), _creditsGroup);
    ui::LabelStyle bold = _st.text;
    bold.font.setBold(true);
    bold.wordWrap = false;
    creditsTitle->setStyle(bold);
    _creditsData = new ui::Label(_creditsGroup);
    _creditsData->setObjectName(QStringLiteral("creditsData"));
    _creditsData->setStyle(_st.text);
    // Installed once for good, whether or not the credits are a link; the flag checked in
    // eventFilter decides if a click counts.
    _creditsData->installEventFilter(this);
    ui::Stack::row(_creditsGroup, {.spacing = _st.spacing}).add(creditsTitle).fill(_creditsData);
    _prerequisiteGroup = new QWidget(content);
    auto* prerequisiteTitle = new ui::Label(caption("attendee.course.overview.prerequisite", "PREREQUISITE:"), _prerequisiteGroup);
    prerequisiteTitle->setStyle(bold);
    _prerequisiteName = new ui::Label(_prerequisiteGroup);
    _prerequisiteName->setObjectName(QStringLiteral("prerequisiteCourseName"));
    _prerequisiteName->setStyle(_st.link);
    _prerequisiteName->setCursor(Qt::PointingHandCursor);
    _prerequisiteName->installEventFilter(this);
    ui::Stack::row(_prerequisiteGroup, {.spacing = _st.spacing}).add(prerequisiteTitle).fill(_prerequisiteName);
    ui::Stack::column(content, {.padding = _st.padding, .spacing = _st.spacing})
        .add(_statusBlock)
        .add(_summaryText)
        .add(_released)
        .add(_expires)
        .add(_timeToComplete)
        .add(_creditsGroup)
        .add(_prerequisiteGroup)
        .rest();
    _scroller = scrollArea(this, content);
    _scroller->setObjectName(QStringLiteral("scroller"));
    _footer = new CourseOverviewFooterView(this);
    // The footer is placed beside the scroll area and not inside its content, so the action stays
    // in sight while the text scrolls.
    ui::Stack::column(this).fill(_scroller).add(_footer);
    // Stays hidden until updateCourseState has a heading to put in it.
    _statusBlock->hide();
}

// Flag, style and cursor change together, so that the label never looks like a link without acting
// as one, or the reverse.
void CourseOverviewDetailsView::setCreditsLink(bool link)
{
    _creditsIsLink = link;
    _creditsData->setStyle(link ? _st.link : _st.text);
    _creditsData->setCursor(link ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

// Serves both clickable labels. The prerequisite name always reports a click, the credits only
// while setCreditsLink has made them a link. The event is then handed on to the base class and not
// consumed here, so the labels still get it.
bool CourseOverviewDetailsView::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        if (watched == _prerequisiteName)
            emit prerequisiteClicked();
        else if (watched == _creditsData && _creditsIsLink)
            emit creditsLinkClicked();
    }
    return Component::eventFilter(watched, event);
}

// Maps the course state to a view state, gives it to the tab and the footer, and fills the status
// block. STARTED and unknown strings fall through to the plain overview. isEnrolled is read here,
// so it must be set before the call. Example: PASS gives the passed state, a coloured heading, the
// check mark and an enabled button.
void CourseOverviewDetailsView::updateCourseState(const QString& courseState)
{
    QString state = C::OVERVIEW_STATE;
    if (courseState == QLatin1String("NOT_QUALIFIED") || courseState == QLatin1String("NOT_STARTED"))
        state = C::BEGIN_STATE;
    else if (courseState == QLatin1String("NOT_AVAILABLE"))
        state = isEnrolled ? C::ENROLLED_STATE : C::NOT_ENROLLED_STATE;
    else if (courseState == QLatin1String("PASS") || courseState == QLatin1String("CERTIFIED"))
        state = C::PASSED_STATE;
    else if (courseState == QLatin1String("EXPIRED"))
        state = C::EXPIRED_STATE;
    else if (courseState == QLatin1String("FAILED"))
        state = C::FAILED_STATE;
    setCurrentState(state);
    _footer->setCurrentState(state);

    const auto& palette = infra::attendeePalette();
    // Starts from a fresh copy each time, so the colour of an earlier passed or failed heading
    // does not carry over to the next state.
    ui::LabelStyle heading = _st.heading;
    QString title;
    QString line;
    if (state == C::PASSED_STATE) {
        title = caption("attendee.course.overview.status.passed.title", "Congratulations!");
        line = caption("attendee.course.overview.status.passed.text", "You have passed this course.");
        heading.color = palette.coursePassed;
    } else if (state == C::EXPIRED_STATE) {
        title = caption("attendee.course.overview.status.expired.title", "Course Expired");
        line = caption("attendee.course.overview.status.expired.text", "This course can no longer be taken.");
    } else if (state == C::FAILED_STATE) {
        title = caption("attendee.course.overview.status.failed.title", "Course Failed");
        line = caption("attendee.course.overview.status.failed.text", "You did not pass this course.");
        heading.color = palette.courseFailedHeading;
    } else if (state == C::NOT_ENROLLED_STATE) {
        title = caption("attendee.course.overview.status.not.enrolled.title", "Not Available Yet");
        line = caption("attendee.course.overview.status.not.enrolled.text", "Enroll now to take the course when it opens.");
    } else if (state == C::ENROLLED_STATE) {
        title = caption("attendee.course.overview.status.enrolled.title", "Enrolled");
        line = caption("attendee.course.overview.status.enrolled.text", "The course opens on its release date.");
    }
    // The overview and begin states set no title, which is what hides the block for them.
    _statusBlock->setVisible(!title.isEmpty());
    // Found by the object name given in createChildren. The result is used unchecked, so the two
    // strings must stay the same.
    _statusBlock->findChild<ui::ImageView*>(QStringLiteral("statusCheck"))->setVisible(state == C::PASSED_STATE);
    _statusHeading->setStyle(heading);
    _statusHeading->setText(title);
    _statusLine->setText(line);
    // In the begin state the button is left as it is, because there updateViewAfterDataSet and
    // checkRead decide whether the content has been read.
    if (state != C::BEGIN_STATE)
        _footer->button()->setEnabled(true);
}

// Decides whether the begin button must wait for the reader. Call it after the texts and the
// course state are set, as it measures the one and reads the other. With a viewport of 300 and
// content of 500 the button is disabled and the scroll watch starts; with content of 300 or less
// it is enabled at once.
void CourseOverviewDetailsView::updateViewAfterDataSet()
{
    // New texts leave the layout pending; activating it now keeps the size hint below from being
    // the one for the old content.
    if (QWidget* content = _scroller->widget())
        if (content->layout())
            content->layout()->activate();
    const int visible = _scroller->viewport()->height();
    const int needed = _scroller->widget() ? _scroller->widget()->sizeHint().height() : 0;
    if (visible >= needed || currentState() != C::BEGIN_STATE) {
        _footer->button()->setEnabled(true);
        return;
    }
    _footer->button()->setEnabled(false);
    watchScroll();
}

// Starts the watch at most once at a time, so repeated calls do not stack connections. The range
// is watched as well as the position, because enlarging the window can bring the whole content
// into view without any scrolling. The direct check at the end covers content that needs no
// further movement.
void CourseOverviewDetailsView::watchScroll()
{
    if (_watching)
        return;
    _watching = true;
    QScrollBar* bar = _scroller->verticalScrollBar();
    connect(bar, &QScrollBar::valueChanged, this, &CourseOverviewDetailsView::checkRead);
    connect(bar, &QScrollBar::rangeChanged, this, &CourseOverviewDetailsView::checkRead);
    checkRead();
}

// Enables the button once the bottom of the content has been in view, then ends the watch;
// scrolling back up does not disable it again. With content of 500 and a viewport of 300 this
// happens at a bar value of 200. Leaving the begin state also counts as read, so a watch does not
// outlive the state it was meant for.
void CourseOverviewDetailsView::checkRead()
{
    if (!_watching)
        return;
    QScrollBar* bar = _scroller->verticalScrollBar();
    const int content = _scroller->widget() ? _scroller->widget()->height() : 0;
    const bool read = currentState() != C::BEGIN_STATE
                      || (bar->maximum() == 0 && content <= _scroller->viewport()->height())
                      || bar->value() + _scroller->viewport()->height() >= content;
    if (!read)
        return;
    _footer->button()->setEnabled(true);
    _watching = false;
    // Removes both connections made in watchScroll, so a later watch starts clean.
    disconnect(bar, nullptr, this, nullptr);
}

CourseOverviewActivitiesView::CourseOverviewActivitiesView(QWidget* parent, const CourseTabsStyle& style)
    : Component(parent), _st(style)
{
    setObjectName(QStringLiteral("activitiesView"));
    initialize();
}

void CourseOverviewActivitiesView::createChildren()
{
    _rowsHost = new QWidget;
    auto* column = new QVBoxLayout(_rowsHost);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // The stretch stays last and pushes the rows to the top. Rows are inserted in front of it by
    // index, and rows() passes over it because it has no widget.
    column->addStretch(1);
    _scroller = scrollArea(this, _rowsHost);
    _scroller->setObjectName(QStringLiteral("activitiesList"));
    _footer = new CourseOverviewFooterView(this);
    // This footer keeps the activities state; course states change only its status text, through
    // updateCourseState.
    _footer->setCurrentState(C::ACTIVITIES_STATE);
    ui::Stack::column(this).fill(_scroller).add(_footer);
}

// Forgets the open branches and the selection along with the old tree. The open set is keyed by
// node address, so an entry left over could match a new node that happens to get the same address.
// selectionChanged is not emitted, and a null root leaves the list empty.
void CourseOverviewActivitiesView::setTree(const Node& root)
{
    _root = root;
    _open.clear();
    _selected.reset();
    rebuild();
}

// Replaces all row widgets with new ones for the nodes that are reachable through open branches.
// Open state and selection are read from the view, so they survive. A selected node inside a
// closed branch has no row but stays selected, and is marked again when the branch opens.
void CourseOverviewActivitiesView::rebuild()
{
    auto* column = static_cast<QVBoxLayout*>(_rowsHost->layout());
    for (CourseActivityItemRenderer* row : rows()) {
        column->removeWidget(row);
        // Deletion is deferred because a rebuild can start inside the pressed signal of one of
        // these very rows, when its branch is toggled. Dropping the parent takes the row off the
        // screen at once in the meantime.
        row->deleteLater();
        row->setParent(nullptr);
    }
    if (!_root)
        return;
    int at = 0;
    // A std::function, since the lambda calls itself by name. It goes depth first with a running
    // index: with A open over a1 and a2, followed by B, the rows are A at 0, a1 at 1, a2 at 2 and
    // B at 3, with depths 1, 2, 2 and 1.
    const std::function<void(const Node&, int)> add = [&](const Node& node, int depth) {
        if (!node)
            return;
        auto* row = new CourseActivityItemRenderer(_rowsHost);
        row->setData(node, depth, isOpen(node));
        row->setSelected(node == _selected);
        // The connection holds the node weakly, so a row waiting for deletion does not keep an old
        // tree alive. The lock in the handler then keeps the node alive while press runs.
        const std::weak_ptr<flashproxy::course::CourseActivitySummaryFDTO> weak = node;
        connect(row, &CourseActivityItemRenderer::pressed, this, [this, weak] {
            if (const Node n = weak.lock())
                press(n);
        });
        column->insertWidget(at++, row);
        // A child created under a parent that is already visible starts out hidden.
        row->show();
        if (isOpen(node))
            for (const Node& child : node->children)
                add(child, depth + 1);
    };
    // The root itself gets no row; its children are the top level, at depth 1.
    for (const Node& top : _root->children)
        add(top, 1);
}

// Reads the rows from the layout, which gives them in display order and leaves out those already
// removed but not yet deleted. The list is a copy, so rebuild can take rows out while going
// through it.
QList<CourseActivityItemRenderer*> CourseOverviewActivitiesView::rows() const
{
    QList<CourseActivityItemRenderer*> out;
    auto* column = _rowsHost->layout();
    for (int i = 0; i < column->count(); ++i)
        if (auto* row = qobject_cast<CourseActivityItemRenderer*>(column->itemAt(i)->widget()))
            out << row;
    return out;
}

// Compares nodes by identity, not by content. The result is null for a node in a closed branch,
// and for a null node, as no row is made for one.
CourseActivityItemRenderer* CourseOverviewActivitiesView::rowOf(const Node& node) const
{
    for (CourseActivityItemRenderer* row : rows())
        if (row->data() == node)
            return row;
    return nullptr;
}

// The root is refused because its children are shown regardless of the open set. The rebuild
// destroys the present rows, so row pointers obtained earlier must not be used after this call.
void CourseOverviewActivitiesView::setOpen(const Node& branch, bool open)
{
    if (!branch || branch == _root)
        return;
    if (open)
        _open.insert(branch.get());
    else
        _open.remove(branch.get());
    rebuild();
}

// A node without a row needs nothing here: it is read when its branch opens and the row is made.
void CourseOverviewActivitiesView::refreshRow(const Node& node)
{
    if (CourseActivityItemRenderer* row = rowOf(node))
        row->refresh();
}

// Updates the rows in place. It does not see children added to or removed from the tree; those
// need a rebuild.
void CourseOverviewActivitiesView::refreshAll()
{
    for (CourseActivityItemRenderer* row : rows())
        row->refresh();
}

void CourseOverviewActivitiesView::clearSelection()
{
    // Kept aside because the row is looked up by node after the member has been emptied.
    const Node was = _selected;
    _selected.reset();
    if (CourseActivityItemRenderer* row = rowOf(was))
        row->setSelected(false);
}

// Toggles a node that has children, whether its row is enabled or not, and never selects it. A
// leaf is selected only if its row is enabled and it is not the current choice, so pressing it
// again emits nothing. clearSelection is silent, so moving from one leaf to another raises a
// single selectionChanged, after the new node is in place.
void CourseOverviewActivitiesView::press(const Node& node)
{
    if (!node)
        return;
    if (!node->children.isEmpty()) {
        setOpen(node, !isOpen(node));
        return;
    }
    CourseActivityItemRenderer* row = rowOf(node);
    if (!row || !row->isRowEnabled() || _selected == node)
        return;
    clearSelection();
    _selected = node;
    row->setSelected(true);
    emit selectionChanged();
}

// Opens the parent if needed and scrolls to the current activity. Without a current activity and
// its parent it does nothing.
void CourseOverviewActivitiesView::ensureCurrentActivityIsVisible()
{
    if (!currentActivity || !currentActivityParent)
        return;
    // The root is never in the open set, so it has to be excepted here.
    if (currentActivityParent != _root && !isOpen(currentActivityParent))
        setOpen(currentActivityParent, true);
    QPointer<CourseOverviewActivitiesView> self(this);
    // Rows just rebuilt have no position until the layout has run, so the scrolling waits. The
    // view may be gone by then, hence the guarded pointer, and the row is looked up afresh because
    // another rebuild could have replaced it.
    callLater([self] {
        if (!self)
            return;
        if (CourseActivityItemRenderer* row = self->rowOf(self->currentActivity))
            self->_scroller->ensureWidgetVisible(row);
    });
}

// Sets only the footer's status. Strings not named here, NOT_STARTED among them, read as in
// progress; expired and failed courses pass no colour and so use the default argument.
void CourseOverviewActivitiesView::updateCourseState(const QString& courseState)
{
    const auto& palette = infra::attendeePalette();
    if (courseState == QLatin1String("PASS") || courseState == QLatin1String("CERTIFIED"))
        _footer->setStatus(caption("attendee.course.overview.completed", "Course Completed"), palette.coursePassed);
    else if (courseState == QLatin1String("EXPIRED"))
        _footer->setStatus(caption("attendee.course.overview.expired", "Course Expired"));
    else if (courseState == QLatin1String("FAILED"))
        _footer->setStatus(caption("attendee.course.overview.failed", "Course Closed"));
    else
        _footer->setStatus(caption("attendee.course.overview.in.progress", "In Progress"), palette.courseInProgress);
}

CourseOverviewCertificateView::CourseOverviewCertificateView(QWidget* parent, const CourseTabsStyle& style)
    : Component(parent), _st(style)
{
    setObjectName(QStringLiteral("certificateView"));
    addState(ui::State(COMPLETE));
    addState(ui::State(CERTIFIED));
    initialize();
    setCurrentState(COMPLETE);
}

void CourseOverviewCertificateView::createChildren()
{
    auto* content = new QWidget;
    _completionText = new ui::RichTextView(content);
    _completionText->setObjectName(QStringLiteral("completionText"));
    ui::Stack::column(content, {.padding = _st.padding}).add(_completionText).rest();
    auto* scroller = scrollArea(this, content);
    _certificationGroup = new QWidget(this);
    auto* check = new ui::ImageView(_certificationGroup);
    check->setFixedSize(_st.bigCheck);
    check->setImage(_st.passed.image(_st.bigCheck));
    _certificationLabel = new ui::Label(caption("attendee.course.overview.certified", "You are certified for this course."),
                                        _certificationGroup);
    _certificationLabel->setObjectName(QStringLiteral("certificationLabel"));
    _certificationLabel->setStyle(_st.heading);
    ui::Stack::row(_certificationGroup, {.padding = _st.padding, .spacing = _st.spacing})
        .add(check, Qt::AlignVCenter)
        .fill(_certificationLabel, Qt::AlignVCenter);
    // Matches the COMPLETE state that the constructor sets; updateCourseState shows the group for
    // a certified course.
    _certificationGroup->hide();
    _footer = new CourseOverviewCertificateFooterView(this);
    ui::Stack::column(this).fill(scroller).add(_certificationGroup).add(_footer);
}

// Null leaves the view as it is. The completion state reaches the footer whether or not the course
// is certified. The credits line is written whenever there are points, even while the group around
// it is hidden; without points the label keeps its text.
void CourseOverviewCertificateView::updateCourseState(const std::shared_ptr<flashproxy::course::StudentCourseStateFDTO>& state)
{
    if (!state)
        return;
    const bool certified = state->studentCourseState == QLatin1String("CERTIFIED");
    setCurrentState(certified ? CERTIFIED : COMPLETE);
    _certificationGroup->setVisible(certified);
    _footer->updateCompletionState(state->completionState);
    if (state->selectedCreditPoints > 0) {
        QString line = caption("attendee.course.overview.credits.received", "You have received {0} credits")
                           .replace(QStringLiteral("{0}"), QString::number(state->selectedCreditPoints));
        const auto& type = state->selectedCreditType;
        // Type, name and display name can each be lacking, and then the line ends after the
        // number. With 3 points and CPE the two captions join to "You have received 3 credits from
        // CPE".
        if (type && type->name && !type->name->displayName.isEmpty())
            line += QLatin1Char(' ')
                    + caption("attendee.course.overview.credits.received.from", "from {0}")
                          .replace(QStringLiteral("{0}"), type->name->displayName);
        _certificationLabel->setText(line);
    }
}

void CourseOverviewCertificateView::setCompletionText(const QString& html)
{
    _completionText->setHtml(html);
    // Set while the tab shows: its scrolling content takes the new height.
    if (QWidget* content = _completionText->parentWidget(); content && content->layout()) {
        content->layout()->invalidate();
        content->updateGeometry();
    }
}

// The value is kept so that updateCertificateGeneration can apply it to the footer again without
// its caller having to know it.
void CourseOverviewCertificateView::showCertificateGeneration(bool generating)
{
    _generating = generating;
    _footer->showGeneration(generating);
}

void CourseOverviewCertificateView::updateCertificateGeneration()
{
    _footer->showGeneration(_generating);
}

} // namespace vx::attendee::courseOverview
