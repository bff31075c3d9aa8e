/*
 * Lays out the webcast's information row and paints the delivery badge in it. The bar writes the
 * kind into the badge's source and asks for a repaint, and painting turns that path into a short
 * label. In the other direction, a Control-click on the badge is raised as an event on the bar, so
 * listeners need to know only the bar. Both classes read the same style object, which the bar
 * owns.
 */
#include "attendee/webcast/infra/view/components/WebcastInformationContainer.h"

#include "attendee/infra/view/components/RatingComponent.h"
#include "attendee/webcast/infra/data/WebcastTemplateConstants.h"
#include "attendee/webcast/infra/view/components/P2PEvent.h"
#include "platform/ui/Button.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>

namespace vx::attendee::webcast {

// The delivery kind's picture. The kinds travel as picture paths; the
// picture is drawn here as a badge with the kind's short name.
class DeliveryIndication : public QWidget {
public:
    DeliveryIndication(const InformationBarStyle& st, WebcastInformationContainer* bar)
        : QWidget(bar), _st(st), _bar(bar)
    {
        setObjectName(QStringLiteral("deliveryIndication"));
        setFixedSize(_st.deliveryIcon);
    }

    // A plain field: changing it repaints nothing, so whoever writes it must also call update().
    QString source;

protected:
    void paintEvent(QPaintEvent*) override
    {
        // The badge can be shown before any kind was given; it then stays blank instead of showing
        // the question mark.
        if (source.isEmpty())
            return;
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(_st.deliveryFace);
        p.drawRoundedRect(rect(), height() / 4.0, height() / 4.0);
        p.setPen(_st.deliveryText);
        p.setFont(_st.deliveryFont);
        p.drawText(rect(), Qt::AlignCenter, badgeText());
    }

    // Accepting the press makes Qt send the matching release here; an ignored press would go on to
    // the bar, and the release with it.
    void mousePressEvent(QMouseEvent* event) override { event->accept(); }

    // Only a click with the Control key held asks for the details.
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        event->accept();
        // The release arrives even after the pointer was dragged off the badge, so leaving it
        // before letting go cancels the click.
        if (!rect().contains(event->position().toPoint()) || !(event->modifiers() & Qt::ControlModifier))
            return;
        P2PEvent request(P2PEvent::SHOW_P2P_DATA_EVENT, true);
        _bar->dispatchEvent(request);
    }

private:
    QString badgeText() const
    {
        if (source == WebcastTemplateConstants::P2P)
            return QStringLiteral("P2P");
        if (source == WebcastTemplateConstants::KONTIKI)
            return QStringLiteral("K");
        if (source == WebcastTemplateConstants::OCTOSHAPE)
            return QStringLiteral("O");
        return QStringLiteral("?");
    }

    // Refers to the bar's member, which is declared before the badge pointer and so is ready when
    // the badge is built. The badge is deleted as a child widget after that member is gone, so no
    // destructor here may read it.
    const InformationBarStyle& _st;
    WebcastInformationContainer* _bar;
};

WebcastInformationContainer::WebcastInformationContainer(QWidget* parent, const InformationBarStyle& style)
    : Component(parent), _st(style), _ratingComponent(new RatingComponent(this)),
      _operatorAssist(new platform::ui::Button(this)), _deliveryIndication(new DeliveryIndication(_st, this))
{
    setObjectName(QStringLiteral("webcastInformationContainer"));
    _ratingComponent->setObjectName(QStringLiteral("ratingComponent"));
    _operatorAssist->setObjectName(QStringLiteral("operatorAssist"));
    _operatorAssist->setLabel(QStringLiteral("Call-in information"));

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(_st.padding, 0, _st.padding, 0);
    row->setSpacing(_st.spacing);
    row->addWidget(_ratingComponent, 0, Qt::AlignVCenter);
    row->addWidget(_operatorAssist, 0, Qt::AlignVCenter);
    row->addWidget(_deliveryIndication, 0, Qt::AlignVCenter);
    // Takes up the spare width, keeping the items together at the left.
    row->addStretch(1);
    _deliveryIndication->hide();
}

WebcastInformationContainer::~WebcastInformationContainer() = default;

// Defined here because the conversion to QWidget needs the full badge class, which the header only
// declares.
QWidget* WebcastInformationContainer::deliveryIndication() const
{
    return _deliveryIndication;
}

QString WebcastInformationContainer::deliverySource() const
{
    return _deliveryIndication->source;
}

QSize WebcastInformationContainer::sizeHint() const
{
    return {Component::sizeHint().width(), _st.height};
}

void WebcastInformationContainer::changeOperatorAssistDisplay(bool show)
{
    // A hidden widget takes no room in the row.
    _operatorAssist->setVisible(show);
}

void WebcastInformationContainer::changeDeliveryIndicationDisplay(bool visible, const QString& kind)
{
    const QString& current = _deliveryIndication->source;
    // With Octoshape set, a P2P call returns here and changes nothing, even if it asks to hide; a
    // Kontiki call goes on and replaces the picture.
    if (kind == WebcastTemplateConstants::P2P && !current.isEmpty() && current != WebcastTemplateConstants::P2P)
        return;
    _deliveryIndication->setVisible(visible);
    // When hiding, the kind passed in is ignored; when showing without a kind, the last picture
    // comes back.
    if (visible && !kind.isEmpty()) {
        _deliveryIndication->source = kind;
        _deliveryIndication->update();
    }
}

} // namespace vx::attendee::webcast
