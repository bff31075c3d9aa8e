#include "common/mobileInput/MobileTextArea.h"
#include "common/mobileInput/MobileTextInput.h"
#include "testsupport/Gallery.h"
#include "testsupport/ScopedVirtualClock.h"

#include <QApplication>
#include <QDir>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPalette>
#include <QPlainTextEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace vx::common::mobileInput;
namespace runtime = vx::platform::runtime;

namespace {

// Both wrappers, driven alike: what differs is the field they build.
struct Kind {
    const char* name;
    std::function<MobileTextWrapper*(QWidget*)> make;
    std::function<QString(QWidget*)> fieldText;
    std::function<void(QWidget*, const QString&)> type; // as the attendee types
};

const Kind kinds[] = {
    {"MobileTextInput", [](QWidget* p) { return new MobileTextInput(p); },
     [](QWidget* f) { return static_cast<QLineEdit*>(f)->text(); },
     [](QWidget* f, const QString& t) { QTest::keyClicks(f, t); }},
    {"MobileTextArea", [](QWidget* p) { return new MobileTextArea(p); },
     [](QWidget* f) { return static_cast<QPlainTextEdit*>(f)->toPlainText(); },
     [](QWidget* f, const QString& t) { QTest::keyClicks(f, t); }},
};

class MobileInputTest : public ::testing::TestWithParam<Kind> {
protected:
    MobileInputTest()
    {
        host.resize(400, 200);
        wrapper = GetParam().make(&host);
        wrapper->setGeometry(10, 10, 300, 60);
        host.show();
    }

    void tap()
    {
        QWidget* target = wrapper->textInput() ? wrapper->textInput() : wrapper->fakeClickGroup();
        QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(20, 20));
    }
    static void focus(QWidget* w, QEvent::Type type)
    {
        QFocusEvent e(type, Qt::OtherFocusReason);
        QCoreApplication::sendEvent(w, &e);
    }
    QString fieldText() { return GetParam().fieldText(wrapper->textInput()); }

    vx::test::ScopedVirtualClock clock;
    QWidget host;
    MobileTextWrapper* wrapper;
};

// Before any write or tap: the text is unset, and only the tap area with its label exists.
TEST_P(MobileInputTest, StartsUnsetWithTheLabelOnly)
{
    EXPECT_TRUE(wrapper->text().isNull());
    EXPECT_EQ(wrapper->textInput(), nullptr);
    EXPECT_TRUE(wrapper->fakeClickGroup()->isVisibleTo(wrapper));
    wrapper->setText(QStringLiteral("Ada"));
    EXPECT_EQ(wrapper->text(), QStringLiteral("Ada"));
    EXPECT_EQ(wrapper->label()->text(), QStringLiteral("Ada"));
    EXPECT_EQ(wrapper->textInput(), nullptr);
}

// The first tap hides the tap area and opens one field over the whole wrapper, seeded with the
// stored text (empty when unset) and focused on the next frame; a second tap builds no other.
TEST_P(MobileInputTest, TapOpensOneFieldSeededAndFocusedNextFrame)
{
    for (const QString& seed : {QString(), QStringLiteral("Lovelace")}) {
        SCOPED_TRACE(seed.isNull() ? "unset" : "seeded");
        auto* w = GetParam().make(&host);
        w->setGeometry(0, 100, 300, 60);
        w->show();
        if (!seed.isNull())
            w->setText(seed);
        QTest::mouseClick(w->fakeClickGroup(), Qt::LeftButton, {}, QPoint(5, 5));
        ASSERT_NE(w->textInput(), nullptr);
        QWidget* field = w->textInput();
        EXPECT_FALSE(w->fakeClickGroup()->isVisibleTo(w));
        EXPECT_EQ(field->geometry(), w->rect());
        EXPECT_EQ(GetParam().fieldText(field), seed.isNull() ? QString() : seed);
        EXPECT_NE(host.focusWidget(), field);
        clock.runPending();
        EXPECT_EQ(host.focusWidget(), field);
        QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(5, 5));
        EXPECT_EQ(w->textInput(), field);
        EXPECT_EQ(w->findChildren<QWidget*>().count(field), 1);
        delete w;
    }
}

// What the attendee types counts at once, so a form saved while the field still has the focus
// keeps it; a write after the tap leaves the field alone, and its next focus-out writes the
// field's content back.
TEST_P(MobileInputTest, KeepsTheLastEditWithoutWaitingForFocusOut)
{
    wrapper->setText(QStringLiteral("Ada"));
    tap();
    QWidget* field = wrapper->textInput();
    GetParam().type(field, QStringLiteral(" L"));
    EXPECT_EQ(wrapper->text(), QStringLiteral("Ada L"));
    EXPECT_EQ(wrapper->label()->text(), QStringLiteral("Ada L"));

    wrapper->setText(QStringLiteral("Grace"));
    EXPECT_EQ(wrapper->text(), QStringLiteral("Grace"));
    EXPECT_EQ(fieldText(), QStringLiteral("Ada L"));
    focus(field, QEvent::FocusOut);
    EXPECT_EQ(wrapper->text(), QStringLiteral("Ada L"));
}

// Focus comes and goes many times: the field does not move, however long the clock runs.
TEST_P(MobileInputTest, FieldStaysPutAcrossFocusChanges)
{
    tap();
    QWidget* field = wrapper->textInput();
    const QRect at = field->geometry();
    for (int i = 0; i < 3; ++i) {
        focus(field, QEvent::FocusIn);
        clock.advance(1500);
        focus(field, QEvent::FocusOut);
    }
    clock.advance(10000);
    EXPECT_EQ(field->geometry(), at);
    EXPECT_EQ(at.x(), 0);
}

INSTANTIATE_TEST_SUITE_P(BothWrappers, MobileInputTest, ::testing::ValuesIn(kinds),
                         [](const auto& info) { return std::string(info.param.name); });

// The input wrappers before and after a tap.
TEST(MobileInputGallery, Wrappers)
{
    vx::test::ScopedVirtualClock clock;
    QWidget page;
    page.resize(340, 330);
    QPalette palette = page.palette();
    palette.setColor(QPalette::Window, QColor(0xF4F4F4));
    page.setPalette(palette);
    page.setAutoFillBackground(true);
    auto* input = new MobileTextInput(&page);
    input->setGeometry(10, 10, 320, input->height());
    input->setText(QStringLiteral("Ada Lovelace"));
    auto* editing = new MobileTextInput(&page);
    editing->setGeometry(10, 80, 320, editing->height());
    editing->setText(QStringLiteral("ada@example.com"));
    editing->fakeClickHandler();
    auto* area = new MobileTextArea(&page);
    area->setGeometry(10, 150, 320, 80);
    area->setText(QStringLiteral("Tell us about your interests"));
    auto* areaEditing = new MobileTextArea(&page);
    areaEditing->setGeometry(10, 240, 320, 80);
    areaEditing->setText(QStringLiteral("Compilers and looms"));
    areaEditing->fakeClickHandler();
    clock.runPending();
    const QPixmap picture = page.grab();
    ASSERT_FALSE(picture.isNull());
    EXPECT_TRUE(picture.save(QDir(vx::test::galleryDirectory()).filePath(QStringLiteral("mobile_input_wrappers.png"))));
}

} // namespace
