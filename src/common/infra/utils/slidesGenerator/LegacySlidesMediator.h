#pragma once

#include "platform/runtime/LocalConnection.h"
#include "platform/ui/Event.h"

#include <QObject>

namespace vx::infra {

// The client's end of the channels to the thumbnail loader movie: the movie
// calls this object's methods on the inbound channel, this object calls the
// movie on the outbound one. Each call of the movie becomes an event.
class LegacySlidesMediator : public QObject, public platform::ui::EventDispatcher {
    Q_OBJECT
public:
    static inline const QString EVENT_LOADING_STARTED = QStringLiteral("event_loading_started");
    static inline const QString EVENT_SLIDES_LOADED = QStringLiteral("event_slides_loaded");
    static inline const QString EVENT_SAMPLE_FRAME = QStringLiteral("event_sample_frame");
    static inline const QString EVENT_SAMPLE_LAST_FRAME = QStringLiteral("event_sample_last_frame");
    static inline const QString EVENT_LOADING_ERROR = QStringLiteral("event_loading_error");
    // The platform's progress event; its data is a ProgressData.
    static inline const QString PROGRESS = QStringLiteral("progress");
    struct ProgressData {
        double bytesLoaded = 0;
        double bytesTotal = 0;
    };

    // The suffixes must match the loader movie's.
    static inline const QString INBOUND_SUFFIX = QStringLiteral("_fromLoader");
    static inline const QString OUTBOUND_SUFFIX = QStringLiteral("_toLoader");

    // Listens on the inbound channel from now on.
    explicit LegacySlidesMediator(const QString& connectionName, QObject* parent = nullptr);
    ~LegacySlidesMediator() override;

    // Only the loader movie's process is heard (see LocalConnection).
    void allowSender(qint64 pid) { _connection.allowSender(pid); }
    bool isListening() const { return _connection.isListening(); }

    void setSlidesUrl(const QString& address) { _slidesUrl = address; }
    bool lastFrame() const { return _lastFrame; }
    bool IsConnectionReady() const { return _connectionReady; }
    void generateFirstFrame() {}

    // Calls of the movie.
    void loaderConnected();
    void sliderLoaderStarted(const QString& address);
    void slideLoadingProgress(double bytesLoaded, double bytesTotal);
    void slideLoadingComplete(bool success, int count);
    void slideLoadingError(const QString& message, double code);
    void sampleFrame();
    void setIsLastFrame(bool flag);

    // Calls to the movie.
    void sampleNextFrame();
    void goToSlide(uint index);
    void nextSlide();
    void prevSlide();

signals:
    // Every status of the channels, for the log.
    void status(const QString& code);

private:
    void received(const QString& method, const QCborArray& arguments);
    void call(const QString& method, const QCborArray& arguments = {});
    void raise(const QString& type);

    platform::runtime::LocalConnection _connection;
    QString _outbound;
    QString _slidesUrl;
    bool _lastFrame = false;
    bool _connectionReady = false;
};

} // namespace vx::infra
