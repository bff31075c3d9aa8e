// The language choice end to end: the client on the sample event, the
// language popup answered with the mouse, the choice stored by the sample
// server over loopback and the client started again in that language.
#include "common/infra/model/CaptionDictionary.h"
#include "common/systemlang/SystemLanguageNotificationNames.h"
#include "common/systemlang/view/components/SystemLanguageSelection.h"
#include "testsupport/VenueLoopback.h"

namespace vx::common::systemlang {
namespace {

class SystemLanguageLoopback : public vx::test::VenueLoopback {
protected:
    void SetUp() override
    {
        VenueLoopback::SetUp();
        // As the desktop client runs: a restart reloads the event in place.
        context->get<mobile::ShellSettings>().restartsInPlace = true;
    }

    SystemLanguageSelection* shownPopup() const
    {
        for (auto* view : application->findChildren<SystemLanguageSelection*>())
            if (view->isVisible())
                return view;
        return nullptr;
    }
    QWidget* windowButton(const QString& id) const
    {
        for (auto* button : application->findChildren<QWidget*>(id))
            if (button->isVisible())
                return button;
        return nullptr;
    }
    SystemLanguageSelection* openPopup()
    {
        facade()->sendNotification(SystemLanguageNotificationNames::OPEN_SYSTEM_LANGUAGE_SELECTION_POPUP);
        SystemLanguageSelection* view = nullptr;
        EXPECT_TRUE(pump([&] { return (view = shownPopup()) && view->rowCount() == 2 && windowButton("selectBtn"); }));
        return view;
    }
    int signIns() const { return int(callsTo(QStringLiteral("initMobileClientWithDetection")).size()); }
};

// Deutsch and Select: the server stores the locale, the popup goes with the
// client it was in, and the client comes back signed in with German captions.
TEST_F(SystemLanguageLoopback, ChoosingAnotherLanguageRestartsTheClientInIt)
{
    open();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(infra::caption("main.hall.title", "?"), QStringLiteral("Main Hall"));
    const int before = signIns();
    SystemLanguageSelection* view = openPopup();
    ASSERT_TRUE(view);
    ASSERT_EQ(view->row(1)->data().locale, QStringLiteral("de_DE"));
    ASSERT_TRUE(press(view->row(1)));
    EXPECT_EQ(view->selectedValue(), QStringLiteral("de_DE"));
    ASSERT_TRUE(press(windowButton("selectBtn")));

    ASSERT_TRUE(pump([&] {
        return signIns() > before && access().appRunning() && currentLocation() == QStringLiteral("LOC_MAIN_HALL_1")
               && platform::remoting::test::networkIdle();
    })) << qPrintable(operations().join(QLatin1Char(' ')));
    const auto stored = callsTo(QStringLiteral("setMyLocale"));
    ASSERT_EQ(stored.size(), 1);
    EXPECT_EQ(stored[0].arguments.value(0).toString(), QStringLiteral("de_DE"));
    EXPECT_EQ(infra::caption("main.hall.title", "?"), QStringLiteral("Haupthalle"));
    EXPECT_EQ(shownPopup(), nullptr) << "the popup went with the client it was opened in";
    EXPECT_TRUE(browser.opened.isEmpty()) << "nothing opens outside";
    EXPECT_FALSE(access().exitPending());

    // The new client offers the language now in force as the chosen one.
    view = openPopup();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->selectedValue(), QStringLiteral("de_DE"));
}

// Select with the language in force closes the popup and stores nothing.
TEST_F(SystemLanguageLoopback, SelectingTheLanguageInForceOnlyCloses)
{
    open();
    ASSERT_FALSE(HasFatalFailure());
    const int before = signIns();
    SystemLanguageSelection* view = openPopup();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->selectedValue(), QStringLiteral("en_US"));
    ASSERT_TRUE(press(windowButton("selectBtn")));
    ASSERT_TRUE(pump([&] { return !shownPopup(); }));
    EXPECT_TRUE(callsTo(QStringLiteral("setMyLocale")).isEmpty());
    EXPECT_EQ(signIns(), before);
}

} // namespace
} // namespace vx::common::systemlang
