/*
 * Builds the poll voting view: a question, a list of answer rows with marks, an optional countdown
 * and a vote button. The answers are kept as a full list, while their row widgets are made in
 * batches; growNearEnd watches the scroll bar and asks makeRows for the next batch near the end. A
 * tap on a mark goes from the sign group to its row, which clears itself or dispatches
 * MARK_REQUESTED, and the view then settles which rows are selected. The selection is held in the
 * rows themselves and read back by getChosenAnswersIDs. Views, rows and marks share one style
 * object per device by reference.
 */
#include "common/poll/view/components/PollViews.h"

#include "attendee/infra/view/components/ButtonAttendee.h"
#include "common/infra/model/CaptionDictionary.h"
#include "common/infra/view/components/BaseHTMLText.h"
#include "common/infra/view/components/VisualTimer.h"
#include "common/infra/view/style/AttendeePalette.h"
#include "platform/ui/CallLater.h"
#include "platform/ui/Scale.h"
#include "platform/ui/TapArea.h"
#include "platform/ui/style/Derive.h"
#include "platform/ui/style/TextRamp.h"
#include "proxy/flashproxy/features/poll/pub/PollRecords.h"
#include "proxy/flashproxy/infra/data/InfraRecords.h"

#include <QLayout>
#include <QMouseEvent>
#include <QPainter>

#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>

namespace vx::common::poll {

using namespace platform::ui;

namespace {

QString caption(const QString& key, const QString& text)
{
    return infra::CaptionDictionary::instance().translate(key, text);
}

// The mark area: the only part of a row that takes taps.
class SignGroup : public platform::ui::TapArea {
public:
    // The row is passed both as the tap target and, by the Answer constructor, as the parent
    // widget, so the stored pointer is not owned here and stays valid as long as the group does.
    SignGroup(Answer* row, QWidget* parent) : TapArea(parent), _row(row) { setCursor(Qt::PointingHandCursor); }
    void tap() override { _row->markTapped(); }

private:
    Answer* _row;
};

QScrollArea* scroller(QWidget* content, QWidget* parent)
{
    auto* area = new QScrollArea(parent);
    area->setFrameShape(QFrame::NoFrame);
    // Lets the content follow the viewport's width and grow in height as rows join it; with the
    // horizontal bar off, text has to fit that width.
    area->setWidgetResizable(true);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The scroll area takes ownership, which is why callers may pass a content widget made without
    // a parent.
    area->setWidget(content);
    return area;
}

// A mark: its background filled, its border, and the mark itself while selected (files by name).
Icon markPicture(const std::function<QString(const QString&)>& file, const QString& background, const QString& mark)
{
    const infra::AttendeePalette& p = infra::attendeePalette();
    // The border's file is named after the background: "radioOff" takes radioOff.svg and
    // radioOff_border.svg, and the selected radio mark adds radioOn.svg as a third layer. An empty
    // mark name leaves two layers.
    QList<Icon::Layer> layers{{file(background), p.pollMarkFill}, {file(background + QStringLiteral("_border")), p.pollMarkBorder}};
    if (!mark.isEmpty())
        layers.append({file(mark), p.pollTick});
    return Icon(layers);
}

PollViewStyle makeStyle(bool phone)
{
    const infra::AttendeePalette& p = infra::attendeePalette();
    const auto file = [](const QString& name) { return QStringLiteral(":/assets/common/poll/%1.svg").arg(name); };
    LabelStyle answer = LabelStyle::text(phone ? textRamp().title() : textRamp().body(), p.text, true);
    // Copies the answer style and changes just the font, so a later change to the answer's colour
    // carries over to the notices.
    const LabelStyle notice = derive(answer, [&](LabelStyle& st) {
        st.font = phone ? textRamp().body() : textRamp().caption();
    });
    // Phone sizes are in stage pixels: the mark area is 35 times the factor.
    const int mark = phone ? unscaled(70) : scaled(18);
    // Designated initialisers have to keep the order in which PollViewStyle declares its fields. A
    // field left out, such as leastStrip, keeps its default from the struct.
    return PollViewStyle{
        .width = scaled(320),
        .minHeight = phone ? 0 : scaled(160),
        .body = {.padding = phone ? unscaled(QMargins(20, 30, 20, 30)) : scaled(QMargins(10, 8, 10, 8)),
                 .spacing = phone ? unscaled(20) : scaled(6),
                 .align = {}},
        .row = {.padding = phone ? unscaled(QMargins(10, 10, 10, 10)) : scaled(QMargins(4, 3, 4, 3)),
                .spacing = phone ? unscaled(20) : scaled(6),
                .align = {}},
        .mark = mark,
        .rowHeight = mark,
        .answer = answer,
        .notice = notice,
        .rowBackground = p.windowBackground,
        .rowOver = infra::attendeePalette().pollRowOver,
        .checkBoxOff = markPicture(file, QStringLiteral("checkBoxBG"), {}),
        .checkBoxOn = markPicture(file, QStringLiteral("checkBoxBG"), QStringLiteral("checkBoxSelected")),
        .radioOff = markPicture(file, QStringLiteral("radioOff"), {}),
        .radioOn = markPicture(file, QStringLiteral("radioOff"), QStringLiteral("radioOn")),
        .answersHeight = scaled(150),
    };
}

} // namespace

const PollViewStyle& PollViewStyle::tablet()
{
    // Built on the first call and kept until the program ends, so widgets can hold a reference to
    // it. Palette, text and scale values are those of that first call; later changes to them do
    // not reach this object.
    static const PollViewStyle style = makeStyle(false);
    return style;
}

const PollViewStyle& PollViewStyle::phone()
{
    static const PollViewStyle style = makeStyle(true);
    return style;
}

void growNearEnd(QScrollArea* scroller, QObject* owner, std::function<bool()> hasMore, std::function<void()> more)
{
    // Shared through a pointer because each connection below stores its own copy of the lambda; a
    // plain captured bool would let both signals queue a batch for the same turn.
    auto pending = std::make_shared<bool>(false);
    const auto check = [scroller, owner, pending, hasMore = std::move(hasMore), more = std::move(more)] {
        if (*pending || !scroller->isVisible() || !hasMore())
            return;
        const QScrollBar* bar = scroller->verticalScrollBar();
        // With a maximum of 1000 and a page of 300, values up to 699 stop here and 700 goes on.
        // When the content fits the viewport the maximum is 0, the limit is negative, and more
        // rows are requested without any scrolling.
        if (bar->value() < bar->maximum() - bar->pageStep())
            return;
        // Not inside the scroller's own layout pass: the rows join on the next turn.
        *pending = true;
        // The flag is cleared before more() runs, so that a range change caused by the new rows
        // can queue the following batch.
        platform::ui::callLater(owner, [pending, more] {
            *pending = false;
            more();
        });
    };
    QScrollBar* bar = scroller->verticalScrollBar();
    QObject::connect(bar, &QScrollBar::valueChanged, owner, check);
    // Covers what scrolling cannot: the first layout, a resize, and rows just added that still do
    // not fill the page. Using owner as the context ends both connections when it is destroyed.
    QObject::connect(bar, &QScrollBar::rangeChanged, owner, check);
}

// --- SmartMark

SmartMark::SmartMark(Kind kind, const PollViewStyle& style, QWidget* parent) : Component(parent), _kind(kind), _st(style)
{
    // Mouse events pass through to the sign group underneath, which is the widget that handles the
    // tap.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFixedSize(sizeHint());
}

QSize SmartMark::sizeHint() const { return {_st.mark, _st.mark}; }

void SmartMark::setSelected(bool selected)
{
    if (_selected == selected)
        return;
    _selected = selected;
    update();
}

void SmartMark::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const bool radio = _kind == Kind::Radio;
    const Icon& picture = radio ? (_selected ? _st.radioOn : _st.radioOff) : (_selected ? _st.checkBoxOn : _st.checkBoxOff);
    picture.paint(painter, QRectF(rect()));
}

// --- Answer

Answer::Answer(const PollViewStyle& style, QWidget* parent) : Component(parent), _st(style)
{
    setObjectName(QStringLiteral("answer"));
    _signGroup = new SignGroup(this, this);
    _signGroup->setObjectName(QStringLiteral("signGroup"));
    _signGroup->setFixedSize(_st.mark, _st.mark);
    // Both marks lie on top of each other in the sign group, which has their size and no layout.
    // The radio mark starts hidden to match _single being false until setAnswer runs.
    _checkBox = new SmartCheckBox(_st, _signGroup);
    _checkBox->setObjectName(QStringLiteral("checkBox"));
    _radioBox = new SmartRadioButton(_st, _signGroup);
    _radioBox->setObjectName(QStringLiteral("radioBox"));
    _radioBox->hide();
    _answerText = new Label(this);
    _answerText->setObjectName(QStringLiteral("answerText"));
    _answerText->setSkinClass(SkinClass::of<LabelSkin>(_st.answer));
    Stack::row(this, _st.row).add(_signGroup, Qt::AlignVCenter).fill(_answerText);
}

void Answer::setAnswer(const std::shared_ptr<flashproxy::poll::PollAnswerFDTO>& answer, bool single, int index)
{
    // The double modulo keeps the position within 0 to 5 for negative indexes too: 7 gives 1, and
    // -1 gives -1 + 6 = 5.
    _highlight = QColor::fromRgb(ANSWER_COLORS[std::size_t(((index % 6) + 6) % 6)]);
    // A missing answer, or one without a text record, leaves an empty row instead of failing.
    _text = answer && answer->answerText ? answer->answerText->displayName : QString();
    _answerText->setText(_text);
    _answer = answer;
    _single = single;
    _radioBox->setVisible(single);
    _checkBox->setVisible(!single);
    // Applies the new text's geometry at once instead of waiting for the posted layout request.
    if (layout())
        layout()->activate();
}

SmartMark* Answer::shownMark() const
{
    // The cast is needed because the two mark classes are siblings, and the conditional operator
    // finds no common type for their pointers by itself.
    return _single ? static_cast<SmartMark*>(_radioBox) : _checkBox;
}

bool Answer::isSelected() const { return shownMark()->selected(); }

void Answer::setSelection(bool selected)
{
    // The state is held twice: paintEvent reads this flag for the highlight, while isSelected()
    // asks the shown mark. Change the selection through this method so that both stay equal.
    _selected = selected;
    shownMark()->setSelected(selected);
    update();
}

void Answer::markTapped()
{
    // A single-choice row gives up its own mark; everything else is the view's.
    if (_single && isSelected()) {
        // Handled here because markRequested selects the tapped row in single-choice mode, so
        // forwarding this tap would only mark the row again.
        setSelection(false);
        return;
    }
    dispatchEvent(MARK_REQUESTED);
}

void Answer::enterEvent(QEnterEvent* event)
{
    _hovered = true;
    update();
    Component::enterEvent(event);
}

void Answer::leaveEvent(QEvent* event)
{
    _hovered = false;
    update();
    Component::leaveEvent(event);
}

void Answer::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), _hovered ? _st.rowOver : _st.rowBackground);
    if (_selected) {
        // The highlight: the row's colour, lightly behind the row and as a strip on its left.
        QColor wash = _highlight;
        wash.setAlpha(60);
        painter.fillRect(rect(), wash);
        // Half the left padding, but at least leastStrip: a padding of 4 gives 2, so the default
        // of 3 wins. Drawn after the wash so that the strip keeps its full colour.
        painter.fillRect(QRect(0, 0, qMax(_st.leastStrip, _st.row.padding.left() / 2), height()), _highlight);
    }
}

// --- BasePollView

BasePollView::BasePollView(bool phone, const PollViewStyle& style, QWidget* parent)
    : Component(parent), _phone(phone), _st(style)
{
    setObjectName(phone ? QStringLiteral("pollPhoneView") : QStringLiteral("pollView"));
    setAutoFillBackground(true);
}

QSize BasePollView::sizeHint() const
{
    // Without a parent the phone view falls through to the content-based size below.
    if (_phone && parentWidget())
        return parentWidget()->size();
    const QSize content = layout() ? layout()->totalSizeHint() : QSize();
    return {_st.width, qMax(_st.minHeight, content.height())};
}

void BasePollView::createChildren()
{
    // On the phone the children go into a separate component that is later handed to the scroller;
    // on the tablet the view is their parent directly.
    auto* content = _phone ? new Component : static_cast<QWidget*>(this);
    _pollTitle = new infra::BaseHTMLText(content);
    _pollTitle->setObjectName(QStringLiteral("pollTitle"));
    _answersContainer = new Component;
    _answersContainer->setObjectName(QStringLiteral("answersContainer"));
    Stack::column(_answersContainer, {.padding = {}, .spacing = _st.row.spacing / 2, .align = {}});
    // On the phone _attestationGroup stays null, so users of assestationTitleGroup() have to check
    // it.
    if (!_phone) {
        _attestationGroup = new QWidget(content);
        _attestationGroup->setObjectName(QStringLiteral("assestationTitleGroup"));
        auto* attestation = new Label(caption(QStringLiteral("lecture.poll.attestation"),
                                              QStringLiteral("Your answer confirms your attendance.")),
                                      _attestationGroup);
        attestation->setSkinClass(SkinClass::of<LabelSkin>(_st.notice));
        Stack::row(_attestationGroup).fill(attestation);
        _attestationGroup->hide();
    }
    _timerGroup = new QWidget(content);
    _timerGroup->setObjectName(QStringLiteral("assestationTimerGroup"));
    auto* closing = new Label(caption(QStringLiteral("lecture.poll.closes.in"), QStringLiteral("This poll closes in")),
                              _timerGroup);
    closing->setSkinClass(SkinClass::of<LabelSkin>(_st.notice));
    _visualTimer = new infra::VisualTimer(_timerGroup);
    _visualTimer->setObjectName(QStringLiteral("visualTimer"));
    Stack::row(_timerGroup, {.padding = {}, .spacing = _st.row.spacing, .align = {}})
        .add(closing, Qt::AlignVCenter)
        .add(_visualTimer)
        .rest();
    // Starts hidden, and nothing in this class shows it; that is left to whoever uses
    // assestationTimerGroup().
    _timerGroup->hide();
    _voteButton = new attendee::ButtonAttendee(content);
    _voteButton->setObjectName(QStringLiteral("voteButton"));
    _voteButton->setLabel(caption(QStringLiteral("lecture.poll.vote"), QStringLiteral("Vote")));
    _voteButton->addEventListener(QString::fromLatin1(Button::CLICK), this, [this](Event& event) {
        // The button's own click stops here, and listeners of the view get POLL_ANSWERED in its
        // place.
        event.stopPropagation();
        dispatchEvent(POLL_ANSWERED);
    });

    if (_phone) {
        // Everything in one scroller.
        auto column = Stack::column(content, _st.body);
        column.add(_pollTitle).add(_answersContainer);
        column.add(_timerGroup).centred(_voteButton).rest();
        _answersScroller = scroller(content, this);
        Stack::column(this).fill(_answersScroller);
        // Has to follow the assignment of _answersScroller, whose scroll bar is connected straight
        // away.
        followAnswersScroller();
        return;
    }
    // On the tablet just the answers scroll; the question, the notices and the vote button stay in
    // place around them.
    auto* answers = scroller(_answersContainer, this);
    _answersScroller = answers;
    followAnswersScroller();
    answers->setMinimumHeight(_st.answersHeight);
    Stack::column(this, _st.body)
        .add(_pollTitle)
        .fill(answers)
        .add(_attestationGroup)
        .add(_timerGroup)
        .centred(_voteButton);
}

void BasePollView::setAnswers(const AnswerList& answers)
{
    // The rows go into the container that createChildren builds, so initialisation comes before
    // makeRows.
    initialize();
    // Adds to the answers already held and does not replace them. Call setIsSingle first, since a
    // row takes its kind of mark when it is made.
    _answers.append(answers);
    makeRows(int(_answersDOC.size()) + ROWS_AT_ONCE);
}

void BasePollView::followAnswersScroller()
{
    growNearEnd(
        _answersScroller, this, [this] { return _answersDOC.size() < _answers.size(); },
        [this] { makeRows(int(_answersDOC.size()) + ROWS_AT_ONCE); });
}

void BasePollView::makeRows(int upTo)
{
    // The target counts rows in total, not new ones, and is capped by the answers: 100 answers
    // give 40 rows, then 80, then 100.
    const int end = std::min(upTo, int(_answers.size()));
    if (int(_answersDOC.size()) >= end)
        return;
    for (int i = int(_answersDOC.size()); i < end; ++i) {
        auto* row = new Answer(_st, _answersContainer);
        row->setAnswer(_answers.at(i), _isSingle, i);
        // The row is captured by pointer, so the view knows which one asked without searching the
        // list.
        row->addEventListener(Answer::MARK_REQUESTED, this, [this, row](Event&) { markRequested(row); });
        _answersDOC.append(row);
        _answersContainer->layout()->addWidget(row);
    }
    // The height in sizeHint() comes from the layout, so the parent is told that it may have
    // changed.
    updateGeometry();
}

void BasePollView::markRequested(Answer* row)
{
    if (!_isSingle) {
        row->setSelection(!row->isSelected());
        return;
    }
    // Clears every row made so far, the tapped one included, and then marks that one, which leaves
    // a single selection.
    for (Answer* other : std::as_const(_answersDOC))
        other->setSelection(false);
    row->setSelection(true);
}

QList<qint32> BasePollView::getChosenAnswersIDs() const
{
    // Looks at the rows made so far, which is enough because an answer without a row cannot have
    // been marked. IDs come in answer order, and the list is empty when nothing is chosen.
    QList<qint32> ids;
    for (const Answer* row : _answersDOC) {
        if (row->isSelected() && row->answerObject())
            ids << row->answerObject()->answerId;
    }
    return ids;
}

} // namespace vx::common::poll
