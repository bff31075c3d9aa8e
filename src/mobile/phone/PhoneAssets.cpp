#include "mobile/phone/PhoneAssets.h"

#include "mobile/phone/PhoneLook.h"

#include <QFont>
#include <QHash>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace vx::mobile {

const PhoneLook& phoneLook()
{
    static const PhoneLook look;
    return look;
}

namespace {

using Paint = std::function<void(QPainter&, const QRectF&)>;

QImage draw(QSize size, const Paint& paint)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    paint(p, QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}

std::function<QImage()> gradient(QSize size, QColor top, QColor bottom)
{
    return [=] {
        return draw(size, [=](QPainter& p, const QRectF& r) {
            QLinearGradient g(r.topLeft(), r.bottomLeft());
            g.setColorAt(0, top);
            g.setColorAt(1, bottom);
            p.fillRect(r, g);
        });
    };
}

std::function<QImage()> grain(QColor ground, QColor dot)
{
    const int tile = phoneLook().patternTile;
    return [=] {
        return draw(QSize(tile, tile), [=](QPainter& p, const QRectF& r) {
            p.fillRect(r, ground);
            p.fillRect(QRectF(0, 0, 1, 1), dot);
            p.fillRect(QRectF(tile / 2.0, tile / 2.0, 1, 1), dot);
        });
    };
}

// An icon: a glyph in a square, with an optional round ground.
std::function<QImage()> icon(QColor glyph, QColor ground, Paint paintGlyph, int size = phoneLook().icon)
{
    return [=] {
        return draw(QSize(size, size), [=](QPainter& p, const QRectF& r) {
            if (ground.isValid()) {
                p.setPen(Qt::NoPen);
                p.setBrush(ground);
                p.drawEllipse(r);
            }
            p.setPen(QPen(glyph, phoneLook().stroke * 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.setBrush(glyph);
            paintGlyph(p, r.adjusted(r.width() / 4, r.height() / 4, -r.width() / 4, -r.height() / 4));
        });
    };
}

Paint letters(const QString& text)
{
    return [text](QPainter& p, const QRectF& r) {
        QFont font;
        font.setPixelSize(int(r.height()));
        font.setBold(true);
        p.setFont(font);
        p.drawText(r.adjusted(-r.width(), -r.height(), r.width(), r.height()), Qt::AlignCenter, text);
    };
}

void chevron(QPainter& p, const QRectF& r, qreal angle)
{
    p.save();
    p.translate(r.center());
    p.rotate(angle);
    p.setBrush(Qt::NoBrush);
    const qreal h = r.height() / 2;
    p.drawPolyline(QPolygonF({QPointF(-h / 2, -h), QPointF(h / 2, 0), QPointF(-h / 2, h)}));
    p.restore();
}

enum class SlicePart { Left, Center, Right };

std::function<QImage()> slice(SlicePart part, QColor top, QColor bottom, QColor stroke)
{
    const PhoneLook& look = phoneLook();
    return [=, size = look.slice, radius = look.sliceRadius, width = look.stroke] {
        return draw(size, [=](QPainter& p, const QRectF& r) {
            const qreal half = width / 2.0;
            // The ends are rounded on their outer side only: a wider rounded
            // shape, cut by the slice's edge.
            QRectF shape = r.adjusted(half, half, -half, -half);
            if (part == SlicePart::Left)
                shape.setRight(r.right() + radius * 2);
            else if (part == SlicePart::Right)
                shape.setLeft(r.left() - radius * 2);
            else
                shape.adjust(-radius * 2, 0, radius * 2, 0);
            QLinearGradient g(r.topLeft(), r.bottomLeft());
            g.setColorAt(0, top);
            g.setColorAt(1, bottom);
            p.setBrush(g);
            p.setPen(QPen(stroke, width));
            p.drawRoundedRect(shape, radius, radius);
        });
    };
}

std::function<QImage()> framePicture(QSize size)
{
    const PhoneLook& look = phoneLook();
    return [=] {
        return draw(size, [&look](QPainter& p, const QRectF& r) {
            p.setPen(QPen(look.frameStroke, look.stroke));
            p.setBrush(look.frameFill);
            p.drawRect(r.adjusted(1, 1, -1, -1));
        });
    };
}

std::function<QImage()> box(bool round, bool on)
{
    const PhoneLook& look = phoneLook();
    return [=, &look] {
        return draw(QSize(look.icon, look.icon), [=, &look](QPainter& p, const QRectF& r) {
            const QRectF outline = r.adjusted(look.stroke, look.stroke, -look.stroke, -look.stroke);
            p.setPen(QPen(look.boxStroke, look.stroke));
            p.setBrush(look.boxFill);
            if (round)
                p.drawEllipse(outline);
            else
                p.drawRoundedRect(outline, look.stroke * 2, look.stroke * 2);
            if (!on)
                return;
            const QRectF mark = r.adjusted(r.width() / 4, r.height() / 4, -r.width() / 4, -r.height() / 4);
            if (round) {
                p.setPen(Qt::NoPen);
                p.setBrush(look.boxMark);
                p.drawEllipse(mark);
            } else {
                p.setPen(QPen(look.boxMark, look.stroke * 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
                p.drawPolyline(QPolygonF({QPointF(mark.left(), mark.center().y()),
                                          QPointF(mark.center().x() - mark.width() / 8, mark.bottom()),
                                          QPointF(mark.right(), mark.top())}));
            }
        });
    };
}

// The first picture of every entry, by entry name.
QHash<QString, std::function<QImage()>> firstPictures()
{
    const PhoneLook& c = phoneLook();
    const QColor none;
    const QSize thin(c.strip.width(), c.thinStrip);
    const QSize line(c.strip.width(), c.line);
    const Paint play = [](QPainter& p, const QRectF& r) {
        p.drawPolygon(QPolygonF({r.topLeft(), QPointF(r.right(), r.center().y()), r.bottomLeft()}));
    };
    const Paint pause = [](QPainter& p, const QRectF& r) {
        p.drawLine(QPointF(r.left() + r.width() / 4, r.top()), QPointF(r.left() + r.width() / 4, r.bottom()));
        p.drawLine(QPointF(r.right() - r.width() / 4, r.top()), QPointF(r.right() - r.width() / 4, r.bottom()));
    };
    const Paint list = [](QPainter& p, const QRectF& r) {
        for (int i = 0; i < 3; ++i)
            p.drawLine(QPointF(r.left(), r.top() + r.height() * i / 2), QPointF(r.right(), r.top() + r.height() * i / 2));
    };
    const Paint outwards = [](QPainter& p, const QRectF& r) {
        p.setBrush(Qt::NoBrush);
        p.drawPolyline(QPolygonF({QPointF(r.left(), r.center().y()), r.topLeft(), QPointF(r.center().x(), r.top())}));
        p.drawPolyline(
            QPolygonF({QPointF(r.right(), r.center().y()), r.bottomRight(), QPointF(r.center().x(), r.bottom())}));
    };
    const Paint inwards = [](QPainter& p, const QRectF& r) {
        p.setBrush(Qt::NoBrush);
        const QPointF c = r.center();
        p.drawPolyline(QPolygonF({QPointF(r.left(), c.y() - 2), QPointF(c.x() - 2, c.y() - 2), QPointF(c.x() - 2, r.top())}));
        p.drawPolyline(QPolygonF({QPointF(r.right(), c.y() + 2), QPointF(c.x() + 2, c.y() + 2), QPointF(c.x() + 2, r.bottom())}));
    };
    const Paint bars = [](QPainter& p, const QRectF& r) {
        for (int i = 0; i < 3; ++i) {
            const qreal x = r.left() + r.width() * (0.1 + 0.4 * i);
            p.drawLine(QPointF(x, r.bottom()), QPointF(x, r.bottom() - r.height() * (0.4 + 0.3 * i)));
        }
    };
    const Paint tick = [](QPainter& p, const QRectF& r) {
        p.setBrush(Qt::NoBrush);
        p.drawPolyline(QPolygonF({QPointF(r.left(), r.center().y()), QPointF(r.center().x(), r.bottom()), r.topRight()}));
    };
    const Paint browser = [](QPainter& p, const QRectF& r) {
        p.setBrush(Qt::NoBrush);
        p.drawRect(r.adjusted(0, r.height() / 3, -r.width() / 3, 0));
        p.drawLine(r.center(), r.topRight());
    };
    const Paint dots = [](QPainter& p, const QRectF& r) {
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 2; ++col)
                p.drawPoint(QPointF(r.left() + r.width() * col, r.top() + r.height() * row / 2));
    };
    const Paint dot = [](QPainter& p, const QRectF& r) { p.drawEllipse(r); };

    return {
        {"menu_strip", gradient(c.strip, c.menuStripTop, c.menuStripBottom)},
        {"pressed_side_menu_strip", gradient(c.strip, c.pressedStripTop, c.pressedStripBottom)},
        {"dark_strip", gradient(c.strip, c.darkStripTop, c.darkStripBottom)},
        {"hood_bar", gradient(c.strip, c.hoodTop, c.hoodBottom)},
        {"no_tabs_strip_20px", gradient(thin, c.tabStrip, c.tabStrip)},
        {"divide_line", gradient(line, c.divideLine, c.divideLine)},
        {"devide_line", gradient(line, c.devideLine, c.devideLine)},
        {"poll_devide", gradient(line, c.pollDevide, c.pollDevide)},
        {"egg_shell_5per_black", grain(c.eggShell, c.eggShellDot)},
        {"egg_shell_pattern_dark", grain(c.eggShellDark, c.eggShellDarkDot)},
        {"qa_icon", icon(c.iconDark, none, letters(QStringLiteral("?")))},
        {"qa_icon_black", icon(c.iconWhite, c.iconDark, letters(QStringLiteral("?")))},
        {"qa_green_icon", icon(c.iconWhite, c.iconGreen, letters(QStringLiteral("?")))},
        {"qa_white_icon", icon(c.iconWhite, none, letters(QStringLiteral("?")))},
        {"twitter_icon", icon(c.iconDark, none, letters(QStringLiteral("t")))},
        {"twitter_blue_icon", icon(c.iconWhite, c.iconBlue, letters(QStringLiteral("t")))},
        {"twitter_white_icon", icon(c.iconWhite, none, letters(QStringLiteral("t")))},
        {"yammer_icon", icon(c.iconWhite, c.iconYammer, letters(QStringLiteral("y")))},
        {"poll_icon", icon(c.iconWhite, none, bars)},
        {"announcement_icon", icon(c.iconWhite, none, letters(QStringLiteral("!")))},
        {"announcement_icon_tablet", icon(c.iconWhite, c.iconTablet, letters(QStringLiteral("!")))},
        {"support_icon", icon(c.iconWhite, none, letters(QStringLiteral("i")))},
        {"support_icon_tablet", icon(c.iconWhite, c.iconTablet, letters(QStringLiteral("i")))},
        {"red_dot", icon(c.iconRed, none, dot)},
        {"check_icon", icon(c.iconGreen, none, tick)},
        {"open_in_browser", icon(c.iconDark, none, browser)},
        {"arrow", icon(c.arrow, none, [](QPainter& p, const QRectF& r) { chevron(p, r, 0); }, c.icon / 2)},
        {"arrow_x2", icon(c.arrow, none, [](QPainter& p, const QRectF& r) { chevron(p, r, 0); })},
        {"arrow_down_x2", icon(c.arrow, none, [](QPainter& p, const QRectF& r) { chevron(p, r, 90); })},
        {"chevronX2", icon(c.arrow, none, [](QPainter& p, const QRectF& r) { chevron(p, r, 0); })},
        {"chevron_left", icon(c.arrow, none, [](QPainter& p, const QRectF& r) { chevron(p, r, 180); })},
        {"back", icon(c.iconWhite, c.backFill, [](QPainter& p, const QRectF& r) { chevron(p, r, 180); })},
        {"back_pressed", icon(c.iconWhite, c.backPressedFill, [](QPainter& p, const QRectF& r) { chevron(p, r, 180); })},
        {"speaker_frame", framePicture(c.frame)},
        {"speaker_frame_big", framePicture(c.bigFrame)},
        {"image_frame", framePicture(c.frame)},
        {"vote_button_left", slice(SlicePart::Left, c.voteTop, c.voteBottom, c.voteStroke)},
        {"vote_button_center", slice(SlicePart::Center, c.voteTop, c.voteBottom, c.voteStroke)},
        {"vote_button_right", slice(SlicePart::Right, c.voteTop, c.voteBottom, c.voteStroke)},
        {"vote_button_left_pressed", slice(SlicePart::Left, c.votePressedTop, c.votePressedBottom, c.voteStroke)},
        {"vote_button_center_pressed", slice(SlicePart::Center, c.votePressedTop, c.votePressedBottom, c.voteStroke)},
        {"vote_button_right_pressed", slice(SlicePart::Right, c.votePressedTop, c.votePressedBottom, c.voteStroke)},
        {"green_left", slice(SlicePart::Left, c.greenTop, c.greenBottom, c.greenStroke)},
        {"green_center", slice(SlicePart::Center, c.greenTop, c.greenBottom, c.greenStroke)},
        {"green_right", slice(SlicePart::Right, c.greenTop, c.greenBottom, c.greenStroke)},
        {"green_left_pressed", slice(SlicePart::Left, c.greenPressedTop, c.greenPressedBottom, c.greenStroke)},
        {"green_center_pressed", slice(SlicePart::Center, c.greenPressedTop, c.greenPressedBottom, c.greenStroke)},
        {"green_right_pressed", slice(SlicePart::Right, c.greenPressedTop, c.greenPressedBottom, c.greenStroke)},
        {"cancel_button_left", slice(SlicePart::Left, c.cancelTop, c.cancelBottom, c.cancelStroke)},
        {"cancel_button_middle", slice(SlicePart::Center, c.cancelTop, c.cancelBottom, c.cancelStroke)},
        {"cancel_button_right", slice(SlicePart::Right, c.cancelTop, c.cancelBottom, c.cancelStroke)},
        {"cancel_button_left_Pressed", slice(SlicePart::Left, c.cancelPressedTop, c.cancelPressedBottom, c.cancelStroke)},
        {"cancel_button_middle_pressed",
         slice(SlicePart::Center, c.cancelPressedTop, c.cancelPressedBottom, c.cancelStroke)},
        {"cancel_button_right_pressed",
         slice(SlicePart::Right, c.cancelPressedTop, c.cancelPressedBottom, c.cancelStroke)},
        {"play_icon", icon(c.control, none, play)},
        {"play_icon_pressed", icon(c.controlPressed, none, play)},
        {"pause_icon", icon(c.control, none, pause)},
        {"pause_icon_pressed", icon(c.controlPressed, none, pause)},
        {"chapters_icon", icon(c.control, none, list)},
        {"chapters_icon_pressed", icon(c.controlPressed, none, list)},
        {"maximize_icon", icon(c.control, none, outwards)},
        {"maximize_icon_pressed", icon(c.controlPressed, none, outwards)},
        {"minimize_icon", icon(c.control, none, inwards)},
        {"minimize_icon_pressed", icon(c.controlPressed, none, inwards)},
        {"cc_icon", icon(c.control, none, letters(QStringLiteral("CC")))},
        {"cc_icon_pressed", icon(c.controlPressed, none, letters(QStringLiteral("CC")))},
        {"cc_selected", icon(c.controlSelected, none, letters(QStringLiteral("CC")))},
        {"controller_grip", icon(c.grip, none, dots)},
        {"slide_video_button_glow",
         [size = c.icon, glow = c.glow] {
             return draw(QSize(size, size), [glow](QPainter& p, const QRectF& r) {
                 QRadialGradient g(r.center(), r.width() / 2);
                 g.setColorAt(0, glow);
                 g.setColorAt(1, Qt::transparent);
                 p.fillRect(r, g);
             });
         }},
        {"check_box_off", box(false, false)},
        {"check_box_on", box(false, true)},
        {"radio_btn_off", box(true, false)},
        {"radio_btn_on", box(true, true)},
    };
}

struct Catalogue {
    QHash<QString, PictureClass> entries;
    platform::ui::EventDispatcher notifier;
    QStringList names;

    Catalogue()
    {
#define VX_PHONE_ASSET_NAME(name) names << QStringLiteral(#name);
        VX_PHONE_ASSETS(VX_PHONE_ASSET_NAME)
#undef VX_PHONE_ASSET_NAME
        const auto pictures = firstPictures();
        for (const QString& name : names) {
            const QString picture = QStringLiteral("PhoneAssets_") + name;
            entries.insert(name, PictureClass(picture, pictures.value(name)));
        }
    }
};

Catalogue& catalogue()
{
    static Catalogue c;
    return c;
}

} // namespace

PhoneAssets::PhoneAssets() : EventDispatcher(nullptr) {}

PictureClass PhoneAssets::entry(const QString& name)
{
    return catalogue().entries.value(name);
}

void PhoneAssets::setEntry(const QString& name, const PictureClass& picture)
{
    Catalogue& c = catalogue();
    auto it = c.entries.find(name);
    if (it == c.entries.end() || *it == picture)
        return;
    PhoneAssetChange change{name, *it, picture};
    *it = picture;
    c.notifier.dispatchEvent(QString::fromLatin1(PROPERTY_CHANGE), false, change);
}

QStringList PhoneAssets::entryNames()
{
    return catalogue().names;
}

platform::ui::EventDispatcher& PhoneAssets::staticEventDispatcher()
{
    return catalogue().notifier;
}

} // namespace vx::mobile
