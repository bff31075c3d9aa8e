// Elements made of other elements or of a picture: a picture shown for good
// or for a time, and a list of elements played one after another.
#pragma once

#include "platform/media/MediaElement.h"

#include <QImage>

#include <functional>
#include <memory>
#include <vector>

namespace vx::platform::runtime {
class Timer;
}

namespace vx::platform::media {

// Fetches a picture for an image element.
class ImageLoader {
public:
    using Done = std::function<void(const QImage& picture, const QString& error)>;
    virtual ~ImageLoader();
    virtual bool canHandle(const QUrl& address) const = 0;
    // Calls `done` once, later, unless cancel() comes first.
    virtual void load(const QUrl& address, Done done) = 0;
    virtual void cancel() = 0;
};

// A picture, shown by the player until something else plays.
class ImageElement : public MediaElement {
    Q_OBJECT
public:
    ImageElement(const QString& url, std::unique_ptr<ImageLoader> loader);
    ~ImageElement() override;
    void load(MediaPlayer& player) override;
    void unload() override;
    bool smoothing() const { return _smoothing; }
    void setSmoothing(bool on) { _smoothing = on; }
    const QImage& picture() const { return _picture; }

private:
    std::unique_ptr<ImageLoader> _loader;
    QImage _picture;
    bool _smoothing = false;
};

// Another element for a fixed time: finished() comes that long after the
// element is ready.
class DurationElement : public MediaElement {
    Q_OBJECT
public:
    DurationElement(double seconds, std::unique_ptr<MediaElement> child);
    ~DurationElement() override;
    void load(MediaPlayer& player) override;
    void unload() override;
    double seconds() const { return _seconds; }
    MediaElement* child() const { return _child.get(); }

signals:
    void finished();

private:
    double _seconds;
    std::unique_ptr<MediaElement> _child;
    std::unique_ptr<runtime::Timer> _timer;
};

// Its children, one after another in the same player: a timed child ends
// at its time, any other child that plays media when the player completes
// it; a picture without a time stays. A child that fails is passed over.
class SerialElement : public MediaElement {
    Q_OBJECT
public:
    SerialElement();
    ~SerialElement() override;
    void append(std::unique_ptr<MediaElement> child);
    const std::vector<std::unique_ptr<MediaElement>>& children() const { return _children; }
    MediaElement* currentChild() const;
    void load(MediaPlayer& player) override;
    void unload() override;
    bool isNetStreamed() const override;
    rtmp::NetStream* netStream() const override;
    rtmp::NetConnection* netConnection() const override;

signals:
    void currentChildChanged(vx::platform::media::MediaElement* child);

private:
    void start(qsizetype index);
    void next();
    void onChildState(LoadState state);

    std::vector<std::unique_ptr<MediaElement>> _children;
    qsizetype _current = -1;
    QPointer<MediaPlayer> _player;
    QMetaObject::Connection _completion;
};

} // namespace vx::platform::media
