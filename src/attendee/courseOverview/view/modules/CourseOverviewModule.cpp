/*
 * Builds and places the widgets of the course module: a background over its full area and, on top,
 * a filled panel with the title above the course page. createChildren() makes and places them
 * before it hands the module to init(), and each resize places them again.
 */
#include "attendee/courseOverview/view/modules/CourseOverviewModule.h"

#include "attendee/courseOverview/CourseOverviewNotificationNames.h"
#include "attendee/courseOverview/control/CourseOverviewInitAllCommand.h"
#include "attendee/courseOverview/view/components/CourseOverviewView.h"
#include "common/infra/view/components/BackgroundSwfLoader.h"
#include "common/infra/view/style/AttendeePalette.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RichTextView.h"
#include "platform/ui/Scale.h"

#include <QPalette>

namespace vx::attendee::courseOverview {

namespace ui = platform::ui;

// Built at the first call and kept for the life of the program, so a later change of scale or
// palette does not reach it.
const CourseOverviewModuleStyle& CourseOverviewModuleStyle::standard()
{
    static const CourseOverviewModuleStyle style = [] {
        CourseOverviewModuleStyle st;
        st.margin = ui::scaled(20);
        st.titlePadding = ui::scaled(QMargins(12, 8, 12, 0));
        st.titleSize = ui::scaled(20);
        st.panel = infra::attendeePalette().windowBackground;
        return st;
    }();
    return style;
}

// The style is held by reference, so one passed in must outlive the module; the default is a
// static and does.
CourseOverviewModule::CourseOverviewModule(QWidget* parent, const CourseOverviewModuleStyle& style)
    : BaseModule(parent), _st(style)
{
    setObjectName(NAME);
}

CourseOverviewModule::~CourseOverviewModule() = default;

void CourseOverviewModule::createChildren()
{
    _background = new infra::BackgroundSwfLoader(this);
    _background->setObjectName(QStringLiteral("backgroundLoader"));
    _titleWindow = new QWidget(this);
    _titleWindow->setObjectName(QStringLiteral("titleWindow"));
    // Without this the panel colour set below would not be painted and the background would show
    // through.
    _titleWindow->setAutoFillBackground(true);
    QPalette panel = _titleWindow->palette();
    panel.setColor(QPalette::Window, _st.panel);
    _titleWindow->setPalette(panel);
    _title = new ui::RichTextView(_titleWindow);
    _title->setObjectName(QStringLiteral("title"));
    _courseOverview = new CourseOverviewView(_titleWindow);
    auto column = ui::Stack::column(_titleWindow);
    column.row({.padding = _st.titlePadding}).fill(_title);
    column.fill(_courseOverview);
    place();
    // Comes last, so that the module passed on here already has its page and title.
    init(CourseOverviewNotificationNames::START_UP, CourseOverviewNotificationNames::UNREGISTER,
         platform::mvc::CommandClass::of<CourseOverviewInitAllCommand>(), this);
}

void CourseOverviewModule::setTitle(const QString& markup)
{
    _title->setHtml(markup);
}

// The panel is kept within the parent when the module is larger than it: a 1200 by 900 module in a
// 1000 by 800 parent, with a margin of 20, gives a panel of 960 by 760 at (20, 20). The early
// return covers a resize that comes before the children exist.
void CourseOverviewModule::place()
{
    if (!_titleWindow)
        return;
    QSize shown = size();
    if (const QWidget* holder = parentWidget())
        shown = shown.boundedTo(holder->size());
    _background->setGeometry(rect());
    _titleWindow->setGeometry(QRect(QPoint(), shown).adjusted(_st.margin, _st.margin, -_st.margin, -_st.margin));
}

void CourseOverviewModule::resizeEvent(QResizeEvent* event)
{
    place();
    BaseModule::resizeEvent(event);
}

} // namespace vx::attendee::courseOverview
