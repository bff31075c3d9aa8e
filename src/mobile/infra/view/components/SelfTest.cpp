/*
 * Runs two checks in a row: a remote call to the server, then a test stream in a player. startTest
 * sends the call; the answer starts the stream, and the stream's report completes the test, while
 * a fault or a media error sets the matching failure stage. Every step goes through
 * setCurrentStage, which stores the stage and dispatches it as an event, so listeners must be
 * added before startTest. destruct cuts the incoming signals and listeners, after which no reply
 * moves the stage.
 */
#include "mobile/infra/view/components/SelfTest.h"

#include "mobile/infra/ShellSettings.h"
#include "mobile/infra/view/components/BandwidthTest.h"
#include "platform/amf/Value.h"
#include "platform/remoting/AmfChannel.h"
#include "platform/remoting/ChannelSet.h"
#include "platform/remoting/Fault.h"
#include "platform/remoting/RemoteObject.h"
#include "player/Events/MediaFrameworkEvents.h"
#include "player/Events/VideoEvents.h"
#include "player/OSMFPlayer.h"

#include <stdexcept>

namespace vx::mobile {

using platform::remoting::AmfChannel;
using platform::remoting::CallToken;
using platform::remoting::ChannelSet;
using platform::remoting::Fault;
using platform::remoting::RemoteObject;
using platform::ui::Event;

const QStringList& SelfTest::stages()
{
    static const QStringList all = {IDLE,           RUNNING,       TESTING_BLAZEDS,   TEST_BLAZEDS_FAILED,  TESTING_STREAM,
                                    TEST_STREAM_FAILED, TEST_COMPLETE, TESTING_BANDWIDTH, TEST_BANDWIDTH_FAILED};
    return all;
}

SelfTest::SelfTest(const QString& rpcUrl, const ShellSettings& shell, QObject* parent)
    : QObject(parent), EventDispatcher(this), _shell(shell)
{
    // Picks the channel id only; the address goes to the channel as given.
    const bool secure = rpcUrl.contains(QLatin1String("https://"));
    auto channel = std::make_shared<AmfChannel>(secure ? SECURE_CHANNEL_ID : CHANNEL_ID, rpcUrl);
    _remote = std::make_unique<RemoteObject>(DESTINATION, std::make_shared<ChannelSet>(channel));
    _connections << connect(_remote.get(), &RemoteObject::result, this,
                            [this](CallToken, const platform::amf::Value&) { serverAnswered(); });
    _connections << connect(_remote.get(), &RemoteObject::fault, this, [this](CallToken, const Fault&) { serverFailed(); });
    _bandwidthTest = new BandwidthTest(_shell.plainWebHostAddress(BANDWIDTH_IMAGE_PATH), this);
    // Nothing follows a finished bandwidth check: bandWidthTestResult reads it.
    _bandwidthTest->addEventListener(QString::fromLatin1(BandwidthTest::COMPLETE), this, [](Event&) {});
    _bandwidthTest->addEventListener(QString::fromLatin1(BandwidthTest::IO_ERROR), this,
                                     [this](Event&) { setCurrentStage(TEST_BANDWIDTH_FAILED); });
    _player = std::make_unique<player::OSMFPlayer>();
    _player->addEventListener(QString::fromLatin1(player::VideoEvents::STREAM_CREATED), this,
                              [this](Event&) { streamCreated(); });
    _player->addEventListener(QString::fromLatin1(player::MediaFrameworkEvents::MEDIA_ERROR), this,
                              [this](Event&) { setCurrentStage(TEST_STREAM_FAILED); });
    // Goes out before a caller can have added a listener, so the first stage can only be read
    // through currentStage.
    setCurrentStage(IDLE);
}

SelfTest::~SelfTest()
{
    destruct();
}

void SelfTest::startTest()
{
    setCurrentStage(RUNNING);
    _remote->send(QStringLiteral("checkVersion"), {platform::amf::Value(QStringLiteral("app")),
                                                   platform::amf::Value(QStringLiteral("device"))});
    setCurrentStage(TESTING_BLAZEDS);
}

void SelfTest::setCurrentStage(const QString& stage)
{
    if (!stages().contains(stage))
        throw std::invalid_argument("unknown self-test stage");
    _currentStage = stage;
    // Dispatched last: a listener already reads the new stage, and may call destruct from within
    // this event, as SelfTestView does on TEST_COMPLETE.
    dispatchEvent(stage);
}

QString SelfTest::channelId() const
{
    const auto& set = _remote->channelSet();
    return set && set->currentChannel() ? set->currentChannel()->id() : QString();
}

double SelfTest::bandWidthTestResult() const
{
    return _bandwidthTest->downloadSpeed();
}

// May run twice, first from the owner and then from the destructor: the list is empty by then. The
// bandwidth test is a child object, so it still exists while the destructor runs.
void SelfTest::destruct()
{
    for (const auto& connection : std::as_const(_connections))
        disconnect(connection);
    _connections.clear();
    _bandwidthTest->removeEventListeners(this);
    if (_player)
        _player->removeEventListeners(this);
}

void SelfTest::serverAnswered()
{
    // The answer's content is not read: any answer means the server is there.
    _player->loadPlugin();
    _player->setTargetUrl(_shell.selfTestStreamAddress());
    setCurrentStage(TESTING_STREAM);
}

void SelfTest::serverFailed()
{
    setCurrentStage(TEST_BLAZEDS_FAILED);
}

// Can be called several times for one stream. The negated comparison also turns away a NaN
// duration, which "duration <= 0" would let through.
void SelfTest::streamCreated()
{
    // A stream that is there but has no duration yet waits for the next report.
    if (!_player->mediaPlayer() || !(_player->duration() > 0))
        return;
    // Stopped before the stage is announced, since the listener may tear the test down on hearing
    // it.
    _player->stop();
    setCurrentStage(TEST_COMPLETE);
}

} // namespace vx::mobile
