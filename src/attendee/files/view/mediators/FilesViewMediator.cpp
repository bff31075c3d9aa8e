/*
 * Fills the files popup and the description popup once their views exist. For the files popup,
 * init reads the session and configuration into flags, hands the files and flags to a files aspect
 * and a videos aspect, and shows the resulting rows through a collection the mediator owns.
 * Notifications go to the aspects first and then to the popup's own table, while privilege changes
 * are passed on to the aspects alone. The description popup only puts its payload's text into the
 * view.
 */
#include "attendee/files/view/mediators/FilesViewMediator.h"

#include "attendee/information/view/contentLists/VideosFacet.h"
#include "attendee/infra/AttendeeNotificationNames.h"
#include "attendee/infra/view/contentLists/FilesFacet.h"
#include "attendee/webcast/infra/model/interfaces/KestrovaWebcastProxyInterface.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "common/infra/model/interfaces/FlashVarsProxyI.h"
#include "common/infra/model/interfaces/MainApplicationProxyInterface.h"
#include "common/infra/model/proxies/BaseProxy.h"
#include "common/infra/view/components/BaseHTMLText.h"
#include "platform/collections/ListCollection.h"
#include "platform/collections/ObjectRef.h"
#include "platform/mvc/Facade.h"
#include "platform/mvc/Notification.h"
#include "platform/mvc/NotificationTable.h"
#include "proxy/flashproxy/features/exhibition/pub/ExhibitionRecords.h"
#include "proxy/flashproxy/features/files/pub/FileRecords.h"
#include "proxy/flashproxy/features/video/pub/VideoRecords.h"

namespace vx::attendee::files {

using flashproxy::files::FileFDTO;
using platform::collections::ListCollection;

FilesViewMediator::FilesViewMediator(infra::EntityPK pk, FilesView* view, QWidget* container, bool isPopup,
                                     PayloadPtr data)
    : PopupMediator(std::move(pk), view, container, isPopup, data),
      // The aspects exist before the base sets the mediator up.
      _filesAspect(std::make_shared<FilesAspect>()), _videosAspect(std::make_shared<VideosAspect>())
{
    if (data)
        filesSource = data->files;
    _aspectsArray = {_filesAspect, _videosAspect};
}

// The collection is created without a parent, so it is freed here; if init never made one,
// deleting null does nothing.
FilesViewMediator::~FilesViewMediator() { delete _collection.data(); }

const platform::mvc::NotificationTable<FilesViewMediator>& FilesViewMediator::notifications()
{
    using Self = FilesViewMediator;
    static const auto table = platform::mvc::NotificationTable<Self>().on(
        AttendeeNotificationNames::CLOSE_FILES_POPUP_ON_VIDEO, [](Self& self) { self.closePopupHandler(); });
    return table;
}

QStringList FilesViewMediator::listNotificationInterests() const
{
    QStringList names = PopupMediator::listNotificationInterests();
    // The check runs against the growing list, so a name the base or an earlier entry already gave
    // is not added twice.
    for (const QString& name : ListItemBaseAspect::deduplicateAspectsNotificationInterests(_aspectsArray) +
                                   notifications().names(*this))
        if (!names.contains(name))
            names << name;
    return names;
}

void FilesViewMediator::execute(const platform::mvc::Notification& notification)
{
    ListItemBaseAspect::forward(_aspectsArray, notification);
    notifications().dispatch(*this, notification);
}

void FilesViewMediator::init(platform::ui::Event*)
{
    FilesView* view = filesView();
    if (!view)
        return;
    // The view's list is null until its children are made, and the aspects are given that list
    // below.
    view->initialize();
    const auto f = facade();
    // No container: the popup is not one that steps aside for a video.
    for (const auto& aspect : _aspectsArray) {
        aspect->setFacade(f);
        aspect->setList(view->filesList());
    }
    const auto main = f->retrieveProxyAs<infra::MainApplicationProxyInterface>(
        infra::InfraModelProxiesNames::MAIN_APPLICATION_PROXY);
    const auto init = main ? main->trovInitData() : nullptr;
    const auto vars = infra::sessionVariables(*f);
    const auto webcast = f->retrieveProxyAs<webcast::KestrovaWebcastProxyInterface>(
        infra::InfraModelProxiesNames::WEBCAST_PROXY);
    // A missing proxy, missing init data or a missing venue configuration hides the ratings.
    const bool ratingVisible = init && init->venueConfiguration && init->venueConfiguration->contentRatingEnabled;
    // Without session variables the user does not count as a guest, so rating stays enabled.
    const bool ratingEnabled = !(vars && vars->isGuest());
    // Missing configuration turns the briefcase off, while missing session variables or a missing
    // webcast proxy do not. A standalone location or a webcast with a wrapper turns it off even
    // when the configuration allows it.
    const bool briefcaseEnabled = init && init->briefcaseConfiguration && init->briefcaseConfiguration->briefcaseEnabled &&
                                  !(vars && vars->isStandaloneLocation()) && (!webcast || !webcast->wrapper());
    // The condition groups as (payload() || !webcast), so a payload wins even when its list is
    // empty: a popup opened with zero files during a webcast shows none of the webcast's files.
    const QList<std::shared_ptr<FileFDTO>> source = payload() || !webcast ? filesSource : webcast->files();
    QList<std::any> items;
    // The any holds a shared_ptr to FileFDTO, and any_cast needs exactly that type to get it back.
    for (const auto& file : source)
        items << std::any(file);
    for (const auto& aspect : _aspectsArray)
        aspect->setAspectData(items, false, ratingEnabled, true, ratingVisible, briefcaseEnabled, false);
    const QVariantList rows = filesInOrder(source, *_filesAspect, *_videosAspect);
    delete _collection.data();
    _collection = new ListCollection(rows);
    view->setDataProvider(_collection);
    initDone();
}

void FilesViewMediator::setupPrivileged()
{
    for (const auto& aspect : _aspectsArray)
        aspect->setupPrivileged();
}

void FilesViewMediator::setupUnprivileged()
{
    for (const auto& aspect : _aspectsArray)
        aspect->setupUnprivileged();
}

void FileDescriptionViewMediator::init(platform::ui::Event*)
{
    FileDescriptionView* view = descriptionView();
    if (!view)
        return;
    view->initialize();
    // Without a payload the text is set to an empty string.
    view->fileDescription()->setText(payload() ? payload()->description : QString());
    initDone();
}

} // namespace vx::attendee::files
