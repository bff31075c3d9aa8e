#include "attendee/webcast/infra/view/mediators/PhoneLayoutAdapter.h"

#include "attendee/webcast/infra/data/PhoneWebcastLayoutI.h"
#include "attendee/webcast/infra/view/components/SubtitleView.h"
#include "common/infra/view/components/StatusAlertsStrip.h"
#include "platform/ui/Component.h"

#include <QWidget>

namespace vx::attendee::webcast {

PhoneLayoutAdapter::PhoneLayoutAdapter(PhoneWebcastLayoutI& phone, platform::ui::Component& view)
    : _phone(&phone), _view(&view)
{
}

SubtitleView* PhoneLayoutAdapter::subtitleView()
{
    PhoneWebcastLayoutI* p = phone();
    return p ? qobject_cast<SubtitleView*>(p->subtitleViewComponent()) : nullptr;
}

infra::StatusAlertsStrip* PhoneLayoutAdapter::statusAlertsStrip()
{
    PhoneWebcastLayoutI* p = phone();
    return p ? qobject_cast<infra::StatusAlertsStrip*>(p->statusAlertsStripView()) : nullptr;
}

void PhoneLayoutAdapter::setCurrentState(const QString& state)
{
    if (PhoneWebcastLayoutI* p = phone())
        p->setCurrentStateValue(state);
}

void PhoneLayoutAdapter::setTemplate(const QString& name)
{
    if (PhoneWebcastLayoutI* p = phone())
        p->setTemplate(name);
}

void PhoneLayoutAdapter::enableSubs()
{
    if (PhoneWebcastLayoutI* p = phone())
        p->enableSubs();
}

void PhoneLayoutAdapter::disableSubs()
{
    if (PhoneWebcastLayoutI* p = phone())
        p->disableSubs();
}

void PhoneLayoutAdapter::refreshInformation(const std::shared_ptr<KestrovaWebcastProxyInterface>& model,
                                            const std::shared_ptr<infra::FlashVarsProxyI>& flashVars)
{
    if (PhoneWebcastLayoutI* p = phone())
        p->setInformationData(model, flashVars);
}

void PhoneLayoutAdapter::setSlideNotificationVisible(bool visible)
{
    PhoneWebcastLayoutI* p = phone();
    if (QWidget* picture = p ? p->slideNotificationImage() : nullptr)
        picture->setVisible(visible);
}

} // namespace vx::attendee::webcast
