#pragma once

// Shared by the popup framework's tests: a tablet-like popup command, a
// plain popup view and mediator, and a fixture with a shown frame, the
// virtual clock and a recording outside browser.

#include "common/infra/ApplicationFacade.h"
#include "common/infra/model/proxies/FlashVarsProxy.h"
#include "common/infra/view/popup/BaseMediator.h"
#include "common/infra/view/popup/DefaultWindowEffectsI.h"
#include "common/infra/view/popup/PopupCommand.h"
#include "common/infra/view/popup/TitleWindowAttendee.h"
#include "mobile/infra/MobileAccessLayer.h"
#include "platform/runtime/OutsideBrowser.h"
#include "platform/ui/Effect.h"
#include "platform/ui/PopupLayer.h"
#include "platform/ui/PopupManager.h"
#include "testsupport/Gallery.h"
#include "testsupport/ScopedVirtualClock.h"
#include "testsupport/ScopedDevice.h"
#include "testsupport/TestContext.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QKeyEvent>
#include <QPixmap>
#include <gtest/gtest.h>

namespace vx::infra::test {

// The tablet command's part that the framework needs: its own class, the
// tablet window, content into it, and an effects table the test fills.
class TestPopupCommand : public PopupCommand {
    VX_QUALIFIED_CLASS("com.kestrova.test.TestPopupCommand")
public:
    static inline std::shared_ptr<DefaultWindowEffectsI> effects;

protected:
    platform::mvc::CommandClass ownClass() const override
    {
        return platform::mvc::CommandClass::of<TestPopupCommand>();
    }
    BaseTitleWindowI* generateTitleWindow() override { return new TitleWindowAttendee; }
    void addContentToTitleWindow(BaseTitleWindowI* window, QWidget* view) override
    {
        static_cast<TitleWindowAttendee*>(window)->addElement(view);
    }
    std::shared_ptr<DefaultWindowEffectsI> defaultWindowEffects() const override { return effects; }
};

// A plain popup view of a given size.
class TestPopupView : public platform::ui::Component, public PopableComponentI {
public:
    explicit TestPopupView(QSize size = QSize(300, 200)) : _size(size) {}
    QList<TitleWindowButtonObject> popupButtons() const override { return {}; }
    QSize sizeHint() const override { return _size; }

private:
    QSize _size;
};

// A mobile popup: placed near the top of the application.
class TestMobilePopupView : public TestPopupView, public MobilePopupInterface {
public:
    using TestPopupView::TestPopupView;
    QWidget* getFirstTextInputArea() const override { return nullptr; }
};

// The test popup's data: the view's size, and whether it is fixed or a mobile popup.
struct TestPopupLook {
    QSize size = QSize(300, 200);
    bool fixed = false;  // the view fixes its own size, as a forum does
    bool mobile = false; // a mobile popup, 300 by 900, whatever the size
};

// Records what the base calls on it.
class TestPopupMediator : public BaseMediator {
    VX_QUALIFIED_CLASS("com.kestrova.test.TestPopupMediator")
public:
    static inline const QString NAME = QString::fromLatin1(QUALIFIED_NAME);

    TestPopupMediator(EntityPK pk, QWidget* view, QWidget* container, bool isPopup)
        : BaseMediator(std::move(pk), NAME, view, container, isPopup)
    {
    }

    using Look = TestPopupLook;

    static std::shared_ptr<TestPopupMediator> create(const EntityPK& pk, QWidget* container = nullptr,
                                                     bool isPopup = false, const Look& look = {})
    {
        QWidget* view = look.mobile ? static_cast<QWidget*>(new TestMobilePopupView(QSize(300, 900)))
                                    : new TestPopupView(look.size);
        if (look.fixed)
            view->setFixedSize(look.size);
        return registered(construct<TestPopupMediator>(pk, view, container, isPopup));
    }

    int initCount = 0;
    int privilegedCount = 0;
    int unprivilegedCount = 0;
    QStringList executed;

    using BaseMediator::addDynamicUrl;
    using BaseMediator::addStaticUrl;
    using BaseMediator::checkWindowPosition;
    using BaseMediator::isPrivileged;
    using BaseMediator::notAuthorizedHandler;
    using BaseMediator::sendConfirmNotification;
    using BaseMediator::sendNotification;
    using BaseMediator::updateDesignURL;

    void execute(const platform::mvc::Notification& notification) override
    {
        executed << notification.getName();
    }

protected:
    void init(platform::ui::Event*) override
    {
        ++initCount;
        initDone();
    }
    void setupPrivileged() override { ++privilegedCount; }
    void setupUnprivileged() override { ++unprivilegedCount; }
};

// A frame with its popup layer, the virtual clock, a recording browser, the
// facade with the test command's bindings, and a record of notifications.
class PopupFixture : public ::testing::Test {
protected:
    vx::test::ScopedDevice device; // the device the test sets, put back when it ends
    // The test's own context: what the popups keep there (the phone's queue)
    // goes with the test.
    vx::testsupport::TestContext testContext;
    PopupFixture()
    {
        facade = ApplicationFacade::getInstance();
        // The shell's facts live in the context the test's facade points at.
        mobile::MobileAccessLayer::manager().useContext(facade->sharedContext());
        mobile::MobileAccessLayer::manager().reset();
        frame.resize(1200, 900);
        frame.show();
        PopupCommand::setPopupHost(&frame);
        PopupCommand::nonUniqueCounter = 0;
        std::make_shared<TestPopupCommand>()->registerCommands();
    }
    ~PopupFixture() override
    {
        facade->resetFacade();
        platform::ui::Effect::finishAll();
        platform::ui::Effect::setZeroDuration(false);
        PopupCommand::setPopupHost(nullptr);
        PopupCommand::nonUniqueCounter = 0;
        TestPopupCommand::effects.reset();
        mobile::MobileAccessLayer::manager().reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Records every notification of the name that is sent.
    void record(const QString& name)
    {
        facade->registerObserver(name, this, [this](const platform::mvc::Notification& n) { sent << n.getName(); });
    }
    void send(const QString& name, std::any body = {}) { facade->sendNotification(name, std::move(body)); }
    // A typed message goes out by its typed form, its body checked where the test writes it.
    template <typename Body, typename... Args>
    void send(const platform::mvc::Message<Body>& message, Args&&... body)
    {
        facade->sendNotification(message, std::forward<Args>(body)...);
    }
    // Runs what is due at the next frames.
    void frames()
    {
        for (int i = 0; i < 3; ++i)
            clock.runPending();
    }
    // Renders the widget, its effects finished, to NAME.png in the gallery
    // directory and checks that it rendered (no wider than maxWidth when given).
    void renderToGallery(QWidget* widget, const QString& name, int maxWidth = -1)
    {
        ASSERT_NE(widget, nullptr) << name.toStdString();
        frames();
        platform::ui::Effect::finishAll();
        if (auto* component = qobject_cast<platform::ui::Component*>(widget))
            component->finishAnimating();
        const QPixmap picture = widget->grab();
        ASSERT_FALSE(picture.isNull()) << name.toStdString();
        EXPECT_GE(picture.width(), 100) << name.toStdString();
        EXPECT_GE(picture.height(), 60) << name.toStdString();
        if (maxWidth >= 0) {
            EXPECT_LE(picture.width(), maxWidth) << name.toStdString();
        }
        EXPECT_TRUE(picture.save(QDir(vx::test::galleryDirectory()).filePath(name + QStringLiteral(".png"))));
    }
    platform::ui::PopupLayer* layer() { return platform::ui::PopupManager::of(&frame)->layer(); }
    QList<TitleWindowAttendee*> windows()
    {
        QList<TitleWindowAttendee*> list;
        for (QWidget* popup : platform::ui::PopupManager::of(&frame)->popups()) {
            if (auto* window = qobject_cast<TitleWindowAttendee*>(popup))
                list << window;
        }
        return list;
    }
    std::shared_ptr<PopupNotificationPayload> payloadFor(const QString& key, bool unique = true)
    {
        auto payload = std::make_shared<PopupNotificationPayload>();
        payload->pk = EntityPK(key);
        payload->mediatorClass = MediatorClass::of<TestPopupMediator>();
        payload->mediatorClassName = TestPopupMediator::NAME;
        payload->unique = unique;
        return payload;
    }
    template <typename M>
    std::shared_ptr<M> mediator(const QString& registeredName)
    {
        return facade->retrieveMediatorAs<M>(registeredName);
    }
    void pressEscape(QWidget* target)
    {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &press);
    }
    // The session variables of a session, as the connect answer fills them.
    void registerSession(const QString& applicationName, bool guest, const QString& role = {},
                         const QString& dynamicUrl = QStringLiteral("https://dyn.example"),
                         const QString& staticUrl = QStringLiteral("https://static.example"))
    {
        SessionRecord record;
        record.insert(QStringLiteral("applicationName"), applicationName);
        record.insert(QStringLiteral("isGuest"), guest ? QStringLiteral("true") : QStringLiteral("false"));
        record.insert(QStringLiteral("role"), role);
        record.insert(QStringLiteral("kestrovaDynamicURL"), dynamicUrl);
        record.insert(QStringLiteral("kestrovaStaticURL"), staticUrl);
        facade->registerProxy(std::make_shared<FlashVarsProxy>(record));
    }

    vx::test::ScopedVirtualClock clock;
    platform::runtime::RecordingOutsideBrowser browser;
    platform::runtime::ScopedOutsideBrowser scopedBrowser{browser};
    QWidget frame;
    std::shared_ptr<ApplicationFacade> facade;
    QStringList sent;
};

} // namespace vx::infra::test
