/*
 * Turns the share settings into clickable rows, shows them in a popup above a button, and reports
 * taps as events. shareRows() makes one data object per enabled network, ShareList builds a
 * renderer from each, and a finished left click on a renderer dispatches that row's event name,
 * bubbling. SharePopupAnchor ties the list to the button: shareButtonClicked() rebuilds the rows,
 * then shows or hides the popup by the button's selected state. While the popup is shown, an
 * application-wide event filter looks for presses elsewhere. The button's selection must be set
 * before shareButtonClicked() is called, since that is what decides the branch.
 */
#include "attendee/networking/view/components/share/ShareList.h"

#include "attendee/infra/view/components/events/ShareEventConstants.h"
#include "common/infra/model/CaptionDictionary.h"
#include "common/infra/view/popup/PopupCommand.h"
#include "common/infra/view/style/AttendeePalette.h"
#include "platform/ui/Button.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Scale.h"
#include "platform/ui/style/TextRamp.h"
#include "platform/ui/Shapes.h"
#include "platform/ui/StageHost.h"

#include <QApplication>
#include <QEnterEvent>
#include <QLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace vx::attendee::networking {

using namespace platform::ui;

namespace {

// Asks the dictionary on every call and keeps nothing, so captions are as recent as the last
// shareRows().
QString caption(const QString& key, const QString& text)
{
    return infra::CaptionDictionary::instance().translate(key, text);
}

} // namespace

// The order of the checks is the order on screen. With e-mail and Twitter enabled the result is
// two rows, Twitter first; with nothing enabled it is an empty list.
QList<ShareListDataObject> shareRows(const ShareSettings& s)
{
    const ShareListItemRendererStyle& st = ShareListItemRendererStyle::standard();
    QList<ShareListDataObject> rows;
    if (s.isShareFacebookEnabled)
        rows.append({caption(QStringLiteral("attendee.networking.facebook"), QStringLiteral("Facebook")),
                     st.facebook, ShareEventConstants::FACEBOOK_EVENT});
    if (s.isShareTwitterEnabled)
        rows.append({caption(QStringLiteral("webcast.twitter.button"), QStringLiteral("Twitter")),
                     st.twitter, ShareEventConstants::TWITTER_EVENT});
    if (s.isShareLinkedInEnabled)
        rows.append({caption(QStringLiteral("attendee.networking.linkedin"), QStringLiteral("LinkedIn")),
                     st.linkedIn, ShareEventConstants::LINKEDIN_EVENT});
    if (s.isShareGooglePlusInEnabled)
        rows.append({caption(QStringLiteral("attendee.networking.google.plus"), QStringLiteral("Google+")),
                     st.googlePlus, ShareEventConstants::GOOGLE_PLUS_EVENT});
    if (s.isShareWeiboEnabled)
        rows.append({caption(QStringLiteral("webcast.weibo.button"), QStringLiteral("Weibo")),
                     st.weibo, ShareEventConstants::WEIBO_EVENT});
    if (s.isShareMailButtonEnabled)
        rows.append({caption(QStringLiteral("attendee.networking.mail"), QStringLiteral("Email")),
                     st.mail, ShareEventConstants::MAIL_EVENT});
    return rows;
}

// Has to hold every event name shareRows() can put in a row: SharePopupAnchor listens for these
// types, and a type left out would not be passed on to an owner outside the popup. The order here
// has no effect on the rows.
const QStringList& shareEventTypes()
{
    static const QStringList types{ShareEventConstants::FACEBOOK_EVENT, ShareEventConstants::TWITTER_EVENT,
                                   ShareEventConstants::WEIBO_EVENT,    ShareEventConstants::LINKEDIN_EVENT,
                                   ShareEventConstants::MAIL_EVENT,     ShareEventConstants::GOOGLE_PLUS_EVENT};
    return types;
}

const ShareListItemRendererStyle& ShareListItemRendererStyle::standard()
{
    const infra::AttendeePalette& p = infra::attendeePalette();
    // Built on the first call and kept until exit, so later changes of palette, scale or font do
    // not reach it. Designated initializers must follow the order in which the struct declares its
    // fields.
    static const ShareListItemRendererStyle style{
        .height = scaled(40),
        .contentLeft = unscaled(30),
        .labelPadding = unscaled(QMargins(20, 20, 20, 20)),
        .iconSize = scaled(QSize(20, 20)),
        .cornerRadius = unscaled(6),
        .font = textRamp().title(),
        .text = p.shareRowText,
        .normal = p.shareRowFill,
        .hovered = p.shareRowHovered,
        .selected = p.shareRowSelected,
        .facebook = Icon(QStringLiteral(":/assets/attendee/networking/people/share_facebook.svg"), p.shareFacebook),
        .twitter = Icon(QStringLiteral(":/assets/attendee/networking/people/share_twitter.svg"), p.shareTwitter),
        .linkedIn = Icon(QStringLiteral(":/assets/attendee/networking/people/share_linkedin.svg"), p.shareLinkedIn),
        .googlePlus = Icon(QStringLiteral(":/assets/attendee/networking/people/share_googleplus.svg"), p.shareGooglePlus),
        .weibo = Icon(QList<Icon::Layer>{{QStringLiteral(":/assets/attendee/networking/people/Icon_Weibo.svg"), p.shareWeiboRed},
                                         {QStringLiteral(":/assets/attendee/networking/people/Icon_Weibo_spark.svg"), p.shareWeiboGold}}),
        .mail = Icon(QStringLiteral(":/assets/attendee/networking/people/share_mail.svg"), p.shareMail),
    };
    return style;
}

// The style is held by reference, so a style passed in has to outlive the row; standard() returns
// a static one. WA_Hover makes Qt repaint the row when the pointer enters or leaves.
ShareListItemRenderer::ShareListItemRenderer(QWidget* parent, const ShareListItemRendererStyle& style)
    : Component(parent), _st(style)
{
    setObjectName(QStringLiteral("shareListItemRenderer"));
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);
}

ShareListItemRenderer::~ShareListItemRenderer() = default;

void ShareListItemRenderer::setData(const std::optional<ShareListDataObject>& data)
{
    if (!data)
        return;
    _data = data;
    setAccessibleName(data->label);
    // The width hint depends on the label, so the layout has to ask for it again.
    updateGeometry();
    update();
}

void ShareListItemRenderer::setPlace(bool first, bool last)
{
    _first = first;
    _last = last;
    update();
}

QString ShareListItemRenderer::rowState() const
{
    // Holding the button down wins over hovering, as both flags are normally set during a press.
    if (_down)
        return SELECTED_STATE;
    return _over ? HOVERED_STATE : NORMAL_STATE;
}

QSize ShareListItemRenderer::sizeHint() const
{
    const QFontMetrics metrics(_st.font);
    const int text = _data ? metrics.horizontalAdvance(_data->label) : 0;
    const int width = _st.contentLeft + _st.iconSize.width() + _st.labelPadding.left() + text +
                      _st.labelPadding.right();
    // The taller of the fixed height and the padded caption wins. With a height of 40, paddings of
    // 20 and 20 and a font 24 high, the row asks for 64.
    const int height = std::max(_st.height, metrics.height() + _st.labelPadding.top() + _st.labelPadding.bottom());
    return {width, height};
}

void ShareListItemRenderer::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QString state = rowState();
    const QColor fill = state == SELECTED_STATE ? _st.selected : state == HOVERED_STATE ? _st.hovered : _st.normal;
    // Square corners, then the list's outer ones rounded.
    const qreal radius = _st.cornerRadius;
    const QPainterPath path = roundedEnds(rect(), _first ? radius : 0, _last ? radius : 0);
    p.fillPath(path, fill);
    // A row without data still paints its background.
    if (!_data)
        return;
    const QRect icon(QPoint(_st.contentLeft, (height() - _st.iconSize.height()) / 2), _st.iconSize);
    _data->image.paint(p, icon);
    p.setFont(_st.font);
    p.setPen(_st.text);
    // QRect::right() is the last pixel inside, hence the 1. With the picture at 30 and 20 wide,
    // right() is 49, so with a left padding of 20 the caption starts at 70. In a row 200 wide with
    // 20 on the right, 110 remain for it. The max() keeps a very narrow row from giving a negative
    // width, and a longer caption is elided.
    const QRect text(icon.right() + 1 + _st.labelPadding.left(), 0,
                     std::max(0, width() - icon.right() - 1 - _st.labelPadding.left() - _st.labelPadding.right()),
                     height());
    p.drawText(text, Qt::AlignLeft | Qt::AlignVCenter, p.fontMetrics().elidedText(_data->label, Qt::ElideRight,
                                                                                  text.width()));
}

void ShareListItemRenderer::enterEvent(QEnterEvent*)
{
    _over = true;
    update();
}

void ShareListItemRenderer::leaveEvent(QEvent*)
{
    _over = false;
    _down = false;
    update();
}

void ShareListItemRenderer::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    _down = true;
    update();
}

void ShareListItemRenderer::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !_down)
        return;
    // The held state is cleared before the event goes out, so listeners find the row no longer
    // selected.
    _down = false;
    update();
    // Qt sends the release to the widget that took the press, even if the pointer has moved off
    // it. The check makes such a drag end without a tap.
    if (_data && rect().contains(event->position().toPoint()))
        dispatchEvent(_data->eventName, true);
}

ShareList::ShareList(QWidget* parent) : Component(parent)
{
    setObjectName(QStringLiteral("shareList"));
    Stack::column(this);
}

ShareList::~ShareList() = default;

// Replaces all the rows; renderer pointers obtained earlier from renderers() dangle after this.
void ShareList::setDataProvider(const QList<ShareListDataObject>& rows)
{
    _rows = rows;
    // Deleting a child widget also takes it out of the layout, so the new rows start from an empty
    // column.
    for (ShareListItemRenderer* r : _renderers)
        delete r;
    _renderers.clear();
    for (int i = 0; i < rows.size(); ++i) {
        auto* row = new ShareListItemRenderer(this);
        row->setData(rows[i]);
        // Of three rows, the first gets (true, false), the middle (false, false) and the last
        // (false, true); a single row gets (true, true).
        row->setPlace(i == 0, i == rows.size() - 1);
        layout()->addWidget(row);
        _renderers.append(row);
        // A child created under a visible parent starts hidden, and layouts skip hidden widgets.
        row->show();
    }
    updateGeometry();
    adjustSize();
}

// As wide as the widest row and as high as all rows together; an empty list gives 0 by 0.
QSize ShareList::sizeHint() const
{
    int width = 0;
    int height = 0;
    for (const ShareListItemRenderer* r : _renderers) {
        width = std::max(width, r->sizeHint().width());
        height += r->sizeHint().height();
    }
    return {width, height};
}

// The owner is also the QObject parent, so the anchor dies with it. The other widgets may go
// earlier, and the QPointers then turn null, which the methods check for.
SharePopupAnchor::SharePopupAnchor(QWidget* popup, ShareList* list, ToggleButton* shareButton, Component* owner)
    : QObject(owner), _popup(popup), _list(list), _button(shareButton), _owner(owner)
{
    if (_popup)
        _popup->hide();
    if (!_list)
        return;
    for (const QString& type : shareEventTypes()) {
        _list->addEventListener(type, this, [this](Event& event) {
            // Tested for each event, not once, because showing the popup can move it to another
            // parent.
            if (!_owner || _owner->isAncestorOf(_list))
                return; // bubbles to the owner by itself
            event.stopPropagation();
            _owner->dispatchEvent(event.type(), true);
        });
    }
}

SharePopupAnchor::~SharePopupAnchor()
{
    if (_filtering)
        qApp->removeEventFilter(this);
}

bool SharePopupAnchor::isDisplayed() const
{
    return _popup && _popup->isVisible();
}

// The rows are rebuilt on hiding as well as on showing. Without a button the popup counts as not
// wanted and is hidden.
void SharePopupAnchor::shareButtonClicked()
{
    const bool show = _button && _button->isSelected();
    if (_list)
        _list->setDataProvider(shareRows(_settings));
    if (!_popup)
        return;
    if (show) {
        // Over the application's stage, where the popups stand.
        QWidget* host = infra::PopupCommand::popupHost();
        if (!host && _button)
            host = _button->window();
        // setParent() hides the widget, so show() has to come later. Sizing comes before placing
        // because placePopup() reads the popup's width and height.
        if (host && _popup->parentWidget() != host)
            _popup->setParent(host);
        _popup->adjustSize();
        placePopup();
        _popup->show();
        _popup->raise();
        if (!_filtering) {
            qApp->installEventFilter(this);
            _filtering = true;
        }
    } else {
        _popup->hide();
        if (_filtering) {
            qApp->removeEventFilter(this);
            _filtering = false;
        }
    }
}

void SharePopupAnchor::placePopup()
{
    if (!_popup || !_button || !_popup->parentWidget())
        return;
    QWidget* host = _popup->parentWidget();
    // mapTo() needs the host to be an ancestor of the button. With the button's top right corner
    // at (880, 520), a popup of 300 by 200 goes to (580, 320).
    const QPoint buttonTopRight = _button->mapTo(host, QPoint(_button->width(), 0));
    QPoint at(buttonTopRight.x() - _popup->width(), buttonTopRight.y() - _popup->height());
    // The inner max() keeps the upper bound from falling below 0 when the popup is larger than the
    // host, as std::clamp needs ordered bounds; such a popup starts at 0.
    at.setX(std::clamp(at.x(), 0, std::max(0, host->width() - _popup->width())));
    at.setY(std::clamp(at.y(), 0, std::max(0, host->height() - _popup->height())));
    _popup->move(at);
}

bool SharePopupAnchor::eventFilter(QObject* watched, QEvent* event)
{
    // A press on the window that draws the stage comes again as a press on
    // the stage widget under it: only that one tells whether it is outside.
    // Closing on the first would take the list away before the stage's
    // press, which then goes to whatever lies beneath the list.
    if (event->type() == QEvent::MouseButtonPress && isDisplayed() && !StageHost::isHostSurface(watched)) {
        auto* widget = qobject_cast<QWidget*>(watched);
        const bool inPopup = widget && (widget == _popup || _popup->isAncestorOf(widget));
        // A press on the button must not close the popup here: the selection would be cleared, and
        // the click that follows would set it again and reopen the popup.
        const bool onButton = widget && _button && (widget == _button || _button->isAncestorOf(widget));
        if (widget && !inPopup && !onButton)
            pressedOutside();
    }
    // The base filter returns false, so the press still reaches its target after closing the
    // popup.
    return QObject::eventFilter(watched, event);
}

void SharePopupAnchor::pressedOutside()
{
    // Deselecting first sends shareButtonClicked() into its hiding branch.
    if (_button)
        _button->setSelected(false);
    shareButtonClicked();
}

} // namespace vx::attendee::networking
