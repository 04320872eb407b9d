#pragma once
#include <vector>

#include "engine/core/Object.h"

namespace engine {

// The live objects of a list of handles, as raw pointers for a loop's body, skipping the
// handles whose object is gone:
//     for (Ball* ball : engine::Live(balls)) ...
// The list must not change while the loop runs.
template <typename T>
class LiveRefs {
public:
    using List = std::vector<Ref<T>>;

    class iterator {
    public:
        iterator(typename List::const_iterator at, typename List::const_iterator end) : at_(at), end_(end) { Skip(); }
        T* operator*() const { return at_->get(); }
        iterator& operator++() {
            ++at_;
            Skip();
            return *this;
        }
        bool operator==(const iterator& o) const { return at_ == o.at_; }
        bool operator!=(const iterator& o) const { return at_ != o.at_; }

    private:
        void Skip() {
            while (at_ != end_ && !*at_) ++at_;
        }
        typename List::const_iterator at_, end_;
    };

    explicit LiveRefs(const List& list) : list_(list) {}
    iterator begin() const { return {list_.begin(), list_.end()}; }
    iterator end() const { return {list_.end(), list_.end()}; }

    // A copy of the live pointers (for work that changes the list as it goes).
    std::vector<T*> ToVector() const {
        std::vector<T*> out;
        out.reserve(list_.size());
        for (T* object : *this) out.push_back(object);
        return out;
    }

private:
    const List& list_;
};

template <typename T>
LiveRefs<T> Live(const std::vector<Ref<T>>& list) {
    return LiveRefs<T>(list);
}

}  // namespace engine
