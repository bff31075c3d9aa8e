/*
 * Measures and paints the header's picture buttons. The base skin does all the work from the style
 * and the current skin state, and each subclass supplies just its icon through picture().
 */
#include "attendee/header/view/skins/HeaderButtonSkins.h"

#include "platform/ui/Icon.h"

#include <QFontMetrics>

namespace vx::attendee::header {

using namespace platform::ui;

HeaderButtonSkin::HeaderButtonSkin(const HeaderButtonStyle& style, QWidget* parent) : Skin(parent), _st(style) {}

// Only skins that call this have a label; for the others _label stays null, which sizeHint and
// paintEvent check.
void HeaderButtonSkin::showLabel()
{
    _label = new TextPart(this);
    registerPart(QStringLiteral("labelDisplay"), _label);
}

qreal HeaderButtonSkin::currentOpacity() const
{
    return skinState() == QLatin1String("disabled") ? _st.disabledOpacity : 1.0;
}

QSize HeaderButtonSkin::sizeHint() const
{
    // With size 28 by 28, spacing 4 and a text 60 wide the hint is 92 by 28; with no text it stays
    // 28 by 28.
    QSize size = _st.size;
    if (_label && !_label->text().isEmpty())
        size.rwidth() += _st.labelSpacing + QFontMetrics(_st.label.font).horizontalAdvance(_label->text());
    return size.expandedTo(_st.minimumSize);
}

void HeaderButtonSkin::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setOpacity(currentOpacity());
    // In a 92 by 34 button with style height 28 the side is 28, the picture's top is at 3 and the
    // text starts at 32.
    const int side = std::min({height(), width(), _st.size.height()});
    // The file holds the margin around the picture.
    const QRectF square(0, (height() - side) / 2.0, side, side);
    // The local variable hides the method of the same name, hence this->.
    const Icon picture = this->picture().tinted(_st.glyph);
    picture.paint(p, square);
    if (showsPressedPicture())
        picture.tinted(_st.glyphPressed).paint(p, square);
    if (_label && !_label->text().isEmpty()) {
        p.setFont(_st.label.font);
        p.setPen(_st.label.color);
        const QRectF text(side + _st.labelSpacing, 0, width() - side - _st.labelSpacing, height());
        p.drawText(text, Qt::AlignLeft | Qt::AlignVCenter, _label->text());
    }
}

Icon BackButtonSkin::picture() const { return style().backIcon; }

Icon HomeButtonSkin::picture() const { return style().homeIcon; }

Icon DirectoryButtonSkin::picture() const { return style().directoryIcon; }

Icon PlayIntroButtonSkin::picture() const { return style().playIntroIcon; }

Icon StopIntroButtonSkin::picture() const { return style().stopIntroIcon; }

} // namespace vx::attendee::header
