/*
 * Builds the two footer bars of the course overview: one shows status, progress and an action
 * button, the other offers the certificate or credits. Each view creates its widgets once in
 * createChildren() and from then on only shows, hides and relabels them as its state changes. In
 * the first, setStatus() and stateChanged() both end in apply(), which works out the whole look
 * again from the current state and the stored base text and colour. Button clicks are stopped
 * inside the footer and raised again as course events, so listeners deal with those and not with
 * the raw click. Both views take their sizes, fonts and colours from a CourseFooterStyle.
 */
#include "attendee/courseOverview/view/components/CourseOverviewFooters.h"

#include "attendee/courseOverview/view/CourseOverviewConstants.h"
#include "attendee/infra/view/components/ButtonAttendee.h"
#include "common/infra/model/CaptionDictionary.h"
#include "common/infra/view/components/ProgressBar.h"
#include "common/infra/view/style/AttendeePalette.h"
#include "platform/ui/Button.h"
#include "platform/ui/Event.h"
#include "platform/ui/Icon.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Scale.h"
#include "platform/ui/style/TextRamp.h"

#include <QHBoxLayout>
#include <QPainter>
#include <algorithm>

namespace vx::attendee::courseOverview {

namespace ui = platform::ui;
using C = CourseOverviewConstants;

namespace {

using infra::caption;

// Starts from the base style on each call, so a colour from an earlier call does not linger. An
// invalid colour means "keep the base colour".
void tint(ui::Label* label, const ui::LabelStyle& base, const QColor& colour)
{
    ui::LabelStyle st = base;
    if (colour.isValid())
        st.color = colour;
    label->setStyle(st);
}

// The icon is rendered at the same size the widget is fixed to, so the mark is not stretched. The
// parent owns the returned view.
ui::ImageView* checkMark(QWidget* parent, const ui::Icon& icon, QSize size)
{
    auto* mark = new ui::ImageView(parent);
    mark->setImage(icon.image(size));
    mark->setFixedSize(size);
    return mark;
}

} // namespace

// Built on the first call and shared afterwards. Scale, fonts and palette colours are read at that
// moment, so a later change to them does not reach this object.
const CourseFooterStyle& CourseFooterStyle::standard()
{
    static const CourseFooterStyle style = [] {
        CourseFooterStyle st;
        // Sizes are stored already scaled; the views use them as they are and must not scale them
        // again.
        st.padding = ui::scaled(QMargins(10, 8, 10, 8));
        st.spacing = ui::scaled(8);
        st.ruleHeight = ui::scaled(1);
        st.progressSize = ui::scaled(QSize(120, 8));
        st.checkSize = ui::scaled(QSize(16, 16));
        st.passed = ui::Icon(QStringLiteral(":/assets/attendee/courseOverview/complete.svg"), infra::attendeePalette().coursePassed);
        st.buttonWidth = ui::scaled(90);
        st.text.font = ui::textRamp().body();
        st.text.color = infra::attendeePalette().text;
        // Copied after the text style is complete, so titles share its colour and differ only in
        // the font set next.
        st.title = st.text;
        st.title.font = ui::textRamp().bold();
        st.rule = infra::attendeePalette().separator;
        return st;
    }();
    return style;
}

// Plain container that both footers use for their content row.
CourseOverviewFooterBaseGroup::CourseOverviewFooterBaseGroup(QWidget* parent) : QWidget(parent) {}

CourseOverviewFooterView::CourseOverviewFooterView(QWidget* parent, const CourseFooterStyle& style)
    : Component(parent), _st(style)
{
    setObjectName(QStringLiteral("footerView"));
    for (const QString& name : {C::OVERVIEW_STATE, C::BEGIN_STATE, C::PASSED_STATE, C::EXPIRED_STATE, C::FAILED_STATE,
                                C::NOT_ENROLLED_STATE, C::ENROLLED_STATE, C::ACTIVITIES_STATE})
        addState(ui::State(name));
    // Runs in this constructor's body, so virtual calls made from it reach this class's own
    // overrides. The starting state is chosen only after the states are added and this call has
    // returned.
    initialize();
    setCurrentState(C::OVERVIEW_STATE);
}

// Creates the widgets for all states at once, each with a parent that deletes it. Captions set
// here are looked up once, while those that depend on the state are looked up again in apply().
void CourseOverviewFooterView::createChildren()
{
    auto* row = new CourseOverviewFooterBaseGroup(this);
    _statusTitleLabel = new ui::Label(caption("attendee.course.overview.footer.status", "Status:"), row);
    _statusTitleLabel->setStyle(_st.title);
    _statusText = new ui::Label(row);
    _statusText->setObjectName(QStringLiteral("statusText"));
    _statusText->setStyle(_st.text);
    _beginNoteLabel = new ui::Label(
        caption("attendee.course.overview.footer.begin.note", "Read the overview to its end to begin."), row);
    _beginNoteLabel->setStyle(_st.text);
    _progressGroup = new QWidget(row);
    _progressBar = new infra::ProgressBar(_progressGroup);
    _progressBar->setFixedSize(_st.progressSize);
    _complete = new ui::Label(QStringLiteral("0"), _progressGroup);
    _complete->setStyle(_st.title);
    auto* of = new ui::Label(caption("attendee.course.overview.footer.of", "of"), _progressGroup);
    of->setStyle(_st.text);
    _total = new ui::Label(QStringLiteral("0"), _progressGroup);
    _total->setStyle(_st.title);
    ui::Stack::row(_progressGroup, {.spacing = _st.spacing})
        .add(_progressBar, Qt::AlignVCenter)
        .add(_complete, Qt::AlignVCenter)
        .add(of, Qt::AlignVCenter)
        .add(_total, Qt::AlignVCenter);
    _progressTrailerGroup = new ui::Label(caption("attendee.course.overview.footer.activities", "done"), row);
    // The cast holds because the line above has just created a ui::Label; keep the two in step if
    // the trailer becomes another kind of widget.
    static_cast<ui::Label*>(_progressTrailerGroup)->setStyle(_st.text);
    // The button and the enrolled mark share this slot at the end of the row. apply() never shows
    // both: the mark belongs to the enrolled state, which has no action.
    _buttonSlot = new QWidget(row);
    _button = new ButtonAttendee(_buttonSlot);
    _button->setMinimumWidth(_st.buttonWidth);
    _button->setObjectName(QStringLiteral("button"));
    _enrolledGroup = new QWidget(_buttonSlot);
    auto* enrolledText = new ui::Label(caption("attendee.course.overview.footer.enrolled.mark", "Enrolled"), _enrolledGroup);
    enrolledText->setStyle(_st.title);
    enrolledText->setMinimumWidth(enrolledText->sizeHint().width());
    ui::Stack::row(_enrolledGroup, {.spacing = _st.spacing})
        .add(checkMark(_enrolledGroup, _st.passed, _st.checkSize), Qt::AlignVCenter)
        .add(enrolledText, Qt::AlignVCenter);
    ui::Stack::row(_buttonSlot).add(_button, Qt::AlignVCenter).add(_enrolledGroup, Qt::AlignVCenter);

    ui::Stack::row(row, {.spacing = _st.spacing})
        .add(_statusTitleLabel, Qt::AlignVCenter)
        .add(_statusText, Qt::AlignVCenter)
        .add(_beginNoteLabel, Qt::AlignVCenter)
        .add(_progressGroup, Qt::AlignVCenter)
        .add(_progressTrailerGroup, Qt::AlignVCenter)
        .rest()
        .add(_buttonSlot, Qt::AlignVCenter);
    // The gap keeps a strip of ruleHeight free at the top, where paintEvent() draws the rule.
    ui::Stack::column(this, {.padding = _st.padding}).gap(_st.ruleHeight).fill(row);

    _button->addEventListener(QString::fromLatin1(ui::Button::CLICK), this, [this](ui::Event& event) {
        event.stopPropagation();
        // The state is read at click time, so one listener serves every state. Overview raises
        // CONTINUE, begin raises BEGIN and not enrolled raises ENROLL; in other states the type
        // stays empty and nothing is raised.
        const QString state = currentState();
        QString type;
        if (state == C::OVERVIEW_STATE)
            type = C::CONTINUE;
        else if (state == C::BEGIN_STATE)
            type = C::BEGIN;
        else if (state == C::NOT_ENROLLED_STATE)
            type = C::ENROLL;
        if (!type.isEmpty()) {
            ui::Event raised(type, true);
            dispatchEvent(raised);
        }
    });
}

// True for the states that show the bar and counts. Begin, not enrolled and enrolled are left out,
// so a newly added state shows no progress until it is listed here.
bool CourseOverviewFooterView::isProgressState() const
{
    const QString& s = currentState();
    return s == C::OVERVIEW_STATE || s == C::PASSED_STATE || s == C::EXPIRED_STATE || s == C::FAILED_STATE
           || s == C::ACTIVITIES_STATE;
}

// Stores the values that apply() falls back on when the state brings none of its own. An invalid
// colour leaves the previous one in place, while an empty text does replace the old text.
void CourseOverviewFooterView::setStatus(const QString& text, const QColor& colour)
{
    _baseText = text;
    if (colour.isValid())
        _baseColour = colour;
    apply();
}

void CourseOverviewFooterView::setProgress(int complete, int total)
{
    // The server's counts as it sends them: none below zero, none done past the total.
    total = std::max(total, 0);
    // Total must be raised to zero first, since std::clamp needs its lower bound not to exceed the
    // upper. For example, 7 of 5 becomes 5 of 5, and 3 of -1 becomes 0 of 0.
    complete = std::clamp(complete, 0, total);
    _progressBar->setProgress(complete, total);
    _complete->setText(QString::number(complete));
    _total->setText(QString::number(total));
}

// The arguments are ignored because apply() asks currentState() itself, which relies on the new
// state being in place by the time this runs.
void CourseOverviewFooterView::stateChanged(const QString&, const QString&)
{
    apply();
}

// Can be called repeatedly: it sets each visibility, text and colour from the state and stored
// values, not from what was shown before.
void CourseOverviewFooterView::apply()
{
    // A state change can be handled only once the widgets exist.
    if (!_button)
        return;
    const QString& s = currentState();
    const bool progress = isProgressState();
    const auto& palette = infra::attendeePalette();
    _statusTitleLabel->setVisible(s != C::BEGIN_STATE && s != C::NOT_ENROLLED_STATE);
    _statusText->setVisible(s != C::BEGIN_STATE);
    _beginNoteLabel->setVisible(s == C::BEGIN_STATE);
    _progressGroup->setVisible(progress);
    _progressTrailerGroup->setVisible(progress);
    _enrolledGroup->setVisible(s == C::ENROLLED_STATE);
    // Without an action the button keeps its room, empty.
    const bool action = s == C::OVERVIEW_STATE || s == C::BEGIN_STATE || s == C::NOT_ENROLLED_STATE;
    QSizePolicy keep = _button->sizePolicy();
    // The enrolled state gives up the hidden button's room, so the mark does not sit beside an
    // empty gap. In the passed state, by contrast, the slot stays as wide as the button.
    keep.setRetainSizeWhenHidden(s != C::ENROLLED_STATE);
    _button->setSizePolicy(keep);
    _button->setVisible(action);
    if (s == C::OVERVIEW_STATE)
        _button->setLabel(caption("attendee.course.overview.footer.continue", "Continue"));
    else if (s == C::BEGIN_STATE)
        _button->setLabel(caption("attendee.course.overview.footer.begin", "Begin"));
    else if (s == C::NOT_ENROLLED_STATE)
        _button->setLabel(caption("attendee.course.overview.footer.enroll", "Enroll"));

    // Local copies, so a state's fixed wording does not overwrite what setStatus() stored. After
    // passed, a return to overview shows the stored text again, or "In Progress" if it is empty.
    QString text = _baseText;
    QColor colour = _baseColour;
    if (s == C::OVERVIEW_STATE && text.isEmpty())
        text = caption("attendee.course.overview.footer.in.progress", "In Progress");
    else if (s == C::PASSED_STATE) {
        text = caption("attendee.course.overview.footer.passed", "Course Passed");
        colour = palette.coursePassed;
    } else if (s == C::EXPIRED_STATE) {
        // Only the text is replaced here; the colour stays the one from setStatus().
        text = caption("attendee.course.overview.footer.expired", "Course Expired");
    } else if (s == C::FAILED_STATE) {
        text = caption("attendee.course.overview.footer.failed", "Course Failed");
        colour = palette.courseInProgress;
    } else if (s == C::NOT_ENROLLED_STATE) {
        text = caption("attendee.course.overview.footer.not.enrolled", "Not available yet: enroll now.");
        colour = palette.courseStatusText;
    } else if (s == C::ENROLLED_STATE) {
        text = caption("attendee.course.overview.footer.enrolled", "The course opens on its release date.");
        colour = palette.courseStatusText;
    }
    // Text and style are both set before the size hint is read, so the minimum width fits the new
    // wording.
    _statusText->setText(text);
    tint(_statusText, _st.text, colour);
    // Its row gives a label no more than its minimum: the status keeps its width.
    _statusText->setMinimumWidth(_statusText->sizeHint().width());
}

// Draws the rule across the full width, ignoring the side padding that applies to the row.
void CourseOverviewFooterView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(QRect(0, 0, width(), _st.ruleHeight), _st.rule);
}

CourseOverviewCertificateFooterView::CourseOverviewCertificateFooterView(QWidget* parent, const CourseFooterStyle& style)
    : Component(parent), _st(style)
{
    setObjectName(QStringLiteral("certificateFooterView"));
    for (const QString& name : {NO_CERTIFICATE, GET_CERTIFICATE_STATE, CLAIM_CREDITS_STATE})
        addState(ui::State(name));
    initialize();
    setCurrentState(NO_CERTIFICATE);
}

void CourseOverviewCertificateFooterView::createChildren()
{
    _row = new CourseOverviewFooterBaseGroup(this);
    _message = new ui::Label(_row);
    _message->setStyle(_st.text);
    _button = new ButtonAttendee(_row);
    _button->setMinimumWidth(_st.buttonWidth);
    _button->setObjectName(QStringLiteral("button"));
    _generationGroup = new QWidget(_row);
    auto* generating = new ui::Label(caption("attendee.course.overview.certificate.generating",
                                             "Your certificate is being generated..."),
                                     _generationGroup);
    generating->setObjectName(QStringLiteral("generationLabel"));
    generating->setStyle(_st.title);
    ui::Stack::row(_generationGroup).add(generating, Qt::AlignVCenter);
    // Matches showGeneration(false), so the button is what shows until generation is reported.
    _generationGroup->hide();
    ui::Stack::row(_row, {.spacing = _st.spacing})
        .add(_message, Qt::AlignVCenter)
        .rest()
        .add(_generationGroup, Qt::AlignVCenter)
        .add(_button, Qt::AlignVCenter);
    QSizePolicy keep = _row->sizePolicy();
    // Without a certificate the row is hidden but still takes its space, so the footer keeps its
    // height.
    keep.setRetainSizeWhenHidden(true);
    _row->setSizePolicy(keep);
    ui::Stack::column(this, {.padding = _st.padding}).gap(_st.ruleHeight).fill(_row);
    _button->addEventListener(QString::fromLatin1(ui::Button::CLICK), this, [this](ui::Event& event) {
        event.stopPropagation();
        // The same event is raised whether the button reads "Get Certificate" or "Claim Credits";
        // a listener cannot tell them apart by type.
        ui::Event raised(C::GET_CERTIFICATE, true);
        dispatchEvent(raised);
    });
}

// Maps the completion string to a view state. When credits can be claimed and a certificate
// viewed, claiming wins. An unrecognised string leaves the current state as it was.
void CourseOverviewCertificateFooterView::updateCompletionState(const QString& completionState)
{
    if (completionState == QLatin1String("NO_CERTIFICATE") || completionState == QLatin1String("NO_CREDIT_TYPES"))
        setCurrentState(NO_CERTIFICATE);
    else if (completionState == QLatin1String("VIEW_CERTIFICATE"))
        setCurrentState(GET_CERTIFICATE_STATE);
    else if (completionState == QLatin1String("CLAIM_CREDITS")
             || completionState == QLatin1String("CLAIM_CREDITS_AND_VIEW_CERTIFICATE"))
        setCurrentState(CLAIM_CREDITS_STATE);
}

// Swaps the button for the waiting text, independently of the state. A state change meanwhile
// relabels the hidden button without bringing it back, so showGeneration(false) must be called to
// restore it.
void CourseOverviewCertificateFooterView::showGeneration(bool generating)
{
    _generating = generating;
    _generationGroup->setVisible(generating);
    _button->setVisible(!generating);
}

void CourseOverviewCertificateFooterView::stateChanged(const QString&, const QString& newState)
{
    if (!_row)
        return;
    // Hiding the row hides the message, button and waiting text together while leaving their own
    // visibility settings untouched.
    _row->setVisible(newState != NO_CERTIFICATE);
    if (newState == GET_CERTIFICATE_STATE) {
        _message->setText(caption("attendee.course.overview.certificate.message", "Your certificate is ready."));
        _button->setLabel(caption("attendee.course.overview.certificate.button", "Get Certificate"));
    } else if (newState == CLAIM_CREDITS_STATE) {
        _message->setText(caption("attendee.course.overview.claim.message", "Claim the credits you have earned."));
        _button->setLabel(caption("attendee.course.overview.claim.button", "Claim Credits"));
    } else {
        _message->setText({});
    }
}

// The rule belongs to the view and not to the row, so it is drawn even while the row is hidden.
void CourseOverviewCertificateFooterView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(QRect(0, 0, width(), _st.ruleHeight), _st.rule);
}

} // namespace vx::attendee::courseOverview
