/*
 * Paints the lucky-draw overlay from one shared style and lifts its content out of the view that
 * owns it. createChildren builds the card inside a layer, and ensureLayer moves that layer to the
 * window, so that it covers the whole application. showDraw and showPublish choose the picture and
 * the ribbon, while setPresentationVisible shows or hides the result; all three put themselves off
 * with callLater as long as the widgets they need are not ready. The close button only dispatches
 * CLOSE_CLICKED and leaves the hiding to its listener.
 */
#include "common/luckyDraw/view/components/LuckyDrawPresentationView.h"

#include "common/infra/model/CaptionDictionary.h"
#include "common/infra/view/style/AttendeePalette.h"
#include "platform/ui/Button.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Scale.h"
#include "platform/ui/style/Derive.h"
#include "platform/ui/style/TextRamp.h"

#include <QEvent>
#include <QPainter>

namespace vx::common::luckyDraw {

using namespace platform::ui;

namespace {

QString picture(const QString& name)
{
    // The leading colon makes it a Qt resource path: "winAni" becomes
    // ":/assets/mobile/common/luckyDraw/winAni.svg".
    return QStringLiteral(":") + LuckyDrawPresentationView::ANIMATIONS_FOLDER + name + QStringLiteral(".svg");
}

// Confetti in the four confetti colours, the picture in gold, its outline in
// the ribbon's shade.
Icon animationPicture(const QString& name)
{
    const infra::AttendeePalette& p = infra::attendeePalette();
    // Each animation needs two pictures of its own, such as winAni.svg and winAni_lines.svg; the
    // four confetti pictures serve both animations.
    return Icon({
        {picture(QStringLiteral("confetti_1")), p.luckyDrawConfetti1},
        {picture(QStringLiteral("confetti_2")), p.luckyDrawConfetti2},
        {picture(QStringLiteral("confetti_3")), p.luckyDrawConfetti3},
        {picture(QStringLiteral("confetti_4")), p.luckyDrawConfetti4},
        {picture(name), p.luckyDrawGold},
        {picture(name + QStringLiteral("_lines")), p.luckyDrawRibbonShade},
    });
}

} // namespace

const LuckyDrawStyle& LuckyDrawStyle::standard()
{
    // Built once, on the first call, so a later change of scale does not reach these sizes. The
    // object lives until the program ends, which lets the widgets hold it by reference.
    static const LuckyDrawStyle style = [] {
        const infra::AttendeePalette& p = infra::attendeePalette();
        LabelStyle title = LabelStyle::text(textRamp().callout(QFont::Bold), p.text, false, Qt::AlignCenter);
        const LabelStyle winner = derive(title, [&](LabelStyle& st) {
            st.font = textRamp().heading(QFont::Bold);
            st.color = infra::attendeePalette().luckyDrawWinner;
        });
        return LuckyDrawStyle{
            .card = scaled(QSize(300, 250)),
            .animationHeight = scaled(130),
            .ribbonHeight = scaled(36),
            .ribbonPadding = scaled(QMargins(24, 0, 24, 8)),
            .body = {.padding = scaled(QMargins(10, 8, 10, 8)), .spacing = scaled(4)},
            .title = title,
            .winner = winner,
            .scrim = infra::attendeePalette().luckyDrawScrim,
            .cardFill = infra::attendeePalette().luckyDrawCard,
            .glow = infra::attendeePalette().luckyDrawGlow,
            .ribbonFront = p.luckyDrawRibbonFront,
            .ribbonShade = p.luckyDrawRibbonShade,
            .ribbonTailLeft = Icon(picture(QStringLiteral("ribbon_tail_left")), p.luckyDrawRibbonBack),
            .ribbonTailRight = Icon(picture(QStringLiteral("ribbon_tail_right")), p.luckyDrawRibbonBack),
            .drum = animationPicture(LuckyDrawPresentationView::luckyDrawImg),
            .trophy = animationPicture(LuckyDrawPresentationView::luckyDrawPublishImg),
        };
    }();
    return style;
}

// --- LuckyDrawRibbon

LuckyDrawRibbon::LuckyDrawRibbon(const LuckyDrawStyle& style, QWidget* parent) : Component(parent), _st(style)
{
    setObjectName(QStringLiteral("ribbonGFX"));
    // Covers the winner label inside the ribbon too: clicks go to whatever lies beneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void LuckyDrawRibbon::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal w = width();
    const qreal h = height();
    // For a ribbon of 200 x 40 the tails are 24 wide. The band runs from x 14.4 to 185.6, covering
    // 9.6 of each tail, and is 31.2 high; its shade fills the lowest 3.2 of that, from y 28.
    const qreal tail = h * 0.6;
    // The two tails behind the band, then the band and its shade.
    _st.ribbonTailLeft.paint(painter, QRectF(0, 0, tail, h));
    _st.ribbonTailRight.paint(painter, QRectF(w - tail, 0, tail, h));
    painter.fillRect(QRectF(tail * 0.6, 0, w - tail * 1.2, h * 0.78), _st.ribbonFront);
    painter.fillRect(QRectF(tail * 0.6, h * 0.7, w - tail * 1.2, h * 0.08), _st.ribbonShade);
}

// --- LuckyDrawAnimation

LuckyDrawAnimation::LuckyDrawAnimation(const LuckyDrawStyle& style, QWidget* parent) : Component(parent), _st(style)
{
    setObjectName(QStringLiteral("imageLoader"));
}

QSize LuckyDrawAnimation::sizeHint() const { return {_st.card.width(), _st.animationHeight}; }

// Keeps only the name; paintEvent picks the picture. Any name that is neither empty nor
// luckyDrawImg gives the trophy.
void LuckyDrawAnimation::load(const QString& animation)
{
    _animation = animation;
    update();
}

void LuckyDrawAnimation::paintEvent(QPaintEvent*)
{
    // Nothing is drawn until load has been given a name.
    if (_animation.isEmpty())
        return;
    QPainter painter(this);
    // The picture's square: the drum or trophy takes 0.32 of the shorter side
    // as its radius, the confetti ring reaches 1.6 radii out.
    const qreal side = qMin(width(), height()) * 0.32 * 3.2;
    // Centred in both directions. In a box of 300 x 130 the side is 133.12 and the square starts
    // at (83.44, -1.56).
    const QRectF square((width() - side) / 2.0, (height() - side) / 2.0, side, side);
    (_animation == LuckyDrawPresentationView::luckyDrawImg ? _st.drum : _st.trophy).paint(painter, square);
}

// --- LuckyDrawPresentationView

// The layer over the application: a scrim with the card in its centre.
class LuckyDrawPresentationView::Layer : public QWidget {
public:
    Layer(const LuckyDrawStyle& style, QWidget* parent) : QWidget(parent), _st(style)
    {
        setObjectName(QStringLiteral("luckyDrawPopupLayer"));
    }
    // Set by createChildren after construction, so both event handlers below check it for null.
    QWidget* card = nullptr;

protected:
    // Keeps the card at its fixed size in the centre: a layer of 800 x 600 puts a 300 x 250 card
    // at (250, 175).
    void resizeEvent(QResizeEvent*) override
    {
        if (card)
            card->setGeometry(QRect(QPoint((width() - _st.card.width()) / 2, (height() - _st.card.height()) / 2),
                                    _st.card));
    }
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillRect(rect(), _st.scrim);
        if (!card)
            return;
        // The glow and the shadow around the card, then the card.
        const QRectF r = card->geometry();
        // Goes from the widest ring, 12 out with a fifth of the glow's alpha, to the narrowest, 3
        // out with half of it. The rings overlap, so the glow grows stronger towards the card. The
        // corner radius grows with the distance, which keeps the corners parallel.
        for (int i = 4; i > 0; --i) {
            QColor glow = _st.glow;
            glow.setAlpha(_st.glow.alpha() / (i + 1));
            painter.setPen(Qt::NoPen);
            painter.setBrush(glow);
            painter.drawRoundedRect(r.adjusted(-3 * i, -3 * i, 3 * i, 3 * i), 12 + 3 * i, 12 + 3 * i);
        }
        // The painter still has no pen from the loop, so the shadow and the card get no outline.
        painter.setBrush(infra::attendeePalette().luckyDrawCardShadow);
        painter.drawRoundedRect(r.translated(2, 4), 12, 12);
        painter.setBrush(_st.cardFill);
        painter.drawRoundedRect(r, 12, 12);
    }

private:
    const LuckyDrawStyle& _st;
};

// The style is held by reference here and in the layer, ribbon and animation, so a caller's own
// style must outlive them all.
LuckyDrawPresentationView::LuckyDrawPresentationView(QWidget* parent, const LuckyDrawStyle& style)
    : Component(parent), _st(style)
{
    setObjectName(QStringLiteral("luckyDrawPresentationView"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Affects the layer only while it is this view's child; once it is under the window, its close
    // button can be clicked.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    QWidget::setVisible(false);
}

// If the window went first and took the layer along, the QPointer is null. A layer still under
// this view is deleted by Qt with the other children.
LuckyDrawPresentationView::~LuckyDrawPresentationView()
{
    // The layer lives in the application's window, not under this view.
    if (_layer && _layer->parent() != this)
        delete _layer.data();
}

void LuckyDrawPresentationView::createChildren()
{
    // Starts as a hidden child of this view; ensureLayer moves it once there is a window to cover.
    auto* layer = new Layer(_st, this);
    layer->hide();
    _layer = layer;
    _card = new QWidget(layer);
    _card->setObjectName(QStringLiteral("luckyDrawCard"));
    layer->card = _card;
    auto* title = new Label(infra::CaptionDictionary::instance().translate(QStringLiteral("luckyDraw.title"),
                                                                           QStringLiteral("Lucky Draw")),
                            _card);
    title->setSkinClass(SkinClass::of<LabelSkin>(_st.title));
    auto* imageContainer = new QWidget(_card);
    imageContainer->setObjectName(QStringLiteral("imageContainer"));
    _imageLoader = new LuckyDrawAnimation(_st, imageContainer);
    Stack::column(imageContainer).add(_imageLoader);
    _ribbonGroup = new QWidget(_card);
    _ribbonGroup->setObjectName(QStringLiteral("ribbonGroup"));
    _ribbonGroup->setFixedHeight(_st.ribbonHeight);
    auto* ribbon = new LuckyDrawRibbon(_st, _ribbonGroup);
    _winnerLabel = new Label(ribbon);
    _winnerLabel->setObjectName(QStringLiteral("winnerLabel"));
    _winnerLabel->setSkinClass(SkinClass::of<LabelSkin>(_st.winner));
    // The bottom padding keeps the name on the band: before scaling, 36 less 8 leaves 28 for the
    // label, and the band is 0.78 * 36 = 28.08 high.
    Stack::column(ribbon, {.padding = _st.ribbonPadding, .spacing = 0, .align = {}}).fill(_winnerLabel);
    Stack::column(_ribbonGroup).fill(ribbon);
    _ribbonGroup->hide();
    auto* closeGroup = new QWidget(_card);
    _closeButton = new Button(closeGroup);
    _closeButton->setObjectName(QStringLiteral("closeButton"));
    _closeButton->setLabel(
        infra::CaptionDictionary::instance().translate(QStringLiteral("common.infra.popup.command.Close"), QStringLiteral("Close")));
    // Replaces the button's own click with the view's event, so listeners need not know the
    // button.
    _closeButton->addEventListener(QString::fromLatin1(Button::CLICK), this, [this](Event& event) {
        event.stopPropagation();
        dispatchEvent(CLOSE_CLICKED);
    });
    Stack::row(closeGroup).rest().add(_closeButton).rest();
    Stack::column(_card, _st.body)
        .add(title)
        .fill(imageContainer)
        .add(_ribbonGroup)
        .add(closeGroup);
}

// False while there is no layer or the view is itself the top-level window; the caller then has to
// try again.
bool LuckyDrawPresentationView::ensureLayer()
{
    // Must come before the test of _layer, which is set in createChildren.
    initialize();
    QWidget* application = window();
    if (!_layer || application == this)
        return false;
    // Qt hides a widget when its parent changes, so the caller must set the layer's visibility
    // afterwards. The filter lets the layer follow the window's size.
    if (_layer->parentWidget() != application) {
        _layer->setParent(application);
        application->installEventFilter(this);
    }
    _layer->setGeometry(application->rect());
    return true;
}

bool LuckyDrawPresentationView::eventFilter(QObject* watched, QEvent* event)
{
    // Comparing with the current parent ignores a window that the layer has since left. The event
    // is passed on, not consumed.
    if (_layer && watched == _layer->parentWidget() && event->type() == QEvent::Resize)
        orientationChangedHandler();
    return Component::eventFilter(watched, event);
}

void LuckyDrawPresentationView::orientationChangedHandler()
{
    // A layer still under this view has no application to cover yet.
    if (_layer && _layer->parentWidget() && _layer->parentWidget() != this)
        _layer->setGeometry(_layer->parentWidget()->rect());
}

void LuckyDrawPresentationView::showDraw(const QString& imageUrl)
{
    _imgVisible = true;
    if (!_imageLoader) {
        callLater([this, imageUrl] { showDraw(imageUrl); });
        return;
    }
    _imageLoader->load(luckyDrawImg);
    // Removes the ribbon that an earlier winner may have left.
    _ribbonGroup->hide();
}

void LuckyDrawPresentationView::showPublish(const QString& winner, const QString& imageUrl)
{
    // Returns before anything changes, so the picture and the ribbon stay as they were.
    if (winner.isEmpty())
        return;
    // The lambda holds copies of both strings, so the retry does not depend on the caller's.
    if (!_imageLoader || !_ribbonGroup || !_winnerLabel) {
        callLater([this, winner, imageUrl] { showPublish(winner, imageUrl); });
        return;
    }
    _imageLoader->load(luckyDrawPublishImg);
    _winnerLabel->setText(winner);
    _ribbonGroup->show();
}

void LuckyDrawPresentationView::setPresentationVisible(bool visible)
{
    // Recorded before the layer is ready, so isPresentationVisible answers with the latest wish
    // even while the work is put off.
    _visible = visible;
    QWidget::setVisible(visible);
    if (!ensureLayer()) {
        callLater([this, visible] {
            // Drops an outdated retry: after show and then hide, the waiting show finds _visible
            // false and does nothing.
            if (_visible == visible)
                setPresentationVisible(visible);
        });
        return;
    }
    // The layer is not this view's child by now, so showing or hiding the view does not carry over
    // to it.
    _layer->setVisible(visible);
    if (visible)
        _layer->raise();
}

} // namespace vx::common::luckyDraw
