/*
 * Declares the mediator that ties the virtual-host button to location changes. Its base takes the
 * class itself as a template argument and works from the table that notifications() returns, so a
 * new answer is added there and not in a handler method. The button is tracked by a pointer that
 * does not own it.
 */
#pragma once

#include "attendee/infra/AttendeeMediatorNames.h"
#include "common/infra/view/popup/BaseMediator.h"
#include "common/infra/view/popup/NotificationTableMediator.h"
#include "platform/mvc/NotificationTable.h"

#include <QPointer>

#include <any>

namespace vx::attendee {

class VirtualHostButton;

// Makes the frame's virtual-host button reachable by name and resets it
// whenever the attendee arrives in a new location.
class VirtualHostButtonMediator
    : public infra::NotificationTableMediator<VirtualHostButtonMediator, infra::BaseMediator> {
    VX_QUALIFIED_CLASS(vx::attendee::AttendeeMediatorNames::Qualified::VIRTUAL_HOST_BUTTON_MEDIATOR)
public:
    static inline const QString NAME = QString::fromLatin1(QUALIFIED_NAME);

    VirtualHostButtonMediator(infra::EntityPK pk, VirtualHostButton* button, QWidget* container, bool isPopup);

    static std::shared_ptr<VirtualHostButtonMediator> create(const infra::EntityPK& pk, QWidget* container = nullptr,
                                                             bool isPopup = false, const std::any& data = {});
    static std::shared_ptr<VirtualHostButtonMediator> createUsingComponent(const infra::EntityPK& pk,
                                                                           VirtualHostButton* button,
                                                                           QWidget* container = nullptr,
                                                                           bool isPopup = false,
                                                                           const std::any& data = {});

    VirtualHostButton* virtualHostButton() const { return _button; }
    // Changes which button the next location change resets; the view handed to the base at
    // construction stays as it was. Null is accepted and makes the reset do nothing.
    void setVirtualHostButton(VirtualHostButton* button) { _button = button; }

protected:
    void init(platform::ui::Event* event = nullptr) override;
    void setupPrivileged() override {}
    void setupUnprivileged() override {}

private:
    // notifications() is private, so the base template needs friendship to reach it.
    friend NotificationTableMediator;
    // Each name the button answers, with its answer; the names are its interests.
    static const platform::mvc::NotificationTable<VirtualHostButtonMediator>& notifications();
    // Becomes null by itself when the button is deleted, so test it before use.
    QPointer<VirtualHostButton> _button;
};

} // namespace vx::attendee
