#pragma once

#include "platform/ui/Component.h"

#include <QPointer>

namespace vx::attendee::webcast {

class SmartSlideImage;

// The slides pane: the current slide's picture, the whiteboard over it, and
// a speaker picture when the webcast has no decks. A double tap raises
// DOUBLE_TAP_SLIDES, which bubbles to the webcast view.
class SlidesView : public platform::ui::Component {
    Q_OBJECT
public:
    static inline const QString SUFFIX = QStringLiteral("_com.kestrova.attendee.webcast.slides.view.components.SlidesView");
    static inline const QString SLIDE_LOADED = QStringLiteral("SLIDE_LOADED") + SUFFIX;
    static inline const QString DOUBLE_TAP_SLIDES = QStringLiteral("DOUBLE_TAP_SLIDES");

    explicit SlidesView(QWidget* parent = nullptr);
    ~SlidesView() override;

    // Shows the pane (tablets) and loads the picture.
    void setCurrentSlide(const QString& address);
    int slideWidth() const;
    int slideHeight() const;
    bool isVerticallyCentered() const { return _verticallyCentered; }
    void setIsVerticallyCentered(bool centred);
    // The zoom factor; phones zoom, tablets stay at 1.
    double sliderLastValue() const { return _zoom; }

    QWidget* slidesPlaceholder() const { return _slidesPlaceholder; }
    QWidget* mainGroup() const { return _mainGroup; }
    SmartSlideImage* slideImage() const { return _image; }
    // The layer over the slide that the whiteboard draws into.
    QWidget* whiteBoard() const { return _whiteBoard; }
    void setWhiteBoard(QWidget* board);

protected:
    void createChildren() override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void loaded();
    void place();

    bool _verticallyCentered = true;
    double _zoom = 1;
    QWidget* _mainGroup = nullptr;
    SmartSlideImage* _image = nullptr;
    QPointer<QWidget> _whiteBoard;
    QWidget* _slidesPlaceholder = nullptr;
};

} // namespace vx::attendee::webcast
