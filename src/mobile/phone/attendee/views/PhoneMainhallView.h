#pragma once

#include "mobile/phone/attendee/views/PhoneLocationView.h"

#include <QList>
#include <memory>

namespace vx::flashproxy::location {
struct HallLinkFDTO;
}
namespace vx::platform::ui {
class ImageView;
}

namespace vx::mobile {

class TriangleFacingRight;

// One link of the phone main hall: its title and the sign that it leads on.
// The first and the last row of the list round the group's corners.
class MainHallItemRenderer : public PhoneLocationRow {
    Q_OBJECT
public:
    // Dispatched bubbling and cancelable when the row is tapped.
    static inline const QString CHANGE_LOCATION_CLICK_EVENT = QStringLiteral("changeLocationClickEvent");

    explicit MainHallItemRenderer(QWidget* parent = nullptr, const PhoneHallStyle& style = PhoneHallStyle::standard());

    void setData(const std::shared_ptr<flashproxy::location::HallLinkFDTO>& link);
    const std::shared_ptr<flashproxy::location::HallLinkFDTO>& data() const { return _link; }
    platform::ui::Label* linkName() const { return _linkName; }

    QSize sizeHint() const override;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::shared_ptr<flashproxy::location::HallLinkFDTO> _link;
    platform::ui::Label* _linkName;
    TriangleFacingRight* _openArrow;
};

// The phone main hall: a title, the event's picture on the venue's root
// hall, and the list of the links a phone can follow.
class PhoneMainhallView : public PhoneLocationView {
    Q_OBJECT
public:
    using Links = QList<std::shared_ptr<flashproxy::location::HallLinkFDTO>>;

    explicit PhoneMainhallView(QWidget* parent = nullptr, const PhoneHallStyle& style = PhoneHallStyle::standard());
    ~PhoneMainhallView() override;

    platform::ui::ImageView* eventImage() const { return _eventImage; }
    void setLinks(const Links& links);
    const Links& links() const { return _links; }

protected:
    QWidget* itemRow(QWidget* row, int index, int count) override;

private:
    Links _links;
    platform::ui::ImageView* _eventImage;
};

} // namespace vx::mobile
