#include "common/multiLang/view/MultiLanguageSelection.h"

#include "common/infra/view/style/AttendeePalette.h"
#include "platform/ui/Icon.h"
#include "platform/ui/Scale.h"
#include "platform/ui/WidgetList.h"
#include "platform/ui/style/Derive.h"

#include <QAbstractListModel>
#include <QMouseEvent>
#include <QPainter>

namespace vx::common::multiLang {

using namespace platform::ui;

const MultiLanguageSelectionStyle& MultiLanguageSelectionStyle::standard()
{
    const infra::AttendeePalette& p = infra::attendeePalette();
    const LabelStyle label = derive(LabelStyle::standard(), [&](LabelStyle& st) { st.color = p.text; });
    static const MultiLanguageSelectionStyle style{
        .size = scaled(QSize(220, 160)),
        .row = {.padding = scaled(QMargins(8, 4, 8, 4)), .spacing = scaled(6), .align = {}},
        .box = scaled(12),
        .boxStroke = scaled(1),
        .boxBorder = p.fieldBorder,
        .boxFill = p.panelFill,
        .tick = p.greenBottom,
        .tickIcon = platform::ui::Icon(QStringLiteral(":/assets/common/multiLang/tick.svg"), p.greenBottom),
        .disabledOpacity = 0.5,
        .label = label,
    };
    return style;
}

// The rows as the list's model: one item per row, read by position.
class MultiLanguageSelection::Rows : public QAbstractListModel {
public:
    explicit Rows(QList<MultiLanguageSelectionData>* rows, QObject* parent) : QAbstractListModel(parent), _rows(rows) {}
    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(_rows->size()); }
    QVariant data(const QModelIndex& index, int role) const override
    {
        return role == Qt::DisplayRole && index.isValid() ? QVariant(_rows->at(index.row()).languageName) : QVariant();
    }
    void reset()
    {
        beginResetModel();
        endResetModel();
    }
    MultiLanguageSelectionData* at(int row) { return &(*_rows)[row]; }

private:
    QList<MultiLanguageSelectionData>* _rows;
};

MultiLanguageSelectionItem::MultiLanguageSelectionItem(QWidget* parent, const MultiLanguageSelectionStyle& style)
    : Component(parent), _st(style)
{
    _label = new Label(this);
    _label->setSkinClass(SkinClass::of<LabelSkin>(_st.label));
    _label->setAttribute(Qt::WA_TransparentForMouseEvents);
    Stack::row(this, _st.row).gap(_st.box).fill(_label);
}

void MultiLanguageSelectionItem::setData(MultiLanguageSelectionData* data)
{
    if (!data)
        return;
    _data = data;
    _label->setText(data->languageName);
    update();
}

QRect MultiLanguageSelectionItem::boxRect() const
{
    return {_st.row.padding.left(), (height() - _st.box) / 2, _st.box, _st.box};
}

void MultiLanguageSelectionItem::paintEvent(QPaintEvent*)
{
    if (!_data)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (!_data->enabled)
        painter.setOpacity(_st.disabledOpacity);
    const QRect box = boxRect();
    painter.setPen(QPen(_st.boxBorder, _st.boxStroke));
    painter.setBrush(_st.boxFill);
    painter.drawRect(box);
    if (_data->selected) {
        _st.tickIcon.paint(painter, QRectF(box));
    }
}

void MultiLanguageSelectionItem::mouseReleaseEvent(QMouseEvent* event)
{
    if (_data && _data->enabled && event->button() == Qt::LeftButton &&
        boxRect().contains(event->position().toPoint())) {
        _data->selected = !_data->selected;
        update();
    }
    Component::mouseReleaseEvent(event);
}

MultiLanguageSelection::MultiLanguageSelection(QWidget* parent, const MultiLanguageSelectionStyle& style)
    : Component(parent), _st(style)
{
    setObjectName(QStringLiteral("multiLanguageSelection"));
}

MultiLanguageSelection::~MultiLanguageSelection() = default;

void MultiLanguageSelection::createChildren()
{
    _list = new WidgetList(this);
    _list->setObjectName(QStringLiteral("list"));
    _model = new Rows(&_rows, this);
    _list->setRowFactory(
        [this](const QModelIndex& index) {
            auto* item = new MultiLanguageSelectionItem(nullptr, _st);
            item->setData(_model->at(index.row()));
            return item;
        },
        [this](QWidget* row, const QModelIndex& index) {
            static_cast<MultiLanguageSelectionItem*>(row)->setData(_model->at(index.row()));
        });
    _list->setModel(_model);
    Stack::column(this).fill(_list);
}

void MultiLanguageSelection::setRows(QList<MultiLanguageSelectionData> rows)
{
    _rows = std::move(rows);
    if (_model)
        _model->reset();
}

QList<infra::TitleWindowButtonObject> MultiLanguageSelection::popupButtons() const
{
    QPointer<MultiLanguageSelection> guard(const_cast<MultiLanguageSelection*>(this));
    return {infra::TitleWindowButtonObject(
        QStringLiteral("Save Changes"), QIcon(),
        [guard](Event&) {
            if (guard)
                guard->dispatchEvent(SAVE_CHANGES_EVENT);
        },
        QStringLiteral("saveChangesBtn"), QStringLiteral("medium"), infra::TitleWindowButtonObject::WHITE)};
}

} // namespace vx::common::multiLang
