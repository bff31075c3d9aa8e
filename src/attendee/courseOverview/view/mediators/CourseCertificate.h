#pragma once

#include <QString>

namespace vx::attendee::courseOverview {

class CourseOverviewModuleMediator;

// The certificate action: the role selection first when the course asks for
// it, then the certificate's address or its generation, or the credit claim;
// a generated address opens in the outside browser.
class CourseCertificate {
public:
    explicit CourseCertificate(CourseOverviewModuleMediator& owner) : _owner(owner) { }

    void certificate();
    void certificateGenerated(const QString& address);

private:
    CourseOverviewModuleMediator& _owner;
};

} // namespace vx::attendee::courseOverview
