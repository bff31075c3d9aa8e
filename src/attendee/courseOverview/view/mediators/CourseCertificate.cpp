/*
 * Decides what the certificate button does from the course's state and metadata, and finishes the
 * job once an address is known. certificate() ends in one of a role question, a server request or
 * the credit claim. The server's answers come back to the owning mediator, which passes a
 * generated address to certificateGenerated(). The class keeps no state of its own, so the button
 * can be pressed again after the role or the credits are settled.
 */
#include "attendee/courseOverview/view/mediators/CourseCertificate.h"

#include "attendee/courseOverview/CourseOverviewNotificationNames.h"
#include "attendee/courseOverview/view/components/CourseOverviewTabs.h"
#include "attendee/courseOverview/view/components/CourseOverviewView.h"
#include "attendee/courseOverview/view/mediators/CourseOverviewModuleMediator.h"
#include "common/infra/control/InfraControlNotificationNames.h"
#include "common/infra/model/proxies/RemoteHandler.h"
#include "platform/mvc/Facade.h"
#include "proxy/flashproxy/features/course/pub/CourseRecords.h"
#include "proxy/flashproxy/features/student/pub/StudentServiceInterface.h"
#include "proxy/flashproxy/infra/ServiceProxiesNames.h"

namespace vx::attendee::courseOverview {

using Names = CourseOverviewNotificationNames;
using Student = flashproxy::student::StudentServiceInterface;

void CourseCertificate::certificate()
{
    // Both records are null until a course answer is stored, and then the action does nothing.
    const auto state = _owner.courseStateRecord();
    const auto data = _owner.initData();
    if (!state || !data)
        return;
    // A pending role stops everything else; the mediator calls certificate() again on
    // ROLE_SELECTED if the course is passed.
    if (state->shouldSelectRole) {
        _owner.sendNotification(Names::SHOW_ROLE_SELECTION);
        return;
    }
    const auto service =
        _owner.facade()->retrieveProxyAs<Student>(flashproxy::ServiceProxiesNames::STUDENT_SERVICE_PROXY);
    const QString& completion = state->completionState;
    if (completion == QLatin1String("VIEW_CERTIFICATE")) {
        const auto& meta = data->courseMetaData;
        if (!service || !meta)
            return;
        if (meta->showCertificateUrl) {
            // This path shows no generating display, since the answer is opened directly by the
            // mediator.
            service->getCertificateUrl(
                infra::handlerOf<flashproxy::student::GetCertificateUrlHandlerInterface>(&_owner));
        } else if ((state->selectedCreditType && state->selectedCreditType->useCertificateTemplateForm)
                   || !state->studentCertificatePdfUrl.isNull()) {
            // The credit type's name is optional and goes out as a null string when the metadata
            // has none.
            service->generateCertification(
                infra::handlerOf<flashproxy::student::GenerateCertificationHandlerInterface>(&_owner),
                meta->creditType ? meta->creditType->displayName : QString(), meta->credits);
            if (CourseOverviewView* page = _owner.courseOverview())
                page->certificateView()->showCertificateGeneration(true);
        }
    } else if (completion == QLatin1String("CLAIM_CREDITS")
               || completion == QLatin1String("CLAIM_CREDITS_AND_VIEW_CERTIFICATE")) {
        _owner.sendNotification(Names::SHOW_CLAIM_CREDITS);
    }
}

void CourseCertificate::certificateGenerated(const QString& address)
{
    // An empty address leaves the generating display running until a call brings a real one.
    if (address.isEmpty())
        return;
    if (CourseOverviewView* page = _owner.courseOverview())
        page->certificateView()->showCertificateGeneration(false);
    _owner.sendNotification(infra::InfraControlNotificationNames::OPEN_BROWSER_LINK, _owner.addStaticUrl(address));
}

} // namespace vx::attendee::courseOverview
