#include "common/infra/view/popup/OpenPopUpFailed.h"

#include "common/infra/model/CaptionDictionary.h"
#include "common/infra/view/windows/AlertWindow.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/RichTextView.h"

#include <QHBoxLayout>

namespace vx::infra {

using namespace platform::ui;

OpenPopUpFailed::OpenPopUpFailed(QWidget* parent) : Component(parent)
{
    setObjectName(QStringLiteral("openPopUpFailed"));
    setFixedWidth(304);
    setMinimumHeight(80);
}

OpenPopUpFailed::~OpenPopUpFailed() = default;

void OpenPopUpFailed::createChildren()
{
    auto* row = new QHBoxLayout(this);
    auto* warning = new ImageView(this);
    warning->setImage(AlertWindow::warningImage());
    warning->setFixedSize(AlertWindow::warningImage().size());
    _messageText = new RichTextView(this);
    _messageText->setObjectName(QStringLiteral("messageText"));
    row->addWidget(warning, 0, Qt::AlignVCenter);
    row->addWidget(_messageText, 1, Qt::AlignVCenter);
    setMessage(_message);
}

QSize OpenPopUpFailed::sizeHint() const
{
    QSize hint(304, 80);
    if (layout() && _messageText) {
        const QMargins m = layout()->contentsMargins();
        const int text = _messageText->heightForWidth(304 - m.left() - m.right() - AlertWindow::warningImage().width()
                                                      - layout()->spacing());
        hint.setHeight(qMax(80, text + m.top() + m.bottom()));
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
