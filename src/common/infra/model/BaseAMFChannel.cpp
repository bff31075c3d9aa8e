#include "common/infra/model/BaseAMFChannel.h"

#include "common/infra/model/RemoteEndpoint.h"
#include "platform/logging/Log.h"
#include "platform/mvc/ClientContext.h"
#include "platform/runtime/Scheduler.h"

namespace vx::infra {

namespace {

// The text between the first "=" and the next one (or the end): the server's session id.
QString sessionIdOf(const QString& suffix)
{
    const qsizetype first = suffix.indexOf(u'=');
    if (first < 0)
        return {};
    const qsizetype next = suffix.indexOf(u'=', first + 1);
    return next < 0 ? suffix.mid(first + 1) : suffix.mid(first + 1, next - first - 1);
}

} // namespace

BaseAMFChannel::BaseAMFChannel(const QString& id, const QString& endpoint, QObject* parent)
    : BaseAMFChannel(QUALIFIED_NAME, id, endpoint, parent)
{
}

BaseAMFChannel::BaseAMFChannel(const char* qualifiedName, const QString& id, const QString& endpoint, QObject* parent)
    : AmfChannel(id, endpoint, parent), _category(QString::fromLatin1(qualifiedName))
{
    QObject::connect(this, &AmfChannel::requestSending, this, [this] { requestGoingOut(); });
    QObject::connect(this, &AmfChannel::statusEvent, this,
                     [this](const QString& code, const QString& level) { transportStatus(code, level); });
}

BaseAMFChannel::~BaseAMFChannel() = default;

void BaseAMFChannel::keepSessionIdIn(std::weak_ptr<platform::mvc::ClientContext> context)
{
    // The address stays as it is; the session id is kept for the in-app web view.
    setGatewayUrlHook([context = std::move(context)](const QString& text) {
        if (const auto kept = context.lock())
            kept->get<RemoteEndpoint>().jSessionID = sessionIdOf(text);
    });
}

void BaseAMFChannel::requestGoingOut()
{
    if (_currentTimeStamp > 0)
        _previousTimeStamp = _currentTimeStamp;
    _currentTimeStamp = platform::runtime::scheduler().currentTimeMs();
}

void BaseAMFChannel::transportStatus(const QString& code, const QString& level)
{
    _currentTimeStamp = 0;
    if (level == QLatin1String("status") && code.contains(QLatin1String("NetworkChange"))) {
        platform::logging::Log::getLogger(_category).debug("ignored a network change status event: {0}", code);
        return;
    }
    // Every other status event takes the channel's ordinary course.
}

} // namespace vx::infra
