/*
 * Draws one row of a course's activity tree and keeps its look in step with its node, depth, open
 * flag, hover and selection. The child widgets are built once in createChildren; after that each
 * change of input stores its value and calls applyLook, which works out icons, colours, texts and
 * visibility afresh from the stored fields. The background and separator are painted by the row
 * itself, beneath its children. Course expiry is shared by all rows through a static flag, so
 * changing it alters no row on screen until that row's applyLook runs again, for example through
 * refresh.
 */
#include "attendee/courseOverview/view/renderers/CourseActivityItemRenderer.h"

#include "common/infra/model/CaptionDictionary.h"
#include "common/infra/view/style/AttendeePalette.h"
#include "platform/ui/Divider.h"
#include "platform/ui/Icon.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Scale.h"
#include "platform/ui/style/TextRamp.h"
#include "proxy/flashproxy/features/course/pub/CourseRecords.h"
#include "proxy/flashproxy/infra/data/InfraRecords.h"

#include <QMouseEvent>
#include <QPainter>

namespace vx::attendee::courseOverview {

namespace ui = platform::ui;

namespace {

// A missing node or missing state gives an empty string, which matches none of the state names
// compared below. Such a row is enabled while the course runs and disabled once it has expired.
QString stateOf(const CourseActivityItemRenderer::Node& node)
{
    return node && node->studentActivityState ? node->studentActivityState->studentActivityState : QString();
}

} // namespace

// A tinted mark of the row, drawn from its file; none without a path.
class CourseActivityItemRenderer::Mark : public QWidget {
public:
    Mark(QSize size, QWidget* parent) : QWidget(parent) { setFixedSize(size); }
    // An empty path hides the widget as well as dropping the icon, so callers pass an empty string
    // instead of managing visibility themselves.
    void set(const QString& path, const QColor& tint)
    {
        _icon = path.isEmpty() ? ui::Icon() : ui::Icon(path, tint);
        setVisible(!path.isEmpty());
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (_icon.isNull())
            return;
        QPainter painter(this);
        // The pixmap is asked for at the screen's pixel ratio, so the mark stays sharp on
        // high-density displays while filling the same logical rectangle.
        painter.drawPixmap(rect(), _icon.pixmap(size(), devicePixelRatioF()));
    }

private:
    ui::Icon _icon;
};

const CourseActivityRowStyle& CourseActivityRowStyle::standard()
{
    // Built on the first call and kept for the life of the program, so the scale, palette and
    // fonts are those in force at that moment. Rows can hold it by reference because it is never
    // destroyed before exit.
    static const CourseActivityRowStyle style = [] {
        CourseActivityRowStyle st;
        const auto& palette = infra::attendeePalette();
        st.padding = ui::scaled(QMargins(8, 4, 8, 4));
        st.spacing = ui::scaled(6);
        st.indentStep = ui::scaled(38);
        st.height = ui::scaled(30);
        st.icon = ui::scaled(QSize(16, 16));
        st.smallIcon = ui::scaled(QSize(10, 10));
        st.name.font = ui::textRamp().body();
        st.name.color = palette.text;
        st.date.font = ui::textRamp().caption();
        st.date.color = palette.grip;
        st.highlight = palette.courseTabHighlight;
        st.separator = palette.separator;
        st.iconTint = palette.courseIcon;
        // Turns a bare name into a resource path: "live" becomes
        // ":/assets/attendee/courseOverview/live.svg".
        const auto file = [](const char* name) { return QStringLiteral(":/assets/attendee/courseOverview/%1.svg").arg(QLatin1String(name)); };
        st.live = file("live");
        st.upcoming = file("upcoming");
        st.disclosureOpen = file("disclosure_open");
        st.disclosureClosed = file("disclosure_closed");
        st.currentActivity = file("current_activity");
        st.complete = file("complete");
        // The keys must match the node's type string exactly. A type not listed here yields an
        // empty path from value(), which hides the type mark.
        st.typePictures = {{QStringLiteral("DOCUMENT"), file("type_document")}, {QStringLiteral("PAGE"), file("type_page")},
                           {QStringLiteral("SURVEY"), file("type_survey")},     {QStringLiteral("TEST"), file("type_test")},
                           {QStringLiteral("VIDEO"), file("type_video")},       {QStringLiteral("WEBCAST"), file("type_webcast")}};
        return st;
    }();
    return style;
}

CourseActivityItemRenderer::CourseActivityItemRenderer(QWidget* parent, const CourseActivityRowStyle& style)
    : Component(parent), _st(style)
{
    setCursor(Qt::PointingHandCursor);
    setFixedHeight(_st.height);
    initialize();
}

void CourseActivityItemRenderer::createChildren()
{
    _indentationSpacer = new QWidget(this);
    _indentationSpacer->setObjectName(QStringLiteral("indentationSpacer"));
    _typeMark = new Mark(_st.icon, this);
    _stateMark = new Mark(_st.icon, this);
    _labelField = new ui::Label(this);
    _labelField->setObjectName(QStringLiteral("labelField"));
    _labelField->setStyle(_st.name);
    _availableBox = new QWidget(this);
    _availableLabel = new ui::Label(_availableBox);
    _availableLabel->setStyle(_st.date);
    ui::Stack::row(_availableBox).add(_availableLabel, Qt::AlignVCenter);
    _nowLiveBox = new QWidget(this);
    auto* live = new Mark(_st.smallIcon, _nowLiveBox);
    // The live and upcoming marks never change, so they are set once here and applyLook only shows
    // or hides the boxes around them. The boxes own them as Qt parents, which is why no member
    // keeps them.
    live->set(_st.live, infra::attendeePalette().courseLive);
    auto* liveText = new ui::Label(
        infra::CaptionDictionary::instance().translate(QStringLiteral("attendee.course.activity.live"), QStringLiteral("Live")),
        _nowLiveBox);
    ui::LabelStyle liveStyle = _st.date;
    liveStyle.color = infra::attendeePalette().courseLive;
    liveText->setStyle(liveStyle);
    ui::Stack::row(_nowLiveBox, {.spacing = _st.spacing}).add(live, Qt::AlignVCenter).add(liveText, Qt::AlignVCenter);
    _upcomingBox = new QWidget(this);
    auto* upcoming = new Mark(_st.icon, _upcomingBox);
    upcoming->set(_st.upcoming, _st.iconTint);
    _upcomingLabel = new ui::Label(_upcomingBox);
    _upcomingLabel->setStyle(_st.date);
    ui::Stack::row(_upcomingBox, {.spacing = _st.spacing})
        .add(upcoming, Qt::AlignVCenter)
        .add(_upcomingLabel, Qt::AlignVCenter);
    // The order of the calls is the order across the row. The name takes the spare width, which
    // keeps the date, live and upcoming boxes at the far end.
    ui::Stack::row(this, {.padding = _st.padding, .spacing = _st.spacing})
        .add(_indentationSpacer)
        .add(_typeMark, Qt::AlignVCenter)
        .add(_stateMark, Qt::AlignVCenter)
        .fill(_labelField, Qt::AlignVCenter)
        .add(_availableBox, Qt::AlignVCenter)
        .add(_nowLiveBox, Qt::AlignVCenter)
        .add(_upcomingBox, Qt::AlignVCenter);
    // Brings the new widgets in line with whatever data and flags the row already holds.
    applyLook();
}

// Decided by the children alone, not by the node's type: a node with an empty child list is drawn
// as a leaf, with a type picture and possibly a state mark.
bool CourseActivityItemRenderer::isBranch() const
{
    return _node && !_node->children.isEmpty();
}

bool CourseActivityItemRenderer::isRowEnabled() const
{
    const QString state = stateOf(_node);
    // Checked before expiry, so an unqualified activity is disabled in a running course too.
    if (state == QLatin1String("NOT_QUALIFIED"))
        return false;
    // In an expired course "PASS" stays enabled while "STARTED" or an empty state is disabled; in
    // a running course all three are enabled.
    return !(isCourseExpired && state != QLatin1String("PASS"));
}

// Expiry plays no part here: a started activity keeps its bold name after the course expires,
// although it loses its current mark.
bool CourseActivityItemRenderer::isNameBold() const
{
    const QString state = stateOf(_node);
    return state == QLatin1String("NOT_STARTED") || state == QLatin1String("STARTED");
}

QColor CourseActivityItemRenderer::grayscale(const QColor& colour)
{
    // The weights add up to 1, so the result stays within 0 to 255. For red 100, green 200, blue
    // 100 it is 30 + 118 + 11 = 159. Alpha is carried over unchanged.
    const int grey = qRound(0.3 * colour.red() + 0.59 * colour.green() + 0.11 * colour.blue());
    return QColor(grey, grey, grey, colour.alpha());
}

void CourseActivityItemRenderer::setData(const Node& node, int depth, bool open)
{
    // refresh passes this same member back in as the argument, so the assignment must stay
    // harmless when both are one object, as it is for a shared_ptr.
    _node = node;
    _depth = depth;
    _open = open;
    applyLook();
}

void CourseActivityItemRenderer::setSelected(bool selected)
{
    _selected = selected;
    applyLook();
}

void CourseActivityItemRenderer::applyLook()
{
    // The setters may run before createChildren has made the widgets; the values are stored by
    // then and createChildren applies them at its end.
    if (!_labelField)
        return;
    const QString state = stateOf(_node);
    const bool enabled = isRowEnabled();
    const QColor tint = enabled ? _st.iconTint : grayscale(_st.iconTint);
    // Top-level rows have depth 1 and no indent; depth 3 gives two steps, 76 units before scaling.
    // The clamp keeps depth 0 from producing a negative width.
    _indentationSpacer->setFixedWidth(qMax(0, _depth - 1) * _st.indentStep);
    if (isBranch())
        _typeIcon = _open ? _st.disclosureOpen : _st.disclosureClosed;
    else
        _typeIcon = _node ? _st.typePictures.value(_node->type) : QString();
    _typeMark->set(_typeIcon, tint);
    // Cleared first because branches and leaves in other states assign nothing below, and a reused
    // row would otherwise keep its previous node's mark.
    _stateIcon.clear();
    if (_node && !isBranch()) {
        if ((state == QLatin1String("NOT_STARTED") || state == QLatin1String("STARTED")) && !isCourseExpired)
            _stateIcon = _st.currentActivity;
        else if (state == QLatin1String("PASS"))
            _stateIcon = _st.complete;
    }
    // A passed activity is enabled even after expiry, so its mark keeps the passed colour then;
    // other marks follow the row's tint.
    _stateMark->set(_stateIcon, state == QLatin1String("PASS") && enabled ? infra::attendeePalette().coursePassed : tint);

    ui::LabelStyle name = _st.name;
    name.font.setBold(isNameBold());
    if (_hovered || _selected)
        name.color = infra::attendeePalette().courseLink;
    // Must come after the hover and selection colour, so that a disabled row under the pointer
    // shows the link colour's grey and not the link colour itself.
    if (!enabled)
        name.color = grayscale(name.color);
    _labelField->setStyle(name);
    _labelField->setText(_node && _node->name ? _node->name->displayName : QString());

    // The conditional yields a temporary, which the const reference keeps alive to the end of the
    // method; the same holds for indication below.
    const auto& available = _node ? _node->activityAvailableFromDateForDisplay : nullptr;
    const bool hasDate = available && !available->dateDisplayName.isEmpty();
    _availableBox->setVisible(hasDate);
    _availableLabel->setText(hasDate ? available->dateDisplayName : QString());
    const auto& indication = _node ? _node->webcastActivityIndication : nullptr;
    // An availability date takes precedence: a webcast that has one shows the date and neither the
    // live nor the upcoming box.
    const bool webcast = _node && _node->type == QLatin1String("WEBCAST") && indication && !hasDate;
    const bool live = webcast && indication->webcastActivityIndicationType == QLatin1String("LIVE");
    const bool upcoming = webcast && indication->webcastActivityIndicationType == QLatin1String("UPCOMING");
    _nowLiveBox->setVisible(live);
    _upcomingBox->setVisible(upcoming);
    // Without an upcoming time the text is empty and the box shows its mark alone.
    _upcomingLabel->setText(upcoming && indication->webcastUpcomingTime
                                ? QStringLiteral("- ") + indication->webcastUpcomingTime->dateDisplayName
                                : QString());
    // The highlight is painted by the row itself, so changing the children is not enough to
    // refresh it.
    update();
}

void CourseActivityItemRenderer::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Filled before the rule is drawn, or the highlight would cover the separator.
    if (_hovered || _selected)
        painter.fillRect(rect(), _st.highlight);
    ui::paintRule(painter, rect(), _st.separator);
}

void CourseActivityItemRenderer::enterEvent(QEnterEvent*)
{
    // Hover changes the name's colour as well as the background, so the whole look is reapplied
    // and not just repainted.
    _hovered = true;
    applyLook();
}

void CourseActivityItemRenderer::leaveEvent(QEvent*)
{
    _hovered = false;
    applyLook();
}

void CourseActivityItemRenderer::mouseReleaseEvent(QMouseEvent* event)
{
    // Qt sends the release to the widget that took the press even when the pointer has left it, so
    // the position check lets the user cancel by dragging off the row. The signal does not depend
    // on isRowEnabled; a receiver that treats disabled rows differently has to ask.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit pressed();
}

} // namespace vx::attendee::courseOverview
