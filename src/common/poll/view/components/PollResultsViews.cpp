/*
 * Draws a poll's results as one row per answer: the text, a coloured bar that grows to the
 * answer's share, and the percentage. The view keeps the whole answer list but makes rows in
 * batches, the first when answers are set and more as the scroller nears its end. Each row works
 * out its share once, then derives the bar's length from the width it is given, again at every
 * resize. Closing is only announced, as a CLOSE_RESULTS event, from the phone's own button or the
 * popup's.
 */
#include "common/poll/view/components/PollResultsViews.h"

#include "attendee/infra/view/components/ButtonAttendee.h"
#include "common/infra/model/CaptionDictionary.h"
#include "common/infra/utils/NumberUtils.h"
#include "common/infra/view/components/BaseHTMLText.h"
#include "common/infra/view/style/AttendeePalette.h"
#include "platform/ui/Effect.h"
#include "platform/ui/Scale.h"
#include "platform/ui/style/Derive.h"
#include "platform/ui/style/TextRamp.h"
#include "proxy/flashproxy/features/poll/pub/PollRecords.h"
#include "proxy/flashproxy/infra/data/InfraRecords.h"

#include <QLayout>
#include <QLinearGradient>
#include <QPainter>
#include <QScrollArea>
#include <algorithm>
#include <cmath>

namespace vx::common::poll {

using namespace platform::ui;

namespace {

QString caption(const QString& key, const QString& text)
{
    return infra::CaptionDictionary::instance().translate(key, text);
}

// What a bar takes from its place in the list: the state name to switch to and the lower colour of
// its gradient. The name is held by pointer to AnswerBar's own constants.
struct BarColours {
    const QString* state;
    quint32 second;
};

const BarColours& barColours(int index)
{
    const infra::AttendeePalette& p = infra::attendeePalette();
    static const BarColours table[6] = {
        {&AnswerBar::GREEN, p.pollResultGreen.rgb()},   {&AnswerBar::ORANGE, p.pollResultOrange.rgb()},
        {&AnswerBar::BLUE, p.pollResultBlue.rgb()},     {&AnswerBar::YELLOW, p.pollResultYellow.rgb()},
        {&AnswerBar::PURPLE, p.pollResultPurple.rgb()}, {&AnswerBar::RED, p.pollResultRed.rgb()},
    };
    // The double remainder keeps the index within 0 to 5 even for negative input: 7 gives 1, and
    // -1 gives 5.
    return table[((index % 6) + 6) % 6];
}

PollResultsStyle makeStyle(bool phone)
{
    const infra::AttendeePalette& p = infra::attendeePalette();
    LabelStyle answer = derive(LabelStyle::standard(), [&](LabelStyle& st) {
        st.color = p.text;
        st.wordWrap = true;
    });
    // Phone rows take plain sizes: text 32, shares 28.
    answer.font = phone ? textRamp().callout() : textRamp().body();
    // Starts from the finished answer style, so the text colour carries over; only wrapping and
    // font change, which keeps a percentage on one line.
    const LabelStyle share = derive(answer, [&](LabelStyle& st) {
        st.wordWrap = false;
        st.font = phone ? textRamp().title(QFont::Bold) : textRamp().caption(QFont::Bold);
    });
    return PollResultsStyle{
        .width = scaled(320),
        .body = {.padding = phone ? QMargins() : scaled(QMargins(10, 8, 10, 8)), .spacing = scaled(6), .align = {}},
        .rows = {.padding = phone ? unscaled(QMargins(20, 30, 20, 30)) : QMargins(),
                 .spacing = phone ? unscaled(40) : scaled(6),
                 .align = {}},
        .rowPadding = phone ? unscaled(QMargins(15, 15, 15, 15)) : scaled(QMargins(2, 2, 2, 2)),
        .barHeight = phone ? unscaled(24) : scaled(10),
        .answerRow = {.spacing = scaled(4)},
        .minimumHeight = scaled(140),
        .answer = answer,
        .share = share,
        .outline = infra::attendeePalette().pollResultOutline,
        .barMs = 600,
    };
}

} // namespace

const PollResultsStyle& PollResultsStyle::tablet()
{
    // Made at the first call with the palette and scale of that moment; later calls return the
    // same object.
    static const PollResultsStyle style = makeStyle(false);
    return style;
}

const PollResultsStyle& PollResultsStyle::phone()
{
    static const PollResultsStyle style = makeStyle(true);
    return style;
}

// --- AnswerBar

AnswerBar::AnswerBar(const PollResultsStyle& style, QWidget* parent) : Component(parent), _st(style)
{
    setObjectName(QStringLiteral("resultBar"));
    for (const QString* name : {&GREEN, &ORANGE, &BLUE, &YELLOW, &PURPLE, &RED})
        addState(State(*name));
    setFixedHeight(_st.barHeight);
    // Stays hidden until play() shows it, so an answer with no votes has no bar.
    hide();
}

AnswerBar::~AnswerBar() = default;

QSize AnswerBar::sizeHint() const { return {_targetWidth, _st.barHeight}; }

void AnswerBar::setColorByIndex(int index)
{
    const BarColours& colours = barColours(index);
    // Wraps the index just as barColours does, so the upper colour, the lower colour and the state
    // come from the same place in their tables.
    _first = QColor::fromRgb(ANSWER_COLORS[std::size_t(((index % 6) + 6) % 6)]);
    _second = QColor::fromRgb(colours.second);
    setCurrentState(*colours.state);
    update();
}

// Grows the bar from zero to the target width. A repeated call with the same target leaves a
// visible bar alone, so a relayout that changes nothing doesn't restart the growth; a new target
// stops the running effect and starts again from zero.
void AnswerBar::play(int targetWidth)
{
    if (targetWidth == _targetWidth && !isHidden())
        return;
    if (_effect)
        _effect->stop();
    // The row lays the bar out at its full width at once: a bar laid out
    // at the width it starts from would clip what it grows to.
    _targetWidth = targetWidth;
    updateGeometry();
    show();
    // Only the painted width moves with the effect. The widget's size hint already holds the
    // target, so no layout is needed per step.
    _effect = Effect::value(0, targetWidth, _st.barMs, [this](qreal value) {
        _barWidth = int(std::lround(value));
        update();
    }, this);
    _effect->play();
}

bool AnswerBar::isPlaying() const { return _effect && _effect->isPlaying(); }

void AnswerBar::finishAnimating()
{
    // Brings a running growth to its end before the base class finishes its own animations.
    if (_effect && _effect->isPlaying())
        _effect->end();
    Component::finishAnimating();
}

void AnswerBar::paintEvent(QPaintEvent*)
{
    if (_barWidth <= 0)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The half-pixel offset centres the one-pixel outline on whole pixels. Two pixels less height
    // leave room for the shadow: moved down by 1.5, its lower edge falls exactly on the widget's.
    const QRectF bar(0.5, 0.5, qMin(_barWidth, width()) - 1.0, height() - 2.0);
    // A soft shadow under the bar, then the bar.
    painter.fillRect(bar.translated(1, 1.5), infra::attendeePalette().pollResultShadow);
    QLinearGradient fill(bar.topLeft(), bar.bottomLeft());
    fill.setColorAt(0, _first);
    fill.setColorAt(1, _second);
    painter.setPen(QPen(_st.outline, 1));
    painter.setBrush(fill);
    painter.drawRect(bar);
}

// --- AnswerResult

AnswerResult::AnswerResult(const PollResultsStyle& style, QWidget* parent) : Component(parent), _st(style)
{
    setObjectName(QStringLiteral("answerResult"));
    auto* vgroup = new QWidget(this);
    vgroup->setObjectName(QStringLiteral("_vgroup"));
    _answerText = new Label(vgroup);
    _answerText->setObjectName(QStringLiteral("answerText"));
    _answerText->setSkinClass(SkinClass::of<LabelSkin>(_st.answer));
    _resultBar = new AnswerBar(_st, vgroup);
    // Two labels share the place after the bar: this one for shares above zero, _staticLabel for a
    // share of zero. Both start hidden and layoutForWidth shows the one that applies.
    _dynamicLabel = new Label(vgroup);
    _dynamicLabel->setObjectName(QStringLiteral("dynamicLabel"));
    _dynamicLabel->setSkinClass(SkinClass::of<LabelSkin>(_st.share));
    _dynamicLabel->hide();
    _staticLabel = new Label(vgroup);
    _staticLabel->setObjectName(QStringLiteral("staticLabel"));
    _staticLabel->setSkinClass(SkinClass::of<LabelSkin>(_st.share));
    _staticLabel->hide();
    auto column = Stack::column(vgroup, {.padding = _st.rowPadding, .spacing = _st.rowPadding.top() / 2, .align = {}});
    column.add(_answerText);
    column.row(_st.answerRow)
        .add(_resultBar, Qt::AlignVCenter)
        .add(_dynamicLabel)
        .add(_staticLabel)
        .rest();
    Stack::column(this).add(vgroup);
}

// One vote of eight gives 12.5. The formatted text is read back as a number, so the bar and the
// label both start from the formatted value.
double AnswerResult::shareOf(int votes, int total)
{
    const double q = double(votes) / double(total) * 100.0;
    return infra::NumberUtils::formatNumber(q).toDouble();
}

// The share has to be set before layoutForWidth, which reads it. A null answer counts as no votes
// and shows an empty text.
void AnswerResult::setAnswer(const std::shared_ptr<flashproxy::poll::PollAnswerFDTO>& answer, int total, int index,
                             int width)
{
    _answer = answer;
    _answerText->setText(answer && answer->answerText ? answer->answerText->displayName : QString());
    _resultBar->setColorByIndex(index);
    _result = shareOf(answer ? answer->votesCount : 0, total);
    layoutForWidth(width);
}

void AnswerResult::layoutForWidth(int width)
{
    // A full share takes 80 percent of the width, which leaves the rest of the line for the label.
    // At width 400 a share of 12.5 gives 400 / 100 * 12.5 * 0.8 = 40 pixels.
    _targetWidth = qMax(1, int(std::lround(width / 100.0 * _result * 0.8)));
    const QString text = infra::NumberUtils::formatNumber(_result) + QStringLiteral("%");
    if (_result > 0) {
        _resultBar->setWindowOpacity(1);
        _resultBar->play(_targetWidth);
        _dynamicLabel->setText(text);
        _dynamicLabel->show();
    } else {
        _staticLabel->setText(text);
        _staticLabel->show();
    }
}

// --- BasePollResultsView

BasePollResultsView::BasePollResultsView(bool phone, const PollResultsStyle& style, QWidget* parent)
    : Component(parent), _phone(phone), _st(style)
{
    setObjectName(phone ? QStringLiteral("pollResultsPhoneView") : QStringLiteral("pollResultsView"));
    setAutoFillBackground(true);
}

// On a phone the view asks for its parent's whole size. Otherwise the width is fixed by the style
// and the height follows the content, down to the style's minimum.
QSize BasePollResultsView::sizeHint() const
{
    if (_phone && parentWidget())
        return parentWidget()->size();
    const QSize content = layout() ? layout()->totalSizeHint() : QSize();
    return {_st.width, qMax(_st.minimumHeight, content.height())};
}

void BasePollResultsView::createChildren()
{
    auto* content = new Component;
    _pollTitle = new infra::BaseHTMLText(content);
    _pollTitle->setObjectName(QStringLiteral("pollTitle"));
    _answersContainer = new QWidget(content);
    _answersContainer->setObjectName(QStringLiteral("answersContainer"));
    Stack::column(_answersContainer, _st.rows);
    auto column = Stack::column(content, _st.body);
    column.add(_pollTitle).add(_answersContainer);
    if (_phone) {
        auto* close = new attendee::ButtonAttendee(content);
        close->setObjectName(QStringLiteral("_closeButton"));
        close->setLabel(caption(QStringLiteral("common.infra.popup.command.Close"), QStringLiteral("Close")));
        // The click ends here and goes on as CLOSE_RESULTS, the same event the popup's button
        // sends on a tablet.
        close->addEventListener(QString::fromLatin1(Button::CLICK), this, [this](Event& event) {
            event.stopPropagation();
            dispatchEvent(CLOSE_RESULTS);
        });
        _closeButton = close;
        column.centred(close);
    }
    column.rest();
    auto* area = new QScrollArea(this);
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setWidget(content);
    Stack::column(this).fill(area);
    // Near the end of the scroller, the first function tells whether answers without a row remain
    // and the second adds the next batch.
    growNearEnd(
        area, this, [this] { return _answersDOC.size() < _answers.size(); },
        [this] { makeRows(int(_answersDOC.size()) + ROWS_AT_ONCE); });
}

// Before the view has been laid out its width can be zero, so rows made that early use the size
// hint; resizeEvent corrects them later.
int BasePollResultsView::barRoom() const
{
    return width() > 0 ? width() : sizeHint().width();
}

void BasePollResultsView::setAnswers(const AnswerList& answers, int total)
{
    // Must come first: the rows are put into _answersContainer, which createChildren makes.
    initialize();
    _answers.append(answers);
    _total = total;
    makeRows(int(_answersDOC.size()) + ROWS_AT_ONCE);
}

// The argument is the total of rows wanted, not the number to add. With 30 answers and 10 rows, a
// call for 35 makes rows 10 to 29. Rows are only appended, so the row count is also the index of
// the next answer, and that index picks the bar's colour, repeating after six.
void BasePollResultsView::makeRows(int upTo)
{
    const int end = std::min(upTo, int(_answers.size()));
    if (int(_answersDOC.size()) >= end)
        return;
    for (int i = int(_answersDOC.size()); i < end; ++i) {
        auto* row = new AnswerResult(_st, _answersContainer);
        row->setAnswer(_answers.at(i), _total, i, barRoom());
        _answersDOC.append(row);
        _answersContainer->layout()->addWidget(row);
    }
    updateGeometry();
}

void BasePollResultsView::resizeEvent(QResizeEvent* event)
{
    Component::resizeEvent(event);
    // The bars are worked out again for the width the view is given: the
    // popup lays it out after its answers are set, and a phone turns.
    for (AnswerResult* row : std::as_const(_answersDOC))
        row->layoutForWidth(width());
}

QList<infra::TitleWindowButtonObject> BasePollResultsView::popupButtons() const
{
    // The phone view has a close button in its content, so the popup gets none.
    if (_phone)
        return {};
    // The button's handler may outlive the view, so it holds a guarded pointer and does nothing
    // once the view is gone.
    QPointer<BasePollResultsView> guard(const_cast<BasePollResultsView*>(this));
    return {infra::TitleWindowButtonObject(
        caption(QStringLiteral("common.infra.popup.command.Close"), QStringLiteral("Close")), QIcon(),
        [guard](Event&) {
            if (guard)
                guard->dispatchEvent(CLOSE_RESULTS);
        })};
}

} // namespace vx::common::poll
