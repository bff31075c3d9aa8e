#pragma once

QT_BEGIN_NAMESPACE
class QWidget;
QT_END_NAMESPACE

namespace vx::attendee::mainhall {

// What both main hall modules answer: the hall's jumbotron view, or none.
class MainHallModuleI {
public:
    virtual ~MainHallModuleI() = default;
    virtual QWidget* jumbotron() const = 0;
};

} // namespace vx::attendee::mainhall
