/*
 * Keeps the last draw state and id in memory, so that an overlay made after the update can still
 * show it.
 */
#pragma once

#include "common/luckyDraw/model/interfaces/LuckyDrawPresentationProxyI.h"
#include "common/infra/model/proxies/BaseProxy.h"

namespace vx::common::luckyDraw {

class LuckyDrawPresentationProxy : public infra::BaseProxy, public LuckyDrawPresentationProxyI {
    VX_QUALIFIED_CLASS("com.kestrova.common.luckyDraw.model.proxies.LuckyDrawPresentationProxy")
public:
    LuckyDrawPresentationProxy();

    QString luckyDrawState() const override { return _state; }
    void setLuckyDrawState(const QString& state) override { _state = state; }
    double luckyDrawId() const override { return _id; }
    void setLuckyDrawId(double id) override { _id = id; }

private:
    QString _state;
    // Not a number until the first update; NaN never equals anything, itself included, so test it
    // with qIsNaN.
    double _id = qQNaN();
};

} // namespace vx::common::luckyDraw
