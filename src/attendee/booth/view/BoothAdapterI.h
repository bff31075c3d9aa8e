#pragma once

#include "attendee/infra/view/components/BoothMenuButtonData.h"

#include <QList>
#include <QString>
#include <functional>
#include <memory>

QT_BEGIN_NAMESPACE
class QWidget;
QT_END_NAMESPACE

namespace vx::flashproxy::booth {
struct BoothLabelFDTO;
}
namespace vx::flashproxy::messageboard {
struct MessageFDTO;
}
namespace vx::infra {
class UserImageSmartLoader;
}
namespace vx::platform::ui {
class EventDispatcher;
}

namespace vx::attendee {
class BaseAdapter;
struct BaseRefData;
} // namespace vx::attendee

namespace vx::attendee::booth {

class BoothMenu;
class BoothTicker;

// What a booth mediator drives of the adapter over its loaded template (or
// its scripted background). The adapter sends from events() BoothEvent::CLICK
// for stand entries, "OpenKiosk" for its Information button and an event
// named after a label type for a row of its information list.
class BoothAdapterI {
public:
    using Entries = BoothMenuButtonData::Children;
    using Labels = QList<std::shared_ptr<flashproxy::booth::BoothLabelFDTO>>;
    using Messages = QList<std::shared_ptr<flashproxy::messageboard::MessageFDTO>>;

    static inline const QString OPEN_KIOSK = QStringLiteral("OpenKiosk");

    virtual ~BoothAdapterI() = default;

    virtual platform::ui::EventDispatcher& events() = 0;
    // The greeting's controls; none when the adapter has no greeting of its own.
    virtual BaseAdapter* greetingControls() = 0;

    virtual void setGreetingButton(const QString& caption) = 0;
    virtual void greetingPlayClickHandler() = 0;
    virtual void setForumButtons(const Entries& forums, QWidget* anchor) = 0;
    // Representatives enabled before their online state.
    virtual void setIsRepEnabled(bool enabled) = 0;
    virtual void setIsRepOnline(bool online) = 0;
    virtual void setSloganText(const QString& text) = 0;
    virtual bool isInformationOnLeft() const = 0;
    virtual bool isInformationMenuOpen() const = 0;
    virtual bool isWideMediaWall() const = 0;
    virtual std::shared_ptr<BaseRefData> refData() const = 0;
    // The template id before the information buttons, and those before the button's caption.
    virtual void setTemplateId(int templateId) = 0;
    virtual void setInformationButtons(const Labels& labels, QWidget* group) = 0;
    virtual void setInformationBtn(const QString& caption) = 0;
    virtual void setLogo(const QString& address, infra::UserImageSmartLoader* box) = 0;
    virtual void setTicker(const Messages& messages, BoothTicker* ticker) = 0;
    virtual void setComStandButtons(const Entries& entries, BoothMenu* menu) = 0;
    virtual void repImage(const QString& address) = 0;
    virtual void setForumButtonsBrandingColors(const QString& primary, const QString& secondary) = 0;
    virtual void setInformationButtonsBrandingColors(const QString& primary, const QString& secondary) = 0;
    virtual void setHasGreeting(bool hasGreeting) = 0;
    virtual void setHasJumbotron(bool hasJumbotron) = 0;
    virtual void setJumbotronMeasurements(QWidget* player) = 0;
    virtual void setBrandingColors(const QString& primary, const QString& secondary) = 0;

    // The adapter over a scripted background and the reading of its movie
    // come from the client's BoothParts; without them a booth whose
    // background is scripted shows it as a plain picture. The picture a
    // scripted background shows here, where no movie runs: the picture of
    // the same name (".swf" read as ".jpg", in any letter case).
    static QString scriptedPicture(const QString& movieAddress);
};

} // namespace vx::attendee::booth
