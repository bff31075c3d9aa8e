#pragma once

#include "platform/ui/Component.h"
#include "platform/ui/Icon.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"

#include <QPointer>

namespace vx::platform::ui {
class Button;
}

namespace vx::common::luckyDraw {

struct LuckyDrawStyle {
    QSize card;
    int animationHeight = 0;
    int ribbonHeight = 0;
    QMargins ribbonPadding; // around the winner's name on the ribbon
    platform::ui::Box body; // the card's title, picture, ribbon and close button
    platform::ui::LabelStyle title;
    platform::ui::LabelStyle winner;
    QColor scrim;
    QColor cardFill;
    QColor glow;
    QColor ribbonFront;
    QColor ribbonShade;
    // The ribbon's tails, drawn h * 0.6 wide beside the band.
    platform::ui::Icon ribbonTailLeft;
    platform::ui::Icon ribbonTailRight;
    // The two animations' pictures, confetti around a drum or a trophy,
    // drawn in a square of the picture's box.
    platform::ui::Icon drum;
    platform::ui::Icon trophy;

    static const LuckyDrawStyle& standard();
};

// The ribbon behind the winner's name: two tails and the band with its shade.
class LuckyDrawRibbon : public platform::ui::Component {
    Q_OBJECT
public:
    explicit LuckyDrawRibbon(const LuckyDrawStyle& style, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const LuckyDrawStyle& _st;
};

// Plays one of the client's own two draw animations, by name.
class LuckyDrawAnimation : public platform::ui::Component {
    Q_OBJECT
public:
    explicit LuckyDrawAnimation(const LuckyDrawStyle& style, QWidget* parent = nullptr);

    // "winAni" (the draw) or "winAni2" (the winner), from the app's assets.
    void load(const QString& animation);
    const QString& loadedAnimation() const { return _animation; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const LuckyDrawStyle& _st;
    QString _animation;
};

// The overlay of a webcast's lucky draw: hidden at creation; the draw
// animation while a draw runs, the winner animation with the winner's name
// on the ribbon once it is published. Its content sits in a layer over the
// whole application, shown exactly while the overlay is visible.
class LuckyDrawPresentationView : public platform::ui::Component {
    Q_OBJECT
public:
    static inline const QString CLOSE_CLICKED =
        QStringLiteral("close_clicked_com.kestrova.common.luckyDraw.view.components.LuckyDrawPresentationView");
    static inline const QString ANIMATIONS_FOLDER = QStringLiteral("/assets/mobile/common/luckyDraw/");
    static inline const QString luckyDrawImg = QStringLiteral("winAni");
    static inline const QString luckyDrawPublishImg = QStringLiteral("winAni2");

    explicit LuckyDrawPresentationView(QWidget* parent = nullptr, const LuckyDrawStyle& style = LuckyDrawStyle::standard());
    ~LuckyDrawPresentationView() override;

    // The address is not shown: the overlay always plays its own animation.
    void showDraw(const QString& imageUrl);
    // Nothing for an empty name.
    void showPublish(const QString& winner, const QString& imageUrl);
    void setPresentationVisible(bool visible);
    bool isPresentationVisible() const { return _visible; }
    // Covers the application again (after a turn of the phone).
    void orientationChangedHandler();

    bool imgVisible() const { return _imgVisible; }
    QWidget* popupLayer() const { return _layer; }
    LuckyDrawAnimation* imageLoader() const { return _imageLoader; }
    QWidget* ribbonGroup() const { return _ribbonGroup; }
    platform::ui::Label* winnerLabel() const { return _winnerLabel; }
    platform::ui::Button* closeButton() const { return _closeButton; }

protected:
    void createChildren() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class Layer;
    bool ensureLayer();

    const LuckyDrawStyle& _st;
    bool _visible = false;
    bool _imgVisible = false;
    QPointer<QWidget> _layer;
    QWidget* _card = nullptr;
    LuckyDrawAnimation* _imageLoader = nullptr;
    QWidget* _ribbonGroup = nullptr;
    platform::ui::Label* _winnerLabel = nullptr;
    platform::ui::Button* _closeButton = nullptr;
};

// A module that hands out the overlay of its webcast.
class LuckyDrawPresentationViewI {
public:
    virtual ~LuckyDrawPresentationViewI() = default;
    virtual LuckyDrawPresentationView* luckyDrawPresentationView() = 0;
};

} // namespace vx::common::luckyDraw
