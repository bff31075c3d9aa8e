#pragma once

#include "common/slides/localConnection/SlideLoaderBridgeI.h"
#include "platform/logging/Log.h"
#include "platform/ui/MovieLoader.h"

#include <QCborArray>

#include <memory>
#include <optional>

namespace vx::platform::runtime {
class LocalConnection;
}

namespace vx::common::slides {

// Hosts the slide-player movie and drives it over two one-way channels: its
// commands go out on the command channel, the player's answers come in on
// the event channel and become events. Takes no input; shows the player's
// picture scaled to fit.
class SlideLoaderBridge : public platform::ui::MovieLoader, public SlideLoaderBridgeI {
    Q_OBJECT
public:
    static constexpr const char* QUALIFIED_NAME = "com.kestrova.common.slides.localConnection.SlideLoaderBridge";
    static inline const QString GOTO_STEP_DONE =
        QStringLiteral("goto_step_done_com.kestrova.brenmoor.slideshow.view.localConnection.SlideLoaderBridge");
    static inline const QString SLIDE_FORBIDDEN =
        QStringLiteral("slide_forbidden_com.kestrova.brenmoor.slideshow.view.localConnection.SlideLoaderBridge");
    static inline const QString BRIDGE_READY =
        QStringLiteral("BRIDGE_READY_com.kestrova.brenmoor.slideshow.view.localConnection.SlideLoaderBridge");
    // The player's path below the static content address; only its file
    // name picks the movie, one of the application's own.
    static inline const QString PLAYER_PATH = QStringLiteral("/Client/com/kestrova/slideshow/SlideLoaderBridge/bin/vx-slide-movie");

    // Loads the player from below the static content base address.
    explicit SlideLoaderBridge(const QString& staticUrl, QWidget* parent = nullptr);
    ~SlideLoaderBridge() override;

    platform::ui::EventDispatcher& dispatcher() override { return *this; }

    void loadSlide(const QString& address) override;
    void nextStep() override;
    void prevStep() override;
    void hasMoreStepsRequest() override;
    void getCurrentStep() override;
    void gotoStep(int step) override;

    void slideLoaded(double width, double height) override;
    void slideForbidden() override;
    void hasMoreStepsResponse(bool moreSteps) override;
    void getCurrentStepResponse(int step) override;
    void gotoStepResponse() override;

    // Says goodbye to the player, stops hearing it and unloads it.
    void closeConnection();
    // Has no settled effect; the content size recorded at slideLoaded stays.
    void resetContentSize() {}

    std::optional<double> slideWidth() const { return _slideWidth; }
    std::optional<double> slideHeight() const { return _slideHeight; }
    QSize contentSizeAtLoad() const { return _contentSizeAtLoad; }
    const QString& commandConnectionName() const { return _commandConnectionName; }
    const QString& eventConnectionName() const { return _eventConnectionName; }
    const QString& playerAddress() const { return _playerAddress; }
    bool hasConnection() const { return _connection != nullptr; }

private:
    void send(const QString& method, const QCborArray& arguments = {});
    void received(const QString& method, const QCborArray& arguments);
    void ready();
    void raise(const QString& type);

    platform::logging::Logger _logger;
    QString _commandConnectionName;
    QString _eventConnectionName;
    QString _playerAddress;
    std::unique_ptr<platform::runtime::LocalConnection> _connection;
    std::optional<double> _slideWidth;
    std::optional<double> _slideHeight;
    QSize _contentSizeAtLoad;
};

// Holds the one shared bridge.
class SlidesLoaderBridgeManager {
public:
    // Created on the first call, below the session's static content address,
    // and kept until the application ends.
    static SlideLoaderBridge* getInstance();
};

} // namespace vx::common::slides
