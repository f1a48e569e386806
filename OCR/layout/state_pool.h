// Search states held by index, with freed slots reused. The branch-and-bound
// searches keep hundreds of thousands of states queued; indices keep the queue
// items small and need no reference counts, since each state is held by
// exactly one of queue, running step or result list.
#pragma once

#include <cstdint>
#include <deque>
#include <memory_resource>
#include <vector>

#include "imgbase/arrays/page_buffer.h"

namespace layout {

// std::deque keeps references stable while states are added. States and
// what they hold live in the pool's own memory, which goes back to the
// system with the pool: a search holds megabytes at its peak, which the
// general heap would keep after the search.
template <class State>
class StatePool {
public:
    using Id = std::uint32_t;

    Id acquire()
    {
        if (!free_.empty()) {
            Id id = free_.back();
            free_.pop_back();
            return id;
        }
        states_.emplace_back();
        return Id(states_.size() - 1);
    }

    // The caller empties what the state holds before releasing it.
    void release(Id id) { free_.push_back(id); }

    State &operator[](Id id) { return states_[id]; }
    const State &operator[](Id id) const { return states_[id]; }

private:
    arrays::PageMemory memory_;
    std::pmr::deque<State> states_{&memory_};
    std::pmr::vector<Id> free_{&memory_};
};

} // namespace layout
