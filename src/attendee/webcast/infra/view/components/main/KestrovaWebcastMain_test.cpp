/*
 * Checks the view by itself, with no webcast module, server or model behind it. Each case builds a
 * Screen, drives the view through its public calls, and then looks at the template shown, where
 * the elements sit and which events were recorded. Counting LAYOUT_READY stands in for counting
 * placements, which the view does not expose. The last case also writes a picture of several
 * layouts.
 */
#include "attendee/webcast/infra/view/components/main/KestrovaWebcastMain.h"

#include "attendee/webcast/infra/data/WebcastTemplateConstants.h"
#include "attendee/webcast/infra/view/components/VideoContainer.h"
#include "attendee/webcast/infra/view/templates/DividedFullscreenTemplates.h"
#include "attendee/webcast/infra/view/templates/PrePostWebcast.h"
#include "attendee/webcast/infra/view/templates/SingleContentTemplates.h"
#include "mobile/webcast/mobileTemplates/SideBySideMobile.h"
#include "testsupport/Gallery.h"
#include "testsupport/ScopedVirtualClock.h"

#include <QCoreApplication>
#include <QDir>

#include <gtest/gtest.h>

namespace vx::attendee::webcast {
namespace {

using T = WebcastTemplateConstants;

// A fresh view with a record of the events it raises. Members are built in order and destroyed in
// reverse, so the virtual clock is installed before the view's constructor runs and outlasts its
// destructor.
struct Screen {
    vx::test::ScopedVirtualClock clock;
    KestrovaWebcastMain view;
    QStringList events;

    // The listeners capture this, so a Screen has to stay where it was built and must not be
    // copied or moved.
    Screen()
    {
        for (const QString& type : {KestrovaWebcastMain::LAYOUT_READY, KestrovaWebcastMain::FULLSCREEN_ON,
                                    KestrovaWebcastMain::FULLSCREEN_OFF, KestrovaWebcastMain::FULL_SCREEN_CHANGED})
            view.addEventListener(type, nullptr, [this](platform::ui::Event& e) { events << e.type(); });
    }
    // Whether the widget sits inside the shown template.
    bool inTemplate(QWidget* element) const
    {
        // Looks through every level of nesting and answers false while there is no template. It
        // says nothing about visibility: a hidden element still counts as inside.
        return view.templateSkin() && view.templateSkin()->isAncestorOf(element);
    }
};

// The same name twice makes one template and one placement.
TEST(KestrovaWebcastMainTest, SameTemplateNameIsPlacedOnce)
{
    Screen s;
    s.view.setTemplate(T::PRE_WEBCAST);
    auto* first = s.view.templateSkin();
    s.view.setTemplate(T::PRE_WEBCAST);
    EXPECT_EQ(s.view.templateSkin(), first);
    EXPECT_NE(dynamic_cast<PreWebcastMobile*>(first), nullptr);
    // Comparing the whole list also shows that setting a template raises none of the full-screen
    // events.
    EXPECT_EQ(s.events, QStringList{KestrovaWebcastMain::LAYOUT_READY});
}

// The right-video names reuse the side-by-side layouts with the video on the right.
TEST(KestrovaWebcastMainTest, RightVideoNamesPutTheVideoOnTheRight)
{
    const struct {
        QString name;
        bool onRight;
    } cases[] = {{T::SIDE_BY_SIDE_NORMAL_SLIDE_RIGHT_VIDEO_FULLSCREEN, true}, {T::SIDE_BY_SIDE_NORMAL_SLIDE_FULLSCREEN, false},
                 {T::SIDE_BY_SIDE_WIDE_SLIDE_RIGHT_VIDEO_FULLSCREEN, true}};
    for (const auto& c : cases) {
        // A new view for each name, so a template left by the previous case cannot satisfy the
        // check.
        Screen s;
        s.view.setTemplate(c.name);
        auto* sideBySide = dynamic_cast<SideBySideFullscreen*>(s.view.templateSkin());
        ASSERT_NE(sideBySide, nullptr) << qPrintable(c.name);
        EXPECT_EQ(sideBySide->isVideoOnRight(), c.onRight) << qPrintable(c.name);
    }
}

// The tablet's own names give its talking-head and side-by-side templates,
// the right-video ones with the video on the right.
TEST(KestrovaWebcastMainTest, TabletNamesGiveTheTabletTemplates)
{
    const struct {
        QString name;
        const char* kind;
        bool onRight;
    } cases[] = {{T::TALKING_HEAD, "TalkingHeadMobile", false},
                 {T::SIDE_BY_SIDE_WIDE_SLIDE, "SideBySideWideSlideMobile", false},
                 {T::SIDE_BY_SIDE_WIDE_SLIDE_RIGHT_VIDEO, "SideBySideWideSlideMobile", true},
                 {T::SIDE_BY_SIDE_NORMAL_SLIDE, "SideBySideNormalSlideMobile", false},
                 {T::SIDE_BY_SIDE_NORMAL_SLIDE_RIGHT_VIDEO, "SideBySideNormalSlideMobile", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        Screen s;
        s.view.setTemplate(c.name);
        ASSERT_NE(s.view.templateSkin(), nullptr);
        EXPECT_EQ(s.view.templateSkin()->objectName(), QString::fromLatin1(c.kind));
        // Only a template this cast accepts has a side to check; for another kind the onRight
        // column goes unread.
        if (auto* side = dynamic_cast<mobile::SideBySideMobile*>(s.view.templateSkin())) {
            EXPECT_EQ(side->isVideoOnRight(), c.onRight);
        }
        EXPECT_TRUE(s.inTemplate(s.view.videoContainer()));
    }
}

// The elements move: the next template holds the very same video container,
// slides and questions panel, and the old template is gone.
TEST(KestrovaWebcastMainTest, ElementsMoveFromTemplateToTemplate)
{
    Screen s;
    s.view.setTemplate(T::SINGLE_CONTENT);
    // A QPointer turns null when its object is destroyed, which a plain pointer could not show.
    QPointer<BaseWebcastTemplate> old = s.view.templateSkin();
    QWidget* video = s.view.videoContainer();
    QWidget* slides = s.view.slides();
    QWidget* qna = s.view.qna();
    EXPECT_TRUE(s.inTemplate(video));
    s.view.setTemplate(T::SINGLE_CONTENT_FULLSCREEN);
    // No events are processed in between, so the old template has to be gone by the time
    // setTemplate returns.
    EXPECT_TRUE(old.isNull());
    EXPECT_NE(dynamic_cast<SingleContentFullscreen*>(s.view.templateSkin()), nullptr);
    EXPECT_EQ(s.view.videoContainer(), video);
    EXPECT_EQ(s.view.slides(), slides);
    EXPECT_EQ(s.view.qna(), qna);
    EXPECT_TRUE(s.inTemplate(video));
    EXPECT_EQ(s.events.count(KestrovaWebcastMain::LAYOUT_READY), 2);
}

// A name outside the table keeps the template and places the elements again;
// with no template yet the holder stays empty.
TEST(KestrovaWebcastMainTest, UnknownNameKeepsTheTemplate)
{
    Screen s;
    s.view.setTemplate(QStringLiteral("NO_SUCH_LAYOUT"));
    EXPECT_EQ(s.view.templateSkin(), nullptr);
    s.view.setTemplate(T::POST_WEBCAST);
    auto* shown = s.view.templateSkin();
    s.view.setTemplate(QStringLiteral("NO_SUCH_LAYOUT"));
    EXPECT_EQ(s.view.templateSkin(), shown);
    // One for the unknown name on the empty view, one for POST_WEBCAST and one for the unknown
    // name after it.
    EXPECT_EQ(s.events.count(KestrovaWebcastMain::LAYOUT_READY), 3);
}

// Requests are passed on without filtering repeats: on, on, off gives three events. No
// LAYOUT_READY is among them, so announcing full screen moves nothing.
TEST(KestrovaWebcastMainTest, FullScreenAnnouncementsAndSwitchState)
{
    Screen s;
    s.view.dispatchFullScreen(true);
    s.view.dispatchFullScreen(true);
    s.view.dispatchFullScreen(false);
    EXPECT_EQ(s.events, (QStringList{"FULLSCREEN_ON", "FULLSCREEN_ON", "FULLSCREEN_OFF"}));
    s.view.setCurrentState(T::SLIDES_IN_CENTER);
    EXPECT_EQ(s.view.currentState(), T::SLIDES_IN_CENTER);
    // An empty state is stored like any other rather than ignored, and viewState reads the same
    // value as currentState.
    s.view.setCurrentState(QString());
    EXPECT_EQ(s.view.viewState(), QString());
}

// Leaving the window's full screen is told on the view; entering is not.
TEST(KestrovaWebcastMainTest, LeavingTheWindowsFullScreenIsPassedOn)
{
    Screen s;
    QWidget window;
    s.view.setParent(&window);
    window.show();
    // Giving a widget a new parent hides it, so the view needs its own show even though the window
    // is already visible.
    s.view.show();
    window.setWindowState(Qt::WindowFullScreen);
    EXPECT_EQ(s.events.count(KestrovaWebcastMain::FULL_SCREEN_CHANGED), 0);
    // The count goes from 0 to 1 without any event processing here, so the report must come
    // straight out of the window's state change.
    window.setWindowState(Qt::WindowNoState);
    EXPECT_EQ(s.events.count(KestrovaWebcastMain::FULL_SCREEN_CHANGED), 1);
    // The window is declared after the Screen and is therefore destroyed first. A view still
    // parented to it would be deleted as its child, although it is a member of the Screen.
    s.view.setParent(nullptr);
}

// Each template of the screen with the real video container in it, and the
// full-screen one.
TEST(KestrovaWebcastMainTest, Gallery)
{
    for (const QString& name : {T::SINGLE_CONTENT, T::SINGLE_CONTENT_FULLSCREEN, T::TALKING_HEAD_FULLSCREN,
                                T::SIDE_BY_SIDE_WIDE_SLIDE_FULLSCREEN, T::SIDE_BY_SIDE_NORMAL_SLIDE_RIGHT_VIDEO_FULLSCREEN,
                                T::PRE_WEBCAST, T::POST_WEBCAST, T::EXTERNAL_WEBCAST}) {
        Screen s;
        s.view.resize(1024, 700);
        s.view.setTemplate(name);
        s.view.setCurrentState(T::VIDEO_IN_CENTER);
        s.view.show();
        // Lets the pending layout and paint work run, so that the picture shows the elements in
        // their final places.
        QCoreApplication::processEvents();
        // For the last three names the check passes wherever the video container is, since those
        // screens need not hold it.
        EXPECT_TRUE(s.inTemplate(s.view.videoContainer()) || name == T::PRE_WEBCAST || name == T::POST_WEBCAST
                    || name == T::EXTERNAL_WEBCAST)
            << qPrintable(name);
        // The lower-cased layout name gives each picture its own file. A picture that cannot be
        // written fails the test, because save returns false.
        EXPECT_TRUE(s.view.grab().toImage().save(
            QDir(vx::test::galleryDirectory()).filePath(QStringLiteral("webcast_main_%1.png").arg(name.toLower()))));
    }
}

} // namespace
} // namespace vx::attendee::webcast
