/*
 * Checks the module's start and removal through the real application facade, with a command that
 * records what it is run for. Static lists hold the notification names and the views in order, and
 * the tests compare them with the expected sequence after each step. The fixture empties the lists
 * before each test and resets the facade after it, because both outlive a single test. The cases
 * cover the one-step and two-step starts, the wait for a picture, the location that follows, and a
 * module replaced by its own kind.
 */
#include "attendee/infra/view/BaseModule.h"

#include "attendee/infra/AttendeeNotificationNames.h"
#include "common/infra/ApplicationFacade.h"
#include "common/infra/model/ChangeLocationPayload.h"
#include "common/infra/view/components/SmartModuleLoader.h"
#include "mobile/infra/MobileAccessLayer.h"
#include "platform/mvc/NotificationTable.h"
#include "platform/ui/ImageView.h"

#include <gtest/gtest.h>

namespace vx::attendee {
namespace {

const platform::mvc::Message<QWidget*> START{QStringLiteral("start_test")};
const QString UNREGISTER = QStringLiteral("unregister_test");
const platform::mvc::Message<QWidget*> MEDIATORS{QStringLiteral("mediators_test")};

// Records each notification it runs for, and the view each start-up and
// register-mediators carries.
class RecordingCommand : public platform::mvc::SimpleCommand {
    VX_QUALIFIED_CLASS("com.kestrova.test.RecordingCommand")
public:
    void execute(const platform::mvc::Notification& n) override
    {
        // Recorded before the dispatch, so the unregister notification, whose handler is empty,
        // shows up here too, while bodies grows only for notifications that carry a view.
        runs << n.getName();
        static const auto table = platform::mvc::NotificationTable<RecordingCommand>()
                                      .on(START, [](RecordingCommand&, QWidget* view) { bodies << view; })
                                      .on(MEDIATORS, [](RecordingCommand&, QWidget* view) { bodies << view; })
                                      .on(UNREGISTER, [](RecordingCommand&) {});
        table.dispatch(*this, n);
    }
    // Static because the facade is given the command's class and not an object, so a test has no
    // instance to read the results from.
    static inline QStringList runs;
    static inline QList<QWidget*> bodies;
};

class Module : public BaseModule {
public:
    using BaseModule::BaseModule;
};

class LocationModule : public ::testing::Test {
protected:
    void SetUp() override
    {
        RecordingCommand::runs.clear();
        RecordingCommand::bodies.clear();
        // init fixes the size only when the device is not a phone, so the size check in the
        // one-step test depends on this.
        mobile::DeviceFacts::setIsPhone(false);
    }
    void TearDown() override { infra::ApplicationFacade::getInstance()->resetFacade(); }
    const platform::mvc::CommandClass command = platform::mvc::CommandClass::of<RecordingCommand>();
};

// A one-step start sends the start-up with the module itself as body; removal unregisters once and unbinds all.
TEST_F(LocationModule, OneStepStartAndRemoval)
{
    auto* module = new Module;
    module->init(START, UNREGISTER, command);
    EXPECT_EQ(module->size(), QSize(BaseModule::MODULE_WIDTH, BaseModule::MODULE_HEIGHT));
    // An assertion that stops the test, because the next line indexes bodies, which is empty if
    // the start-up never ran.
    ASSERT_EQ(RecordingCommand::runs, QStringList{START});
    EXPECT_EQ(RecordingCommand::bodies[0], module);
    // The module has no parent, so no parent change comes first and the destructor alone must do
    // the unregistering.
    delete module;
    EXPECT_EQ(RecordingCommand::runs, (QStringList{START, UNREGISTER}));
    const auto facade = infra::ApplicationFacade::getInstance();
    EXPECT_FALSE(facade->hasCommand(START));
    EXPECT_FALSE(facade->hasCommand(UNREGISTER));
    // With the name unbound this must reach no command: the count stays at 2, the START and
    // UNREGISTER already recorded.
    facade->sendNotification(START, static_cast<QWidget*>(nullptr));
    EXPECT_EQ(RecordingCommand::runs.size(), 2);
}

// The two-step start sends the start-up without a view (null) first, then the register-mediators with ui.
TEST_F(LocationModule, TwoStepStartSendsMediatorsWithUi)
{
    // Declared before the module and kept on the stack, so it is still alive when the module is
    // deleted.
    QWidget ui;
    auto* module = new Module;
    module->init(START, UNREGISTER, command, &ui, MEDIATORS);
    EXPECT_EQ(RecordingCommand::runs, (QStringList{START, MEDIATORS}));
    EXPECT_EQ(RecordingCommand::bodies, (QList<QWidget*>{nullptr, &ui}));
    delete module;
    EXPECT_FALSE(infra::ApplicationFacade::getInstance()->hasCommand(MEDIATORS));
}

// One way of starting a module; waitsForPicture has meaning only with twoStep, since init looks at
// the loader only when a register-mediators notification is given.
struct StartKind {
    const char* name;
    bool twoStep;
    bool waitsForPicture;
};

class LocationModuleStarts : public LocationModule, public ::testing::WithParamInterface<StartKind> {};

// A module made for a location gives it by ENTER_LOCATION right after the
// notification that makes its mediators, however its start goes, so that
// they are there to take it; a module made for none gives nothing.
TEST_P(LocationModuleStarts, GiveTheirLocationOnceTheMediatorsAreThere)
{
    const auto facade = infra::ApplicationFacade::getInstance();
    QList<std::shared_ptr<infra::ChangeLocationPayload>> given;
    // The observer writes "enter" into the same list as the command, so a single comparison proves
    // the order between the two and not just that both happened.
    facade->registerObserver(AttendeeNotificationNames::ENTER_LOCATION, this,
                             [&](const std::shared_ptr<infra::ChangeLocationPayload>& location) {
                                 RecordingCommand::runs << QStringLiteral("enter");
                                 given << location;
                             });
    const auto booth =
        std::make_shared<infra::ChangeLocationPayload>(QStringLiteral("BOOTH_1"), QStringLiteral("BOOTH"), 6);
    // One picture serves both passes. The first module must have dropped its listener by the
    // second dispatch, as it is deleted by then.
    platform::ui::Component picture;
    for (const bool madeForALocation : {true, false}) {
        SCOPED_TRACE(madeForALocation ? "made for a location" : "made for none");
        RecordingCommand::runs.clear();
        given.clear();
        auto* module = new Module;
        if (madeForALocation)
            module->setLocation(booth);
        module->init(START, UNREGISTER, command, nullptr,
                     GetParam().twoStep ? std::optional{MEDIATORS} : std::nullopt,
                     GetParam().waitsForPicture ? &picture : nullptr);
        if (GetParam().waitsForPicture) {
            // init has returned, but the mediators' notification and the location are both held
            // back until the picture reports completion.
            EXPECT_EQ(RecordingCommand::runs, QStringList{START}) << "nothing more before the picture";
            platform::ui::Event complete(QString::fromLatin1(platform::ui::ImageView::COMPLETE));
            picture.dispatchEvent(complete);
        }
        // For TwoStepAfterThePicture with a location this builds START, MEDIATORS, "enter"; for
        // OneStep without one, START alone.
        QStringList expected{START};
        if (GetParam().twoStep)
            expected << MEDIATORS;
        if (madeForALocation)
            expected << QStringLiteral("enter");
        EXPECT_EQ(RecordingCommand::runs, expected);
        // Shared pointers compare by address, so this asks for the very payload that was set, not
        // an equal copy.
        EXPECT_EQ(given, madeForALocation ? QList{booth} : QList<std::shared_ptr<infra::ChangeLocationPayload>>{});
        // Deleting inside the loop frees the names; otherwise the second pass would be refused
        // when its init binds them again.
        delete module;
    }
}

// The last argument turns each kind's name into the test's suffix; GoogleTest accepts only
// letters, digits and underscores there, so the names have no spaces.
INSTANTIATE_TEST_SUITE_P(, LocationModuleStarts,
                         ::testing::Values(StartKind{"OneStep", false, false}, StartKind{"TwoStep", true, false},
                                           StartKind{"TwoStepAfterThePicture", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Entering the same kind of location twice: the loader removes the old module first, so the new one binds without refusal; on a phone the size is left alone.
TEST_F(LocationModule, SameKindTwiceThroughTheLoader)
{
    // Set before the loader builds anything, because init reads the device kind while the module
    // is being constructed.
    mobile::DeviceFacts::setIsPhone(true);
    infra::SmartModuleLoader loader;
    loader.resize(300, 200);
    // Starts itself in its constructor, since the loader creates the object from its type and the
    // test gets no chance to call init in between.
    struct Started : Module {
        Started()
        {
            init(START, UNREGISTER, platform::mvc::CommandClass::of<RecordingCommand>());
        }
    };
    const auto type = infra::ModuleType::of<Started>(QStringLiteral("Started"));
    loader.setSource(type);
    EXPECT_EQ(loader.module()->size(), QSize(300, 200));
    // The facade raises on a name already bound, so this passes only if the first module has let
    // go of its names before the second is constructed.
    EXPECT_NO_THROW(loader.setSource(type));
    // UNREGISTER stands between the two starts, which shows the order of the swap; the second
    // module is still loaded, so no second UNREGISTER is there yet.
    EXPECT_EQ(RecordingCommand::runs, (QStringList{START, UNREGISTER, START}));
    // The flag is static and would otherwise carry over into tests outside this fixture.
    mobile::DeviceFacts::setIsPhone(false);
}

} // namespace
} // namespace vx::attendee
