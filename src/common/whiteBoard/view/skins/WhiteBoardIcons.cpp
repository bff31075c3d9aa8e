#include "common/whiteBoard/view/skins/WhiteBoardIcons.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <functional>

namespace vx::common::whiteBoard {

namespace {

constexpr int SIDE = 40;
const QColor INK(0x3C4858);

QIcon paint(const std::function<void(QPainter&)>& draw)
{
    QPixmap pixmap(SIDE, SIDE);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(INK, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    draw(p);
    return QIcon(pixmap);
}

const QHash<QString, std::function<void(QPainter&)>>& drawings()
{
    static const QHash<QString, std::function<void(QPainter&)>> all = {
        {QStringLiteral("pencil_icon"),
         [](QPainter& p) {
             p.drawPolygon(QPolygonF({QPointF(8, 32), QPointF(11, 24), QPointF(27, 8), QPointF(32, 13),
                                      QPointF(16, 29)}));
             p.drawLine(11, 24, 16, 29);
         }},
        {QStringLiteral("highlighter_icon"),
         [](QPainter& p) { p.fillRect(QRectF(8, 16, 24, 10), QColor(0xFFE14D)); }},
        {QStringLiteral("text_icon"),
         [](QPainter& p) {
             p.drawLine(10, 10, 30, 10);
             p.drawLine(20, 10, 20, 32);
         }},
        {QStringLiteral("line_icon"), [](QPainter& p) { p.drawLine(8, 32, 32, 8); }},
        {QStringLiteral("arrow_icon"),
         [](QPainter& p) {
             p.drawLine(8, 32, 30, 10);
             p.drawLine(30, 10, 20, 11);
             p.drawLine(30, 10, 29, 20);
         }},
        {QStringLiteral("shape_icon"),
         [](QPainter& p) {
             p.drawRect(8, 16, 14, 14);
             p.drawEllipse(18, 8, 14, 14);
         }},
        {QStringLiteral("circle_icon"), [](QPainter& p) { p.drawEllipse(9, 9, 22, 22); }},
        {QStringLiteral("ellipse_icon"), [](QPainter& p) { p.drawEllipse(6, 12, 28, 16); }},
        {QStringLiteral("rectangle_icon"), [](QPainter& p) { p.drawRect(8, 11, 24, 18); }},
        {QStringLiteral("rounded_rectangle_icon"), [](QPainter& p) { p.drawRoundedRect(8, 11, 24, 18, 5, 5); }},
        {QStringLiteral("whitescreen_icon"),
         [](QPainter& p) {
             p.setBrush(QColor(0xDDE3EA));
             p.drawRect(7, 9, 26, 20);
             p.fillRect(QRectF(11, 13, 18, 12), Qt::white);
         }},
        {QStringLiteral("undo_icon"),
         [](QPainter& p) {
             QPainterPath path(QPointF(12, 16));
             path.cubicTo(20, 8, 34, 14, 28, 30);
             p.drawPath(path);
             p.drawLine(12, 16, 12, 8);
             p.drawLine(12, 16, 20, 17);
         }},
        {QStringLiteral("delete_icon"),
         [](QPainter& p) {
             p.drawRect(12, 14, 16, 18);
             p.drawLine(9, 11, 31, 11);
             p.drawLine(17, 8, 23, 8);
         }},
        {QStringLiteral("arrow_down"),
         [](QPainter& p) {
             p.setBrush(INK);
             p.drawPolygon(QPolygonF({QPointF(8, 14), QPointF(32, 14), QPointF(20, 28)}));
         }},
    };
    return all;
}

} // namespace

QIcon whiteBoardIcon(const QString& picture)
{
    if (picture.startsWith(QLatin1String("width_"))) {
        const int width = picture.mid(6).toInt();
        if (width < 1 || width > 5)
            return {};
        return paint([width](QPainter& p) {
            p.setPen(QPen(INK, width * 2, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(6, 20, 34, 20);
        });
    }
    const auto found = drawings().find(picture);
    return found != drawings().end() ? paint(*found) : QIcon();
}

} // namespace vx::common::whiteBoard
