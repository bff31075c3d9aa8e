/*
 * Keeps chat entries as ready markup in two lists, shown and waiting, and renders the shown ones
 * as one document in a scroll area. Inserted items are formatted first, which drops nulls and
 * repeated ids; a list of several then joins the shown entries at once, while a single item waits
 * for the timer. Every change to the shown list is followed by render(), which does nothing until
 * createChildren() has run, so entries may arrive earlier. The view follows the newest entry until
 * the reader moves away from the bottom.
 */
#include "common/moderatedChat/view/components/ModeratedChatAttendeeStreamComponent.h"

#include "common/infra/model/CaptionDictionary.h"
#include "common/infra/view/components/BaseHTMLText.h"
#include "common/infra/view/style/AttendeePalette.h"
#include "common/moderatedChat/view/components/ModeratedChatStreamStyle.h"
#include "common/moderatedChat/view/components/QuestionToTextFlow.h"
#include "platform/runtime/Scheduler.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RichTextSanitizer.h"
#include "platform/ui/Scale.h"
#include "platform/ui/style/TextRamp.h"
#include "proxy/flashproxy/features/questions/pub/QuestionsRecords.h"

#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <cmath>
#include <iterator>

namespace vx::common::moderatedChat {

using platform::ui::Label;
using platform::ui::LabelSkin;
using platform::ui::LabelStyle;
using platform::ui::SkinClass;

namespace {

QString join(const auto& entries)
{
    QString out;
    for (const auto& entry : entries)
        out += entry.markup;
    return out;
}

// The newest entries whose markup fits the reader's input bound: past it
// the reader cuts the end off, which is where the newest posts are.
QString joinNewest(const auto& entries)
{
    // Walks back from the newest entry and stops at the first that doesn't fit, so the result is
    // one unbroken run. With a bound of 100 and sizes 60, 50 and 40, the total goes 40, 90, then
    // 150 is refused: the last two stay.
    qsizetype size = 0;
    auto first = entries.end();
    while (first != entries.begin()) {
        const qsizetype next = size + std::prev(first)->markup.size();
        if (next > platform::ui::RichTextSanitizer::INPUT_BOUND)
            break;
        size = next;
        --first;
    }
    QString out;
    out.reserve(size);
    for (auto it = first; it != entries.end(); ++it)
        out += it->markup;
    return out;
}

const LabelStyle& linkStyle()
{
    // Built at first use and then shared by all streams.
    static const LabelStyle style = [] {
        LabelStyle st;
        st.font = platform::ui::textRamp().bold();
        st.color = infra::attendeePalette().link;
        return st;
    }();
    return style;
}

const LabelStyle& mutedStyle()
{
    static const LabelStyle style = [] {
        LabelStyle st;
        st.font = platform::ui::textRamp().body();
        st.color = infra::attendeePalette().grip;
        return st;
    }();
    return style;
}

} // namespace

ModeratedChatAttendeeStreamComponent::ModeratedChatAttendeeStreamComponent(QWidget* parent) : Component(parent)
{
    setObjectName(QStringLiteral("streamScroller"));
}

// Defined here because the header only forward-declares Timer, and the unique_ptr needs the full
// type to delete it.
ModeratedChatAttendeeStreamComponent::~ModeratedChatAttendeeStreamComponent() = default;

void ModeratedChatAttendeeStreamComponent::createChildren()
{
    const auto& captions = infra::CaptionDictionary::instance();
    _scroller = new QScrollArea(this);
    _scroller->setFrameShape(QFrame::NoFrame);
    // Lets the container take the viewport's width, so the text wraps; the horizontal bar is off.
    _scroller->setWidgetResizable(true);
    _scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Has no parent at first; setWidget() below hands it to the scroll area, which then owns it.
    _streamContainer = new QWidget;
    _streamContainer->setObjectName(QStringLiteral("streamContainer"));
    _loadPreviousMessagesLabel = new Label(
        captions.translate(QStringLiteral("common.moderatedChat.loadPrevious"), QStringLiteral("Load previous messages")),
        _streamContainer);
    _loadPreviousMessagesLabel->setObjectName(QStringLiteral("loadPreviousMessagesLabel"));
    _loadPreviousMessagesLabel->setSkinClass(SkinClass::of<LabelSkin>(linkStyle()));
    _loadPreviousMessagesLabel->setCursor(Qt::PointingHandCursor);
    _loadPreviousMessagesLabel->installEventFilter(this);
    // The flag may have been set before the label existed, so it is applied here.
    _loadPreviousMessagesLabel->setVisible(_loadPreviousVisible);
    _noQuestionsMessage = new Label(
        captions.translate(QStringLiteral("common.moderatedChat.noPosts"), QStringLiteral("There are no posts yet.")),
        _streamContainer);
    _noQuestionsMessage->setObjectName(QStringLiteral("noQuestionsMessage"));
    _noQuestionsMessage->setSkinClass(SkinClass::of<LabelSkin>(mutedStyle()));
    _streamView = new infra::BaseHTMLText(_streamContainer);
    _streamView->setObjectName(QStringLiteral("streamView"));
    auto* rows = new QVBoxLayout(_streamContainer);
    rows->setContentsMargins(ModeratedChatStreamStyle::standard().rowsPadding);
    rows->setSpacing(ModeratedChatStreamStyle::standard().rowsSpacing);
    rows->addWidget(_loadPreviousMessagesLabel, 0, Qt::AlignHCenter);
    rows->addWidget(_noQuestionsMessage, 0, Qt::AlignHCenter);
    rows->addWidget(_streamView);
    // Takes the spare height, so a short stream stays at the top.
    rows->addStretch(1);
    _scroller->setWidget(_streamContainer);
    platform::ui::Stack::column(this, {.padding = {}, .spacing = 0, .align = {}}).fill(_scroller);

    // The bar emits actionTriggered before its value changes, so the handler reads the value
    // later. setValue() doesn't emit it, so followNewest() can't alter the flag through this path.
    QScrollBar* bar = _scroller->verticalScrollBar();
    // Only the reader's own moves decide whether the view follows.
    connect(bar, &QScrollBar::actionTriggered, this,
            [this, bar] { callLater([this, bar] { _autoScroll = bar->value() >= bar->maximum(); }); });
    // Layout may grow the range only after render() has returned; following again here reaches the
    // final bottom.
    connect(bar, &QScrollBar::rangeChanged, this, [this] { followNewest(); });
    _scroller->viewport()->installEventFilter(this);
    // Shows whatever was inserted before the children existed, or the no-posts message.
    render();
}

int ModeratedChatAttendeeStreamComponent::viewWidth() const
{
    return _streamView ? _streamView->width() : width();
}

bool ModeratedChatAttendeeStreamComponent::isKnown(double answerId) const
{
    // An item without an id must not match another one, or all but the first of them would be
    // lost.
    if (answerId == 0 || std::isnan(answerId))
        return false;
    const auto has = [answerId](const QList<Entry>& list) {
        return std::any_of(list.begin(), list.end(), [answerId](const Entry& e) { return e.answerId == answerId; });
    };
    return has(_shown) || has(_grouped);
}

QList<ModeratedChatAttendeeStreamComponent::Entry> ModeratedChatAttendeeStreamComponent::format(const QList<Item>& items)
{
    QList<Entry> out;
    const int width = viewWidth();
    for (const Item& item : items) {
        if (!item)
            continue;
        // NaN becomes 0, the stored value for "no id".
        const double id = std::isnan(item->answerId) ? 0 : item->answerId;
        // isKnown() sees only the two lists, so doubles within this batch need their own search. A
        // page with ids 7, 8, 8 gives two entries.
        if (isKnown(id) || std::any_of(out.begin(), out.end(), [id](const Entry& e) { return id != 0 && e.answerId == id; }))
            continue;
        out.append({id, QuestionToTextFlow::getStyledQuestionAnswer(*item, width)});
    }
    return out;
}

void ModeratedChatAttendeeStreamComponent::insertPostsToFlow(const QList<Item>& items)
{
    const QList<Entry> entries = format(items);
    // Counts the items received, not the entries left after format(): a page reduced to one entry
    // still enters at once.
    if (items.size() > 1) {
        _shown += entries;
        _cleared = false;
        trimOldest();
        render();
        followNewest();
        return;
    }
    _grouped += entries;
    if (!_additionsTimer)
        _additionsTimer = platform::runtime::scheduler().createTimer([this] { additionsTick(); });
    // A running timer is not restarted, so steady pushes can't put off the tick. Items at 0, 2 and
    // 7 seconds all enter at 10.
    if (!_additionsTimer->isActive())
        _additionsTimer->start(ADDITIONS_TIMER_INTERVAL, true);
}

void ModeratedChatAttendeeStreamComponent::additionsTick()
{
    // Once stopped, the next single item can start a new interval.
    _additionsTimer->stop();
    // An empty tick leaves a cleared stream in its cleared state.
    if (!_grouped.isEmpty())
        _cleared = false;
    // Empties the waiting list in the same step. Pages that came meanwhile are already in the
    // shown list and so stand before these entries.
    _shown += std::exchange(_grouped, {});
    trimOldest();
    render();
    followNewest();
}

void ModeratedChatAttendeeStreamComponent::insertPreviousPostsToFlow(const QList<Item>& items)
{
    QList<Entry> entries = format(items);
    if (!entries.isEmpty())
        _cleared = false;
    // Earlier pages the reader asked for stay; the cap bounds what pushes add.
    _shown = entries + _shown;
    render();
    // Must be off before a late range change arrives, or followNewest() would pull the view back
    // down from the earlier posts.
    _autoScroll = false;
    if (_scroller)
        _scroller->verticalScrollBar()->setValue(0);
}

void ModeratedChatAttendeeStreamComponent::trimOldest()
{
    // With 220 entries the first 20 go and the 21st becomes the oldest.
    if (_shown.size() > MAX_ITEMS)
        _shown.erase(_shown.begin(), _shown.begin() + (_shown.size() - MAX_ITEMS));
}

void ModeratedChatAttendeeStreamComponent::clearText()
{
    // Items that wait for the timer stay and enter at its tick.
    _shown.clear();
    _cleared = true;
    setLoadPreviousMessagesVisibility(false);
    render();
}

void ModeratedChatAttendeeStreamComponent::setLoadPreviousMessagesVisibility(bool visible)
{
    _loadPreviousVisible = visible;
    if (_loadPreviousMessagesLabel)
        _loadPreviousMessagesLabel->setVisible(visible);
}

QString ModeratedChatAttendeeStreamComponent::postStream() const
{
    // A cleared stream gives one blank, one that never held entries an empty string.
    return _cleared && _shown.isEmpty() ? QStringLiteral(" ") : joinNewest(_shown);
}

QString ModeratedChatAttendeeStreamComponent::groupedAdditions() const
{
    return join(_grouped);
}

bool ModeratedChatAttendeeStreamComponent::isAdditionsTimerRunning() const
{
    return _additionsTimer && _additionsTimer->isActive();
}

bool ModeratedChatAttendeeStreamComponent::isNoQuestionsMessageShown() const
{
    // Trimming makes the blank of a cleared stream count as empty too.
    return postStream().trimmed().isEmpty();
}

void ModeratedChatAttendeeStreamComponent::render()
{
    if (!_streamView)
        return;
    // The blank never reaches the view, which gets an empty text instead.
    _streamView->setText(isNoQuestionsMessageShown() ? QString() : postStream());
    updateNoQuestionsMessage();
}

// Needs the children to exist; render() checks that before calling.
void ModeratedChatAttendeeStreamComponent::updateNoQuestionsMessage()
{
    const bool empty = isNoQuestionsMessageShown();
    _noQuestionsMessage->setVisible(empty);
    _streamView->setVisible(!empty);
}

void ModeratedChatAttendeeStreamComponent::followNewest()
{
    if (!_autoScroll || !_scroller)
        return;
    QScrollBar* bar = _scroller->verticalScrollBar();
    bar->setValue(bar->maximum());
}

bool ModeratedChatAttendeeStreamComponent::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == _loadPreviousMessagesLabel && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        dispatchEvent(LOAD_PREVIOUS_MESSAGES);
        return true;
    }
    if (_scroller && watched == _scroller->viewport() && event->type() == QEvent::Wheel) {
        // One step per turn, whatever the wheel's delta.
        const int delta = static_cast<QWheelEvent*>(event)->angleDelta().y();
        QScrollBar* bar = _scroller->verticalScrollBar();
        // A positive delta means scrolling up, towards smaller values. A purely sideways turn has
        // a delta of 0 and moves nothing.
        if (delta != 0)
            bar->setValue(bar->value() + (delta > 0 ? -bar->singleStep() : bar->singleStep()));
        // setValue() raises no actionTriggered, so the flag is updated here. With a maximum of 500
        // and a step of 20, one turn up gives 480 and ends following; one turn down gives 500 and
        // resumes it.
        _autoScroll = bar->value() >= bar->maximum();
        // Consuming the event keeps the scroll area from scrolling a second time by its own rule.
        return true;
    }
    return Component::eventFilter(watched, event);
}

} // namespace vx::common::moderatedChat
