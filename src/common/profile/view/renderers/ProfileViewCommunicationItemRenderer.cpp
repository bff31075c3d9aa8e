/*
 * Draws one way of contact as a row with a picture and a label, and turns a click on it into an
 * event. setData stores the option and fill derives from its type the text, the picture and the
 * event name kept in _event. tap reads nothing but that name, so an empty one is what makes a row
 * silent. Each fill starts from a cleared row, which lets one renderer take option after option.
 */
#include "common/profile/view/renderers/ProfileViewCommunicationItemRenderer.h"

#include "common/infra/model/CaptionDictionary.h"
#include "common/infra/view/style/AttendeePalette.h"
#include "platform/ui/Divider.h"
#include "platform/ui/Icon.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Scale.h"
#include "platform/ui/style/Derive.h"
#include "proxy/flashproxy/features/user/pub/UserRecords.h"

#include <QMouseEvent>

namespace vx::common::profile {

using namespace platform::ui;

namespace {

using infra::caption;

} // namespace

const ProfileCommunicationRowStyle& ProfileCommunicationRowStyle::standard()
{
    // Built on the first call and kept for the run, so the sizes are scaled once. Renderers hold a
    // reference to their style, and a style passed in by a caller has to outlive them in the same
    // way.
    static const ProfileCommunicationRowStyle style{.height = scaled(30), .iconSize = scaled(20), .spacing = scaled(8),
                                                    .padding = scaled(QMargins(6, 0, 6, 0)),
                                                    .linkedIn = Icon(QStringLiteral(":/assets/common/profile/linkedin.svg"))};
    return style;
}

ProfileViewCommunicationItemRenderer::ProfileViewCommunicationItemRenderer(QWidget* parent,
                                                                           const ProfileCommunicationRowStyle& style)
    : Component(parent), _st(style)
{
    setCursor(Qt::PointingHandCursor);
}

ProfileViewCommunicationItemRenderer::~ProfileViewCommunicationItemRenderer() = default;

void ProfileViewCommunicationItemRenderer::createChildren()
{
    _itemGroup = new QWidget(this);
    _itemGroup->setObjectName(QStringLiteral("itemGroup"));
    _itemGroup->setFixedHeight(_st.height);
    // The group covers the row; letting the mouse through it brings the release to the renderer's
    // own mouseReleaseEvent.
    _itemGroup->setAttribute(Qt::WA_TransparentForMouseEvents);
    _itemImage = new ImageView(_itemGroup);
    _itemImage->setFixedSize(_st.iconSize, _st.iconSize);
    _itemLabel = new Label(_itemGroup);
    _itemLabel->setStyle(
        derive(LabelStyle::standard(), [](LabelStyle& st) { st.color = infra::attendeePalette().link; }));
    Stack::row(_itemGroup, {.padding = _st.padding, .spacing = _st.spacing, .align = Qt::AlignVCenter})
        .add(_itemImage)
        .fill(_itemLabel);
    _separator = new Divider(infra::attendeePalette().profileRowSeparator, this);
    _separator->setObjectName(QStringLiteral("separator"));
    Stack::column(this, {}).add(_itemGroup).add(_separator);
}

void ProfileViewCommunicationItemRenderer::setData(
    const std::shared_ptr<flashproxy::user::UserCommunicationOptionFDTO>& option, bool isLast)
{
    // Has to come first: the separator, label and picture used below are null until createChildren
    // has run.
    initialize();
    _option = option;
    _separator->setVisible(!isLast);
    fill();
}

void ProfileViewCommunicationItemRenderer::fill()
{
    // Undoes what the former option left behind. The picture is shown again because a
    // "SEND_MESSAGE" row hides it, and a Skype row filled after that would otherwise lack its
    // icon.
    _event.clear();
    _itemLabel->setText({});
    _itemImage->setImage({});
    _itemImage->show();
    // Returns with _event still empty, so a click on a missing or disabled option does nothing.
    if (!_option || !_option->enabled) {
        _itemGroup->hide();
        return;
    }
    _itemGroup->show();
    const QString& type = _option->commType;
    if (type == QLatin1String("SKYPE")) {
        _itemLabel->setText(caption("common.profile.skype", "Skype"));
        _itemImage->setImage(Icon(Icon::assetPath(QStringLiteral("assets/common/profile/Icon_Skype.png")))
                                 .image(QSize(_st.iconSize, _st.iconSize)));
        _event = SKYPE_CLICKED;
    } else if (type == QLatin1String("SEND_MESSAGE")) {
        _itemLabel->setText(caption("networking.send.message.label", "Send a message"));
        _itemImage->hide();
        _event = MESSAGE_CLICKED;
    } else if (type == LINKED_IN_ITEM) {
        _itemLabel->setText(caption("common.profile.linked.in", "View Profile"));
        _itemImage->setImage(_st.linkedIn.image(QSize(_st.iconSize, _st.iconSize)));
        _event = LINKEDIN_CLICKED;
    } else {
        // An unknown type ends like a disabled option: no content and no event.
        _itemGroup->hide();
    }
}

void ProfileViewCommunicationItemRenderer::tap()
{
    if (_event.isEmpty())
        return;
    Event event(_event, true);
    dispatchEvent(event);
}

void ProfileViewCommunicationItemRenderer::mouseReleaseEvent(QMouseEvent* event)
{
    // The widget that got the press also gets the release, even outside its bounds. Dragging off
    // the row before letting go therefore cancels the tap.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        tap();
}

} // namespace vx::common::profile
