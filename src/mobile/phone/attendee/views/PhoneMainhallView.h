#pragma once

#include "common/infra/view/style/AttendeePalette.h"
#include "platform/ui/Component.h"

#include <QList>
#include <memory>

namespace vx::flashproxy::location {
struct HallLinkFDTO;
}
namespace vx::platform::ui {
class ImageView;
class Label;
class WidgetList;
} // namespace vx::platform::ui
QT_BEGIN_NAMESPACE
class QStringListModel;
QT_END_NAMESPACE

namespace vx::mobile {

class TriangleFacingRight;

struct PhoneHallStyle {
    QColor background = infra::attendeePalette().phoneMainhallBackground;
    QColor rowFill = infra::attendeePalette().phoneMainhallRow;
    QColor rowBorder = infra::attendeePalette().phoneMainhallRowBorder;
    int radius = 12;
    QMargins padding{20, 0, 20, 20};
    int titleTopPadding = 30; // 15 design pixels
    int rowHeight = 88;
    QMargins rowPadding{24, 0, 24, 0};
    int rowSpacing = 16; // between a row's parts
    QMargins rowTexts{0, 8, 0, 8}; // the column of a row's texts
    QSize rowIcon{48, 48};
    int rowMinimumWidth = 400;
    int spacing = 20; // between the title, the filter and the list
    QFont titleFont;
    QFont rowFont;
    // A webcast row of the conference hall: its title, status and date.
    QFont webcastTitleFont;
    QFont webcastStatusFont;
    QFont webcastDateFont;
    QColor text = infra::attendeePalette().phoneMainhallText;

    static const PhoneHallStyle& standard();
};

// One link of the phone main hall: its title and the sign that it leads on.
// The first and the last row of the list round the group's corners.
class MainHallItemRenderer : public platform::ui::Component {
    Q_OBJECT
public:
    // Dispatched bubbling and cancelable when the row is tapped.
    static inline const QString CHANGE_LOCATION_CLICK_EVENT = QStringLiteral("changeLocationClickEvent");

    explicit MainHallItemRenderer(QWidget* parent = nullptr, const PhoneHallStyle& style = PhoneHallStyle::standard());

    void setRow(int index, int count);
    void setData(const std::shared_ptr<flashproxy::location::HallLinkFDTO>& link);
    const std::shared_ptr<flashproxy::location::HallLinkFDTO>& data() const { return _link; }
    bool isFirst = false;
    bool isLast = false;
    platform::ui::Label* linkName() const { return _linkName; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    const PhoneHallStyle& _st;
    std::shared_ptr<flashproxy::location::HallLinkFDTO> _link;
    platform::ui::Label* _linkName;
    TriangleFacingRight* _openArrow;
};

// The phone main hall: a title, the event's picture on the venue's root
// hall, and the list of the links a phone can follow.
class PhoneMainhallView : public platform::ui::Component {
    Q_OBJECT
public:
    using Links = QList<std::shared_ptr<flashproxy::location::HallLinkFDTO>>;

    explicit PhoneMainhallView(QWidget* parent = nullptr, const PhoneHallStyle& style = PhoneHallStyle::standard());
    ~PhoneMainhallView() override;

    platform::ui::Label* title() const { return _title; }
    platform::ui::ImageView* eventImage() const { return _eventImage; }
    platform::ui::WidgetList* datagroup() const { return _datagroup; }
    void setLinks(const Links& links);
    const Links& links() const { return _links; }
    void setTitleTopPadding(int pixels);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const PhoneHallStyle& _st;
    Links _links;
    platform::ui::Label* _title;
    platform::ui::ImageView* _eventImage;
    platform::ui::WidgetList* _datagroup;
    QStringListModel* _model;
};

} // namespace vx::mobile
