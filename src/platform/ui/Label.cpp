#include "platform/ui/Label.h"

#include "platform/ui/style/Derive.h"
#include "platform/ui/style/Palette.h"
#include "platform/ui/style/TextRamp.h"

#include <QFontMetrics>
#include <QPainter>

namespace vx::platform::ui {

const LabelStyle& LabelStyle::standard()
{
    static const LabelStyle style = [] {
        LabelStyle st;
        st.font = textRamp().title();
        st.color = toolkitPalette().text;
        st.disabledOpacity = 0.5;
        return st;
    }();
    return style;
}

LabelStyle LabelStyle::text(const QFont& font, const QColor& colour, bool wrap, Qt::Alignment alignment)
{
    return derive(standard(), [&](LabelStyle& st) {
        st.font = font;
        st.color = colour;
        st.wordWrap = wrap;
        st.alignment = alignment;
    });
}

Label::Label(QWidget* parent) : SkinnableComponent(parent) {}

Label::Label(const QString& text, QWidget* parent) : SkinnableComponent(parent), _text(text) {}

Label::~Label() = default;

void Label::setText(const QString& text)
{
    _text = text;
    if (auto* part = findPart<TextPart>(QStringLiteral("labelDisplay")))
        part->setText(text);
    updateGeometry();
}

void Label::setStyle(const LabelStyle& style)
{
    if (auto* labelSkin = qobject_cast<LabelSkin*>(skin()))
        labelSkin->setStyle(style);
    else
        setSkinClass(SkinClass::of<LabelSkin>(style));
}

QList<SkinPartInfo> Label::skinParts() const
{
    return {{QStringLiteral("labelDisplay"), true}};
}

SkinClass Label::defaultSkinClass() const
{
    return SkinClass::of<LabelSkin>();
}

void Label::partAdded(const QString& name, QObject* part)
{
    if (name == QLatin1String("labelDisplay"))
        static_cast<TextPart*>(part)->setText(_text);
}

LabelSkin::LabelSkin(const LabelStyle& style, QWidget* parent) : Skin(parent), _st(style), _text(new TextPart(this))
{
    registerPart(QStringLiteral("labelDisplay"), _text);
    connect(_text, &TextPart::changed, this, [this] { _hfwWidth = -1; });
}

LabelSkin::~LabelSkin() = default;

void LabelSkin::setStyle(const LabelStyle& style)
{
    _st = style;
    _hfwWidth = -1;
    update();
    if (auto* host = hostComponent())
        host->updateGeometry();
}

int LabelSkin::textFlags() const
{
    return int(_st.alignment) | (_st.wordWrap ? Qt::TextWordWrap : 0);
}

QSize LabelSkin::sizeHint() const
{
    const QFontMetrics metrics(_st.font);
    const QSize text = metrics.size(0, _text->text());
    return text.grownBy(_st.padding);
}

QSize LabelSkin::minimumSizeHint() const
{
    if (!_st.wordWrap)
        return sizeHint();
    const QFontMetrics metrics(_st.font);
    return QSize(0, metrics.height()).grownBy(_st.padding);
}

bool LabelSkin::hasHeightForWidth() const
{
    return _st.wordWrap;
}

int LabelSkin::heightForWidth(int width) const
{
    if (width == _hfwWidth)
        return _hfwHeight;
    const QFontMetrics metrics(_st.font);
    const int inner = std::max(1, width - _st.padding.left() - _st.padding.right());
    const QRect bounds = metrics.boundingRect(QRect(0, 0, inner, 1 << 20), textFlags(), _text->text());
    _hfwWidth = width;
    _hfwHeight = bounds.height() + _st.padding.top() + _st.padding.bottom();
    return _hfwHeight;
}

void LabelSkin::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (skinState() == QLatin1String("disabled"))
        p.setOpacity(_st.disabledOpacity);
    p.setFont(_st.font);
    p.setPen(_st.color);
    p.drawText(rect().marginsRemoved(_st.padding), textFlags(), _text->text());
}

} // namespace vx::platform::ui
