#pragma once

#include "platform/mvc/Notifier.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <memory>

namespace vx::platform::mvc {

// Owns the link between one view component and the notifications it cares
// about. The view belongs to Qt's parent tree; the mediator only points at it.
class Mediator : public Notifier {
public:
    explicit Mediator(QString mediatorName, QObject* viewComponent = nullptr);

    const QString& getMediatorName() const { return _mediatorName; }
    QObject* getViewComponent() const { return _viewComponent.data(); }
    void setViewComponent(QObject* viewComponent) { _viewComponent = viewComponent; }

    virtual QStringList listNotificationInterests() const { return {}; }
    virtual void handleNotification(const Notification&) {}
    virtual void onRegister() {}
    virtual void onRemove() {}

private:
    QString _mediatorName;
    QPointer<QObject> _viewComponent;
};

using MediatorPtr = std::shared_ptr<Mediator>;

} // namespace vx::platform::mvc
