#include "common/support/view/mediators/SupportViewMediator.h"

#include "common/infra/utils/NavigateToURL.h"
#include "proxy/flashproxy/features/exhibition/pub/ExhibitionRecords.h"

namespace vx::common::support {

void SupportViewMediator::init(platform::ui::Event*)
{
    if (SupportView* view = supportView())
        view->setCustomMessage(payload() ? payload()->customMessage : QString());
    initDone();
}

void SupportViewMediator::setupUnprivileged()
{
    SupportView* view = supportView();
    if (!view)
        return;
    view->addEventListener(SupportView::CLOSE_CLICKED, view, guarded([this](platform::ui::Event&) { closePopupHandler(); }));
    view->addEventListener(SupportView::FAQ_CLICKED, view, guarded([this](platform::ui::Event&) {
                               open(payload() ? payload()->faqLink : QString());
                           }));
    view->addEventListener(SupportView::OPEN_CASE_CLICKED, view, guarded([this](platform::ui::Event&) {
                               open(payload() ? payload()->openCaseLink : QString());
                           }));
}

void SupportViewMediator::open(const QString& link)
{
    // Without an address the tap does nothing.
    if (link.isEmpty())
        return;
    infra::NavigateToURL::call(addDynamicUrl(link), QStringLiteral("_blank"));
}

} // namespace vx::common::support
