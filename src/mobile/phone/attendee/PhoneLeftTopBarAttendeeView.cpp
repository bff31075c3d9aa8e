#include "mobile/phone/attendee/PhoneLeftTopBarAttendeeView.h"

#include "common/infra/view/components/UserImageSmartLoader.h"
#include "common/infra/view/style/AttendeePalette.h"
#include "mobile/phone/PhoneLook.h"
#include "platform/ui/Button.h"
#include "platform/ui/Icon.h"
#include "platform/ui/Label.h"
#include "platform/ui/Scale.h"

#include <QLinearGradient>
#include <QPainter>

namespace vx::mobile {

using namespace platform::ui;

namespace {

// A gear: a ring with six teeth, faded while held down.
class SettingsGlyphSkin : public Skin {
public:
    explicit SettingsGlyphSkin(QColor colour) : _icon(QStringLiteral(":/assets/mobile/phone/attendee/user_settings.svg"), colour) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setOpacity(skinState() == QLatin1String("down") ? 0.6 : 1.0);
        const qreal side = std::min(width(), height());
        _icon.paint(p, QRectF((width() - side) / 2, (height() - side) / 2, side, side));
    }

private:
    Icon _icon;
};

} // namespace

const PhoneUserBarStyle& PhoneUserBarStyle::standard()
{
    static const PhoneUserBarStyle style = [] {
        PhoneUserBarStyle st;
        st.height = scaled(56);
        st.padding = scaled(8);
        st.pictureSize = scaled(40);
        st.minimumWidth = scaled(200);
        st.settingsSize = scaled(36);
        st.nameFont = scaledFont(15, QFont::Bold);
        st.companyFont = scaledFont(12);
        st.name = infra::attendeePalette().phoneTopBarText;
        st.company = infra::attendeePalette().phoneTopBarCompany;
        st.backgroundTop = phoneLook().hoodTop;
        st.backgroundBottom = phoneLook().hoodBottom;
        st.settingsGlyph = phoneLook().iconWhite;
        return st;
    }();
    return style;
}

PhoneLeftTopBarAttendeeView::PhoneLeftTopBarAttendeeView(const PhoneUserBarStyle& style, QWidget* parent)
    : Component(parent), _st(style), _userImage(new infra::UserImageSmartLoader(this)), _userName(new Label(this)),
      _companyName(new Label(this)), _settingButton(new Button(this))
{
    setObjectName(QStringLiteral("userMenu"));
    _userImage->setObjectName(QStringLiteral("userImage"));
    _userName->setObjectName(QStringLiteral("_userName"));
    _companyName->setObjectName(QStringLiteral("_companyName"));
    _settingButton->setObjectName(QStringLiteral("_settingButton"));
    LabelStyle name = LabelStyle::standard();
    name.font = _st.nameFont;
    name.color = _st.name;
    _userName->setSkinClass(SkinClass::of<LabelSkin>(name));
    LabelStyle company = name;
    company.font = _st.companyFont;
    company.color = _st.company;
    _companyName->setSkinClass(SkinClass::of<LabelSkin>(company));
    _settingButton->setSkinClass(SkinClass::of<SettingsGlyphSkin>(_st.settingsGlyph));
    _settingButton->addEventListener(QString::fromLatin1(Button::CLICK), this,
                                     [this](Event&) { dispatchEvent(SETTING_PHONE_CLICK_EVENT); });
}

PhoneLeftTopBarAttendeeView::~PhoneLeftTopBarAttendeeView() = default;

void PhoneLeftTopBarAttendeeView::setUserImageUrl(const QString& address)
{
    _userImage->setSource(address);
}

void PhoneLeftTopBarAttendeeView::setUserName(const QString& name)
{
    _userName->setText(name);
}

void PhoneLeftTopBarAttendeeView::setUserCompnay(const QString& company)
{
    _companyName->setText(company);
}

QSize PhoneLeftTopBarAttendeeView::sizeHint() const
{
    return QSize(_st.minimumWidth, _st.height);
}

void PhoneLeftTopBarAttendeeView::resizeEvent(QResizeEvent* event)
{
    Component::resizeEvent(event);
    const int h = height();
    _userImage->setGeometry(_st.padding, (h - _st.pictureSize) / 2, _st.pictureSize, _st.pictureSize);
    const int x = 2 * _st.padding + _st.pictureSize;
    const int right = width() - _st.padding - _st.settingsSize;
    _settingButton->setGeometry(right, (h - _st.settingsSize) / 2, _st.settingsSize, _st.settingsSize);
    const int textWidth = std::max(0, right - x - _st.padding);
    _userName->setGeometry(x, h / 2 - _st.nameFont.pixelSize() - 2, textWidth, _st.nameFont.pixelSize() + 4);
    _companyName->setGeometry(x, h / 2 + 2, textWidth, _st.companyFont.pixelSize() + 4);
}

void PhoneLeftTopBarAttendeeView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    QLinearGradient fill(0, 0, 0, height());
    fill.setColorAt(0, _st.backgroundTop);
    fill.setColorAt(1, _st.backgroundBottom);
    p.fillRect(rect(), fill);
}

} // namespace vx::mobile
