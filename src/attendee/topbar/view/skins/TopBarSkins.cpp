/*
 * Draws the top bar's button looks and works out the sizes they ask for. The shared base registers
 * the label and icon parts, through which text and icon arrive, and repaints when they change.
 * Each skin then paints back to front: a fill that depends on the skin state, its contents, and
 * the separator at the right edge. Measures, fonts and colours come from the TopBarStyle copy each
 * skin holds, so sizeHint() and paintEvent() have to use the same ones to agree.
 */
#include "attendee/topbar/view/skins/TopBarSkins.h"

#include "common/infra/model/CaptionDictionary.h"
#include "common/infra/view/components/UserImageSmartLoader.h"
#include "platform/ui/Icon.h"
#include "platform/ui/Scale.h"

#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>

namespace vx::attendee::topbar {

using namespace platform::ui;

namespace {

// An icon at its design size (with the margin its pens take), around a centre.
void paintCentred(QPainter& p, const Icon& icon, const QPointF& centre)
{
    // A target of 20 by 10 centred on (50, 24) starts at (40, 19).
    QRectF target(QPointF(), QSizeF(scaled(icon.designSize())));
    target.moveCenter(centre);
    icon.paint(p, target);
}

} // namespace

TopBarButtonSkinBase::TopBarButtonSkinBase(const TopBarStyle& style, QWidget* parent)
    : Skin(parent), _st(style), _label(new TextPart(this)), _icon(new IconPart(this))
{
    registerPart(QStringLiteral("labelDisplay"), _label);
    registerPart(QStringLiteral("iconDisplay"), _icon);
    // A new text can change the width StandardTopBarButtonSkin asks for, so the layout is told as
    // well.
    connect(_label, &TextPart::changed, this, [this] { updateGeometry(); update(); });
    connect(_icon, &IconPart::changed, this, [this] { update(); });
}

// In other states the standard and settings skins paint no fill, and the live skin uses its
// nowLiveUp colours.
bool TopBarButtonSkinBase::isHighlighted() const
{
    return skinState() == QLatin1String("over") || skinState() == QLatin1String("down")
        || skinState() == QLatin1String("disabled");
}

QString TopBarButtonSkinBase::labelText() const
{
    return _label->text();
}

QIcon TopBarButtonSkinBase::iconValue() const
{
    return _icon->icon();
}

void TopBarButtonSkinBase::paintSeparator(QPainter& p) const
{
    // Two thirds of the height, about centred: at height 48 it starts at 8 and is 32 long, leaving
    // 8 below.
    p.fillRect(QRect(width() - _st.separatorWidth, height() / 6, _st.separatorWidth, height() * 2 / 3), _st.separator);
}

StandardTopBarButtonSkin::StandardTopBarButtonSkin(const TopBarStyle& style, QWidget* parent)
    : TopBarButtonSkinBase(style, parent)
{
}

// With padding 10, separator 1, icon 16, spacing 5 and a label 50 wide this gives 92; without the
// icon the spacing goes too, leaving 71. BriefcaseTopBarButton::placeBadge() takes separator and
// padding off this width to find the label's end, so a change here must be matched there.
QSize StandardTopBarButtonSkin::sizeHint() const
{
    const TopBarStyle& st = style();
    int width = 2 * st.buttonPadding + st.separatorWidth;
    if (!iconValue().isNull())
        width += st.iconSize;
    if (!labelText().isEmpty())
        width += (iconValue().isNull() ? 0 : st.iconSpacing) + QFontMetrics(st.buttonFont).horizontalAdvance(labelText());
    return QSize(width, st.height);
}

void StandardTopBarButtonSkin::paintEvent(QPaintEvent*)
{
    const TopBarStyle& st = style();
    QPainter p(this);
    // Stops short of the separator, so the highlight never lies under it.
    if (isHighlighted())
        p.fillRect(rect().adjusted(0, 0, -st.separatorWidth, 0), st.buttonHighlight);
    // Follows the sum in sizeHint(): without an icon the label starts right at the padding.
    int x = st.buttonPadding;
    if (!iconValue().isNull()) {
        iconValue().paint(&p, QRect(x, (height() - st.iconSize) / 2, st.iconSize, st.iconSize));
        x += st.iconSize + st.iconSpacing;
    }
    p.setFont(st.buttonFont);
    p.setPen(st.buttonLabel);
    p.drawText(QRect(x, 0, width() - x, height()), Qt::AlignLeft | Qt::AlignVCenter, labelText());
    paintSeparator(p);
}

NowLiveButtonSkin::NowLiveButtonSkin(const TopBarStyle& style, QWidget* parent) : TopBarButtonSkinBase(style, parent)
{
}

QString NowLiveButtonSkin::caption() const
{
    // Looked up anew for each sizing and painting, and drawn in place of the text in the label
    // part.
    return infra::CaptionDictionary::instance().translate(QStringLiteral("conferenceHall.status.nowLive"),
                                                          QStringLiteral("Now Live"));
}

// Both arrays must hold at least four colours, because paintEvent() reads stops[0] to stops[3].
const QColor* NowLiveButtonSkin::gradientStops() const
{
    return isHighlighted() ? style().nowLiveActive : style().nowLiveUp;
}

QSize NowLiveButtonSkin::sizeHint() const
{
    const TopBarStyle& st = style();
    const int text = QFontMetrics(st.buttonFont).horizontalAdvance(caption());
    // nowLiveWidth is a minimum: if it is 120, contents of 101 still get 120, while a longer
    // translation needing 141 gets 141.
    return QSize(std::max(st.nowLiveWidth, 2 * st.buttonPadding + st.iconSize + st.iconSpacing + text), st.height);
}

void NowLiveButtonSkin::paintEvent(QPaintEvent*)
{
    const TopBarStyle& st = style();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient fill(0, 0, 0, height());
    const QColor* stops = gradientStops();
    // Stops lie at 0, 1/3, 2/3 and 1. Dividing by the integer 3 would put the first three all at
    // 0.
    for (int i = 0; i < 4; ++i)
        fill.setColorAt(i / 3.0, stops[i]);
    p.fillRect(rect().adjusted(0, 0, -st.separatorWidth, 0), fill);
    const QRectF icon(st.buttonPadding, (height() - st.iconSize) / 2.0, st.iconSize, st.iconSize);
    paintCentred(p, st.nowLive, icon.center());
    p.setFont(st.buttonFont);
    p.setPen(st.buttonLabel);
    // QRectF::right() is left plus width, without the one-pixel shortfall of QRect: padding 10 and
    // icon 16 give 26, and spacing 5 starts the text at 31.
    const int x = int(icon.right()) + st.iconSpacing;
    p.drawText(QRect(x, 0, width() - x, height()), Qt::AlignLeft | Qt::AlignVCenter, caption());
    paintSeparator(p);
}

SettingsTopBarButtonSkin::SettingsTopBarButtonSkin(const TopBarStyle& style, QWidget* parent)
    : TopBarButtonSkinBase(style, parent), _profileImage(new infra::UserImageSmartLoader(this))
{
    _profileImage->setObjectName(QStringLiteral("profileImage"));
    // Lets presses on the picture through to what lies beneath, so that it doesn't become a dead
    // spot in the button.
    _profileImage->setAttribute(Qt::WA_TransparentForMouseEvents);
    registerPart(QStringLiteral("profileImage"), _profileImage);
}

QSize SettingsTopBarButtonSkin::sizeHint() const
{
    // The same size as SettingsButtonList::sizeHint(), which gives its whole area to this button.
    return QSize(style().settingsWidth, style().height);
}

void SettingsTopBarButtonSkin::resizeEvent(QResizeEvent* event)
{
    TopBarButtonSkinBase::resizeEvent(event);
    const int side = style().avatarSize;
    _profileImage->setGeometry(style().buttonPadding, (height() - side) / 2, side, side);
}

void SettingsTopBarButtonSkin::paintEvent(QPaintEvent*)
{
    const TopBarStyle& st = style();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The picture is a child widget, which Qt paints after this event, so it stays above the
    // highlight.
    if (isHighlighted())
        p.fillRect(rect().adjusted(0, 0, -st.separatorWidth, 0), st.buttonHighlight);
    // The chevron, pointing down, half an icon wide on each side of its centre.
    const QPointF centre(width() - st.buttonPadding - st.iconSize / 2.0, height() / 2.0);
    // At width 80, padding 10 and icon size 16 the centre is at x = 62, so a chevron 16 wide spans
    // 54 to 70 and ends at the padding.
    paintCentred(p, st.chevronDown, centre);
    paintSeparator(p);
}

} // namespace vx::attendee::topbar
