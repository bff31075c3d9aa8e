/*
 * Gives phone location screens their common frame: shared style values, a title, a list and
 * painted backgrounds. The names handed to setItemNames fill a string list model, and the list's
 * row factory turns each item into a call of itemRow, which the derived class answers with a
 * widget. Rows and views keep the style by reference, so a style passed in has to outlive them.
 */
#include "mobile/phone/attendee/views/PhoneLocationView.h"

#include "platform/ui/Label.h"
#include "platform/ui/Scale.h"
#include "platform/ui/style/TextRamp.h"
#include "platform/ui/Shapes.h"
#include "platform/ui/WidgetList.h"

#include <QPainter>
#include <QStringListModel>

namespace vx::mobile {

namespace ui = platform::ui;

const PhoneHallStyle& PhoneHallStyle::standard()
{
    // Built once, on the first call: the scale, the fonts and the palette colours are read then
    // and stay as they are for the rest of the run.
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
        st.titleFont = ui::textRamp().display(QFont::Bold);
        st.rowFont = ui::textRamp().heading();
        st.webcastTitleFont = ui::textRamp().bold();
        st.webcastStatusFont = ui::textRamp().footnote(QFont::Bold);
        st.webcastDateFont = ui::textRamp().footnote();
        return st;
    }();
    return style;
}

PhoneLocationRow::PhoneLocationRow(QWidget* parent, const PhoneHallStyle& style) : Component(parent), _st(style) {}

void PhoneLocationRow::setRow(int index, int count)
{
    // With a count of 1, index 0 sets both flags, so a lone row is drawn as first and last at
    // once.
    isFirst = index == 0;
    isLast = index == count - 1;
    update();
}

void PhoneLocationRow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    ui::paintBlockRow(painter, rect(), isFirst, isLast, _st.rowBorder, _st.rowFill, _st.radius);
}

PhoneLocationView::PhoneLocationView(QWidget* parent, const PhoneHallStyle& style, const QString& objectName)
    : Component(parent),
      _st(style),
      _title(new ui::Label(this)),
      _datagroup(new ui::WidgetList(this)),
      _model(new QStringListModel(this))
{
    setObjectName(objectName);
    _title->setObjectName(QStringLiteral("title"));
    setTitleTopPadding(_st.titleTopPadding);
    _datagroup->setObjectName(QStringLiteral("datagroup"));
    _datagroup->setRowFactory(
        [this](const QModelIndex& index) { return itemRow(nullptr, index.row(), _model->rowCount()); },
        [this](QWidget* row, const QModelIndex& index) { itemRow(row, index.row(), _model->rowCount()); });
    // The model is still empty here, so there is no item that would need itemRow, which is pure
    // virtual until the derived class is constructed.
    _datagroup->setModel(_model);
}

PhoneLocationView::~PhoneLocationView() = default;

void PhoneLocationView::setTitleTopPadding(int pixels)
{
    ui::LabelStyle title;
    title.font = _st.titleFont;
    title.color = _st.text;
    title.alignment = Qt::AlignCenter;
    title.wordWrap = true;
    title.padding = QMargins(0, pixels, 0, 0);
    _title->setSkinClass(ui::SkinClass::of<ui::LabelSkin>(title));
}

void PhoneLocationView::setItemNames(const QStringList& names)
{
    _model->setStringList(names);
}

void PhoneLocationView::refreshRow(int index)
{
    // The name itself is unchanged; the signal only tells the list that the item is out of date.
    // An index outside the model is ignored.
    if (index >= 0 && index < _model->rowCount())
        emit _model->dataChanged(_model->index(index), _model->index(index));
}

void PhoneLocationView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), _st.background);
}

} // namespace vx::mobile
