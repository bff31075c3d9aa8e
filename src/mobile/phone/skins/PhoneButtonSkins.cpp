/*
 * Paints the phone's buttons in three forms: a stretched row of three slices under a label, a
 * single centred picture, and a main menu row of strips, icon and label. In each, the skin state
 * is read while painting and "down" brings in the pressed pictures. Slices and strips are looked
 * up by name in the PhoneAssets catalogue at every paint, so those skins only need a repaint when
 * the catalogue changes. The single-picture skins receive their two pictures when they are made.
 * The style presets at the top supply text look, height, spacing and disabled opacity.
 */
#include "mobile/phone/skins/PhoneButtonSkins.h"

#include "mobile/phone/PhoneLook.h"
#include "platform/ui/Icon.h"
#include "platform/ui/Scale.h"
#include "platform/ui/style/Derive.h"
#include "platform/ui/style/TextRamp.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

namespace vx::mobile {

using namespace platform::ui;

namespace {

const QString DOWN = QStringLiteral("down");
const QString DISABLED = QStringLiteral("disabled");
const QString MENU_ICON = QStringLiteral("assets/mobile/phone/menu_icon.png");
const QString SETTINGS_ICON = QStringLiteral("assets/mobile/attendee/topbar/settings_icon.png");

// A height of 0 makes the slice skins take the height of the slice picture instead. Spacing,
// padding and rule keep their defaults here; the presets that need them set them afterwards.
PhoneButtonStyle sliced(const QColor& text, int height, qreal disabledOpacity)
{
    LabelStyle label = LabelStyle::text(textRamp().subtitle(QFont::Bold), text, false, Qt::AlignCenter);
    return PhoneButtonStyle{.label = label, .height = height, .disabledOpacity = disabledOpacity};
}

// Everything bound to a catalogue entry draws again when one changes.
void followCatalogue(QWidget* skin)
{
    // All skins listen to one static dispatcher, so a change to any entry repaints each of them,
    // whether or not it shows that entry. Qt merges pending update() calls, so several changes in
    // a row need not cost several paints.
    PhoneAssets::staticEventDispatcher().addEventListener(QString::fromLatin1(PhoneAssets::PROPERTY_CHANGE), skin,
                                                          [skin](Event&) { skin->update(); });
}

// A bar icon named by its picture ("assets/.../menu_icon.png"), from that
// picture's SVG in the given colour; the pressed picture is the same file in
// the pressed colour.
PictureClass barIcon(const QString& name, const QString& file, const QColor& colour)
{
    // The colour is fixed here, while the image is made when the picture is asked for. The lambda
    // keeps its own copy of the icon, as this local is gone by then.
    const Icon icon(Icon::assetPath(file), colour);
    return PictureClass(name, [icon] { return icon.image(); });
}

} // namespace

// Built on the first call and then kept, so the look and the text ramp are read at that moment and
// not during static initialisation. The other presets work the same way. An opacity of 1.0 means
// that a disabled button is not dimmed.
const PhoneButtonStyle& PhoneButtonStyle::black()
{
    static const PhoneButtonStyle style = sliced(phoneLook().iconWhite, unscaled(62), 1.0);
    return style;
}

// Takes its height from the slice picture and draws at half opacity while disabled.
const PhoneButtonStyle& PhoneButtonStyle::vote()
{
    static const PhoneButtonStyle style = sliced(phoneLook().iconDark, 0, 0.5);
    return style;
}

const PhoneButtonStyle& PhoneButtonStyle::green()
{
    static const PhoneButtonStyle style = sliced(phoneLook().iconWhite, unscaled(62), 0.5);
    return style;
}

const PhoneButtonStyle& PhoneButtonStyle::mainMenu()
{
    static const PhoneButtonStyle style =
        derive(sliced(phoneLook().iconWhite, unscaled(100), 1.0), [](PhoneButtonStyle& st) {
            // The text starts right after the icon, so the centred alignment set by sliced() is
            // replaced.
            st.label.alignment = Qt::AlignLeft | Qt::AlignVCenter;
            st.iconSpacing = unscaled(20);
            st.rowPadding = unscaled(30);
            st.rowRule = phoneLook().devideLine;
        });
    return style;
}

const PhoneButtonStyle& PhoneButtonStyle::radio()
{
    static const PhoneButtonStyle style = derive(sliced(phoneLook().iconDark, 0, 1.0), [](PhoneButtonStyle& st) {
        st.label.alignment = Qt::AlignLeft | Qt::AlignVCenter;
        st.iconSpacing = unscaled(12);
    });
    return style;
}

ThreeSliceButtonSkin::ThreeSliceButtonSkin(Slices slices, const PhoneButtonStyle& style, QWidget* parent)
    : Skin(parent), _slices(std::move(slices)), _st(style), _label(new TextPart(this))
{
    registerPart(QStringLiteral("labelDisplay"), _label);
    // Until another state is set, the skin shows the plain slices at the disabled opacity.
    setSkinState(DISABLED);
    followCatalogue(this);
}

// The order left, centre, right is a contract with paintEvent, which takes the names by index.
// Only the exact state "down" gives the pressed set; all others, disabled included, share the
// plain one.
QStringList ThreeSliceButtonSkin::shownSlices() const
{
    if (skinState() == DOWN)
        return {_slices.leftPressed, _slices.centerPressed, _slices.rightPressed};
    return {_slices.left, _slices.center, _slices.right};
}

qreal ThreeSliceButtonSkin::currentOpacity() const
{
    return skinState() == DISABLED ? _st.disabledOpacity : 1.0;
}

QSize ThreeSliceButtonSkin::sizeHint() const
{
    const QFontMetrics metrics(_st.label.font);
    const QSize slice = phoneLook().slice;
    // The text plus one slice at each end: an 80 wide text with 12 by 40 slices asks for 104 by
    // 40, or 104 by 62 when the style sets a height of 62.
    return QSize(metrics.horizontalAdvance(_label->text()) + 2 * slice.width(),
                 _st.height > 0 ? _st.height : slice.height());
}

// Room for the two end slices and no text, so at this width the label has no space of its own.
QSize ThreeSliceButtonSkin::minimumSizeHint() const
{
    const QSize slice = phoneLook().slice;
    return QSize(2 * slice.width(), _st.height > 0 ? _st.height : slice.height());
}

void ThreeSliceButtonSkin::paintEvent(QPaintEvent*)
{
    // The row and the label are one group when dimmed: draw into a layer.
    QImage layer(size(), QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    {
        QPainter p(&layer);
        const QStringList names = shownSlices();
        // Fetched anew at each paint, which is why the repaint asked for by followCatalogue is
        // enough to show a changed entry.
        const QImage left = PhoneAssets::entry(names[0]).image();
        const QImage center = PhoneAssets::entry(names[1]).image();
        const QImage right = PhoneAssets::entry(names[2]).image();
        const int h = height();
        // The left slice may take half the width and the right one what remains, so the centre
        // never gets a negative width. At a width of 21 with ends of 15, the left is 10, the right
        // 11 and the centre 0.
        const int leftWidth = std::min(left.width(), width() / 2);
        const int rightWidth = std::min(right.width(), width() - leftWidth);
        p.drawImage(QRect(0, 0, leftWidth, h), left);
        p.drawImage(QRect(leftWidth, 0, width() - leftWidth - rightWidth, h), center);
        p.drawImage(QRect(width() - rightWidth, 0, rightWidth, h), right);
        p.setFont(_st.label.font);
        p.setPen(_st.label.color);
        // The text is kept between the end slices, so a left-aligned label starts where the left
        // slice stops.
        p.drawText(rect().adjusted(leftWidth, 0, -rightWidth, 0), int(_st.label.alignment), _label->text());
    }
    QPainter p(this);
    p.setOpacity(currentOpacity());
    p.drawImage(0, 0, layer);
}

// The first three names are the plain row and the last three the pressed one. They are keys for
// the catalogue, and the skin holds only the names, not the images.
BlackButtonSkin::BlackButtonSkin(const PhoneButtonStyle& style, QWidget* parent)
    : ThreeSliceButtonSkin({QStringLiteral("cancel_button_left"), QStringLiteral("cancel_button_middle"),
                            QStringLiteral("cancel_button_right"), QStringLiteral("cancel_button_left_Pressed"),
                            QStringLiteral("cancel_button_middle_pressed"), QStringLiteral("cancel_button_right_pressed")},
                           style, parent)
{
}

VoteButtonSkin::VoteButtonSkin(const PhoneButtonStyle& style, QWidget* parent)
    : ThreeSliceButtonSkin({QStringLiteral("vote_button_left"), QStringLiteral("vote_button_center"),
                            QStringLiteral("vote_button_right"), QStringLiteral("vote_button_left_pressed"),
                            QStringLiteral("vote_button_center_pressed"), QStringLiteral("vote_button_right_pressed")},
                           style, parent)
{
}

GreenButtonSkin::GreenButtonSkin(const PhoneButtonStyle& style, QWidget* parent)
    : ThreeSliceButtonSkin({QStringLiteral("green_left"), QStringLiteral("green_center"), QStringLiteral("green_right"),
                            QStringLiteral("green_left_pressed"), QStringLiteral("green_center_pressed"),
                            QStringLiteral("green_right_pressed")},
                           style, parent)
{
}

PictureButtonSkin::PictureButtonSkin(PictureClass plain, PictureClass pressed, QWidget* parent)
    : Skin(parent), _plain(std::move(plain)), _pressed(std::move(pressed))
{
    // The starting state shows the plain picture at full strength, since this skin has no dimming.
    setSkinState(DISABLED);
}

const PictureClass& PictureButtonSkin::shownPicture() const
{
    return skinState() == DOWN ? _pressed : _plain;
}

QSize PictureButtonSkin::sizeHint() const
{
    // Measured from the plain picture in every state, so a press does not change the size asked
    // for.
    return _plain.image().size();
}

void PictureButtonSkin::paintEvent(QPaintEvent*)
{
    const QImage picture = shownPicture().image();
    QPainter p(this);
    // The picture is centred and never scaled. On a smaller widget the offset turns negative and
    // both sides are cut alike: a 40 wide picture in 30 starts at -5.
    p.drawImage(QPoint((width() - picture.width()) / 2, (height() - picture.height()) / 2), picture);
}

// The back picture is a catalogue entry, read when the skin is made.
PhonePopupBackButtonSkin::PhonePopupBackButtonSkin(QWidget* parent)
    : PictureButtonSkin(PhoneAssets::back(), PhoneAssets::back_pressed(), parent)
{
}

// Both colours are read from the look when the skin is made, so it keeps them even if the look
// changes later.
MenuButtonSkin::MenuButtonSkin(QWidget* parent)
    : PictureButtonSkin(barIcon(MENU_ICON, MENU_ICON, phoneLook().control),
                        barIcon(QStringLiteral("assets/mobile/phone/menu_icon_pressed.png"), MENU_ICON,
                                phoneLook().controlPressed),
                        parent)
{
}

SettingsButtonSkin::SettingsButtonSkin(QWidget* parent)
    : PictureButtonSkin(
          barIcon(SETTINGS_ICON, SETTINGS_ICON, phoneLook().control),
          barIcon(QStringLiteral("assets/mobile/attendee/topbar/settings_icon_pressed.png"), SETTINGS_ICON,
                  phoneLook().controlPressed),
          parent)
{
}

MainMenuButtonSkin::MainMenuButtonSkin(const PhoneButtonStyle& style, QWidget* parent)
    : Skin(parent), _st(style), _label(new TextPart(this)), _icon(new IconPart(this))
{
    registerPart(QStringLiteral("labelDisplay"), _label);
    registerPart(QStringLiteral("iconDisplay"), _icon);
    setSkinState(DISABLED);
    followCatalogue(this);
}

// The list is in paint order: the pressed strip comes second because it is laid over the normal
// one and does not replace it.
QStringList MainMenuButtonSkin::shownStrips() const
{
    QStringList strips{QStringLiteral("menu_strip")};
    if (skinState() == DOWN)
        strips << QStringLiteral("pressed_side_menu_strip");
    return strips;
}

QSize MainMenuButtonSkin::sizeHint() const
{
    // Neither label nor icon counts towards the width. The height is taken straight from the style
    // with no picture height to fall back on, so a style used here needs one above 0.
    return QSize(phoneLook().strip.width(), _st.height);
}

void MainMenuButtonSkin::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    for (const QString& strip : shownStrips())
        p.drawImage(rect(), PhoneAssets::entry(strip).image());
    // Runs along the row as parts are placed. With a padding of 30, an icon of 48 and a spacing of
    // 20, the label starts at 98; without an icon it starts at 30, leaving no gap.
    int x = _st.rowPadding;
    const int iconSize = phoneLook().icon;
    if (!_icon->icon().isNull()) {
        _icon->icon().paint(&p, QRect(x, (height() - iconSize) / 2, iconSize, iconSize));
        x += iconSize + _st.iconSpacing;
    }
    p.setFont(_st.label.font);
    p.setPen(_st.label.color);
    p.drawText(QRect(x, 0, width() - x - _st.rowPadding, height()), int(_st.label.alignment), _label->text());
    // Drawn last so that the strips, which fill the whole row, do not cover the dividing line at
    // the bottom.
    p.fillRect(QRect(0, height() - phoneLook().line, width(), phoneLook().line), _st.rowRule);
}

} // namespace vx::mobile
