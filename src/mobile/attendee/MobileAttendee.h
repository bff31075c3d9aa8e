#pragma once

#include "attendee/webcast/infra/data/WebcastInterfaces.h"
#include "mobile/infra/interfaces/MobileApplicationContainerInterface.h"
#include "platform/ui/Component.h"

#include <QPointer>

#include <memory>

namespace vx::platform::mvc {
class ClientContext;
}

namespace vx::platform::runtime {
class LaunchEvents;
struct LaunchEvent;
} // namespace vx::platform::runtime

namespace vx::infra {
class MobileLoggingView;
}

namespace vx::mobile {

class BackDrop;

// The application object: it owns the shell's screens (launcher, start-up
// preloader, loading animation, frame holder) and the log view, hands them
// to the access layer, passes the launch events on once the access layer is
// ready, builds the device frame of an event and starts it.
class MobileAttendee : public platform::ui::Component,
                       public MobileApplicationContainerInterface,
                       public attendee::webcast::AlternateTextHandlerInterface {
    Q_OBJECT
public:
    static inline const QString APP_PATH = QStringLiteral("attendee");
    static inline const QString APP_NAME = QStringLiteral("Halvoria");
    // The layout's design density.
    static constexpr int APPLICATION_DPI = 320;
    // One screen frame at 60 frames a second.
    static constexpr int FRAME_MS = 16;

    // The client's context, which the application hands the access layer and
    // whose settings and launch keys its screens and frames are given.
    explicit MobileAttendee(std::shared_ptr<platform::mvc::ClientContext> context, QWidget* parent = nullptr);
    ~MobileAttendee() override;

    // Registers for the runtime's launch events; call before the first show.
    void listenTo(platform::runtime::LaunchEvents& events);
    // Once the access layer's configuration has answered, the event goes to
    // it; until then it is tried again every frame.
    void handleLaunchEvent(const platform::runtime::LaunchEvent& event);

    // MobileApplicationContainerInterface.
    MobileApplicationInterface* createApplicationInstance() override;
    void startup(const LaunchKeysPtr& keys) override;
    void clearApplication() override;
    QString appName() const override { return APP_NAME; }
    QString appPath() const override { return APP_PATH; }
    void removeAllPopups() override;
    // A desktop window does not turn: nothing to lock.
    void lockPortrait() override {}
    // No feed listens yet.
    void dispatchYammerToken(const QString& token) override;
    void showLoggerPopup(QWidget* loggingView) override;
    void hideLoggerPopup(QWidget* loggingView) override;

    // The text box lifted over everything while the attendee types.
    void addAltTextElement(attendee::webcast::TransferableTextContainerI* box) override { _altText.addAltTextElement(box); }
    attendee::webcast::TransferableTextContainerI* removeAltTextElement() override
    {
        return _altText.removeAltTextElement();
    }

    // The running frame (the access layer's container), or none.
    platform::ui::Component* applicationUI() const;
    // The shell's screens, made with the application's content.
    BackDrop* backDrop() const { return _backDrop; }
    QWidget* loaderScreen() const { return _loaderScreen; }
    QWidget* loadingFlower() const { return _loadingFlower; }
    QWidget* mainAppContainer() const { return _mainAppContainer; }
    // Made once, on first use.
    infra::MobileLoggingView* loggingView();

protected:
    void createChildren() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void layoutScreens();
    // Deletes the running event's popups while its frame is still whole.
    void closeEventPopups();

    const std::shared_ptr<platform::mvc::ClientContext> _context;
    BackDrop* _backDrop = nullptr;
    QWidget* _loaderScreen = nullptr;
    QWidget* _loadingFlower = nullptr;
    QWidget* _mainAppContainer = nullptr;
    QPointer<infra::MobileLoggingView> _loggingView;
    attendee::webcast::AlternateTextHost _altText{this};
    // Cancels the retries of early launch events with the application.
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

} // namespace vx::mobile
