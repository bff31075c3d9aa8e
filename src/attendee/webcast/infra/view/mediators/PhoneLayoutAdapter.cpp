#include "attendee/webcast/infra/view/mediators/PhoneLayoutAdapter.h"

#include "attendee/webcast/infra/data/PhoneWebcastLayoutI.h"
#include "attendee/webcast/infra/data/WebcastTemplateConstants.h"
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

// The phone view reads any other value as an orientation: the model's unset
// switch state (after a lost stream) would put a turned phone in the upright
// layout. The layout only moves the centre, so such a value keeps it.
void PhoneLayoutAdapter::setCurrentState(const QString& state)
{
    if (state != WebcastTemplateConstants::SLIDES_IN_CENTER && state != WebcastTemplateConstants::VIDEO_IN_CENTER)
        return;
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
