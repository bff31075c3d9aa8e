#include "attendee/infra/view/BaseModule.h"

#include "common/infra/ApplicationFacade.h"
#include "common/infra/view/components/SmartModuleLoader.h"
#include "mobile/infra/MobileAccessLayer.h"
#include "platform/mvc/NotificationTable.h"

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
        runs << n.getName();
        static const auto table = platform::mvc::NotificationTable<RecordingCommand>()
                                      .on(START, [](RecordingCommand&, QWidget* view) { bodies << view; })
                                      .on(MEDIATORS, [](RecordingCommand&, QWidget* view) { bodies << view; })
                                      .on(UNREGISTER, [](RecordingCommand&) {});
        table.dispatch(*this, n);
    }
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
    ASSERT_EQ(RecordingCommand::runs, QStringList{START});
    EXPECT_EQ(RecordingCommand::bodies[0], module);
    delete module;
    EXPECT_EQ(RecordingCommand::runs, (QStringList{START, UNREGISTER}));
    const auto facade = infra::ApplicationFacade::getInstance();
    EXPECT_FALSE(facade->hasCommand(START));
    EXPECT_FALSE(facade->hasCommand(UNREGISTER));
    facade->sendNotification(START, static_cast<QWidget*>(nullptr));
    EXPECT_EQ(RecordingCommand::runs.size(), 2);
}

// The two-step start sends the start-up without a view (null) first, then the register-mediators with ui.
TEST_F(LocationModule, TwoStepStartSendsMediatorsWithUi)
{
    QWidget ui;
    auto* module = new Module;
    module->init(START, UNREGISTER, command, &ui, MEDIATORS);
    EXPECT_EQ(RecordingCommand::runs, (QStringList{START, MEDIATORS}));
    EXPECT_EQ(RecordingCommand::bodies, (QList<QWidget*>{nullptr, &ui}));
    delete module;
    EXPECT_FALSE(infra::ApplicationFacade::getInstance()->hasCommand(MEDIATORS));
}

// Entering the same kind of location twice: the loader removes the old module first, so the new one binds without refusal; on a phone the size is left alone.
TEST_F(LocationModule, SameKindTwiceThroughTheLoader)
{
    mobile::DeviceFacts::setIsPhone(true);
    infra::SmartModuleLoader loader;
    loader.resize(300, 200);
    struct Started : Module {
        Started()
        {
            init(START, UNREGISTER, platform::mvc::CommandClass::of<RecordingCommand>());
        }
    };
    const auto type = infra::ModuleType::of<Started>(QStringLiteral("Started"));
    loader.setSource(type);
    EXPECT_EQ(loader.module()->size(), QSize(300, 200));
    EXPECT_NO_THROW(loader.setSource(type));
    EXPECT_EQ(RecordingCommand::runs, (QStringList{START, UNREGISTER, START}));
    mobile::DeviceFacts::setIsPhone(false);
}

} // namespace
} // namespace vx::attendee
