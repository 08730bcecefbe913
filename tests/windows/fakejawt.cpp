// A jawt.dll whose drawing surface is the device context of a `fakecomponent`.
#include <jawt.h>
#include "windows/fakecomponent.h"

namespace {

velk::fakecomponent& componentof(JAWT_DrawingSurface* surface) {
    return *static_cast<velk::fakecomponent*>(surface->target);
}

JAWT_DrawingSurfaceInfo* JNICALL getinfo(JAWT_DrawingSurface* surface) {
    // Bare words, so that the library's idea of their order is put to the test: the window, its DC and its palette.
    static void* platform[3];
    static JAWT_DrawingSurfaceInfo info;
    platform[1] = componentof(surface).dc;
    info.platformInfo = platform;
    return &info;
}

JAWT_DrawingSurface* JNICALL getsurface(JNIEnv* /*env*/, jobject component) {
    static JAWT_DrawingSurface surface;
    surface.target = component;
    surface.Lock = [](JAWT_DrawingSurface* self) JNICALL -> jint { return componentof(self).locks++, 0; };
    surface.Unlock = [](JAWT_DrawingSurface* self) JNICALL { componentof(self).locks--; };
    surface.GetDrawingSurfaceInfo = getinfo;
    surface.FreeDrawingSurfaceInfo = [](JAWT_DrawingSurfaceInfo*) JNICALL {};
    return &surface;
}

}  // namespace

extern "C" jboolean JNICALL getawt(JNIEnv* /*env*/, JAWT* awt) {
    awt->Lock = awt->Unlock = [](JNIEnv*) JNICALL {};
    awt->GetDrawingSurface = getsurface;
    awt->FreeDrawingSurface = [](JAWT_DrawingSurface*) JNICALL {};
    return JNI_TRUE;
}
