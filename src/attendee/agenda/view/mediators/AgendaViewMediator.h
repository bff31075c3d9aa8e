#pragma once

#include "attendee/agenda/view/components/AgendaView.h"
#include "attendee/infra/AttendeeMediatorNames.h"
#include "common/infra/view/popup/PopupMediator.h"
#include "platform/mvc/NotificationTable.h"
#include "proxy/flashproxy/features/agenda/pub/handlers/AgendaServiceInterfaceHandlers.h"

#include "platform/collections/ListCollection.h"

#include <QPointer>

namespace vx::platform::collections {
class ListCollection;
}

namespace vx::attendee::agenda {

struct AgendaEventData;
// The agenda popup reads no data.
struct AgendaPopupData {};

// Loads the agenda from the server at every opening and keeps no agenda of
// its own: rows change only with the server's answers to add and remove.
class AgendaViewMediator : public infra::PopupMediator<AgendaViewMediator, AgendaView, AgendaPopupData>,
                           public flashproxy::agenda::GetExtendedAgendaItemsHandlerInterface,
                           public flashproxy::agenda::AddToMyAgendaHandlerInterface,
                           public flashproxy::agenda::RemoveFromMyAgendaHandlerInterface,
                           public flashproxy::agenda::GetAgendaURLHandlerInterface {
    VX_QUALIFIED_CLASS(vx::attendee::AttendeeMediatorNames::Qualified::AGENDA_MEDIATOR)
public:
    static inline const QString NAME = QString::fromLatin1(QUALIFIED_NAME);

    using PopupMediator::PopupMediator;
    ~AgendaViewMediator() override;

    AgendaView* agendaView() const { return typedView(); }
    // None until the server has answered with at least one item.
    platform::collections::ListCollection* collection() const { return _collection; }
    const QString& downloadAgendaURL() const { return _downloadUrl; }

    static bool myAgendaFilterFunction(const std::shared_ptr<AgendaEventData>& row);

    void getAgendaURLHandleReturn(const QString& result) override;
    void getExtendedAgendaItemsHandleReturn(const QList<std::shared_ptr<flashproxy::agenda::AgendaItemFDTO>>& result) override;
    void getExtendedAgendaItemsHandleFailureException(const std::shared_ptr<flashproxy::FailureException>& exception) override;
    void addToMyAgendaHandleReturn(const std::shared_ptr<flashproxy::agenda::AgendaItemFDTO>& result) override;
    void removeFromMyAgendaHandleReturn(const std::shared_ptr<flashproxy::agenda::AgendaItemFDTO>& result) override;

    QStringList listNotificationInterests() const override;
    void execute(const platform::mvc::Notification& notification) override;

protected:
    void init(platform::ui::Event* event = nullptr) override;
    void setupUnprivileged() override;

private:
    // Each name the popup answers, with its answer; the names are its interests.
    static const platform::mvc::NotificationTable<AgendaViewMediator>& notifications();
    void tabChanged(int index);
    void updateItemsGrouping(bool highlight);
    void updateAgendaEventData(const std::shared_ptr<flashproxy::agenda::AgendaItemFDTO>& item);
    void showMyAgendaEmptyState();
    void changeMyAgenda(const std::shared_ptr<AgendaEventData>& row);
    std::shared_ptr<AgendaEventData> rowOf(platform::ui::Event& event) const;

    QPointer<platform::collections::ListCollection> _collection;
    QString _downloadUrl;
    // A row's location asked for and not reached or refused yet.
    bool _entering = false;
    bool _wired = false;
};

} // namespace vx::attendee::agenda
