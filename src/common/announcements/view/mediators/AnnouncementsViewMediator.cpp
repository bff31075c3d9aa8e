#include "common/announcements/view/mediators/AnnouncementsViewMediator.h"

#include "common/announcements/model/proxies/AnnouncementsProxy.h"
#include "common/announcements/view/components/AnnouncementsView.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "platform/collections/ListCollection.h"
#include <QAbstractItemModel>
#include "platform/collections/ListCollectionModel.h"
#include "platform/mvc/Facade.h"
#include "platform/runtime/RunningDevice.h"
#include "platform/ui/List.h"
#include "platform/ui/WidgetList.h"
#include "proxy/flashproxy/features/messageboard/pub/MessageBoardRecords.h"
#include "proxy/flashproxy/infra/data/InfraRecords.h"

namespace vx::common::announcements {

using platform::collections::ListCollection;
using platform::collections::ListCollectionModel;

AnnouncementsViewMediator::AnnouncementsViewMediator(infra::EntityPK pk, AnnouncementsView* view, QWidget* container,
                                                     bool isPopup)
    : BaseMediator(std::move(pk), NAME, view, container, isPopup)
{
}

AnnouncementsViewMediator::~AnnouncementsViewMediator()
{
    QObject::disconnect(_waiting);
}

std::shared_ptr<AnnouncementsViewMediator> AnnouncementsViewMediator::create(const infra::EntityPK& pk,
                                                                             QWidget* container, bool isPopup,
                                                                             const std::any&)
{
    auto* view = new AnnouncementsView;
    if (!isPopup && container) {
        view->setParent(container);
        view->show();
    }
    return createUsingComponent(pk, view, container, isPopup);
}

std::shared_ptr<AnnouncementsViewMediator> AnnouncementsViewMediator::createUsingComponent(const infra::EntityPK& pk,
                                                                                           AnnouncementsView* view,
                                                                                           QWidget* container,
                                                                                           bool isPopup)
{
    return registered(construct<AnnouncementsViewMediator>(pk, view, container, isPopup));
}

AnnouncementsView* AnnouncementsViewMediator::announcementsView() const
{
    return qobject_cast<AnnouncementsView*>(view());
}

void AnnouncementsViewMediator::init(platform::ui::Event*)
{
    const auto proxy =
        facade()->retrieveProxyAs<AnnouncementsProxyI>(infra::InfraModelProxiesNames::ANNOUNCEMENTS_PROXY);
    ListCollection* list = proxy ? proxy->announcements() : nullptr;
    if (list && list->length() > 0) {
        showList();
    } else if (list) {
        _waiting = QObject::connect(list, &ListCollection::collectionChanged, announcementsView(),
                                    guarded([this] {
                                        QObject::disconnect(_waiting);
                                        showList();
                                    }));
    }
    initDone();
}

namespace {

// Only a row that offers a visit answers a tap; the others only inform.
class Rows : public ListCollectionModel {
public:
    using ListCollectionModel::ListCollectionModel;
    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        const Announcement a = announcementOf(index.data(ItemRole));
        return a && a->messageLink ? ListCollectionModel::flags(index) : Qt::NoItemFlags;
    }
};

} // namespace

void AnnouncementsViewMediator::showList()
{
    AnnouncementsView* view = announcementsView();
    const auto proxy =
        facade()->retrieveProxyAs<AnnouncementsProxyI>(infra::InfraModelProxiesNames::ANNOUNCEMENTS_PROXY);
    if (!view || !proxy)
        return;
    view->setCurrentState(AnnouncementsView::ANNOUNCEMENTS);
    platform::ui::WidgetList* rows = view->announcmentsList();
    _rows = new Rows(proxy->announcements(), rows);
    const auto fill = [](QWidget* row, const QModelIndex& index) {
        static_cast<AnnouncementsViewItemRenderer*>(row)->setData(
            announcementOf(index.data(ListCollectionModel::ItemRole)), index.row(), index.model()->rowCount());
    };
    rows->setRowFactory(
        [fill](const QModelIndex& index) {
            auto* row = new AnnouncementsViewItemRenderer(nullptr);
            fill(row, index);
            return row;
        },
        fill);
    rows->setModel(_rows);
    rows->addEventListener(AnnouncementsViewItemRenderer::VISIT_CLICKED, rows, guarded([this](platform::ui::Event& e) {
                               visit(e.dataAs<Announcement>());
                           }));
    rows->addEventListener(QString::fromLatin1(platform::ui::WidgetList::ITEM_CLICK), rows,
                           guarded([this](platform::ui::Event& e) {
                               const int row = static_cast<platform::ui::ListEvent&>(e).row;
                               if (!_rows || row < 0 || row >= _rows->rowCount())
                                   return;
                               visit(announcementOf(_rows->index(row).data(ListCollectionModel::ItemRole)));
                           }));
}

void AnnouncementsViewMediator::visit(const Announcement& announcement)
{
    sendNotification(AnnouncementNotificationNames::VISIT_ANNOUNCEMENT,
                     announcement ? announcement->messageLink : std::shared_ptr<flashproxy::LinkFDTO>());
    if (platform::runtime::RunningDevice::isPhone())
        closePopupHandler();
}

} // namespace vx::common::announcements
