#include "common/infra/model/CheckList.h"

#include <gtest/gtest.h>

using vx::infra::CheckList;

// All tasks are checked only when the last one is; adding a task again
// unchecks it; a new list has nothing to wait for.
TEST(CheckList, ReportsAllCheckedOnlyWhenEveryTaskIs)
{
    CheckList list;
    EXPECT_TRUE(list.areAllTasksChecked());
    list.addTask("a");
    list.addTask("b");
    list.checkTask("a");
    EXPECT_FALSE(list.areAllTasksChecked());
    list.checkTask("b");
    EXPECT_TRUE(list.areAllTasksChecked());
    list.addTask("a");
    EXPECT_FALSE(list.areAllTasksChecked());
}

// Checking a task that was never added is a programming fault and says which.
TEST(CheckList, CheckingAnUnknownTaskThrows)
{
    CheckList list;
    list.addTask("a");
    try {
        list.checkTask("x");
        FAIL() << "no error";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "doesn't have task x");
    }
    EXPECT_FALSE(list.areAllTasksChecked());
}
