#include "player/multicast/PeerGroup.h"

#include "platform/runtime/Scheduler.h"

#include <QPointer>

namespace vx::player {

namespace {

// A group that cannot be joined: it reports the failure once, after the join returns.
class UnavailableGroup : public PeerGroup {
public:
    UnavailableGroup()
    {
        QPointer<UnavailableGroup> self(this);
        platform::runtime::scheduler().callLater([self] {
            if (self)
                emit self->netStatus(QString::fromLatin1(CONNECT_FAILED));
        });
    }
    double estimatedMemberCount() const override { return 0; }
    double neighborCount() const override { return 0; }
    std::optional<MulticastStreamInfo> streamInfo() const override { return std::nullopt; }
};

class UnavailableProvider : public PeerGroupProvider {
public:
    std::unique_ptr<PeerGroup> join(platform::rtmp::NetConnection&, const QString&) override
    {
        return std::make_unique<UnavailableGroup>();
    }
};

} // namespace

PeerGroupProvider::~PeerGroupProvider() = default;

std::shared_ptr<PeerGroupProvider> PeerGroupProvider::unavailable() { return std::make_shared<UnavailableProvider>(); }

} // namespace vx::player
