#include "attendee/infra/view/skins/player/MobileTrackLessSlider.h"

#include "attendee/infra/view/components/player/HSlider.h"
#include "common/infra/view/style/AttendeePalette.h"
#include "platform/ui/Scale.h"
#include "platform/ui/style/TextRamp.h"

#include <QFontMetrics>
#include <QPainter>

namespace vx::attendee {

using platform::ui::scaled;
using platform::ui::unscaled;

const TrackLessSliderStyle& TrackLessSliderStyle::standard()
{
    static const TrackLessSliderStyle style = [] {
        TrackLessSliderStyle s;
        s.minHeight = unscaled(11);
        s.disabledOpacity = 0.5;
        s.colorizeExclusions = {QStringLiteral("track"), QStringLiteral("thumb")};
        s.tipMinWidth = unscaled(20);
        s.tipMinHeight = unscaled(12);
        s.tipY = unscaled(-17);
        s.tipPadding = unscaled(3);
        s.tipBackground = infra::attendeePalette().sliderTipBackground;
        s.tipText = infra::attendeePalette().sliderTipText;
        // The tip is the one text of the player that small: 10 stage pixels.
        s.tipFont = platform::ui::TextRamp::shifted(platform::ui::textRamp().tiny(), -4);
        return s;
    }();
    return style;
}

const ThumbStyle& ThumbStyle::standard()
{
    static const ThumbStyle style = [] {
        ThumbStyle s;
        s.picture = QStringLiteral("assets/mobile/webcast/skins/thumb.png");
        s.size = QSize(scaled(11), scaled(11));
        s.fill[0] = infra::attendeePalette().trackLessSliderFill1;
        s.fill[1] = infra::attendeePalette().trackLessSliderFill2;
        s.fill[2] = infra::attendeePalette().trackLessSliderFill3;
        s.fill[3] = infra::attendeePalette().trackLessSliderFill4;
        s.stroke = infra::attendeePalette().progressThumbStroke;
        return s;
    }();
    return style;
}

const QStringList MobileThumb::STATES = {QStringLiteral("up"), QStringLiteral("over"), QStringLiteral("down"),
                                         QStringLiteral("disabled")};

MobileThumb::MobileThumb(const ThumbStyle& style, QWidget* parent)
    : Skin(parent), _st(style)
{
    setSkinState(STATES.first());
}

int MobileThumb::stateIndex() const
{
    const int i = int(STATES.indexOf(skinState()));
    return i < 0 ? 0 : i;
}

QString MobileThumb::shownElement() const
{
    return QStringLiteral("bitmapimage%1").arg(stateIndex());
}

QStringList MobileThumb::madeElements() const
{
    QStringList out;
    for (int i : _made)
        out << QStringLiteral("bitmapimage%1").arg(i);
    return out;
}

void MobileThumb::skinStateChanged(const QString&, const QString&)
{
    // Each state's picture element is made the first time the state is entered.
    if (!_made.contains(stateIndex()))
        _made << stateIndex();
    update();
}

void MobileThumb::paintThumb(QPainter& p, const QRect& rect) const
{
    const QImage picture(_st.picture);
    if (!picture.isNull()) {
        p.drawImage(rect, picture);
        return;
    }
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(_st.stroke, 1));
    p.setBrush(_st.fill[stateIndex()]);
    const int side = std::min(rect.width(), rect.height()) - 1;
    p.drawEllipse(QRectF(rect.center().x() - side / 2.0, rect.center().y() - side / 2.0, side, side));
    p.restore();
}

void MobileThumb::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    paintThumb(p, rect());
}

MobileTrackLessSlider::MobileTrackLessSlider(const TrackLessSliderStyle& style, QWidget* parent)
    : Skin(parent), _st(style), _thumb(new MobileThumb(ThumbStyle::standard(), this)), _track(new QObject(this))
{
    // The track only turns a position into a value; it shows nothing.
    _thumb->hide();
    registerPart(QStringLiteral("track"), _track);
    registerPart(QStringLiteral("thumb"), _thumb);
}

QSize MobileTrackLessSlider::sizeHint() const
{
    const auto* slider = qobject_cast<const HSlider*>(hostComponent());
    const int thumbWidth = slider ? slider->thumbWidth : _thumb->sizeHint().width();
    return {thumbWidth, std::max(_st.minHeight, _thumb->sizeHint().height())};
}

double MobileTrackLessSlider::opacity() const
{
    return skinState() == QLatin1String("disabled") ? _st.disabledOpacity : 1.0;
}

QString MobileTrackLessSlider::tipText() const
{
    const auto* slider = qobject_cast<const HSlider*>(hostComponent());
    return slider ? slider->dataTipText() : QString();
}

QRect MobileTrackLessSlider::tipRect() const
{
    const auto* slider = qobject_cast<const HSlider*>(hostComponent());
    if (!slider || !slider->isThumbHeld())
        return {};
    const QSize text = QFontMetrics(_st.tipFont).size(Qt::TextSingleLine, tipText());
    const int w = std::max(_st.tipMinWidth, text.width() + 2 * _st.tipPadding);
    const int h = std::max(_st.tipMinHeight, text.height());
    const QRect thumb = slider->thumbRect();
    return QRect(thumb.center().x() - w / 2, _st.tipY, w, h);
}

void MobileTrackLessSlider::paintEvent(QPaintEvent*)
{
    const auto* slider = qobject_cast<const HSlider*>(hostComponent());
    if (!slider)
        return;
    QPainter p(this);
    p.setOpacity(opacity());
    _thumb->paintThumb(p, slider->thumbRect());
    // At tipRect(): above the top edge, centred over the thumb.
    if (const QRect tip = tipRect(); !tip.isEmpty()) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(tints(QStringLiteral("dataTip")) ? _chrome : _st.tipBackground);
        p.drawRoundedRect(tip, 2, 2);
        p.setFont(_st.tipFont);
        p.setPen(_st.tipText);
        p.drawText(tip, Qt::AlignCenter, tipText());
    }
}

} // namespace vx::attendee
