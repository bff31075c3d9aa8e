#pragma once

#include "platform/ui/Event.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <memory>

namespace vx::platform::remoting {
class RemoteObject;
}
namespace vx::player {
class OSMFPlayer;
}

namespace vx::mobile {

class BandwidthTest;
struct ShellSettings;

// The connection self-test: checks that the platform's remote-call server
// answers, then that a test stream plays. It works without the facade and
// without a ticket, over a remote-call channel of its own, and reports each
// stage change as a plain event whose type is the stage.
//
// The stream check plays the self-test stream (ShellSettings) in a player
// that is never shown, and passes once the stream plays with a known
// duration.
//
// It also holds a bandwidth test of a picture on the platform's web host,
// which no step starts.
class SelfTest : public QObject, public platform::ui::EventDispatcher {
    Q_OBJECT
public:
    static inline const QString IDLE = QStringLiteral("idle");
    static inline const QString RUNNING = QStringLiteral("running");
    static inline const QString TESTING_BLAZEDS = QStringLiteral("testingBlazeds");
    static inline const QString TEST_BLAZEDS_FAILED = QStringLiteral("testBlazedsFailed");
    static inline const QString TESTING_STREAM = QStringLiteral("testingStream");
    static inline const QString TEST_STREAM_FAILED = QStringLiteral("testStreamFailed");
    static inline const QString TEST_COMPLETE = QStringLiteral("testComplete");
    static inline const QString TESTING_BANDWIDTH = QStringLiteral("testingBandwidth");
    static inline const QString TEST_BANDWIDTH_FAILED = QStringLiteral("testBandwidthFailed");
    static const QStringList& stages();

    static inline const QString DESTINATION = QStringLiteral("FlashClientConnectionInterface");
    static inline const QString SECURE_CHANNEL_ID = QStringLiteral("secure-amf");
    static inline const QString CHANNEL_ID = QStringLiteral("my-amf");
    // The bandwidth test's picture, on the platform's web host over plain HTTP.
    static inline const QString BANDWIDTH_IMAGE_PATH =
        QStringLiteral("/design_10/libraryBackground/common/Abstract_02.jpg");

    // The web host's addresses (the bandwidth picture, the test stream) come
    // from the shell's settings, which outlive the test.
    SelfTest(const QString& rpcUrl, const ShellSettings& shell, QObject* parent = nullptr);
    ~SelfTest() override;

    void startTest();
    const QString& currentStage() const { return _currentStage; }
    // Stores the stage and dispatches its event; any other value throws
    // std::invalid_argument and the stage stays.
    void setCurrentStage(const QString& stage);
    // The channel's id and address (for the view and tests).
    QString channelId() const;
    // The bandwidth test's downloadSpeed; unset (NaN) since nothing runs it.
    double bandWidthTestResult() const;
    BandwidthTest* bandwidthTest() const { return _bandwidthTest; }
    player::OSMFPlayer* player() const { return _player.get(); }
    // Detaches from the remote object and the bandwidth test: the test
    // reports nothing more.
    void destruct();

private:
    void serverAnswered();
    void serverFailed();
    void streamCreated();

    const ShellSettings& _shell;
    QString _currentStage;
    std::unique_ptr<platform::remoting::RemoteObject> _remote;
    BandwidthTest* _bandwidthTest;
    std::unique_ptr<player::OSMFPlayer> _player;
    QList<QMetaObject::Connection> _connections;
};

} // namespace vx::mobile
