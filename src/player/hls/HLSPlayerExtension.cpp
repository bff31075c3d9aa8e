/*
 * Turns calls from the player into named calls on an extension context, and passes the context's
 * status signal on. One bridge exists at a time, created by instance() and owned by its stage.
 * Every operation goes through call(), which drops the request when no context could be made.
 */
#include "player/hls/HLSPlayerExtension.h"

#include "platform/media/HlsPlaybackView.h"

#include <QWidget>

namespace vx::player {

namespace {

// Whole numbers go to the native side as decimal texts.
QString text(qint64 n)
{
    return QString::number(n);
}

} // namespace

HLSPlayerExtension::ContextCreator HLSPlayerExtension::standardContext()
{
    return [](QWidget* stage) -> std::unique_ptr<platform::media::ExtensionContext> {
        if (!stage)
            return nullptr;
        return std::make_unique<platform::media::HlsPlaybackView>(stage, platform::media::NativeUnits::current());
    };
}

HLSPlayerExtension* HLSPlayerExtension::instance(QWidget* stage, const ContextCreator& create)
{
    // The QPointer becomes null when the stage deletes its child bridge, so the next call makes a
    // new one. While a bridge lives, later calls return it and ignore both arguments.
    static QPointer<HLSPlayerExtension> one;
    if (!one)
        one = new HLSPlayerExtension(Key{}, stage, create);
    return one;
}

HLSPlayerExtension::HLSPlayerExtension(Key, QWidget* stage, const ContextCreator& create)
    : QObject(stage)
{
    // A context that cannot be made leaves a bridge whose operations do nothing.
    try {
        // An empty creator is skipped, which leaves the context null just as a throwing one does.
        if (create)
            _context = create(stage);
    } catch (const std::exception&) {
        _context.reset();
    }
    if (_context)
        connect(_context.get(), &platform::media::ExtensionContext::status, this, &HLSPlayerExtension::status);
}

// Defined here because the header only forward-declares ExtensionContext, and deleting it needs
// the complete type.
HLSPlayerExtension::~HLSPlayerExtension() = default;

void HLSPlayerExtension::call(const char* function, const QVariantList& arguments)
{
    if (_context)
        _context->call(QString::fromLatin1(function), arguments);
}

void HLSPlayerExtension::setRect(int x, int y, int width, int height, const QList<QRect>& holes)
{
    call("setRect", {text(x), text(y), text(width), text(height), QVariant::fromValue(holes)});
}

void HLSPlayerExtension::playURL(const QString& url, int x, int y, int width, int height, double startPosition)
{
    call("loadURL", {url, text(x), text(y), text(width), text(height), QString::number(startPosition)});
}

void HLSPlayerExtension::play() { call("play"); }
void HLSPlayerExtension::pause() { call("pauseStream"); }
void HLSPlayerExtension::stop() { call("stop"); }
// The seconds travel as a double, unlike the numbers in setRect() and playURL(), which go as text.
void HLSPlayerExtension::seekTo(double seconds) { call("seekTo", {seconds}); }
void HLSPlayerExtension::refresh() { call("refresh"); }
void HLSPlayerExtension::destroyNetStream() { call("destroyNetStream"); }
void HLSPlayerExtension::snapBitmapToAS3(const std::shared_ptr<QImage>& bitmap) { call("drawToBitmap", {QVariant::fromValue(bitmap)}); }

} // namespace vx::player
