/*
 * Shows a back buffer in an AWT component through JAWT. flip and partialflip choose a rectangle of
 * the buffer and hand it to present, which locks the component's native surface, has the window
 * system show the pixels and unlocks again. The component is held weakly, so present has to
 * promote it first and fails when it is gone.
 */
#include "canvas/canvas.h"

#include <string>

namespace velk {
namespace {

// Whether the component is drawn into the window of an ancestor. An override of the method is not asked.
bool islightweight(const jvm& java, jobject component) {
    const localref<jclass> type(java, jvm::checked(java->FindClass("java/awt/Component")));
    if (!java->IsInstanceOf(component, type.get())) return false;
    jmethodID method = jvm::checked(java->GetMethodID(type.get(), "isLightweight", "()Z"));
    const bool light = java->CallNonvirtualBooleanMethodA(component, type.get(), method, nullptr);
    java.checkexception();
    return light;
}

}  // namespace

canvas::canvas(const jvm& java, jobject component, i32 width, i32 height, const windowsystem& system) : system(system) {
    retarget(java, component, width, height);
}

void canvas::retarget(const jvm& java, jobject component, i32 width, i32 height) {
    // Built before either member changes: if this allocation or the next one throws, the old
    // component and buffer stay together.
    auto newbuffer = std::make_unique<targetimage>(width, height);
    java_canvas = std::make_unique<weakref>(java, component);
    buffer = std::move(newbuffer);
}

void canvas::flip(const jvm& java) const {
    if (!present(java, buffer->pixels().bounds())) throw IllegalStateException("flip failed");
}

void canvas::partialflip(const jvm& java, i32 x, i32 y, i32 w, i32 h) const {
    const rect area = buffer->pixels().bounds().cut(x, y, w, h);
    if (!present(java, area)) throw IllegalStateException("backbuffer partial flip failed");
}

bool canvas::present(const jvm& java, const rect& area) const {
    // JAWT would hand out a surface for a null or lightweight component, and crash when it is used.
    const localref component = java_canvas->promote(java);
    if (!component.get() || islightweight(java, component.get())) throw RuntimeException("awt.getdrawingsurface");

    JAWT awt = {};
    awt.version = JAWT_VERSION_1_4;
    if (!java.call(system.getawt, java.env, &awt)) throw RuntimeException("getawt");

    java.call(awt.Lock, java.env);
    // The guards run in reverse order, also after a throw: surface info, surface lock, surface,
    // then the AWT lock.
    const finally unlockawt([&] { java.call(awt.Unlock, java.env); });

    JAWT_DrawingSurface* const ds = java.call(awt.GetDrawingSurface, java.env, component.get());
    if (!ds) throw RuntimeException("awt.getdrawingsurface");
    const finally freesurface([&] { java.call(awt.FreeDrawingSurface, ds); });

    const jint lock = java.call(ds->Lock, ds);
    // The result is a set of bits, and only the error bit stops the flip.
    if (lock & JAWT_LOCK_ERROR) throw RuntimeException("ds.lock " + std::to_string(lock));
    const finally unlocksurface([&] { java.call(ds->Unlock, ds); });

    JAWT_DrawingSurfaceInfo* const info = java.call(ds->GetDrawingSurfaceInfo, ds);
    if (!info) throw RuntimeException("ds.getdrawingsurfaceinfo");
    const finally freeinfo([&] { java.call(ds->FreeDrawingSurfaceInfo, info); });

    // An empty area counts as shown, but only after the surface has been reached, so a missing
    // component still raises.
    return area.empty() || system.showpixels(info->platformInfo, buffer->pixels(), area);
}

}  // namespace velk
