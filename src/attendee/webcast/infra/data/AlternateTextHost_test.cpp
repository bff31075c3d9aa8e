#include "attendee/webcast/infra/data/WebcastInterfaces.h"

#include "platform/ui/Scale.h"
#include "testsupport/ScopedVirtualClock.h"

#include <QPlainTextEdit>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

namespace vx::attendee::webcast {
namespace {

// A box as the panels have one: a frame around a text area.
class Box : public QWidget, public TransferableTextContainerI {
public:
    Box()
    {
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(text);
    }
    QWidget* textField() override { return text; }
    void setContainerVisible(bool visible) override { frames << visible; }

    QPlainTextEdit* text = new QPlainTextEdit;
    QList<bool> frames;
};

class AlternateTextHostTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        application.resize(2560, 1600);
        application.show();
    }

    vx::test::ScopedVirtualClock clock;
    QWidget application;
    AlternateTextHost host{&application};
};

// The box goes over the application at its place, with its frame, and its
// text takes the focus one frame later with the caret after the text.
TEST_F(AlternateTextHostTest, LiftsTheBoxAndFocusesItsTextOnTheNextFrame)
{
    QWidget panel;
    auto* box = new Box;
    box->setParent(&panel);
    box->text->setPlainText(QStringLiteral("#event "));
    box->text->moveCursor(QTextCursor::Start);
    host.addAltTextElement(box);
    EXPECT_EQ(box->parentWidget(), &application);
    EXPECT_EQ(box->geometry(), QRect(640, platform::ui::scaled(20), 1280, 800 - platform::ui::scaled(140)));
    EXPECT_EQ(box->frames, QList<bool>{true});
    EXPECT_EQ(host.lifted(), box);
    EXPECT_EQ(box->text->textCursor().position(), 0);
    clock.runPending();
    EXPECT_EQ(box->text->textCursor().position(), 7);
    EXPECT_FALSE(box->text->textCursor().hasSelection());
    delete box;
}

// Giving back hides the frame and returns the box once; a second ask, or
// lifting none, changes nothing.
TEST_F(AlternateTextHostTest, GivesTheBoxBackOnce)
{
    host.addAltTextElement(nullptr);
    EXPECT_EQ(host.removeAltTextElement(), nullptr);
    auto* box = new Box;
    host.addAltTextElement(box);
    EXPECT_EQ(host.removeAltTextElement(), box);
    EXPECT_EQ(box->frames, (QList<bool>{true, false}));
    EXPECT_EQ(box->parentWidget(), nullptr);
    EXPECT_EQ(host.removeAltTextElement(), nullptr);
    delete box;
}

} // namespace
} // namespace vx::attendee::webcast
