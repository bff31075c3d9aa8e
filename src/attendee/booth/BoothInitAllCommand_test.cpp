#include "attendee/booth/BoothInitAllCommand.h"
#include "common/infra/ApplicationFacade.h"
#include "platform/mvc/Notification.h"

#include <gtest/gtest.h>

namespace vx::attendee::booth {
namespace {

QStringList ran;

class KioskCommand : public platform::mvc::SimpleCommand {
    VX_QUALIFIED_CLASS("com.kestrova.test.KioskCommand")
public:
    void execute(const platform::mvc::Notification& n) override { ran << QStringLiteral("kiosk ") + n.getName(); }
};

class OwnCommand : public platform::mvc::SimpleCommand {
    VX_QUALIFIED_CLASS("com.kestrova.test.OwnCommand")
public:
    void execute(const platform::mvc::Notification& n) override { ran << QStringLiteral("own ") + n.getName(); }
};

struct Form {
    const char* name;
    bool kioskFirst;
    bool kioskBuiltIn;
    QStringList expected;
};

// Stands for a booth form's init-all: the kiosk's class is null when the kiosk is not built in.
class InitAll : public BoothInitAllCommand {
    VX_QUALIFIED_CLASS("com.kestrova.test.InitAll")
public:
    static inline Form form;

protected:
    void initializeMacroCommand() override
    {
        const auto kiosk =
            form.kioskBuiltIn ? platform::mvc::CommandClass::of<KioskCommand>() : platform::mvc::CommandClass();
        const auto own = platform::mvc::CommandClass::of<OwnCommand>();
        if (form.kioskFirst)
            addSubCommands({kiosk, own});
        else
            addSubCommands({own, kiosk});
    }
};

class BoothInitAll : public ::testing::TestWithParam<Form> {};

// Each notification runs the form's commands in the form's order with that
// notification; a kiosk that is not built in is left out, the booth's own
// command still runs.
TEST_P(BoothInitAll, RunsTheFormsCommandsInItsOrder)
{
    InitAll::form = GetParam();
    ran.clear();
    const auto facade = infra::ApplicationFacade::getInstance();
    for (const QString& name : {QStringLiteral("start_up_booth"), QStringLiteral("unregister_booth")}) {
        facade->registerCommand(name, platform::mvc::CommandClass::of<InitAll>());
        facade->sendNotification(name);
    }
    facade->resetFacade();
    EXPECT_EQ(ran, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    , BoothInitAll,
    ::testing::Values(Form{"KioskFirst", true, true,
                           {"kiosk start_up_booth", "own start_up_booth", "kiosk unregister_booth",
                            "own unregister_booth"}},
                      Form{"KioskLast", false, true,
                           {"own start_up_booth", "kiosk start_up_booth", "own unregister_booth",
                            "kiosk unregister_booth"}},
                      Form{"NoKiosk", true, false, {"own start_up_booth", "own unregister_booth"}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace vx::attendee::booth
