/*
 * Paints the buttons of the phone button bar. The bar skin registers one button factory per
 * position, and each factory makes a toggle button, fills in its label and icon and then gives it
 * a skin. A button skin stores no look of its own: while painting it derives piece names, label
 * colour and opacity from the state string. The pieces are gradients drawn on first use and kept
 * by name for all buttons.
 */
#include "mobile/phone/skins/PhoneButtonBarSkins.h"

#include "mobile/phone/PhoneLook.h"
#include "platform/ui/Scale.h"

#include <QFontMetrics>
#include <QHash>
#include <QLinearGradient>
#include <QPainter>

namespace vx::mobile {

using namespace platform::ui;

namespace {

// Matches the end of the state name, so "downAndSelected" counts as selected and "down" does not.
bool selected(const QString& state)
{
    return state.endsWith(QLatin1String("AndSelected"));
}

// The embedded pieces, drawn once from the phone look by name.
QImage piece(const QString& name)
{
    // Shared by all button skins and keyed by the full name. The name is not opened as a file:
    // only "selected_" and "_right" in it matter, so "assets/mobile/phone/regular_right.jpg" gives
    // the regular gradient with the edge line. The look is read when a piece is first drawn; a
    // later change to it would not reach the pieces kept here.
    static QHash<QString, QImage> pieces;
    auto it = pieces.find(name);
    if (it != pieces.end())
        return *it;
    const PhoneLook& look = phoneLook();
    const bool isSelected = name.contains(QLatin1String("selected_"));
    QImage image(look.barPiece, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    QLinearGradient g(0, 0, 0, image.height());
    g.setColorAt(0, isSelected ? look.barSelectedTop : look.barRegularTop);
    g.setColorAt(1, isSelected ? look.barSelectedBottom : look.barRegularBottom);
    p.fillRect(image.rect(), g);
    if (name.contains(QLatin1String("_right")))
        p.fillRect(QRect(image.width() - look.line / 2, 0, std::max(1, look.line / 2), image.height()), look.barEdge);
    // Painting has to end before the image goes into the hash, since Qt makes a deep copy of an
    // image that is still being painted on.
    p.end();
    return *pieces.insert(name, image);
}

// Measuring in sizeHint and drawing in paintEvent both use this font, so the width asked for fits
// the text drawn.
QFont labelFont()
{
    return phoneLook().barLabelFont;
}

} // namespace

namespace {

// The button skin is the only difference between the factories. Each belongs to the parent given
// here, and each button to its group.
template <typename ButtonSkin>
ButtonBarButtonFactory* buttonMaker(QObject* parent)
{
    return new ButtonBarButtonFactory(
        [](QWidget* group, const ButtonBarItem& item) {
            auto* button = new ToggleButton(group);
            // Before the skin: the middle skin takes the icon at its creation.
            button->setLabel(item.label);
            button->setIcon(item.icon);
            button->setSkinClass(SkinClass::of<ButtonSkin>());
            return button;
        },
        parent);
}

} // namespace

PhoneButtonBarSkin::PhoneButtonBarSkin(QWidget* parent)
    : ButtonBarSkin(phoneLook().barGap, phoneLook().barDisabledOpacity, parent)
{
    registerPart(QStringLiteral("firstButton"), buttonMaker<PhoneButtonBarFirstButtonNewSkin>(this));
    // The last button has no skin of its own.
    registerPart(QStringLiteral("lastButton"), buttonMaker<PhoneButtonBarMiddleButtonNewSkin>(this));
    registerPart(QStringLiteral("middleButton"), buttonMaker<PhoneButtonBarMiddleButtonNewSkin>(this));
}

PhoneButtonBarButtonSkin::PhoneButtonBarButtonSkin(Pieces pieces, QWidget* parent)
    : Skin(parent), _pieces(std::move(pieces)), _label(new TextPart(this))
{
    // An empty state draws as "up", the initial one.
    registerPart(QStringLiteral("labelDisplay"), _label);
}

QStringList PhoneButtonBarButtonSkin::shownPieces() const
{
    // The prefixes are the link to piece(), which looks for "selected_" in the name. With the
    // pieces center, center, right and the state "overAndSelected", the list is selected_center
    // twice, then selected_right.
    const QString set = selected(skinState()) ? QStringLiteral("selected_") : QStringLiteral("regular_");
    QStringList names;
    for (const QString& name : {_pieces.left, _pieces.center, _pieces.right})
        names << QStringLiteral("assets/mobile/phone/") + set + name + QStringLiteral(".jpg");
    return names;
}

QColor PhoneButtonBarButtonSkin::currentLabelColour() const
{
    return selected(skinState()) ? phoneLook().barLabelSelected : phoneLook().barLabel;
}

qreal PhoneButtonBarButtonSkin::currentOpacity() const
{
    // Tests the start of the name where selected() tests the end, so "disabledAndSelected" is both
    // dimmed and drawn as selected.
    return skinState().startsWith(QLatin1String("disabled")) ? phoneLook().barDisabledOpacity : 1.0;
}

QSize PhoneButtonBarButtonSkin::sizeHint() const
{
    // Painting takes one piece width at each end, so the third leaves the text some room: a 60
    // wide text with pieces of 10 asks for 90, of which the centre gets 70.
    return QSize(QFontMetrics(labelFont()).horizontalAdvance(_label->text()) + 3 * phoneLook().barPiece.width(),
                 phoneLook().barButtonHeight);
}

void PhoneButtonBarButtonSkin::paintEvent(QPaintEvent*)
{
    // Pieces, label and icon dim together.
    QImage layer(size(), QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it is cleared before anything is drawn on it.
    layer.fill(Qt::transparent);
    {
        QPainter p(&layer);
        p.setRenderHint(QPainter::Antialiasing);
        const QStringList names = shownPieces();
        // The cap at a third keeps the centre from vanishing on a narrow button: at a width of 24,
        // pieces of 10 shrink to 8 and leave 8 between them.
        const int end = std::min(phoneLook().barPiece.width(), width() / 3);
        p.drawImage(QRect(0, 0, end, height()), piece(names[0]));
        p.drawImage(QRect(end, 0, width() - 2 * end, height()), piece(names[1]));
        p.drawImage(QRect(width() - end, 0, end, height()), piece(names[2]));
        p.setFont(labelFont());
        p.setPen(currentLabelColour());
        p.drawText(rect(), Qt::AlignCenter, _label->text());
        paintOver(p);
    }
    QPainter p(this);
    p.setOpacity(currentOpacity());
    p.drawImage(0, 0, layer);
}

void PhoneButtonBarButtonSkin::paintOver(QPainter&) const {}

PhoneButtonBarFirstButtonNewSkin::PhoneButtonBarFirstButtonNewSkin(QWidget* parent)
    : PhoneButtonBarButtonSkin({QStringLiteral("center"), QStringLiteral("center"), QStringLiteral("right")}, parent),
      _iconDisplay(new IconPart(this))
{
    registerPart(QStringLiteral("iconDisplay"), _iconDisplay);
}

// Reads the icon display at every paint, so an icon changed later is picked up at the next one.
void PhoneButtonBarFirstButtonNewSkin::paintOver(QPainter& p) const
{
    const int size = phoneLook().icon;
    if (!_iconDisplay->icon().isNull())
        _iconDisplay->icon().paint(&p, QRect((width() - size) / 2, (height() - size) / 2, size, size));
}

PhoneButtonBarMiddleButtonNewSkin::PhoneButtonBarMiddleButtonNewSkin(QWidget* parent)
    : PhoneButtonBarButtonSkin({QStringLiteral("left"), QStringLiteral("center"), QStringLiteral("right")}, parent),
      _iconDisplay(new IconPart(this))
{
    registerPart(QStringLiteral("iconDisplay"), _iconDisplay);
}

void PhoneButtonBarMiddleButtonNewSkin::skinStateChanged(const QString& oldState, const QString& newState)
{
    PhoneButtonBarButtonSkin::skinStateChanged(oldState, newState);
    // States can arrive before the skin has a host; the flag then stays unset and the next state
    // change tries again. Once set, it keeps later changes from taking the icon anew.
    if (!_completed && hostComponent()) {
        _completed = true;
        creationCompleteHandler();
    }
}

// With an icon, the image is fixed from here on and the icon display is switched off, so the icon
// is not drawn twice. Without one, both fields stay as they were and paintOver falls back to the
// icon display, which lets an icon given later still appear.
void PhoneButtonBarMiddleButtonNewSkin::creationCompleteHandler()
{
    if (_iconDisplay->icon().isNull())
        return;
    _iconDisplayVisible = false;
    _img = _iconDisplay->icon();
}

// img is opaque in the selected states, as laid out otherwise.
void PhoneButtonBarMiddleButtonNewSkin::paintOver(QPainter& p) const
{
    const int size = phoneLook().icon;
    const QRect place((width() - size) / 2, (height() - size) / 2, size, size);
    if (!_img.isNull())
        _img.paint(&p, place);
    else if (_iconDisplayVisible && !_iconDisplay->icon().isNull())
        _iconDisplay->icon().paint(&p, place);
}

} // namespace vx::mobile
