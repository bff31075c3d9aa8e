#pragma once

#include "platform/mvc/Notifier.h"

#include <QList>
#include <functional>
#include <memory>

namespace vx::platform::mvc {

class ICommand : public Notifier {
public:
    virtual void execute(const Notification& notification) = 0;
};

using CommandPtr = std::shared_ptr<ICommand>;

// A command class as a value: its qualified name, for error texts, and a
// factory that makes a new instance for every notification.
class CommandClass {
public:
    CommandClass() = default;
    CommandClass(QString qualifiedName, std::function<CommandPtr()> factory);

    template <typename T>
    static CommandClass of()
    {
        return CommandClass(QString::fromLatin1(T::QUALIFIED_NAME),
                            [] { return std::static_pointer_cast<ICommand>(std::make_shared<T>()); });
    }

    bool isNull() const { return !_factory; }
    const QString& name() const { return _name; }
    QString toString() const { return _name; }
    CommandPtr create() const;

    friend bool operator==(const CommandClass& a, const CommandClass& b) { return a._name == b._name; }

private:
    QString _name;
    std::function<CommandPtr()> _factory;
};

class SimpleCommand : public ICommand {
public:
    void execute(const Notification&) override {}
};

// Runs its sub-commands, in the order they were added, each as a new
// instance with the same notification.
class MacroCommand : public ICommand {
public:
    void execute(const Notification& notification) override;

protected:
    // Subclasses add their sub-commands here; called once per execution.
    virtual void initializeMacroCommand() = 0;
    void addSubCommand(const CommandClass& commandClass);

private:
    QList<CommandClass> _subCommands;
};

} // namespace vx::platform::mvc
