/*
 * Lets the attendee choose the role in which to take a course. The mediator's init() asks the
 * student service for the available roles, and the answer fills the view with one radio button for
 * each. Continue sends the chosen role back to the service, and the new course state it returns is
 * passed on before the popup closes. The mediator is the handler for both calls, so the popup
 * moves forward as the answers arrive.
 */
#include "attendee/courseOverview/view/popups/CourseRoleSelection.h"

#include "attendee/courseOverview/CourseOverviewNotificationNames.h"
#include "attendee/courseOverview/model/interfaces/CourseDataProxyI.h"
#include "attendee/infra/view/components/ButtonAttendee.h"
#include "attendee/infra/view/components/CheckBoxAttendee.h"
#include "common/infra/model/CaptionDictionary.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "common/infra/model/proxies/RemoteHandler.h"
#include "platform/mvc/Facade.h"
#include "platform/ui/Button.h"
#include "platform/ui/Event.h"
#include "platform/ui/Layout.h"
#include "platform/ui/PopupContent.h"
#include <QLayout>
#include "proxy/flashproxy/features/course/pub/CourseRecords.h"
#include "proxy/flashproxy/features/student/pub/StudentServiceInterface.h"
#include "proxy/flashproxy/infra/ServiceProxiesNames.h"
#include "proxy/flashproxy/infra/data/InfraRecords.h"
#include "proxy/flashproxy/infra/exceptions/ServerExceptions.h"

namespace vx::attendee::courseOverview {

namespace ui = platform::ui;
using infra::caption;
using platform::ui::Event;
using Names = CourseOverviewNotificationNames;

CourseRoleSelectionView::CourseRoleSelectionView(QWidget* parent, const CoursePopupStyle& style)
    : Component(parent), _st(style)
{
    setObjectName(QStringLiteral("CourseRoleSelectionView"));
    initialize();
}

void CourseRoleSelectionView::createChildren()
{
    auto* heading = new ui::Label(caption("attendee.course.overview.role.selection.heading", "Choose your role"), this);
    heading->setStyle(_st.heading);
    auto* line = new ui::Label(
        caption("attendee.course.overview.role.selection.text", "The course is taken in the role you choose."), this);
    line->setStyle(_st.text);
    _options = new QWidget(this);
    _options->setObjectName(QStringLiteral("optionsList"));
    // Half the usual spacing, so the options sit closer together than the popup's other parts: 5
    // instead of 10 at scale 1.
    ui::Stack::column(_options, {.spacing = _st.spacing / 2});
    _cancel = new ButtonAttendee(this);
    _cancel->setObjectName(QStringLiteral("cancelButton"));
    _cancel->setLabel(caption("attendee.course.overview.role.selection.cancel", "Cancel"));
    _continue = new ButtonAttendee(this);
    _continue->setObjectName(QStringLiteral("continueButton"));
    _continue->setLabel(caption("attendee.course.overview.role.selection.continue", "Continue"));
    // No role is chosen at first. The radio buttons' listeners in setRoles() enable it.
    _continue->setEnabled(false);
    ui::PopupContent(this, _st.body(), _st.width).add(heading).add(line).add(_options).buttons({_cancel, _continue});
}

// Keeps the roles and the radio buttons in step: button i stands for role i. A null role still
// gets a button, with an empty label, because skipping it would shift the later ones and
// selectedRole() would return the wrong role.
void CourseRoleSelectionView::setRoles(const CourseRoles& roles)
{
    _roles = roles;
    // Deletes the buttons at once, so the list has to be cleared right after it or it would hold
    // dangling pointers.
    qDeleteAll(_radios);
    _radios.clear();
    for (const auto& role : roles) {
        auto* radio = new RadioButtonAttendee(_options);
        radio->setLabel(role && role->roleName ? role->roleName->displayName : QString());
        radio->setFixedHeight(_st.rowHeight);
        radio->setCursor(Qt::PointingHandCursor);
        // Asks for the selection instead of trusting the event, since a change can also mean that
        // a button was switched off. It can enable Continue but does not disable it again.
        radio->addEventListener(QString::fromLatin1(ui::ToggleButton::CHANGE), this, [this](Event&) {
            if (selectedRole())
                _continue->setEnabled(true);
        });
        _options->layout()->addWidget(radio);
        // Needed when the roles arrive while the popup is already visible, because Qt does not
        // show children that are added later.
        radio->show();
        _radios << radio;
    }
    adjustSize();
}

// Returns the role of the first selected button. Null means that no button is selected, or that
// the selected one stands for a null role; value() also gives null for an index outside the list.
std::shared_ptr<flashproxy::course::CourseRoleFDTO> CourseRoleSelectionView::selectedRole() const
{
    for (int i = 0; i < _radios.size(); ++i)
        if (_radios[i]->isSelected())
            return _roles.value(i);
    return nullptr;
}

// Just sends the request. initDone() is left to getAvailableRolesHandleReturn(), so without an
// answer the popup's start is not finished here.
void CourseRoleSelectionViewMediator::init(Event*)
{
    // The buttons work once the roles are here.
    if (const auto service = facade()->retrieveProxyAs<flashproxy::student::StudentServiceInterface>(
            flashproxy::ServiceProxiesNames::STUDENT_SERVICE_PROXY))
        service->getAvailableRoles(infra::handlerOf<flashproxy::student::GetAvailableRolesHandlerInterface>(this));
}

// The view gets its roles before initDone(), so the options are in place when the popup's start is
// finished. An empty result leaves no options, and Continue stays disabled.
void CourseRoleSelectionViewMediator::getAvailableRolesHandleReturn(const CourseRoles& result)
{
    if (CourseRoleSelectionView* view = typedView())
        view->setRoles(result);
    initDone();
}

void CourseRoleSelectionViewMediator::setupUnprivileged()
{
    CourseRoleSelectionView* view = typedView();
    if (!view)
        return;
    // Weak, so the listeners held by the buttons don't keep the mediator alive.
    const std::weak_ptr<void> owner = weak_from_this();
    view->cancelButton()->addEventListener(QString::fromLatin1(ui::Button::CLICK), owner,
                                           guarded([this](Event&) { closePopupHandler(); }));
    view->continueButton()->addEventListener(QString::fromLatin1(ui::Button::CLICK), owner, guarded([this](Event&) {
        // The view and its selection are read at the time of the click, not captured when the
        // listener is attached, so the role is the current one.
        const auto role = typedView() ? typedView()->selectedRole() : nullptr;
        const auto service = facade()->retrieveProxyAs<flashproxy::student::StudentServiceInterface>(
            flashproxy::ServiceProxiesNames::STUDENT_SERVICE_PROXY);
        // Without a role or a service the click has no effect and the popup stays open. Otherwise
        // it also stays open for now: selectCourseRoleHandleReturn() closes it.
        if (role && service)
            service->selectCourseRole(infra::handlerOf<flashproxy::student::SelectCourseRoleHandlerInterface>(this), role);
    }));
}

void CourseRoleSelectionViewMediator::selectCourseRoleHandleReturn(
    const std::shared_ptr<flashproxy::course::StudentCourseStateFDTO>& result)
{
    // Comes first so that whoever reacts to ROLE_SELECTED finds the course data already updated.
    // Closing is last, because the mediator has to send both notifications before that.
    courseStateChanged(*this, result);
    sendNotification(Names::ROLE_SELECTED);
    closePopupHandler();
}

} // namespace vx::attendee::courseOverview
