#pragma once

#include "attendee/webcast/bootstrap/KestrovaWebcastInterface.h"
#include "platform/ui/Component.h"
#include "platform/ui/Icon.h"

#include <QPointer>
#include <QSize>

#include <optional>

namespace vx::attendee::webcast {

class SmartSlideImage;

// The slides pane: the current slide's picture, the whiteboard over it, and
// a speaker picture when the webcast has no decks. A double tap raises
// DOUBLE_TAP_SLIDES, which bubbles to the webcast view.
// The slide area's looks.
struct SlidesViewStyle {
    platform::ui::Icon noSlide; // a speaker at a lectern, for a webcast without decks

    static const SlidesViewStyle& standard();
};

class SlidesView : public platform::ui::Component {
    Q_OBJECT
public:
    static inline const QString SUFFIX = QStringLiteral("_com.kestrova.attendee.webcast.slides.view.components.SlidesView");
    static inline const QString SLIDE_LOADED = QStringLiteral("SLIDE_LOADED") + SUFFIX;
    static inline const QString& DOUBLE_TAP_SLIDES = KestrovaWebcastMainI::DOUBLE_TAP_SLIDES;

    explicit SlidesView(QWidget* parent = nullptr);
    ~SlidesView() override;

    // Shows the pane (tablets) and loads the picture.
    void setCurrentSlide(const QString& address);
    int slideWidth() const;
    int slideHeight() const;
    bool isVerticallyCentered() const { return _verticallyCentered; }
    void setIsVerticallyCentered(bool centred);
    // The zoom factor; phones zoom (up to MAX_ZOOM), tablets stay at 1.
    double sliderLastValue() const { return _zoom; }
    static constexpr double MAX_ZOOM = 4;
    // Phones: a pinch that changed its span by the factor, and a double tap at
    // a point of the pane.
    void pinch(double scaleChange);
    void doubleTapAt(const QPointF& point);

    QWidget* slidesPlaceholder() const { return _slidesPlaceholder; }
    // The speaker's picture in place of a deck, under the whiteboard: the
    // presenter draws on it as on a slide.
    void showPlaceholder();
    QWidget* mainGroup() const { return _mainGroup; }
    SmartSlideImage* slideImage() const { return _image; }
    // The layer over the slide that the whiteboard draws into.
    QWidget* whiteBoard() const { return _whiteBoard; }
    void setWhiteBoard(QWidget* board);

protected:
    void createChildren() override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void loaded();
    void place();
    // Scales the content about the middle of the view, or brings a point of
    // the unzoomed content to the middle; nothing above MAX_ZOOM.
    void setZoom(double zoom, std::optional<QPointF> point = std::nullopt);
    void clampPosition();

    bool _verticallyCentered = true;
    double _zoom = 1;
    QSize _baseSize; // the content's laid-out size at zoom 1
    bool _dragging = false;
    QPointF _lastPointer;
    QWidget* _mainGroup = nullptr;
    SmartSlideImage* _image = nullptr;
    QPointer<QWidget> _whiteBoard;
    QWidget* _slidesPlaceholder = nullptr;
};

} // namespace vx::attendee::webcast
