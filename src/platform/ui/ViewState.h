#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>
#include <vector>

QT_BEGIN_NAMESPACE
class QObject;
QT_END_NAMESPACE

namespace vx::platform::ui {

// A named view state: the overrides it applies on entering, each undone on
// leaving. Property overrides remember the value they replaced when they are
// applied, so a change made while the state is in force is lost on leaving,
// as it is in the toolkits this layer stands in for.
class State {
public:
    explicit State(QString name, QStringList groups = {});

    const QString& name() const { return _name; }
    // The state groups this state belongs to ("visitorsGroup" ...).
    const QStringList& groups() const { return _groups; }

    // Overrides a Qt property of the target while the state is in force.
    // "visible" and "enabled" of a widget mean its own flag, not the one it
    // inherits from its parents.
    State& set(QObject* target, const char* property, QVariant value);
    // Any other override: enter runs on entering, leave on leaving.
    State& apply(std::function<void()> enter, std::function<void()> leave);

    // Used by Component.
    void enter();
    void leave();

private:
    struct Override;
    QString _name;
    QStringList _groups;
    std::vector<std::shared_ptr<Override>> _overrides;
};

} // namespace vx::platform::ui
