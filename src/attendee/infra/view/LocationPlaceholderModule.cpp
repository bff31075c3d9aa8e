#include "attendee/infra/view/LocationPlaceholderModule.h"

#include "attendee/infra/AttendeeNotificationNames.h"
#include "common/infra/ApplicationFacade.h"
#include "common/infra/model/CaptionDictionary.h"
#include "common/infra/model/ChangeLocationPayload.h"
#include "platform/ui/Label.h"
#include "platform/ui/Scale.h"
#include "platform/ui/style/Derive.h"

#include <QResizeEvent>

namespace vx::attendee {

LocationPlaceholderModule::LocationPlaceholderModule(QWidget* parent) : Component(parent)
{
    setLocation(nullptr);
    // Shown as soon as it is on screen: nothing is loaded for it.
    callLater([] {
        infra::ApplicationFacade::getInstance()->sendNotification(AttendeeNotificationNames::LOCATION_CHANGED,
                                                                  std::shared_ptr<MobileLocationChangedPayload>());
    });
}

LocationPlaceholderModule::~LocationPlaceholderModule() = default;

void LocationPlaceholderModule::setLocation(const std::shared_ptr<infra::ChangeLocationPayload>& location)
{
    const QString named = location ? location->locationType + QLatin1Char(' ') + location->locationPK : QString();
    _text = infra::CaptionDictionary::instance().translate(
        QStringLiteral("mobile.vx.location.not.available"),
        QStringLiteral("This location is not available in this version: {0}"), {named});
    if (_label)
        _label->setText(_text);
}

namespace {

// The name of the location, centred in the stage with a margin around it.
const platform::ui::LabelStyle& placeholderStyle()
{
    static const platform::ui::LabelStyle style =
        platform::ui::derive(platform::ui::LabelStyle::standard(), [](platform::ui::LabelStyle& st) {
            st.alignment = Qt::AlignCenter;
            st.wordWrap = true;
            st.padding = platform::ui::unscaled(QMargins(16, 16, 16, 16));
        });
    return style;
}

} // namespace

void LocationPlaceholderModule::createChildren()
{
    _label = new platform::ui::Label(_text, this);
    _label->setSkinClass(platform::ui::SkinClass::of<platform::ui::LabelSkin>(placeholderStyle()));
    placeLabel();
}

void LocationPlaceholderModule::resizeEvent(QResizeEvent* event)
{
    placeLabel();
    Component::resizeEvent(event);
}

void LocationPlaceholderModule::placeLabel()
{
    if (!_label)
        return;
    // A tablet module is larger than most screens: the text stays in the part
    // that its holder shows.
    QSize shown = size();
    if (const QWidget* holder = parentWidget())
        shown = shown.boundedTo(holder->size());
    _label->setGeometry(QRect(QPoint(), shown));
}

} // namespace vx::attendee
