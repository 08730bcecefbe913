// A circular doubly linked list whose members carry their own links.
#pragma once

#include "util/types.h"

namespace velk {

class ringnode : immovable {
public:
    ringnode() = default;
    ~ringnode() { leave(); }

    // Leaves the ring that the node is in, if any.
    void leave() {
        prev->next = next;
        next->prev = prev;
        next = prev = this;
    }

private:
    template <class T>
    friend class ring;
    ringnode* next = this;
    ringnode* prev = this;
};

template <class T>
class ring {
public:
    bool empty() const { return head.next == &head; }
    T& back() const { return static_cast<T&>(*head.prev); }

    // Takes the node out of any other ring.
    void pushback(ringnode& node) {
        node.leave();
        node.prev = head.prev;
        node.next = &head;
        head.prev->next = &node;
        head.prev = &node;
    }

    // Front to back. `visit` may take the member it is given out of the ring.
    template <class F>
    void foreachmember(F visit) const {
        for (ringnode* node = head.next; node != &head;) {
            ringnode* const following = node->next;
            visit(static_cast<T&>(*node));
            node = following;
        }
    }

private:
    ringnode head;
};

}  // namespace velk
