#pragma once

#include "common/announcements/AnnouncementNotificationNames.h"
#include "common/infra/view/popup/BaseMediator.h"
#include "common/infra/view/popup/CommonInfraMediatorNames.h"

#include <QPointer>

namespace vx::platform::collections {
class ListCollectionModel;
}

namespace vx::common::announcements {

class AnnouncementsView;

// The list of every announcement received: it shows the list's collection
// itself, waits for the first one when there is none, and follows a row's
// link (closing itself after it on phones).
class AnnouncementsViewMediator : public infra::BaseMediator {
    VX_QUALIFIED_CLASS(vx::infra::CommonInfraMediatorNames::Qualified::ANNOUNCEMENTS_VIEW_MEDIATOR)
public:
    static inline const QString NAME = QString::fromLatin1(QUALIFIED_NAME);

    AnnouncementsViewMediator(infra::EntityPK pk, AnnouncementsView* view, QWidget* container, bool isPopup);
    ~AnnouncementsViewMediator() override;

    static std::shared_ptr<AnnouncementsViewMediator> createUsingComponent(const infra::EntityPK& pk,
                                                                           AnnouncementsView* view,
                                                                           QWidget* container = nullptr,
                                                                           bool isPopup = false);
    static std::shared_ptr<AnnouncementsViewMediator> create(const infra::EntityPK& pk, QWidget* container = nullptr,
                                                             bool isPopup = false, const std::any& data = {});
    AnnouncementsView* announcementsView() const;
    void execute(const platform::mvc::Notification&) override {}

protected:
    void init(platform::ui::Event* event = nullptr) override;
    void setupPrivileged() override {}
    void setupUnprivileged() override {}

private:
    void showList();
    void visit(const Announcement& announcement);

    QPointer<platform::collections::ListCollectionModel> _rows;
    QMetaObject::Connection _waiting;
};

} // namespace vx::common::announcements
