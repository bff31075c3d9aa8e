#include "platform/net/AnswerReader.h"

#include <QtNetwork/QNetworkReply>
#include <QtNetwork/QNetworkRequest>

namespace vx::platform::net {

struct AnswerReader::State {
    QNetworkReply* reply;
    qint64 bound;
    std::function<void()> tooLong;
    QByteArray bytes;
    bool refused = false;

    // False once the answer is past the bound.
    bool take()
    {
        if (refused)
            return false;
        if (reply->header(QNetworkRequest::ContentLengthHeader).toLongLong() > bound
            || bytes.size() + reply->bytesAvailable() > bound) {
            refused = true;
            bytes.clear();
            if (tooLong)
                tooLong();
            return false;
        }
        bytes.append(reply->readAll());
        return true;
    }
};

AnswerReader::AnswerReader(QNetworkReply* reply, const QObject* context, qint64 bound, std::function<void()> tooLong)
    : _state(std::make_shared<State>(State{reply, bound, std::move(tooLong), {}}))
{
    reply->setReadBufferSize(READ_AHEAD_BYTES);
    // A request with a body starts on the next turn of the event loop, and a
    // read buffer set before it never reaches the network thread: it is set
    // again once the request is under way.
    QMetaObject::invokeMethod(reply, [reply] { reply->setReadBufferSize(READ_AHEAD_BYTES); }, Qt::QueuedConnection);
    const std::weak_ptr<State> weak = _state;
    const auto take = [weak] {
        if (const auto state = weak.lock())
            state->take();
    };
    QObject::connect(reply, &QNetworkReply::metaDataChanged, context, take);
    QObject::connect(reply, &QNetworkReply::readyRead, context, take);
}

std::optional<QByteArray> AnswerReader::whole() const
{
    if (!_state->take())
        return std::nullopt;
    return std::move(_state->bytes);
}

} // namespace vx::platform::net
