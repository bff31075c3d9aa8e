#include "attendee/infra/model/AttendeeMainApplicationProxy.h"
#include "attendee/topbar/view/TopBarAttendeeMediator.h"
#include "common/helpScreen/HelpScreenConstants.h"
#include "common/helpScreen/HelpScreenNotificationNames.h"
#include "common/helpScreen/control/HelpScreenCommand.h"
#include "common/helpScreen/view/components/HelpScreenView.h"
#include "common/helpScreen/view/mediators/HelpScreenViewMediator.h"
#include "common/helpScreen/view/renderers/HelpScreenItemRenderer.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "common/infra/view/popup/PopupTestSupport.h"
#include "mobile/infra/interfaces/MobileApplicationInterface.h"
#include "mobile/infra/skins/PagedListSkin.h"
#include "mobile/phone/attendee/mediators/PhoneSettingsMediator.h"
#include "platform/logging/Log.h"
#include "platform/runtime/RunningDevice.h"
#include "platform/ui/List.h"
#include "platform/ui/PopupManager.h"
#include "platform/ui/StageHost.h"

#include "testsupport/Contrast.h"
#include "testsupport/ScopedDevice.h"

#include <QImageReader>
#include <QListView>
#include <QStringListModel>
#include <QPointer>
#include <QPainter>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>

using namespace vx::common::helpScreen;
using namespace vx::infra;
using namespace vx::infra::test;
using Label = HelpScreenLabelData;
using vx::platform::runtime::RunningDevice;

namespace {

constexpr double NaN = HelpScreenLabelData::NOT_SET;

// A picture of one colour, standing in for the senders' built-in pictures.
QImage picture(QColor colour)
{
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

HelpScreenPages pages(int count)
{
    HelpScreenPages list;
    for (int i = 0; i < count; ++i)
        list << HelpScreenItemData(picture(QColor::fromHsv(40 * i, 120, 200)),
                                   QList<Label>{Label(QStringLiteral("Page %1").arg(i + 1), QStringLiteral("web30 white"),
                                                      NaN, NaN, 100)});
    return list;
}

// A frame that places the overlay, as both device frames do.
class HelpFrame : public QWidget, public vx::mobile::MobileApplicationInterface {
public:
    HelpFrame() : view(new HelpScreenView(this)) {}
    QWidget* frameView() override { return this; }
    void setCreationDeferred(bool) override {}
    void setCurrentState(const QString&) override {}
    QWidget* helpScreenView() override { return view; }
    HelpScreenView* view;
};

class HelpScreenTest : public PopupFixture {
protected:
    vx::test::ScopedDevice device; // put back when the test ends
    HelpScreenTest()
    {
        RunningDevice::setIsPhone(false);
        helpFrame.resize(1024, 768);
        helpFrame.show();
        main = std::make_shared<vx::attendee::AttendeeMainApplicationProxy>();
        facade->registerProxy(main);
        record(HelpScreenNotificationNames::HELP_SCREEN_HIDDEN);
        std::make_shared<HelpScreenCommand>()->registerMediators(&helpFrame);
        frames();
    }

    HelpScreenView* view() { return helpFrame.view; }
    void show(const HelpScreenPages& body)
    {
        send(HelpScreenNotificationNames::SHOW_HELP_SCREEN, body);
        frames();
    }
    // The pictures being read on worker threads come in, each taken in
    // before the next is begun.
    void picturesRead()
    {
        do {
            HelpScreenView::pictureReaders().waitForDone();
            QCoreApplication::sendPostedEvents();
        } while (HelpScreenView::pictureReaders().activeThreadCount() > 0);
        frames();
    }
    bool inPopupLayer()
    {
        return vx::platform::ui::PopupManager::of(&helpFrame)->popups().contains(view()->content());
    }
    void tapPages()
    {
        QTest::mouseClick(view()->pagedList()->view()->viewport(), Qt::LeftButton, {}, QPoint(300, 300));
        frames();
    }

    HelpFrame helpFrame;
    std::shared_ptr<vx::attendee::AttendeeMainApplicationProxy> main;
};

// The mediator is registered under its name and the global key; the overlay starts hidden and
// announces nothing.
TEST_F(HelpScreenTest, StartsHiddenUnderTheGlobalKey)
{
    EXPECT_TRUE(facade->hasMediator(HelpScreenViewMediator::NAME + QStringLiteral("GLOBAL_PK")));
    EXPECT_EQ(view()->currentState(), HelpScreenConstants::HIDDEN_STATE);
    EXPECT_FALSE(inPopupLayer());
    EXPECT_FALSE(view()->helpScreenData());
    EXPECT_TRUE(sent.isEmpty());
}

// Showing opens the pages in the popup layer at the first page with the help flag up; a tap hides
// it, drops the flag and announces it once; the pages of the first show stay.
TEST_F(HelpScreenTest, ShowTakesThePagesOnceAndATapHidesIt)
{
    show(pages(3));
    EXPECT_EQ(view()->currentState(), HelpScreenConstants::DISPLAYED_STATE);
    EXPECT_TRUE(inPopupLayer());
    EXPECT_EQ(view()->content()->geometry(), helpFrame.rect());
    EXPECT_TRUE(main->isHelpVisible());
    EXPECT_EQ(view()->pagedList()->selectedIndex(), 0);
    EXPECT_EQ(view()->navigationList()->selectedIndex(), 0);
    ASSERT_TRUE(view()->pagedListSkin());
    EXPECT_TRUE(view()->pagedListSkin()->isHorizontal());
    EXPECT_EQ(view()->pagedListSkin()->pageCount(), 3);

    view()->showPage(2);
    EXPECT_EQ(view()->pagedList()->view()->horizontalScrollBar()->value(), 2 * 1024);
    show(pages(1)); // again while displayed: back to the first page, nothing sent
    EXPECT_EQ(view()->helpScreenData()->size(), 3);
    EXPECT_EQ(view()->pagedList()->selectedIndex(), 0);
    EXPECT_EQ(view()->pagedList()->view()->horizontalScrollBar()->value(), 0);
    EXPECT_TRUE(sent.isEmpty());

    tapPages();
    EXPECT_EQ(view()->currentState(), HelpScreenConstants::HIDDEN_STATE);
    EXPECT_FALSE(inPopupLayer());
    EXPECT_FALSE(main->isHelpVisible());
    EXPECT_FALSE(view()->navigationList()->isVisible());
    EXPECT_EQ(sent, QStringList{HelpScreenNotificationNames::HELP_SCREEN_HIDDEN});

    show(pages(2));
    EXPECT_EQ(view()->helpScreenData()->size(), 3);
    tapPages();
    EXPECT_EQ(sent.size(), 2);
}

// The pages that the tablet's top bar and the phone's settings send are the
// ones the overlay reads, each with its built-in picture at the size of its
// device's label layer.
TEST_F(HelpScreenTest, SendersPagesReachTheOverlayWithTheirPictures)
{
    struct Case {
        const char* sender;
        bool phone;
        HelpScreenPages (*pages)();
    };
    for (const Case& c : {Case{"top bar", false, &vx::attendee::topbar::TopBarAttendeeMediator::helpPages},
                          Case{"phone settings", true, &vx::mobile::PhoneSettingsMediator::helpPages}}) {
        SCOPED_TRACE(c.sender);
        RunningDevice::setIsPhone(c.phone);
        HelpFrame frame;
        frame.resize(1024, 768);
        frame.show();
        facade->removeMediator(HelpScreenViewMediator::NAME + QStringLiteral("GLOBAL_PK"));
        std::make_shared<HelpScreenCommand>()->registerMediators(&frame);
        frames();
        send(HelpScreenNotificationNames::SHOW_HELP_SCREEN, c.pages());
        picturesRead();
        const auto& shown = frame.view->helpScreenData();
        ASSERT_TRUE(shown);
        ASSERT_EQ(shown->size(), 2);
        for (const HelpScreenItemData& page : *shown) {
            EXPECT_FALSE(page.imageSource.isNull());
            EXPECT_EQ(QSizeF(QImageReader(page.imageFile).size()), labelLayerSize(c.phone));
            ASSERT_TRUE(page.labels);
            EXPECT_FALSE(page.labels->isEmpty());
        }
        EXPECT_EQ(frame.view->currentState(), HelpScreenConstants::DISPLAYED_STATE);
        facade->removeMediator(HelpScreenViewMediator::NAME + QStringLiteral("GLOBAL_PK"));
    }
}

// A page's picture from a file is read while the help shows, at the size the
// page is drawn (never larger than the picture), again when the window
// changes size, and let go when the help hides; a picture that cannot be
// read leaves its page blank, with a warning.
TEST_F(HelpScreenTest, PicturesFromFilesAreReadAtTheSizeDrawnWhileShown)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("page.png"));
    QImage original(2048, 1536, QImage::Format_RGB32);
    original.fill(QColor(0x2B4A6F));
    ASSERT_TRUE(original.save(file));
    const QString small = dir.filePath(QStringLiteral("small.png"));
    ASSERT_TRUE(original.copy(0, 0, 200, 150).save(small));
    const QString missing = dir.filePath(QStringLiteral("missing.png"));
    struct Logged : vx::platform::logging::LogTarget {
        QStringList lines;
        void logEvent(const vx::platform::logging::LogEvent& event) override { lines << event.message; }
    };
    const auto logged = std::make_shared<Logged>();
    vx::platform::logging::Log::addTarget(logged);
    const auto picture = [&](int i) { return view()->helpScreenData()->at(i).imageSource; };

    show(HelpScreenPages{HelpScreenItemData::fromFile(file), HelpScreenItemData::fromFile(missing),
                         HelpScreenItemData::fromFile(small)});
    picturesRead();
    ASSERT_TRUE(view()->helpScreenData());
    EXPECT_EQ(picture(0).size(), QSize(1024, 768));
    EXPECT_EQ(picture(0).pixelColor(512, 384), QColor(0x2B4A6F));
    EXPECT_TRUE(picture(1).isNull());
    EXPECT_EQ(picture(2).size(), QSize(200, 150));
    EXPECT_EQ(logged->lines.filter(QStringLiteral("missing.png")).size(), 1);

    helpFrame.resize(800, 600);
    picturesRead();
    EXPECT_EQ(picture(0).size(), QSize(800, 600));

    tapPages();
    ASSERT_EQ(view()->currentState(), HelpScreenConstants::HIDDEN_STATE);
    EXPECT_TRUE(picture(0).isNull());
    EXPECT_EQ(view()->helpScreenData()->at(0).imageFile, file);

    show(pages(1)); // the same pages again, their pictures read anew
    picturesRead();
    EXPECT_EQ(view()->helpScreenData()->size(), 3);
    EXPECT_EQ(picture(0).size(), QSize(800, 600));
    vx::platform::logging::Log::removeTarget(logged);
}

// Showing the help does not read its pictures on the GUI thread: on a first
// launch that is where the first location's answer is read meanwhile. The
// help counts as shown at once; its pages open over the frame once the shown
// page's picture is in (read first, one at a time, at the size drawn), and a
// page whose picture is still on its way draws nothing, so what lies under
// it shows. Hidden before its pictures come, the help keeps none of them.
TEST_F(HelpScreenTest, PicturesAreReadAsideAndThePagesOpenOnceTheShownOneIsIn)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("page.png"));
    QImage original(2048, 1536, QImage::Format_RGB32);
    original.fill(QColor(0x2B4A6F));
    ASSERT_TRUE(original.save(file));
    const QColor under(0x3C8D2F);
    helpFrame.setAutoFillBackground(true);
    QPalette palette = helpFrame.palette();
    palette.setColor(QPalette::Window, under);
    helpFrame.setPalette(palette);
    const auto drawnAt = [&](int x) { return helpFrame.grab().toImage().pixelColor(x, 384); };
    const auto picture = [&](int i) { return view()->helpScreenData()->at(i).imageSource; };
    // One picture read aside and taken in on the GUI thread.
    const auto oneRead = [&] {
        HelpScreenView::pictureReaders().waitForDone();
        QCoreApplication::sendPostedEvents();
        frames();
    };

    show(HelpScreenPages{HelpScreenItemData::fromFile(file), HelpScreenItemData::fromFile(file)});
    EXPECT_EQ(view()->currentState(), HelpScreenConstants::DISPLAYED_STATE);
    EXPECT_TRUE(main->isHelpVisible());
    EXPECT_TRUE(view()->isReading(0));
    EXPECT_TRUE(picture(0).isNull());
    EXPECT_FALSE(inPopupLayer());
    EXPECT_EQ(drawnAt(512), under);

    oneRead();
    EXPECT_TRUE(inPopupLayer());
    EXPECT_FALSE(view()->isReading(0));
    EXPECT_TRUE(view()->isReading(1));
    EXPECT_EQ(picture(0).size(), QSize(1024, 768));
    EXPECT_EQ(drawnAt(512), QColor(0x2B4A6F));
    // The next page, half dragged into view, is not drawn before its picture.
    view()->pagedList()->view()->horizontalScrollBar()->setValue(512);
    EXPECT_EQ(drawnAt(256), QColor(0x2B4A6F));
    EXPECT_EQ(drawnAt(768), under);
    picturesRead();
    EXPECT_FALSE(view()->isReading(1));
    EXPECT_EQ(picture(1).size(), QSize(1024, 768));
    EXPECT_EQ(drawnAt(768), QColor(0x2B4A6F));

    tapPages();
    ASSERT_EQ(view()->currentState(), HelpScreenConstants::HIDDEN_STATE);
    show(pages(1));
    EXPECT_TRUE(view()->isReading(0));
    // Hidden while its pictures are read (the frame takes the help away).
    view()->setCurrentState(HelpScreenConstants::HIDDEN_STATE);
    EXPECT_FALSE(view()->isReading(0));
    picturesRead();
    EXPECT_TRUE(picture(0).isNull());
    EXPECT_TRUE(picture(1).isNull());
    EXPECT_FALSE(inPopupLayer());
    EXPECT_EQ(sent.size(), 2);
}

// In a desktop window that draws the stage scaled down, a picture is read at
// the window's pixels, and again when the window changes size.
TEST_F(HelpScreenTest, PicturesFollowTheScaleOfTheWindowThatDrawsTheStage)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("page.png"));
    QImage original(2048, 1536, QImage::Format_RGB32);
    original.fill(QColor(0x6F4A2B));
    ASSERT_TRUE(original.save(file));
    vx::platform::ui::StageHost host(&helpFrame, QSize(1024, 768));
    host.window()->resize(512, 384);
    host.window()->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(host.window()));
    frames();

    show(HelpScreenPages{HelpScreenItemData::fromFile(file)});
    picturesRead();
    ASSERT_TRUE(view()->helpScreenData());
    EXPECT_EQ(view()->helpScreenData()->at(0).imageSource.size(), QSize(512, 384));

    host.window()->resize(768, 576);
    QCoreApplication::processEvents();
    frames();
    picturesRead();
    EXPECT_EQ(view()->helpScreenData()->at(0).imageSource.size(), QSize(768, 576));
    tapPages();
    EXPECT_TRUE(view()->helpScreenData()->at(0).imageSource.isNull());
}

// One page keeps the plain look; no pages still shows an empty overlay that a tap hides; pages
// that only populate do not show.
TEST_F(HelpScreenTest, OnePageIsPlainAndNoPagesStillShow)
{
    send(HelpScreenNotificationNames::POPULATE_HELP_SCREEN_DATA, HelpScreenPages{});
    EXPECT_FALSE(view()->helpScreenData());
    show(HelpScreenPages{});
    EXPECT_EQ(view()->currentState(), HelpScreenConstants::DISPLAYED_STATE);
    EXPECT_TRUE(main->isHelpVisible());
    EXPECT_EQ(view()->pagedList()->model()->rowCount(), 0);
    tapPages();
    EXPECT_EQ(view()->currentState(), HelpScreenConstants::HIDDEN_STATE);

    send(HelpScreenNotificationNames::POPULATE_HELP_SCREEN_DATA, pages(1));
    frames();
    EXPECT_EQ(view()->currentState(), HelpScreenConstants::HIDDEN_STATE);
    ASSERT_TRUE(view()->helpScreenData());
    show(pages(4));
    EXPECT_EQ(view()->helpScreenData()->size(), 1);
    EXPECT_EQ(view()->pagedListSkin(), nullptr);
}

// Without a main application proxy the flag is left alone and the overlay works as usual.
TEST_F(HelpScreenTest, WorksWithoutAMainApplicationProxy)
{
    facade->removeProxy(InfraModelProxiesNames::MAIN_APPLICATION_PROXY);
    show(pages(2));
    EXPECT_EQ(view()->currentState(), HelpScreenConstants::DISPLAYED_STATE);
    tapPages();
    EXPECT_EQ(sent, QStringList{HelpScreenNotificationNames::HELP_SCREEN_HIDDEN});
}

// A frame without an overlay: the command logs and registers nothing.
TEST_F(HelpScreenTest, FrameWithoutOverlayGetsNoMediator)
{
    facade->removeMediator(HelpScreenViewMediator::NAME + QStringLiteral("GLOBAL_PK"));
    QWidget plain;
    std::make_shared<HelpScreenCommand>()->registerMediators(&plain);
    EXPECT_FALSE(facade->hasMediator(HelpScreenViewMediator::NAME + QStringLiteral("GLOBAL_PK")));
}

// Texts stand in base units: centred without sides, spanning what the sides leave, a fixed
// width from the right edge, natural width when not spanning, top or bottom.
// A frame whose popup layer was made before the overlay: the layer goes
// first when the frame does, and takes the shown pages with it; the overlay
// must not touch them after.
TEST(HelpScreenLifetime, ShownPagesGoWithALayerThatGoesFirst)
{
    auto* frame = new QWidget;
    frame->resize(800, 600);
    vx::platform::ui::PopupManager::of(frame)->layer();
    auto* view = new HelpScreenView(frame);
    view->initialize();
    frame->show();
    view->setHelpScreenData(pages(2));
    view->setCurrentState(HelpScreenConstants::DISPLAYED_STATE);
    QPointer<QWidget> content = view->content();
    // The layer is the older child: it goes, with the pages, before the view.
    bool viewGoneFirst = false;
    QObject::connect(content.data(), &QObject::destroyed, [&viewGoneFirst, view = QPointer<HelpScreenView>(view)] {
        viewGoneFirst = !view;
    });
    ASSERT_TRUE(vx::platform::ui::PopupManager::of(frame)->popups().contains(content.data()));
    delete frame;
    EXPECT_FALSE(content);
    EXPECT_FALSE(viewGoneFirst);
}

TEST(HelpScreenLayout, TextsStandInBaseUnits)
{
    QFont font;
    font.setPixelSize(20);
    const QSizeF tablet(2048, 1536);
    const QFontMetricsF metrics(font);
    const double natural = metrics.horizontalAdvance(QStringLiteral("Tap here"));

    const QRectF centred = labelRect(Label(QStringLiteral("Tap here"), {}, NaN, NaN, NaN, NaN, 400), tablet, font);
    EXPECT_DOUBLE_EQ(centred.x(), (2048 - 400) / 2.0);
    EXPECT_DOUBLE_EQ(centred.y(), 0);
    const QRectF spanning = labelRect(Label(QStringLiteral("Tap here"), {}, 100, 300, 50), tablet, font);
    EXPECT_DOUBLE_EQ(spanning.x(), 100);
    EXPECT_DOUBLE_EQ(spanning.width(), 2048 - 400);
    EXPECT_DOUBLE_EQ(spanning.y(), 50);
    const QRectF fromRight = labelRect(Label(QStringLiteral("Tap here"), {}, NaN, 220, NaN, 80, 560), tablet, font);
    EXPECT_DOUBLE_EQ(fromRight.right(), 2048 - 220);
    EXPECT_DOUBLE_EQ(fromRight.width(), 560);
    EXPECT_DOUBLE_EQ(fromRight.bottom(), 1536 - 80);
    const QRectF own = labelRect(Label(QStringLiteral("Tap here"), {}, 40, NaN, NaN, NaN, NaN, false), tablet, font);
    EXPECT_NEAR(own.width(), natural, 1);
    EXPECT_DOUBLE_EQ(own.x(), 40);
}

// The layer stretches to the application: 320 x 460 on a phone and 1024 x 768 on a tablet both
// halve it, so a text at 120 with a width of 440 lands at 60, 220 wide.
TEST(HelpScreenLayout, LayerScalesToTheApplicationByDeviceKind)
{
    EXPECT_EQ(HelpScreenItemRenderer::scaleFactors(QSize(320, 460), true), QPointF(0.5, 0.5));
    EXPECT_EQ(HelpScreenItemRenderer::scaleFactors(QSize(1024, 768), false), QPointF(0.5, 0.5));
    const QPointF f = HelpScreenItemRenderer::scaleFactors(QSize(320, 460), true);
    QFont font;
    font.setPixelSize(20);
    const QRectF r = labelRect(Label(QStringLiteral("Swipe"), {}, 120, NaN, NaN, NaN, 440), labelLayerSize(true), font);
    EXPECT_DOUBLE_EQ(r.x() * f.x(), 60);
    EXPECT_DOUBLE_EQ(r.width() * f.x(), 220);
    EXPECT_EQ(HelpScreenItemRenderer::scaleFactors(QSize(1024, 600), false), QPointF(0.5, 600.0 / 1536));
}

TEST(HelpScreenLayout, StyleNamesSetSizeColourAndWeight)
{
    const HelpScreenTextLook look = lookOf(QStringLiteral("web24 white boldText helpAdditionStyle"),
                                           HelpScreenStyle::standard());
    EXPECT_EQ(look.font.pixelSize(), 24);
    EXPECT_EQ(look.color, QColor(0xFFFFFF));
    EXPECT_TRUE(look.font.bold());
    const HelpScreenTextLook plain = lookOf(QString(), HelpScreenStyle::standard());
    EXPECT_EQ(plain.color, HelpScreenStyle::standard().text);
    EXPECT_FALSE(plain.font.bold());
}

// The texts of the senders' pages stand out from the pictures they lie on,
// on both devices: each text's strokes differ clearly from the picture
// drawn there without it.
TEST(HelpScreenLayout, SendersTextsStandOutFromTheirPictures)
{
    vx::test::ScopedDevice device;
    for (const bool phone : {false, true}) {
        SCOPED_TRACE(phone ? "phone" : "tablet");
        RunningDevice::setIsPhone(phone);
        const HelpScreenPages pages =
            phone ? vx::mobile::PhoneSettingsMediator::helpPages() : vx::attendee::topbar::TopBarAttendeeMediator::helpPages();
        for (const HelpScreenItemData& page : pages) {
            if (!page.labels)
                continue;
            const HelpScreenItemData drawn(QImage(page.imageFile), page.labels);
            ASSERT_FALSE(drawn.imageSource.isNull());
            HelpScreenPages shown{drawn};
            HelpScreenPages bare{HelpScreenItemData(drawn.imageSource)};
            const QSize size = (labelLayerSize(phone) / 2).toSize();
            const auto render = [&](const HelpScreenPages& which) {
                QImage picture(size, QImage::Format_ARGB32_Premultiplied);
                picture.fill(Qt::transparent);
                QPainter painter(&picture);
                QStringListModel model(QStringList{QString()});
                HelpScreenItemRenderer renderer([&] { return &which; }, [&] { return size.height(); });
                vx::platform::ui::ItemState state;
                state.rect = QRect(QPoint(), size);
                renderer.paint(painter, state, model.index(0));
                return picture;
            };
            const QImage with = render(shown), without = render(bare);
            const QPointF factors = HelpScreenItemRenderer::scaleFactors(size, phone);
            for (const Label& label : *page.labels) {
                const QRectF base = labelRect(label, labelLayerSize(phone), lookOf(label.styleName, HelpScreenStyle::standard()).font);
                const QRect area = QRectF(base.x() * factors.x(), base.y() * factors.y(), base.width() * factors.x(),
                                          base.height() * factors.y())
                                       .toAlignedRect() & with.rect();
                int strokes = 0;
                for (int y = area.top(); y <= area.bottom(); ++y)
                    for (int x = area.left(); x <= area.right(); ++x)
                        if (vx::test::contrastRatio(with.pixelColor(x, y), without.pixelColor(x, y)) >= 3.0)
                            ++strokes;
                EXPECT_GT(strokes, 20) << qPrintable(label.text);
            }
        }
    }
}

TEST_F(HelpScreenTest, Gallery)
{
    HelpScreenPages two;
    two << HelpScreenItemData(picture(QColor(0x2B4A6F)),
                              QList<Label>{Label(QStringLiteral("Tap a location to go there"),
                                                 QStringLiteral("web30 white boldText"), 200, NaN, 300, NaN, 700),
                                           Label(QStringLiteral("Your briefcase\nkeeps what you collect"),
                                                 QStringLiteral("web24 white"), NaN, 220, NaN, 400, 560)})
        << HelpScreenItemData(picture(QColor(0x6F4A2B)));
    show(two);
    renderToGallery(&helpFrame, QStringLiteral("help_screen"));
}

} // namespace
