#include "attendee/nowLive/view/NowLiveAttendeeViews.h"

#include "attendee/nowLive/view/renderers/NowLiveRenderers.h"
#include "common/infra/model/CaptionDictionary.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/List.h"

#include <QListView>
#include <QMouseEvent>
#include <QPainter>

namespace vx::attendee::nowLive {

using platform::ui::Label;
using platform::ui::LabelSkin;
using platform::ui::List;
using platform::ui::SkinClass;
using platform::ui::Stack;

namespace {

// The what's-new link: its picture, drawn, and a label; a tap dispatches
// the button's CLICK.
class WhatsNewLink : public platform::ui::Component {
public:
    WhatsNewLink(QWidget* parent, const NowLiveStyle& style) : Component(parent), _st(style)
    {
        setObjectName(QStringLiteral("whatsNewButton"));
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void createChildren() override
    {
        auto* picture = new QWidget(this);
        picture->setFixedSize(_st.whatsNewPicture.size);
        picture->setAttribute(Qt::WA_TransparentForMouseEvents);
        _picture = picture;
        auto* label = new Label(infra::CaptionDictionary::instance().translate(
                                    QStringLiteral("attendee.now.live.whats.new"), QStringLiteral("What's New")),
                                this);
        label->setSkinClass(SkinClass::of<LabelSkin>(_st.whatsNewLabel));
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        Stack::row(this, _st.whatsNew).add(picture).fill(label);
    }
    void paintEvent(QPaintEvent*) override
    {
        if (!_picture)
            return;
        QPainter painter(this);
        paintKindPicture(painter, _picture->geometry(), _st.whatsNewPicture, false);
    }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            dispatchEvent(QString::fromLatin1(platform::ui::Button::CLICK), true);
    }

private:
    const NowLiveStyle& _st;
    QWidget* _picture = nullptr;
};

} // namespace

// ---- tablet -----------------------------------------------------------------

NowLiveAttendeeView::NowLiveAttendeeView(QWidget* parent, const NowLiveStyle& style) : Component(parent), _st(style)
{
    setObjectName(QStringLiteral("nowLiveAttendeeView"));
    setProperty("styleName", QStringLiteral("wideListPopup tallListPopup noBottomPopup"));
}

NowLiveAttendeeView::~NowLiveAttendeeView() = default;

void NowLiveAttendeeView::createChildren()
{
    _locations = new List(this);
    _locations->setObjectName(QStringLiteral("locations"));
    // Rows without their model until the mediator hands it.
    _locations->setItemRenderer(std::make_shared<NowLiveAttendeeItemRenderer>(std::weak_ptr<NowLiveAttendeeProxyI>(),
                                                                              _st.row));
    _whatsNewButton = new WhatsNewLink(this, _st);
    _whatsNewButton->addEventListener(QString::fromLatin1(platform::ui::Button::CLICK), this,
                                      [this](platform::ui::Event&) { dispatchEvent(QString::fromLatin1(WHATS_NEW_CLICK)); });
    Stack::column(this).fill(_locations).add(_whatsNewButton);
    setIsWhatsNewEnabled(_isWhatsNewEnabled);
}

void NowLiveAttendeeView::setLiveModel(std::weak_ptr<NowLiveAttendeeProxyI> model)
{
    if (_locations)
        _locations->setItemRenderer(std::make_shared<NowLiveAttendeeItemRenderer>(std::move(model), _st.row));
}

void NowLiveAttendeeView::setIsWhatsNewEnabled(bool enabled)
{
    _isWhatsNewEnabled = enabled;
    // Hidden, the link leaves the layout and the list takes its room.
    if (_whatsNewButton)
        _whatsNewButton->setVisible(enabled);
}

// ---- phone ------------------------------------------------------------------

NowLiveAttendeeViewPhone::NowLiveAttendeeViewPhone(QWidget* parent, const NowLiveStyle& style)
    : Component(parent), _st(style)
{
    setObjectName(QStringLiteral("nowLiveAttendeeViewPhone"));
}

NowLiveAttendeeViewPhone::~NowLiveAttendeeViewPhone() = default;

void NowLiveAttendeeViewPhone::createChildren()
{
    _title = new Label(infra::CaptionDictionary::instance().translate(QStringLiteral("conferenceHall.status.nowLive"),
                                                                      QStringLiteral("Now Live")),
                       this);
    _title->setObjectName(QStringLiteral("title"));
    _title->setSkinClass(SkinClass::of<LabelSkin>(_st.phoneTitle));
    _locations = new List(this);
    _locations->setObjectName(QStringLiteral("locations"));
    _locations->setItemRenderer(std::make_shared<NowLiveItemRenderer>(_st.phoneRow));
    // The phone rows draw their own frames over the window's background.
    _locations->view()->viewport()->setAutoFillBackground(false);
    _locations->view()->setAttribute(Qt::WA_TranslucentBackground);
    Stack::column(this, _st.phoneBody).add(_title).fill(_locations);
}

void NowLiveAttendeeViewPhone::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), _st.phoneBackground);
}

} // namespace vx::attendee::nowLive
