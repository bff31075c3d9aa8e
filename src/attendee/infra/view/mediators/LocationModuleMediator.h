#pragma once

#include "attendee/infra/AttendeeNotificationNames.h"
#include "attendee/infra/view/mediators/MainApplicationProxyUsingMediator.h"
#include "common/infra/view/popup/NotificationTableMediator.h"
#include "platform/mvc/Notification.h"
#include "platform/mvc/NotificationTable.h"

#include <QWidget>
#include <any>
#include <memory>

namespace vx::infra {
struct ChangeLocationPayload;
}
namespace vx::flashproxy::location {
class LocationServiceInterface;
}

namespace vx::attendee {

// What a location module needs to go in: the location its module was made
// for and the service that enters it.
struct LocationEntry {
    std::shared_ptr<infra::ChangeLocationPayload> location;
    std::shared_ptr<flashproxy::location::LocationServiceInterface> service;

    // Both or neither: false while either is missing.
    explicit operator bool() const { return location && service; }
};

// The location given (which may be absent) and the registered location service.
LocationEntry findLocationEntry(const platform::mvc::Facade& facade,
                                std::shared_ptr<infra::ChangeLocationPayload> location);

// A mediator over a location module that takes the location the module was
// made for from the module's ENTER_LOCATION; the first one counts. Base is
// the mediator base it stands on.
template <typename Base>
class LocationTakingMediator : public Base {
public:
    using Base::Base;

    QStringList listNotificationInterests() const override
    {
        return Base::listNotificationInterests() << notifications().names(*this);
    }
    // The location comes while the module is still being made, when the
    // bases hear nothing yet: it is taken then; the rest goes to the bases.
    void handleNotification(const platform::mvc::Notification& notification) override
    {
        if (!notifications().dispatch(*this, notification))
            Base::handleNotification(notification);
    }

protected:
    // Null until the module gave it.
    const std::shared_ptr<infra::ChangeLocationPayload>& location() const { return _location; }
    // Told once, as the location comes.
    virtual void locationTaken() {}

private:
    static const platform::mvc::NotificationTable<LocationTakingMediator>& notifications()
    {
        static const auto table = platform::mvc::NotificationTable<LocationTakingMediator>().on(
            AttendeeNotificationNames::ENTER_LOCATION, &LocationTakingMediator::take);
        return table;
    }
    void take(const std::shared_ptr<infra::ChangeLocationPayload>& location)
    {
        if (_location || !location)
            return;
        _location = location;
        locationTaken();
    }

    std::shared_ptr<infra::ChangeLocationPayload> _location;
};

// The base of the location modules' mediators: made over their module and
// registered under Self::NAME followed by the key, they go into their
// location once. init and the module's location each look for the location
// and the location service; while either is missing the mediator waits, and
// once both are there it hands them to enterLocation, never again. The
// mediator never goes in before its first init.
//
// Self names its class with VX_QUALIFIED_CLASS and NAME, takes the
// constructor (using LocationModuleMediator::LocationModuleMediator) and
// implements enterLocation; Base is the mediator base it stands on. Self's
// header declares the instantiation extern and its source defines it, so
// that the members are made where the module and Self's members (adapters
// held by unique_ptr) are complete.
template <typename Self, typename Module, typename Base = MainApplicationProxyUsingMediator>
class LocationModuleMediator : public LocationTakingMediator<Base> {
public:
    LocationModuleMediator(infra::EntityPK pk, Module* module, QWidget* container = nullptr, bool isPopup = false)
        : LocationTakingMediator<Base>(std::move(pk), Self::NAME, module, container, isPopup)
    {
    }

    // A new module, added to the container unless it is a popup; data is not used.
    static std::shared_ptr<Self> create(const infra::EntityPK& pk, QWidget* container = nullptr, bool isPopup = false,
                                        const std::any& data = {});
    // Constructs the mediator over the module and registers it; data is not used.
    static std::shared_ptr<Self> createUsingComponent(const infra::EntityPK& pk, Module* module,
                                                      QWidget* container = nullptr, bool isPopup = false,
                                                      const std::any& data = {});

    Module* module() const;

protected:
    // Asks the service for the module's location; called once.
    virtual void enterLocation(flashproxy::location::LocationServiceInterface& service,
                               const infra::ChangeLocationPayload& location) = 0;

    void init(platform::ui::Event* event = nullptr) final;
    void locationTaken() final { enterWhenReady(); }

private:
    void enterWhenReady();

    bool _initialized = false;
    bool _entered = false;
};

template <typename Self, typename Module, typename Base>
std::shared_ptr<Self> LocationModuleMediator<Self, Module, Base>::create(const infra::EntityPK& pk, QWidget* container,
                                                                         bool isPopup, const std::any& data)
{
    auto* module = new Module;
    if (!isPopup && container) {
        module->setParent(container);
        module->show();
    }
    return Self::createUsingComponent(pk, module, container, isPopup, data);
}

template <typename Self, typename Module, typename Base>
std::shared_ptr<Self> LocationModuleMediator<Self, Module, Base>::createUsingComponent(const infra::EntityPK& pk,
                                                                                       Module* module,
                                                                                       QWidget* container,
                                                                                       bool isPopup, const std::any&)
{
    return Base::registered(Base::template construct<Self>(pk, module, container, isPopup));
}

template <typename Self, typename Module, typename Base>
Module* LocationModuleMediator<Self, Module, Base>::module() const
{
    return qobject_cast<Module*>(this->view());
}

template <typename Self, typename Module, typename Base>
void LocationModuleMediator<Self, Module, Base>::init(platform::ui::Event*)
{
    _initialized = true;
    enterWhenReady();
}

template <typename Self, typename Module, typename Base>
void LocationModuleMediator<Self, Module, Base>::enterWhenReady()
{
    if (_entered || !_initialized)
        return;
    const LocationEntry entry = findLocationEntry(*this->facade(), this->location());
    if (!entry)
        return;
    _entered = true;
    enterLocation(*entry.service, *entry.location);
}

// A location module mediator whose notifications are one table: its
// interests and dispatch come from Self's `notifications()`, after the base's.
template <typename Self, typename Module>
using TableLocationModuleMediator =
    LocationModuleMediator<Self, Module, infra::NotificationTableMediator<Self, MainApplicationProxyUsingMediator>>;

} // namespace vx::attendee
