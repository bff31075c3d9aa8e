#include "ScreenChecks.h"

#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/PaintedText.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QGraphicsOpacityEffect>
#include <QGuiApplication>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace vx::walk {

namespace {

bool onDisplayServer()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

bool changed(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) > CHANGE_TOLERANCE || std::abs(qGreen(a) - qGreen(b)) > CHANGE_TOLERANCE
           || std::abs(qBlue(a) - qBlue(b)) > CHANGE_TOLERANCE;
}

// The colour most of the area shows, in steps of 8 per channel.
QRgb dominant(const QImage& picture, const QRect& area)
{
    QHash<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[picture.pixel(x, y) & 0xfff8f8f8];
    }
    QRgb best = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            best = it.key();
        }
    }
    return best | 0xff000000;
}

double luminance(QRgb c)
{
    const auto channel = [](int v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
}

QRect windowRect(const Surface& surface)
{
    return QRect(QPoint(0, 0), surface.window()->size());
}

// The part of a widget its ancestors let show, in window coordinates.
QRectF shownPart(const Surface& surface, const QWidget* widget)
{
    QRectF shown = surface.toWindow(widget, QRectF(widget->rect()));
    for (const QWidget* p = widget->parentWidget(); p && !p->isWindow(); p = p->parentWidget())
        shown &= surface.toWindow(p, QRectF(p->rect()));
    return shown;
}

// The text a widget draws as plain text, and the box it draws it in.
struct DrawnText {
    QString text;
    QRect box;      // widget coordinates
    QRect needed;   // what the text takes, in the same coordinates
    QString whole;  // what a view that paints its own stands for, if not the text
    std::optional<QFont> font;  // what it was painted in, when not the widget's
};

std::optional<DrawnText> drawnText(const QWidget* w)
{
    if (const auto* skin = qobject_cast<const platform::ui::LabelSkin*>(w)) {
        const auto* label = qobject_cast<const platform::ui::Label*>(w->parentWidget());
        if (!label || label->text().trimmed().isEmpty())
            return std::nullopt;
        const auto& st = skin->style();
        const QRect box = w->rect().marginsRemoved(st.padding);
        const int flags = int(st.alignment) | (st.wordWrap ? Qt::TextWordWrap : 0);
        const QRect needed = QFontMetrics(st.font).boundingRect(box, flags, label->text());
        return DrawnText{label->text(), box, needed};
    }
    if (const auto* label = qobject_cast<const QLabel*>(w)) {
        if (label->text().trimmed().isEmpty() || label->textFormat() == Qt::RichText
            || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text())))
            return std::nullopt;
        const QRect box = label->contentsRect().marginsRemoved(QMargins(label->margin(), label->margin(), label->margin(), label->margin()));
        const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
        const QRect needed = label->fontMetrics().boundingRect(box, flags, label->text());
        return DrawnText{label->text(), box, needed};
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(w); button && !button->text().trimmed().isEmpty()) {
        const QRect box = w->rect();
        QRect needed = button->fontMetrics().boundingRect(box, Qt::AlignCenter, button->text());
        // A button's frame is its own affair: only the text's width counts.
        needed.setTop(box.top());
        needed.setBottom(box.bottom());
        return DrawnText{button->text(), box, needed};
    }
    return std::nullopt;
}

// What a widget draws as text: a label's or a button's, or what a view
// that paints its own drew in its last paint.
QList<DrawnText> drawnTexts(const QWidget* w)
{
    if (const auto* painter = dynamic_cast<const platform::ui::PaintsTexts*>(w)) {
        QList<DrawnText> out;
        for (const platform::ui::PaintedText& t : painter->paintedTexts()) {
            if (t.drawn.trimmed().isEmpty() && t.whole.trimmed().isEmpty())
                continue;
            out.append({t.drawn, t.box, QFontMetrics(t.font).boundingRect(t.box, t.flags, t.drawn), t.whole, t.font});
        }
        return out;
    }
    if (const auto text = drawnText(w))
        return {*text};
    return {};
}

// A control that turns on and off: its state, or -1.
int turned(const QWidget* w)
{
    if (const auto* t = qobject_cast<const platform::ui::ToggleButton*>(w))
        return t->isSelected();
    if (const auto* b = qobject_cast<const QAbstractButton*>(w); b && b->isCheckable())
        return b->isChecked();
    return -1;
}

} // namespace

QRectF Surface::toWindow(const QWidget* widget, const QRectF& local) const
{
    return local.translated(QPointF(widget->mapTo(_window, QPoint(0, 0))));
}

QWidget* Surface::widgetAt(QPointF windowPoint) const
{
    QWidget* hit = _window->childAt(windowPoint.toPoint());
    return hit ? hit : _window;
}

bool Surface::reaches(const QWidget* widget, QPointF windowPoint) const
{
    const QWidget* hit = widgetAt(windowPoint);
    return hit == widget || widget->isAncestorOf(hit);
}

bool Surface::shows(const QWidget* widget, QPointF windowPoint) const
{
    const QWidget* hit = widgetAt(windowPoint);
    return hit == widget || widget->isAncestorOf(hit) || hit->isAncestorOf(widget);
}

QImage Surface::pictureOf(const QWidget* window)
{
    QImage picture;
    if (onDisplayServer() && window->windowHandle()) {
        // What the screen shows there: the windows over it included.
        const QPoint at = window->mapToGlobal(QPoint(0, 0));
        QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
        const QPoint origin = screen->geometry().topLeft();
        picture = screen->grabWindow(0, at.x() - origin.x(), at.y() - origin.y(), window->width(), window->height()).toImage();
    }
    if (picture.isNull() || picture.size() != window->size())
        picture = const_cast<QWidget*>(window)->grab().toImage().scaled(window->size());
    return picture.convertToFormat(QImage::Format_RGB32);
}

QImage Surface::picture() const
{
    return pictureOf(_window);
}

int changedPixels(const QImage& before, const QImage& after, const QRect& area, const QImage* ignore)
{
    if (before.size() != after.size())
        return area.width() * area.height();
    const QRect in = area & before.rect();
    int n = 0;
    for (int y = in.top(); y <= in.bottom(); ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(before.constScanLine(y));
        const auto* b = reinterpret_cast<const QRgb*>(after.constScanLine(y));
        const uchar* mask = ignore && ignore->size() == before.size() ? ignore->constScanLine(y) : nullptr;
        for (int x = in.left(); x <= in.right(); ++x) {
            if ((!mask || !mask[x]) && changed(a[x], b[x]))
                ++n;
        }
    }
    return n;
}

QList<QWidget*> otherWindows(const QWidget* besides)
{
    QList<QWidget*> out;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w != besides && w->isVisible() && !w->isMinimized() && w->width() > 1 && w->height() > 1
            && !w->testAttribute(Qt::WA_DontShowOnScreen) && w->windowType() != Qt::Desktop)
            out << w;
    }
    return out;
}

void PressWatch::addSignal(const QString& name, std::function<QString()> state)
{
    _signals.append({name, std::move(state), {}});
}

void PressWatch::resetNoise()
{
    _noise = QImage();
}

void PressWatch::addNoise(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return;
    if (_noise.size() != a.size()) {
        _noise = QImage(a.size(), QImage::Format_Grayscale8);
        _noise.fill(0);
    }
    // What moved, widened a little: a ticker's letters move by more than a pixel.
    constexpr int WIDEN = 6;
    for (int y = 0; y < a.height(); ++y) {
        const auto* pa = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* pb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            if (!changed(pa[x], pb[x]))
                continue;
            for (int yy = std::max(0, y - WIDEN); yy <= std::min(a.height() - 1, y + WIDEN); ++yy) {
                uchar* m = _noise.scanLine(yy);
                std::fill(m + std::max(0, x - WIDEN), m + std::min(a.width(), x + WIDEN + 1), uchar(255));
            }
        }
    }
}

void PressWatch::learnNoise(int ms)
{
    QImage last = _surface.picture();
    for (int waited = 0; waited < ms; waited += 100) {
        QTest::qWait(100);
        QImage now = _surface.picture();
        addNoise(last, now);
        last = std::move(now);
    }
}

void PressWatch::ignore(const QRect& area)
{
    const QSize size = _surface.window()->size();
    if (_noise.size() != size) {
        _noise = QImage(size, QImage::Format_Grayscale8);
        _noise.fill(0);
    }
    QPainter(&_noise).fillRect(area, QColor(255, 255, 255));
}

void PressWatch::before(const QWidget* control, const QRectF& area)
{
    _control = control;
    _area = area.toAlignedRect().adjusted(-4, -4, 4, 4);
    _turned = turned(control);
    _disabled = false;
    for (const QWidget* w = control; w; w = w->parentWidget())
        _disabled = _disabled || !w->isEnabled();
    _before = _surface.picture();
    // What moves on its own right now is no effect of the press.
    QTest::qWait(60);
    const QImage again = _surface.picture();
    addNoise(_before, again);
    _before = again;
    _windowsBefore.clear();
    for (QWidget* w : otherWindows(_surface.window()))
        _windowsBefore << w;
    for (Signal& s : _signals)
        s.before = s.state();
    _opened.clear();
}

QString PressWatch::after()
{
    _after = _surface.picture();
    _opened.clear();
    for (QWidget* w : otherWindows(_surface.window())) {
        if (!std::any_of(_windowsBefore.cbegin(), _windowsBefore.cend(), [&](const QPointer<QWidget>& p) { return p == w; }))
            _opened << w;
    }
    QStringList seen;
    for (const Signal& s : _signals) {
        if (s.state() != s.before)
            seen << s.name;
    }
    if (!_opened.isEmpty())
        seen << QStringLiteral("a window opened");
    // A few pixels are a caret or a pointer's trace, not a change a user sees.
    constexpr int LEAST_CHANGE = 12;
    const int own = _turned < 0 ? changedPixels(_before, _after, _area, &_noise) : 0;
    if (changedPixels(_before, _after, _after.rect(), &_noise) - own >= LEAST_CHANGE)
        seen << QStringLiteral("the screen changed");
    if (_turned >= 0 && _control && turned(_control) != _turned)
        seen << QStringLiteral("the control turned %1").arg(_turned ? QStringLiteral("off") : QStringLiteral("on"));
    // A tab or choice already chosen stays so: pressing it again asks nothing new.
    if (_turned == 1 && _control && turned(_control) == 1)
        seen << QStringLiteral("it was the one chosen already");
    if (_disabled)
        seen << QStringLiteral("the control is disabled");
    return seen.join(QStringLiteral(", "));
}

QString PressWatch::expected()
{
    return QStringLiteral("no remote call, no location entered, no popup, window or menu opened, no address handed to the "
                          "gate, no change on the screen, and the control is not disabled");
}

bool hasContent(const QImage& picture, const QRect& area, const QList<QRect>& besides)
{
    const QRect in = (area & picture.rect()).adjusted(2, 2, -2, -2);
    if (in.isEmpty())
        return false;
    const QRgb background = dominant(picture, in);
    int drawn = 0;
    for (int y = in.top(); y <= in.bottom(); ++y) {
        for (int x = in.left(); x <= in.right(); ++x) {
            const QPoint p(x, y);
            if (std::any_of(besides.cbegin(), besides.cend(), [&](const QRect& r) { return r.contains(p); }))
                continue;
            if (changed(picture.pixel(p), background))
                ++drawn;
        }
    }
    // A frame's edge or a shadow's line is not content: some text or a picture is.
    return drawn >= std::max(40, int(in.width() * in.height() / 400));
}

QList<const QWidget*> titleBars(const QWidget* window)
{
    static const QRegularExpression title(QStringLiteral("title|header"), QRegularExpression::CaseInsensitiveOption);
    const auto scrolls = [window](const QWidget* w) {
        for (const QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget()) {
            if (qobject_cast<const QAbstractScrollArea*>(p))
                return true;
        }
        return false;
    };
    QList<const QWidget*> bars;
    if (!window)
        return bars;
    for (const QWidget* w : window->findChildren<QWidget*>()) {
        if (w->isVisible() && title.match(w->objectName()).hasMatch() && !scrolls(w))
            bars << w;
    }
    return bars;
}

bool saysWhereItStands(const QWidget* popup)
{
    static const QRegularExpression status(QStringLiteral("^(status|noResults\\w*)$"),
                                           QRegularExpression::CaseInsensitiveOption);
    if (!popup)
        return false;
    const auto labels = popup->findChildren<const platform::ui::Label*>();
    return std::any_of(labels.cbegin(), labels.cend(), [](const platform::ui::Label* label) {
        return label->isVisible() && status.match(label->objectName()).hasMatch() && !label->text().trimmed().isEmpty();
    });
}

double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

bool fadingPart(const QWidget* root)
{
    if (!root)
        return false;
    const auto halfway = [](const QWidget* w) {
        const auto* opacity = qobject_cast<const QGraphicsOpacityEffect*>(w->graphicsEffect());
        return w->isVisible() && opacity && opacity->isEnabled() && opacity->opacity() < 1.0;
    };
    const auto parts = root->findChildren<const QWidget*>();
    return halfway(root) || std::any_of(parts.cbegin(), parts.cend(), halfway);
}

namespace {

// One text's ink against what lies behind it, and its box.
void readText(const Surface& surface, const QImage& picture, const QRect& window, QWidget* w, const DrawnText& text,
              QList<TextFault>& out)
{
    const QRectF shown = shownPart(surface, w);
    // Where the text lies, as far as the window and the ancestors show it.
    const QRectF local = QRectF(text.needed & text.box).adjusted(-2, -2, 2, 2);
    const QRectF whole = surface.toWindow(w, local);
    const QRect area = (whole & shown).toAlignedRect() & window;
    // A line the list's edge cuts through is read once scrolled to.
    if (area.width() < 3 || area.height() < 3 || area.height() < whole.height() / 2
        || !surface.shows(w, QRectF(area).center()))
        return;
    const QRgb background = dominant(picture, area);
    // The pixel farthest from the background is the text's ink.
    QRgb ink = background;
    int farthest = -1;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        for (int x = area.left(); x <= area.right(); ++x) {
            const int dr = qRed(line[x]) - qRed(background);
            const int dg = qGreen(line[x]) - qGreen(background);
            const int db = qBlue(line[x]) - qBlue(background);
            const int d = dr * dr + dg * dg + db * db;
            if (d > farthest) {
                farthest = d;
                ink = line[x];
            }
        }
    }
    const double best = contrast(background, ink);
    // A text moving past its holder's edge (a booth's ticker) shows a slice
    // of itself, which may fall on blank space: its colour is judged only
    // where it shows across its width.
    const bool sliced = area.width() < whole.width() - 4;
    if (best < LEAST_TEXT_CONTRAST && !sliced)
        out.append({w, text.text,
                    QStringLiteral("is drawn in nearly its background's colour (contrast %1:1)").arg(best, 0, 'f', 2)});
    // Text wider or taller than its box by more than a pixel is cut (a
    // wrapped text's box grows with it: only its width can cut it).
    const bool wraps = text.needed.height() > QFontMetrics(text.font ? *text.font : w->font()).height() * 1.5;
    if (text.needed.width() > text.box.width() + 1 || (!wraps && text.needed.height() > text.box.height() + 2))
        out.append({w, text.text,
                    QStringLiteral("is cut by its box (needs %1x%2, has %3x%4)")
                        .arg(text.needed.width())
                        .arg(text.needed.height())
                        .arg(text.box.width())
                        .arg(text.box.height())});
}

} // namespace

QList<TextFault> unreadableTexts(const Surface& surface, const QImage& picture, const QWidget* within)
{
    QList<TextFault> out;
    if (!within)
        within = surface.window();
    const QRect window = windowRect(surface);
    for (QWidget* w : within->findChildren<QWidget*>()) {
        if (!w->isVisible())
            continue;
        // A view that paints its own texts draws each it is there to show.
        if (const auto* painter = dynamic_cast<const platform::ui::PaintsTexts*>(w)) {
            const QList<platform::ui::PaintedText>& painted = painter->paintedTexts();
            for (const QString& name : painter->textsToShow()) {
                const bool drawn = std::any_of(painted.cbegin(), painted.cend(), [&](const platform::ui::PaintedText& t) {
                    return t.whole == name && !t.drawn.trimmed().isEmpty();
                });
                if (!name.trimmed().isEmpty() && !drawn)
                    out.append({w, name, QStringLiteral("is drawn nowhere: the view paints its texts without it")});
            }
        }
        for (const DrawnText& drawn : drawnTexts(w)) {
            if (!drawn.whole.isEmpty() && drawn.text != drawn.whole)
                out.append({w, drawn.whole, QStringLiteral("is drawn cut to '%1'").arg(drawn.text)});
            readText(surface, picture, window, w, drawn, out);
        }
    }
    return out;
}

QImage ownPicture(QWidget* widget)
{
    QList<QPointer<QGraphicsEffect>> off;
    QList<QWidget*> drawn = widget->findChildren<QWidget*>();
    drawn.prepend(widget);
    for (QWidget* w : std::as_const(drawn)) {
        QGraphicsEffect* effect = w->graphicsEffect();
        const auto* fade = qobject_cast<QGraphicsOpacityEffect*>(effect);
        if (effect && effect->isEnabled() && !(fade && fade->opacity() < 0.01)) {
            effect->setEnabled(false);
            off << effect;
        }
    }
    QImage own(widget->size(), QImage::Format_ARGB32_Premultiplied);
    own.fill(Qt::transparent);
    // Render draws what it paints from the top left of the painted part,
    // which a mask (a holder that takes presses only where its window is)
    // moves off the widget's own origin: the part goes back to its place.
    const QRect painted = widget->mask().isEmpty() ? widget->rect() : (widget->mask() & widget->rect()).boundingRect();
    widget->render(&own, painted.topLeft(), QRegion(), QWidget::DrawChildren);
    for (const QPointer<QGraphicsEffect>& effect : std::as_const(off)) {
        if (effect)
            effect->setEnabled(true);
    }
    return own;
}

QString outsideWindow(const Surface& surface, const QRectF& shown)
{
    const QRectF area = QRectF(windowRect(surface)).adjusted(-0.5, -0.5, 0.5, 0.5);
    const QString where = QStringLiteral("(%1,%2 %3x%4 in a %5x%6 window)")
                              .arg(shown.x())
                              .arg(shown.y())
                              .arg(shown.width())
                              .arg(shown.height())
                              .arg(surface.window()->width())
                              .arg(surface.window()->height());
    if (!area.intersects(shown))
        return QStringLiteral("lies outside the window ") + where;
    if (!area.contains(shown))
        return QStringLiteral("is cut off by the window ") + where;
    return {};
}

QList<QPointF> uncoveredPoints(const Surface& surface, const QWidget* video, int step)
{
    QList<QPointF> out;
    const QRectF rect = shownPart(surface, video) & QRectF(windowRect(surface));
    for (qreal y = rect.top() + step / 2.0; y < rect.bottom(); y += step) {
        for (qreal x = rect.left() + step / 2.0; x < rect.right(); x += step) {
            if (surface.reaches(video, QPointF(x, y)))
                out << QPointF(x, y);
        }
    }
    return out;
}

QString videoFault(const Surface& surface, const QWidget* video, const QImage& first, const QImage& second)
{
    const QList<QPointF> points = uncoveredPoints(surface, video);
    if (points.isEmpty())
        return QStringLiteral("the video is covered: nothing of it shows");
    int bright = 0;
    int moved = 0;
    for (const QPointF& p : points) {
        const QPoint at = p.toPoint();
        if (!first.rect().contains(at) || !second.rect().contains(at))
            continue;
        if (qGray(second.pixel(at)) > 24)
            ++bright;
        if (changed(first.pixel(at), second.pixel(at)))
            ++moved;
    }
    if (bright == 0)
        return QStringLiteral("the picture is black");
    if (moved == 0)
        return QStringLiteral("the picture did not move");
    return {};
}

} // namespace vx::walk
