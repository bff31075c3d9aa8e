#include "attendee/mainhall/view/renderers/MainHallMediaWallItemRenderer.h"

#include "attendee/mainhall/view/events/LocationClickedEvent.h"
#include "common/infra/view/style/AttendeePalette.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/PaintedWidget.h"
#include "platform/ui/RichTextSanitizer.h"
#include "platform/ui/style/TextRamp.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTextDocument>

namespace vx::attendee::mainhall {

namespace {

// A tile's label is one plain line: a server text written as markup (a
// slogan with bold in it) shows as the text it stands for, never as tags.
QString plainLabel(const QString& text)
{
    if (!Qt::mightBeRichText(text))
        return text;
    QTextDocument document;
    document.setHtml(platform::ui::RichTextSanitizer::sanitize(text));
    return document.toPlainText().simplified();
}

} // namespace

const MediaWallTileStyle& MediaWallTileStyle::standard()
{
    static const MediaWallTileStyle style = [] {
        MediaWallTileStyle st;
        st.label.font = platform::ui::textRamp().bold();
        st.label.color = infra::attendeePalette().text;
        st.label.alignment = Qt::AlignCenter;
        return st;
    }();
    return style;
}

MainHallMediaWallItemRenderer::MainHallMediaWallItemRenderer(QWidget* parent, const MediaWallTileStyle& style)
    : Component(parent),
      _st(style),
      _picture(new platform::ui::ImageView(this)),
      // Over a highlighted picture, the frame's colour at the share the
      // picture gives up: the picture then reads as drawn at the highlighted
      // opacity. A graphics effect on the picture would be drawn outside the
      // tile when the stage is drawn in parts.
      _veil(new platform::ui::PaintedWidget(
          [this](QPainter& p, const QRect& r) {
              p.setOpacity(1.0 - _st.highlightedOpacity);
              p.fillRect(r, _st.frame);
          },
          this)),
      _label(new platform::ui::Label(this))
{
    _picture->setObjectName("picture");
    _picture->setFillMode(platform::ui::ImageView::FillMode::Stretch);
    _veil->setObjectName("veil");
    _veil->setAttribute(Qt::WA_TransparentForMouseEvents);
    _veil->hide();
    _label->setObjectName("label");
    _label->setSkinClass(platform::ui::SkinClass::of<platform::ui::LabelSkin>(_st.label));
    for (const QString& name : {NORMAL_STATE, HOVERED_STATE, SELECTED_STATE})
        addState(platform::ui::State(name));
    setCurrentState(NORMAL_STATE);
    setFixedSize(_st.size);
    setData(nullptr);
}

MainHallMediaWallItemRenderer::~MainHallMediaWallItemRenderer() = default;

void MainHallMediaWallItemRenderer::setData(std::shared_ptr<const LocationButtonData> item)
{
    _item = std::move(item);
    const bool shown = _item != nullptr;
    _picture->setVisible(shown && !_item->image.isEmpty());
    _picture->setSource(shown && !_item->image.isEmpty() ? _item->image : QString());
    _label->setVisible(shown);
    _label->setText(shown ? plainLabel(_item->label) : QString());
    setCursor(shown ? Qt::PointingHandCursor : Qt::ArrowCursor);
    update();
}

void MainHallMediaWallItemRenderer::resizeEvent(QResizeEvent*)
{
    const QRect box = rect().marginsRemoved(_st.picture);
    _picture->setGeometry(box);
    _veil->setGeometry(box);
    _label->setGeometry(QRect(0, box.bottom() + 1, width(), height() - box.bottom() - 1));
}

void MainHallMediaWallItemRenderer::paintEvent(QPaintEvent*)
{
    if (!_item)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(_st.frameEdge);
    painter.setBrush(_st.frame);
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), _st.radius, _st.radius);
}

void MainHallMediaWallItemRenderer::enterEvent(QEnterEvent* event)
{
    if (currentState() == NORMAL_STATE)
        setCurrentState(HOVERED_STATE);
    Component::enterEvent(event);
}

void MainHallMediaWallItemRenderer::leaveEvent(QEvent* event)
{
    if (currentState() == HOVERED_STATE)
        setCurrentState(NORMAL_STATE);
    Component::leaveEvent(event);
}

void MainHallMediaWallItemRenderer::stateChanged(const QString& oldState, const QString& newState)
{
    Component::stateChanged(oldState, newState);
    _veil->setVisible(newState != NORMAL_STATE && _picture->isVisibleTo(this));
    _veil->raise();
}

void MainHallMediaWallItemRenderer::mouseReleaseEvent(QMouseEvent* event)
{
    if (!_item || !rect().contains(event->position().toPoint()))
        return;
    event->accept();
    LocationClickedEvent clicked(_item, true);
    dispatchEvent(clicked);
}

} // namespace vx::attendee::mainhall
