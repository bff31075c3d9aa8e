#include "platform/ui/IconView.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace vx::platform::ui;

namespace {

// A mask whose left half is covered, twice as wide as it is high, in a
// window that holds the view at a known place.
class IconViewFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(_dir.isValid());
        QFile file(_dir.filePath(QStringLiteral("half.svg")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(R"(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="8" viewBox="0 0 16 8">)"
                   R"(<rect x="0" y="0" width="8" height="8" fill="#000"/></svg>)");
        file.close();
        _half = Icon(file.fileName(), QColor(Qt::black));
        _window.resize(200, 100);
    }

    Icon _half;
    QWidget _window;

private:
    QTemporaryDir _dir;
};

} // namespace

// The icon fills the view at the style's size, in the style's tint; the
// covered half takes the tint, the rest shows what is under it.
TEST_F(IconViewFixture, PaintsTheIconAtItsPlaceInTheStylesTint)
{
    auto* view = new IconView(_half, IconViewStyle{.size = QSize(32, 16), .tint = QColor(0x2E7D32)}, &_window);
    view->move(40, 20);
    _window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&_window));
    EXPECT_EQ(view->size(), QSize(32, 16));
    EXPECT_EQ(view->sizeHint(), QSize(32, 16));

    _window.setAutoFillBackground(true);
    QPalette palette;
    palette.setColor(QPalette::Window, Qt::white);
    _window.setPalette(palette);
    const QImage shot = _window.grab().toImage();
    EXPECT_EQ(QColor(shot.pixel(40 + 4, 20 + 8)).rgb(), QColor(0x2E7D32).rgb()) << "the covered half, tinted";
    EXPECT_EQ(QColor(shot.pixel(40 + 28, 20 + 8)).rgb(), QColor(Qt::white).rgb()) << "the clear half";
    EXPECT_EQ(QColor(shot.pixel(40 - 2, 20 + 8)).rgb(), QColor(Qt::white).rgb()) << "left of the view";
}

// Without a tint in the style the icon keeps its own; a new icon shows at once.
TEST_F(IconViewFixture, KeepsTheIconsOwnTintWithoutOneInTheStyle)
{
    IconView view(_half.tinted(QColor(0xC62828)), IconViewStyle{.size = QSize(16, 8)});
    EXPECT_EQ(QColor(view.grab().toImage().pixel(3, 4)).rgb(), QColor(0xC62828).rgb());
    view.setIcon(_half.tinted(QColor(0x1565C0)));
    EXPECT_EQ(QColor(view.grab().toImage().pixel(3, 4)).rgb(), QColor(0x1565C0).rgb());
}

// Without a size in the style, a layout's width gives the height that keeps
// the icon's proportions.
TEST_F(IconViewFixture, TakesTheHeightForItsWidthWithoutASize)
{
    auto* layout = new QVBoxLayout(&_window);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* view = new IconView(_half);
    layout->addWidget(view);
    layout->addStretch();
    _window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&_window));
    EXPECT_TRUE(view->hasHeightForWidth());
    EXPECT_EQ(view->width(), 200);
    EXPECT_EQ(view->height(), 100);
    EXPECT_EQ(view->heightForWidth(50), 25);
}

// A press on the view goes on to what lies under it.
TEST_F(IconViewFixture, LetsPressesThroughToWhatIsUnder)
{
    auto* view = new IconView(_half, IconViewStyle{.size = QSize(32, 16)}, &_window);
    view->move(10, 10);
    _window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&_window));
    EXPECT_EQ(_window.childAt(view->geometry().center()), nullptr);
}
