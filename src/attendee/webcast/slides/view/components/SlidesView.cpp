#include "attendee/webcast/slides/view/components/SlidesView.h"

#include "attendee/webcast/slides/view/components/SmartSlideImage.h"
#include "common/infra/view/style/AttendeePalette.h"
#include "platform/runtime/RunningDevice.h"

#include <QMouseEvent>
#include <QPainter>

namespace vx::attendee::webcast {

namespace {

// The built-in picture of a webcast without decks: a speaker at a lectern.
class SpeakerPicture : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const auto& palette = infra::attendeePalette();
        painter.fillRect(rect(), palette.titleBar);
        const qreal unit = qMin(width(), height()) / 10.0;
        const QPointF centre(width() / 2.0, height() / 2.0);
        painter.setPen(Qt::NoPen);
        painter.setBrush(palette.accentLight);
        painter.drawEllipse(centre + QPointF(0, -2.2 * unit), 1.1 * unit, 1.1 * unit);
        painter.drawRoundedRect(QRectF(centre.x() - 2 * unit, centre.y() - 0.8 * unit, 4 * unit, 2.4 * unit), unit, unit);
        painter.setBrush(palette.accent);
        painter.drawRect(QRectF(centre.x() - 2.4 * unit, centre.y() + 0.8 * unit, 4.8 * unit, 2.6 * unit));
    }
};

} // namespace

SlidesView::SlidesView(QWidget* parent) : Component(parent)
{
    setObjectName(QStringLiteral("slides"));
}

SlidesView::~SlidesView() = default;

void SlidesView::createChildren()
{
    _mainGroup = new QWidget(this);
    _mainGroup->setObjectName(QStringLiteral("mainGroup"));
    _mainGroup->setAttribute(Qt::WA_TransparentForMouseEvents);
    _image = new SmartSlideImage(_mainGroup);
    _whiteBoard = new QWidget(this);
    _whiteBoard->setObjectName(QStringLiteral("whiteBoard"));
    _whiteBoard->setAttribute(Qt::WA_TransparentForMouseEvents);
    _slidesPlaceholder = new SpeakerPicture(this);
    _slidesPlaceholder->setObjectName(QStringLiteral("slidesPlaceholder"));
    _slidesPlaceholder->hide();
    const QPointer<SlidesView> self(this);
    const auto done = [self](platform::ui::Event&) {
        if (self)
            self->loaded();
    };
    _image->addEventListener(SmartSlideImage::COMPLETE, this, done);
    _image->addEventListener(SmartSlideImage::IO_ERROR, this, done);
    place();
}

void SlidesView::setCurrentSlide(const QString& address)
{
    if (!platform::runtime::RunningDevice::isPhone())
        show();
    if (_image)
        _image->setSource(address);
}

void SlidesView::loaded()
{
    place();
    dispatchEvent(SLIDE_LOADED);
    // Every new slide starts unzoomed.
    _zoom = 1;
}

int SlidesView::slideWidth() const
{
    return _image ? _image->internalWidth() : 0;
}

int SlidesView::slideHeight() const
{
    return _image ? _image->internalHeight() : 0;
}

void SlidesView::setIsVerticallyCentered(bool centred)
{
    _verticallyCentered = centred;
    place();
}

void SlidesView::setWhiteBoard(QWidget* board)
{
    if (_whiteBoard && _whiteBoard != board && _whiteBoard->objectName() == QLatin1String("whiteBoard")
        && _whiteBoard->parentWidget() == this)
        delete _whiteBoard.data();
    _whiteBoard = board;
    if (board) {
        board->setParent(this);
        board->show();
        board->raise();
    }
    place();
}

void SlidesView::resizeEvent(QResizeEvent* event)
{
    Component::resizeEvent(event);
    place();
}

void SlidesView::place()
{
    if (!_mainGroup)
        return;
    // The slide keeps its aspect; centred vertically unless full screen.
    QSize area = size();
    if (slideWidth() > 0 && slideHeight() > 0)
        area = QSize(slideWidth(), slideHeight()).scaled(size(), Qt::KeepAspectRatio);
    const int x = (width() - area.width()) / 2;
    const int y = _verticallyCentered ? (height() - area.height()) / 2 : 0;
    _mainGroup->setGeometry(x, y, area.width(), area.height());
    _image->setGeometry(_mainGroup->rect());
    if (_whiteBoard)
        _whiteBoard->setGeometry(_mainGroup->geometry());
    _slidesPlaceholder->setGeometry(rect());
    if (_slidesPlaceholder->isVisible())
        _slidesPlaceholder->raise();
}

void SlidesView::mouseDoubleClickEvent(QMouseEvent* event)
{
    Component::mouseDoubleClickEvent(event);
    dispatchEvent(DOUBLE_TAP_SLIDES, true);
}

} // namespace vx::attendee::webcast
