#include "common/infra/view/windows/AlertWindow.h"

#include "common/infra/model/CaptionDictionary.h"
#include "common/infra/view/windows/PhoneMessageStyle.h"
#include "platform/runtime/RunningDevice.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/RichTextView.h"
#include "platform/ui/Scale.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace vx::infra {

using namespace platform::ui;

namespace {

QString centered(const QString& message, bool html)
{
    return QStringLiteral("<p align=\"center\">%1</p>").arg(html ? message : message.toHtmlEscaped().replace('\n', QStringLiteral("<br>")));
}

} // namespace

AlertWindow::AlertWindow(QWidget* parent)
    : Component(parent), btnLabel(CaptionDictionary::instance().translate(
                             QStringLiteral("common.infra.popup.command.Close"), QStringLiteral("Close")))
{
    setObjectName(QStringLiteral("alertWindow"));
    setProperty("styleName", QStringLiteral("centeredBorderedBox"));
}

AlertWindow::~AlertWindow() = default;

QImage AlertWindow::warningImage()
{
    static const QImage picture = [] {
        const int size = scaled(36);
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath triangle;
        triangle.moveTo(size / 2.0, size * 0.06);
        triangle.lineTo(size * 0.97, size * 0.92);
        triangle.lineTo(size * 0.03, size * 0.92);
        triangle.closeSubpath();
        p.fillPath(triangle, QColor(0xF5B800));
        p.setPen(QPen(QColor(0xC08A00), size / 24.0));
        p.drawPath(triangle);
        QFont font;
        font.setPixelSize(int(size * 0.55));
        font.setBold(true);
        p.setFont(font);
        p.setPen(QColor(0x333333));
        p.drawText(QRectF(0, size * 0.22, size, size * 0.7), Qt::AlignCenter, QStringLiteral("!"));
        return image;
    }();
    return picture;
}

void AlertWindow::createChildren()
{
    const bool phone = platform::runtime::RunningDevice::isPhone();
    auto* row = new QHBoxLayout(this);
    row->setAlignment(Qt::AlignCenter);
    _image = new ImageView(this);
    _image->setFillMode(ImageView::FillMode::Fit);
    _image->setImage(warningImage());
    _image->setFixedSize(warningImage().size());
    _alertText = new RichTextView(this, phone ? phoneMessageStyle() : RichTextStyle::standard());
    _phoneUI = new QWidget(this);
    _phoneUI->setObjectName(QStringLiteral("phoneUI"));
    auto* column = new QVBoxLayout(_phoneUI);
    column->setContentsMargins(0, 0, 0, 0);
    _contentGroup = new QWidget(_phoneUI);
    _contentGroup->setObjectName(QStringLiteral("contentGroup"));
    column->addWidget(_contentGroup);
    if (phone) {
        // The picture above the message, in one column that fills the window.
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        row->setContentsMargins(0, 0, 0, 0);
        auto* group = new QVBoxLayout(_contentGroup);
        group->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        group->setSpacing(0);
        group->addSpacing(20);
        group->addWidget(_image, 0, Qt::AlignHCenter);
        group->addWidget(_alertText, 0, Qt::AlignHCenter);
        group->addSpacing(70);
        _alertText->setAttribute(Qt::WA_TransparentForMouseEvents); // not selectable
        row->addWidget(_phoneUI);
    } else {
        row->setContentsMargins(scaled(10), 20, scaled(10), scaled(10));
        row->setSpacing(scaled(10));
        _alertText->setFixedWidth(500);
        row->addWidget(_image, 0, Qt::AlignVCenter);
        row->addWidget(_alertText, 0, Qt::AlignVCenter);
        row->addWidget(_phoneUI);
        _phoneUI->hide();
    }
    showMessage();
}

void AlertWindow::resizeEvent(QResizeEvent* event)
{
    Component::resizeEvent(event);
    if (_alertText && _phoneUI && !_phoneUI->isHidden()) {
        // 80 % of the column, at most 400 pixels.
        const int width = qMin(400, int(_contentGroup->width() * 0.8));
        _alertText->setFixedWidth(qMax(1, width));
    }
}

QList<TitleWindowButtonObject> AlertWindow::popupButtons() const
{
    QPointer<AlertWindow> self(const_cast<AlertWindow*>(this));
    return {TitleWindowButtonObject(btnLabel, QIcon(),
                                    [self](Event&) {
                                        if (self)
                                            self->dispatchEvent(CLOSE_EVENT);
                                    },
                                    QStringLiteral("closeBtn"), QStringLiteral("small"), TitleWindowButtonObject::GREEN)};
}

void AlertWindow::setMessage(const QString& message, bool html)
{
    _message = message;
    _html = html;
    showMessage();
}

void AlertWindow::showMessage()
{
    if (!_alertText)
        return;
    if (_phoneUI && !_phoneUI->isHidden())
        _alertText->setHtml(centered(_message, _html));
    else if (_html)
        _alertText->setHtml(_message);
    else
        _alertText->setPlainText(_message);
    updateGeometry();
}

void AlertWindow::setAlternativeImage(const std::any& picture)
{
    if (!_image)
        return;
    if (const auto* address = std::any_cast<QString>(&picture); address && !address->isEmpty()) {
        _image->setSource(*address);
    } else if (const auto* image = std::any_cast<QImage>(&picture); image && !image->isNull()) {
        _image->setImage(*image);
        _image->setFixedSize(image->size());
    }
}

} // namespace vx::infra
