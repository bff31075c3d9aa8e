// The bridge to the native HLS extension ("com.simple.lib", context "net"):
// one operation per native function, all fire-and-forget; the native side's
// status reports are passed on unchanged.
#pragma once

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QRect>

#include <functional>
#include <memory>

QT_BEGIN_NAMESPACE
class QWidget;
QT_END_NAMESPACE

namespace vx::platform::media {
class ExtensionContext;
}

namespace vx::player {

class HLSPlayerExtension : public QObject {
    Q_OBJECT
    struct Key {};

public:
    static constexpr auto EXTENSION_ID = "com.simple.lib";
    static constexpr auto CONTEXT_TYPE = "net";

    // Makes the extension's context over a stage; nothing when it cannot.
    using ContextCreator = std::function<std::unique_ptr<platform::media::ExtensionContext>(QWidget* stage)>;
    // Our own HLS playback over the stage.
    static ContextCreator standardContext();

    // The one bridge of a stage, made with its context on the first call;
    // it lives as long as the stage.
    static HLSPlayerExtension* instance(QWidget* stage, const ContextCreator& create = standardContext());

    // Only through instance().
    HLSPlayerExtension(Key, QWidget* stage, const ContextCreator& create);
    ~HLSPlayerExtension() override;

    // The extension context itself; nothing when making it failed.
    platform::media::ExtensionContext* context() const { return _context.get(); }

    void setRect(int x, int y, int width, int height, const QList<QRect>& holes);
    void playURL(const QString& url, int x, int y, int width, int height, double startPosition = 0);
    void play();
    void pause();
    void stop();
    void seekTo(double seconds);
    void refresh();
    void destroyNetStream();
    void snapBitmapToAS3(const std::shared_ptr<QImage>& bitmap);

signals:
    void status(const QString& code, const QString& level);

private:
    void call(const char* function, const QVariantList& arguments = {});

    std::unique_ptr<platform::media::ExtensionContext> _context;
};

} // namespace vx::player
