#pragma once

#include "attendee/webcast/infra/view/components/WebcastScreenStyle.h"
#include "platform/ui/Component.h"
#include "platform/ui/IconButton.h"

#include <QList>
#include <QPointer>

namespace vx::platform::ui {
class Effect;
}

namespace vx::attendee::webcast {

// A webcast's speaker cards side by side in one row. When they do not fit,
// arrows beside the row scroll it one visible page at a time. It knows
// nothing of what a card shows: it sizes, places and scrolls them.
class HorizontalTileSlider : public platform::ui::Component {
    Q_OBJECT
public:
    explicit HorizontalTileSlider(QWidget* parent = nullptr,
                                  const TileSliderStyle& style = TileSliderStyle::standard());
    ~HorizontalTileSlider() override;

    // Adds the cards to the row (cards of earlier calls stay); an empty list
    // hides the slider. Before the slider exists the call waits for it.
    void setSpeakers(const QList<QWidget*>& cards);
    // Lays the row out for the cards it holds and decides on the arrows.
    void speakersInit();

    QWidget* previousArrow() const { return _previousArrow; }
    QWidget* nextArrow() const { return _nextArrow; }
    QWidget* tileList() const { return _tileList; }
    int pageIndex() const { return _pageIndex; }
    int cardCount() const { return _cardCount; }
    int visibleWidth() const { return _visibleWidth; }
    // How far the row has scrolled, in pixels.
    int scrollPosition() const { return _scroll; }
    int contentWidth() const;
    bool isScrolling() const;

    void scrollNext();
    void scrollPrevious();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void scrollBy(int delta);
    void setScroll(int position);
    void placeCards();
    void layoutSlider();

    const TileSliderStyle _st;
    platform::ui::IconButton* _previousArrow;
    QWidget* _tileList;
    QWidget* _content;
    platform::ui::IconButton* _nextArrow;
    QList<QWidget*> _cards;
    int _step = 0;
    int _visibleWidth = 0;
    int _pageIndex = 0;
    int _cardCount = 0;
    int _scroll = 0;
    QPointer<platform::ui::Effect> _animation;
};

} // namespace vx::attendee::webcast
