// Reads an HTTP answer from its reply as it comes and holds it to a bound.
// The network thread reads ahead of what the event thread takes only by a
// small buffer, so an answer sent fast without a length cannot pile up
// while the event thread is busy; the reply's own progress signal comes at
// most every 100 ms and would learn of it too late.
#pragma once

#include <QtCore/QByteArray>

#include <functional>
#include <memory>
#include <optional>

QT_BEGIN_NAMESPACE
class QNetworkReply;
class QObject;
QT_END_NAMESPACE

namespace vx::platform::net {

class AnswerReader {
public:
    static constexpr qint64 READ_AHEAD_BYTES = 64 * 1024;

    // Reads `reply` from now on, in `context` (whose end stops it). Once the
    // answer announces or brings more than `bound` bytes, nothing more is
    // taken and `tooLong` runs, once; it aborts the reply or lets it be.
    AnswerReader(QNetworkReply* reply, const QObject* context, qint64 bound, std::function<void()> tooLong);

    // Once, when the reply has finished: the whole answer, or nothing when
    // it was longer than the bound (`tooLong` has then run).
    std::optional<QByteArray> whole() const;

private:
    struct State;
    std::shared_ptr<State> _state;
};

} // namespace vx::platform::net
