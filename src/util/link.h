// Java finalizes objects in any order, so a pointer from one native object to another must notice the other's end.
#pragma once

#include <memory>

#include "util/exceptions.h"
#include "util/types.h"

namespace velk {

class linkable : immovable {
protected:
    linkable() = default;
    ~linkable() {
        if (cell) *cell = nullptr;
    }

private:
    template <class T>
    friend class link;

    // Made for the first link, so that an object nobody links to costs no allocation.
    const std::shared_ptr<linkable*>& sharedcell() {
        if (!cell) cell = std::make_shared<linkable*>(this);
        return cell;
    }

    std::shared_ptr<linkable*> cell;
};

// A pointer that turns null when its object goes. Following a null link throws NullPointerException.
template <class T>
class link {
public:
    link() = default;
    link(T& object) : cell(static_cast<linkable&>(object).sharedcell()) {}

    T* get() const { return cell ? static_cast<T*>(*cell) : nullptr; }
    // It had an object, and that has gone.
    bool broken() const { return cell && !*cell; }
    T& operator*() const { return required(get()); }
    T* operator->() const { return &**this; }

private:
    std::shared_ptr<linkable*> cell;
};

}  // namespace velk
