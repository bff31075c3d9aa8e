#pragma once

#include "attendee/infra/view/templates/XMLTemplateLoader.h"
#include "common/infra/view/popup/BaseMediator.h"

namespace vx::infra {
class MainApplicationProxyInterface;
}

namespace vx::platform::mvc {
template <typename Owner>
class NotificationTable;
}

namespace vx::attendee {

// The base of attendee mediators that need the venue data: init runs once the
// view has been created and the main application proxy holds the venue's init
// data, whichever of the two comes last.
class MainApplicationProxyUsingMediator : public infra::BaseMediator {
public:
    // The location template loader's event; nothing dispatches it.
    static inline const QString MOBILE_LOCATION_ERROR = QString::fromLatin1(XMLTemplateLoader::MOBILE_LOCATION_ERROR);

    using BaseMediator::BaseMediator;

    QStringList listNotificationInterests() const override;
    void handleNotification(const platform::mvc::Notification& notification) override;
    // Subclasses handle their own notifications here.
    void execute(const platform::mvc::Notification& notification) override;

    bool isWebcastByType(const QString& locationType) const;

protected:
    void preInit(QWidget* viewComponent) override;
    // Starts the subclass when the venue data is present; subclasses that
    // wait for more override it with a longer condition.
    virtual void setupData(platform::ui::Event* event = nullptr);

    bool isComponentInitialized() const;
    std::shared_ptr<infra::MainApplicationProxyInterface> mainApplicationProxy() const;

    static bool isSupportedOnPhone(const QString& locationType);

    // Asks for the previous location, as a back request; nothing without one.
    void goBack();
    // Asks for the venue's default location; nothing before the venue data.
    void goHome();

private:
    // Heard before the base's own handling.
    static const platform::mvc::NotificationTable<MainApplicationProxyUsingMediator>& notifications();

    void locationErrorHandler();
};

} // namespace vx::attendee
