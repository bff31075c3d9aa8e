#include "common/infra/control/ModuleCommand.h"

#include "common/infra/ApplicationFacade.h"
#include "common/infra/control/InfraControlNotificationNames.h"

#include <QPointer>
#include <QWidget>
#include <any>
#include <gtest/gtest.h>

using namespace vx::infra;

namespace {

const vx::platform::mvc::Message<QWidget*> START{QStringLiteral("start_up_test_module")};
const QString STOP = QStringLiteral("unregister_test_module");

// What the command was asked to do, across its instances (one a notification).
QStringList calls;
QWidget* registeredOn = nullptr;

class RecordingModuleCommand : public ModuleCommand {
    VX_QUALIFIED_CLASS("com.kestrova.test.RecordingModuleCommand")
public:
    RecordingModuleCommand() : ModuleCommand(START, STOP) {}
    void registerCommands() override { calls << QStringLiteral("commands"); }
    void registerProxies() override { calls << QStringLiteral("proxies"); }
    void registerMediators(QWidget* view) override
    {
        calls << QStringLiteral("mediators");
        registeredOn = view;
    }
    void unregister() override { calls << QStringLiteral("unregister"); }
};

class ModuleCommandTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        calls.clear();
        registeredOn = nullptr;
        facade = ApplicationFacade::getInstance();
        const auto command = vx::platform::mvc::CommandClass::of<RecordingModuleCommand>();
        for (const QString& name : QStringList{START.name(), STOP, InfraControlNotificationNames::REGISTER_PROXIES})
            facade->registerCommand(name, command);
    }
    void TearDown() override { facade->resetFacade(); }

    std::shared_ptr<ApplicationFacade> facade;
    QWidget module;
};

// The start-up registers commands, then proxies, then mediators on the
// module's view, or on none when the module starts in two steps.
TEST_F(ModuleCommandTest, StartUpRegistersInOrderOnTheModule)
{
    const QStringList order{QStringLiteral("commands"), QStringLiteral("proxies"), QStringLiteral("mediators")};
    struct Case {
        const char* body;
        QWidget* view;
    };
    const Case cases[] = {{"the module", &module}, {"no view yet", nullptr}};
    for (const Case& c : cases) {
        calls.clear();
        registeredOn = reinterpret_cast<QWidget*>(1);
        facade->sendNotification(START, c.view);
        EXPECT_EQ(calls, order) << c.body;
        EXPECT_EQ(registeredOn, c.view) << c.body;
    }
}

// A start-up sent by its plain name with another body is refused before the
// command registers anything.
TEST_F(ModuleCommandTest, StartUpWithAnotherBodyIsRefused)
{
    struct Case {
        const char* body;
        std::any value;
    };
    const Case cases[] = {
        {"guarded widget", QPointer<QWidget>(&module)},
        {"none", std::any()},
        {"not a view", QStringLiteral("module")},
    };
    for (const Case& c : cases) {
        calls.clear();
        EXPECT_THROW(facade->sendNotification(START.name(), c.value), vx::platform::mvc::BodyTypeError) << c.body;
        EXPECT_TRUE(calls.isEmpty()) << c.body;
    }
}

// The unregister undoes, and nothing else; the registration passes stay the base's.
TEST_F(ModuleCommandTest, UnregisterAndPassesGoTheirOwnWay)
{
    facade->sendNotification(STOP);
    EXPECT_EQ(calls, QStringList{QStringLiteral("unregister")});
    calls.clear();
    facade->sendNotification(InfraControlNotificationNames::REGISTER_PROXIES);
    EXPECT_EQ(calls, QStringList{QStringLiteral("proxies")});
}

} // namespace
