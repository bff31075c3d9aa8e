/*
 * Applies a state's overrides in the order they were added and undoes them backwards. The replaced
 * values are kept in the overrides themselves, so enter() and leave() must alternate: a second
 * enter() would save the state's own values as the ones to restore.
 */
#include "platform/ui/ViewState.h"

#include <QObject>
#include <QWidget>

namespace vx::platform::ui {

namespace {

QVariant readProperty(QObject* target, const QByteArray& property)
{
    if (auto* widget = qobject_cast<QWidget*>(target)) {
        // Qt's "visible" property is false under a hidden parent; saving that would leave the
        // widget itself hidden after leave().
        if (property == "visible")
            return !widget->isHidden();
        // Set by setEnabled(false) on the widget itself, not by a disabled parent.
        if (property == "enabled")
            return !widget->testAttribute(Qt::WA_ForceDisabled);
    }
    return target->property(property.constData());
}

void writeProperty(QObject* target, const QByteArray& property, const QVariant& value)
{
    target->setProperty(property.constData(), value);
}

} // namespace

struct State::Override {
    // Property form.
    QPointer<QObject> target;
    // A copy, so the caller's string need not outlive set().
    QByteArray property;
    QVariant value;
    QVariant saved;
    // Function form.
    std::function<void()> enter;
    std::function<void()> leave;
};

State::State(QString name, QStringList groups) : _name(std::move(name)), _groups(std::move(groups)) {}

State& State::set(QObject* target, const char* property, QVariant value)
{
    auto override = std::make_shared<Override>();
    override->target = target;
    override->property = property;
    override->value = std::move(value);
    _overrides.push_back(std::move(override));
    return *this;
}

State& State::apply(std::function<void()> enter, std::function<void()> leave)
{
    auto override = std::make_shared<Override>();
    override->enter = std::move(enter);
    override->leave = std::move(leave);
    _overrides.push_back(std::move(override));
    return *this;
}

void State::enter()
{
    for (const auto& override : _overrides) {
        if (override->enter) {
            override->enter();
        } else if (override->target) {
            // Read before writing: with 10 overridden by 20 and then 30, the saved values are 10
            // and 20, and leave() writes 20, then 10.
            override->saved = readProperty(override->target, override->property);
            writeProperty(override->target, override->property, override->value);
        }
    }
}

void State::leave()
{
    // In reverse, so that two overrides of one property end at the value
    // that was there before the first.
    for (auto it = _overrides.rbegin(); it != _overrides.rend(); ++it) {
        const auto& override = *it;
        // Runs even if no enter function was given; a property target destroyed meanwhile is
        // skipped.
        if (override->leave)
            override->leave();
        else if (!override->enter && override->target)
            writeProperty(override->target, override->property, override->saved);
    }
}

} // namespace vx::platform::ui
