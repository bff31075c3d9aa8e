#pragma once

#include <QColor>
#include <QIcon>
#include <QImage>
#include <QList>
#include <QPixmap>
#include <QRectF>
#include <QSize>
#include <QString>

class QPainter;

namespace vx::platform::ui {

// An icon: an SVG file (usually a resource under ":/assets/") and the
// palette colour it is drawn in. A tinted icon is a mask: only the file's
// alpha counts, filled with the tint. An icon without a tint is a picture of
// several colours and is drawn as the file has it. An icon of two colours is
// two layers, each a file and its tint, drawn over each other in one box.
// Renderings are cached per size, device pixel ratio and tints, so drawing
// one in a paint event is cheap.
class Icon {
public:
    struct Layer {
        QString path;
        QColor tint; // none: the file's own colours
        bool operator==(const Layer& other) const { return path == other.path && tint == other.tint; }
    };

    Icon() = default;
    explicit Icon(QString path, QColor tint = {}) : _layers{Layer{std::move(path), tint}} {}
    // Layers from the bottom up; the first one gives the size.
    explicit Icon(QList<Layer> layers) : _layers(std::move(layers)) {}

    const QList<Layer>& layers() const { return _layers; }
    QString path() const { return _layers.isEmpty() ? QString() : _layers.first().path; }
    QColor tint() const { return _layers.isEmpty() ? QColor() : _layers.first().tint; }
    bool isNull() const { return _layers.isEmpty() || _layers.first().path.isEmpty(); }
    // The same icon with its first layer in another colour.
    Icon tinted(const QColor& tint) const;

    // The size the icon is drawn at (its first file's view box); empty when a
    // file is missing or not a readable SVG.
    QSize designSize() const;
    bool isReadable() const { return !designSize().isEmpty(); }

    // The rendering at that many device-independent pixels; its device pixel
    // ratio is dpr. A null pixmap when the file cannot be read.
    QPixmap pixmap(const QSize& size, qreal dpr = 1.0) const;
    // The rendering at its design size, as an image.
    QImage image() const;
    QImage image(const QSize& size) const;
    // Draws the icon into target, at the painter's device pixel ratio.
    void paint(QPainter& p, const QRectF& target) const;
    // For the controls that take a QIcon (button parts, menus).
    QIcon toQIcon(const QSize& size) const;

    bool operator==(const Icon& other) const { return _layers == other._layers; }

    // The resource of a picture that the looks name by its file
    // ("assets/mobile/phone/cc_icon.png", "com/.../icon_cc.png"): the SVG of
    // that path and name under ":/assets/".
    static QString assetPath(const QString& picture);

    // Drops every cached rendering.
    static void clearCache();
    // How many renderings are cached.
    static int cacheSize();

private:
    QList<Layer> _layers;
};

} // namespace vx::platform::ui
