#include "common/infra/view/windows/AlertWindow.h"
#include "common/infra/view/windows/PhoneMessageColumn.h"

#include "common/infra/model/CaptionDictionary.h"
#include "platform/runtime/RunningDevice.h"
#include "platform/ui/Icon.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RichTextView.h"


namespace vx::infra {

using namespace platform::ui;

namespace {

QString centered(const QString& message, bool html)
{
    return QStringLiteral("<p align=\"center\">%1</p>").arg(html ? message : message.toHtmlEscaped().replace('\n', QStringLiteral("<br>")));
}

} // namespace

AlertWindow::AlertWindow(QWidget* parent, const AlertWindowStyle& style)
    : Component(parent),
      btnLabel(CaptionDictionary::instance().translate(QStringLiteral("common.infra.popup.command.Close"),
                                                       QStringLiteral("Close"))),
      _st(style)
{
    setObjectName(QStringLiteral("alertWindow"));
    setProperty("styleName", QStringLiteral("centeredBorderedBox"));
}

AlertWindow::~AlertWindow() = default;

QImage AlertWindow::warningImage(const WarningPictureStyle& st)
{
    const Icon picture({{st.fillFile, st.fill}, {st.strokeFile, st.stroke}, {st.markFile, st.mark}});
    return picture.image(QSize(st.size, st.size));
}

void AlertWindow::createChildren()
{
    const bool phone = platform::runtime::RunningDevice::isPhone();
    const QImage warning = warningImage(_st.warning);
    _image = new ImageView(this);
    _image->setFillMode(ImageView::FillMode::Fit);
    _image->setImage(warning);
    _image->setFixedSize(warning.size());
    _alertText = new RichTextView(this, phone ? _st.phone.text : _st.tabletText);
    // On phones the picture above the message, in one column that fills the window.
    const PhoneMessageColumn column = layOutPhoneMessage(this, _image, _alertText, _st.phone, phone);
    _phoneUI = column.phoneUI;
    _contentGroup = column.contentGroup;
    if (!phone) {
        Stack::row(this, _st.tablet)
            .add(_image, Qt::AlignVCenter)
            .add(fixedWidth(_alertText, _st.tabletTextWidth), Qt::AlignVCenter)
            .add(_phoneUI);
        _phoneUI->hide();
    }
    showMessage();
}

void AlertWindow::resizeEvent(QResizeEvent* event)
{
    Component::resizeEvent(event);
    if (_alertText && _phoneUI && !_phoneUI->isHidden()) {
        // The column fills the view; its layout may not have followed yet.
        fixedWidth(_alertText, phoneMessageWidth(_st.phone, width()));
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

void AlertWindow::setAlternativeImage(const AlertPicture& picture)
{
    if (!_image)
        return;
    if (const auto* address = std::get_if<QString>(&picture); address && !address->isEmpty()) {
        _image->setSource(*address);
    } else if (const auto* image = std::get_if<QImage>(&picture); image && !image->isNull()) {
        _image->setImage(*image);
        _image->setFixedSize(image->size());
    }
}

} // namespace vx::infra
