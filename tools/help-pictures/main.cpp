// Draws the help overlay's pictures into a directory (assets/help):
//   vx-help-pictures DIR
// Each picture is the size of its page's label layer (tablet 2048x1536, phone
// 640x920): a dimmed sketch of the screen with the parts the page's labels
// name outlined and pointed at. The pictures hold no words: the overlay lays
// the translated labels over them.
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include <cstdio>

namespace {

const QColor BACKGROUND(0x18, 0x20, 0x2B);
const QColor SHAPE(0x2C, 0x38, 0x47);
const QColor SHAPE_LINE(0x3D, 0x4C, 0x5E);
const QColor MARK(0xFF, 0xB3, 0x2E);
const QColor POINTER(0xFF, 0xFF, 0xFF);

struct Canvas {
    QImage image;
    QPainter p;

    explicit Canvas(QSize size) : image(size, QImage::Format_RGB32)
    {
        image.fill(BACKGROUND);
        p.begin(&image);
        p.setRenderHint(QPainter::Antialiasing);
    }

    qreal unit() const { return image.width() / 100.0; }

    // A dimmed part of the screen.
    void block(const QRectF& r, qreal radius = 0)
    {
        p.setPen(QPen(SHAPE_LINE, unit() * 0.15));
        p.setBrush(SHAPE);
        p.drawRoundedRect(r, radius, radius);
    }
    // Lines standing for text.
    void lines(const QRectF& r, int count)
    {
        p.setPen(Qt::NoPen);
        p.setBrush(SHAPE_LINE);
        const qreal h = r.height() / (count * 2 - 1);
        for (int i = 0; i < count; ++i) {
            const qreal w = r.width() * (i % 3 == 2 ? 0.6 : 1.0);
            p.drawRoundedRect(QRectF(r.left(), r.top() + i * 2 * h, w, h), h / 2, h / 2);
        }
    }
    // A part that a label names.
    void mark(const QRectF& r)
    {
        p.setPen(QPen(MARK, unit() * 0.45));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(r, unit() * 0.8, unit() * 0.8);
    }
    // A curved arrow from a label to what it names.
    void arrow(QPointF from, QPointF to, qreal bend = 0.25)
    {
        const QPointF d = to - from;
        const QPointF control = from + d / 2 + QPointF(-d.y(), d.x()) * bend;
        QPainterPath path(from);
        path.quadTo(control, to);
        p.setPen(QPen(POINTER, unit() * 0.35, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
        const QPointF t = to - control;
        const qreal angle = qAtan2(t.y(), t.x());
        const qreal len = unit() * 1.6;
        QPolygonF head;
        head << to << to - QPointF(qCos(angle - 0.45), qSin(angle - 0.45)) * len
             << to - QPointF(qCos(angle + 0.45), qSin(angle + 0.45)) * len;
        p.setPen(Qt::NoPen);
        p.setBrush(POINTER);
        p.drawPolygon(head);
    }
    // A fingertip with rings: one ring a tap, two a double tap.
    void tap(QPointF at, int rings)
    {
        const qreal r = unit() * 1.2;
        p.setPen(Qt::NoPen);
        p.setBrush(POINTER);
        p.drawEllipse(at, r, r);
        p.setBrush(Qt::NoBrush);
        for (int i = 1; i <= rings; ++i) {
            p.setPen(QPen(POINTER, unit() * 0.25));
            p.drawEllipse(at, r + i * unit() * 1.1, r + i * unit() * 1.1);
        }
    }
    // A fingertip with a double-headed arrow across.
    void swipe(QPointF at, qreal width)
    {
        tap(at, 0);
        const QPointF left = at - QPointF(width / 2, 0);
        const QPointF right = at + QPointF(width / 2, 0);
        p.setPen(QPen(POINTER, unit() * 0.35, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(left, right);
        const qreal len = unit() * 1.4;
        p.setPen(Qt::NoPen);
        p.setBrush(POINTER);
        p.drawPolygon(QPolygonF{left, left + QPointF(len, -len * 0.6), left + QPointF(len, len * 0.6)});
        p.drawPolygon(QPolygonF{right, right + QPointF(-len, -len * 0.6), right + QPointF(-len, len * 0.6)});
    }
    // A device turning from upright to its side.
    void rotate(QPointF centre, qreal size)
    {
        const QRectF upright(centre.x() - size * 0.55, centre.y() - size * 0.5, size * 0.5, size * 0.8);
        const QRectF sideways(centre.x() + size * 0.1, centre.y() - size * 0.05, size * 0.8, size * 0.5);
        p.setPen(QPen(POINTER, unit() * 0.35));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(upright, unit() * 1.2, unit() * 1.2);
        p.setPen(QPen(MARK, unit() * 0.35));
        p.drawRoundedRect(sideways, unit() * 1.2, unit() * 1.2);
        arrow(QPointF(upright.right() + unit(), upright.top()), QPointF(sideways.center().x(), sideways.top() - unit()),
              -0.35);
    }
    bool save(const QString& path)
    {
        p.end();
        return image.save(path, "PNG");
    }
};

// The tablet's top bar: directory and location buttons on the left, the
// settings (language) on the right.
void tabletTopBar(Canvas& c, QRectF* directory, QRectF* settings)
{
    const qreal w = c.image.width();
    c.block(QRectF(0, 0, w, 130));
    *directory = QRectF(40, 25, 300, 80);
    c.block(*directory, 12);
    c.block(QRectF(370, 25, 200, 80), 12);
    for (int i = 0; i < 4; ++i)
        c.block(QRectF(w - 760 + i * 150, 25, 120, 80), 12);
    *settings = QRectF(w - 160, 25, 120, 80);
    c.block(*settings, 12);
}

// Tablet, first page: the hall; navigation, language and networking.
bool tabletOverview(const QString& path)
{
    Canvas c(QSize(2048, 1536));
    QRectF directory, settings;
    tabletTopBar(c, &directory, &settings);
    // The hall's picture and its hot spots.
    c.block(QRectF(120, 200, 1808, 820), 24);
    for (int i = 0; i < 3; ++i)
        c.block(QRectF(260 + i * 560, 420, 420, 300), 18);
    // The networking strip at the foot.
    const QRectF lounge(120, 1240, 1808, 220);
    c.block(lounge, 24);
    for (int i = 0; i < 4; ++i)
        c.block(QRectF(170 + i * 290, 1280, 140, 140), 70);
    c.lines(QRectF(1980 - 560, 1290, 440, 120), 3);

    c.mark(directory.adjusted(-12, -12, 12, 12));
    c.mark(settings.adjusted(-12, -12, 12, 12));
    c.mark(lounge.adjusted(-14, -14, 14, 14));
    // From the labels "Navigation" (left 300, top 250), "Change language"
    // (right 220, top 300) and "Networking" (left 580, top 1110).
    c.arrow(QPointF(280, 280), QPointF(directory.center().x(), directory.bottom() + 24), 0.3);
    c.arrow(QPointF(1530, 330), QPointF(settings.center().x(), settings.bottom() + 24), -0.3);
    c.arrow(QPointF(560, 1150), QPointF(640, lounge.top() - 24), 0.3);
    return c.save(path);
}

// Tablet, second page: a webcast; swipe, double taps, speaker cards, language.
bool tabletWebcast(const QString& path)
{
    Canvas c(QSize(2048, 1536));
    QRectF directory, settings;
    tabletTopBar(c, &directory, &settings);
    const QRectF video(120, 440, 860, 560);
    const QRectF slides(1040, 440, 888, 560);
    c.block(video, 18);
    c.block(slides, 18);
    c.lines(slides.adjusted(80, 90, -80, -260), 4);
    // The play mark of the video.
    c.p.setPen(Qt::NoPen);
    c.p.setBrush(SHAPE_LINE);
    const QPointF v = video.center();
    c.p.drawPolygon(QPolygonF{v + QPointF(-50, -70), v + QPointF(-50, 70), v + QPointF(70, 0)});
    // Speaker cards under the webcast.
    QRectF speaker;
    for (int i = 0; i < 3; ++i) {
        const QRectF card(120 + i * 620, 1080, 560, 200);
        c.block(card, 18);
        c.block(QRectF(card.left() + 30, card.top() + 30, 140, 140), 70);
        c.lines(QRectF(card.left() + 200, card.top() + 50, 300, 100), 3);
        if (i == 0)
            speaker = card;
    }

    c.mark(video.adjusted(-14, -14, 14, 14));
    c.mark(slides.adjusted(-14, -14, 14, 14));
    c.mark(speaker.adjusted(-12, -12, 12, 12));
    c.mark(settings.adjusted(-12, -12, 12, 12));
    // "Swipe to toggle slides / video" (left 230, near the top of the webcast).
    c.swipe(QPointF(1050, 400), 520);
    // "Tap twice to go fullscreen" over the video, "Tap twice" beside the slides.
    c.tap(QPointF(video.center().x() + 220, video.bottom() - 110), 2);
    c.tap(QPointF(slides.center().x() + 260, slides.bottom() - 110), 2);
    c.arrow(QPointF(520, 690), QPointF(video.center().x() + 180, video.bottom() - 140), -0.2);
    c.arrow(QPointF(1300, 880), QPointF(slides.center().x() + 220, slides.bottom() - 130), 0.2);
    // "Tap for speaker bio".
    c.tap(QPointF(speaker.left() + 100, speaker.top() + 100), 1);
    c.arrow(QPointF(540, 1010), QPointF(speaker.left() + 140, speaker.top() + 60), -0.3);
    // "Change language" (right 200, top 240).
    c.arrow(QPointF(1550, 270), QPointF(settings.center().x(), settings.bottom() + 24), -0.3);
    return c.save(path);
}

// Phone, first page: the directory and settings buttons and the locations menu.
bool phoneDirectory(const QString& path)
{
    Canvas c(QSize(640, 920));
    c.block(QRectF(0, 0, 640, 72));
    const QRectF menu(12, 12, 48, 48);
    const QRectF settings(580, 12, 48, 48);
    c.block(menu, 8);
    c.block(settings, 8);
    c.lines(QRectF(220, 26, 200, 20), 1);
    // The locations menu.
    const QRectF list(40, 560, 560, 300);
    c.block(list, 14);
    for (int i = 0; i < 4; ++i) {
        const QRectF row(60, 580 + i * 70, 520, 56);
        c.block(row, 8);
        c.lines(QRectF(row.left() + 70, row.top() + 18, 300, 20), 1);
        c.block(QRectF(row.left() + 12, row.top() + 8, 40, 40), 20);
    }
    c.mark(menu.adjusted(-6, -6, 6, 6));
    c.mark(settings.adjusted(-6, -6, 6, 6));
    c.mark(list.adjusted(-8, -8, 8, 8));
    // From "Directory & Settings" (left 120, near the top) and "Locations Menu" (left 120, mid-screen).
    c.arrow(QPointF(110, 130), QPointF(menu.center().x(), menu.bottom() + 12), 0.3);
    c.arrow(QPointF(570, 130), QPointF(settings.center().x(), settings.bottom() + 12), -0.3);
    c.arrow(QPointF(110, 500), QPointF(150, list.top() - 12), 0.3);
    return c.save(path);
}

// Phone, second page: a webcast; swipe, rotate, tap to close.
bool phoneWebcast(const QString& path)
{
    Canvas c(QSize(640, 920));
    c.block(QRectF(0, 0, 640, 72));
    const QRectF stage(20, 190, 600, 280);
    c.block(stage, 14);
    c.lines(stage.adjusted(60, 40, -200, -170), 3);
    c.mark(stage.adjusted(-8, -8, 8, 8));
    // "Swipe to toggle slides / video" above the stage.
    c.swipe(QPointF(stage.center().x(), stage.top() + 150), 300);
    // "Rotate device for full screen" under it.
    c.rotate(QPointF(320, 680), 130);
    // "Tap to close" at the foot.
    c.tap(QPointF(320, 880), 1);
    return c.save(path);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: vx-help-pictures DIR\n");
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    if (!dir.mkpath(QStringLiteral("tablet")) || !dir.mkpath(QStringLiteral("phone"))) {
        std::fprintf(stderr, "vx-help-pictures: cannot make the directories under %s\n", argv[1]);
        return 1;
    }
    const bool ok = tabletOverview(dir.filePath(QStringLiteral("tablet/HelpScreen1.png")))
                    && tabletWebcast(dir.filePath(QStringLiteral("tablet/HelpScreen2.png")))
                    && phoneDirectory(dir.filePath(QStringLiteral("phone/HelpScreen2.png")))
                    && phoneWebcast(dir.filePath(QStringLiteral("phone/HelpScreen1.png")));
    if (!ok) {
        std::fprintf(stderr, "vx-help-pictures: cannot write the pictures\n");
        return 1;
    }
    return 0;
}
