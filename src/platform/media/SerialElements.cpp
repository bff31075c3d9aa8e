#include "platform/media/SerialElements.h"

#include "platform/media/MediaPlayer.h"
#include "platform/runtime/Scheduler.h"

namespace vx::platform::media {

ImageLoader::~ImageLoader() = default;

ImageElement::ImageElement(const QString& url, std::unique_ptr<ImageLoader> loader)
    : MediaElement(url), _loader(std::move(loader))
{
}

ImageElement::~ImageElement() = default;

void ImageElement::load(MediaPlayer& player)
{
    setLoadState(LoadState::Loading);
    const QUrl address(url());
    if (!_loader || !_loader->canHandle(address)) {
        setLoadState(LoadState::LoadError);
        return;
    }
    QPointer<MediaPlayer> target(&player);
    _loader->load(address, [this, target](const QImage& picture, const QString& error) {
        if (loadState() != LoadState::Loading)
            return;
        if (picture.isNull() || !target) {
            setLoadState(LoadState::LoadError);
            emit mediaError(error.isEmpty() ? QStringLiteral("The picture could not be read") : error);
            return;
        }
        _picture = picture;
        target->showPicture(picture);
        setLoadState(LoadState::Ready);
    });
}

void ImageElement::unload()
{
    if (_loader)
        _loader->cancel();
    // The player holds what it shows; a list passed by keeps no picture of it.
    _picture = QImage();
    MediaElement::unload();
}

DurationElement::DurationElement(double seconds, std::unique_ptr<MediaElement> child)
    : MediaElement(child ? child->url() : QString()), _seconds(seconds), _child(std::move(child))
{
    _timer = runtime::scheduler().createTimer([this] {
        _timer->stop();
        emit finished();
    });
    if (_child) {
        connect(_child.get(), &MediaElement::loadStateChanged, this, [this](LoadState state) {
            setLoadState(state);
            if (state == LoadState::Ready)
                _timer->start(int(_seconds * 1000), false);
        });
        connect(_child.get(), &MediaElement::mediaError, this, &MediaElement::mediaError);
    }
}

DurationElement::~DurationElement() = default;

void DurationElement::load(MediaPlayer& player)
{
    if (!_child) {
        setLoadState(LoadState::LoadError);
        return;
    }
    _child->load(player);
}

void DurationElement::unload()
{
    _timer->stop();
    if (_child)
        _child->unload();
    MediaElement::unload();
}

SerialElement::SerialElement() : MediaElement(QString()) {}

SerialElement::~SerialElement()
{
    disconnect(_completion);
}

void SerialElement::append(std::unique_ptr<MediaElement> child)
{
    connect(child.get(), &MediaElement::loadStateChanged, this, &SerialElement::onChildState);
    if (auto* timed = qobject_cast<DurationElement*>(child.get()))
        connect(timed, &DurationElement::finished, this, [this, timed] {
            if (currentChild() == timed)
                next();
        });
    _children.push_back(std::move(child));
}

MediaElement* SerialElement::currentChild() const
{
    return _current >= 0 && _current < qsizetype(_children.size()) ? _children[size_t(_current)].get() : nullptr;
}

bool SerialElement::isNetStreamed() const { return currentChild() && currentChild()->isNetStreamed(); }
rtmp::NetStream* SerialElement::netStream() const { return currentChild() ? currentChild()->netStream() : nullptr; }
rtmp::NetConnection* SerialElement::netConnection() const
{
    return currentChild() ? currentChild()->netConnection() : nullptr;
}

void SerialElement::load(MediaPlayer& player)
{
    _player = &player;
    setLoadState(LoadState::Loading);
    if (_children.empty()) {
        setLoadState(LoadState::LoadError);
        return;
    }
    _completion = connect(&player, &MediaPlayer::complete, this, [this] {
        // Media that plays to its end moves the list on; timed children move it themselves.
        if (currentChild() && !qobject_cast<DurationElement*>(currentChild()) && !qobject_cast<ImageElement*>(currentChild()))
            next();
    });
    start(0);
}

void SerialElement::start(qsizetype index)
{
    if (MediaElement* old = currentChild())
        old->unload();
    _current = index;
    MediaElement* child = currentChild();
    emit currentChildChanged(child);
    if (child && _player)
        child->load(*_player);
}

void SerialElement::next()
{
    // The list ends with its last child.
    if (_current + 1 < qsizetype(_children.size()))
        start(_current + 1);
}

void SerialElement::onChildState(LoadState state)
{
    if (sender() != currentChild())
        return;
    if (state == LoadState::Ready) {
        setLoadState(LoadState::Ready);
    } else if (state == LoadState::LoadError) {
        if (_current + 1 >= qsizetype(_children.size())) {
            if (loadState() == LoadState::Loading)
                setLoadState(LoadState::LoadError);
            return;
        }
        // Not from inside the failing child's report: it is unloaded by the move.
        const qsizetype failed = _current;
        QMetaObject::invokeMethod(this, [this, failed] {
            if (_current == failed)
                next();
        }, Qt::QueuedConnection);
    }
}

void SerialElement::unload()
{
    disconnect(_completion);
    if (MediaElement* child = currentChild())
        child->unload();
    _current = -1;
    MediaElement::unload();
}

} // namespace vx::platform::media
