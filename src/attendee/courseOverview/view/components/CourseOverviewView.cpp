/*
 * Builds the course page's side column and the three tab views beside it, and decides which tab
 * may open and which one shows. A tap on a row reaches pressSection, which checks and stores the
 * index; sectionsListChangeHandler then turns the stored index into the page state, shows one view
 * and queues updateSections to refill the rows. Rows hold copies of their items, so a change to a
 * section or to the selection is seen only once setData runs on the row again. The order overview,
 * activities, certificate is fixed, because indexes 1 and 2 are written directly into several
 * methods.
 */
#include "attendee/courseOverview/view/components/CourseOverviewView.h"

#include "attendee/courseOverview/view/CourseOverviewConstants.h"
#include "attendee/courseOverview/view/components/CourseOverviewTabs.h"
#include "attendee/infra/view/components/ButtonAttendee.h"
#include "common/infra/model/CaptionDictionary.h"
#include "common/infra/view/style/AttendeePalette.h"
#include "platform/ui/Button.h"
#include "platform/ui/Divider.h"
#include "platform/ui/Event.h"
#include "platform/ui/Icon.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Scale.h"
#include "platform/ui/style/TextRamp.h"

#include <QMouseEvent>
#include <QPainter>

namespace vx::attendee::courseOverview {

namespace ui = platform::ui;
using C = CourseOverviewConstants;

namespace {

using infra::caption;

} // namespace

const CourseOverviewViewStyle& CourseOverviewViewStyle::standard()
{
    // Built on the first call and kept until the program ends, so the page and its rows can hold
    // it by reference. Sizes, fonts and colours are read at that first call; later changes to the
    // palette or the scale do not reach it.
    static const CourseOverviewViewStyle style = [] {
        CourseOverviewViewStyle st;
        const auto& palette = infra::attendeePalette();
        st.padding = ui::scaled(QMargins(10, 10, 10, 10));
        st.spacing = ui::scaled(10);
        st.sideWidth = ui::scaled(180);
        st.image = ui::scaled(QSize(180, 70));
        st.rowHeight = ui::scaled(28);
        // Counted from the label's left edge to the mark's left edge, so it includes the mark's
        // own width: 28 less a mark of 10 leaves a gap of 18, before scaling.
        st.liveShift = ui::scaled(28);
        st.liveMark = ui::scaled(QSize(10, 10));
        st.row.font = ui::textRamp().subtitle();
        st.row.color = palette.text;
        st.visitUs.font = ui::textRamp().caption();
        st.visitUs.color = palette.text;
        st.highlight = palette.courseTabHighlight;
        st.separator = palette.separator;
        st.live = palette.courseLive;
        st.liveIcon = ui::Icon(QStringLiteral(":/assets/attendee/courseOverview/live.svg"), palette.courseLive);
        return st;
    }();
    return style;
}

CourseOverviewSectionsListItemRenderer::CourseOverviewSectionsListItemRenderer(const CourseOverviewViewStyle& style,
                                                                               QWidget* parent)
    : TapArea(parent), _st(style)
{
    setFixedHeight(_st.rowHeight);
}

void CourseOverviewSectionsListItemRenderer::setData(const CourseSectionListItemDataObject& item, bool last, bool selected)
{
    _item = item;
    _last = last;
    _selected = selected;
    // Qt sends no mouse input to a disabled widget, and paintEvent reads the same flag to dim the
    // label and to leave out the hover fill.
    setEnabled(item.enabled);
    // The hand only where a press opens a tab: the tab shown is where the
    // attendee is already.
    if (item.enabled && !selected)
        setCursor(Qt::PointingHandCursor);
    else
        unsetCursor();
    update();
}

void CourseOverviewSectionsListItemRenderer::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (_selected || (isHovered() && isEnabled()))
        painter.fillRect(rect(), _st.highlight);
    if (_last)
        ui::paintRule(painter, rect(), _st.separator);
    QFont font = _st.row.font;
    // Set before the font is measured below: bold text is wider, and a width taken from the plain
    // font would cut off or shift a selected live label.
    font.setBold(_selected);
    painter.setFont(font);
    QColor colour = _st.row.color;
    if (!isEnabled())
        colour.setAlphaF(0.4);
    painter.setPen(colour);
    if (_item.isNowLive) {
        const QFontMetrics metrics(font);
        const int textWidth = metrics.horizontalAdvance(_item.label);
        // The label alone is centred and the mark hangs to its left, so a row going live keeps its
        // text in place. With a row 180 wide, a label of 80 and a shift of 28, x is 50 and the
        // mark starts at 22.
        const int x = (width() - textWidth) / 2;
        const QRect mark(QPoint(x - _st.liveShift, (height() - _st.liveMark.height()) / 2), _st.liveMark);
        painter.drawPixmap(mark, _st.liveIcon.pixmap(_st.liveMark, devicePixelRatioF()));
        painter.drawText(QRect(x, 0, textWidth, height()), Qt::AlignLeft | Qt::AlignVCenter, _item.label);
    } else {
        painter.drawText(rect(), Qt::AlignCenter, _item.label);
    }
}

// The row decides nothing itself; pressSection checks whether the tab may open.
void CourseOverviewSectionsListItemRenderer::tap() { emit pressed(); }

CourseOverviewView::CourseOverviewView(QWidget* parent, const CourseOverviewViewStyle& style)
    : Component(parent), _st(style)
{
    setObjectName(QStringLiteral("courseOverview"));
    _sections = {
        {caption("attendee.course.overview.section.overview", "Overview"), C::OVERVIEW_STATE, true, false},
        {caption("attendee.course.overview.section.activities", "Activities"), C::ACTIVITIES_STATE, true, false},
        {caption("attendee.course.overview.section.certificate", "Certificate"), C::CERTIFICATE_STATE, false, false},
    };
    // Must come before the handler call below, which uses the tab views made in createChildren.
    // The page state signal raised by that first run finds no receiver, as nobody can connect
    // before the constructor ends; the starting tab is read from pageState().
    initialize();
    recomputeEnabled();
    sectionsListChangeHandler();
}

void CourseOverviewView::createChildren()
{
    auto* side = new QWidget(this);
    side->setFixedWidth(_st.sideWidth);
    _image = new ui::ImageView(side);
    _image->setObjectName(QStringLiteral("image"));
    _image->setFixedSize(_st.image);
    auto column = ui::Stack::column(side, {.spacing = _st.spacing});
    column.add(_image);
    auto* list = new QWidget(side);
    list->setObjectName(QStringLiteral("sectionsList"));
    auto rows = ui::Stack::column(list);
    // Row i shows _sections[i] and reports i when pressed, so this count has to match the list
    // filled in the constructor. The index is captured by value, since the connection outlives the
    // loop.
    for (int i = 0; i < 3; ++i) {
        auto* row = new CourseOverviewSectionsListItemRenderer(_st, list);
        connect(row, &CourseOverviewSectionsListItemRenderer::pressed, this, [this, i] { pressSection(i); });
        rows.add(row);
        _rows << row;
    }
    column.add(list);
    _visitUs = new ui::Label(caption("attendee.course.overview.visit.us", "Visit us on:"), side);
    _visitUs->setStyle(_st.visitUs);
    column.add(_visitUs);
    _facebook = new ButtonAttendee(side);
    _facebook->setObjectName(QStringLiteral("facebookBtn"));
    _facebook->setLabel(caption("attendee.course.overview.facebook", "Facebook"));
    _google = new ButtonAttendee(side);
    _google->setObjectName(QStringLiteral("googleBtn"));
    _google->setLabel(caption("attendee.course.overview.google", "Google"));
    _linkedIn = new ButtonAttendee(side);
    _linkedIn->setObjectName(QStringLiteral("linkedInBtn"));
    _linkedIn->setLabel(caption("attendee.course.overview.linkedin", "LinkedIn"));
    column.add(_facebook).add(_google).add(_linkedIn);
    _yammerTwitter = new ButtonAttendee(side);
    _yammerTwitter->setObjectName(QStringLiteral("yammerTwitterButton"));
    _yammerTwitter->hide();
    column.add(_yammerTwitter);
    column.rest();
    // The social buttons and their heading start hidden, and nothing in this class shows them
    // again; that is left to whoever holds the accessors.
    for (ButtonAttendee* b : {_facebook, _google, _linkedIn})
        b->hide();
    _visitUs->hide();
    const QList<std::pair<ButtonAttendee*, QString>> social{{_facebook, C::FACEBOOK_CLICKED},
                                                            {_google, C::GOOGLE_CLICKED},
                                                            {_linkedIn, C::LINKEDIN_CLICKED},
                                                            {_yammerTwitter, C::YAMMER_TWITTER_CLICKED}};
    for (const auto& [button, type] : social) {
        // The lambda lives on after the loop and its list are gone, so it needs a string of its
        // own.
        const QString raised = type;
        button->addEventListener(QString::fromLatin1(ui::Button::CLICK), this, [this, raised](ui::Event& event) {
            // The button's own click ends here and the page dispatches an event of the button's
            // type instead. Listeners can therefore bind to the page and need not know the
            // buttons.
            event.stopPropagation();
            ui::Event social(raised);
            dispatchEvent(social);
        });
    }

    auto* content = new QWidget(this);
    _details = new CourseOverviewDetailsView(content);
    _activities = new CourseOverviewActivitiesView(content);
    _certificate = new CourseOverviewCertificateView(content);
    ui::Stack::column(content).fill(_details).fill(_activities).fill(_certificate);
    ui::Stack::row(this, {.padding = _st.padding, .spacing = _st.spacing}).add(side).fill(content);
}

// The handler runs even when the tab stays the same, because that is how the view shown receives
// the new state.
void CourseOverviewView::setCourseState(const QString& state)
{
    _courseState = state;
    recomputeEnabled();
    sectionsListChangeHandler();
}

void CourseOverviewView::setIsCourseAvailable(bool available)
{
    _isCourseAvailable = available;
    _details->isCourseAvailable = available;
}

// An unlisted state opens activities and keeps the certificate closed, so the two tests are not
// opposites. NOT_STARTED closes both tabs, PASS opens both, and a visitor view opens the
// certificate in any state without opening activities.
void CourseOverviewView::recomputeEnabled()
{
    const QString& s = _courseState;
    _sections[1].enabled = s != QLatin1String("NOT_QUALIFIED") && s != QLatin1String("NOT_STARTED")
                           && s != QLatin1String("NOT_AVAILABLE");
    _sections[2].enabled = s == QLatin1String("PASS") || s == QLatin1String("CERTIFIED") || isVisitorView;
}

// Stores the index and does no more: the page changes when sectionsListChangeHandler next runs.
// Unlike pressSection it does not ask whether the tab is enabled; an index out of range leaves the
// selection as it was.
void CourseOverviewView::setSelectedIndex(int index)
{
    if (index >= 0 && index < _sections.size())
        _selected = index;
}

void CourseOverviewView::pressSection(int index)
{
    if (index < 0 || index >= _sections.size() || !_sections[index].enabled || index == _selected)
        return;
    _selected = index;
    sectionsListChangeHandler();
}

void CourseOverviewView::sectionsListChangeHandler()
{
    recomputeEnabled();
    // Kept so that the certificate update and the signal below happen on a real change of tab and
    // not on each refresh.
    const QString previous = _pageState;
    _pageState = _sections[_selected].state;
    _details->setVisible(_pageState == C::OVERVIEW_STATE);
    _activities->setVisible(_pageState == C::ACTIVITIES_STATE);
    _certificate->setVisible(_pageState == C::CERTIFICATE_STATE);
    // Just the view being shown is given the course state. A hidden one catches up here when its
    // tab is opened.
    if (_pageState == C::OVERVIEW_STATE)
        _details->updateCourseState(_courseState);
    else if (_pageState == C::ACTIVITIES_STATE)
        _activities->updateCourseState(_courseState);
    if (_pageState == C::CERTIFICATE_STATE && previous != _pageState)
        _certificate->updateCertificateGeneration();
    // The queued call may run after the page is destroyed; the QPointer is null by then and the
    // call does nothing. Several queued calls do no harm, since each reads the fields as they
    // stand when it runs.
    QPointer<CourseOverviewView> self(this);
    callLater([self] {
        if (self)
            self->updateSections();
    });
    if (previous != _pageState)
        emit pageStateChanged(_pageState);
}

void CourseOverviewView::updateSections()
{
    // isNowLive is a plain field, so setting it changes no row until this copy is made and handed
    // on below.
    _sections[1].isNowLive = isNowLive;
    for (int i = 0; i < _rows.size(); ++i)
        _rows[i]->setData(_sections[i], i == _rows.size() - 1, i == _selected);
    if (_pageState == C::ACTIVITIES_STATE) {
        QPointer<CourseOverviewView> self(this);
        // Deferred once more, so the list is scrolled after this pass over the rows has ended.
        callLater([self] {
            if (self)
                self->_activities->ensureCurrentActivityIsVisible();
        });
    }
}

void CourseOverviewView::updateCertificateTabName(bool noCreditTypes)
{
    _sections[2].label = noCreditTypes ? caption("attendee.course.overview.section.completion", "Completion")
                                       : caption("attendee.course.overview.section.certificate", "Certificate");
    // The row is refilled at once, without waiting for updateSections. It is the last of the
    // three, hence the fixed true for the rule under it.
    if (!_rows.isEmpty())
        _rows[2]->setData(_sections[2], true, _selected == 2);
}

} // namespace vx::attendee::courseOverview
