#pragma once

#include "platform/ui/Component.h"
#include "platform/ui/Icon.h"
#include "platform/ui/Label.h"

#include <QSet>
#include <memory>

QT_BEGIN_NAMESPACE
class QScrollArea;
QT_END_NAMESPACE

namespace vx::flashproxy::course {
struct CourseActivitySummaryFDTO;
struct StudentCourseStateFDTO;
} // namespace vx::flashproxy::course
namespace vx::platform::ui {
class RichTextView;
}

namespace vx::attendee::courseOverview {

class CourseActivityItemRenderer;
class CourseOverviewCertificateFooterView;
class CourseOverviewFooterView;

struct CourseTabsStyle {
    QMargins padding;
    int spacing = 0;
    QSize bigCheck;
    platform::ui::Icon passed; // the status and certification marks
    platform::ui::LabelStyle heading;
    platform::ui::LabelStyle text;
    platform::ui::LabelStyle link;

    static const CourseTabsStyle& standard();
};

// One technical detail of the overview: a topic and its value on one line.
struct TechnicalDetailsDataObject {
    QString topic;
    QString details;
};

class CourseOverviewTechnicalDetalisItem : public QWidget {
    Q_OBJECT
public:
    explicit CourseOverviewTechnicalDetalisItem(QWidget* parent = nullptr,
                                                const CourseTabsStyle& style = CourseTabsStyle::standard());
    // None leaves the line as it is.
    void setData(const TechnicalDetailsDataObject* data);
    QString text() const;

private:
    platform::ui::Label* _topic = nullptr;
    platform::ui::Label* _detail = nullptr;
};

// The overview tab: the course's description, details, credits, first
// prerequisite and status, above the footer with its one action. Begin
// waits until the description has been read to its end.
class CourseOverviewDetailsView : public platform::ui::Component {
    Q_OBJECT
public:
    explicit CourseOverviewDetailsView(QWidget* parent = nullptr, const CourseTabsStyle& style = CourseTabsStyle::standard());

    bool isEnrolled = false;
    bool isCourseAvailable = true;

    void updateCourseState(const QString& courseState);
    void updateViewAfterDataSet();

    QScrollArea* scroller() const { return _scroller; }
    platform::ui::RichTextView* summaryText() const { return _summaryText; }
    CourseOverviewTechnicalDetalisItem* releasedLabel() const { return _released; }
    CourseOverviewTechnicalDetalisItem* expiresLabel() const { return _expires; }
    CourseOverviewTechnicalDetalisItem* timeToCompleteLabel() const { return _timeToComplete; }
    QWidget* creditsGroup() const { return _creditsGroup; }
    platform::ui::Label* creditsData() const { return _creditsData; }
    QWidget* prerequisiteGroup() const { return _prerequisiteGroup; }
    platform::ui::Label* prerequisiteCourseName() const { return _prerequisiteName; }
    QWidget* statusBlock() const { return _statusBlock; }
    platform::ui::Label* statusHeading() const { return _statusHeading; }
    CourseOverviewFooterView* footerView() const { return _footer; }
    void setCreditsLink(bool link);

signals:
    void prerequisiteClicked();
    void creditsLinkClicked();

protected:
    void createChildren() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void watchScroll();
    void checkRead();

    const CourseTabsStyle& _st;
    QScrollArea* _scroller = nullptr;
    platform::ui::RichTextView* _summaryText = nullptr;
    QWidget* _statusBlock = nullptr;
    platform::ui::Label* _statusHeading = nullptr;
    platform::ui::Label* _statusLine = nullptr;
    CourseOverviewTechnicalDetalisItem* _released = nullptr;
    CourseOverviewTechnicalDetalisItem* _expires = nullptr;
    CourseOverviewTechnicalDetalisItem* _timeToComplete = nullptr;
    QWidget* _creditsGroup = nullptr;
    platform::ui::Label* _creditsData = nullptr;
    QWidget* _prerequisiteGroup = nullptr;
    platform::ui::Label* _prerequisiteName = nullptr;
    CourseOverviewFooterView* _footer = nullptr;
    bool _creditsIsLink = false;
    bool _watching = false;
};

// The activities tab: the activity tree, lessons opened in place, above
// the footer with the progress and the course's status.
class CourseOverviewActivitiesView : public platform::ui::Component {
    Q_OBJECT
public:
    using Node = std::shared_ptr<flashproxy::course::CourseActivitySummaryFDTO>;

    explicit CourseOverviewActivitiesView(QWidget* parent = nullptr, const CourseTabsStyle& style = CourseTabsStyle::standard());

    Node currentActivity;
    Node currentActivityParent;

    // The tree under root, every lesson closed; none empties the list.
    void setTree(const Node& root);
    const Node& root() const { return _root; }
    void ensureCurrentActivityIsVisible();
    void updateCourseState(const QString& courseState);

    // The rows shown, in order.
    QList<CourseActivityItemRenderer*> rows() const;
    CourseActivityItemRenderer* rowOf(const Node& node) const;
    void setOpen(const Node& branch, bool open);
    bool isOpen(const Node& branch) const { return _open.contains(branch.get()); }
    void refreshRow(const Node& node);
    void refreshAll();
    const Node& selectedItem() const { return _selected; }
    void clearSelection();
    // Selects a leaf as a tap does (lessons open or close instead).
    void press(const Node& node);
    CourseOverviewFooterView* footerView() const { return _footer; }
    QScrollArea* activitiesList() const { return _scroller; }

signals:
    void selectionChanged();

protected:
    void createChildren() override;

private:
    void rebuild();

    const CourseTabsStyle& _st;
    Node _root;
    Node _selected;
    QSet<const void*> _open;
    QScrollArea* _scroller = nullptr;
    QWidget* _rowsHost = nullptr;
    CourseOverviewFooterView* _footer = nullptr;
};

// The certificate tab: the completion text, the certification block with
// the credits received, and the certificate footer.
class CourseOverviewCertificateView : public platform::ui::Component {
    Q_OBJECT
public:
    static inline const QString COMPLETE = QStringLiteral("complete");
    static inline const QString CERTIFIED = QStringLiteral("certified");

    explicit CourseOverviewCertificateView(QWidget* parent = nullptr, const CourseTabsStyle& style = CourseTabsStyle::standard());

    void updateCourseState(const std::shared_ptr<flashproxy::course::StudentCourseStateFDTO>& state);
    void showCertificateGeneration(bool generating);
    void updateCertificateGeneration();
    // The course's completion text (the server's rich text).
    void setCompletionText(const QString& html);
    bool isGenerating() const { return _generating; }

    platform::ui::RichTextView* completionText() const { return _completionText; }
    QWidget* certificationGroup() const { return _certificationGroup; }
    platform::ui::Label* certificationLabel() const { return _certificationLabel; }
    CourseOverviewCertificateFooterView* footerView() const { return _footer; }

protected:
    void createChildren() override;

private:
    const CourseTabsStyle& _st;
    platform::ui::RichTextView* _completionText = nullptr;
    QWidget* _certificationGroup = nullptr;
    platform::ui::Label* _certificationLabel = nullptr;
    CourseOverviewCertificateFooterView* _footer = nullptr;
    bool _generating = false;
};

} // namespace vx::attendee::courseOverview
