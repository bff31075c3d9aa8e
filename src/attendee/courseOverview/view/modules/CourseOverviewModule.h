#pragma once

#include "attendee/infra/view/BaseModule.h"

namespace vx::infra {
class BackgroundSwfLoader;
}
namespace vx::platform::ui {
class RichTextView;
}

namespace vx::attendee::courseOverview {

class CourseOverviewView;

struct CourseOverviewModuleStyle {
    int margin = 0;
    QMargins titlePadding;
    int titleSize = 0; // the course name's font size
    QColor panel;

    static const CourseOverviewModuleStyle& standard();
};

// The module of a course location: the course's background, and over it a
// window titled with the course name that holds the course page.
class CourseOverviewModule : public BaseModule {
    Q_OBJECT
public:
    // Its registry name and object name.
    static inline const QString NAME = QStringLiteral("CourseOverviewModule");

    explicit CourseOverviewModule(QWidget* parent = nullptr,
                                  const CourseOverviewModuleStyle& style = CourseOverviewModuleStyle::standard());
    ~CourseOverviewModule() override;

    infra::BackgroundSwfLoader* backgroundLoader() const { return _background; }
    QWidget* titleWindow() const { return _titleWindow; }
    // The course name; server text, shown through the rich-text view.
    void setTitle(const QString& markup);
    platform::ui::RichTextView* title() const { return _title; }
    CourseOverviewView* courseOverview() const { return _courseOverview; }

protected:
    void createChildren() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void place();

    const CourseOverviewModuleStyle& _st;
    infra::BackgroundSwfLoader* _background = nullptr;
    QWidget* _titleWindow = nullptr;
    platform::ui::RichTextView* _title = nullptr;
    CourseOverviewView* _courseOverview = nullptr;
};

} // namespace vx::attendee::courseOverview
