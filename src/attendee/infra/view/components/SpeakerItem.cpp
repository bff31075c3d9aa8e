#include "attendee/infra/view/components/SpeakerItem.h"

#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "proxy/flashproxy/features/event/pub/EventRecords.h"
#include "proxy/flashproxy/infra/data/InfraRecords.h"

#include <QMouseEvent>
#include <QPainter>

namespace vx::attendee {

using platform::ui::Label;
using platform::ui::LabelSkin;
using platform::ui::SkinClass;

namespace {

QString displayText(const std::shared_ptr<flashproxy::MultilingualTextFDTO>& text)
{
    return text ? text->displayName : QString();
}

} // namespace

SpeakerItem::SpeakerItem(QWidget* parent, const SpeakerItemStyle& style)
    : Component(parent),
      _st(style),
      _image(new platform::ui::ImageView(this)),
      _spname(new Label(this)),
      _title(new Label(this))
{
    _image->setObjectName("image");
    _image->setFillMode(platform::ui::ImageView::FillMode::Fit);
    _image->setFixedSize(_st.picture);
    _spname->setObjectName("spname");
    _title->setObjectName("title");
    setFixedHeight(_st.height);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto row = platform::ui::Stack::row(this, _st.row);
    row.add(_image).column().add(_spname).add(_title).rest();
    addState(platform::ui::State(ATTENDEE_MODE));
    addState(platform::ui::State(WEBCAST_MODE));
    setCurrentState(WEBCAST_MODE);
}

SpeakerItem::~SpeakerItem() = default;

void SpeakerItem::setData(const std::shared_ptr<flashproxy::event::SpeakerFDTO>& speaker, const QString& staticBaseUrl)
{
    if (!speaker)
        return;
    _data = speaker;
    // Never an address built from a missing logo.
    const bool hasLogo = speaker->imageLogo && !speaker->imageLogo->url.isEmpty();
    _image->setSource(hasLogo ? staticBaseUrl + "/" + speaker->imageLogo->url : QString());
    _spname->setText(displayText(speaker->name));
    _title->setText(displayText(speaker->title));
    const bool hasBio = !displayText(speaker->bio).isEmpty();
    const bool hasLink = speaker->link && !speaker->link->fullUrl.isEmpty();
    if (hasBio || hasLink)
        setCursor(Qt::PointingHandCursor);
}

void SpeakerItem::setAttendeeMode(bool on)
{
    setCurrentState(on ? ATTENDEE_MODE : WEBCAST_MODE);
}

void SpeakerItem::stateChanged(const QString& oldState, const QString& newState)
{
    Component::stateChanged(oldState, newState);
    paintLabels();
    update();
}

void SpeakerItem::paintLabels()
{
    const QColor text = currentState() == ATTENDEE_MODE ? _st.attendeeText : _st.webcastText;
    platform::ui::LabelStyle name = _st.name;
    name.color = text;
    platform::ui::LabelStyle title = _st.title;
    title.color = text;
    _spname->setSkinClass(SkinClass::of<LabelSkin>(name));
    _title->setSkinClass(SkinClass::of<LabelSkin>(title));
}

void SpeakerItem::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    if (rect().contains(event->position().toPoint()))
        dispatchEvent(platform::ui::Button::CLICK, true);
}

void SpeakerItem::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(currentState() == ATTENDEE_MODE ? _st.attendeeBackground : _st.webcastBackground);
    painter.drawRoundedRect(rect(), _st.radius, _st.radius);
}

} // namespace vx::attendee
