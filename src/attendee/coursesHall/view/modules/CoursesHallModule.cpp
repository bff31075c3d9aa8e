/*
 * Builds the hall's widgets, places them and starts the module's command. The command is started
 * last, so that whatever it sets up finds the window, list and background loader already made. One
 * routine, place, sets the geometry; it runs after building, on each resize and when validateNow
 * is called.
 */
#include "attendee/coursesHall/view/modules/CoursesHallModule.h"

#include "attendee/coursesHall/CoursesHallNotificationNames.h"
#include "attendee/coursesHall/control/CoursesHallAttendeeCommand.h"
#include "common/infra/model/CaptionDictionary.h"
#include "common/infra/view/components/BackgroundSwfLoader.h"
#include "common/infra/view/popup/TitleWindowAttendee.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Scale.h"
#include "platform/ui/WidgetList.h"

#include <QAbstractItemModel>
#include <QLayout>

namespace vx::attendee::coursesHall {

namespace ui = platform::ui;

const CoursesHallModuleStyle& CoursesHallModuleStyle::standard()
{
    // Scaled at the first call and then kept, so modules can hold a reference to it.
    static const CoursesHallModuleStyle style{
        .window = ui::scaled(QSize(820, 480)), .top = ui::scaled(20), .titleSize = ui::scaled(18)};
    return style;
}

CoursesHallListView::CoursesHallListView(QWidget* parent) : Component(parent)
{
    setObjectName(QStringLiteral("coursesList"));
}

void CoursesHallListView::createChildren()
{
    // Until this has run, list() returns null.
    _list = new ui::WidgetList(this);
    _list->setObjectName(QStringLiteral("list"));
    ui::Stack::column(this).fill(_list);
}

CoursesHallModule::CoursesHallModule(QWidget* parent, const CoursesHallModuleStyle& style)
    : BaseModule(parent), _st(style)
{
    setObjectName(NAME);
}

CoursesHallModule::~CoursesHallModule() = default;

void CoursesHallModule::createChildren()
{
    // Made before _mainVgroup, so that it lies beneath it: Qt stacks later siblings on top.
    _backgroundLoader = new infra::BackgroundSwfLoader(this);
    _backgroundLoader->setObjectName(QStringLiteral("backgroundLoader"));
    _mainVgroup = new QWidget(this);
    _mainVgroup->setObjectName(QStringLiteral("mainVgroup"));
    _listWindow = new infra::TitleWindowAttendee(_mainVgroup);
    _listWindow->setObjectName(QStringLiteral("listWindow"));
    _listWindow->setShowCloseIcon(false);
    _listWindow->setShowMinimizeIcon(true); // hides it: the hall's window stays open
    _listWindow->setIsDraggable(false);
    _listWindow->setTitle(infra::caption("attendee.courses.hall.title", QStringLiteral("Courses")));
    // Initialized at once, so its inner list exists by the time the command is started below. It
    // has no parent until addElement takes it.
    _coursesList = new CoursesHallListView;
    _coursesList->initialize();
    _listWindow->addElement(_coursesList);
    // Never filled: the hall's sponsors show in the frame's strip.
    _sponsorsWrapper = new QWidget(_mainVgroup);
    _sponsorsWrapper->setObjectName(QStringLiteral("sponsorsWrapper"));
    _sponsorsWrapper->hide();
    ui::Stack::column(_mainVgroup).fill(_listWindow).add(_sponsorsWrapper);
    place();
    init(CoursesHallNotificationNames::START_UP, CoursesHallNotificationNames::UNREGISTER,
         platform::mvc::CommandClass::of<CoursesHallAttendeeCommand>(), this);
}

void CoursesHallModule::place()
{
    // A resize can arrive before the children exist.
    if (!_mainVgroup)
        return;
    _backgroundLoader->setGeometry(rect());
    // Centred in the part of the module that its holder shows.
    QSize shown = size();
    if (const QWidget* holder = parentWidget())
        shown = shown.boundedTo(holder->size());
    // The window shrinks to fit but is not enlarged. With the unscaled figures, a shown part of
    // 1000 by 400 leaves 1000 by 380 under the top gap, so the window becomes 820 by 380 and
    // stands at x = (1000 - 820) / 2 = 90, y = 20.
    const QSize window = _st.window.boundedTo(shown - QSize(0, _st.top));
    _mainVgroup->setGeometry(QRect(QPoint((shown.width() - window.width()) / 2, _st.top), window));
}

void CoursesHallModule::validateNow()
{
    place();
    // place sets only the outer geometry; activate makes the layout arrange its contents now and
    // not at a later event.
    if (_mainVgroup && _mainVgroup->layout())
        _mainVgroup->layout()->activate();
}

void CoursesHallModule::resizeEvent(QResizeEvent* event)
{
    place();
    BaseModule::resizeEvent(event);
}

} // namespace vx::attendee::coursesHall
