#pragma once

#include "platform/ui/Skin.h"

#include <QColor>
#include <QFont>
#include <QMargins>

namespace vx::platform::ui {

struct LabelStyle {
    QFont font;
    QColor color;
    qreal disabledOpacity = 1.0;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    bool wordWrap = false;
    QMargins padding;

    static const LabelStyle& standard();
    // The standard style in that font (a role of the text ramp) and colour:
    // the one way a style writes a text's look.
    static LabelStyle text(const QFont& font, const QColor& colour, bool wrap = false,
                           Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);
};

// A line (or, wrapping, a paragraph) of plain text. Its skin needs a
// "labelDisplay" part; wrapping labels answer height for width.
class Label : public SkinnableComponent {
    Q_OBJECT
public:
    explicit Label(QWidget* parent = nullptr);
    explicit Label(const QString& text, QWidget* parent = nullptr);
    ~Label() override;

    const QString& text() const { return _text; }
    void setText(const QString& text);
    // Restyles the label in place when its skin is a LabelSkin, else gives
    // it one: a hover look changes without hiding or re-creating the skin,
    // which under the pointer would send the host another enter or leave.
    void setStyle(const LabelStyle& style);

protected:
    QList<SkinPartInfo> skinParts() const override;
    SkinClass defaultSkinClass() const override;
    void partAdded(const QString& name, QObject* part) override;

private:
    QString _text;
};

// Paints the label's text from a LabelStyle.
class LabelSkin : public Skin {
    Q_OBJECT
public:
    explicit LabelSkin(const LabelStyle& style = LabelStyle::standard(), QWidget* parent = nullptr);
    ~LabelSkin() override;

    const LabelStyle& style() const { return _st; }
    // Repaints, and resizes the host when the font changes its size.
    void setStyle(const LabelStyle& style);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int textFlags() const;

    LabelStyle _st;
    TextPart* _text;
    // The last height for a width: layouts ask it again and again, and a
    // long text takes long to measure. Dropped when the text or style changes.
    mutable int _hfwWidth = -1;
    mutable int _hfwHeight = 0;
};

} // namespace vx::platform::ui
