#pragma once

#include <QString>
#include <QtNumeric>

namespace vx::common::luckyDraw {

// The draw state that the webcast model last took from the server, for an
// overlay made after it arrived.
class LuckyDrawPresentationProxyI {
public:
    virtual ~LuckyDrawPresentationProxyI() = default;
    virtual QString luckyDrawState() const = 0;
    virtual void setLuckyDrawState(const QString& state) = 0;
    virtual double luckyDrawId() const = 0;
    virtual void setLuckyDrawId(double id) = 0;
};

} // namespace vx::common::luckyDraw
