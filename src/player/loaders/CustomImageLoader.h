#pragma once

#include "platform/media/SerialElements.h"

#include <QPointer>

class QNetworkAccessManager;
class QNetworkReply;

namespace vx::player {

// The picture loader of serial lists: it takes any address, whatever it
// ends in, and reads the picture from what the web server sends.
class CustomImageLoader : public platform::media::ImageLoader {
public:
    // Pictures larger than this are refused before they are read.
    static constexpr qint64 kMaxBytes = 16 * 1024 * 1024;

    explicit CustomImageLoader(QNetworkAccessManager& network) : _network(network) {}
    ~CustomImageLoader() override;
    bool canHandle(const QUrl&) const override { return true; }
    void load(const QUrl& address, Done done) override;
    void cancel() override;

private:
    QNetworkAccessManager& _network;
    QPointer<QNetworkReply> _reply;
};

} // namespace vx::player
