/*
 * Carries one advanced search from form to answer as a chain of asynchronous service calls. A
 * static factory registers the mediator, init() asks for the fields, and their return handler
 * builds the form inside the view. A search click then runs search(), whose return handler passes
 * the answer on. The answer, the back link and REMOVE_ADVANCED_SEARCH all end in close(). _closed
 * is the shared state: close() does its work once, and answers or clicks that come later test the
 * flag and stop.
 */
#include "attendee/networking/view/mediators/people/AdvancedSearchViewMediator.h"

#include "attendee/infra/view/forms/DynamicRegForm.h"
#include "attendee/networking/NetworkingNotificationNames.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "platform/mvc/Facade.h"
#include "platform/mvc/Notification.h"
#include "platform/mvc/NotificationTable.h"
#include "platform/ui/Label.h"
#include "proxy/flashproxy/features/exhibition/pub/ExhibitionRecords.h"
#include "proxy/flashproxy/features/user/pub/UserServiceInterface.h"

namespace vx::attendee::networking {

namespace {

// Looked up afresh for each use, and both callers test the pointer before they call through it.
std::shared_ptr<flashproxy::user::UserServiceInterface> userService(const platform::mvc::Facade& facade)
{
    return facade.retrieveProxyAs<flashproxy::user::UserServiceInterface>(infra::InfraModelProxiesNames::USER_PROXY);
}

} // namespace

AdvancedSearchViewMediator::AdvancedSearchViewMediator(infra::EntityPK pk, AdvancedSearchView* view,
                                                       QWidget* container, bool isPopup)
    : BaseMediator(std::move(pk), NAME, view, container, isPopup)
{
}

AdvancedSearchViewMediator::~AdvancedSearchViewMediator() = default;

std::shared_ptr<AdvancedSearchViewMediator> AdvancedSearchViewMediator::create(const infra::EntityPK& pk,
                                                                               QWidget* container, bool isPopup,
                                                                               const std::any& data)
{
    auto* view = new AdvancedSearchView;
    // Only an embedded view is parented and shown here. For a popup, or without a container, it
    // leaves this method with no parent and not yet shown.
    if (!isPopup && container) {
        view->setParent(container);
        view->show();
    }
    return createUsingComponent(pk, view, container, isPopup, data);
}

std::shared_ptr<AdvancedSearchViewMediator>
AdvancedSearchViewMediator::createUsingComponent(const infra::EntityPK& pk, AdvancedSearchView* view,
                                                 QWidget* container, bool isPopup, const std::any&)
{
    return registered(construct<AdvancedSearchViewMediator>(pk, view, container, isPopup));
}

const platform::mvc::NotificationTable<AdvancedSearchViewMediator>& AdvancedSearchViewMediator::notifications()
{
    using Self = AdvancedSearchViewMediator;
    // Built on the first call and shared by every instance, so the handler takes the instance as
    // an argument and captures nothing. Both the interest list and execute() read this table, so a
    // notification added here is listed and dispatched together.
    static const auto table = platform::mvc::NotificationTable<Self>().on(
        NetworkingNotificationNames::REMOVE_ADVANCED_SEARCH, [](Self& self) { self.close(); });
    return table;
}

QStringList AdvancedSearchViewMediator::listNotificationInterests() const
{
    return BaseMediator::listNotificationInterests() << notifications().names(*this);
}

void AdvancedSearchViewMediator::execute(const platform::mvc::Notification& notification)
{
    notifications().dispatch(*this, notification);
}

// Only sends the request. initDone() waits for the return handler, because the form cannot be
// built before the fields are known.
void AdvancedSearchViewMediator::init(platform::ui::Event*)
{
    if (const auto service = userService(*facade()))
        service->getAdvancedSearchFields(
            infra::handlerOf<flashproxy::user::GetAdvancedSearchFieldsHandlerInterface>(this));
}

void AdvancedSearchViewMediator::getAdvancedSearchFieldsHandleReturn(
    const QList<std::shared_ptr<flashproxy::exhibition::FormFieldFDTO>>& result)
{
    AdvancedSearchView* view = searchView();
    // The answer can arrive after the user has left the search, so it is dropped once the mediator
    // is closed or the view is gone.
    if (_closed || !view)
        return;
    // A search of its own: nothing is required, nothing published.
    auto form = std::make_shared<flashproxy::exhibition::RegFormFDTO>();
    // The list holds shared pointers, so clearing the flag below changes the very records the
    // answer delivered. Null entries are skipped there but stay in the list.
    form->formFields = result;
    for (const auto& field : result) {
        if (field)
            field->mandatory = false;
    }
    // Exactly one form is handed over, which is why search() sends only the first form it reads
    // back.
    view->searchForm()->showFormFields({form}, false, false);
    initDone();
}

void AdvancedSearchViewMediator::setupUnprivileged()
{
    AdvancedSearchView* view = searchView();
    if (!view)
        return;
    // Search is announced by the view itself, but the back click by the link, so the two listeners
    // sit on different objects.
    view->addEventListener(AdvancedSearchView::SEARCH_CLICKED_EVENT, view, guarded([this](platform::ui::Event&) {
                               search();
                           }));
    view->backLink()->addEventListener(AdvancedSearchView::BACK_LINK_CLICKED, view,
                                       guarded([this](platform::ui::Event&) { close(); }));
}

void AdvancedSearchViewMediator::search()
{
    AdvancedSearchView* view = searchView();
    const auto service = userService(*facade());
    if (_closed || !view || !service)
        return;
    // While the form still shows its loading text there is nothing to send.
    const auto forms = view->searchForm()->updateRegFDTOArray();
    if (!forms || forms->isEmpty() || !forms->first())
        return;
    service->searchUsersAdvanced(infra::handlerOf<flashproxy::user::SearchUsersAdvancedHandlerInterface>(this),
                                 forms->first()->formFields);
}

void AdvancedSearchViewMediator::searchUsersAdvancedHandleReturn(
    const std::shared_ptr<flashproxy::user::UsersSearchResultFDTO>& result)
{
    // Search can be clicked twice before an answer comes. The first answer closes the mediator,
    // and a second one stops here, so the area gets a single result.
    if (_closed)
        return;
    // Goes out ahead of close(), so listeners have the result before they hear
    // ADVANCED_SEARCH_CLOSED.
    sendNotification(NetworkingNotificationNames::ADVANCED_SEARCH_RESULTS, result);
    close();
}

void AdvancedSearchViewMediator::close()
{
    if (_closed)
        return;
    // Set before anything is sent: if a listener answers ADVANCED_SEARCH_CLOSED with
    // REMOVE_ADVANCED_SEARCH, the nested close() returns at the check above.
    _closed = true;
    const auto keep = self(); // the removal below lets go of the facade's hold
    sendNotification(NetworkingNotificationNames::ADVANCED_SEARCH_CLOSED);
    facade()->removeMediator(getMediatorName());
}

} // namespace vx::attendee::networking
