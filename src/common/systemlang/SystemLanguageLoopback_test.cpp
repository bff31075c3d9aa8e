// The language choice end to end: the client on the sample event, the
// language popup answered with the mouse, the choice stored by the sample
// server over loopback and the client started again in that language.
#include "attendee/networking/control/NetworkingAttendeeCommand.h"
#include "common/infra/model/CaptionDictionary.h"
#include "common/systemlang/SystemLanguageNotificationNames.h"
#include "common/systemlang/view/components/SystemLanguageSelection.h"
#include "platform/ui/Button.h"
#include "platform/ui/Effect.h"
#include "testsupport/GalleryContent.h"
#include "testsupport/VenueLoopback.h"

namespace vx::common::systemlang {
namespace {

class SystemLanguageLoopback : public vx::test::VenueLoopback {
protected:
    void registerFeatures(platform::mvc::ClientContext& context) override
    {
        attendee::networking::registerNetworking(context);
    }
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
        // Once nothing veils it: the networking bar's calls raise the busy flower.
        EXPECT_TRUE(pump([&] {
            return (view = shownPopup()) && view->rowCount() == 2 && windowButton("selectBtn")
                   && reachable(view->row(1)) && reachable(windowButton("selectBtn"));
        }));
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

// What the screen says follows the language chosen, and back: Deutsch turns
// the header and the networking bar German with the rest, and English
// chosen after it brings every English text back, none left German.
TEST_F(SystemLanguageLoopback, TheScreenSaysEachLanguageChosenAndBack)
{
    open();
    ASSERT_FALSE(HasFatalFailure());
    const auto choose = [&](int row, const QString& locale) {
        const int before = signIns();
        SystemLanguageSelection* view = openPopup();
        ASSERT_TRUE(view);
        ASSERT_EQ(view->row(row)->data().locale, locale);
        ASSERT_TRUE(press(view->row(row)));
        ASSERT_TRUE(press(windowButton("selectBtn")));
        ASSERT_TRUE(pump([&] {
            return signIns() > before && access().appRunning() && currentLocation() == QStringLiteral("LOC_MAIN_HALL_1")
                   && platform::remoting::test::networkIdle();
        })) << qPrintable(operations().join(QLatin1Char(' ')));
        platform::ui::Effect::finishAll();
    };
    const auto directoryLabel = [&] {
        auto* button = application->findChild<platform::ui::Button*>(QStringLiteral("_directory"));
        return button ? button->label() : QString();
    };
    EXPECT_EQ(directoryLabel(), QStringLiteral("Directory"));

    choose(1, QStringLiteral("de_DE"));
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(directoryLabel(), QStringLiteral("Verzeichnis"));
    // Whole: the header's row made room for the longer word.
    auto* directory = application->findChild<platform::ui::Button*>(QStringLiteral("_directory"));
    ASSERT_TRUE(directory);
    EXPECT_GE(directory->width(), directory->sizeHint().width());
    EXPECT_TRUE(vx::test::showsText(application.get(), QStringLiteral("Besucher")));

    choose(0, QStringLiteral("en_US"));
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(directoryLabel(), QStringLiteral("Directory"));
    EXPECT_FALSE(vx::test::showsText(application.get(), QStringLiteral("Besucher")));
    EXPECT_EQ(infra::caption("headerComponent.directory", "Directory"), QStringLiteral("Directory"));
    SystemLanguageSelection* view = openPopup();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->selectedValue(), QStringLiteral("en_US"));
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
