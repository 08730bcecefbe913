#pragma once

#include "util/types.h"

namespace velk {

// Runs an action when its scope is left, by return or by exception.
template <class Action>
class scopeexit : immovable {
public:
    explicit scopeexit(Action action) : action(action) {}
    ~scopeexit() { action(); }

private:
    Action action;
};

}  // namespace velk
