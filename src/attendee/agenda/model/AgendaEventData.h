#pragma once

#include <memory>

namespace vx::flashproxy::agenda {
struct AgendaItemFDTO;
}

namespace vx::attendee::agenda {

// One row of the agenda list with the row's view state, so that row views
// can be recycled freely.
struct AgendaEventData {
    explicit AgendaEventData(std::shared_ptr<flashproxy::agenda::AgendaItemFDTO> item, bool isFirstInGroup = false,
                             bool isMyAgendaHighlighted = true, bool isDescriptionExpanded = false)
        : agendaItem(std::move(item)), isFirstInGroup(isFirstInGroup), isDescriptionExpanded(isDescriptionExpanded),
          isMyAgendaHighlighted(isMyAgendaHighlighted)
    {
    }

    std::shared_ptr<flashproxy::agenda::AgendaItemFDTO> agendaItem; // the server's answer after add or remove
    bool isFirstInGroup;
    bool isDescriptionExpanded;
    bool isMyAgendaHighlighted; // an item in my agenda takes the highlighted look
};

} // namespace vx::attendee::agenda
