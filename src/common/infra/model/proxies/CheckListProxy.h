#pragma once

#include "common/infra/model/InfraModelProxiesNames.h"
#include "common/infra/model/interfaces/CheckListProxyI.h"
#include "platform/mvc/Proxy.h"

#include <QHash>

namespace vx::infra {

// The open check list: proxy name to done.
using CheckListState = QHash<QString, bool>;

// Waits for the proxies on its open list; when all are done it closes the list
// and sends CHECK_LIST_READY with the list's tier (quint32). Any use after
// that opens the next list, one tier up. The open list is the data object.
class CheckListProxy : public platform::mvc::Proxy, public CheckListProxyI {
    VX_QUALIFIED_CLASS(InfraModelProxiesNames::Qualified::CHECK_LIST_PROXY)
public:
    explicit CheckListProxy(QString proxyName = InfraModelProxiesNames::CHECK_LIST_PROXY);

    void addToCheckList(const platform::mvc::Proxy& proxy) override;
    void markDone(const platform::mvc::Proxy& proxy) override;

    // The number of lists opened so far.
    quint32 tier() const { return _tier; }
    // The open list; none between the closing of one list and the next use.
    std::shared_ptr<const CheckListState> openList() const { return _open; }

private:
    CheckListState& list();

    std::shared_ptr<CheckListState> _open;
    quint32 _tier = 0;
};

} // namespace vx::infra
