#pragma once

#include <memory>

#include "platform/jvm.h"
#include "platform/windowsystem.h"
#include "toolkit/target.h"

namespace velk {

// A back buffer and the AWT component that shows it. Without a component it is still a target to draw into.
class canvas {
public:
    canvas(const jvm& java, jobject component, i32 width, i32 height, const windowsystem& system = nativewindowsystem);

    // A toolkit that had the old buffer as its target is left without one. A failure changes nothing.
    void retarget(const jvm& java, jobject component, i32 width, i32 height);

    targetimage& backbuffer() const { return *buffer; }

    void flip(const jvm& java) const;
    void partialflip(const jvm& java, i32 x, i32 y, i32 w, i32 h) const;

private:
    bool present(const jvm& java, const rect& area) const;

    const windowsystem& system;
    std::unique_ptr<weakref> java_canvas;
    std::unique_ptr<targetimage> buffer;
};

}  // namespace velk
