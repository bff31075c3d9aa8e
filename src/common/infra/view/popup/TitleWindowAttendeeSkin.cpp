/*
 * Builds and lays out the visible parts of the title window, and paints its frame behind them. The
 * constructor creates the parts once, registers them by name and declares the twelve skin states.
 * From then on the state groups decide the bar height, the control bar and the title strip's
 * colour. State changes, resizes and a finished icon load all end in relayout(), which places the
 * parts by hand and asks for a repaint. chrome() reports the room the frame takes around the
 * content and has to add up the same heights as relayout().
 */
#include "common/infra/view/popup/TitleWindowAttendeeSkin.h"

#include "common/infra/view/popup/TitleWindowAttendee.h"
#include "platform/ui/Button.h"
#include "platform/ui/ButtonSkin.h"
#include "platform/ui/Divider.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RichTextView.h"
#include "platform/ui/Scale.h"
#include "platform/ui/ViewState.h"
#include "platform/ui/style/Derive.h"

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace vx::infra {

using namespace platform::ui;

namespace {

// The drag area of the title bar: dragging it moves the window.
class MoveArea : public QWidget {
public:
    explicit MoveArea(QWidget* parent) : QWidget(parent) { setCursor(Qt::SizeAllCursor); }

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        // Global coordinates are used because local ones would shift as the window moves under the
        // cursor. With the press at (100, 50), the window at (20, 10) and the cursor now at (130,
        // 60), the window goes to (50, 20).
        _pressAt = event->globalPosition().toPoint();
        if (QWidget* w = window())
            _startPos = w->pos();
    }
    void mouseMoveEvent(QMouseEvent* event) override
    {
        if (!(event->buttons() & Qt::LeftButton))
            return;
        if (QWidget* w = window())
            w->move(_startPos + event->globalPosition().toPoint() - _pressAt);
    }

private:
    // The title window this area belongs to.
    QWidget* window() const
    {
        for (QWidget* w = parentWidget(); w; w = w->parentWidget()) {
            if (qobject_cast<TitleWindowAttendee*>(w))
                return w;
        }
        return nullptr;
    }
    QPoint _pressAt;
    QPoint _startPos;
};

} // namespace

TitleWindowAttendeeSkin::TitleWindowAttendeeSkin(const TitleWindowStyle& style, QWidget* parent)
    : Skin(parent), _st(style)
{
    _backgroundFill = new FillPart(this);
    // paintEvent() reads the alpha from this part, so a change of it shows only after a repaint.
    connect(_backgroundFill, &FillPart::changed, this, qOverload<>(&QWidget::update));

    _contentGroup = new QWidget(this);
    _contentGroup->setObjectName(QStringLiteral("contentGroup"));

    _topGroup = new QWidget(this);
    _topGroup->setObjectName(QStringLiteral("topGroup"));
    _moveArea = new MoveArea(_topGroup);
    _titleAndIconWrapper = new QWidget(_topGroup);
    _iconDisplay = new ImageView(_titleAndIconWrapper);
    _iconDisplay->setFillMode(ImageView::FillMode::Fit);
    _iconDisplay->setMaximumHeight(_st.iconMaxHeight);
    // Zero width keeps the icon from taking room in the title row until an image has loaded.
    _iconDisplay->setMaximumWidth(0);
    _iconDisplay->hide();
    const RichTextStyle titleStyle = derive(RichTextStyle::standard(), [this](RichTextStyle& st) {
        st.font = _st.titleFont;
        st.color = _st.titleColor;
    });
    _titleDisplay = new RichTextView(_titleAndIconWrapper, titleStyle);
    _titleDisplay->setAttribute(Qt::WA_TransparentForMouseEvents);
    Stack::row(_titleAndIconWrapper).add(_iconDisplay, Qt::AlignVCenter).fill(_titleDisplay, Qt::AlignVCenter);
    // The wrapper lies above the move area; letting the mouse through means a drag that starts on
    // the title or icon still moves the window.
    _titleAndIconWrapper->setAttribute(Qt::WA_TransparentForMouseEvents);
    _iconDisplay->addEventListener(QString::fromLatin1(ImageView::COMPLETE), this, [this](Event&) {
        // The icon keeps its proportions at the skin's icon height.
        const QSize own = _iconDisplay->contentSize();
        // Multiplying first keeps the integer division useful: at an icon height of 24, a 30x40
        // image gets 24 * 30 / 40 = 18, where 30 / 40 alone would be 0. An image without height
        // leaves the width cap as it was.
        if (own.height() > 0)
            _iconDisplay->setMaximumWidth(_st.iconMaxHeight * own.width() / own.height());
        // Equal minimum and maximum pin the width, so a long title cannot squeeze the icon.
        _iconDisplay->setMinimumWidth(_iconDisplay->maximumWidth());
        static_cast<QHBoxLayout*>(_titleAndIconWrapper->layout())->setSpacing(_st.iconGap);
        relayout();
    });

    _contractEnlargeButton = new ToggleButton(_topGroup);
    _contractEnlargeButton->setSkinClass(SkinClass::of<ButtonSkin>(_st.topButton));
    _contractEnlargeButton->setLabel(QStringLiteral("\u2013"));
    _contractEnlargeButton->setObjectName(QStringLiteral("contractEnlargeButton"));
    _contractEnlargeButton->hide();
    _closeButton = new Button(_topGroup);
    _closeButton->setSkinClass(SkinClass::of<ButtonSkin>(_st.topButton));
    _closeButton->setLabel(QStringLiteral("\u00D7"));
    _closeButton->setObjectName(QStringLiteral("closeButton"));

    auto* separator = new Divider(_st.separator, this);
    separator->setThickness(_st.separatorHeight);
    _separatorLineGroup = separator;
    _controlBarGroup = new QWidget(this);
    _controlBarGroup->setObjectName(QStringLiteral("controlBarGroup"));
    auto* bar = new QHBoxLayout(_controlBarGroup);
    bar->setContentsMargins(_st.controlBarPadding);
    bar->setSpacing(_st.controlBarSpacing);
    // The leading stretch pushes buttons appended after it to the right end.
    bar->addStretch(1);
    _controlBarGroup->hide();

    registerPart(QStringLiteral("titleDisplay"), _titleDisplay);
    registerPart(QStringLiteral("iconDisplay"), _iconDisplay);
    registerPart(QStringLiteral("titleAndIconWrapper"), _titleAndIconWrapper);
    registerPart(QStringLiteral("closeButton"), _closeButton);
    registerPart(QStringLiteral("contractEnlargeButton"), _contractEnlargeButton);
    registerPart(QStringLiteral("moveArea"), _moveArea);
    registerPart(QStringLiteral("backgroundFill"), _backgroundFill);
    registerPart(QStringLiteral("separatorLineGroup"), _separatorLineGroup);
    registerPart(QStringLiteral("contentGroup"), _contentGroup);
    registerPart(QStringLiteral("controlBarGroup"), _controlBarGroup);

    // The twelve states; what they change is read in relayout and paint.
    const QStringList base = {NORMAL, INACTIVE, DISABLED};
    // Suffix order matters, since the names must equal the constants in the header. INACTIVE with
    // both flags set gives "inactiveWithControlBarWithoutTitle" in the groups inactiveGroup,
    // withoutTitle and withControls.
    for (const QString& name : base) {
        for (int controls = 0; controls < 2; ++controls) {
            for (int withoutTitle = 0; withoutTitle < 2; ++withoutTitle) {
                QString state = name;
                QStringList groups;
                if (name == INACTIVE)
                    groups << QStringLiteral("inactiveGroup");
                if (controls)
                    state += QStringLiteral("WithControlBar");
                if (withoutTitle)
                    state += QStringLiteral("WithoutTitle");
                groups << (withoutTitle ? QStringLiteral("withoutTitle") : QStringLiteral("withTitle"));
                if (controls)
                    groups << QStringLiteral("withControls");
                addState(State(state, groups));
            }
        }
    }
}

TitleWindowAttendeeSkin::~TitleWindowAttendeeSkin() = default;

// Looks at the direct parent only and gives null when that is not a title window, so callers must
// check.
TitleWindowAttendee* TitleWindowAttendeeSkin::window() const
{
    return qobject_cast<TitleWindowAttendee*>(parentWidget());
}

int TitleWindowAttendeeSkin::titleBarHeight() const
{
    if (isCurrentStateIn(QStringLiteral("withoutTitle")))
        return _st.withoutTitleBarHeight;
    // A title of two lines (a title and its subtitle) makes the bar taller
    // rather than being cut.
    return qMax(_st.titleBarHeight, _titleDisplay->sizeHint().height());
}

QMargins TitleWindowAttendeeSkin::chrome() const
{
    const int b = _st.borderWeight;
    int top = b + titleBarHeight();
    // isHidden() tells whether the line itself is switched off; isVisible() would also be false
    // while the whole window is not yet on screen. With border 1, bar 40, separator 2 and control
    // bar 50, the margins are 43 on top, 51 at the bottom and 1 at the sides.
    if (!_separatorLineGroup->isHidden())
        top += _st.separatorHeight;
    int bottom = b;
    if (isCurrentStateIn(QStringLiteral("withControls")))
        bottom += _st.controlBarHeight;
    return QMargins(b, top, b, bottom);
}

void TitleWindowAttendeeSkin::skinStateChanged(const QString&, const QString&)
{
    // Disabled states have no group of their own, so they are recognised by their shared name
    // prefix.
    const bool disabled = skinState().startsWith(DISABLED);
    if (disabled) {
        // The widget takes ownership of the effect and deletes the one before it, so moving
        // between two disabled states or setting null leaves nothing behind.
        auto* fade = new QGraphicsOpacityEffect;
        fade->setOpacity(0.5);
        setGraphicsEffect(fade);
    } else if (graphicsEffect()) {
        setGraphicsEffect(nullptr);
    }
    const bool withTitle = isCurrentStateIn(QStringLiteral("withTitle"));
    // The close button is only disabled here, not hidden, so relayout() still reserves its place
    // if it is showing.
    _closeButton->setEnabled(withTitle);
    _titleAndIconWrapper->setVisible(withTitle);
    _controlBarGroup->setVisible(isCurrentStateIn(QStringLiteral("withControls")));
    relayout();
}

void TitleWindowAttendeeSkin::resizeEvent(QResizeEvent* event)
{
    Skin::resizeEvent(event);
    relayout();
}

void TitleWindowAttendeeSkin::relayout()
{
    const int b = _st.borderWeight;
    const int w = width();
    const int topH = titleBarHeight();
    _topGroup->setGeometry(b, b, qMax(0, w - 2 * b), topH);
    _moveArea->setGeometry(_topGroup->rect());
    // Kept at the bottom of the stack, or it would cover the top buttons and take their clicks.
    _moveArea->lower();

    // The top buttons sit at the right end; each takes room only when shown.
    const int size = qMin(_st.topButtonSize, topH);
    // Works leftwards from the right edge. With a width of 300, padding 16 and size 32, the close
    // button lands at 260 and the toggle at 220, leaving right at 212 and 196 for the title row
    // before the cap.
    int right = _topGroup->width() - _st.titlePadding / 2;
    for (QWidget* button : {static_cast<QWidget*>(_closeButton), static_cast<QWidget*>(_contractEnlargeButton)}) {
        if (button->isHidden())
            continue;
        right -= size;
        button->setGeometry(right, (topH - size) / 2, size, size);
        right -= _st.titlePadding / 2;
    }
    const int rowLeft = _st.titlePadding;
    int rowWidth = qMax(0, right - rowLeft);
    const TitleWindowAttendee* host = window();
    // Without a host the width cap applies as well.
    if (!(host && host->isFullWindow()))
        rowWidth = qMin(rowWidth, _st.titleMaxWidth);
    _titleAndIconWrapper->setGeometry(rowLeft, 0, rowWidth, topH);

    int top = b + topH;
    // Placed even while hidden, but its height moves the content down only when it is shown.
    _separatorLineGroup->setGeometry(b, top, qMax(0, w - 2 * b), _st.separatorHeight);
    if (!_separatorLineGroup->isHidden())
        top += _st.separatorHeight;
    const bool controls = isCurrentStateIn(QStringLiteral("withControls"));
    const int bottom = height() - b - (controls ? _st.controlBarHeight : 0);
    _contentGroup->setGeometry(b, top, qMax(0, w - 2 * b), qMax(0, bottom - top));
    if (controls)
        _controlBarGroup->setGeometry(b, bottom, qMax(0, w - 2 * b), _st.controlBarHeight);
    // The popup's view fills the content area.
    for (QObject* child : _contentGroup->children()) {
        if (auto* view = qobject_cast<QWidget*>(child)) {
            view->setGeometry(_contentGroup->rect());
            break;
        }
    }
    update();
}

void TitleWindowAttendeeSkin::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset centres the one-pixel border on whole pixels, keeping its straight
    // edges sharp.
    const QRectF outer = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath frame;
    frame.addRoundedRect(outer, _st.radius, _st.radius);
    QColor fill = _st.background;
    // Replaces whatever alpha the background colour had; the title strip and border keep their
    // own.
    fill.setAlphaF(_backgroundFill->alpha());
    p.fillPath(frame, fill);
    const bool inactive = isCurrentStateIn(QStringLiteral("inactiveGroup"));
    p.save();
    // Clipping keeps the square strip inside the rounded corners. It is lifted again before the
    // border is drawn, so the stroke is not cut along the path.
    p.setClipPath(frame);
    // QRect::bottom() is the last row inside the rectangle, hence the + 1: a bar 40 high starting
    // at 1 has bottom 40, and the strip covers rows 0 to 40.
    p.fillRect(QRect(0, 0, width(), _topGroup->geometry().bottom() + 1), inactive ? _st.inactiveTitleBarFill
                                                                                  : _st.titleBarFill);
    p.restore();
    p.setPen(QPen(_st.border, 1));
    p.drawPath(frame);
}

} // namespace vx::infra
