// Presenting, against a JAWT and a JVM that only keep a diary.
#include "canvas/canvas.h"

#include <gtest/gtest.h>

#include <string>

#include "support/fakejvm.h"
#include "support/raises.h"

namespace velk {
namespace {

// The steps called so far, in order, each followed by a space. It is a global because the JAWT
// callbacks are bare function pointers, which cannot capture anything.
std::string diary;
// The one step that is to fail. When this is empty none does, since no step has an empty name.
std::string failing;

// Notes a step, and tells whether it succeeds.
bool step(const std::string& name) {
    diary += name + ' ';
    return name != failing;
}

JAWT_DrawingSurface* getsurface(JNIEnv* /*env*/, jobject /*component*/) {
    static JAWT_DrawingSurfaceInfo info;
    static JAWT_DrawingSurface ds;
    // A failed lock still carries the clip bit, so it returns 1 | 2 = 3, the number that the test
    // expects in the exception.
    ds.Lock = [](JAWT_DrawingSurface*) JNICALL -> jint {
        return step("ds.lock") ? JAWT_LOCK_CLIP_CHANGED : JAWT_LOCK_CLIP_CHANGED | JAWT_LOCK_ERROR;
    };
    ds.GetDrawingSurfaceInfo = [](JAWT_DrawingSurface*) JNICALL { return step("info") ? &info : nullptr; };
    ds.FreeDrawingSurfaceInfo = [](JAWT_DrawingSurfaceInfo*) JNICALL { step("-info"); };
    ds.Unlock = [](JAWT_DrawingSurface*) JNICALL { step("-ds.lock"); };
    return step("ds") ? &ds : nullptr;
}

rect shown;

const windowsystem FAKE_SYSTEM = {[](JNIEnv*, JAWT* awt) {
                                      EXPECT_EQ(awt->version, 0x10004);
                                      awt->Lock = [](JNIEnv*) JNICALL { step("lock"); };
                                      awt->Unlock = [](JNIEnv*) JNICALL { step("-lock"); };
                                      awt->GetDrawingSurface = [](JNIEnv* env, jobject component)
                                                                   JNICALL { return getsurface(env, component); };
                                      awt->FreeDrawingSurface = [](JAWT_DrawingSurface*) JNICALL { step("-ds"); };
                                      return step("getawt");
                                  },
                                  [](void*, const surface&, const rect& area) {
                                      shown = area;
                                      return step("show");
                                  }};

class canvastest : public testing::Test {
protected:
    // Both are globals and would otherwise carry over from the test before.
    canvastest() { diary = failing = ""; }

    _jobject component;
    const jvm java{fakeenv()};
    canvas c{java, &component, 640, 480, FAKE_SYSTEM};
};

TEST_F(canvastest, givesbackwhatittookwhereveritfails) {
    const std::string all = "getawt lock ds ds.lock info show -info -ds.lock -ds -lock ";
    // Each case has the failing step, the exception and the whole diary. What a failed step did
    // not get must not be released, while what was taken before it is given back, last taken
    // first.
    const std::string cases[][3] = {
        {"", "nothing", all},
        {"getawt", "RuntimeException: getawt", "getawt "},
        {"ds", "RuntimeException: awt.getdrawingsurface", "getawt lock ds -lock "},
        {"ds.lock", "RuntimeException: ds.lock 3", "getawt lock ds ds.lock -ds -lock "},
        {"info", "RuntimeException: ds.getdrawingsurfaceinfo", "getawt lock ds ds.lock info -ds.lock -ds -lock "},
        {"show", "IllegalStateException: flip failed", all},
    };
    for (const auto& [fails, exception, steps] : cases) {
        diary = "";
        failing = fails;
        EXPECT_EQ(raised([&] { c.flip(java); }), exception);
        EXPECT_EQ(diary, steps);
    }
    // The last case left show failing, so this fails at the same step but with its own message.
    EXPECT_EQ(raised([&] { c.partialflip(java, 1, 1, 1, 1); }),
              "IllegalStateException: backbuffer partial flip failed");
}

TEST_F(canvastest, clipsapartialfliptothebuffer) {
    // From -5 a width of 100 ends at 95. The sum 400 + INT32_MAX does not fit in 32 bits, yet the
    // area must end at 480.
    c.partialflip(java, -5, 400, 100, INT32_MAX);
    EXPECT_EQ(shown, (rect{0, 400, 95, 480}));
    failing = "show";
    // The area starts at the right edge, 640, so nothing of it is left. As show is set to fail,
    // the lack of an exception proves that it was not called.
    EXPECT_EQ(raised([&] { c.partialflip(java, 640, 0, 10, 10); }), "nothing");
}

TEST_F(canvastest, anullcomponentneverreachesjawt) {
    c.retarget(java, nullptr, 8, 8);
    // The exception is that of a missing surface, though the diary shows that not even getawt ran.
    EXPECT_EQ(raised([&] { c.flip(java); }), "RuntimeException: awt.getdrawingsurface");
    EXPECT_EQ(diary, "");
}

}  // namespace
}  // namespace velk
