#pragma once

#include "common/infra/view/popup/BaseMediator.h"

#include <memory>

namespace vx::infra {

// The common mediator of one view in one popup, fed by one payload record
// (held as std::shared_ptr<Payload>, the body of the popup's notification).
// It gives Self the pattern's static create and createUsingComponent, the
// typed view and payload, the guest setup that equals the privileged one,
// and NAME, the registry name: Self's qualified class name unless Self
// declares a NAME of its own. Self names its class with VX_QUALIFIED_CLASS
// and overrides what it does with the view:
//   init()                   fills the view from payload(), then initDone();
//   setupUnprivileged()      listens to the view;
//   static prepare(view, p)  sets up a new view before the mediator exists
//                            (sizes from the payload); optional;
//   attached()               runs once the mediator is made, before it is
//                            registered; optional.
template <typename Self, typename View, typename Payload>
class PopupMediator : public BaseMediator {
public:
    using PayloadPtr = std::shared_ptr<Payload>;

    static inline const QString NAME = QString::fromLatin1(Self::QUALIFIED_NAME);

    PopupMediator(EntityPK pk, View* view, QWidget* container, bool isPopup, PayloadPtr data)
        : BaseMediator(std::move(pk), Self::NAME, view, container, isPopup), _data(std::move(data))
    {
    }

    // The popup's data arrives by type (MediatorClass::of); null for none.
    static std::shared_ptr<Self> create(const EntityPK& pk, QWidget* container = nullptr, bool isPopup = false,
                                        const PayloadPtr& data = nullptr)
    {
        auto* view = new View;
        if (data)
            Self::prepare(*view, *data);
        if (!isPopup && container) {
            view->setParent(container);
            view->show();
        }
        return Self::createUsingComponent(pk, view, container, isPopup, data);
    }

    static std::shared_ptr<Self> createUsingComponent(const EntityPK& pk, View* view, QWidget* container = nullptr,
                                                      bool isPopup = false, const PayloadPtr& data = nullptr)
    {
        auto mediator = construct<Self>(pk, view, container, isPopup, data);
        static_cast<PopupMediator&>(*mediator).attached(); // through the base: Self may hide it
        return registered(mediator);
    }

protected:
    static void prepare(View&, const Payload&) {}
    virtual void attached() {}

    View* typedView() const { return qobject_cast<View*>(view()); }
    // The payload; may be null when the popup was opened without one.
    const PayloadPtr& payload() const { return _data; }

    void setupPrivileged() override { this->setupUnprivileged(); }

private:
    PayloadPtr _data;
};

} // namespace vx::infra
