#include "platform/windowsystem.h"

#include "platform/windows/win32.h"
// After win32.h, since it includes windows.h.
#include <jawt_md.h>

namespace velk {
namespace {

void* findgetawt() {
    const HMODULE library = LoadLibraryA("jawt.dll");
    return library ? reinterpret_cast<void*>(GetProcAddress(library, "_JAWT_GetAWT@8")) : nullptr;
}

// A failure is not remembered: where jawt.dll is not on the search path, Java can still load it.
bool getawt(JNIEnv* env, JAWT* awt) {
    static decltype(&JAWT_GetAWT) get = nullptr;
    if (!get) get = reinterpret_cast<decltype(get)>(findgetawt());
    return get && get(env, awt) == JNI_TRUE;
}

BITMAPINFO bitmapof(const surface& frame) {
    BITMAPINFO bitmap = {};
    bitmap.bmiHeader.biSize = sizeof bitmap.bmiHeader;
    bitmap.bmiHeader.biWidth = frame.pitch;
    bitmap.bmiHeader.biHeight = -frame.height;  // the first row is the top one
    bitmap.bmiHeader.biPlanes = 1;
    bitmap.bmiHeader.biBitCount = 32;
    bitmap.bmiHeader.biCompression = BI_RGB;
    return bitmap;
}

bool showpixels(void* platforminfo, const surface& frame, const rect& area) {
    const auto& window = *static_cast<JAWT_Win32DrawingSurfaceInfo*>(platforminfo);
    const BITMAPINFO bitmap = bitmapof(frame);
    const i32 frombottom = frame.height - area.bottom;  // GDI counts so even in a top-down bitmap
    return SetDIBitsToDevice(window.hdc, area.left, area.top, area.width(), area.height(), area.left, frombottom, 0,
                             frame.height, frame.data, &bitmap, DIB_RGB_COLORS) != 0;
}

}  // namespace

const windowsystem nativewindowsystem = {getawt, showpixels};

}  // namespace velk
