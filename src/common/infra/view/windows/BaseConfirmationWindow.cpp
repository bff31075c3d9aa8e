#include "common/infra/view/windows/BaseConfirmationWindow.h"

#include "platform/runtime/RunningDevice.h"
#include "platform/ui/Layout.h"
#include "platform/ui/PaintedWidget.h"
#include "platform/ui/RichTextView.h"

#include <QPainter>

namespace vx::infra {

using namespace platform::ui;

BaseConfirmationWindow::BaseConfirmationWindow(QWidget* parent, const ConfirmationWindowStyle& style)
    : Component(parent), _st(style)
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
    _contentText = new RichTextView(this, phone ? _st.phoneText : _st.tabletText);
    _contentText->setObjectName(QStringLiteral("contentText"));
    // The phone panel: a gradient behind the text group.
    _phoneUI = new PaintedWidget(
        [top = _st.phonePanelTop, bottom = _st.phonePanelBottom](QPainter& p, const QRect& r) {
            QLinearGradient fill(0, 0, 0, r.height());
            fill.setColorAt(0, top);
            fill.setColorAt(1, bottom);
            p.fillRect(r, fill);
        },
        this);
    _phoneUI->setObjectName(QStringLiteral("phoneUI"));
    _textGroup = new QWidget(_phoneUI);
    _textGroup->setObjectName(QStringLiteral("textGroup"));
    Stack::column(_phoneUI).add(_textGroup);
    if (phone) {
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        Stack::column(_textGroup, _st.phone).centred(_contentText);
        Stack::column(this).add(_phoneUI);
    } else {
        Stack::column(this, _st.tablet).add(fixedWidth(_contentText, _st.tabletTextWidth), Qt::AlignCenter).add(_phoneUI);
        _phoneUI->hide();
    }
    showDescription();
}

void BaseConfirmationWindow::resizeEvent(QResizeEvent* event)
{
    Component::resizeEvent(event);
    // A centred text takes only what it asks for: on phones it gets the
    // width of the panel, up to its maximum.
    if (_contentText && _phoneUI && !_phoneUI->isHidden())
        fixedWidth(_contentText, qMax(1, qMin(_st.phoneTextMaxWidth, width())));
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
