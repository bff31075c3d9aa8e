#include "common/support/view/components/SupportView.h"

#include "common/infra/model/CaptionDictionary.h"
#include "common/infra/view/components/BaseHTMLText.h"
#include "common/infra/view/style/AttendeePalette.h"
#include "platform/runtime/RunningDevice.h"
#include "platform/ui/Button.h"
#include "platform/ui/Icon.h"
#include "platform/ui/Scale.h"
#include "platform/ui/style/Derive.h"
#include "platform/ui/style/TextRamp.h"

#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

namespace vx::common::support {

using namespace platform::ui;

namespace {

QString caption(const QString& key, const QString& text)
{
    return infra::CaptionDictionary::instance().translate(key, text);
}

// A label that reports a tap as an event of the support view.
class TapLabel : public Component {
public:
    TapLabel(const QString& text, const LabelStyle& style, QWidget* parent) : Component(parent)
    {
        setCursor(Qt::PointingHandCursor);
        auto* label = new Label(text, this);
        label->setSkinClass(SkinClass::of<LabelSkin>(style));
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        Stack::column(this).add(label);
    }
    std::function<void()> onTap;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && onTap)
            onTap();
    }
};

} // namespace

const SupportViewStyle& SupportViewStyle::standard()
{
    const infra::AttendeePalette& p = infra::attendeePalette();
    LabelStyle heading = LabelStyle::text(textRamp().subtitle(QFont::Bold), p.text, false, Qt::AlignHCenter);
    LabelStyle text = derive(LabelStyle::standard(), [&](LabelStyle& st) {
        st.color = p.text;
        st.wordWrap = true;
        st.alignment = Qt::AlignHCenter;
    });
    const LabelStyle link = derive(text, [&](LabelStyle& st) { st.color = p.link; });
    static const SupportViewStyle style{
        .width = scaled(260),
        .body = {.padding = scaled(QMargins(10, 8, 10, 8)), .spacing = scaled(6), .align = {}},
        .picture = scaled(40),
        .pictureFill = p.accent,
        .pictureMark = p.textOnColour,
        .lifeRing = platform::ui::Icon(QStringLiteral(":/assets/common/support/life_ring.svg"), p.accent),
        .heading = heading,
        .text = text,
        .link = link,
        .messageHeight = scaled(60),
        .messageBorder = p.fieldBorder,
    };
    return style;
}

SupportView::SupportView(QWidget* parent, const SupportViewStyle& style) : Component(parent), _st(style)
{
    setObjectName(QStringLiteral("supportView"));
}

SupportView::~SupportView() = default;

QSize SupportView::sizeHint() const
{
    const QSize content = layout() ? layout()->totalSizeHint() : QSize();
    if (platform::runtime::RunningDevice::isPhone() && parentWidget())
        return {parentWidget()->width(), content.height()};
    return {_st.width, content.height()};
}

void SupportView::createChildren()
{
    _picture = new QWidget(this);
    _picture->setFixedSize(_st.picture, _st.picture);
    auto* heading = new Label(caption(QStringLiteral("common.support.window.heading"), QStringLiteral("Need help?")), this);
    heading->setSkinClass(SkinClass::of<LabelSkin>(_st.heading));
    _messageGroup = new QWidget(this);
    _messageGroup->setObjectName(QStringLiteral("customMessageGroup"));
    _message = new infra::BaseHTMLText(_messageGroup);
    _message->setObjectName(QStringLiteral("customMessage"));
    _message->setFixedHeight(_st.messageHeight);
    Stack::column(_messageGroup).add(_message);
    _messageGroup->hide();
    auto* faq = new TapLabel(caption(QStringLiteral("common.support.window.faq"),
                                QStringLiteral("Find answers in the frequently asked questions")),
                             _st.link, this);
    faq->setObjectName(QStringLiteral("faqLabel"));
    faq->onTap = [this] { dispatchEvent(FAQ_CLICKED); };
    _faq = faq;
    auto* caseText = new Label(caption(QStringLiteral("common.support.window.case.text"),
                                  QStringLiteral("Still need help? Our support team is there for you.")),
                               this);
    caseText->setSkinClass(SkinClass::of<LabelSkin>(_st.text));
    _openCase = new Button(this);
    _openCase->setObjectName(QStringLiteral("openCaseBtn"));
    _openCase->setLabel(caption(QStringLiteral("common.support.window.open.case"), QStringLiteral("Open a case")));
    _openCase->addEventListener(QString::fromLatin1(Button::CLICK), _openCase,
                                [this](Event& e) {
                                    e.stopPropagation();
                                    dispatchEvent(OPEN_CASE_CLICKED);
                                });
    Stack::column(this, _st.body)
        .centred(_picture)
        .add(heading)
        .add(_messageGroup)
        .add(_faq)
        .add(caseText)
        .centred(_openCase);
}

void SupportView::setCustomMessage(const QString& html)
{
    if (!_message)
        return;
    _message->setText(html);
    _messageGroup->setVisible(!html.isEmpty());
    updateGeometry();
}

void SupportView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (_picture) {
        _st.lifeRing.paint(painter, QRectF(_picture->geometry()));
    }
    if (_messageGroup && _messageGroup->isVisible()) {
        painter.setPen(_st.messageBorder);
        painter.drawRect(QRectF(_messageGroup->geometry()).adjusted(-0.5, -0.5, 0.5, 0.5));
    }
}

QList<infra::TitleWindowButtonObject> SupportView::popupButtons() const
{
    if (platform::runtime::RunningDevice::isPhone())
        return {};
    QPointer<SupportView> guard(const_cast<SupportView*>(this));
    return {infra::TitleWindowButtonObject(caption(QStringLiteral("common.support.window.close"), QStringLiteral("Close")),
                                           QIcon(), [guard](Event&) {
                                               if (guard)
                                                   guard->dispatchEvent(CLOSE_CLICKED);
                                           })};
}

} // namespace vx::common::support
