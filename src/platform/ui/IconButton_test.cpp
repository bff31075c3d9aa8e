#include "platform/ui/IconButton.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace vx::platform::ui;

namespace {

const QColor UP(0x424242);
const QColor OVER(0x1E88E5);
const QColor DOWN(0x0D47A1);
const QColor DISABLED(0x9E9E9E);

// A button of a filled square in a white window, its states each in their
// own tint; the disabled look is also half transparent.
class IconButtonFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(_dir.isValid());
        QFile file(_dir.filePath(QStringLiteral("square.svg")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8" viewBox="0 0 8 8">)"
                   R"(<rect x="0" y="0" width="8" height="8" fill="#000"/></svg>)");
        file.close();
        _window.resize(200, 120);
        _window.setAutoFillBackground(true);
        QPalette palette;
        palette.setColor(QPalette::Window, Qt::white);
        _window.setPalette(palette);
        const IconButtonStyle style{.size = QSize(40, 40),
                                    .iconSize = QSize(20, 20),
                                    .up = {UP, 1.0},
                                    .over = {OVER, 1.0},
                                    .down = {DOWN, 1.0},
                                    .disabled = {DISABLED, 0.5}};
        _button = new IconButton(Icon(file.fileName()), style, &_window);
        _button->move(60, 30);
        _window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&_window));
        _centre = _button->geometry().center();
        ASSERT_EQ(_window.childAt(_centre), _button);
    }

    // The colour at the button's centre, as the window shows it.
    QColor shown() { return QColor(_window.grab().toImage().pixel(_centre)); }
    // The colour just inside the box but outside the icon.
    QColor margin() { return QColor(_window.grab().toImage().pixel(_button->geometry().topLeft() + QPoint(3, 3))); }
    QPoint at() const { return _button->mapFrom(&_window, _centre); }

    QWidget _window;
    IconButton* _button = nullptr;
    QPoint _centre;

private:
    QTemporaryDir _dir;
};

} // namespace

// Each state wears its tint: up, over under the pointer, down while pressed,
// over again after the release, which emits clicked once. The icon sits
// centred in its box at its own size.
TEST_F(IconButtonFixture, WearsEachStatesLookUnderTheMouse)
{
    QSignalSpy clicked(_button, &IconButton::clicked);
    EXPECT_EQ(shown().rgb(), UP.rgb());
    EXPECT_EQ(margin().rgb(), QColor(Qt::white).rgb()) << "the icon is centred at its size";

    QTest::mouseMove(&_window, _centre);
    EXPECT_EQ(_button->lookState(), QStringLiteral("over"));
    EXPECT_EQ(shown().rgb(), OVER.rgb());

    QTest::mousePress(_button, Qt::LeftButton, {}, at());
    EXPECT_EQ(_button->lookState(), QStringLiteral("down"));
    EXPECT_EQ(shown().rgb(), DOWN.rgb());
    EXPECT_EQ(clicked.count(), 0) << "a press alone does not click";

    QTest::mouseRelease(_button, Qt::LeftButton, {}, at());
    EXPECT_EQ(clicked.count(), 1);
    EXPECT_EQ(shown().rgb(), OVER.rgb());
}

// A press dragged off the button rises and clicks nothing; another button
// does not press it.
TEST_F(IconButtonFixture, APressReleasedOffItOrOfAnotherButtonDoesNotClick)
{
    QSignalSpy clicked(_button, &IconButton::clicked);
    QTest::mousePress(_button, Qt::LeftButton, {}, at());
    QTest::mouseMove(_button, QPoint(-20, -20));
    EXPECT_FALSE(_button->isDown());
    QTest::mouseRelease(_button, Qt::LeftButton, {}, QPoint(-20, -20));
    QTest::mouseClick(_button, Qt::RightButton, {}, at());
    EXPECT_FALSE(_button->isDown());
    EXPECT_EQ(clicked.count(), 0);
}

// A disabled button wears the disabled look, half transparent over the
// window, and takes no press; enabled again, it clicks.
TEST_F(IconButtonFixture, DisabledItShowsSoAndTakesNoPress)
{
    QSignalSpy clicked(_button, &IconButton::clicked);
    _button->setEnabled(false);
    const QColor faded = shown();
    EXPECT_EQ(_button->lookState(), QStringLiteral("disabled"));
    EXPECT_NEAR(faded.red(), (DISABLED.red() + 255) / 2, 2) << "the disabled tint at half opacity over white";
    QTest::mouseClick(_button, Qt::LeftButton, {}, at());
    EXPECT_EQ(clicked.count(), 0);
    EXPECT_EQ(shown().rgb(), faded.rgb());

    _button->setEnabled(true);
    EXPECT_NE(_button->lookState(), QStringLiteral("disabled"));
    EXPECT_NE(shown().rgb(), faded.rgb());
    QTest::mouseClick(_button, Qt::LeftButton, {}, at());
    EXPECT_EQ(clicked.count(), 1);
}

// Disabled in the middle of a press, the button does not click on the release.
TEST_F(IconButtonFixture, DisabledDuringAPressItDoesNotClick)
{
    QSignalSpy clicked(_button, &IconButton::clicked);
    QTest::mousePress(_button, Qt::LeftButton, {}, at());
    _button->setEnabled(false);
    _button->setEnabled(true);
    QTest::mouseRelease(_button, Qt::LeftButton, {}, at());
    EXPECT_EQ(clicked.count(), 0);
    EXPECT_FALSE(_button->isDown());
}
