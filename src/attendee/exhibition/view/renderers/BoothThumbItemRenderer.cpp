/*
 * Draws one booth thumbnail and runs its information popup. Data passes through setData to
 * showLink or showSpacer, which set the size and start the picture; the logos appear when that
 * picture reports it is loaded. The pointer drives the popup: entering the roll-over area starts a
 * timer, the tick opens the popup, and leaving or clicking it starts the fade that ends by hiding
 * it. The two hover flags are shared by the event filter, the timer tick and the end of the
 * fade-in.
 */
#include "attendee/exhibition/view/renderers/BoothThumbItemRenderer.h"

#include "attendee/infra/view/components/ButtonAttendee.h"
#include "common/infra/model/CaptionDictionary.h"
#include "common/infra/view/components/UserImageSmartLoader.h"
#include "platform/runtime/Scheduler.h"
#include "platform/ui/Effect.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "proxy/flashproxy/features/location/pub/LocationRecords.h"
#include "proxy/flashproxy/infra/data/InfraRecords.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace vx::attendee::exhibition {

using platform::ui::Effect;
using platform::ui::ImageView;
using platform::ui::Label;
using platform::ui::Stack;

namespace {

// The popup's card: a rounded, outlined panel.
class PopupCard : public platform::ui::Component {
public:
    PopupCard(const BoothThumbStyle& style, QWidget* parent) : Component(parent), _st(style) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(_st.border, _st.popupBorder));
        p.setBrush(_st.background);
        // A pen is centred on its path, so the rectangle is inset by half its width; otherwise the
        // outer half would be clipped. A border of 2 insets each side by 1.
        const qreal half = _st.popupBorder / 2.0;
        p.drawRoundedRect(QRectF(rect()).adjusted(half, half, -half, -half), _st.popupRadius, _st.popupRadius);
    }

private:
    // Held by reference, so the style must outlive the card; the renderer keeps its own style the
    // same way.
    const BoothThumbStyle& _st;
};

} // namespace

BoothThumbItemRenderer::BoothThumbItemRenderer(QWidget* parent, const BoothThumbStyle& style)
    : Component(parent), _st(style)
{
    _rollOverTimer = platform::runtime::scheduler().createTimer([this] { rollOverTick(); });
    resize(_st.small);
}

// The popup is created without a parent and later belongs to whichever host shows it. If that host
// was destroyed first, the guarded pointer is already null and the delete does nothing.
BoothThumbItemRenderer::~BoothThumbItemRenderer()
{
    // The popup may live in another widget while it shows.
    delete _popupGroup.data();
}

void BoothThumbItemRenderer::createChildren()
{
    _thumbLoader = new ImageView(this);
    _thumbLoader->setObjectName(QStringLiteral("thumbLoader"));
    _thumbLoader->setFillMode(ImageView::FillMode::Fit);
    _thumbLoader->addEventListener(QString::fromLatin1(ImageView::COMPLETE), this,
                                   [this](platform::ui::Event&) { thumbLoaded(); });
    _logoGroup = new QWidget(this);
    _logoGroup->setObjectName(QStringLiteral("logoGroup"));
    _boothLogoImageForSWF = new infra::UserImageSmartLoader(_logoGroup);
    _boothLogoImageForSWF->setObjectName(QStringLiteral("boothLogoImageForSWF"));
    _boothLogoImageForSWF->hide();
    _rollOverArea = new QWidget(this);
    _rollOverArea->setObjectName(QStringLiteral("rollOverArea"));
    _rollOverArea->installEventFilter(this);

    // No parent yet: openPopup picks the host each time it shows the card.
    _popupGroup = new PopupCard(_st, nullptr);
    _popupGroup->setObjectName(QStringLiteral("popupGroup"));
    _popupGroup->resize(_st.popup);
    _popupGroup->hide();
    _popupGroup->installEventFilter(this);
    _boothLogoImage = new infra::UserImageSmartLoader(_popupGroup);
    _boothLogoImage->setObjectName(QStringLiteral("boothLogoImage"));
    _boothLogoImage->setFixedSize(_st.popupLogo);
    _boothLogoImage->setStretch(false);
    _boothLogoImage->hide();
    _boothNameLabel = new Label(_popupGroup);
    _boothNameLabel->setObjectName(QStringLiteral("boothNameLabel"));
    _boothNameLabel->setStyle(_st.name);
    _boothSloganLabel = new Label(_popupGroup);
    _boothSloganLabel->setObjectName(QStringLiteral("boothSloganLabel"));
    _boothSloganLabel->setStyle(_st.slogan);
    _visitBoothBtn = new ButtonAttendee(_popupGroup);
    _visitBoothBtn->setObjectName(QStringLiteral("visitBoothBtn"));
    _visitBoothBtn->setLabel(infra::caption("attendee.search.content.visit.booth", "Visit Booth"));
    // A click anywhere on the popup, its button included, asks for the visit.
    for (QWidget* part : std::initializer_list<QWidget*>{_boothLogoImage, _boothNameLabel, _boothSloganLabel,
                                                          _visitBoothBtn})
        part->setAttribute(Qt::WA_TransparentForMouseEvents);
    Stack::column(_popupGroup, {.padding = _st.popupPadding, .spacing = _st.popupSpacing, .align = {}})
        .add(_boothLogoImage, Qt::AlignHCenter)
        .add(_boothNameLabel)
        .add(_boothSloganLabel)
        .add(_visitBoothBtn, Qt::AlignHCenter);
    _fadeIn = Effect::fade(_popupGroup, 0.0, 1.0, _st.fadeMs, this);
    _fadeOut = Effect::fade(_popupGroup, std::nullopt, 0.0, _st.fadeMs, this);
    connect(_fadeIn, &Effect::finished, this, [this] { fadeInEnded(); });
    // The card is hidden when the fade ends, not when closing begins, so isPopupOpen stays true
    // during the fade-out. The check covers a card destroyed along with its host.
    connect(_fadeOut, &Effect::finished, this, [this] {
        if (_popupGroup)
            _popupGroup->hide();
    });
    // Data may have been set before the children existed, when showData returned without drawing;
    // it is applied here.
    if (_link)
        showLink(_link, _fullSize);
    else
        showSpacer();
}

void BoothThumbItemRenderer::setData(const HallLink& link)
{
    _link = link;
    // The spacer takes the full width.
    _fullSize = !link;
    showData();
}

void BoothThumbItemRenderer::setData(const std::shared_ptr<BoothHallLinkWrapperData>& wrapped)
{
    // A null wrapper and a wrapper around a null item both end as the spacer.
    _link = wrapped ? wrapped->item : nullptr;
    _fullSize = true;
    showData();
}

void BoothThumbItemRenderer::showData()
{
    if (!isCreationComplete())
        return;
    if (_link)
        showLink(_link, _fullSize);
    else
        showSpacer();
}

QSize BoothThumbItemRenderer::baseSize() const
{
    // The spacer mixes two sizes: with a full size of 200x150 and a small one of 120x90 it is
    // 200x90.
    if (!_link)
        return QSize(_st.full.width(), _st.small.height());
    return _fullSize ? _st.full : _st.small;
}

void BoothThumbItemRenderer::setScale(qreal scale)
{
    // Zero or a negative scale falls back to 1. The result is computed from the base size, not the
    // current one, so repeated calls do not accumulate: 200x150 at 0.9 is 180x135 every time.
    _scale = scale > 0 ? scale : 1.0;
    resize((QSizeF(baseSize()) * _scale).toSize());
}

void BoothThumbItemRenderer::showLink(const HallLink& link, bool fullSize)
{
    _fullSize = fullSize;
    _thumbLoaded = false;
    setAttribute(Qt::WA_TransparentForMouseEvents, false);
    setVisible(true);
    _boothNameLabel->setText(link->name ? link->name->displayName : QString());
    _boothSloganLabel->setText(link->slogan ? link->slogan->displayName : QString());
    _boothSloganLabel->setVisible(link->slogan != nullptr);
    _logoUrl = link->boothLogo;
    // The logo shows once the thumbnail has loaded, which a cached picture
    // does at once.
    _boothLogoImage->hide();
    _boothLogoImageForSWF->hide();
    setScale(_scale);
    // Called explicitly because a resize to the same size brings no resize event, yet the
    // full-size flag or the link may have changed.
    place();
    // Must stay last. A cached picture can complete inside this call, and thumbLoaded then needs
    // the new logo address; hiding the logos afterwards would undo what it showed.
    _thumbLoader->setSource(thumbnailPicture(link->thumbnaill));
}

void BoothThumbItemRenderer::showSpacer()
{
    closePopup();
    _thumbLoaded = false;
    _thumbLoader->setSource(QString());
    _boothLogoImage->hide();
    _boothLogoImageForSWF->hide();
    // It keeps a full-size thumbnail's place and takes no pointer.
    setAttribute(Qt::WA_TransparentForMouseEvents, true);
    _thumbLoader->hide();
    setScale(_scale);
    place();
}

void BoothThumbItemRenderer::thumbLoaded()
{
    // A picture may finish after the link was replaced by none; the spacer must not get a logo.
    if (!_link)
        return;
    _thumbLoaded = true;
    // The thumbnail keeps its own colours: the hall link's colour recolours
    // nothing of a picture.
    const bool hasLogo = !_logoUrl.isEmpty();
    // The same logo goes to two loaders, one in the popup and one on the thumbnail. Without an
    // address both are cleared, so a previous booth's logo does not linger.
    _boothLogoImage->setSource(hasLogo ? _logoUrl : QString());
    _boothLogoImageForSWF->setSource(hasLogo ? _logoUrl : QString());
    _boothLogoImage->setVisible(hasLogo);
    _boothLogoImageForSWF->setVisible(hasLogo);
    place();
}

void BoothThumbItemRenderer::resizeEvent(QResizeEvent* event)
{
    place();
    Component::resizeEvent(event);
}

void BoothThumbItemRenderer::place()
{
    // Resizing can happen before createChildren has made the parts.
    if (!_thumbLoader)
        return;
    _thumbLoader->setVisible(_link != nullptr);
    _thumbLoader->setGeometry(rect());
    const QSize logo = ((_fullSize ? QSizeF(_st.logoFull) : QSizeF(_st.logoSmall)) * _scale).toSize();
    // The logo stands at the top of the thumbnail, centred.
    _logoGroup->setGeometry((width() - logo.width()) / 2, 0, logo.width(), logo.height());
    _boothLogoImageForSWF->setGeometry(QRect(QPoint(), logo));
    // A full-size thumbnail reacts in its own scaled area, centred at the top; a small one or a
    // spacer uses the whole widget.
    const QSize area = _fullSize && _link ? (QSizeF(_st.rollOverFull) * _scale).toSize() : size();
    _rollOverArea->setGeometry((width() - area.width()) / 2, 0, area.width(), area.height());
    // Kept above the picture and the logo so that it receives the pointer's enter and leave.
    _rollOverArea->raise();
}

bool BoothThumbItemRenderer::isPopupOpen() const { return _popupGroup && _popupGroup->isVisible(); }

bool BoothThumbItemRenderer::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == _rollOverArea) {
        if (event->type() == QEvent::Enter) {
            _overArea = true;
            if (_link)
                _rollOverTimer->start(_st.rollOverDelayMs, false);
        } else if (event->type() == QEvent::Leave) {
            // Leaving neither stops the timer nor closes the popup: the tick checks this flag, and
            // the popup may just have opened under the pointer, which then enters the popup
            // instead.
            _overArea = false;
        }
    } else if (watched == _popupGroup.data()) {
        if (event->type() == QEvent::Enter) {
            _overPopup = true;
        } else if (event->type() == QEvent::Leave) {
            _overPopup = false;
            closePopup();
        } else if (event->type() == QEvent::MouseButtonRelease) {
            auto* release = static_cast<QMouseEvent*>(event);
            if (release->button() == Qt::LeftButton)
                visit();
            // Press and release are both consumed, whatever the button, so they do not travel on
            // to the widgets behind the popup. A left release asks for the visit.
            return true;
        } else if (event->type() == QEvent::MouseButtonPress) {
            return true;
        }
    }
    return Component::eventFilter(watched, event);
}

void BoothThumbItemRenderer::rollOverTick()
{
    // Stopped on its first tick, so one entry gives one attempt to open.
    _rollOverTimer->stop();
    if (_overArea)
        openPopup();
}

void BoothThumbItemRenderer::openPopup()
{
    // A request during a fade-out is dropped, not queued; the timer has stopped, so another entry
    // into the area is needed.
    if (!_link || !_popupGroup || _fadeOut->isPlaying())
        return;
    QWidget* host = _popupHost ? _popupHost.data() : window();
    // The parent is set before placing, since placePopup works in its coordinates, and before
    // show, since setParent hides a widget.
    if (_popupGroup->parentWidget() != host)
        _popupGroup->setParent(host);
    placePopup();
    _popupGroup->show();
    _popupGroup->raise();
    _fadeIn->play();
}

void BoothThumbItemRenderer::placePopup()
{
    QWidget* host = _popupGroup->parentWidget();
    // Over the thumbnail, its bottom on the thumbnail's; a back-line
    // thumbnail's popup is drawn at full scale, a little left of centre.
    const int shift = _scale < 1.0 ? -_st.backCentreShift : 0;
    QPoint anchor(width() / 2 + shift, height());
    if (host && host != this) {
        // mapTo works towards an ancestor. A host elsewhere in the same window is reached through
        // the window both share.
        if (host->isAncestorOf(this))
            anchor = mapTo(host, anchor);
        else if (host->window() == window())
            anchor = host->mapFrom(window(), mapTo(window(), anchor));
    }
    QRect box(QPoint(), _st.popup);
    box.moveBottom(anchor.y());
    box.moveLeft(anchor.x() - _st.popup.width() / 2);
    // In a host 800 wide, a popup 300 wide anchored at x 700 starts at 550 and is moved back to
    // 500. The inner maximum keeps the upper limit from falling below 0 when the host is smaller
    // than the popup, which then starts at 0.
    if (host) {
        // Kept inside the host.
        box.moveLeft(std::clamp(box.left(), 0, std::max(0, host->width() - box.width())));
        box.moveTop(std::clamp(box.top(), 0, std::max(0, host->height() - box.height())));
    }
    _popupGroup->setGeometry(box);
}

void BoothThumbItemRenderer::fadeInEnded()
{
    // The pointer may have left during the fade-in, and leaving the area does not close the popup
    // by itself, so that case is caught here.
    if (!_overArea && !_overPopup) {
        closePopup();
        return;
    }
    _visitBoothBtn->setFocus();
}

void BoothThumbItemRenderer::closePopup()
{
    if (!isPopupOpen())
        return;
    // A fade-in still playing turns back from where it is.
    if (_fadeIn->isPlaying())
        _fadeIn->stop();
    // A fade-out already running is left alone, so repeated closes do not restart it.
    if (!_fadeOut->isPlaying())
        _fadeOut->play();
}

void BoothThumbItemRenderer::visit()
{
    if (!_link)
        return;
    _overPopup = false;
    if (_fadeIn->isPlaying())
        _fadeIn->stop();
    _fadeOut->play();
    // Sent after the fade-out has started, so listeners find the popup already closing; they can
    // read the booth from data().
    dispatchEvent(VISIT_BOOTH_EVENT, true);
}

} // namespace vx::attendee::exhibition
