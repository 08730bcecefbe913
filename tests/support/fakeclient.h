/*
 * Lets a test play the toolkit's client: each callback passes to a function that the test may
 * replace. Until then, requests are answered with false and a release does nothing.
 */
#pragma once

#include <functional>
#include <memory>

#include "toolkit/toolkit.h"

namespace velk {

struct fakeclient : callbacks {
    std::function<bool(u16)> ontexture = [](u16) { return false; };
    std::function<bool(u16)> ondesc = [](u16) { return false; };
    std::function<void()> onrelease = [] {};

    bool requesttexture(u16 id) override { return ontexture(id); }
    bool requesttexturedesc(u16 id) override { return ondesc(id); }
    void releaserequest() override { onrelease(); }
};

// A toolkit with a texture cache, whose client the test plays.
struct testtoolkit : toolkit {
    testtoolkit() : toolkit(std::make_unique<fakeclient>(), true) {}
    // The cast holds because the constructor made the client a `fakeclient`.
    fakeclient& fake() const { return static_cast<fakeclient&>(*client); }
};

}  // namespace velk
