#pragma once

#include "common/infra/view/popup/PopableInterfaces.h"
#include "platform/ui/Component.h"
#include "platform/ui/Icon.h"
#include "platform/ui/Label.h"

#include <QSize>

namespace vx::platform::ui {
class WidgetList;
}
namespace vx::platform::collections {
class ListCollection;
}

namespace vx::attendee::whatsNew {

struct WhatsNewViewStyle {
    QSize subscription;  // the subscription popup
    QMargins padding;
    int spacing = 0;
    int envelope = 0;    // the subscription link's picture
    platform::ui::Icon envelopeIcon;  // ... in the link's colour
    QString windowIconSource;         // the window's title-bar picture
    QString subscribeIconSource;      // the subscription popup's
    int rightGap = 0;    // the list's right constraint while it scrolls
    platform::ui::LabelStyle link;
    platform::ui::LabelStyle linkOver;
    platform::ui::LabelStyle message;   // the busy and nothing-new texts
    platform::ui::LabelStyle paragraph; // the subscription popup's text

    static const WhatsNewViewStyle& standard();
};

// The subscription link: the envelope (while it offers to subscribe) and
// the text; a tap anywhere on it counts.
class WhatsNewSubscribeLink : public platform::ui::Component {
    Q_OBJECT
public:
    static constexpr const char* CLICK = "subscribeLinkClick";

    explicit WhatsNewSubscribeLink(QWidget* parent, const WhatsNewViewStyle& style);
    QWidget* subscribeIcon() const { return _icon; }
    platform::ui::Label* subscribeLabel() const { return _label; }
    // What a tap does, also for tests.
    void tap() { dispatchEvent(QString::fromLatin1(CLICK)); }

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    const WhatsNewViewStyle& _st;
    QWidget* _icon = nullptr;
    platform::ui::Label* _label = nullptr;
};

// The What's New window's content: the subscription link above one of three
// states, a busy text, the list of sections and rows, or a text saying that
// nothing is new. The list mixes section titles (texts) with the content
// lists' records, each in its own row kind; it keeps no selection. No window
// buttons.
class WhatsNewAttendeeView : public platform::ui::Component, public infra::PopableComponentI {
    Q_OBJECT
public:
    static inline const QString SEARCHING = QStringLiteral("searching");
    static inline const QString RESULTS = QStringLiteral("results");
    static inline const QString NO_RESULTS = QStringLiteral("no_results");
    static inline const QString SUBSCRIBE_UNSUBSCRIBE_CLICKED = QStringLiteral(
        "subscribeUnsubscribeClicked_com.kestrova.attendee.whatsNew.view.components.WhatsNewAttendeeView");

    explicit WhatsNewAttendeeView(QWidget* parent = nullptr,
                                  const WhatsNewViewStyle& style = WhatsNewViewStyle::standard());
    ~WhatsNewAttendeeView() override;

    platform::ui::WidgetList* itemsList() const { return _list; }
    WhatsNewSubscribeLink* subscribeBtn() const { return _link; }
    QWidget* subscribeIcon() const { return _link ? _link->subscribeIcon() : nullptr; }
    platform::ui::Label* subscribeLabel() const { return _link ? _link->subscribeLabel() : nullptr; }
    QWidget* busyGroup() const { return _busy; }
    platform::ui::Label* noResultsLabel() const { return _noResults; }

    const QString& currentState() const { return _state; }
    void setCurrentState(const QString& state);
    // The link's look: subscribe shows the envelope, unsubscribe hides it.
    void setSubscribeLook(bool subscribe);
    // The list's items (not owned): texts and content-list records.
    void setDataProvider(platform::collections::ListCollection* collection);
    // The row kind of an item; every record is marked as standing in a mixed list.
    static QWidget* itemRenderer(const QVariant& item);

    QList<infra::TitleWindowButtonObject> popupButtons() const override { return {}; }

protected:
    void createChildren() override;

private:
    const WhatsNewViewStyle& _st;
    QString _state = SEARCHING;
    WhatsNewSubscribeLink* _link = nullptr;
    QWidget* _busy = nullptr;
    platform::ui::WidgetList* _list = nullptr;
    platform::ui::Label* _noResults = nullptr;
};

// The subscription popup's content: one text, and the window buttons of
// its mode (Subscribe or Unsubscribe, and Cancel), or a single Close once
// an unsubscription went through.
class SubscribeUnsubscribeWhatsNewAttendeeView : public platform::ui::Component, public infra::PopableComponentI {
    Q_OBJECT
public:
    static inline const QString ACTION_CLICKED = QStringLiteral(
        "actionClicked_com.kestrova.attendee.whatsNew.view.components.SubscribeUnsubscribeWhatsNewAttendeeView");
    static inline const QString CANCEL_CLICKED = QStringLiteral(
        "cancelClicked_com.kestrova.attendee.whatsNew.view.components.SubscribeUnsubscribeWhatsNewAttendeeView");

    explicit SubscribeUnsubscribeWhatsNewAttendeeView(QWidget* parent = nullptr,
                                                      const WhatsNewViewStyle& style = WhatsNewViewStyle::standard());

    bool isSubscribe = true;
    platform::ui::Label* subscribeLabel() const { return _label; }

    QList<infra::TitleWindowButtonObject> popupButtons() const override;
    QSize sizeHint() const override { return _st.subscription; }

protected:
    void createChildren() override;

private:
    const WhatsNewViewStyle& _st;
    platform::ui::Label* _label = nullptr;
};

} // namespace vx::attendee::whatsNew
