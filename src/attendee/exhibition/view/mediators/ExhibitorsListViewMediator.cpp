/*
 * Fills the popup's list from the hall links in its payload and turns a row's visit event into a
 * change of location. The view must exist before either step, so both methods return early without
 * one. The rows built in init are kept in the mediator and handed to the list, and the visit
 * handler reads its booth back from the row that was tapped.
 */
#include "attendee/exhibition/view/mediators/ExhibitorsListViewMediator.h"

#include "attendee/infra/AttendeeNotificationNames.h"
#include "attendee/infra/model/ContentListRecords.h"
#include "attendee/infra/view/renderers/SearchResultRows.h"
#include "common/infra/model/ChangeLocationPayload.h"
#include "proxy/flashproxy/features/user/pub/UserRecords.h"
#include "proxy/flashproxy/infra/constants/ServerConstants.h"

namespace vx::attendee::exhibition {

using platform::ui::Event;

void ExhibitorsListViewMediator::init(Event*)
{
    ExhibitorsListView* view = listView();
    if (!view)
        return;
    view->initialize();
    // A missing payload gives an empty list of links. The lambda lets the row builder resolve
    // picture addresses through this mediator.
    _rows = exhibitorRows(payload() ? payload()->hallLinks : HallLinks{},
                          [this](const QString& address) { return addStaticUrl(address); });
    view->itemsList()->setRows(_rows);
    initDone();
}

void ExhibitorsListViewMediator::setupUnprivileged()
{
    ExhibitorsListView* view = listView();
    if (!view || _listening)
        return;
    // Set before the listener is added, so a repeated setup does not send two location changes for
    // one tap.
    _listening = true;
    view->itemsList()->addEventListener(BasicBoothItemRenderer::VISIT_EVENT, weak_from_this(),
                                        guarded([this](Event& event) {
                                            event.stopPropagation();
                                            auto* row = qobject_cast<BasicBoothItemRenderer*>(event.target());
                                            const auto record =
                                                row ? std::dynamic_pointer_cast<BasicBoothData>(row->listData())
                                                    : nullptr;
                                            // A target that is no booth row, or a row without a
                                            // booth, is ignored.
                                            if (!record || !record->booth)
                                                return;
                                            sendNotification(AttendeeNotificationNames::CHANGE_LOCATION,
                                                             boothVisit(record->booth->boothPK,
                                                                        record->booth->nodeId));
                                        }));
}

} // namespace vx::attendee::exhibition
