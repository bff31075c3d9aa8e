#pragma once

#include "attendee/infra/AttendeeMediatorNames.h"
#include "attendee/networking/view/components/search/AdvancedSearchView.h"
#include "common/infra/view/popup/BaseMediator.h"
#include "platform/mvc/NotificationTable.h"
#include "proxy/flashproxy/features/user/pub/handlers/UserServiceInterfaceHandlers.h"

namespace vx::attendee::networking {

// Drives the networking area's advanced people search: fetches the event's
// search fields, shows them all optional, sends the filled form to the
// advanced search and hands the answer to the area; it removes itself when
// the search answered or was closed. Its view stays in the area.
class AdvancedSearchViewMediator : public infra::BaseMediator,
                                   public flashproxy::user::GetAdvancedSearchFieldsHandlerInterface,
                                   public flashproxy::user::SearchUsersAdvancedHandlerInterface {
    VX_QUALIFIED_CLASS(vx::attendee::AttendeeMediatorNames::Qualified::ADVANCED_SEARCH_MEDIATOR)
public:
    static inline const QString NAME = QString::fromLatin1(QUALIFIED_NAME);

    AdvancedSearchViewMediator(infra::EntityPK pk, AdvancedSearchView* view, QWidget* container, bool isPopup);
    ~AdvancedSearchViewMediator() override;

    static std::shared_ptr<AdvancedSearchViewMediator> create(const infra::EntityPK& pk, QWidget* container = nullptr,
                                                              bool isPopup = false, const std::any& data = {});
    static std::shared_ptr<AdvancedSearchViewMediator> createUsingComponent(const infra::EntityPK& pk,
                                                                            AdvancedSearchView* view,
                                                                            QWidget* container = nullptr,
                                                                            bool isPopup = false,
                                                                            const std::any& data = {});

    AdvancedSearchView* searchView() const { return qobject_cast<AdvancedSearchView*>(view()); }

    QStringList listNotificationInterests() const override;
    void execute(const platform::mvc::Notification& notification) override;

    void getAdvancedSearchFieldsHandleReturn(
        const QList<std::shared_ptr<flashproxy::exhibition::FormFieldFDTO>>& result) override;
    void searchUsersAdvancedHandleReturn(const std::shared_ptr<flashproxy::user::UsersSearchResultFDTO>& result) override;

    // Sends ADVANCED_SEARCH_CLOSED and removes itself; once.
    void close();
    void search();

protected:
    void init(platform::ui::Event* event = nullptr) override;
    void setupPrivileged() override { setupUnprivileged(); }
    void setupUnprivileged() override;

private:
    static const platform::mvc::NotificationTable<AdvancedSearchViewMediator>& notifications();

    bool _closed = false;
};

} // namespace vx::attendee::networking
