#pragma once

#include "attendee/exhibition/model/ExhibitorRows.h"
#include "attendee/exhibition/view/layouts/ExhibitionLayouts.h"
#include "platform/ui/Component.h"

#include <QList>
#include <QPointer>
#include <memory>

namespace vx::attendee::exhibition {

class BoothThumbItemRenderer;

// The hall's booth strip (boothsList): a thumbnail per entry, placed by the
// strip's layout in a content wider than the strip, which scrolls sideways
// by its horizontal scroll value. Each pass ends with UPDATE_COMPLETE.
class BoothStrip : public platform::ui::Component {
    Q_OBJECT
public:
    static constexpr const char* UPDATE_COMPLETE = "updateComplete";

    explicit BoothStrip(QWidget* parent = nullptr);
    ~BoothStrip() override;

    // Takes the layout over; the beehive until another is given.
    void setLayout(std::unique_ptr<ExhibitionLayoutI> layout);
    ExhibitionLayoutI* layout() const { return _layout.get(); }

    // A thumbnail per hall link, each small.
    void setDataProvider(const HallLinks& entries);
    int count() const { return int(_thumbs.size()); }
    QList<BoothThumbItemRenderer*> thumbnails() const { return _thumbs; }
    // Where the thumbnails' popups show.
    void setPopupHost(QWidget* host);

    // A layout pass now.
    void invalidateLayout();
    qreal contentWidth() const { return _contentWidth; }
    qreal horizontalScrollPosition() const { return _scroll; }
    // Clamped to the content.
    void setHorizontalScrollPosition(qreal position);
    qreal maxHorizontalScrollPosition() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* _content;
    std::unique_ptr<ExhibitionLayoutI> _layout;
    QList<BoothThumbItemRenderer*> _thumbs;
    QPointer<QWidget> _popupHost;
    qreal _contentWidth = 0;
    qreal _scroll = 0;
};

} // namespace vx::attendee::exhibition
