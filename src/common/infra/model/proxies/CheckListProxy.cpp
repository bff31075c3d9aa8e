/*
 * Tracks named proxies in a list opened on demand, and announces the list's tier once its last
 * open entry is marked done.
 */
#include "common/infra/model/proxies/CheckListProxy.h"

#include "common/infra/model/InfraModelNotificationNames.h"

#include <algorithm>

namespace vx::infra {

CheckListProxy::CheckListProxy(QString proxyName) : Proxy(std::move(proxyName))
{
    list();
}

CheckListState& CheckListProxy::list()
{
    if (!_open) {
        _open = std::make_shared<CheckListState>();
        ++_tier;
        setData(std::shared_ptr<const CheckListState>(_open));
    }
    return *_open;
}

void CheckListProxy::addToCheckList(const platform::mvc::Proxy& proxy)
{
    list().insert(proxy.getProxyName(), false);
}

void CheckListProxy::markDone(const platform::mvc::Proxy& proxy)
{
    CheckListState& open = list();
    const auto it = open.find(proxy.getProxyName());
    if (it == open.end())
        return;
    *it = true;
    if (!std::all_of(open.cbegin(), open.cend(), [](bool done) { return done; }))
        return;
    // The list closes before the notification goes out, so an observer that adds a name in
    // response opens the next one, say tier 2 after tier 1.
    _open.reset();
    setData({});
    sendNotification(InfraModelNotificationNames::CHECK_LIST_READY, _tier);
}

} // namespace vx::infra
