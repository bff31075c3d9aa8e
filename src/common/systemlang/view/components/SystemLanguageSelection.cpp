#include "common/systemlang/view/components/SystemLanguageSelection.h"

#include "common/infra/model/CaptionDictionary.h"
#include "common/infra/view/style/AttendeePalette.h"
#include "platform/ui/Icon.h"
#include "platform/ui/Scale.h"
#include "platform/ui/style/Derive.h"

#include <QGridLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

namespace vx::common::systemlang {

using namespace platform::ui;

const SystemLanguageStyle& SystemLanguageStyle::standard()
{
    const infra::AttendeePalette& p = infra::attendeePalette();
    const LabelStyle label = derive(LabelStyle::standard(), [&](LabelStyle& st) { st.color = p.text; });
    static const SystemLanguageStyle style{
        .body = {.padding = scaled(QMargins(8, 8, 8, 8)), .spacing = scaled(4), .align = {}},
        .row = {.padding = scaled(QMargins(4, 3, 4, 3)), .spacing = scaled(6), .align = {}},
        .dot = scaled(12),
        .dotStroke = scaled(1),
        .dotBorder = p.fieldBorder,
        .dotFill = p.panelFill,
        .mark = p.greenBottom,
        .selectedDot = platform::ui::Icon(QStringLiteral(":/assets/common/systemlang/selected_dot.svg"), p.greenBottom),
        .label = label,
        .tabletWidth = scaled(120),
    };
    return style;
}

SystemLanguageSelectionItemRenderer::SystemLanguageSelectionItemRenderer(const SystemLanguageData& data,
                                                                         QWidget* parent,
                                                                         const SystemLanguageStyle& style)
    : Component(parent), _st(style), _data(data)
{
    setObjectName(QStringLiteral("rdBtn"));
    auto* label = new Label(data.displayName, this);
    label->setSkinClass(SkinClass::of<LabelSkin>(_st.label));
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    Stack::row(this, _st.row).gap(_st.dot).fill(label);
}

void SystemLanguageSelectionItemRenderer::setMarked(bool marked)
{
    _data.selected = marked;
    update();
}

void SystemLanguageSelectionItemRenderer::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF dot(_st.row.padding.left(), (height() - _st.dot) / 2.0, _st.dot, _st.dot);
    painter.setPen(QPen(_st.dotBorder, _st.dotStroke));
    painter.setBrush(_st.dotFill);
    painter.drawEllipse(dot);
    if (_data.selected) {
        _st.selectedDot.paint(painter, dot);
    }
}

void SystemLanguageSelectionItemRenderer::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && onChosen)
        onChosen();
    Component::mouseReleaseEvent(event);
}

SystemLanguageSelection::SystemLanguageSelection(bool phone, QWidget* parent, const SystemLanguageStyle& style)
    : Component(parent), _st(style), _phone(phone)
{
    setObjectName(phone ? QStringLiteral("systemLanguageSelectionPhone") : QStringLiteral("systemLanguageSelection"));
    setFocusPolicy(Qt::NoFocus);
}

SystemLanguageSelection::~SystemLanguageSelection() = default;

void SystemLanguageSelection::createChildren()
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(_st.body.padding);
    _grid = new QGridLayout;
    _grid->setSpacing(_st.body.spacing);
    _grid->setContentsMargins(0, 0, 0, 0);
    column->addLayout(_grid);
    column->addStretch();
    place();
}

void SystemLanguageSelection::setRows(const QList<SystemLanguageData>& rows, int selected)
{
    qDeleteAll(_rows);
    _rows.clear();
    for (int i = 0; i < rows.size(); ++i) {
        auto* row = new SystemLanguageSelectionItemRenderer(rows.at(i), this, _st);
        row->onChosen = [this, i] { choose(i); };
        _rows << row;
    }
    _selected = selected;
    for (int i = 0; i < _rows.size(); ++i)
        _rows.at(i)->setMarked(i == selected || rows.at(i).selected);
    place();
}

void SystemLanguageSelection::choose(int index)
{
    _selected = index;
    for (int i = 0; i < _rows.size(); ++i)
        _rows.at(i)->setMarked(i == index);
}

QString SystemLanguageSelection::selectedValue() const
{
    return _selected >= 0 && _selected < _rows.size() ? _rows.at(_selected)->data().locale : QString();
}

void SystemLanguageSelection::setColumns(int columns)
{
    _columns = _phone ? 1 : qMax(1, columns);
    place();
}

void SystemLanguageSelection::place()
{
    if (!_grid)
        return;
    const int rowsPerColumn = (int(_rows.size()) + _columns - 1) / _columns;
    for (int i = 0; i < _rows.size(); ++i) {
        _grid->addWidget(_rows.at(i), rowsPerColumn ? i % rowsPerColumn : 0, rowsPerColumn ? i / rowsPerColumn : 0);
        _rows.at(i)->show();
    }
    updateGeometry();
}

QSize SystemLanguageSelection::sizeHint() const
{
    if (_phone && parentWidget())
        return parentWidget()->size();
    const QSize content = layout() ? layout()->totalSizeHint() : QSize();
    return {qMax(content.width(), _st.tabletWidth * _columns), content.height()};
}

QList<infra::TitleWindowButtonObject> SystemLanguageSelection::popupButtons() const
{
    QPointer<SystemLanguageSelection> guard(const_cast<SystemLanguageSelection*>(this));
    auto& captions = infra::CaptionDictionary::instance();
    QList<infra::TitleWindowButtonObject> buttons{infra::TitleWindowButtonObject(
        captions.translate(QStringLiteral("common.systemLanguage.Select"), QStringLiteral("Select")), QIcon(),
        [guard](Event&) {
            if (guard)
                guard->dispatchEvent(SELECT_EVENT);
        },
        QStringLiteral("selectBtn"), QStringLiteral("small"), infra::TitleWindowButtonObject::WHITE)};
    if (!_phone)
        buttons << infra::TitleWindowButtonObject(
            captions.translate(QStringLiteral("common.systemLanguage.Cancel"), QStringLiteral("Cancel")), QIcon(),
            [guard](Event&) {
                if (guard)
                    guard->dispatchEvent(CANCEL_EVENT);
            },
            QStringLiteral("cancelBtn"), QStringLiteral("small"), infra::TitleWindowButtonObject::WHITE);
    return buttons;
}

} // namespace vx::common::systemlang
