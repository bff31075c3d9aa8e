/*
 * Paints the picture buttons of the webcast control bars and builds the one style they read sizes
 * and colours from. The tablet skins hand a picture to StateImageButtonSkin, which turns the skin
 * state into an index and tints one icon by it at paint time. The caption skins just name the
 * pictures of their look, and their shared base derives the colour from those names and the
 * selected flag. The remaining skins pass a plain and a pressed picture to PictureButtonSkin. A
 * change of state or selection asks for a repaint, so the look is worked out afresh in paintEvent.
 */
#include "attendee/webcast/controlBar/view/skins/ControlBarSkins.h"

#include "attendee/webcast/controlBar/view/components/ControlBarParts.h"
#include "attendee/webcast/controlBar/view/skins/ControlBarStyle.h"
#include "common/infra/view/style/AttendeePalette.h"
#include "mobile/phone/PhoneAssets.h"
#include "platform/ui/Scale.h"
#include "platform/ui/style/TextRamp.h"

#include <QPainter>

namespace vx::attendee::webcast {

namespace {

// Ends in a slash because file names are appended to it directly.
const QString VIDEO_CONTROLS =
    QStringLiteral("com/kestrova/attendee/webcast/controlBar/view/components/videoControls/assets/images/");

// The position in this list is the state's index: it numbers the element names and picks the
// colour in paintEvent. Reordering it means reordering the colours there too, and "down" has to
// stay at 2 for the backing to be drawn.
const QStringList STATE_ORDER = {QStringLiteral("up"), QStringLiteral("over"), QStringLiteral("down"),
                                 QStringLiteral("disabled")};

// A callout that sets nothing of its own: the host fills it.
platform::ui::Component* plainCallout()
{
    // Made without a parent, so whoever calls the factory has to give it one or delete it.
    auto* callout = new platform::ui::Component;
    callout->setObjectName(QStringLiteral("callout"));
    return callout;
}

// The factory holds the function, not a callout, so each call of make builds a new one.
CalloutFactoryPart* calloutFactory(QObject* owner)
{
    auto* factory = new CalloutFactoryPart(owner);
    factory->make = plainCallout;
    return factory;
}

} // namespace

StateImageButtonSkin::StateImageButtonSkin(QString picture, QWidget* parent)
    : StateImageButtonSkin(picture, platform::ui::Icon(platform::ui::Icon::assetPath(picture)), parent)
{
}

// Both constructors end here. The icon is kept as given, with its own layer colours, and a tinted
// icon is derived from it at each paint.
StateImageButtonSkin::StateImageButtonSkin(QString picture, platform::ui::Icon icon, QWidget* parent)
    : Skin(parent), _picture(std::move(picture)), _icon(std::move(icon))
{
    setSkinState(STATE_ORDER.first());
}

// A state outside STATE_ORDER counts as "up", so the result stays within 0 to 3 and can index the
// colours unchecked.
int StateImageButtonSkin::stateIndex() const
{
    const int i = STATE_ORDER.indexOf(skinState());
    return i < 0 ? 0 : i;
}

QStringList StateImageButtonSkin::shownElements() const
{
    const int i = stateIndex();
    // In state "down" the index is 2, which gives "bitmapimage2" and "group2".
    return {QStringLiteral("bitmapimage%1").arg(i), QStringLiteral("group%1").arg(i)};
}

QSize StateImageButtonSkin::sizeHint() const
{
    return ControlBarStyle::standard().button;
}

void StateImageButtonSkin::skinStateChanged(const QString&, const QString&)
{
    if (!_made.contains(stateIndex())) _made << stateIndex();
    update();
}

void StateImageButtonSkin::paintEvent(QPaintEvent*)
{
    const auto& st = ControlBarStyle::standard();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The picture keeps its shape in a stretched button: it takes the largest centred square. A
    // button of 40 by 28 gives a side of 28, starting at x = 6 and y = 0.
    const int side = std::min(width(), height());
    const QRectF box((width() - side) / 2.0, (height() - side) / 2.0, side, side);
    // The state's group lies beneath its picture.
    const int i = stateIndex();
    // Index 2 is "down", the one state with a round ground. It has to be painted before the icon,
    // or it would cover the glyph.
    if (i == 2) {
        p.setPen(Qt::NoPen);
        p.setBrush(st.backing);
        p.drawEllipse(box);
    }
    // One colour per entry of STATE_ORDER, in the same order.
    const QColor colours[] = {st.glyph, st.glyphOver, st.glyphDown, st.glyphDisabled};
    _icon.tinted(colours[i]).paint(p, box);
}

MobilePlayButtonSkin::MobilePlayButtonSkin(QWidget* parent)
    : StateImageButtonSkin(QStringLiteral("assets/mobile/webcast/skins/icon_play.png"), parent)
{
}

MobilePauseButtonSkin::MobilePauseButtonSkin(QWidget* parent)
    : StateImageButtonSkin(QStringLiteral("assets/mobile/webcast/skins/icon_pause.png"), parent)
{
}

MobileChaptersButtonSkin::MobileChaptersButtonSkin(QWidget* parent)
    : StateImageButtonSkin(QStringLiteral("assets/mobile/webcast/skins/icon_chapters.png"), parent)
{
    registerPart(QStringLiteral("dropDown"), calloutFactory(this));
}

MobileMaximizeScreenButtonSkin::MobileMaximizeScreenButtonSkin(QWidget* parent)
    : StateImageButtonSkin(QStringLiteral("com/kestrova/attendee/webcast/controlBar/view/components/videoControls/assets/"
                                          "images/icon_fullscreen.png"),
                           parent)
{
}

// Two layers share one icon. The speaker's layer leaves its colour empty, so tinting fills it in,
// while the cross brings its own colour and keeps it. A colour set on the first layer would stop
// it from following the state.
MobileMuteButtonSkin::MobileMuteButtonSkin(QWidget* parent)
    : StateImageButtonSkin(
          VIDEO_CONTROLS + QStringLiteral("icon_mute_red.png"),
          // The cross stays red in every state, over the speaker in the state's colour.
          platform::ui::Icon({{platform::ui::Icon::assetPath(VIDEO_CONTROLS + QStringLiteral("icon_mute_red.png")), {}},
                              {platform::ui::Icon::assetPath(VIDEO_CONTROLS + QStringLiteral("icon_mute_cross.png")),
                               ControlBarStyle::standard().muteCross}}),
          parent)
{
}

MobileVolumeButtonSkin::MobileVolumeButtonSkin(QWidget* parent)
    : StateImageButtonSkin(QStringLiteral("com/kestrova/attendee/webcast/controlBar/view/components/videoControls/assets/"
                                          "images/icon_sound.png"),
                           parent)
{
}

MobileMinimizeScreenButtonSkin::MobileMinimizeScreenButtonSkin(QWidget* parent)
    : PictureButtonSkin(mobile::PhoneAssets::minimize_icon(), mobile::PhoneAssets::minimize_icon_pressed(), parent)
{
}

// Both caption skins get their drop-down factory here and start out disabled, until a state is set
// from outside.
CaptionButtonSkin::CaptionButtonSkin(QWidget* parent) : Skin(parent)
{
    registerPart(QStringLiteral("dropDown"), calloutFactory(this));
    setSkinState(QStringLiteral("disabled"));
}

void CaptionButtonSkin::setSelected(bool selected)
{
    // Setting the same value again costs no repaint.
    if (_selected == selected) return;
    _selected = selected;
    update();
}

// The look can depend on the state as well as on the flag: the phone skin names another picture
// while held down.
void CaptionButtonSkin::skinStateChanged(const QString&, const QString&)
{
    update();
}

QSize CaptionButtonSkin::sizeHint() const
{
    return ControlBarStyle::standard().captionButton;
}

void CaptionButtonSkin::paintEvent(QPaintEvent*)
{
    const auto& st = ControlBarStyle::standard();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QStringList shown = shownPictures();
    // The pressed look is recognised by its picture name, so a subclass gets the held-down colour
    // only if shownPictures returns CC_ICON_PRESSED. Pressed wins over selected.
    const bool pressed = shown.contains(PhoneCaptionButtonSkin::CC_ICON_PRESSED);
    const bool on = _selected;
    const QColor colour = pressed ? st.glyphDown : on ? st.captionOn : st.glyph;
    // The frame and its letters, in one colour, inside the larger hit area
    // that takes taps. The files draw the frame 20 units high with one unit
    // around it for the pen.
    using platform::ui::Icon;
    // The same two files are drawn for every look. The names from shownPictures decide the colour,
    // not which files are loaded.
    const Icon icon({{Icon::assetPath(MobileCaptionButtonSkin::ICON_CC), colour},
                     {Icon::assetPath(MobileCaptionButtonSkin::ICON_CC_TXT), colour}});
    // With a scale of 1 the button is 36 by 28 and largerHit is 4, so the box is 28 by 20 and a
    // unit is 1 pixel. The icon is then painted into 30 by 22, which puts the frame itself on the
    // edge of the box.
    const QRectF box = QRectF(rect()).adjusted(st.largerHit, st.largerHit, -st.largerHit, -st.largerHit);
    const qreal unit = box.height() / 20;
    icon.paint(p, box.adjusted(-unit, -unit, unit, unit));
}

MobileCaptionButtonSkin::MobileCaptionButtonSkin(QWidget* parent) : CaptionButtonSkin(parent) {}

// The skin state plays no part here, so holding the tablet button down leaves its look as it was.
QStringList MobileCaptionButtonSkin::shownPictures() const
{
    return selected() ? QStringList{ICON_CC_ON, ICON_CC_TXT_ON} : QStringList{ICON_CC, ICON_CC_TXT};
}

PhoneCaptionButtonSkin::PhoneCaptionButtonSkin(QWidget* parent) : CaptionButtonSkin(parent) {}

QStringList PhoneCaptionButtonSkin::shownPictures() const
{
    // Held down, the pressed picture replaces both looks.
    if (skinState() == QLatin1String("down")) return {CC_ICON_PRESSED};
    return {selected() ? CC_SELECTED : CC_ICON};
}

namespace phone {
// These share their class names with the tablet skins above but have another base: they swap
// between two pictures instead of tinting one. The namespace keeps the two sets apart.
MobilePlayButtonSkin::MobilePlayButtonSkin(QWidget* parent)
    : PictureButtonSkin(mobile::PhoneAssets::play_icon(), mobile::PhoneAssets::play_icon_pressed(), parent)
{
}
MobilePauseButtonSkin::MobilePauseButtonSkin(QWidget* parent)
    : PictureButtonSkin(mobile::PhoneAssets::pause_icon(), mobile::PhoneAssets::pause_icon_pressed(), parent)
{
}
MobileChaptersButtonSkin::MobileChaptersButtonSkin(QWidget* parent)
    : PictureButtonSkin(mobile::PhoneAssets::chapters_icon(), mobile::PhoneAssets::chapters_icon_pressed(), parent)
{
}
} // namespace phone

FullScreenButtonSkin::FullScreenButtonSkin(QWidget* parent)
    : PictureButtonSkin(mobile::PhoneAssets::maximize_icon(), mobile::PhoneAssets::maximize_icon_pressed(), parent)
{
}

// Uses the same two pictures as MobileMinimizeScreenButtonSkin.
MinimizeScreenButtonSkin::MinimizeScreenButtonSkin(QWidget* parent)
    : PictureButtonSkin(mobile::PhoneAssets::minimize_icon(), mobile::PhoneAssets::minimize_icon_pressed(), parent)
{
}

// Built on the first call and shared from then on, so the reference stays valid until the program
// ends. Palette and scale are read that one time, and a later change to either does not reach the
// style. Both must be ready before the first skin asks for its size or paints.
const ControlBarStyle& ControlBarStyle::standard()
{
    using platform::ui::scaled;
    using platform::ui::textRamp;
    using platform::ui::unscaled;
    static const ControlBarStyle st = [] {
        ControlBarStyle s;
        s.background = infra::attendeePalette().controlBarBackground;
        s.backgroundPhone = infra::attendeePalette().controlBarBackgroundPhone;
        s.glyph = infra::attendeePalette().controlBarGlyph;
        s.glyphOver = infra::attendeePalette().controlBarGlyphOver;
        s.glyphDown = infra::attendeePalette().controlBarGlyphDown;
        s.glyphDisabled = infra::attendeePalette().controlBarGlyphDisabled;
        // Some palette entries serve two fields: the highlight also colours hdMark, the divider
        // also strokes the callout, and the accent fills both the selected row and the played
        // track. Changing such an entry changes both places.
        s.captionOn = infra::attendeePalette().controlBarHighlight;
        s.muteCross = infra::attendeePalette().controlBarMuted;
        s.backing = infra::attendeePalette().controlBarBacking;
        s.badgeFill = infra::attendeePalette().controlBarBadge;
        s.hdMark = infra::attendeePalette().controlBarHighlight;
        s.divider = infra::attendeePalette().controlBarDivider;
        s.dividerShade = infra::attendeePalette().controlBarDividerShade;
        s.calloutFill = infra::attendeePalette().controlBarCallout;
        s.calloutStroke = infra::attendeePalette().controlBarDivider;
        s.rowSelected = infra::attendeePalette().controlBarAccent;
        s.track = infra::attendeePalette().controlBarTrack;
        s.trackPlayed = infra::attendeePalette().controlBarAccent;
        s.trackLimited = infra::attendeePalette().controlBarTrackLimited;
        s.liveText = infra::attendeePalette().liveStatus;
        s.height = scaled(36);
        s.phoneHeight = scaled(44);
        s.spacing = scaled(6);
        s.padding = QMargins(scaled(6), scaled(4), scaled(6), scaled(4));
        s.button = QSize(scaled(28), scaled(28));
        // Includes largerHit on all four sides. Changing either value alone changes the size of
        // the drawn caption picture.
        s.captionButton = QSize(scaled(36), scaled(28));
        s.largerHit = scaled(4);
        s.toggleWidth = scaled(70);
        s.rowHeight = scaled(28);
        s.calloutWidth = scaled(180);
        // A number of rows, not a length, so it is not scaled.
        s.calloutMaxRows = 6;
        s.calloutArrow = scaled(6);
        s.calloutRim = unscaled(1);
        s.lateEntryDialogWidth = scaled(340);
        s.dividerWidth = scaled(2);
        s.badgeRadius = scaled(3);
        s.trackHeight = scaled(6);
        s.durationWidth = scaled(90);
        s.volumeWidth = scaled(120);
        // All three text styles take the glyph colour, so the bar's text matches its pictures at
        // rest.
        s.badgeText.font = textRamp().footnote(QFont::Bold);
        s.badgeText.color = infra::attendeePalette().controlBarGlyph;
        s.badgeText.alignment = Qt::AlignCenter;
        s.rowText.font = textRamp().caption();
        s.rowText.color = infra::attendeePalette().controlBarGlyph;
        s.rowText.padding = QMargins(scaled(6), 0, scaled(6), 0);
        s.durationText.font = textRamp().footnote();
        s.durationText.color = infra::attendeePalette().controlBarGlyph;
        s.durationText.alignment = Qt::AlignCenter;
        return s;
    }();
    return st;
}

} // namespace vx::attendee::webcast
