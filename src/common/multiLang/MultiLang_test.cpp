#include "common/infra/control/InfraControlNotificationNames.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "common/infra/model/proxies/InitInfoProxy.h"
#include "common/infra/view/popup/PopupTestSupport.h"
#include "common/multiLang/MultiLangCommand.h"
#include "common/multiLang/view/MultiLanguageSelection.h"
#include "common/multiLang/view/MultiLanguageSelectionMediator.h"
#include "platform/runtime/StorageDirectory.h"
#include "platform/ui/Button.h"
#include "platform/ui/Icon.h"
#include "platform/ui/WidgetList.h"
#include "proxy/flashproxy/infra/data/ConnectResult.h"
#include "proxy/flashproxy/infra/data/InfraRecords.h"
#include "testsupport/GalleryContent.h"
#include "testsupport/IconFiles.h"

#include <QAbstractItemModel>
#include <QDirIterator>
#include <QMouseEvent>
#include <QTemporaryDir>

using namespace vx::common::multiLang;
using namespace vx::infra;
using namespace vx::infra::test;
using Names = InfraControlNotificationNames;

namespace {

std::shared_ptr<vx::flashproxy::MultilangEntity> locale(const QString& language, const QString& country,
                                                        const QString& name)
{
    auto entry = std::make_shared<vx::flashproxy::MultilangEntity>();
    entry->language = language;
    entry->country = country;
    entry->localeName = name;
    return entry;
}

class MultiLangTest : public PopupFixture {
protected:
    MultiLangTest()
    {
        vx::platform::runtime::StorageDirectory::setOverride(tmp.path());
        registerSession(QStringLiteral("Attendee"), false);
        facade->registerCommand(Names::OPEN_MULTI_LANGUAGE_WINDOW, vx::platform::mvc::CommandClass::of<MultiLangCommand>());
        record(Names::MULTI_LANGUAGE_SETTINGS_CHANGED);
        startEvent({locale("en", "US", "English"), locale("de", "DE", "Deutsch"), locale("fr", "FR", "Français")});
    }
    ~MultiLangTest() override { vx::platform::runtime::StorageDirectory::setOverride({}); }

    // A start of the client on an event with these locales.
    void startEvent(QList<std::shared_ptr<vx::flashproxy::MultilangEntity>> entries)
    {
        if (facade->hasProxy(InfraModelProxiesNames::INIT_INFO_PROXY))
            facade->removeProxy(InfraModelProxiesNames::INIT_INFO_PROXY);
        auto info = std::make_shared<vx::flashproxy::InitInfo>();
        info->localeEntries = std::move(entries);
        facade->registerProxy(std::make_shared<InitInfoProxy>(info));
    }
    MultiLanguageSelection* open()
    {
        send(Names::OPEN_MULTI_LANGUAGE_WINDOW, static_cast<QWidget*>(&frame));
        frames();
        return windows().isEmpty() ? nullptr : qobject_cast<MultiLanguageSelection*>(windows().last()->content());
    }
    void tapBox(MultiLanguageSelection* view, int row)
    {
        auto* item = qobject_cast<MultiLanguageSelectionItem*>(view->list()->rowWidget(row));
        ASSERT_NE(item, nullptr);
        const QPointF at = item->boxRect().center();
        QMouseEvent release(QEvent::MouseButtonRelease, at, item->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QCoreApplication::sendEvent(item, &release);
    }
    void saveChanges()
    {
        auto* save = qobject_cast<vx::platform::ui::Button*>(windows().last()->buttons().value(0));
        ASSERT_NE(save, nullptr);
        EXPECT_EQ(save->label(), QStringLiteral("Save Changes"));
        save->click();
        frames();
    }
    std::shared_ptr<InitInfoProxyI> locales()
    {
        return facade->retrieveProxyAs<InitInfoProxyI>(InfraModelProxiesNames::INIT_INFO_PROXY);
    }
    QList<bool> ticks(MultiLanguageSelection* view)
    {
        QList<bool> t;
        for (const auto& row : view->rows())
            t << row.selected;
        return t;
    }

    QTemporaryDir tmp;
};

} // namespace

// The first locale shows ticked and fixed; ticking the third and saving
// stores all three and announces the change once; the next opening, and the
// next start, show the saved ticks.
TEST_F(MultiLangTest, TickSaveAndReopen)
{
    MultiLanguageSelection* view = open();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(windows().last()->title(), QStringLiteral("Multi Language Selection"));
    ASSERT_EQ(view->rows().size(), 3);
    EXPECT_EQ(ticks(view), QList<bool>({true, false, false}));
    EXPECT_FALSE(view->rows().at(0).enabled);
    EXPECT_TRUE(view->rows().at(2).enabled);
    EXPECT_EQ(view->rows().at(2).id, QStringLiteral("fr_FR"));
    tapBox(view, 0);
    tapBox(view, 2);
    EXPECT_EQ(ticks(view), QList<bool>({true, false, true}));
    saveChanges();
    EXPECT_EQ(sent, QStringList({Names::MULTI_LANGUAGE_SETTINGS_CHANGED}));
    EXPECT_TRUE(windows().isEmpty());
    EXPECT_TRUE(locales()->isLocaleSelected("en_US"));
    EXPECT_FALSE(locales()->isLocaleSelected("de_DE"));
    EXPECT_TRUE(locales()->isLocaleSelected("fr_FR"));

    view = open();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(ticks(view), QList<bool>({true, false, true}));
    delete windows().last();
    facade->removeMediator(MultiLanguageSelectionMediator::NAME + QStringLiteral("GLOBAL_PK"));

    // Another start, on an event whose first locale was stored unticked.
    startEvent({locale("de", "DE", "Deutsch"), locale("en", "US", "English")});
    view = open();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(ticks(view), QList<bool>({true, true}));
    EXPECT_TRUE(locales()->isLocaleSelected("de_DE"));
}

// Closing without saving stores nothing; a second request opens no second popup.
TEST_F(MultiLangTest, CloseWithoutSaving)
{
    MultiLanguageSelection* view = open();
    ASSERT_NE(view, nullptr);
    open();
    EXPECT_EQ(windows().size(), 1);
    tapBox(view, 1);
    mediator<MultiLanguageSelectionMediator>(MultiLanguageSelectionMediator::NAME + QStringLiteral("GLOBAL_PK"))
        ->closePopupHandler();
    frames();
    EXPECT_TRUE(sent.isEmpty());
    EXPECT_FALSE(locales()->isLocaleSelected("de_DE"));
}

// Two entries of one key: the later row's tick is the one stored.
TEST_F(MultiLangTest, SharedKeyTakesTheLaterTick)
{
    startEvent({locale("en", "US", "English"), locale("de", "DE", "Deutsch"), locale("de", "DE", "German")});
    MultiLanguageSelection* view = open();
    ASSERT_NE(view, nullptr);
    tapBox(view, 1);
    saveChanges();
    EXPECT_FALSE(locales()->isLocaleSelected("de_DE"));
}

TEST_F(MultiLangTest, Gallery)
{
    MultiLanguageSelection* view = open();
    ASSERT_NE(view, nullptr);
    tapBox(view, 2);
    EXPECT_TRUE(vx::test::shownTexts(windows().last()).contains(QStringLiteral("Français")));
    renderToGallery(windows().last(), QStringLiteral("multilang_selection"));
}

// The selection's picture files render and draw something.
TEST(MultiLangIconFiles, EveryFileRenders)
{
    EXPECT_EQ(vx::test::renderEveryIconIn(QStringLiteral(":/assets/common/multiLang")), 1);
}
