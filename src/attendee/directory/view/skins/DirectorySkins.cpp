/*
 * Paints the directory panel's buttons and carousel dots from masks tinted at drawing time. The
 * shared button paint fills the background, then draws the picture, asking virtual methods for
 * both colours and the mask; the button classes override these where they differ. The colours
 * follow the skin state, a string such as "up" or "upAndSelected". Sizes, colours and pictures
 * come from a style that a skin copies when built, by default the standard one made on first use.
 */
#include "attendee/directory/view/skins/DirectorySkins.h"

#include "common/infra/view/style/AttendeePalette.h"
#include "platform/ui/Icon.h"
#include "platform/ui/Scale.h"

#include <QPainter>

namespace vx::attendee::directory {

using platform::ui::scaled;

namespace {

bool isSelectedState(const QString& state)
{
    return state.endsWith(QLatin1String("AndSelected"));
}

} // namespace

const DirectorySkinsStyle& DirectorySkinsStyle::standard()
{
    static const DirectorySkinsStyle style = [] {
        DirectorySkinsStyle s;
        s.buttonSize = scaled(QSize(40, 40));
        s.background = infra::attendeePalette().directoryButton;
        s.backgroundActive = infra::attendeePalette().directoryButtonActive;
        s.picture = infra::attendeePalette().directoryButtonPicture;
        s.pictureActive = infra::attendeePalette().directoryButtonPictureActive;
        s.strokeWidth = scaled(2);
        s.inset = scaled(11);
        s.dotSize = scaled(QSize(14, 14));
        s.dotLight = infra::attendeePalette().directoryDotLight;
        s.dotDark = infra::attendeePalette().directoryDotDark;
        const auto file = [](const char* name) {
            return platform::ui::Icon(QStringLiteral(":/assets/attendee/directory/%1.svg").arg(QLatin1String(name)));
        };
        s.back = file("back");
        s.home = file("home");
        s.previous = file("arrow_previous");
        s.next = file("arrow_next");
        s.pin = file("pin");
        s.dot = file("dot");
        return s;
    }();
    return style;
}

DirectoryPictureSkin::DirectoryPictureSkin(const DirectorySkinsStyle& style, QWidget* parent)
    : Skin(parent), _st(style)
{
}

// A skin without a state counts as up. "upAndSelected" does not, as the whole string is compared.
bool DirectoryPictureSkin::isUp() const
{
    return skinState().isEmpty() || skinState() == QLatin1String("up");
}

QColor DirectoryPictureSkin::pictureColour() const
{
    return isUp() ? _st.picture : _st.pictureActive;
}

void DirectoryPictureSkin::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), backgroundColour());
    const int side = std::min(width(), height());
    // Half the pen is given back around the picture: unscaled, the margin is 11 - 2 / 2.0 = 10, so
    // a 40 by 40 button gets a 20 by 20 box at (10, 10). In a wider button the box stays square
    // and centred, while the background covers the full width.
    const qreal margin = _st.inset - _st.strokeWidth / 2.0;
    const QRectF box = QRectF((width() - side) / 2.0, (height() - side) / 2.0, side, side)
                           .adjusted(margin, margin, -margin, -margin);
    picture().tinted(pictureColour()).paint(p, box);
}

platform::ui::Icon BackDirectoryButtonSkin::picture() const { return style().back; }

platform::ui::Icon HomeDirectoryButtonSkin::picture() const { return style().home; }

QColor RelatedEventsArrowButton::backgroundColour() const
{
    return isUp() ? style().background : style().backgroundActive;
}

platform::ui::Icon RelatedEventsArrowButton::picture() const
{
    // Without a host the arrow points right.
    const bool left = hostComponent() && hostComponent()->objectName() == QLatin1String("relatedEventsPreviousBtn");
    return left ? style().previous : style().next;
}

// Goes by the selection rather than isUp, so an unselected pin keeps its first colour while "over"
// or "down".
QColor PinDirectoryButtonSkin::pictureColour() const
{
    return isSelectedState(skinState()) ? style().pictureActive : style().picture;
}

platform::ui::Icon PinDirectoryButtonSkin::picture() const { return style().pin; }

RelatedEventsRadioButtonSkin::RelatedEventsRadioButtonSkin(const DirectorySkinsStyle& style, QWidget* parent)
    : Skin(parent), _st(style)
{
}

QColor RelatedEventsRadioButtonSkin::dotColour() const
{
    return isSelectedState(skinState()) ? _st.dotDark : _st.dotLight;
}

void RelatedEventsRadioButtonSkin::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // There is no inset here: the dot takes the largest centred square, and no background is
    // filled behind it.
    const int side = std::min(width(), height());
    _st.dot.tinted(dotColour()).paint(p, QRectF((width() - side) / 2.0, (height() - side) / 2.0, side, side));
}

} // namespace vx::attendee::directory
