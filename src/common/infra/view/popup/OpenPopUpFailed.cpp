#include "common/infra/view/popup/OpenPopUpFailed.h"

#include "common/infra/model/CaptionDictionary.h"
#include "common/infra/view/windows/AlertWindow.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RichTextView.h"

#include <QLayout>

namespace vx::infra {

using namespace platform::ui;

OpenPopUpFailed::OpenPopUpFailed(QWidget* parent, const PopupBlockedStyle& style) : Component(parent), _st(style)
{
    setObjectName(QStringLiteral("openPopUpFailed"));
    setFixedWidth(_st.minimumSize.width());
    setMinimumHeight(_st.minimumSize.height());
}

OpenPopUpFailed::~OpenPopUpFailed() = default;

void OpenPopUpFailed::createChildren()
{
    const QImage picture = AlertWindow::warningImage(_st.warning);
    auto* warning = new ImageView(this);
    warning->setImage(picture);
    warning->setFixedSize(picture.size());
    _messageText = new RichTextView(this, _st.text);
    _messageText->setObjectName(QStringLiteral("messageText"));
    Stack::row(this, _st.body).add(warning, Qt::AlignVCenter).fill(_messageText, Qt::AlignVCenter);
    setMessage(_message);
}

QSize OpenPopUpFailed::sizeHint() const
{
    QSize hint = _st.minimumSize;
    if (layout() && _messageText) {
        const QMargins m = layout()->contentsMargins();
        const int text = _messageText->heightForWidth(hint.width() - m.left() - m.right() - _st.warning.size
                                                      - layout()->spacing());
        hint.setHeight(qMax(hint.height(), text + m.top() + m.bottom()));
    }
    return hint;
}

void OpenPopUpFailed::setMessage(const QString& message)
{
    _message = message;
    if (_messageText) {
        _messageText->setHtml(message);
        updateGeometry();
    }
}

QList<TitleWindowButtonObject> OpenPopUpFailed::popupButtons() const
{
    QPointer<OpenPopUpFailed> self(const_cast<OpenPopUpFailed*>(this));
    return {TitleWindowButtonObject(CaptionDictionary::instance().translate(
                                        QStringLiteral("pop.up.blocker.open.button.text"), QStringLiteral("Open")),
                                    QIcon(),
                                    [self](Event&) {
                                        if (self)
                                            self->dispatchEvent(OPEN_CLICKED);
                                    },
                                    QStringLiteral("openBtn"), {}, TitleWindowButtonObject::GREEN)};
}

} // namespace vx::infra
