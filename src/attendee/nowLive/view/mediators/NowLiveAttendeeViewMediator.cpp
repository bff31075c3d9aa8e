/*
 * Connects the now-live view to the model and turns taps into notifications. A factory makes or
 * takes a view and registers the mediator; setupUnprivileged() wires the clicks, and init() gives
 * the list its rows once the main application proxy is initialized. If that is not so yet, init()
 * returns without finishing and the proxy's announcement runs it again. The row model in _rows
 * links the two halves: init() sets it, and rowTapped() uses it to find the record behind a click.
 */
#include "attendee/nowLive/view/mediators/NowLiveAttendeeViewMediator.h"

#include "attendee/infra/AttendeeNotificationNames.h"
#include "attendee/nowLive/model/NowLiveAttendeeProxy.h"
#include "attendee/nowLive/view/NowLiveAttendeeViews.h"
#include "attendee/nowLive/view/renderers/NowLiveRenderers.h"
#include "common/infra/model/ChangeLocationPayload.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "common/infra/model/interfaces/MainApplicationProxyInterface.h"
#include "platform/collections/ListCollection.h"
#include "platform/collections/ListCollectionModel.h"
#include "platform/mvc/Facade.h"
#include "platform/mvc/NotificationTable.h"
#include "platform/runtime/RunningDevice.h"
#include "platform/ui/Button.h"
#include "platform/ui/List.h"
#include "proxy/flashproxy/features/exhibition/pub/ExhibitionRecords.h"
#include "proxy/flashproxy/infra/data/InfraRecords.h"

#include <QListView>

namespace vx::attendee::nowLive {

using infra::InfraModelProxiesNames;
using platform::ui::List;
using platform::ui::ListEvent;

NowLiveAttendeeViewMediator::NowLiveAttendeeViewMediator(infra::EntityPK pk, QWidget* view, QWidget* container,
                                                         bool isPopup, bool isWhatsNewEnabled)
    : NotificationTableMediator(std::move(pk), NAME, view, container, isPopup), _isWhatsNewEnabled(isWhatsNewEnabled)
{
}

NowLiveAttendeeViewMediator::~NowLiveAttendeeViewMediator() = default;

std::shared_ptr<NowLiveAttendeeViewMediator> NowLiveAttendeeViewMediator::create(const infra::EntityPK& pk,
                                                                                 QWidget* container, bool isPopup,
                                                                                 bool isWhatsNewEnabled)
{
    // The two view classes have no common type the conditional operator could settle on, hence the
    // cast to QWidget on one side.
    QWidget* view = platform::runtime::RunningDevice::isPhone() ? static_cast<QWidget*>(new NowLiveAttendeeViewPhone)
                                                                : new NowLiveAttendeeView;
    // Only an embedded view is parented and shown here. show() must come after setParent(),
    // because Qt hides a widget when its parent changes.
    if (!isPopup && container) {
        view->setParent(container);
        view->show();
    }
    return createUsingComponent(pk, view, container, isPopup, isWhatsNewEnabled);
}

std::shared_ptr<NowLiveAttendeeViewMediator> NowLiveAttendeeViewMediator::createUsingComponent(
    const infra::EntityPK& pk, QWidget* view, QWidget* container, bool isPopup, bool isWhatsNewEnabled)
{
    return registered(construct<NowLiveAttendeeViewMediator>(pk, view, container, isPopup, isWhatsNewEnabled));
}

// Gives the phone and tablet views one face. The cast yields null if the view is gone or does not
// implement the interface, so callers check the result.
NowLiveAttendeeViewI* NowLiveAttendeeViewMediator::nowLiveAttendeeView() const
{
    return dynamic_cast<NowLiveAttendeeViewI*>(view());
}

const platform::mvc::NotificationTable<NowLiveAttendeeViewMediator>& NowLiveAttendeeViewMediator::notifications()
{
    using Self = NowLiveAttendeeViewMediator;
    // The table is built once and shared by the instances of this class, so its handlers get the
    // mediator as an argument and capture nothing.
    static const auto table = platform::mvc::NotificationTable<Self>().on(
        AttendeeNotificationNames::MAIN_APPLICATION_PROXY_INITIALIZED, [](Self& self) {
            // Without this test a repeated announcement would build a second row model and set the
            // selection again.
            if (!self._isInitDone)
                self.init();
        });
    return table;
}

bool NowLiveAttendeeViewMediator::isMainApplicationReady() const
{
    const auto main =
        facade()->retrieveProxyAs<infra::MainApplicationProxyInterface>(InfraModelProxiesNames::MAIN_APPLICATION_PROXY);
    return main && main->isInitialized();
}

// Key, type and node id must agree together. With the attendee at W2, LIVE_WEBCAST, 2, a link that
// differs only in its node id does not match. A missing main proxy, record or link counts as no
// match. The main proxy is read on each call, so the answer follows the attendee.
bool NowLiveAttendeeViewMediator::isCurrentLocation(const LiveLocation& record) const
{
    const auto main =
        facade()->retrieveProxyAs<infra::MainApplicationProxyInterface>(InfraModelProxiesNames::MAIN_APPLICATION_PROXY);
    const auto* link = record ? record->locationLink.get() : nullptr;
    return main && link && link->locationPK == main->locationPK() && link->locationType == main->locationType() &&
           link->nodeId == main->nodeId();
}

void NowLiveAttendeeViewMediator::init(platform::ui::Event*)
{
    NowLiveAttendeeViewI* nowLive = nowLiveAttendeeView();
    // Leaving before initDone() keeps the mediator open to a later start.
    if (!nowLive || !nowLive->locations() || !isMainApplicationReady())
        return; // the main model's announcement starts it
    const auto model = facade()->retrieveProxyAs<NowLiveAttendeeProxyI>(InfraModelProxiesNames::NOW_LIVE_PROXY);
    // The view gets the model before the list gets its rows: tablet content computed without a
    // model has no name, kind or header.
    nowLive->setLiveModel(model);
    List* list = nowLive->locations();
    if (model && model->allLiveLocations()) {
        // The row model wraps the live collection itself and not a copy, so additions and removals
        // reach the list without any code here. _rows is a QPointer and turns null if this object
        // is destroyed.
        _rows = new platform::collections::ListCollectionModel(model->allLiveLocations(), list);
        list->setModel(_rows);
    }
    nowLive->setIsWhatsNewEnabled(_isWhatsNewEnabled);

    // The current location's row is selected, if it is listed.
    if (_rows) {
        // The first match wins; if the attendee is somewhere not listed, the selection is left as
        // it is.
        for (int row = 0; row < _rows->rowCount(); ++row) {
            if (isCurrentLocation(liveLocationAt(_rows->index(row)))) {
                list->setSelectedIndex(row);
                break;
            }
        }
    }
    initDone();
}

// Clicks are wired separately from init(), so one may arrive before there are rows; rowTapped()
// drops it.
void NowLiveAttendeeViewMediator::setupUnprivileged()
{
    NowLiveAttendeeViewI* nowLive = nowLiveAttendeeView();
    if (!nowLive)
        return;
    if (List* list = nowLive->locations())
        list->addEventListener(QString::fromLatin1(List::ITEM_CLICK), list, guarded([this](platform::ui::Event& e) {
                                   rowTapped(static_cast<ListEvent&>(e).row);
                               }));
    if (platform::ui::Component* link = nowLive->whatsNewButton())
        link->addEventListener(QString::fromLatin1(platform::ui::Button::CLICK), link,
                               guarded([this](platform::ui::Event&) { sendNotification(SHOW_WHATS_NEW_WINDOW, QString()); }));
}

void NowLiveAttendeeViewMediator::rowTapped(int row)
{
    // Covers a click before init() has set the rows and a row number beyond the current list,
    // which can shrink while the window is open.
    if (!_rows || row < 0 || row >= _rows->rowCount())
        return;
    const LiveLocation record = liveLocationAt(_rows->index(row));
    if (!record || !record->locationLink)
        return;
    // The window stays open while the attendee moves by other means: the
    // location it was opened in may be left by now.
    if (isCurrentLocation(record))
        return; // the current location, chosen again
    const flashproxy::LinkFDTO& link = *record->locationLink;
    auto payload = std::make_shared<infra::ChangeLocationPayload>(link.locationPK, link.locationType, link.nodeId);
    payload->activityId = -1;
    // The move goes out first and closing is the last step, so nothing here touches the mediator
    // after its window is closed. A tap on B1 sends its key, type BOOTH and its node id.
    sendNotification(AttendeeNotificationNames::CHANGE_LOCATION, payload);
    closePopupHandler();
}

} // namespace vx::attendee::nowLive
