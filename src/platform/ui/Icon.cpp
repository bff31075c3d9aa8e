/*
 * Renders stacks of SVG layers into pixmaps and caches the results. The image, paint and QIcon
 * functions all go through pixmap(), which looks up the layers, size and pixel ratio and, on a
 * miss, draws each layer with its parsed renderer and stacks them. The renderers and the cache are
 * static, so every Icon with equal layers shares the same work.
 */
#include "platform/ui/Icon.h"

#include <QCache>
#include <QHash>
#include <QPainter>
#include <QSvgRenderer>
#include <cmath>

namespace vx::platform::ui {

namespace {

struct Key {
    QString layers; // each layer's path and tint
    QSize size;
    qreal dpr;
    bool operator==(const Key& o) const { return layers == o.layers && size == o.size && dpr == o.dpr; }
};

// Hashes the same fields that operator== compares, so equal keys land together.
size_t qHash(const Key& k, size_t seed = 0)
{
    return qHashMulti(seed, k.layers, k.size.width(), k.size.height(), k.dpr);
}

QString layersKey(const QList<Icon::Layer>& layers)
{
    // An opaque red layer of a.svg gives "a.svg", "ffff0000" and an untinted one "a.svg", "-",
    // each part ended by a newline so that neighbours cannot run together. The tint's alpha is
    // part of the key.
    QString key;
    for (const Icon::Layer& layer : layers)
        key += layer.path + QLatin1Char('\n')
            + (layer.tint.isValid() ? QString::number(layer.tint.rgba(), 16) : QStringLiteral("-")) + QLatin1Char('\n');
    return key;
}

// Renderers are kept per file: parsing is the costly part, and a file is
// drawn at several sizes.
QSvgRenderer* renderer(const QString& path)
{
    // The table keeps the renderers and callers only borrow them. A file that fails to load is
    // stored as null and is not tried again; clearCache() does not touch this table.
    static QHash<QString, QSvgRenderer*> renderers;
    auto it = renderers.find(path);
    if (it == renderers.end()) {
        auto* r = new QSvgRenderer(path);
        if (!r->isValid()) {
            delete r;
            r = nullptr;
        }
        it = renderers.insert(path, r);
    }
    return *it;
}

// Bounded by the renderings' bytes, so sizes met in passing (a resize, an
// animation) cannot grow it without end.
QCache<Key, QPixmap>& cache()
{
    // The limit is in bytes, matching the cost that pixmap() passes: a 64 by 64 rendering costs
    // 16384, so 2048 of them fit.
    static QCache<Key, QPixmap> c(32 * 1024 * 1024);
    return c;
}

QImage render(QSvgRenderer* svg, const QSize& pixels, const QColor& tint)
{
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, which would show wherever the SVG draws nothing.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    svg->render(&p, QRectF(QPointF(0, 0), QSizeF(pixels)));
    if (tint.isValid()) {
        // Keep the file's coverage, take the colour from the palette.
        p.setCompositionMode(QPainter::CompositionMode_SourceIn);
        p.fillRect(image.rect(), tint);
    }
    return image;
}

} // namespace

Icon Icon::tinted(const QColor& tint) const
{
    Icon icon = *this;
    // Upper layers keep their tints, and an icon without layers comes back unchanged.
    if (!icon._layers.isEmpty())
        icon._layers.first().tint = tint;
    return icon;
}

QSize Icon::designSize() const
{
    if (isNull())
        return {};
    // One unreadable layer empties the size, and so makes isReadable() false, although only the
    // first layer sets it.
    for (const Layer& layer : _layers)
        if (!renderer(layer.path))
            return {};
    return renderer(_layers.first().path)->viewBox().size();
}

QPixmap Icon::pixmap(const QSize& size, qreal dpr) const
{
    if (isNull() || size.isEmpty())
        return {};
    const Key key{layersKey(_layers), size, dpr};
    if (const QPixmap* cached = cache().object(key))
        return *cached;
    // Rounded up so that no part is lost: 15 units at a ratio of 1.5 are 22.5, drawn as 23 pixels.
    const QSize pixels(int(std::ceil(size.width() * dpr)), int(std::ceil(size.height() * dpr)));
    QImage image;
    for (const Layer& layer : _layers) {
        QSvgRenderer* svg = renderer(layer.path);
        // Leaves before the insert below, so an incomplete stack is never cached.
        if (!svg)
            return {};
        const QImage drawn = render(svg, pixels, layer.tint);
        if (image.isNull()) {
            image = drawn;
        } else {
            QPainter p(&image);
            p.drawImage(0, 0, drawn);
        }
    }
    QPixmap pixmap = QPixmap::fromImage(image);
    pixmap.setDevicePixelRatio(dpr);
    // QCache owns the pixmap it is given and may delete it at once if it costs too much, so it
    // gets its own copy and the local one is returned.
    cache().insert(key, new QPixmap(pixmap), qsizetype(pixels.width()) * pixels.height() * 4);
    return pixmap;
}

QImage Icon::image() const
{
    return image(designSize());
}

QImage Icon::image(const QSize& size) const
{
    return pixmap(size).toImage();
}

void Icon::paint(QPainter& p, const QRectF& target) const
{
    const qreal dpr = p.device() ? p.device()->devicePixelRatioF() : 1.0;
    // The rendering has whole units, so a target 20.4 wide gets one of 20, which drawPixmap then
    // stretches to fit.
    const QPixmap pm = pixmap(target.size().toSize(), dpr);
    if (pm.isNull())
        return;
    // A target between pixels keeps its place, as a painted glyph would.
    p.save();
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // The source rectangle counts the pixmap's real pixels, not device-independent ones.
    p.drawPixmap(target, pm, QRectF(QPointF(0, 0), QSizeF(pm.size())));
    p.restore();
}

QIcon Icon::toQIcon(const QSize& size) const
{
    const QPixmap pm = pixmap(size);
    return pm.isNull() ? QIcon() : QIcon(pm);
}

QString Icon::assetPath(const QString& picture)
{
    QString path = picture;
    if (path.startsWith(QLatin1String("assets/")))
        path.remove(0, 7);
    // Only a dot after the last slash starts an extension: "a.b/icon" keeps its name whole, while
    // "assets/x/cc.png" becomes ":/assets/x/cc.svg".
    const int dot = path.lastIndexOf(QLatin1Char('.'));
    if (dot > path.lastIndexOf(QLatin1Char('/')))
        path.truncate(dot);
    return QStringLiteral(":/assets/") + path + QStringLiteral(".svg");
}

void Icon::clearCache()
{
    cache().clear();
}

int Icon::cacheSize()
{
    return int(cache().count());
}

} // namespace vx::platform::ui
