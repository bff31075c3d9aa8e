#include "common/warnings/view/WarningsView.h"

#include "common/infra/model/CaptionDictionary.h"
#include "common/infra/view/windows/AlertWindow.h"
#include "platform/ui/ImageView.h"

#include <QMouseEvent>

namespace vx::common::warnings {

using platform::ui::ImageView;
using platform::ui::State;

WarningsView::WarningsView(QWidget* parent, const WarningsStyle& style) : Component(parent), _st(style)
{
    setObjectName(QStringLiteral("warningsView"));
    setCursor(Qt::PointingHandCursor);
}

WarningsView::~WarningsView() = default;

QSize WarningsView::sizeHint() const
{
    const int side = qMax(_st.medium.size, _st.high.size);
    return {side, side};
}

void WarningsView::createChildren()
{
    _image = new ImageView(this);
    _image->setObjectName(QStringLiteral("warningImage"));
    _image->setFillMode(ImageView::FillMode::Fit);
    _image->setGeometry(QRect(QPoint(), sizeHint()));
    // The child lets taps through to the icon as a whole.
    _image->setAttribute(Qt::WA_TransparentForMouseEvents);

    const QImage medium = infra::AlertWindow::warningImage(_st.medium);
    const QImage high = infra::AlertWindow::warningImage(_st.high);
    auto& captions = infra::CaptionDictionary::instance();
    const QString mediumTip = captions.translate(QStringLiteral("common.warnings.medium.tooltip"),
                                                 QStringLiteral("Connection partly recovered"));
    const QString highTip =
        captions.translate(QStringLiteral("common.warnings.high.tooltip"), QStringLiteral("Connection lost"));
    addState(State(NONE).apply([this] { _image->setImage({}); }, [] {}));
    addState(State(MEDIUM)
                 .apply([this, medium] { _image->setImage(medium); }, [this] { _image->setImage({}); })
                 .set(this, "toolTip", mediumTip));
    addState(State(HIGH)
                 .apply([this, high] { _image->setImage(high); }, [this] { _image->setImage({}); })
                 .set(this, "toolTip", highTip));
    setCurrentState(NONE);
}

void WarningsView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        dispatchEvent(QString::fromLatin1(CLICK), true);
    Component::mouseReleaseEvent(event);
}

} // namespace vx::common::warnings
