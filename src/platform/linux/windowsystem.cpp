/*
 * Presents frames through X11 and JAWT, whose libraries are opened at run time. Both functions are
 * reached through one table: the first asks Java for its JAWT interface, the second describes the
 * frame as an XImage, without copying it, and puts the wanted area on the window. What each looks
 * up on its first call is kept for the life of the process, failures included.
 */
#include "platform/windowsystem.h"

#include <dlfcn.h>
#include <jawt_md.h>

#include <string>

namespace velk {
namespace {

// The JVM does not put its own directory on the search path; libjawt.so lies one above libjvm.so.
void* openjawt(JNIEnv* env) {
    // GetVersion lies inside the JVM's own library, so its address leads to that library's path.
    Dl_info machine;
    if (dladdr(reinterpret_cast<void*>(env->functions->GetVersion), &machine)) {
        const std::string path = machine.dli_fname;
        // /a/lib/server/libjvm.so gives /a/lib/server/../libjawt.so. Without a slash, rfind's npos
        // + 1 wraps to 0 and the directory is empty.
        const std::string beside = path.substr(0, path.rfind('/') + 1) + "../libjawt.so";
        if (void* const library = dlopen(beside.c_str(), RTLD_LAZY)) return library;
    }
    return dlopen("libjawt.so", RTLD_LAZY);
}

template <class Function>
Function* lookup(void* library, const char* name) {
    return library ? reinterpret_cast<Function*>(dlsym(library, name)) : nullptr;
}

bool getawt(JNIEnv* env, JAWT* awt) {
    static const auto get = lookup<decltype(JAWT_GetAWT)>(openjawt(env), "JAWT_GetAWT");
    return get && get(env, awt) == JNI_TRUE;
}

struct xlib {
    // Must stay the first member: the initialisers below run in order and read it.
    void* library = dlopen("libX11.so.6", RTLD_LAZY);
    decltype(&XInitImage) initimage = lookup<decltype(XInitImage)>(library, "XInitImage");
    decltype(&XCreateGC) creategc = lookup<decltype(XCreateGC)>(library, "XCreateGC");
    decltype(&XPutImage) putimage = lookup<decltype(XPutImage)>(library, "XPutImage");
    decltype(&XFreeGC) freegc = lookup<decltype(XFreeGC)>(library, "XFreeGC");
    decltype(&XSync) sync = lookup<decltype(XSync)>(library, "XSync");
};

XImage imageof(const surface& frame, int depth) {
    XImage image = {};
    image.width = frame.width;
    image.height = frame.height;
    image.format = ZPixmap;
    image.data = reinterpret_cast<char*>(frame.data);
    image.byte_order = image.bitmap_bit_order = LSBFirst;
    image.bitmap_unit = image.bitmap_pad = image.bits_per_pixel = 32;
    image.depth = depth;
    // The pitch counts pixels: 640 of them make 2560 bytes.
    image.bytes_per_line = frame.pitch * int(sizeof(u32));
    image.red_mask = 0xFF0000;
    image.green_mask = 0xFF00;
    image.blue_mask = 0xFF;
    return image;
}

bool showpixels(void* platforminfo, const surface& frame, const rect& area) {
    static const xlib x;
    const auto& window = *static_cast<JAWT_X11DrawingSurfaceInfo*>(platforminfo);
    XImage image = imageof(frame, window.depth);
    const bool truecolour = window.depth == 24 || window.depth == 32;
    // The library is tested first, because without it initimage is null.
    if (!x.library || !truecolour || !x.initimage(&image)) return false;
    GC gc = x.creategc(window.display, window.drawable, 0, nullptr);
    if (!gc) return false;
    x.putimage(window.display, window.drawable, gc, &image, area.left, area.top, area.left, area.top, area.width(),
               area.height());
    x.freegc(window.display, gc);
    // Sends the request and waits until the server has handled it; False keeps queued events.
    x.sync(window.display, False);
    return true;
}

}  // namespace

const windowsystem nativewindowsystem = {getawt, showpixels};

}  // namespace velk
