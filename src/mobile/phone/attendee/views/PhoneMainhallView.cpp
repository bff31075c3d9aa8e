/*
 * Shows the main hall's links as tappable rows under a title and an initially hidden event
 * picture. setLinks keeps the links and passes their titles to the base view, whose list then
 * calls itemRow to make or refill a row from the link at the same index. A tap leaves the row as a
 * bubbling event, so a listener on an enclosing component can handle it.
 */
#include "mobile/phone/attendee/views/PhoneMainhallView.h"

#include "mobile/phone/TriangleFacingRight.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Scale.h"
#include "platform/ui/WidgetList.h"
#include "proxy/flashproxy/features/location/pub/LocationRecords.h"
#include "proxy/flashproxy/infra/data/InfraRecords.h"

#include <QAbstractItemModel>
#include <QBoxLayout>
#include <QMouseEvent>

namespace vx::mobile {

namespace ui = platform::ui;

MainHallItemRenderer::MainHallItemRenderer(QWidget* parent, const PhoneHallStyle& style)
    : PhoneLocationRow(parent, style), _linkName(new ui::Label(this)), _openArrow(new TriangleFacingRight(this))
{
    _linkName->setObjectName(QStringLiteral("linkName"));
    ui::LabelStyle text;
    text.font = _st.rowFont;
    text.color = _st.text;
    _linkName->setSkinClass(ui::SkinClass::of<ui::LabelSkin>(text));
    _openArrow->setObjectName(QStringLiteral("_openArrow"));
    ui::Stack::row(this, {.padding = _st.rowPadding, .align = Qt::AlignVCenter}).fill(_linkName).add(_openArrow);
    setCursor(Qt::PointingHandCursor);
}

void MainHallItemRenderer::setData(const std::shared_ptr<flashproxy::location::HallLinkFDTO>& link)
{
    if (!link)
        return;
    _link = link;
    _linkName->setText(link->title ? link->title->displayName : QString());
}

QSize MainHallItemRenderer::sizeHint() const
{
    return {_st.rowMinimumWidth, _st.rowHeight};
}

void MainHallItemRenderer::mouseReleaseEvent(QMouseEvent* event)
{
    // A press that slides off the row before the release is not a tap, and neither is a release of
    // another button.
    if (event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint()))
        return;
    ui::Event tap(CHANGE_LOCATION_CLICK_EVENT, true);
    dispatchEvent(tap);
}

PhoneMainhallView::PhoneMainhallView(QWidget* parent, const PhoneHallStyle& style)
    : PhoneLocationView(parent, style, QStringLiteral("PhoneMainhallView")), _eventImage(new ui::ImageView(this))
{
    _eventImage->setObjectName(QStringLiteral("eventImage"));
    _eventImage->hide();
    ui::Stack::column(this, {.padding = _st.padding, .spacing = _st.spacing})
        .add(_eventImage, Qt::AlignHCenter)
        .add(title())
        .fill(datagroup());
}

PhoneMainhallView::~PhoneMainhallView() = default;

void PhoneMainhallView::setLinks(const Links& links)
{
    // Stored before the names are set, because setting them resets the model and itemRow reads
    // _links.
    _links = links;
    QStringList titles;
    // A missing link or title still adds an empty name, so that row numbers match link indexes: of
    // three links with the second null, the third stays row 2.
    for (const auto& link : links)
        titles << (link && link->title ? link->title->displayName : QString());
    setItemNames(titles);
}

QWidget* PhoneMainhallView::itemRow(QWidget* widget, int index, int count)
{
    // A reused widget of another type casts to null and is returned as null, unfilled.
    auto* row = widget ? qobject_cast<MainHallItemRenderer*>(widget) : new MainHallItemRenderer(nullptr, _st);
    if (row) {
        row->setRow(index, count);
        // value gives a null link for an index out of range, which setData ignores.
        row->setData(_links.value(index));
    }
    return row;
}

} // namespace vx::mobile
