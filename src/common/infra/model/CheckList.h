#pragma once

#include <QHash>
#include <QString>

namespace vx::infra {

// Named tasks that an owner checks off as answers arrive, to go on once all
// of them are in.
class CheckList {
public:
    // Adds the task unchecked; adding a checked task again unchecks it.
    void addTask(const QString& name);
    // Throws std::logic_error "doesn't have task <name>" for an unknown task.
    void checkTask(const QString& name);
    // True when every task is checked, and when there are none.
    bool areAllTasksChecked() const;

private:
    QHash<QString, bool> _tasks;
};

} // namespace vx::infra
