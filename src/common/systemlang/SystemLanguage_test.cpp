#include "attendee/infra/model/AttendeeMainApplicationProxy.h"
#include "common/infra/control/InfraControlNotificationNames.h"
#include "common/infra/model/CaptionDictionary.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "common/infra/view/popup/PopupTestSupport.h"
#include "common/systemlang/control/SystemLanguageCommand.h"
#include "common/systemlang/SystemLanguageNotificationNames.h"
#include "common/systemlang/view/components/SystemLanguageSelection.h"
#include "common/systemlang/view/mediators/SystemLanguageSelectionMediator.h"
#include "platform/runtime/RunningDevice.h"
#include "platform/ui/Button.h"
#include "proxy/flashproxy/features/exhibition/pub/ExhibitionRecords.h"
#include "proxy/flashproxy/features/user/impl/UserServiceProxy.h"
#include "proxy/flashproxy/infra/data/InfraRecords.h"
#include "testsupport/GalleryContent.h"
#include "testsupport/ScopedDevice.h"

#include <QMouseEvent>

using namespace vx::common::systemlang;
using namespace vx::infra;
using namespace vx::infra::test;
using Names = SystemLanguageNotificationNames;

namespace {

class RecordingUsers : public vx::flashproxy::user::UserServiceProxy {
public:
    void setMyLocale(const std::shared_ptr<vx::flashproxy::user::SetMyLocaleHandlerInterface>& handler,
                     const QString& locale) override
    {
        calls << locale;
        lastHandler = handler;
    }
    QStringList calls;
    std::shared_ptr<vx::flashproxy::user::SetMyLocaleHandlerInterface> lastHandler;
};

class SystemLanguageTest : public PopupFixture {
protected:
    vx::test::ScopedDevice device; // put back when the test ends
    SystemLanguageTest()
    {
        vx::platform::runtime::RunningDevice::setIsPhone(false);
        // The popup's own texts, whatever language a test before left loaded.
        CaptionDictionary::instance().loadDictionary({{QStringLiteral("common.systemlang.title"), QString()},
                                                      {QStringLiteral("common.systemLanguage.Select"), QString()},
                                                      {QStringLiteral("common.systemLanguage.Cancel"), QString()}});
        SessionRecord session;
        session.insert(QStringLiteral("language"), QStringLiteral("en"));
        session.insert(QStringLiteral("country"), QStringLiteral("US"));
        session.insert(QStringLiteral("kestrovaDynamicURL"), QStringLiteral("https://dyn.example"));
        facade->registerProxy(std::make_shared<FlashVarsProxy>(session));
        users = std::make_shared<RecordingUsers>();
        facade->registerProxy(users);
        auto command = std::make_shared<SystemLanguageCommand>();
        command->registerProxies();
        command->registerCommands();
        record(InfraControlNotificationNames::RESTART_APPLICATION);
    }

    void venueLocales(const QStringList& locales)
    {
        auto main = std::make_shared<vx::attendee::AttendeeMainApplicationProxy>();
        facade->registerProxy(main);
        auto init = std::make_shared<vx::flashproxy::exhibition::TrovInitDataFDTO>();
        for (const QString& code : locales) {
            auto l = std::make_shared<vx::flashproxy::LocaleInfoFDTO>();
            l->locale = code;
            l->displayName = QStringLiteral("Language ") + code;
            init->supportedLocales << l;
        }
        static_cast<vx::flashproxy::exhibition::InitializeTrovHandlerInterface&>(*main).initializeTrovHandleReturn(init);
    }
    SystemLanguageSelection* open()
    {
        send(Names::OPEN_SYSTEM_LANGUAGE_SELECTION_POPUP);
        frames();
        return windows().isEmpty() ? nullptr : qobject_cast<SystemLanguageSelection*>(windows().last()->content());
    }
    void tapRow(SystemLanguageSelection* view, int index)
    {
        QWidget* row = view->row(index);
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(3, 3), row->mapToGlobal(QPointF(3, 3)), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(row, &release);
    }
    void press(const QString& label)
    {
        for (QWidget* button : windows().last()->buttons()) {
            auto* b = qobject_cast<vx::platform::ui::Button*>(button);
            if (b && b->label() == label) {
                b->click();
                frames();
                return;
            }
        }
        ADD_FAILURE() << "no button " << label.toStdString();
    }

    std::shared_ptr<RecordingUsers> users;
};

} // namespace

// The attendee's locale is marked; Select with it closes the popup without a
// call; another locale makes one call, whose answer restarts the client.
TEST_F(SystemLanguageTest, SelectStoresAndRestarts)
{
    venueLocales({"de_DE", "en_US", "fr_FR"});
    SystemLanguageSelection* view = open();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(windows().last()->title(), QStringLiteral("Select a Language"));
    EXPECT_EQ(view->selectedValue(), QStringLiteral("en_US"));
    press("Select");
    EXPECT_TRUE(users->calls.isEmpty());
    EXPECT_TRUE(windows().isEmpty());

    view = open();
    ASSERT_NE(view, nullptr);
    open();
    EXPECT_EQ(windows().size(), 1);
    tapRow(view, 2);
    EXPECT_EQ(view->selectedValue(), QStringLiteral("fr_FR"));
    press("Select");
    EXPECT_EQ(users->calls, QStringList({"fr_FR"}));
    EXPECT_EQ(windows().size(), 1) << "open while the call is out";
    EXPECT_TRUE(sent.isEmpty());
    users->lastHandler->setMyLocaleHandleReturn();
    EXPECT_EQ(sent, QStringList({InfraControlNotificationNames::RESTART_APPLICATION}));
}

// Case counts: "en_us" marks nothing; Cancel closes.
TEST_F(SystemLanguageTest, ExactMatchAndCancel)
{
    venueLocales({"en_us", "de_DE"});
    SystemLanguageSelection* view = open();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->selectedValue(), QString());
    press("Cancel");
    EXPECT_TRUE(windows().isEmpty());
    EXPECT_TRUE(users->calls.isEmpty());
}

// Tablets: one column up to 8 locales, two from 9; phones: one and only Select.
TEST_F(SystemLanguageTest, ColumnsAndButtons)
{
    for (const int count : {8, 9}) {
        QStringList locales;
        for (int i = 0; i < count; ++i)
            locales << QStringLiteral("l%1_C").arg(i);
        venueLocales(locales);
        SystemLanguageSelection* view = open();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->columns(), count < 9 ? 1 : 2);
        EXPECT_EQ(windows().last()->buttons().size(), 2);
        if (count == 9)
            renderToGallery(windows().last(), QStringLiteral("system_language_tablet"));
        press("Cancel");
        facade->removeProxy(InfraModelProxiesNames::MAIN_APPLICATION_PROXY);
    }
    SystemLanguageSelection phone(true);
    EXPECT_EQ(phone.popupButtons().size(), 1);
    phone.setColumns(2);
    EXPECT_EQ(phone.columns(), 1);
}
