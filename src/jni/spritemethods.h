// The native methods that the three sprite classes have in common. S is the class's native type.
#pragma once

#include <functional>

#include "jni/arrays.h"
#include "jni/peer.h"
#include "sprite/sprite.h"

namespace velk {

// Carries out the calls that sprite classes share, given the env and self of one native call. An
// instance is made on the spot, used once and dropped. The create methods bind a new object under
// the class's type S, and the rest look that object up through method and work on it.
template <class S>
struct spritemethods {
    // Binds a new `Made`; `more` are its constructor's arguments after the toolkit and the pool.
    template <class Made, class... More>
    void create(jobject owner, jobject pool, More... more) const {
        // Made may be derived from S. The pointer is converted to S before its address is stored,
        // so later lookups by S find the right object.
        construct<S>(env, self, [=](frame& java) {
            return std::make_unique<Made>(native<toolkit>(java, owner), native<memorypool>(java, pool), more...);
        });
    }

    template <class Made>
    void createfrom(jobject owner, jobject pool, jintArray argb, i32 offset, i32 scanline, i32 width,
                    i32 height) const {
        construct<S>(env, self, [=](frame& java) {
            // The array is a local, so the rows that point into it remain valid while the
            // constructor copies from them.
            const javaarray<const u32> words(java, argb);
            return std::make_unique<Made>(native<toolkit>(java, owner), native<memorypool>(java, pool),
                                          arrayrows<u32>{words, offset, scanline}, width, height);
        });
    }

    // Calls a member function, or reads a member, of the sprite.
    template <class Member, class... Arguments>
    auto call(Member member, const Arguments&... arguments) const {
        // std::invoke takes member functions and data members alike, so width and logicalwidth go
        // through the same path. Capturing by reference is sound because method runs the lambda
        // before it returns, and a data member is returned as a copy.
        return method<S>(env, self, [&](S& image) { return std::invoke(member, image, arguments...); });
    }

    void drawmasked(i32 x, i32 y, jobject mask, i32 mx, i32 my) const {
        method<S>(env, self,
                  [=](S& image, frame& java) { image.drawmasked(x, y, native<spanmask>(java, mask), mx, my); });
    }

    void drawaffinemasked(const parallelogram& corners, jobject mask, i32 mx, i32 my) const {
        method<S>(env, self, [=](S& image, frame& java) {
            image.drawaffinemasked(corners, native<spanmask>(java, mask), mx, my);
        });
    }

    void settrims(const trims& to) const {
        method<S>(env, self, [=](S& image) { image.trim = to; });
    }

    void gettrims(jintArray out) const {
        method<S>(env, self, [=](S& image, frame& java) {
            // Writes left, top, right, bottom, the order that settrims takes, so the values can be
            // passed back unchanged.
            writeints(java, out, {image.trim.left, image.trim.top, image.trim.right, image.trim.bottom}, "out");
        });
    }

    void copyin(i32 x, i32 y, i32 w, i32 h, jintArray pixels, i32 offset, i32 scanline) const {
        method<S>(env, self, [=](S& image, frame& java) {
            // The critical array is a temporary that ends with this statement, so copyin must not
            // call into Java.
            image.copyin(x, y, w, h, {criticalarray<const u32>(java, pixels), offset, scanline});
        });
    }

    // A JNIEnv belongs to one thread and self to one call, so an instance must not outlive the
    // native method that made it.
    JNIEnv* env;
    jobject self;
};

}  // namespace velk
