#pragma once

namespace vx::attendee {
class PlayerComponentI;
}

namespace vx::attendee::mainhall {

// What both main hall modules answer: the hall's jumbotron player, or none.
class MainHallModuleI {
public:
    virtual ~MainHallModuleI() = default;
    virtual PlayerComponentI* jumbotron() const = 0;
};

} // namespace vx::attendee::mainhall
