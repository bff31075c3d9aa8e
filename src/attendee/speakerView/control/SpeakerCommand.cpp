/*
 * Turns a SHOW_SPEAKER notification into a request for the speaker popup. The notification table
 * passes the speaker record to showSpeaker, which packs it with the mediator class and the global
 * key and hands the payload to createPopup. What the popup's title bar carries depends on the
 * device: a fixed caption on phones, the speaker's own name, job title and picture elsewhere. The
 * record also travels as the payload's data, from which SpeakerViewMediator fills the view.
 */
#include "attendee/speakerView/control/SpeakerCommand.h"

#include "attendee/infra/AttendeeMediatorNames.h"
#include "attendee/speakerView/SpeakerNotificationNames.h"
#include "attendee/speakerView/view/mediators/SpeakerViewMediator.h"
#include "common/infra/control/PopupPayloads.h"
#include "common/infra/model/CaptionDictionary.h"
#include "common/infra/view/popup/TitleWindowAttendeeSkin.h"
#include "platform/mvc/Facade.h"
#include "platform/mvc/NotificationTable.h"
#include "platform/runtime/RunningDevice.h"
#include "proxy/flashproxy/features/event/pub/EventRecords.h"
#include "proxy/flashproxy/infra/data/InfraRecords.h"

namespace vx::attendee::speakerView {

const platform::mvc::NotificationTable<SpeakerCommand>& SpeakerCommand::notifications()
{
    using Self = SpeakerCommand;
    using Notification = platform::mvc::Notification;
    // Built once and shared by all instances, which is why the handlers receive the command as
    // self. Names without an entry fall through to BaseSimpleCommand.
    static const auto table =
        platform::mvc::NotificationTable<Self>()
            .on(SpeakerNotificationNames::SHOW_SPEAKER, &Self::showSpeaker)
            .otherwise([](Self& self, const Notification& n) { self.BaseSimpleCommand::execute(n); });
    return table;
}

QString SpeakerCommand::tabletTitle(const QString& name, const QString& jobTitle)
{
    // Escaping keeps markup characters in a name or job title as plain text: "A&B" becomes
    // "A&amp;B" inside the first span. An empty job title still yields its paragraph.
    return QStringLiteral("<p><span style=\"font-size:%1px\">%2</span></p><p><span style=\"font-size:%3px\">%4</span></p>")
        .arg(infra::TitleWindowStyle::standard().markupTitleSize)
        .arg(name.toHtmlEscaped())
        .arg(infra::TitleWindowStyle::standard().markupSubtitleSize)
        .arg(jobTitle.toHtmlEscaped());
}

void SpeakerCommand::showSpeaker(const std::shared_ptr<flashproxy::event::SpeakerFDTO>& speaker)
{
    auto payload = std::make_shared<infra::PopupNotificationPayload>();
    payload->mediatorClass = infra::MediatorClass::of<SpeakerViewMediator>();
    payload->mediatorClassName = AttendeeMediatorNames::SPEAKER_MEDIATOR;
    payload->pk = infra::EntityPK(globalPK());
    payload->data = speaker;
    if (platform::runtime::RunningDevice::isPhone()) {
        payload->title = infra::CaptionDictionary::instance().translate(QStringLiteral("mobile.phone.speaker.info"),
                                                                        QStringLiteral("Speaker Info"));
    } else {
        const auto text = [](const std::shared_ptr<flashproxy::MultilingualTextFDTO>& t) {
            return t ? t->displayName : QString();
        };
        // A null speaker or a missing text gives empty strings, so the title markup is built in
        // every case. Without an imageLogo, iconSource keeps its default.
        payload->title = tabletTitle(speaker ? text(speaker->name) : QString(), speaker ? text(speaker->title) : QString());
        if (speaker && speaker->imageLogo)
            payload->iconSource = addStaticUrl(speaker->imageLogo->url);
    }
    createPopup(payload);
}

} // namespace vx::attendee::speakerView
