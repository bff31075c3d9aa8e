/*
 * Shows name and value pairs as painted rows inside a scroll area. The nested Rows widget holds no
 * data: at each paint it reads the rows, skin, style and name column width from the owning grid,
 * so a setter that changes one of these must also ask Rows to repaint. The typical item sets the
 * column widths, while relayout() sets both the height of the scrolled content and the grid's own
 * fixed height. Setters can run before createChildren(), since the code that touches the children
 * checks for them first.
 */
#include "common/profile/view/components/ProfileDetailsGrid.h"

#include "common/infra/view/style/AttendeePalette.h"
#include "platform/ui/Scale.h"
#include "platform/ui/style/TextRamp.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace vx::common::profile {

using platform::ui::scaled;

const ProfileDetailsGridStyle& ProfileDetailsGridStyle::standard()
{
    static const ProfileDetailsGridStyle style = [] {
        const infra::AttendeePalette& p = infra::attendeePalette();
        ProfileDetailsGridStyle s;
        s.rowHeight = scaled(26);
        s.columnGap = scaled(10);
        s.sidePadding = scaled(8);
        s.nameFont = platform::ui::textRamp().subtitle();
        s.valueFont = platform::ui::textRamp().subtitle(QFont::Bold);
        s.nameColor = p.profileRowLabel;
        s.valueColor = p.text;
        return s;
    }();
    return style;
}

// The painted rows inside the scroller.
class ProfileDetailsGrid::Rows : public QWidget {
public:
    // The owner is kept in its own pointer because the scroll area reparents this widget to its
    // viewport. Without mouse tracking, moves would arrive only while a button is held, and
    // hovering would not show.
    explicit Rows(ProfileDetailsGrid* owner) : QWidget(owner), _owner(owner) { setMouseTracking(true); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const ProfileDetailsGridStyle& st = _owner->_st;
        QPainter p(this);
        if (!_owner->isEnabled())
            p.setOpacity(0.5);
        for (int i = 0; i < _owner->rowCount(); ++i) {
            const QRect row(0, i * st.rowHeight, width(), st.rowHeight);
            // The skin paints first so that the text lands on top of it. A null skin leaves just
            // the text, and the last row gets no separator.
            if (const ProfileDataGridSkin* skin = _owner->skin()) {
                skin->paintRow(p, row, i, i == _hovered, false, false, _owner->_styles);
                if (i + 1 < _owner->rowCount())
                    skin->paintSeparator(p, row);
            }
            const ProfileAttendeeData& data = _owner->_rows.at(i);
            const QRect name(st.sidePadding, row.top(), _owner->_nameWidth, row.height());
            const QRect value(name.right() + st.columnGap, row.top(),
                              width() - name.right() - st.columnGap - st.sidePadding, row.height());
            p.setFont(st.nameFont);
            p.setPen(st.nameColor);
            p.drawText(name, Qt::AlignLeft | Qt::AlignVCenter,
                       QFontMetrics(st.nameFont).elidedText(data.name, Qt::ElideRight, name.width()));
            p.setFont(st.valueFont);
            p.setPen(st.valueColor);
            p.drawText(value, Qt::AlignLeft | Qt::AlignVCenter,
                       QFontMetrics(st.valueFont).elidedText(data.value, Qt::ElideRight, value.width()));
        }
    }
    void mouseMoveEvent(QMouseEvent* event) override
    {
        // With rows 26 pixels high, y = 60 gives row 2. Below the last row the index matches no
        // painted row, so nothing is highlighted; qMax() prevents a division by zero for a style
        // without a row height.
        const int row = int(event->position().y()) / qMax(1, _owner->_st.rowHeight);
        if (row != _hovered) {
            _hovered = row;
            update();
        }
    }
    void leaveEvent(QEvent*) override
    {
        _hovered = -1;
        update();
    }

private:
    ProfileDetailsGrid* _owner;
    int _hovered = -1;
};

ProfileDetailsGrid::ProfileDetailsGrid(QWidget* parent, const ProfileDetailsGridStyle& style)
    : Component(parent), _st(style), _skin(std::make_shared<MobileProfileDataGridSkin>())
{
    setObjectName(QStringLiteral("detailsList"));
    // The minimum height holds only until relayout() fixes the height; the minimum width stays in
    // force.
    setMinimumSize(scaled(MobileProfileDataGridSkin::MIN_WIDTH), scaled(MobileProfileDataGridSkin::MIN_HEIGHT) / 3);
}

ProfileDetailsGrid::~ProfileDetailsGrid() = default;

QWidget* ProfileDetailsGrid::grid() const { return _grid; }

void ProfileDetailsGrid::createChildren()
{
    _scroller = new QScrollArea(this);
    _scroller->setObjectName(QStringLiteral("scroller"));
    _scroller->setFrameShape(QFrame::NoFrame);
    _scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The content is stretched to fill the viewport, so relayout() needs to give it only a minimum
    // height.
    _scroller->setWidgetResizable(true);
    _grid = new Rows(this);
    _grid->setObjectName(QStringLiteral("grid"));
    _scroller->setWidget(_grid);
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(_scroller);
    // The name column is 0 wide until this first measurement.
    invalidateTypicalItem();
    relayout();
}

void ProfileDetailsGrid::setRows(const QList<ProfileAttendeeData>& rows)
{
    initialize();
    _rows = rows;
    relayout();
}

void ProfileDetailsGrid::invalidateTypicalItem()
{
    // The typical label counts characters, not their widths: a little room for the wider ones.
    const QFontMetrics metrics(_st.nameFont);
    // Changes made through typicalItem() take effect only when this runs; the rows' real names are
    // not measured, and longer ones are elided when painted.
    _nameWidth = metrics.horizontalAdvance(_typical.name) + metrics.horizontalAdvance(QStringLiteral("MM"));
    updateGeometry();
    if (_grid)
        _grid->update();
}

void ProfileDetailsGrid::setRequestedRowCount(int rows)
{
    _requested = rows;
    updateGeometry();
    relayout();
}

void ProfileDetailsGrid::setSkin(std::shared_ptr<const ProfileDataGridSkin> skin)
{
    _skin = std::move(skin);
    if (_grid)
        _grid->update();
}

void ProfileDetailsGrid::refreshScrollBar()
{
    if (_scroller)
        _scroller->verticalScrollBar()->update();
}

QSize ProfileDetailsGrid::sizeHint() const
{
    const int width = _st.sidePadding * 2 + _nameWidth + _st.columnGap +
                      QFontMetrics(_st.valueFont).horizontalAdvance(_typical.value);
    // Without a requested count the grid keeps seven rows of height and scrolls.
    const int rows = _requested > 0 ? _requested : 7;
    return {width, rows * _st.rowHeight};
}

void ProfileDetailsGrid::relayout()
{
    if (!_grid)
        return;
    // With rows 26 pixels high, ten rows make the content 260 high while the grid stays at 7 * 26
    // = 182 and scrolls; a requested count of ten makes both 260. Three rows still leave the grid
    // at 182.
    _grid->setMinimumHeight(rowCount() * _st.rowHeight);
    setFixedHeight(sizeHint().height());
    _grid->update();
}

void ProfileDetailsGrid::resizeEvent(QResizeEvent* event)
{
    Component::resizeEvent(event);
    // The fixed height set in relayout() can lead here, so a listener may run while setRows() is
    // still under way; the new rows are already stored by then.
    dispatchEvent(RESIZE);
}

void ProfileDetailsGrid::changeEvent(QEvent* event)
{
    Component::changeEvent(event);
    // Rows paints at half opacity when the grid is disabled, so a change of that state needs a
    // repaint.
    if (event->type() == QEvent::EnabledChange && _grid)
        _grid->update();
}

} // namespace vx::common::profile
