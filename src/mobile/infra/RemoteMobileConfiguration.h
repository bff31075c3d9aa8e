#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>

QT_BEGIN_NAMESPACE
class QNetworkAccessManager;
QT_END_NAMESPACE

namespace vx::mobile {

// What the remote mobile configuration says of one edition.
struct VersionAnswer {
    // -1: none, so no update can be forced.
    double minimumVersion = -1;
    // The store page; null when none.
    QString versionUrl;
};

// "/mobile_config.js" on the platform's web host: per edition the lowest
// version the platform accepts and the edition's store page.
class RemoteMobileConfiguration {
public:
    static inline const QString PATH = QStringLiteral("/mobile_config.js");
    static inline const QString MIN_VERSION_KEY = QStringLiteral("android_min_version");
    // An answer younger than this is reused instead of asking again.
    static constexpr qint64 REUSE_AGE_MS = 600'000;
    // A request that has not answered by then counts as failed, so that the
    // start-up never waits forever.
    static constexpr int REQUEST_TIMEOUT_MS = 30'000;

    struct Edition {
        QString entryKey;
        QString storeLinkKey;
    };
    // The edition row of an application name; empty keys outside the table.
    static Edition editionOf(const QString& appName);

    // The document's answer for the edition; a document that is no JSON
    // object answers nothing.
    static VersionAnswer parse(const QByteArray& document, const QString& appName);
    // The first two dot-separated parts as a decimal number ("3.91.2" gives
    // 3.91, "3.10" gives 3.1); -1 without a second part or when not numeric.
    static double minimumFromText(const QString& text);
    // The installed version cut to its first two parts ("3.91.0" gives "3.91").
    static QString cutVersion(const QString& version);
    // Whether an installed version (already cut) is below the minimum; -1
    // and unreadable values force nothing.
    static bool isForcedUpdate(double minimumVersion, const QString& currentVersion);

    RemoteMobileConfiguration();
    ~RemoteMobileConfiguration();

    // Asks for the document at the web host (or reuses the last answer while
    // it is younger than REUSE_AGE_MS) and calls `done` exactly once: before
    // returning when reused or when no web host is set, otherwise on the
    // answer, a failure or the timeout.
    void getVersion(const QString& webHost, const QString& appName, std::function<void(const VersionAnswer&)> done);

    // Forgets the last answer and its time.
    void reset();

private:
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
    VersionAnswer _held;
    qint64 _lastFetch = -1;
    // Last: its replies go before the state their answers write.
    std::unique_ptr<QNetworkAccessManager> _network;
};

} // namespace vx::mobile
