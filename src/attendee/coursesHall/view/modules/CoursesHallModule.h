#pragma once

#include "attendee/infra/view/BaseModule.h"

namespace vx::infra {
class BackgroundSwfLoader;
class TitleWindowAttendee;
} // namespace vx::infra
namespace vx::platform::ui {
class WidgetList;
}

namespace vx::attendee::coursesHall {

struct CoursesHallModuleStyle {
    QSize window;  // the list window, centred in the shown part of the module
    int top = 0;   // the window's distance from the module's top
    int titleSize = 0; // the hall's name in the window's title: a size whose descenders the title bar holds

    static const CoursesHallModuleStyle& standard();
};

// The courses hall's list: one course row per course of the hall.
class CoursesHallListView : public platform::ui::Component {
    Q_OBJECT
public:
    explicit CoursesHallListView(QWidget* parent = nullptr);
    platform::ui::WidgetList* list() const { return _list; }

protected:
    void createChildren() override;

private:
    platform::ui::WidgetList* _list = nullptr;
};

// The tablet courses hall: the hall's background with one window in front
// that bears the hall's name and lists its courses.
class CoursesHallModule : public BaseModule {
    Q_OBJECT
public:
    // Its registry name and object name.
    static inline const QString NAME = QStringLiteral("CoursesHallModule");

    explicit CoursesHallModule(QWidget* parent = nullptr,
                               const CoursesHallModuleStyle& style = CoursesHallModuleStyle::standard());
    ~CoursesHallModule() override;

    infra::BackgroundSwfLoader* backgroundLoader() const { return _backgroundLoader; }
    QWidget* mainVgroup() const { return _mainVgroup; }
    infra::TitleWindowAttendee* listWindow() const { return _listWindow; }
    CoursesHallListView* coursesList() const { return _coursesList; }
    QWidget* sponsorsWrapper() const { return _sponsorsWrapper; }
    const CoursesHallModuleStyle& style() const { return _st; }
    // Lays the window out again at once.
    void validateNow();

protected:
    void createChildren() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void place();

    const CoursesHallModuleStyle& _st;
    infra::BackgroundSwfLoader* _backgroundLoader = nullptr;
    QWidget* _mainVgroup = nullptr;
    infra::TitleWindowAttendee* _listWindow = nullptr;
    CoursesHallListView* _coursesList = nullptr;
    QWidget* _sponsorsWrapper = nullptr;
};

} // namespace vx::attendee::coursesHall
