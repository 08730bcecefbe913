#pragma once

#include <string>

#include "util/exceptions.h"

namespace velk {

// What an action throws, as "ClassName: message" in Java's terms; "nothing" when it returns.
template <class Action>
std::string raised(Action action) {
    try {
        action();
    } catch (const Exception& failure) {
        const std::string name = failure.javaclass;
        return name.substr(name.rfind('/') + 1) + ": " + failure.message;
    }
    return "nothing";
}

}  // namespace velk
