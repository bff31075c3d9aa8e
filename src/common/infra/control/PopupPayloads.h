#pragma once

#include "common/infra/control/AlertPicture.h"
#include "common/infra/model/EntityPK.h"
#include "platform/mvc/Notification.h"

#include <QIcon>
#include <QList>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>

namespace vx::platform::ui {
class Effect;
}

namespace vx::infra {

class PopableMediatorI;

// A window effect: made for its target when the window opens or closes,
// since the window does not exist yet when a payload names the effect.
using WindowEffect = std::function<platform::ui::Effect*(QWidget* target)>;

namespace detail {

// The data M's static create takes after its key, container and popup flag:
// void when it takes none, std::any when it reads what it is given itself.
template <typename Create>
struct PopupDataOfCreate {
    using type = std::any;
};
template <typename R, typename K>
struct PopupDataOfCreate<R (*)(K, QWidget*, bool)> {
    using type = void;
};
template <typename R, typename K, typename D>
struct PopupDataOfCreate<R (*)(K, QWidget*, bool, D)> {
    using type = std::remove_cvref_t<D>;
};

// What a popup's data holds for a mediator that takes Data: T for a
// std::optional<T>, else Data itself.
template <typename Data>
struct HeldPopupData {
    using type = Data;
};
template <typename T>
struct HeldPopupData<std::optional<T>> {
    using type = T;
};

} // namespace detail

// A mediator class as a value: the registry name its objects take and its
// static create (key, container, isPopup, data).
class MediatorClass {
public:
    using Factory = std::function<std::shared_ptr<PopableMediatorI>(const EntityPK& pk, QWidget* container,
                                                                    bool isPopup, const std::any& data)>;

    // The data M takes, by the last parameter of its static create.
    template <typename M>
    using DataOf = typename detail::PopupDataOfCreate<decltype(&M::create)>::type;

    MediatorClass() = default;
    MediatorClass(QString name, Factory create) : _name(std::move(name)), _create(std::move(create)) {}

    // The class of M, through its static create. A create that takes its data
    // by type gets the popup's data as that type (see dataFor).
    template <typename M>
    static MediatorClass of()
    {
        return MediatorClass(QString::fromLatin1(M::QUALIFIED_NAME),
                             [](const EntityPK& pk, QWidget* container, bool isPopup, const std::any& data) {
                                 using Data = DataOf<M>;
                                 if constexpr (std::is_void_v<Data>)
                                     return std::shared_ptr<PopableMediatorI>(M::create(pk, container, isPopup));
                                 else if constexpr (std::is_same_v<Data, std::any>)
                                     return std::shared_ptr<PopableMediatorI>(M::create(pk, container, isPopup, data));
                                 else
                                     return std::shared_ptr<PopableMediatorI>(M::create(
                                         pk, container, isPopup,
                                         dataFor<Data>(QString::fromLatin1(M::QUALIFIED_NAME), data)));
                             });
    }

    // A popup's data as the Data a mediator takes: none is Data's empty value
    // (no value, for a std::optional); data of another type is a sender's
    // fault, refused (BodyTypeError) before the mediator is made.
    template <typename Data>
    static Data dataFor(const QString& mediator, const std::any& data)
    {
        using Held = typename detail::HeldPopupData<Data>::type;
        if (!data.has_value())
            return Data{};
        if (const auto* held = std::any_cast<Held>(&data))
            return Data(*held);
        throw platform::mvc::BodyTypeError(QStringLiteral("%1 takes %2 as its data, not %3")
                                               .arg(mediator, platform::mvc::demangled(typeid(Held)),
                                                    platform::mvc::demangled(data.type()))
                                               .toStdString());
    }

    bool isNull() const { return !_create; }
    const QString& name() const { return _name; }
    std::shared_ptr<PopableMediatorI> create(const EntityPK& pk, QWidget* container, bool isPopup,
                                             const std::any& data) const
    {
        return _create ? _create(pk, container, isPopup, data) : nullptr;
    }

private:
    QString _name;
    Factory _create;
};

// The body of OPEN_POPUP. A null text is "none".
struct PopupNotificationPayload {
    std::optional<EntityPK> pk; // required; a non-unique popup gets a number appended here
    MediatorClass mediatorClass;
    QString mediatorClassName;
    QPointer<QWidget> container;
    std::any data;
    bool modal = false;
    bool unique = true;
    QString title; // plain text or rich-text markup
    bool resizeEnabled = false;
    bool showCloseIcon = true;
    bool showMinimizeIcon = true;
    std::optional<QPoint> point;
    QString iconSource; // an address, or an embedded picture (":/...")
    QString windowEffectId;
    QString closeWindowEffectId;
    WindowEffect customWindowEffect;
    WindowEffect customCloseWindowEffect;
    bool isWithoutTitle = false;
    bool isDraggable = true;
    bool isTransparent = false;
    bool hasTitleSeparatorLine = true;
    bool isDominant = false;
    bool isFullWindow = false;
};

// The payloads below are plain records: build them with designated
// initialisers, naming only what differs from the defaults,
//   AlertWindowNotificationPayload{.message = text, .title = title}
// or with the fields in order, as make_shared<AlertWindowNotificationPayload>(text).

// The body of OPEN_ALERT_WINDOW and OPEN_INFO_WINDOW. A null text is "none".
struct AlertWindowNotificationPayload {
    QString message;
    QString label; // the button's label
    bool icon = true;
    QString title;
    bool html = false; // the message is rich text
    AlertPicture alternativeImage;
};

// One button of a dialog: the notification it sends, if any, before the
// dialog closes.
struct DialogWindowButtonObject {
    QIcon icon;
    QString label;
    QString notificationName; // null: the button only closes the dialog
    std::any notificationPayload;
};

// The body of OPEN_DIALOG_WINDOW. Negative sizes are "not set".
struct DialogWindowNotificationPayload {
    QString content; // HTML
    QString image;   // a picture address, or an embedded picture (":/...")
    QList<DialogWindowButtonObject> popupButtons;
    double width = -1;
    double height = -1;
    double maxWidth = -1;
    double maxHeight = -1;
    QString uniqueMediatorIdentifier;
    QString closeNotificationName; // sent when the close icon closes the dialog
    std::any closeNotificationPayload;
    QString title;
    bool showMinimizeIcon = true;
    bool showTitle = false;
    // Set by the sender after the rest.
    double imageWidth = -1;
    double imageHeight = -1;
};

// The texts of one confirmation window.
struct BaseConfirmationWindowData {
    QString title = QStringLiteral("Confirmation");
    QString description = QStringLiteral("Are you sure?");
    QString confirmBtnText = QStringLiteral("Yes");
    QString denyBtnText = QStringLiteral("No");
    bool displayDenyButton = true;
};

// The body of OPEN_CONFIRMATION_WINDOW.
struct ConfirmationWindowNotificationPayload {
    platform::mvc::Notification forwardNotification; // sent on confirmation
    EntityPK pk;
    BaseConfirmationWindowData viewData;
    std::function<void()> denyFunctionHandler; // runs on every refusal
    bool closeAfterConfirm = true;
    bool showCloseIcon = true;
    bool showMinimizeIcon = false;
    bool useCloseEffect = true;
};

// The body of OPEN_POPUP_BLOCKER_DIALOG_WINDOW.
struct OpenPopupBlockerDialogPayload {
    QString url; // the address that failed to open
    QString message;
};

} // namespace vx::infra
