#pragma once

#include "platform/logging/Log.h"

#include <QPointer>
#include <QStringList>
#include <QUrl>
#include <memory>

class QNetworkAccessManager;
class QNetworkReply;

namespace vx::platform::runtime {
class Timer;
}

namespace vx::infra {

// Sends the client's log lines to the platform's server once an error path
// has switched it on: every line of level info and above, preceded by the
// lower-level lines that led to it, at most one post per interval.
class ServerLoggingTarget : public platform::logging::LineFormattingTarget {
public:
    static constexpr int MAX_FAULT_STRING_SIZE = 100000;
    static constexpr int AVERAGE_ENTRY_SIZE = 200;
    static constexpr int STORAGE_LIMIT = MAX_FAULT_STRING_SIZE / AVERAGE_ENTRY_SIZE;
    static constexpr int NON_ERROR_STORAGE_LIMIT = 50;
    static constexpr int SERVICE_CALL_INTERVAL = 15000;
    // What the waiting lines may hold together, in characters: a post stays
    // within what the server takes however long the lines are.
    static constexpr qsizetype STORAGE_CHARS_LIMIT = MAX_FAULT_STRING_SIZE;

    // An empty ticket is none: the post then carries no ticket field.
    ServerLoggingTarget(qint32 exhibitionId, qint32 eventId, const QString& userPK, double sessionId,
                        const QString& locationPK, const QString& dynamicContentUrl, const QString& ticket = {});
    ~ServerLoggingTarget() override;
    ServerLoggingTarget(const ServerLoggingTarget&) = delete;
    ServerLoggingTarget& operator=(const ServerLoggingTarget&) = delete;

    // The target of the current run; none until the start-up creates it.
    static std::shared_ptr<ServerLoggingTarget> instance;
    // Makes the target of the run, replacing (and detaching) any previous one.
    static std::shared_ptr<ServerLoggingTarget> createInstance(qint32 exhibitionId, qint32 eventId,
                                                               const QString& userPK, double sessionId,
                                                               const QString& locationPK,
                                                               const QString& dynamicContentUrl,
                                                               const QString& ticket = {});
    // Detaches and drops the instance (tests).
    static void resetInstance();

    static void enableServerLogger();
    static void disableServerLogger();

    // Observers of the sending state.
    const QStringList& pendingMessages() const { return _failedMessagesStorage; }
    const QStringList& recentMessages() const { return _nonErrorMessageStorage; }
    bool isServiceBusy() const { return _isServiceBusy; }
    bool isTimerRunning() const;

protected:
    void internalLog(const QString& line, const platform::logging::LogEvent& event) override;

private:
    void scheduleFlush();
    void flush();
    void sendMessage(const QString& text, int lineCount);
    void onPostFinished(QNetworkReply* reply);
    void onPostSucceeded();
    void onPostFailed();
    // Drops the lines the post carried: the server will never take them.
    void onPostTooLarge();
    // Drops the oldest lines past the count or character bound.
    void trimStorage();
    void startTimer();
    void stopTimer();

    QUrl _url;
    std::unique_ptr<QNetworkAccessManager> _httpService;
    QPointer<QNetworkReply> _reply;
    QStringList _failedMessagesStorage;
    QStringList _nonErrorMessageStorage;
    bool _isServiceBusy = false;
    int _sendMessageIndex = 0;
    qint64 _lastMessageTimeStamp = 0;
    std::unique_ptr<platform::runtime::Timer> _intervalTimer;
    QString _ticket;
    platform::logging::LogLevel _messageLevel = platform::logging::LogLevel::All;
};

} // namespace vx::infra
