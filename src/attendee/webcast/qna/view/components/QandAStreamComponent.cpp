/*
 * Keeps a list of posts and a matching column of row widgets, and decides when and where new posts
 * enter. Lists of two or more are appended at once, shorter ones wait in _pending until the timer
 * calls flushPending(), and older pages go in at the top. A post has the same index in _posts as
 * its row has in _rows, whose last item is a stretch. The inserts and clearText() also work before
 * createChildren(), which then builds the rows from the stored posts.
 */
#include "attendee/webcast/qna/view/components/QandAStreamComponent.h"

#include "common/infra/model/CaptionDictionary.h"
#include "common/infra/view/components/BaseHTMLText.h"
#include "attendee/webcast/qna/view/components/QandAStyle.h"
#include "platform/runtime/Scheduler.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Scale.h"
#include "proxy/flashproxy/features/questions/pub/QuestionsRecords.h"

#include <QAbstractScrollArea>
#include <QEvent>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace vx::attendee::webcast {

using platform::ui::Label;
using platform::ui::LabelSkin;
using platform::ui::LabelStyle;
using platform::ui::SkinClass;

namespace {

// A post with a question but no answer is not blank; one whose two texts hold nothing but spaces
// is, and so is a null one.
bool isBlank(const QuestionAnswer& post)
{
    return !post || (post->text.trimmed().isEmpty() && post->editedQuestion.trimmed().isEmpty());
}

} // namespace

QandAStreamComponent::QandAStreamComponent(QWidget* parent) : Component(parent)
{
    setObjectName(QStringLiteral("streamScroller"));
}

QandAStreamComponent::~QandAStreamComponent() = default;

void QandAStreamComponent::createChildren()
{
    const auto& captions = infra::CaptionDictionary::instance();
    _loadPrevious = new Label(captions.translate(QStringLiteral("lecture.qna.load.previous"),
                                                 QStringLiteral("Load previous questions")),
                              this);
    _loadPrevious->setObjectName(QStringLiteral("loadPrevious"));
    _loadPrevious->setSkinClass(SkinClass::of<LabelSkin>(QandAStyle::standard().link));
    _loadPrevious->setCursor(Qt::PointingHandCursor);
    // The filter is how a tap on this label reaches loadPrevious().
    _loadPrevious->installEventFilter(this);
    // The visibility may have been set before the label existed, so the stored flag is applied
    // here.
    _loadPrevious->setVisible(_loadPreviousVisible);
    _noQuestions = new Label(captions.translate(QStringLiteral("lecture.qna.no.questions"),
                                                QStringLiteral("No questions have been answered yet.")),
                             this);
    _noQuestions->setObjectName(QStringLiteral("noQuestions"));
    _noQuestions->setSkinClass(SkinClass::of<LabelSkin>(QandAStyle::standard().muted));
    _scroller = new QScrollArea(this);
    _scroller->setFrameShape(QFrame::NoFrame);
    _scroller->setWidgetResizable(true);
    _scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* content = new QWidget;
    _rows = new QVBoxLayout(content);
    _rows->setContentsMargins(QandASizes::standard().rowsPadding);
    _rows->setSpacing(QandASizes::standard().rowsSpacing);
    // The stretch stays last and keeps a short stream at the top. New rows go in before it, at
    // count() - 1: with 3 rows the count is 4 and the next row lands at 3.
    _rows->addStretch(1);
    _scroller->setWidget(content);
    platform::ui::Stack::column(this, QandASizes::standard().stream)
        .add(_loadPrevious)
        .add(_noQuestions)
        .fill(_scroller);
    // Posts that arrived before the widgets get their rows now.
    for (const QuestionAnswer& post : std::as_const(_posts))
        _rows->insertWidget(_rows->count() - 1, rowFor(post));
    updateEmpty();
}

// Needs a post that is not null; the inserts drop null entries before they reach _posts or this
// method. The row has no parent until insertWidget() hands it to the content widget.
QWidget* QandAStreamComponent::rowFor(const QuestionAnswer& post)
{
    auto* row = new QWidget;
    auto* question = new Label(post->editedQuestion, row);
    question->setSkinClass(SkinClass::of<LabelSkin>(QandAStyle::standard().question));
    question->setVisible(!post->editedQuestion.isEmpty());
    // Answers come from the presenters as HTML; the view keeps only safe markup.
    auto* answer = new infra::BaseHTMLText(row);
    answer->setText(post->text);
    // The stream scrolls; a row shows its whole answer.
    for (auto* area : answer->findChildren<QAbstractScrollArea*>()) {
        area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    // A name that is not to be shown never enters the label, rather than being just hidden in it.
    auto* by = new Label(post->showAnsweredByDisplayName ? post->answeredByDisplayName : QString(), row);
    by->setSkinClass(SkinClass::of<LabelSkin>(QandAStyle::standard().muted));
    by->setVisible(post->showAnsweredByDisplayName && !post->answeredByDisplayName.isEmpty());
    platform::ui::Stack::column(row, QandASizes::standard().row).add(question).add(answer).add(by);
    return row;
}

// Takes one of two paths by the size of the list; the rows appear at once only for two or more
// posts.
void QandAStreamComponent::insertPostsToFlow(const QList<QuestionAnswer>& posts)
{
    if (posts.size() < 2) {
        _pending += posts;
        if (!_grouping)
            _grouping = platform::runtime::scheduler().createTimer([this] { flushPending(); });
        // A running timer is not restarted, so a steady trickle cannot postpone the rows for ever:
        // posts arriving at 0 and at 9000 both appear at 10000.
        if (!_grouping->isActive())
            _grouping->start(GROUPING_DELAY, false);
        return;
    }
    // Read before the rows go in, because they raise the maximum and a view at the end would no
    // longer look so. Without a scroller the view counts as at the end.
    const bool atEnd = !_scroller || _scroller->verticalScrollBar()->value() == _scroller->verticalScrollBar()->maximum();
    for (const QuestionAnswer& post : posts) {
        if (!post)
            continue;
        _posts.append(post);
        if (_rows)
            _rows->insertWidget(_rows->count() - 1, rowFor(post));
    }
    updateEmpty();
    // The new maximum is known only after the layout has run, hence the later call. An attendee
    // who has scrolled up keeps the position.
    if (atEnd && _scroller)
        callLater([this] { _scroller->verticalScrollBar()->setValue(_scroller->verticalScrollBar()->maximum()); });
}

void QandAStreamComponent::flushPending()
{
    // The queue is emptied before the rows are built, so no post is shown twice and the next short
    // list starts a new wait.
    const QList<QuestionAnswer> due = std::exchange(_pending, {});
    for (const QuestionAnswer& post : due) {
        if (!post)
            continue;
        _posts.append(post);
        if (_rows)
            _rows->insertWidget(_rows->count() - 1, rowFor(post));
    }
    updateEmpty();
}

void QandAStreamComponent::insertPreviousPostsToFlow(const QList<QuestionAnswer>& posts)
{
    // Counts the posts placed so far, which keeps the page's own order: a page of A and B put on
    // top of C gives A, B, C. Null entries do not advance it, so both lists stay aligned.
    int at = 0;
    for (const QuestionAnswer& post : posts) {
        if (!post)
            continue;
        _posts.insert(at, post);
        if (_rows)
            _rows->insertWidget(at, rowFor(post));
        ++at;
    }
    updateEmpty();
    // Shows the page that was just loaded from its first entry.
    if (_scroller)
        _scroller->verticalScrollBar()->setValue(0);
}

void QandAStreamComponent::clearText()
{
    _posts.clear();
    _pending.clear();
    // Without the stop, the timer would still fire for entries that have been dropped.
    if (_grouping)
        _grouping->stop();
    if (_rows) {
        // Stops at one item, the stretch, which the inserts rely on.
        while (_rows->count() > 1) {
            QLayoutItem* item = _rows->takeAt(0);
            // takeAt() gives up the item, and a layout item does not own its widget, so both are
            // deleted.
            delete item->widget();
            delete item;
        }
    }
    setLoadPreviousMessagesVisibility(false);
    updateEmpty();
}

void QandAStreamComponent::setLoadPreviousMessagesVisibility(bool visible)
{
    // Kept apart from the label so that createChildren() and loadPrevious() can use it.
    _loadPreviousVisible = visible;
    if (_loadPrevious)
        _loadPrevious->setVisible(visible);
}

// True for an empty list as well. Posts that still wait in _pending do not count, so the message
// stays until they are flushed.
bool QandAStreamComponent::isNoQuestionsMessageShown() const
{
    return std::all_of(_posts.begin(), _posts.end(), isBlank);
}

void QandAStreamComponent::updateEmpty()
{
    if (_noQuestions)
        _noQuestions->setVisible(isNoQuestionsMessageShown());
}

void QandAStreamComponent::loadPrevious()
{
    // While the line is hidden, a direct call raises nothing either.
    if (_loadPreviousVisible)
        dispatchEvent(LOAD_PREVIOUS_MESSAGES);
}

bool QandAStreamComponent::eventFilter(QObject* watched, QEvent* event)
{
    // Reacts to the release of the left button; returning true keeps the event from the label
    // itself.
    if (watched == _loadPrevious && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        loadPrevious();
        return true;
    }
    return Component::eventFilter(watched, event);
}

} // namespace vx::attendee::webcast
