#include "common/infra/view/windows/BaseConfirmationWindow.h"

#include "platform/runtime/RunningDevice.h"
#include "platform/ui/RichTextView.h"
#include "platform/ui/Scale.h"

#include <QPainter>
#include <QVBoxLayout>

namespace vx::infra {

using namespace platform::ui;

namespace {

// "web18", bold, dark grey: the description on phones.
RichTextStyle phoneStyle()
{
    RichTextStyle st = RichTextStyle::standard();
    st.font = scaledFont(18, QFont::Bold);
    st.color = QColor(0x333333);
    return st;
}

// The phone panel: a rectangle filled with a picture, holding the text group.
class PhonePanel : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        QLinearGradient fill(0, 0, 0, height());
        fill.setColorAt(0, QColor(0xFAFAFA));
        fill.setColorAt(1, QColor(0xE8E8E8));
        p.fillRect(rect(), fill);
    }
};

} // namespace

BaseConfirmationWindow::BaseConfirmationWindow(QWidget* parent) : Component(parent)
{
    setObjectName(QStringLiteral("confirmationWindow"));
}

BaseConfirmationWindow::~BaseConfirmationWindow() = default;

void BaseConfirmationWindow::setData(const BaseConfirmationWindowData& data)
{
    _data = data;
    if (isCreationComplete())
        showDescription();
    else
        callLater([this] { showDescription(); });
}

void BaseConfirmationWindow::createChildren()
{
    const bool phone = platform::runtime::RunningDevice::isPhone();
    auto* column = new QVBoxLayout(this);
    _contentText = new RichTextView(this, phone ? phoneStyle() : RichTextStyle::standard());
    _contentText->setObjectName(QStringLiteral("contentText"));
    _phoneUI = new PhonePanel(this);
    _phoneUI->setObjectName(QStringLiteral("phoneUI"));
    auto* panel = new QVBoxLayout(_phoneUI);
    _textGroup = new QWidget(_phoneUI);
    _textGroup->setObjectName(QStringLiteral("textGroup"));
    panel->addWidget(_textGroup);
    if (phone) {
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        column->setContentsMargins(0, 0, 0, 0);
        auto* group = new QVBoxLayout(_textGroup);
        group->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        group->setContentsMargins(0, 35 * FACTOR, 0, 35 * FACTOR);
        _contentText->setMaximumWidth(200 * FACTOR);
        group->addWidget(_contentText, 0, Qt::AlignHCenter);
        column->addWidget(_phoneUI);
    } else {
        column->setContentsMargins(scaled(QMargins(20, 15, 20, 15)));
        _contentText->setFixedWidth(scaled(260));
        column->addWidget(_contentText, 0, Qt::AlignCenter);
        column->addWidget(_phoneUI);
        _phoneUI->hide();
    }
    showDescription();
}

void BaseConfirmationWindow::resizeEvent(QResizeEvent* event)
{
    Component::resizeEvent(event);
}

void BaseConfirmationWindow::showDescription()
{
    if (!_contentText)
        return;
    if (_phoneUI && !_phoneUI->isHidden())
        _contentText->setHtml(QStringLiteral("<p align=\"center\">%1</p>").arg(_data.description.toHtmlEscaped()));
    else
        _contentText->setPlainText(_data.description);
    updateGeometry();
}

QList<TitleWindowButtonObject> BaseConfirmationWindow::popupButtons() const
{
    QPointer<BaseConfirmationWindow> self(const_cast<BaseConfirmationWindow*>(this));
    const auto raise = [self](const QString& type) {
        return [self, type](Event&) {
            if (self)
                self->dispatchEvent(type);
        };
    };
    QList<TitleWindowButtonObject> buttons{TitleWindowButtonObject(_data.confirmBtnText, QIcon(),
                                                                   raise(CONFIRM_EVENT), QStringLiteral("confirmBtn"),
                                                                   QStringLiteral("small"),
                                                                   TitleWindowButtonObject::GREEN)};
    if (_data.displayDenyButton)
        buttons << TitleWindowButtonObject(_data.denyBtnText, QIcon(), raise(DENY_EVENT), QStringLiteral("denyBtn"),
                                           QStringLiteral("small"), TitleWindowButtonObject::WHITE);
    return buttons;
}

void BaseConfirmationWindow::closeWindow()
{
    dispatchEvent(CLOSE_EVENT);
}

} // namespace vx::infra
