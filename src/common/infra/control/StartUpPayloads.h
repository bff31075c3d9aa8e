/*
 * Plain records that carry start-up and soft-error data as notification bodies; their constructors
 * only move the arguments into public fields.
 */
#pragma once

#include "platform/mvc/Command.h"

#include <QMap>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <optional>

namespace vx::infra {

// The body of START_UP.
struct StartUpNotificationPayload {
    StartUpNotificationPayload(QWidget* uiComponent, platform::mvc::CommandClass initAllCommandClass,
                               platform::mvc::CommandClass popupCommandClass,
                               std::optional<QMap<QString, QString>> externalInvokationData = std::nullopt)
        : uiComponent(uiComponent), initAllCommandClass(std::move(initAllCommandClass)),
          popupCommandClass(std::move(popupCommandClass)), externalInvokationData(std::move(externalInvokationData))
    {
    }

    // Not owned: the pointer turns null once the widget is destroyed, so check it before use.
    QPointer<QWidget> uiComponent; // the application frame; the body of REGISTER_MEDIATORS
    platform::mvc::CommandClass initAllCommandClass;
    platform::mvc::CommandClass popupCommandClass;
    // Left out by the caller, this is nullopt, which stays distinct from a map that is present but
    // has no keys.
    std::optional<QMap<QString, QString>> externalInvokationData; // the launch keys
};

// The body of SOFT_ERROR.
struct SoftErrorPayload {
    SoftErrorPayload(QString destination, QString methodName)
        : destination(std::move(destination)), methodName(std::move(methodName))
    {
    }

    QString destination;
    QString methodName;
};

} // namespace vx::infra
