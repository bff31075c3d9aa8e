#pragma once

#include <QFont>
#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

class QPainter;

namespace vx::platform::ui {

// A text a view drew itself in its last paint.
struct PaintedText {
    QRect box;      // where it was drawn, in the view
    int flags = 0;  // alignment and wrapping, as drawn
    QFont font;
    QString drawn;  // what was drawn: an elided text ends in an ellipsis
    QString whole;  // the text it stands for
};

// The texts of a view that paints its own, kept from its last paint for
// what reads a screen without seeing a label there (the user walk reads
// them as it reads labels). The view calls begin() as its paint starts and
// draws each text through draw().
class PaintedTexts {
public:
    void begin() { _texts.clear(); }
    void draw(QPainter& painter, const QRect& box, int flags, const QString& drawn, const QString& whole);
    void draw(QPainter& painter, const QRect& box, int flags, const QString& text) { draw(painter, box, flags, text, text); }
    // A text drawn some other way (a laid-out static text).
    void add(PaintedText text) { _texts.append(std::move(text)); }
    const QList<PaintedText>& texts() const { return _texts; }

private:
    QList<PaintedText> _texts;
};

// A view that paints its own texts tells which it drew, and which it is
// there to show (a tab bar its tabs' names): one of those drawn nowhere is
// missing from the screen.
class PaintsTexts {
public:
    virtual ~PaintsTexts() = default;
    virtual const QList<PaintedText>& paintedTexts() const = 0;
    virtual QStringList textsToShow() const = 0;
};

} // namespace vx::platform::ui
