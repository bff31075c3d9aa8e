#pragma once

#include "attendee/infra/AttendeeMediatorNames.h"
#include "attendee/infra/view/mediators/LocationModuleMediator.h"
#include "attendee/infra/view/mediators/MainApplicationProxyUsingMediator.h"
#include "common/infra/view/popup/NotificationTableMediator.h"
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

class CourseActivityLauncher;
class CourseCertificate;
class CourseDataProxyI;
class CourseOverviewCourseState;
class CourseOverviewFilling;
class CourseOverviewModule;
class CourseOverviewPageEvents;
class CourseOverviewView;

// The course page's controller: asks for the course (or reuses the course
// data on the way back from one of its webcasts) and hears the notifications
// and the server's answers. Its jobs are collaborators of their own: filling
// the page (CourseOverviewFilling), applying every course state with the
// automatic tab switch (CourseOverviewCourseState), the page's events with
// begin and enrol (CourseOverviewPageEvents), opening the tapped activity by
// its type after asking whether it is open yet and recording the progress of
// what it shows (CourseActivityLauncher), and the certificate
// (CourseCertificate).
class CourseOverviewModuleMediator
    : public LocationTakingMediator<
          infra::NotificationTableMediator<CourseOverviewModuleMediator, MainApplicationProxyUsingMediator>>,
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
    void locationTaken() override;

private:
    friend infra::NotificationTableMediator<CourseOverviewModuleMediator, MainApplicationProxyUsingMediator>;
    // Goes into the course once the mediator is started and the module's location has come.
    void enterWhenReady();
    // The names this mediator listens to, after its base's, each with its answer.
    static const platform::mvc::NotificationTable<CourseOverviewModuleMediator>& notifications();
    // The jobs reach the page, the course data, the facade and each other
    // through the mediator that owns them.
    friend class CourseOverviewFilling;
    friend class CourseOverviewCourseState;
    friend class CourseOverviewPageEvents;
    friend class CourseActivityLauncher;
    friend class CourseCertificate;

    std::shared_ptr<CourseDataProxyI> courseData() const;
    std::shared_ptr<flashproxy::course::CourseInitDataFDTO> initData() const;
    State courseStateRecord() const;
    void exceptionAlert(const std::shared_ptr<flashproxy::ApplicationException>& exception);

    bool _isFirst = true;
    bool _isYammer = false;
    bool _initialized = false;
    bool _asked = false;
    bool _isStartDone = false;
    bool _listening = false;
    std::shared_ptr<flashproxy::course::CoursePrerequisiteLinkFDTO> _prerequisite;
    Node _selectedActivity;
    std::unique_ptr<CourseOverviewFilling> _filling;
    std::unique_ptr<CourseOverviewCourseState> _courseState;
    std::unique_ptr<CourseOverviewPageEvents> _pageEvents;
    std::unique_ptr<CourseActivityLauncher> _activities;
    std::unique_ptr<CourseCertificate> _certificate;
};

} // namespace vx::attendee::courseOverview
