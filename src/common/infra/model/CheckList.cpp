#include "common/infra/model/CheckList.h"

#include <algorithm>
#include <stdexcept>

namespace vx::infra {

void CheckList::addTask(const QString& name)
{
    _tasks.insert(name, false);
}

void CheckList::checkTask(const QString& name)
{
    const auto task = _tasks.find(name);
    if (task == _tasks.end())
        throw std::logic_error(("doesn't have task " + name).toStdString());
    *task = true;
}

bool CheckList::areAllTasksChecked() const
{
    return std::all_of(_tasks.cbegin(), _tasks.cend(), [](bool checked) { return checked; });
}

} // namespace vx::infra
