#include "mobile/phone/attendee/views/PhoneMainhallView.h"

#include "mobile/phone/TriangleFacingRight.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Scale.h"
#include "platform/ui/Shapes.h"
#include "platform/ui/WidgetList.h"
#include "proxy/flashproxy/features/location/pub/LocationRecords.h"
#include "proxy/flashproxy/infra/data/InfraRecords.h"

#include <QBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QStringListModel>

namespace vx::mobile {

namespace ui = platform::ui;

const PhoneHallStyle& PhoneHallStyle::standard()
{
    static const PhoneHallStyle style = [] {
        PhoneHallStyle st;
        st.radius = ui::scaled(6);
        st.padding = ui::scaled(QMargins(10, 0, 10, 10));
        st.titleTopPadding = ui::scaled(15);
        st.rowHeight = ui::scaled(44);
        st.rowPadding = ui::scaled(QMargins(12, 0, 12, 0));
        st.rowSpacing = ui::scaled(8);
        st.rowTexts = ui::scaled(QMargins(0, 4, 0, 4));
        st.rowIcon = ui::scaled(QSize(24, 24));
        st.rowMinimumWidth = ui::scaled(200);
        st.spacing = ui::scaled(10);
        st.titleFont = ui::scaledFont(18, QFont::Bold);
        st.rowFont = ui::scaledFont(15);
        st.webcastTitleFont = ui::scaledFont(12, QFont::Bold);
        st.webcastStatusFont = ui::scaledFont(10, QFont::Bold);
        st.webcastDateFont = ui::scaledFont(10);
        return st;
    }();
    return style;
}

MainHallItemRenderer::MainHallItemRenderer(QWidget* parent, const PhoneHallStyle& style)
    : Component(parent), _st(style), _linkName(new ui::Label(this)), _openArrow(new TriangleFacingRight(this))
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

void MainHallItemRenderer::setRow(int index, int count)
{
    isFirst = index == 0;
    isLast = index == count - 1;
    update();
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

void MainHallItemRenderer::paintEvent(QPaintEvent*)
{
    // The list's rows read as one block: only its ends are rounded.
    QPainter painter(this);
    ui::paintBlockRow(painter, rect(), isFirst, isLast, _st.rowBorder, _st.rowFill, _st.radius);
}

void MainHallItemRenderer::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint()))
        return;
    ui::Event tap(CHANGE_LOCATION_CLICK_EVENT, true);
    dispatchEvent(tap);
}

PhoneMainhallView::PhoneMainhallView(QWidget* parent, const PhoneHallStyle& style)
    : Component(parent),
      _st(style),
      _title(new ui::Label(this)),
      _eventImage(new ui::ImageView(this)),
      _datagroup(new ui::WidgetList(this)),
      _model(new QStringListModel(this))
{
    setObjectName(QStringLiteral("PhoneMainhallView"));
    _title->setObjectName(QStringLiteral("title"));
    ui::LabelStyle title;
    title.font = _st.titleFont;
    title.color = _st.text;
    title.alignment = Qt::AlignCenter;
    title.wordWrap = true;
    _title->setSkinClass(ui::SkinClass::of<ui::LabelSkin>(title));
    _eventImage->setObjectName(QStringLiteral("eventImage"));
    _eventImage->hide();
    _datagroup->setObjectName(QStringLiteral("datagroup"));
    _datagroup->setRowFactory(
        [this](const QModelIndex& index) -> QWidget* {
            auto* row = new MainHallItemRenderer(nullptr, _st);
            row->setRow(index.row(), int(_links.size()));
            row->setData(_links.value(index.row()));
            return row;
        },
        [this](QWidget* widget, const QModelIndex& index) {
            if (auto* row = qobject_cast<MainHallItemRenderer*>(widget)) {
                row->setRow(index.row(), int(_links.size()));
                row->setData(_links.value(index.row()));
            }
        });
    _datagroup->setModel(_model);
    ui::Stack::column(this, {.padding = _st.padding, .spacing = _st.spacing})
        .add(_eventImage, Qt::AlignHCenter)
        .add(_title)
        .fill(_datagroup);
    setTitleTopPadding(_st.titleTopPadding);
}

PhoneMainhallView::~PhoneMainhallView() = default;

void PhoneMainhallView::setLinks(const Links& links)
{
    _links = links;
    QStringList titles;
    for (const auto& link : links)
        titles << (link && link->title ? link->title->displayName : QString());
    _model->setStringList(titles);
}

void PhoneMainhallView::setTitleTopPadding(int pixels)
{
    ui::LabelStyle title;
    title.font = _st.titleFont;
    title.color = _st.text;
    title.alignment = Qt::AlignCenter;
    title.wordWrap = true;
    title.padding = QMargins(0, pixels, 0, 0);
    _title->setSkinClass(ui::SkinClass::of<ui::LabelSkin>(title));
}

void PhoneMainhallView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), _st.background);
}

} // namespace vx::mobile
