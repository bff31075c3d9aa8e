/*
 * Connects the help overlay to the application's notifications: one handler stores the pages, the
 * other stores them if needed and displays them. Hiding runs through the view's state: a tap only
 * switches the state, and the listener for state changes then does the clean-up and tells the rest
 * of the application. The view holds the pages and the current state; the mediator keeps no copy
 * of either.
 */
#include "common/helpScreen/view/mediators/HelpScreenViewMediator.h"

#include "common/helpScreen/HelpScreenConstants.h"
#include "common/helpScreen/HelpScreenNotificationNames.h"
#include "common/helpScreen/view/components/HelpScreenView.h"
#include "common/infra/ApplicationFacade.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "platform/mvc/NotificationTable.h"
#include "standaloneWebcast/model/interfaces/KestrovaWebcastApplicationProxyInterface.h"

namespace vx::common::helpScreen {

using Names = HelpScreenNotificationNames;

HelpScreenViewMediator::HelpScreenViewMediator(infra::EntityPK pk, HelpScreenView* view)
    : NotificationTableMediator(std::move(pk), NAME, view)
{
}

std::shared_ptr<HelpScreenViewMediator> HelpScreenViewMediator::createUsingComponent(const infra::EntityPK& pk,
                                                                                     HelpScreenView* view)
{
    return registered(construct<HelpScreenViewMediator>(pk, view));
}

HelpScreenView* HelpScreenViewMediator::helpScreenView() const
{
    return qobject_cast<HelpScreenView*>(view());
}

const platform::mvc::NotificationTable<HelpScreenViewMediator>& HelpScreenViewMediator::notifications()
{
    using Self = HelpScreenViewMediator;
    static const auto table = platform::mvc::NotificationTable<Self>()
                                  .on(Names::POPULATE_HELP_SCREEN_DATA, &Self::populate)
                                  .on(Names::SHOW_HELP_SCREEN, &Self::show);
    return table;
}

void HelpScreenViewMediator::init(platform::ui::Event*)
{
    HelpScreenView* view = helpScreenView();
    // Reacting to the state itself rather than to the tap means that any route back to hidden runs
    // the same clean-up.
    view->addEventListener(QString::fromLatin1(platform::ui::Component::CURRENT_STATE_CHANGE), view,
                           guarded([this](platform::ui::Event&) { stateChangeComplete(); }));
    view->addEventListener(QString::fromLatin1(HelpScreenView::HIDE_REQUEST), view,
                           guarded([this](platform::ui::Event&) {
                               if (HelpScreenView* v = helpScreenView())
                                   v->setCurrentState(HelpScreenConstants::HIDDEN_STATE);
                           }));
    initDone();
}

// An empty list is not stored, so a later notification can still supply the pages; once some are
// stored, further lists are ignored.
void HelpScreenViewMediator::populate(const HelpScreenPages& pages)
{
    HelpScreenView* view = helpScreenView();
    if (!view || view->helpScreenData())
        return;
    // The first pages stay for the frame's life.
    if (!pages.isEmpty())
        view->setHelpScreenData(pages);
}

void HelpScreenViewMediator::show(const HelpScreenPages& pages)
{
    // Before the state change, because entering the displayed state starts reading the pictures of
    // the pages held at that moment.
    populate(pages);
    HelpScreenView* view = helpScreenView();
    if (!view)
        return;
    view->setCurrentState(HelpScreenConstants::DISPLAYED_STATE);
    // These are the view's stored pages, which differ from the argument when an earlier list was
    // kept. The paged look must come before showPage, which picks the horizontal or vertical
    // scroll bar by whether that skin exists.
    if (const auto& pages = view->helpScreenData()) {
        if (pages->size() > 1)
            view->usePagedLook();
        view->showPage(0);
    }
    setHelpVisible(true);
}

void HelpScreenViewMediator::stateChangeComplete()
{
    HelpScreenView* view = helpScreenView();
    // The listener also fires on entering the displayed state, which must not announce a hide.
    if (!view || view->currentState() != HelpScreenConstants::HIDDEN_STATE)
        return;
    view->navigationList()->hide();
    setHelpVisible(false);
    sendNotification(Names::HELP_SCREEN_HIDDEN);
}

void HelpScreenViewMediator::setHelpVisible(bool visible)
{
    auto main = infra::ApplicationFacade::getInstance()
                    ->retrieveProxyAs<standaloneWebcast::KestrovaWebcastApplicationProxyInterface>(
                        infra::InfraModelProxiesNames::MAIN_APPLICATION_PROXY);
    if (main)
        main->setIsHelpVisible(visible);
}

} // namespace vx::common::helpScreen
