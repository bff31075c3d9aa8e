/*
 * Gives the draw's state holder the proxy name under which the command finds and removes it.
 */
#include "common/luckyDraw/model/LuckyDrawPresentationProxy.h"

#include "common/infra/model/InfraModelProxiesNames.h"

namespace vx::common::luckyDraw {

LuckyDrawPresentationProxy::LuckyDrawPresentationProxy()
    : BaseProxy(infra::InfraModelProxiesNames::LUCKY_DRAW_PRESENTATION_PROXY)
{
}

} // namespace vx::common::luckyDraw
