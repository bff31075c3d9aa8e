#include "attendee/mainhall/view/adapters/MainHallAdapter.h"

#include "attendee/infra/view/components/MobileLocationDataPanel.h"
#include "attendee/infra/view/templates/MovieClipBase.h"
#include "attendee/infra/view/templates/TemplateRecords.h"
#include "attendee/mainhall/view/MainHallStyle.h"
#include "attendee/mainhall/view/events/LocationClickedEvent.h"

#include <cmath>

namespace vx::attendee::mainhall {

namespace {

// A link area near the template's edge would put a long panel partly out
// of the hall, its first or last rows cut; it moves in as far as it must.
void keepInside(QWidget* panel, const QSize& room)
{
    if (room.isEmpty())
        return;
    const int x = qBound(0, panel->x(), qMax(0, room.width() - panel->width()));
    const int y = qBound(0, panel->y(), qMax(0, room.height() - panel->height()));
    panel->move(x, y);
}

} // namespace

MainHallAdapter::MainHallAdapter(TemplateLayer* templateLayer, QObject* parent) : BaseAdapter(templateLayer, parent)
{
}

MainHallAdapter::~MainHallAdapter() = default;

std::shared_ptr<MainHallRefData> MainHallAdapter::record() const
{
    return std::dynamic_pointer_cast<MainHallRefData>(BaseAdapter::refData());
}

void MainHallAdapter::setJumbotronMeasurements(QWidget* player)
{
    if (!player)
        return;
    const auto record = this->record();
    if (!record || !record->jumbotronPH || !_hasJumbotron) {
        player->hide();
        return;
    }
    placeUIcomponent(record->jumbotronPH, player);
    player->show();
}

QPointF MainHallAdapter::sponsorsPH() const
{
    const auto record = this->record();
    return record && record->sponsorsPH ? QPointF(record->sponsorsPH->x(), record->sponsorsPH->y()) : QPointF();
}

qreal MainHallAdapter::sponsorsWidth() const
{
    const auto record = this->record();
    return record ? record->sponsorsWidth : qQNaN();
}

qreal MainHallAdapter::sponsorsHeight() const
{
    const auto record = this->record();
    return record ? record->sponsorsHeight : qQNaN();
}

void MainHallAdapter::setButtons(const Buttons& buttons)
{
    if (!_menuPH)
        return;
    auto* panel = new MobileLocationDataPanel(_menuPH);
    panel->setObjectName(QStringLiteral("locationDataPanel"));
    panel->setDataProvider(buttons);
    panel->resize(panel->sizeHint());
    const auto record = this->record();
    MovieClipBase* area = record ? record->locationPH.data() : nullptr;
    if (area) {
        // The link area's centre, in the group's coordinates.
        QPointF centre(area->x() + (std::isfinite(area->width()) ? area->width() / 2 : 0.0),
                       area->y() + (std::isfinite(area->height()) ? area->height() / 2 : 0.0));
        if (QWidget* owner = area->parentWidget())
            centre = _menuPH->mapFromGlobal(owner->mapToGlobal(centre));
        qreal x = panel->x() + panel->width() / 2.0;
        const QString& where = record->menuLocation;
        const MainHallStyle& st = MainHallStyle::standard();
        if (where == QLatin1String("center"))
            x = centre.x();
        else if (where == QLatin1String("left"))
            x = centre.x() - st.templateMenuAside;
        else if (where == QLatin1String("right"))
            x = centre.x() + st.templateMenuAside;
        const qreal y = centre.y() - st.templateMenuAbove;
        panel->move(qRound(x - panel->width() / 2.0), qRound(y - panel->height() / 2.0));
        keepInside(panel, _menuPH->size());
    }
    panel->addEventListener(LocationClickedEvent::LOCATION_CLICKED, this, [this](platform::ui::Event& event) {
        if (auto* clicked = dynamic_cast<LocationClickedEvent*>(&event)) {
            auto again = clicked->clone();
            dispatchEvent(*again);
        }
    });
    panel->show();
    _panels << panel;
}

void MainHallAdapter::greetingPlayClickHandler()
{
    platform::ui::Event play(PLAY);
    dispatchEvent(play);
}

} // namespace vx::attendee::mainhall
