#include "common/infra/view/components/BackgroundSwfLoader.h"
#include "common/infra/view/components/SmartModuleLoader.h"
#include "common/infra/view/components/SmartMovieClipLoader.h"

#include "platform/logging/Log.h"
#include "platform/ui/ImageLoader.h"
#include "platform/ui/ImageView.h"
#include "testsupport/SpinUntil.h"

#include <QApplication>
#include <QImage>
#include <QScreen>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vx::infra;
using vx::platform::ui::Event;
using vx::platform::ui::ImageView;

namespace {

// A module that records how many of its kind are alive when one is made.
class CountingModule : public QWidget {
public:
    static inline int alive = 0;
    static inline QList<int> aliveAtBirth;
    CountingModule()
    {
        aliveAtBirth << alive;
        ++alive;
    }
    ~CountingModule() override { --alive; }
};

QString picture(const QTemporaryDir& dir, const QString& name, QSize size)
{
    const QString path = dir.filePath(name);
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    image.save(path, "PNG");
    vx::platform::ui::ImageLoader::ownFile(path);
    return path;
}

struct Logged : vx::platform::logging::LogTarget {
    QStringList lines;
    void logEvent(const vx::platform::logging::LogEvent& event) override
    {
        lines << vx::platform::logging::levelName(event.level) + " " + event.category + " " + event.message;
    }
};

// A template loader that completes or fails when told, with or without a layer.
class FakeTemplateLoader : public ImageView, public TemplateLoaderI {
public:
    static inline FakeTemplateLoader* last = nullptr;
    explicit FakeTemplateLoader(QWidget* parent) : ImageView(parent) { last = this; }
    ~FakeTemplateLoader() override
    {
        if (last == this)
            last = nullptr;
    }
    vx::platform::ui::Component* loaderView() override { return this; }
    void setSource(const QString& address) override { _address = QString(address).replace("swf", "jpg"); }
    QString source() const override { return _address; }
    QWidget* movieClip() const override { return _layer; }
    void setLocationType(const QString& type) override { locationType = type; }

    void complete(bool withLayer)
    {
        _layer = withLayer ? new QWidget : nullptr;
        dispatchEvent(QString::fromLatin1(COMPLETE));
    }
    void fail(const QString& reason) { dispatchEvent(QString::fromLatin1(IO_ERROR), false, reason); }

    QString locationType;

private:
    QString _address;
    QPointer<QWidget> _layer;
};

} // namespace

// The same module type twice gives a new module, and the first is gone
// before the second is made.
TEST(SmartModuleLoader, EachModuleTypeSourceMakesANewModuleAfterTheOldGoes)
{
    CountingModule::aliveAtBirth.clear();
    SmartModuleLoader loader;
    loader.resize(300, 200);
    const ModuleType type = ModuleType::of<CountingModule>("CountingModule");
    loader.setSource(type);
    QWidget* first = loader.module();
    loader.setSource(type);
    EXPECT_NE(loader.module(), first);
    EXPECT_EQ(CountingModule::aliveAtBirth, (QList<int>{0, 0}));
    EXPECT_EQ(CountingModule::alive, 1);
    EXPECT_EQ(loader.module()->size(), QSize(300, 200));
    loader.clearSource();
    EXPECT_EQ(CountingModule::alive, 0);
    EXPECT_EQ(loader.module(), nullptr);
}

// A module of a fixed design height, its lower part a ground of its own,
// as a tablet location keeps its height on a taller stage.
class DesignHeightModule : public QWidget {
public:
    static constexpr int HEIGHT = 100;
    DesignHeightModule()
    {
        ground = new QWidget(this);
        ground->setAutoFillBackground(true);
        paint(Qt::red);
    }
    void paint(QColor colour)
    {
        QPalette p = ground->palette();
        p.setColor(QPalette::Window, colour);
        ground->setPalette(p);
        ground->update();
    }
    QWidget* ground;

protected:
    void showEvent(QShowEvent*) override
    {
        resize(width(), HEIGHT);
        ground->setGeometry(0, HEIGHT / 2, width(), HEIGHT - HEIGHT / 2);
    }
};

// What the screen shows of the window, from the window's own surface.
QImage onScreen(QWidget& window)
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    return window.screen()->grabWindow(window.winId()).toImage();
}

// Counts the paints a widget gets.
class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// The room below a module that keeps its design height shows the module's
// bottom edge drawn on to the loader's bottom, not the stage's white, and
// follows that edge when the module paints it anew; a module that fills the
// loader and an empty loader draw nothing of their own.
TEST(SmartModuleLoader, RoomBelowAShorterModuleContinuesItsBottomEdge)
{
    QWidget window;
    window.setAutoFillBackground(true);
    QPalette white = window.palette();
    white.setColor(QPalette::Window, Qt::white);
    window.setPalette(white);
    window.resize(200, 160);
    auto* loader = new SmartModuleLoader(&window);
    loader->setGeometry(window.rect());
    loader->setSource(ModuleType::of<DesignHeightModule>("DesignHeightModule"));
    window.show();
    auto* module = static_cast<DesignHeightModule*>(loader->module());
    ASSERT_EQ(module->height(), DesignHeightModule::HEIGHT);

    const QPoint inRoom(100, 140);
    EXPECT_EQ(onScreen(window).pixelColor(inRoom), QColor(Qt::red));
    module->paint(Qt::blue);
    EXPECT_EQ(onScreen(window).pixelColor(inRoom), QColor(Qt::blue)) << "the room follows the module's edge";

    // A stage that draws itself through a picture paints every part again:
    // that is no change of the edge, and asks for no new drawing (it had the
    // stage redrawn without end).
    PaintCounter counter;
    loader->installEventFilter(&counter);
    onScreen(window);
    counter.paints = 0;
    QImage stage(window.size(), QImage::Format_ARGB32_Premultiplied);
    window.render(&stage);
    const int drawnByTheStage = counter.paints;
    onScreen(window);
    EXPECT_EQ(counter.paints, drawnByTheStage) << "a redraw that changed nothing asked for another";
    loader->removeEventFilter(&counter);

    module->resize(200, 160);
    module->ground->setGeometry(module->rect());
    module->paint(Qt::green);
    EXPECT_EQ(onScreen(window).pixelColor(inRoom), QColor(Qt::green));
    loader->clearSource();
    EXPECT_EQ(onScreen(window).pixelColor(inRoom), QColor(Qt::white)) << "an empty loader shows what lies under it";
}

// With a module type the url is only stored; otherwise it is the address to load.
TEST(SmartModuleLoader, UrlIsStoredForTypesAndLoadedOtherwise)
{
    ModuleRegistry modules;
    modules.registerModule("modules/search.module", ModuleType::of<CountingModule>("CountingModule"));
    SmartModuleLoader loader;
    loader.setModules(&modules);
    loader.setUrl("modules/search.module");
    ASSERT_NE(loader.module(), nullptr);
    EXPECT_EQ(loader.url(), "modules/search.module");

    loader.setSource(ModuleType::of<CountingModule>("CountingModule"));
    QWidget* module = loader.module();
    loader.setUrl("search?searchString=fish");
    EXPECT_EQ(loader.url(), "search?searchString=fish");
    EXPECT_EQ(loader.module(), module);

    // An address with no module behind it loads nothing and says so.
    QStringList errors;
    loader.addEventListener(SmartModuleLoader::ERROR, nullptr, [&](Event& e) { errors << e.dataAs<QString>(); });
    loader.setSource(QString("http://example.com/remote.swf"));
    EXPECT_EQ(loader.module(), nullptr);
    EXPECT_EQ(errors, QStringList{"http://example.com/remote.swf"});
    EXPECT_EQ(CountingModule::alive, 0);
}

// The background covers the location area: application sizes and picture sizes.
TEST(BackgroundSwfLoader, CoverScalingTable)
{
    QTemporaryDir dir;
    struct Case {
        QSize application;
        QSize picture;
        QSize shown;
    };
    const Case cases[] = {
        {{1024, 768}, {1280, 550}, {1024, 440}},
        {{2048, 1536}, {1024, 600}, {2048, 1200}},
        // No room left under the bars: the width alone decides.
        {{800, 400}, {400, 100}, {800, 200}},
    };
    for (const Case& c : cases) {
        QWidget application;
        application.resize(c.application);
        auto* loader = new BackgroundSwfLoader(&application);
        loader->resize(c.application);
        int completes = 0;
        loader->addEventListener(QString::fromLatin1(ImageView::COMPLETE), nullptr, [&](Event&) { ++completes; });
        loader->setSource(picture(dir, QStringLiteral("bg%1.png").arg(c.picture.width()), c.picture));
        ASSERT_TRUE(vx::test::spinUntil([&] { return completes == 1; }));
        EXPECT_EQ(loader->backgroundImage()->size(), c.shown) << c.picture.width();
        EXPECT_EQ(loader->content().size(), c.picture);
    }
}

// A picture that cannot be loaded is passed on as the loader's own failure.
TEST(BackgroundSwfLoader, FailurePassedOn)
{
    BackgroundSwfLoader loader;
    QString reason = "none";
    loader.addEventListener(QString::fromLatin1(ImageView::IO_ERROR), nullptr,
                            [&](Event& e) { reason = e.dataAs<QString>(); });
    loader.setSource("/nonexistent/dir/bg.png");
    EXPECT_NE(reason, "none");
}

// The template holder: the layer goes over the picture, a completion without
// a layer adds nothing, failures are logged and passed on.
TEST(SmartMovieClipLoader, CompletionFailureAndSource)
{
    auto logged = std::make_shared<Logged>();
    vx::platform::logging::Log::addTarget(logged);
    SmartMovieClipLoader::setLoaderFactory([](QWidget* parent) { return new FakeTemplateLoader(parent); });
    {
        SmartMovieClipLoader holder;
        holder.setLocationType("BOOTH");
        holder.resize(640, 480);
        holder.initialize();
        FakeTemplateLoader* loader = FakeTemplateLoader::last;
        ASSERT_NE(loader, nullptr);
        EXPECT_EQ(holder.swfLoader(), loader);
        EXPECT_EQ(loader->locationType, "BOOTH");
        EXPECT_EQ(loader->geometry(), QRect(0, 0, 640, 480));

        holder.setSource("templates/booth.swf");
        EXPECT_EQ(holder.source(), "templates/booth.jpg");

        QStringList events;
        for (const char* type : {ImageView::COMPLETE, ImageView::IO_ERROR})
            holder.addEventListener(QString::fromLatin1(type), nullptr, [&events, type](Event&) { events << type; });
        loader->complete(true);
        ASSERT_NE(holder.movieClip(), nullptr);
        EXPECT_EQ(holder.movieClip()->parentWidget(), loader);
        EXPECT_EQ(holder.movieClip()->size(), QSize(640, 480));

        loader->complete(false);
        EXPECT_EQ(holder.movieClip(), nullptr);
        loader->fail("404");
        EXPECT_EQ(events, (QStringList{"complete", "complete", "ioError"}));
    }
    SmartMovieClipLoader::setLoaderFactory(nullptr);
    vx::platform::logging::Log::removeTarget(logged);
    EXPECT_TRUE(logged->lines.contains(
        "ERROR com.kestrova.common.infra.view.components.SmartMovieClipLoader unable to load template, error:404"))
        << logged->lines.join('\n').toStdString();
}
