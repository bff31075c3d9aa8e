/*
 * Declares the course page, its tab rows, and the style and item type they share. The page keeps
 * the list of sections and the selected index, and hands each row a copy of its item; a row
 * answers with pressed(), which the page turns into a change of tab. Setters and plain fields
 * mostly store a value, and the handler or updateSections makes it visible.
 */
#pragma once

#include "proxy/flashproxy/infra/constants/ServerConstants.h"
#include "platform/ui/Component.h"
#include "platform/ui/Icon.h"
#include "platform/ui/Label.h"
#include "platform/ui/TapArea.h"

namespace vx::platform::ui {
class ImageView;
}
namespace vx::attendee {
class ButtonAttendee;
}

namespace vx::attendee::courseOverview {

class CourseOverviewActivitiesView;
class CourseOverviewCertificateView;
class CourseOverviewDetailsView;

// The item of one tab row.
struct CourseSectionListItemDataObject {
    QString label;
    // The page state this row leads to; the page compares it with the tab constants to choose the
    // view to show.
    QString state;
    // Worked out again by the page from the course state, so a value set from elsewhere would not
    // last.
    bool enabled = true;
    bool isNowLive = false;
};

struct CourseOverviewViewStyle {
    QMargins padding;
    int spacing = 0;
    int sideWidth = 0;
    QSize image;
    int rowHeight = 0;
    int liveShift = 0;
    QSize liveMark;
    platform::ui::Icon liveIcon; // beside a live tab's label
    platform::ui::LabelStyle row;
    platform::ui::LabelStyle visitUs;
    QColor highlight;
    QColor separator;
    QColor live;

    static const CourseOverviewViewStyle& standard();
};

// One tab row: its caption, centred, or after the live mark.
class CourseOverviewSectionsListItemRenderer : public platform::ui::TapArea {
    Q_OBJECT
public:
    // The style is held by reference and must outlive the row; standard() does, as it is a static.
    CourseOverviewSectionsListItemRenderer(const CourseOverviewViewStyle& style, QWidget* parent = nullptr);
    void setData(const CourseSectionListItemDataObject& item, bool last, bool selected);
    void tap() override;

signals:
    void pressed();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const CourseOverviewViewStyle& _st;
    CourseSectionListItemDataObject _item;
    bool _last = false;
    bool _selected = false;
};

// The course page: picture, tab rows, social links and the tab shown.
// It holds the tab rules; its controller fills it.
class CourseOverviewView : public platform::ui::Component {
    Q_OBJECT
public:
    explicit CourseOverviewView(QWidget* parent = nullptr,
                                const CourseOverviewViewStyle& style = CourseOverviewViewStyle::standard());

    const QString& courseState() const { return _courseState; }
    void setCourseState(const QString& state);
    bool isActivitiesEnabled() const { return _sections[1].enabled; }
    bool isCertificateEnabled() const { return _sections[2].enabled; }
    bool isCourseAvailable() const { return _isCourseAvailable; }
    void setIsCourseAvailable(bool available);
    // Read when the enabled tabs are next worked out; setting it alone opens nothing.
    bool isVisitorView = false;
    // Reaches the activities row at the next updateSections().
    bool isNowLive = false;

    // The selected row becomes the tab shown.
    void sectionsListChangeHandler();
    void updateSections();
    // True names the third tab "Completion", false "Certificate"; its state and index stay the
    // same.
    void updateCertificateTabName(bool noCreditTypes);

    const QList<CourseSectionListItemDataObject>& sectionsList() const { return _sections; }
    int selectedIndex() const { return _selected; }
    void setSelectedIndex(int index);
    // What an attendee's tap on a row does.
    void pressSection(int index);
    // The page state: the tab whose content shows.
    const QString& pageState() const { return _pageState; }

    CourseOverviewDetailsView* detailsView() const { return _details; }
    CourseOverviewActivitiesView* activitiesView() const { return _activities; }
    CourseOverviewCertificateView* certificateView() const { return _certificate; }
    platform::ui::ImageView* image() const { return _image; }
    ButtonAttendee* facebookBtn() const { return _facebook; }
    ButtonAttendee* googleBtn() const { return _google; }
    ButtonAttendee* linkedInBtn() const { return _linkedIn; }
    platform::ui::Label* visitUsLabel() const { return _visitUs; }
    ButtonAttendee* yammerTwitterButton() const { return _yammerTwitter; }
    // Null for an index outside the rows, because QList::value returns a default instead of
    // asserting.
    CourseOverviewSectionsListItemRenderer* sectionRow(int index) const { return _rows.value(index); }

signals:
    // Sent after the views have been switched, and not when the same tab is refreshed. The rows
    // may still show the old selection then, as they are refilled by a queued call.
    void pageStateChanged(const QString& state);

protected:
    void createChildren() override;

private:
    // Depends on _courseState and isVisitorView alone.
    void recomputeEnabled();

    const CourseOverviewViewStyle& _st;
    QString _courseState = flashproxy::StudentCourseStateConstants::NOT_STARTED;
    // Follows _selected when the handler runs, so the two can differ between setSelectedIndex and
    // that run.
    QString _pageState;
    bool _isCourseAvailable = true;
    // One index for both _sections and _rows, which therefore have to keep the same order.
    int _selected = 0;
    QList<CourseSectionListItemDataObject> _sections;
    QList<CourseOverviewSectionsListItemRenderer*> _rows;
    CourseOverviewDetailsView* _details = nullptr;
    CourseOverviewActivitiesView* _activities = nullptr;
    CourseOverviewCertificateView* _certificate = nullptr;
    platform::ui::ImageView* _image = nullptr;
    ButtonAttendee* _facebook = nullptr;
    ButtonAttendee* _google = nullptr;
    ButtonAttendee* _linkedIn = nullptr;
    platform::ui::Label* _visitUs = nullptr;
    ButtonAttendee* _yammerTwitter = nullptr;
};

} // namespace vx::attendee::courseOverview
