#include "common/infra/view/windows/DialogWindow.h"
#include "common/infra/view/windows/PhoneMessageColumn.h"

#include "platform/runtime/RunningDevice.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RichTextView.h"

#include <QLayout>

namespace vx::infra {

using namespace platform::ui;

DialogWindow::DialogWindow(QWidget* parent, const DialogWindowStyle& style) : Component(parent), _st(style)
{
    setObjectName(QStringLiteral("dialogWindow"));
}

DialogWindow::~DialogWindow() = default;

void DialogWindow::setPreferredWidth(int width)
{
    _preferredWidth = width;
    updateGeometry();
}

void DialogWindow::setPreferredHeight(int height)
{
    _preferredHeight = height;
    updateGeometry();
}

QSize DialogWindow::sizeHint() const
{
    QSize hint = Component::sizeHint();
    if (layout() && _preferredWidth >= 0 && _content) {
        // The text wraps at the width that is left beside the picture.
        const QMargins m = layout()->contentsMargins();
        int textWidth = _preferredWidth - m.left() - m.right();
        if (_imageDisplay && !_imageDisplay->isHidden() && _phoneUI->isHidden())
            textWidth -= _imageDisplay->sizeHint().width() + layout()->spacing();
        const int textHeight = _content->heightForWidth(qMax(1, textWidth));
        int imageHeight = _imageDisplay && !_imageDisplay->isHidden() ? _imageDisplay->sizeHint().height() : 0;
        if (_imageHeight >= 0)
            imageHeight = _imageHeight;
        hint.setHeight(m.top() + m.bottom() + qMax(textHeight, imageHeight));
    }
    if (_preferredWidth >= 0)
        hint.setWidth(_preferredWidth);
    if (_preferredHeight >= 0)
        hint.setHeight(_preferredHeight);
    return hint.boundedTo(maximumSize());
}

QSize DialogWindow::minimumSizeHint() const
{
    return _preferredWidth >= 0 ? sizeHint() : Component::minimumSizeHint();
}

void DialogWindow::createChildren()
{
    const bool phone = platform::runtime::RunningDevice::isPhone();
    _imageDisplay = new ImageView(this);
    _imageDisplay->setFillMode(ImageView::FillMode::Fit);
    _imageDisplay->hide();
    _content = new RichTextView(this, phone ? _st.phone.text : _st.tabletText);
    _content->setObjectName(QStringLiteral("content"));
    // On phones it fills the window: the picture above the text in one column.
    const PhoneMessageColumn column = layOutPhoneMessage(this, _imageDisplay, _content, _st.phone, phone);
    _phoneUI = column.phoneUI;
    _contentGroup = column.contentGroup;
    if (phone) {
        _preferredWidth = -1;
        _preferredHeight = -1;
    } else {
        _preferredWidth = _st.tabletWidth;
        Stack::row(this, _st.tablet).add(_imageDisplay, Qt::AlignTop).fill(_content, Qt::AlignTop).add(_phoneUI);
        _phoneUI->hide();
    }
    setContent(_html);
    setImage(_image);
    setImageSize(_imageWidth, _imageHeight);
}

void DialogWindow::resizeEvent(QResizeEvent* event)
{
    Component::resizeEvent(event);
    if (_content && _phoneUI && !_phoneUI->isHidden())
        // The column fills the view; its layout may not have followed yet.
        fixedWidth(_content, phoneMessageWidth(_st.phone, width()));
}

void DialogWindow::setContent(const QString& html)
{
    _html = html;
    if (!_content)
        return;
    const bool phone = _phoneUI && !_phoneUI->isHidden();
    _content->setHtml(phone && !html.isEmpty() ? QStringLiteral("<p align=\"center\">%1</p>").arg(html) : html);
    updateGeometry();
}

QString DialogWindow::contentText() const
{
    return _content ? _content->toPlainText() : QString();
}

void DialogWindow::setImage(const QString& source)
{
    _image = source;
    if (!_imageDisplay)
        return;
    _imageDisplay->setVisible(!source.isEmpty());
    _imageDisplay->setSource(source);
    updateGeometry();
}

void DialogWindow::setImageSize(int width, int height)
{
    _imageWidth = width;
    _imageHeight = height;
    if (!_imageDisplay)
        return;
    if (width >= 0)
        _imageDisplay->setFixedWidth(width);
    if (height >= 0)
        _imageDisplay->setFixedHeight(height);
    updateGeometry();
}

} // namespace vx::infra
