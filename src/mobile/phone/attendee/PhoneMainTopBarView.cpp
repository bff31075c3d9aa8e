/*
 * Runs the phone's main top bar, whose parts come and go while it is in use. Code elsewhere shows
 * or hides the parts through the accessors; the event filter notices the change and calls
 * layoutBar, which also runs on each resize. layoutBar packs the shown buttons from the left, puts
 * the call-out at the right and gives the title and logo the same centred rectangle. Clicks on the
 * menu and back buttons and releases on the call-out are sent on as events of the bar.
 */
#include "mobile/phone/attendee/PhoneMainTopBarView.h"

#include "common/infra/model/CaptionDictionary.h"
#include "common/infra/view/style/AttendeePalette.h"
#include "mobile/phone/PhoneLook.h"
#include "mobile/phone/TriangleFacingRight.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/Scale.h"
#include "platform/ui/style/TextRamp.h"

#include <QEvent>

namespace vx::mobile {

using namespace platform::ui;

const PhoneMainTopBarStyle& PhoneMainTopBarStyle::standard()
{
    // Made once, on the first call; later changes of the look or palette do not reach it.
    static const PhoneMainTopBarStyle style = [] {
        PhoneMainTopBarStyle st;
        st.bar = {.height = scaled(44),
                  .minimumWidth = scaled(320),
                  .padding = scaled(4),
                  .buttonSize = scaled(40),
                  .top = phoneLook().hoodTop,
                  .bottom = phoneLook().hoodBottom,
                  .glyph = phoneLook().iconWhite};
        st.nowLiveWidth = scaled(90);
        st.title = LabelStyle::text(textRamp().callout(QFont::Bold), infra::attendeePalette().phoneTopBarText, false,
                                    Qt::AlignCenter);
        st.nowLive = LabelStyle::text(textRamp().bold(), infra::attendeePalette().liveStatus, false,
                                      Qt::AlignRight | Qt::AlignVCenter);
        return st;
    }();
    return style;
}

PhoneMainTopBarView::PhoneMainTopBarView(const PhoneMainTopBarStyle& style, QWidget* parent)
    : PhoneTopBar(style.bar, parent), _st(style),
      _menuButton(glyphButton(QStringLiteral("menuButton"), style.menuGlyph)),
      _backButton(glyphButton(QStringLiteral("backButton"), style.backGlyph)),
      _settingButton(glyphButton(QStringLiteral("settingButton"), style.settingsGlyph)),
      _titleDisplay(new Label(this)), _mobileLogoImage(new ImageView(this)), _nowLiveGroup(new QWidget(this))
{
    setObjectName(QStringLiteral("phoneMainTopBar"));
    _titleDisplay->setObjectName(QStringLiteral("titleDisplay"));
    _mobileLogoImage->setObjectName(QStringLiteral("mobileLogoImage"));
    _nowLiveGroup->setObjectName(QStringLiteral("nowLiveGroup"));
    _titleDisplay->setSkinClass(SkinClass::of<LabelSkin>(_st.title));
    _mobileLogoImage->setFillMode(ImageView::FillMode::Fit);
    _mobileLogoImage->hide();
    auto* nowLive = new Label(infra::CaptionDictionary::instance().translate(
                                  QStringLiteral("conferenceHall.status.nowLive"), QStringLiteral("Now Live")),
                              _nowLiveGroup);
    nowLive->setObjectName(QStringLiteral("nowLive"));
    nowLive->setSkinClass(SkinClass::of<LabelSkin>(_st.nowLive));
    // The label and the arrow let the mouse through, so a release lands on the group itself, the
    // widget that the event filter compares with.
    nowLive->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* arrow = new TriangleFacingRight(_nowLiveGroup);
    arrow->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The group is a plain QWidget without a click event, so its releases and its showing and
    // hiding are both caught by the filter.
    _nowLiveGroup->installEventFilter(this);
    _nowLiveGroup->hide();
    _settingButton->hide();
    _backButton->hide();
    // Without the filter on these parts, showing the back button, for example, would leave it at
    // its old place until the next resize.
    for (QWidget* w : std::initializer_list<QWidget*>{_menuButton, _backButton, _settingButton, _mobileLogoImage})
        w->installEventFilter(this);
    _menuButton->addEventListener(QString::fromLatin1(Button::CLICK), this,
                                  [this](Event&) { dispatchEvent(PHONE_MENU_BUTTON_CLICK); });
    _backButton->addEventListener(QString::fromLatin1(Button::CLICK), this,
                                  [this](Event&) { dispatchEvent(PHONE_BACK_BUTTON_CLICK); });
}

PhoneMainTopBarView::~PhoneMainTopBarView() = default;

bool PhoneMainTopBarView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == _nowLiveGroup && event->type() == QEvent::MouseButtonRelease)
        dispatchEvent(NOW_LIVE_BUTTON_CLICK);
    // Qt sends these two when a child's own shown state changes, even while the bar itself is not
    // on screen, so the layout is right before the bar first appears.
    if (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent)
        layoutBar();
    return Component::eventFilter(watched, event);
}

void PhoneMainTopBarView::resizeEvent(QResizeEvent* event)
{
    Component::resizeEvent(event);
    layoutBar();
}

void PhoneMainTopBarView::layoutBar()
{
    const int h = height(), b = _st.bar.buttonSize, y = (h - b) / 2;
    int left = _st.bar.padding;
    for (Button* button : {_menuButton, _backButton, _settingButton}) {
        // isHidden() tells the button's own state, not whether the bar is visible. A hidden button
        // takes no room: with padding 4 and size 40, the menu button alone leaves left at 48, and
        // two buttons leave it at 92.
        if (button->isHidden())
            continue;
        button->setGeometry(left, y, b, b);
        left += b + _st.bar.padding;
    }
    int right = width() - _st.bar.padding;
    if (!_nowLiveGroup->isHidden()) {
        const int w = _st.nowLiveWidth;
        right -= w;
        _nowLiveGroup->setGeometry(right, 0, w, h);
        // The constructor puts the triangle and the label into the group, and this layout depends
        // on both being there.
        auto* arrow = _nowLiveGroup->findChild<TriangleFacingRight*>();
        auto* label = _nowLiveGroup->findChild<Label*>();
        const QSize a = arrow->sizeHint();
        arrow->setGeometry(w - a.width(), (h - a.height()) / 2, a.width(), a.height());
        label->setGeometry(0, 0, w - a.width() - _st.bar.padding, h);
    }
    // The title and the logo are centred on the bar, within what is left.
    const int side = std::max(left, width() - right);
    const QRect middle(side, 0, std::max(0, width() - 2 * side), h);
    _titleDisplay->setGeometry(middle);
    _mobileLogoImage->setGeometry(middle.adjusted(0, _st.bar.padding, 0, -_st.bar.padding));
}

} // namespace vx::mobile
