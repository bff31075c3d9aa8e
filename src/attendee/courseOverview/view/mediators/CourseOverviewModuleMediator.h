#pragma once

#include "attendee/infra/AttendeeMediatorNames.h"
#include "attendee/infra/view/mediators/MainApplicationProxyUsingMediator.h"
#include "proxy/flashproxy/features/location/pub/handlers/LocationServiceInterfaceHandlers.h"
#include "proxy/flashproxy/features/student/pub/handlers/StudentServiceInterfaceHandlers.h"

#include <memory>

namespace vx::flashproxy::course {
struct CourseActivitySummaryFDTO;
struct CourseMetaDataFDTO;
struct CourseInitDataFDTO;
struct CoursePrerequisiteLinkFDTO;
struct StudentCourseStateFDTO;
} // namespace vx::flashproxy::course

namespace vx::attendee::courseOverview {

class CourseDataProxyI;
class CourseOverviewModule;
class CourseOverviewView;

// The course page's controller: asks for the course (or reuses the course
// data on the way back from one of its webcasts), fills the page, applies
// every course state with the automatic tab switch, runs begin and enrol,
// opens the tapped activity by its type after asking whether it is open yet,
// records the progress of what it shows, and offers the certificate.
class CourseOverviewModuleMediator : public MainApplicationProxyUsingMediator,
                                     public flashproxy::location::GoToCourseHandlerInterface,
                                     public flashproxy::student::GotoDocumentActivityHandlerInterface,
                                     public flashproxy::student::GotoPageActivityHandlerInterface,
                                     public flashproxy::student::GotoVideoActivityHandlerInterface,
                                     public flashproxy::student::UpdateActivityProgressHandlerInterface,
                                     public flashproxy::student::GetCertificateUrlHandlerInterface,
                                     public flashproxy::student::GenerateCertificationHandlerInterface {
    VX_QUALIFIED_CLASS(vx::attendee::AttendeeMediatorNames::Qualified::COURSE_OVERVIEW_MEDIATOR)
public:
    using Node = std::shared_ptr<flashproxy::course::CourseActivitySummaryFDTO>;
    using State = std::shared_ptr<flashproxy::course::StudentCourseStateFDTO>;

    CourseOverviewModuleMediator(infra::EntityPK pk, CourseOverviewModule* module, QWidget* container = nullptr,
                                 bool isPopup = false);
    ~CourseOverviewModuleMediator() override;

    static std::shared_ptr<CourseOverviewModuleMediator> createUsingComponent(const infra::EntityPK& pk,
                                                                              CourseOverviewModule* module,
                                                                              QWidget* container = nullptr,
                                                                              bool isPopup = false);

    CourseOverviewModule* courseOverviewModule() const;
    CourseOverviewView* courseOverview() const;
    bool isFilled() const { return _isStartDone; }
    const Node& selectedActivity() const { return _selectedActivity; }

    QStringList listNotificationInterests() const override;
    void execute(const platform::mvc::Notification& notification) override;

    // Whether the node or one below it is a live webcast.
    static bool dfsIsLive(const Node& node);

    void goToCourseHandleReturn(const std::shared_ptr<flashproxy::course::CourseInitDataFDTO>& result) override;
    void goToCourseHandleAccessNotAllowedException(
        const std::shared_ptr<flashproxy::AccessNotAllowedException>& exception) override;
    void gotoDocumentActivityHandleReturn(const std::shared_ptr<flashproxy::course::AssetActivityFDTO>& result) override;
    void gotoDocumentActivityHandleOperationNotAllowedException(
        const std::shared_ptr<flashproxy::OperationNotAllowedException>& exception) override;
    void gotoPageActivityHandleReturn(const std::shared_ptr<flashproxy::course::PageActivityFDTO>& result) override;
    void gotoPageActivityHandleOperationNotAllowedException(
        const std::shared_ptr<flashproxy::OperationNotAllowedException>& exception) override;
    void gotoVideoActivityHandleReturn(const std::shared_ptr<flashproxy::course::AssetActivityFDTO>& result) override;
    void gotoVideoActivityHandleOperationNotAllowedException(
        const std::shared_ptr<flashproxy::OperationNotAllowedException>& exception) override;
    void updateActivityProgressHandleReturn(const State& result) override;
    void updateActivityProgressHandleOperationNotAllowedException(
        const std::shared_ptr<flashproxy::OperationNotAllowedException>& exception) override;
    void updateActivityProgressHandleLateEntryException(
        const std::shared_ptr<flashproxy::LateEntryException>& exception) override;
    void getCertificateUrlHandleReturn(const QString& result) override;
    void getCertificateUrlHandleOperationNotAllowedException(
        const std::shared_ptr<flashproxy::OperationNotAllowedException>& exception) override;
    void generateCertificationHandleReturn(const QString& result) override;
    void generateCertificationHandleOperationNotAllowedException(
        const std::shared_ptr<flashproxy::OperationNotAllowedException>& exception) override;

protected:
    void init(platform::ui::Event* event = nullptr) override;
    void setupPrivileged() override;
    void setupUnprivileged() override;

private:
    class FutureDateCall;

    std::shared_ptr<CourseDataProxyI> courseData() const;
    // The course's answer, shown part by part.
    void showDetails(CourseOverviewModule* module, CourseOverviewView* page,
                     const flashproxy::course::CourseInitDataFDTO& init);
    void showActivities(CourseOverviewView* page, const flashproxy::course::CourseInitDataFDTO& init,
                        const Node& root);
    void showLinksAndPictures(CourseOverviewModule* module, CourseOverviewView* page,
                              const flashproxy::course::CourseInitDataFDTO& init);
    void showSocialFeed(CourseOverviewView* page, const flashproxy::course::CourseInitDataFDTO& init);
    std::shared_ptr<flashproxy::course::CourseInitDataFDTO> initData() const;
    State courseStateRecord() const;
    void listen();
    void applyCourseState(const State& state);
    void switchTo(const QString& state);
    void currentActivityRule(const Node& node, const Node& parent);
    void updateLiveMark();
    // The course's data once every prerequisite is passed; none otherwise,
    // and then the prerequisites are shown.
    std::shared_ptr<flashproxy::course::CourseMetaDataFDTO> metaDataOnceReady();
    void begin();
    void enroll();
    void prerequisiteLink();
    void socialFeed();
    void completionText();
    void activityTapped();
    void futureDateAnswered(const Node& node, const std::shared_ptr<flashproxy::DateFDTO>& date, bool answered);
    void launch(const QString& type, double activityId, const QString& locationPK);
    void handleNextActivity();
    void continueCourse();
    void certificate();
    void certificateGenerated(const QString& address);
    void recordProgress(double activityId);
    void exceptionAlert(const std::shared_ptr<flashproxy::ApplicationException>& exception);

    bool _isFirst = true;
    bool _isYammer = false;
    bool _asked = false;
    bool _isStartDone = false;
    bool _listening = false;
    std::shared_ptr<flashproxy::course::CoursePrerequisiteLinkFDTO> _prerequisite;
    Node _selectedActivity;
};

} // namespace vx::attendee::courseOverview
