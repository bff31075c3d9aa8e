/*
 * Fills the list of all people from the offline list, working on lists, a visitor map and a
 * request flag that belong to the repository proxy. With the offline list empty, a top-up asks the
 * visit service instead of adding; offlinesAnswered stores the people of an answer and tops up
 * again. The lists hold session suffixes, the map the records.
 */
#include "attendee/networking/model/VisitorTopUp.h"

#include "attendee/networking/NetworkingNotificationNames.h"
#include "attendee/networking/model/NetworkingVisitorRepositoryProxy.h"
#include "attendee/networking/model/VisitorListLoading.h"
#include "attendee/networking/model/VisitorSuffixes.h"
#include "common/infra/model/CheckArrayCollection.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "platform/mvc/Facade.h"
#include "proxy/flashproxy/features/user/pub/UserRecords.h"
#include "proxy/flashproxy/features/visit/pub/VisitRecords.h"
#include "proxy/flashproxy/features/visit/pub/VisitServiceInterface.h"

namespace vx::attendee::networking {

using flashproxy::visit::RuntimeOnlineVisitorFDTO;
using infra::InfraModelProxiesNames;
using suffixes::item;
using suffixes::suffixOf;
using Repository = NetworkingVisitorRepositoryProxy;

void VisitorTopUp::topUp()
{
    if (!_owner._offlineRequestOut && _owner._offline->length() == 0
        && _owner._all->length() < Repository::MIN_VISITORS_ON_ALL_VISITORS_LIST) {
        // Set before the call, so that a further top-up during the wait sends no second request.
        _owner._offlineRequestOut = true;
        if (const auto visit = _owner.facade()->retrieveProxyAs<flashproxy::visit::VisitServiceInterface>(
                InfraModelProxiesNames::VISIT_PROXY))
            visit->getOfflineVisitors(_owner._loading->offlinesHandler());
        return;
    }
    if (_owner._all->length() < Repository::MIN_VISITORS_ON_ALL_VISITORS_LIST) {
        const int n =
            std::min(Repository::MIN_VISITORS_ON_ALL_VISITORS_LIST - _owner._all->length(), _owner._offline->length());
        for (int i = 0; i < n; ++i)
            _owner._all->addItem(_owner._offline->getItemAt(i));
        // Goes out even when n is 0, as after an empty answer.
        _owner.sendNotification(NetworkingNotificationNames::OFFLINES_INJECTED);
    }
}

void VisitorTopUp::offlinesAnswered(const QList<std::shared_ptr<RuntimeOnlineVisitorFDTO>>& result)
{
    for (const auto& visitor : result) {
        const double suffix = suffixOf(visitor);
        // suffixOf gives NaN for a missing visitor or session, which leaves no usable key.
        if (std::isnan(suffix))
            continue;
        _owner._offline->addItem(item(suffix));
        _owner._visitors.insert(suffix, visitor);
        _owner.completeAvatar(visitor->summaryInfo);
    }
    // The flag is still set here, so an empty answer does not set off the next request at once.
    topUp();
    _owner._offlineRequestOut = false;
}

void VisitorTopUp::flushOfflines()
{
    // Backwards, so that a removal shifts only rows already looked at.
    for (int i = _owner._all->length() - 1; i >= 0; --i)
        if (_owner._offline->isExists(_owner._all->getItemAt(i)))
            _owner._all->removeItemAt(i);
    topUp();
}

void VisitorTopUp::putAllOnLocationFirst()
{
    int b = 0;
    while (b < _owner._all->length() && _owner._location->isExists(_owner._all->getItemAt(b)))
        ++b;
    // b stays put, so a person moved later lands before those moved earlier: with L1 and L2 on
    // location, [x, L1, y, L2] becomes [L2, L1, x, y].
    for (int i = b; i < _owner._all->length(); ++i) {
        const QVariant entry = _owner._all->getItemAt(i);
        if (_owner._location->isExists(entry)) {
            _owner._all->removeItemAt(i);
            _owner._all->addItemAt(entry, b);
        }
    }
}

} // namespace vx::attendee::networking
