/*
 * Declares the popup in which a student picks a course role, split into a view with the radio
 * choices and a mediator that receives the server's answers. The mediator is the handler for two
 * requests, one for the available roles and one for selecting a role, each with a return and a
 * refusal. Roles enter the view through setRoles and the choice is read back through selectedRole.
 * Both refusals take the same path, so a denied list and a denied choice are treated alike.
 */
#pragma once

#include "attendee/courseOverview/view/popups/CourseEntryPopups.h"
#include "attendee/infra/AttendeeMediatorNames.h"
#include "proxy/flashproxy/features/student/pub/handlers/StudentServiceInterfaceHandlers.h"

namespace vx::flashproxy::course {
// Used here only inside shared_ptr, so the incomplete type is enough; code that reads a role's
// fields needs the full record.
struct CourseRoleFDTO;
}
namespace vx::attendee {
class RadioButtonAttendee;
}

namespace vx::attendee::courseOverview {

using CourseRoles = QList<std::shared_ptr<flashproxy::course::CourseRoleFDTO>>;

// The roles on offer as radio choices; Continue once one is chosen.
class CourseRoleSelectionView : public platform::ui::Component, public infra::PopableComponentI {
    Q_OBJECT
public:
    explicit CourseRoleSelectionView(QWidget* parent = nullptr, const CoursePopupStyle& style = CoursePopupStyle::standard());
    void setRoles(const CourseRoles& roles);
    std::shared_ptr<flashproxy::course::CourseRoleFDTO> selectedRole() const;
    // The list is returned by value, so changing it leaves the view's own list alone, but the
    // pointers lead to the live buttons.
    QList<RadioButtonAttendee*> radioButtons() const { return _radios; }
    ButtonAttendee* cancelButton() const { return _cancel; }
    ButtonAttendee* continueButton() const { return _continue; }

protected:
    void createChildren() override;

private:
    // Held by reference, so a style passed to the constructor must outlive the view.
    const CoursePopupStyle& _st;
    QWidget* _options = nullptr;
    CourseRoles _roles;
    QList<RadioButtonAttendee*> _radios;
    ButtonAttendee* _cancel = nullptr;
    ButtonAttendee* _continue = nullptr;
};

class CourseRoleSelectionViewMediator
    : public infra::PopupMediator<CourseRoleSelectionViewMediator, CourseRoleSelectionView, NoPopupData>,
      public flashproxy::student::GetAvailableRolesHandlerInterface,
      public flashproxy::student::SelectCourseRoleHandlerInterface {
    VX_QUALIFIED_CLASS(vx::attendee::AttendeeMediatorNames::Qualified::COURSE_ROLE_SELECTION_MEDIATOR)
public:
    using PopupMediator::PopupMediator;

    void getAvailableRolesHandleReturn(const CourseRoles& result) override;
    void getAvailableRolesHandleOperationNotAllowedException(
        const std::shared_ptr<flashproxy::OperationNotAllowedException>& exception) override
    {
        refuseCoursePopup(*this, exception);
    }
    void selectCourseRoleHandleReturn(const std::shared_ptr<flashproxy::course::StudentCourseStateFDTO>& result) override;
    void selectCourseRoleHandleOperationNotAllowedException(
        const std::shared_ptr<flashproxy::OperationNotAllowedException>& exception) override
    {
        refuseCoursePopup(*this, exception);
    }

protected:
    void init(platform::ui::Event* event = nullptr) override;
    void setupUnprivileged() override;
};

} // namespace vx::attendee::courseOverview
