/*
 * Supplies only the qualified name; the id, endpoint and parent go on to the base channel.
 */
#include "common/infra/model/BaseSecureAMFChannel.h"

namespace vx::infra {

BaseSecureAMFChannel::BaseSecureAMFChannel(const QString& id, const QString& endpoint, QObject* parent)
    : BaseAMFChannel(QUALIFIED_NAME, id, endpoint, parent)
{
}

BaseSecureAMFChannel::~BaseSecureAMFChannel() = default;

} // namespace vx::infra
