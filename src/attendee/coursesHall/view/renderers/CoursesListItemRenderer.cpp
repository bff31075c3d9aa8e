/*
 * Draws one course as a row and turns taps on it into events. createChildren() builds the labels
 * once, with fact() pairing a title and its value in a group that can be hidden as a whole.
 * apply() then rewrites texts, visibility and the credits action from the current record, so it
 * relies on the children being there. A link with an action takes the mouse itself, while one
 * without lets the tap reach the row. Hovering only swaps text colours, and its state outlives a
 * change of record.
 */
#include "attendee/coursesHall/view/renderers/CoursesListItemRenderer.h"

#include "common/infra/model/CaptionDictionary.h"
#include "common/infra/view/components/UserImageSmartLoader.h"
#include "common/infra/view/style/AttendeePalette.h"
#include "platform/ui/Divider.h"
#include "platform/ui/Icon.h"
#include "platform/ui/IconView.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Scale.h"
#include "platform/ui/style/TextRamp.h"
#include "proxy/flashproxy/features/course/pub/CourseRecords.h"
#include "proxy/flashproxy/features/location/pub/LocationRecords.h"
#include "proxy/flashproxy/infra/data/InfraRecords.h"

#include <QLocale>
#include <QMouseEvent>
#include <QPainter>

#include <functional>

namespace vx::attendee::coursesHall {

using namespace platform::ui;
using infra::caption;

// Built on the first call and kept until the program ends, which is what lets rows hold it by
// reference. Palette, scale and fonts are read at that moment only.
const CoursesListItemRendererStyle& CoursesListItemRendererStyle::standard()
{
    static const CoursesListItemRendererStyle style = [] {
        const infra::AttendeePalette& p = infra::attendeePalette();
        CoursesListItemRendererStyle st;
        st.padding = scaled(QMargins(8, 8, 8, 8));
        st.spacing = scaled(10);
        st.picture = scaled(QSize(120, 80));
        st.allResultsPicture = scaled(100);
        st.allResultsMargin = scaled(15);
        st.chevron = scaled(16);
        st.separator = scaled(12);
        st.name.font = textRamp().subtitle(QFont::Bold);
        st.name.color = p.listTitle;
        st.name.wordWrap = true;
        st.title.font = textRamp().footnote(QFont::Bold);
        st.title.color = p.text;
        st.value.font = textRamp().footnote();
        st.value.color = p.listDetail;
        st.link.font = textRamp().footnote();
        st.link.color = p.link;
        // Copied from the value style, so it has to come after that style's font and colour are
        // set; only the italics differ.
        st.kind = st.value;
        st.kind.font.setItalic(true);
        st.over = p.courseRowOver;
        st.rule = p.separator;
        st.chevronTint = p.listAction;
        st.chevronIcon = Icon(QStringLiteral(":/assets/attendee/coursesHall/chevron.svg"), p.listAction);
        return st;
    }();
    return style;
}

// A text of the row that, with an action, is a link whose tap stays with it;
// without one it lets the tap through to the row.
class CourseRowLink : public Label {
public:
    CourseRowLink(const QString& name, const LabelStyle& style, QWidget* parent) : Label(QString(), parent)
    {
        setObjectName(name);
        setStyle(style);
        // Starts inert. Without this call the label would take part in mouse handling from the
        // start, and mousePressEvent() would swallow taps meant for the row.
        setAction({});
    }
    // Changes the action, the mouse attribute and the cursor together, so a label can turn from
    // link to plain text and back as the row is reused. An empty function makes it plain text.
    void setAction(std::function<void()> action)
    {
        _action = std::move(action);
        setAttribute(Qt::WA_TransparentForMouseEvents, !_action);
        setCursor(_action ? Qt::PointingHandCursor : Qt::ArrowCursor);
    }
    bool hasAction() const { return bool(_action); }
    void tap()
    {
        if (_action)
            _action();
    }

protected:
    // An ignored press would travel on to the row. Accepting it also makes Qt send the matching
    // release here.
    void mousePressEvent(QMouseEvent* event) override { event->accept(); }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        event->accept();
        // Releases of other buttons, or after dragging off the label, are swallowed without
        // running the action.
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            tap();
    }

private:
    std::function<void()> _action;
};

namespace {

// Numbers as the server's numbers read: no grouping, no rounding.
QString plainNumber(double value) { return QString::number(value, 'g', QLocale::FloatingPointShortest); }

// A layout normally closes the gap of a hidden widget; with this policy the gap stays.
QSizePolicy keepingRoom(QSizePolicy policy)
{
    policy.setRetainSizeWhenHidden(true);
    return policy;
}

} // namespace

// The style is kept by reference, so one passed in by a caller must outlive the row.
CoursesListItemRenderer::CoursesListItemRenderer(QWidget* parent, const CoursesListItemRendererStyle& style)
    : ContentListRow(parent), _st(style)
{
    setObjectName(QStringLiteral("CoursesListItemRenderer"));
    setCursor(Qt::PointingHandCursor);
}

CoursesListItemRenderer::~CoursesListItemRenderer() = default;

// These accessors can't be inline in the header: CourseRowLink is only declared there, and turning
// its pointer into a Label pointer needs the full class.
Label* CoursesListItemRenderer::creditsValue() const { return _credits; }
bool CoursesListItemRenderer::isCreditsLink() const { return _credits && _credits->hasAction(); }
Label* CoursesListItemRenderer::prerequisiteLink() const { return _prerequisite; }
Label* CoursesListItemRenderer::moreDetailsLink() const { return _moreDetails; }

// Puts a title and its value into one group and returns the group, so that hiding it takes both
// away. Passing a separator pointer adds an upright line in front, inside the same group: with the
// estimate hidden, its line goes too, and expiry and credits still have exactly one line between
// them. The title is also remembered for setHovered() to recolour.
QWidget* CoursesListItemRenderer::fact(const QString& name, Label* title, QWidget* value, QWidget** separator)
{
    auto* group = new QWidget(_textColumn);
    group->setObjectName(name);
    Stack row = Stack::row(group, {.padding = {}, .spacing = _st.spacing / 2, .align = {}});
    if (separator) {
        // The short upright line between two facts.
        auto* line = new Divider(_st.rule, group, Qt::Vertical);
        line->setFixedHeight(_st.separator);
        *separator = line;
        row.add(*separator, Qt::AlignVCenter);
    }
    // Title and value may come in without a parent; from here on the group owns them.
    title->setParent(group);
    value->setParent(group);
    row.add(title, Qt::AlignVCenter).add(value, Qt::AlignVCenter).rest();
    _titles << title;
    return group;
}

void CoursesListItemRenderer::createChildren()
{
    _picture = new infra::UserImageSmartLoader(this);
    _picture->setObjectName(QStringLiteral("courseImage"));
    _picture->setFixedSize(_st.picture);
    // A tap on the picture has to count as a tap on the row.
    _picture->setAttribute(Qt::WA_TransparentForMouseEvents);
    _textColumn = new QWidget(this);
    _textColumn->setObjectName(QStringLiteral("textColumn"));
    _name = new Label(QString(), _textColumn);
    _name->setObjectName(QStringLiteral("courseName"));
    _name->setStyle(_st.name);
    _kind = new Label(kindLabelText(QStringLiteral("attendee.search.content.course"), QStringLiteral("Course")),
                      _textColumn);
    _kind->setObjectName(QStringLiteral("searchAllItemTypeLabel"));
    _kind->setStyle(_st.kind);

    const auto title = [this](const char* key, const char* text) {
        auto* l = new Label(caption(key, text));
        l->setStyle(_st.title);
        return l;
    };
    const auto value = [this](const QString& name) {
        auto* l = new Label;
        l->setObjectName(name);
        l->setStyle(_st.value);
        return l;
    };
    _expires = value(QStringLiteral("expiresValue"));
    QWidget* expiresGroup =
        fact(QStringLiteral("expiresGroup"), title("attendee.courses.hall.item.expires", "Expires:"), _expires, nullptr);

    _estimate = value(QStringLiteral("estimateValue"));
    // The number and the word "hours" share one widget, because fact() takes a single value.
    auto* estimateValue = new QWidget;
    auto* hours = new Label(caption("attendee.courses.hall.item.hours", "hours"), estimateValue);
    hours->setStyle(_st.value);
    _estimate->setParent(estimateValue);
    Stack::row(estimateValue, {.padding = {}, .spacing = _st.spacing / 3, .align = {}}).add(_estimate).add(hours);
    // Serves only to ask fact() for a line; the group owns the divider.
    QWidget* estimateSeparator = nullptr;
    _estimateGroup = fact(QStringLiteral("estimateGroup"),
                          title("attendee.courses.hall.item.estimated.time", "Estimated time:"), estimateValue,
                          &estimateSeparator);

    _credits = new CourseRowLink(QStringLiteral("creditsValue"), _st.value, nullptr);
    QWidget* creditsSeparator = nullptr;
    _creditsGroup = fact(QStringLiteral("creditsGroup"), title("attendee.courses.hall.item.credits", "Credits:"),
                         _credits, &creditsSeparator);

    _prerequisite = new CourseRowLink(QStringLiteral("prerequisiteLink"), _st.link, nullptr);
    // Set once for good: apply() changes only this link's text and hides its group, while the
    // credits label gets or loses its action with each course.
    _prerequisite->setAction([this] { dispatchEvent(PREREQUISITE_CLICK_EVENT, true); });
    _prerequisiteGroup = fact(QStringLiteral("prerequisiteGroup"),
                              title("attendee.courses.hall.item.prerequisite", "Prerequisite:"), _prerequisite, nullptr);

    _moreDetails = new CourseRowLink(QStringLiteral("moreDetailsLink"), _st.link, _textColumn);
    _moreDetails->setText(caption("attendee.courses.hall.item.more.details", "More details"));
    _moreDetails->setAction([this] { dispatchEvent(MORE_DETAILS_EVENT, true); });
    // Its room stays when the course has no description.
    _moreDetails->setSizePolicy(keepingRoom(_moreDetails->sizePolicy()));

    Stack column = Stack::column(_textColumn, {.padding = {}, .spacing = _st.spacing / 3, .align = {}});
    column.add(_name).add(_kind);
    column.row({.padding = {}, .spacing = _st.spacing, .align = Qt::AlignLeft})
        .add(expiresGroup)
        .add(_estimateGroup)
        .add(_creditsGroup)
        .rest();
    column.add(_prerequisiteGroup).add(_moreDetails, Qt::AlignLeft);

    _chevron = new IconView(_st.chevronIcon, {.size = QSize(_st.chevron, _st.chevron), .tint = _st.chevronTint}, this);
    _chevron->setObjectName(QStringLiteral("chevron"));
    Stack row = Stack::row(this, {.padding = _st.padding, .spacing = _st.spacing, .align = {}});
    row.add(_picture, Qt::AlignVCenter).fill(_textColumn).add(_chevron, Qt::AlignVCenter);
}

// Fills the children from the current record; they must exist by now. Without a record or a course
// the row keeps what it showed. Otherwise each optional part is set both ways, shown or hidden,
// because the row may still hold another course.
void CoursesListItemRenderer::apply()
{
    const auto record = recordAs<CourseHallLinkWrapperData>();
    if (!record || !record->course)
        return;
    const auto& course = *record->course;
    _name->setText(course.name ? course.name->displayName : QString());
    _expires->setText(course.expirationDate ? course.expirationDate->dateDisplayName : QString());

    // Zero and negative estimates count as none; 1.5 reads "1.5" and 2 reads "2".
    const bool hasEstimate = course.estTimeToComplete > 0;
    _estimate->setText(hasEstimate ? plainNumber(course.estTimeToComplete) : QString());
    _estimateGroup->setVisible(hasEstimate);

    const bool mixed = record->isSearchContentAllResults;
    // Only the width changes: before scaling, the picture is 120 by 80 in the hall and 100 by 80
    // in a mixed list.
    _picture->setFixedWidth(mixed ? _st.allResultsPicture : _st.picture.width());
    _textColumn->setContentsMargins(mixed ? _st.allResultsMargin : 0, 0, 0, 0);
    _kind->setVisible(mixed);
    _picture->setSource(course.courseImage);

    // One type with one amount reads as that amount and is no link; anything
    // else offers the list.
    const auto& types = course.creditTypesList;
    // The order of the tests matters: first() needs a list that isn't empty, and the amounts need
    // a type that isn't null. Amounts {2.5} read "2.5", while {1, 2}, no amounts at all or a null
    // type lead to the link.
    const bool single = types.size() == 1 && types.first() && types.first()->creditPointsList.size() == 1;
    if (single) {
        _credits->setText(plainNumber(types.first()->creditPointsList.first()));
        _credits->setStyle(_st.value);
        // Takes away the action a previous course may have left, so the tap goes to the row again.
        _credits->setAction({});
    } else {
        _credits->setText(caption("attendee.courses.hall.item.show.credit.list", "Show credit list"));
        _credits->setStyle(_st.link);
        _credits->setAction([this] { dispatchEvent(SHOW_MULTI_CREDITS_CLICKED, true); });
    }
    // An empty list has gone through the link branch above, but its group is hidden here.
    _creditsGroup->setVisible(!types.isEmpty());

    _moreDetails->setVisible(bool(course.description));

    // Further prerequisites aren't shown. With an empty list or a null first entry the group
    // hides; an entry without a name shows the group with an empty link.
    const auto first = course.prerequisites.isEmpty() ? nullptr : course.prerequisites.first();
    _prerequisite->setText(first && first->name ? first->name->displayName : QString());
    _prerequisiteGroup->setVisible(bool(first));
    // Catches up on a hover state that was stored before the labels existed.
    setHovered(_hovered);
}

void CoursesListItemRenderer::tapped() { dispatchEvent(VIEW_EVENT, true); }
// Goes through the same tap() as the mouse, so it does nothing while the value is a plain amount.
void CoursesListItemRenderer::tapCredits() { _credits->tap(); }
void CoursesListItemRenderer::tapPrerequisite() { _prerequisite->tap(); }
void CoursesListItemRenderer::tapMoreDetails() { _moreDetails->tap(); }

void CoursesListItemRenderer::setHovered(bool hovered)
{
    // Stored before the check below, so the state isn't lost when the labels are still to be made.
    _hovered = hovered;
    if (!_name)
        return;
    // The links keep their own colour.
    LabelStyle name = _st.name;
    // Each call starts from the base styles, so passing false restores the normal colours without
    // remembering them.
    LabelStyle title = _st.title;
    LabelStyle value = _st.value;
    if (hovered)
        name.color = title.color = value.color = _st.over;
    _name->setStyle(name);
    for (Label* t : _titles)
        t->setStyle(title);
    _expires->setStyle(value);
    _estimate->setStyle(value);
}

void CoursesListItemRenderer::enterEvent(QEnterEvent* event)
{
    setHovered(true);
    ContentListRow::enterEvent(event);
}

// In Qt, moving from the row onto one of its own labels is no leave, so the highlight holds over
// the links.
void CoursesListItemRenderer::leaveEvent(QEvent* event)
{
    setHovered(false);
    ContentListRow::leaveEvent(event);
}

void CoursesListItemRenderer::paintEvent(QPaintEvent* event)
{
    // The separator line under the row.
    QPainter painter(this);
    platform::ui::paintRule(painter, rect(), _st.rule);
    ContentListRow::paintEvent(event);
}

} // namespace vx::attendee::coursesHall
