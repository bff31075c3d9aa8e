#pragma once

#include "common/profile/view/model/ProfileAttendeeData.h"
#include "common/profile/view/skin/ProfileDataGridSkins.h"
#include "platform/ui/Component.h"

#include <QFont>
#include <QList>

#include <memory>

QT_BEGIN_NAMESPACE
class QScrollArea;
QT_END_NAMESPACE

namespace vx::common::profile {

struct ProfileDetailsGridStyle {
    int rowHeight = 0;
    int columnGap = 0;
    int sidePadding = 0;
    QFont nameFont;
    QFont valueFont;
    QColor nameColor;
    QColor valueColor;

    static const ProfileDetailsGridStyle& standard();
};

// The details grid: label and value columns sized by one typical row, the
// rows painted by the grid's skin in a scroller ("scroller", its content
// "grid"). It asks for requestedRowCount rows of height when that is set,
// and otherwise keeps its own height and scrolls. RESIZE goes out on every
// change of size.
class ProfileDetailsGrid : public platform::ui::Component {
    Q_OBJECT
public:
    static constexpr const char* RESIZE = "resize";

    explicit ProfileDetailsGrid(QWidget* parent = nullptr,
                                const ProfileDetailsGridStyle& style = ProfileDetailsGridStyle::standard());
    ~ProfileDetailsGrid() override;

    void setRows(const QList<ProfileAttendeeData>& rows);
    const QList<ProfileAttendeeData>& rows() const { return _rows; }
    int rowCount() const { return int(_rows.size()); }

    ProfileAttendeeData& typicalItem() { return _typical; }
    const ProfileAttendeeData& typicalItem() const { return _typical; }
    // Takes the column widths from the typical row again.
    void invalidateTypicalItem();
    int nameColumnWidth() const { return _nameWidth; }

    // -1: none, the grid keeps its own height.
    void setRequestedRowCount(int rows);
    int requestedRowCount() const { return _requested; }

    void setSkin(std::shared_ptr<const ProfileDataGridSkin> skin);
    const ProfileDataGridSkin* skin() const { return _skin.get(); }
    ProfileGridStyles& gridStyles() { return _styles; }

    QScrollArea* scroller() const { return _scroller; }
    QWidget* grid() const;
    // Redraws the vertical scroll bar (after a flip).
    void refreshScrollBar();

    QSize sizeHint() const override;

protected:
    void createChildren() override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    class Rows;
    void relayout();

    const ProfileDetailsGridStyle& _st;
    QList<ProfileAttendeeData> _rows;
    ProfileAttendeeData _typical{QStringLiteral("label:"), QStringLiteral("sample text")};
    int _nameWidth = 0;
    int _requested = -1;
    std::shared_ptr<const ProfileDataGridSkin> _skin;
    ProfileGridStyles _styles;
    QScrollArea* _scroller = nullptr;
    Rows* _grid = nullptr;
};

} // namespace vx::common::profile
