// Java class Probe. Its methods run in the same frame as the library's own.
#include <cstring>
#include <new>

#include "jni/arrays.h"
#include "jni/peer.h"
#include "probe/Probe.h"
#include "toolkit/toolkit.h"

using namespace velk;

namespace {

using poolarray = allocatedarray<i32>;

// The texture that the faults and requests below ask for; which one it is does not matter to them.
constexpr u16 ANY_TEXTURE = 1;
constexpr u32 SMALL_BLOCK = 100;

// Volatile, so that the compiler can neither foresee a fault nor do without the call to memcpy.
const i32* volatile nowhere = nullptr;
volatile std::size_t copysize = sizeof(i32);
volatile i32 zero = 0;
volatile i32 sink = 0;

// Numbers without a case of their own reach the default and throw std::bad_alloc, an ordinary
// exception that unwinds through the callers and destroys their arrays on the way.
void fail(jint how) {
    i32 value = 0;
    switch (how) {
        case Probe_WILD_READ: value = *nowhere; break;
        case Probe_WILD_MEMCPY: std::memcpy(&value, nowhere, copysize); break;
        case Probe_DIVISION_BY_ZERO: value = sink / zero; break;
        case Probe_ILLEGAL_INSTRUCTION: __builtin_trap();
        default: throw std::bad_alloc();
    }
    // Storing into a volatile makes the result count, so that the read or division behind it
    // cannot be dropped as unused.
    sink = value;
}

texturecache& textures(const jvm& java, jobject owner) { return required(native<toolkit>(java, owner).textures.get()); }

}  // namespace

// ---- Faults ----

void JNICALL Java_Probe_fail(JNIEnv* env, jclass /*type*/, jint how) {
    enter(env, [=](frame& /*java*/) { fail(how); });
}

void JNICALL Java_Probe_failAfterCallback(JNIEnv* env, jclass /*type*/, jobject owner, jint how) {
    enter(env, [=](frame& java) {
        // The result is dropped, since only the call matters. It must come first, for the fault to
        // strike in a frame that has already asked the cache for a texture.
        textures(java, owner).get(ANY_TEXTURE);
        fail(how);
    });
}

void JNICALL Java_Probe_failWithArrays(JNIEnv* env, jclass /*type*/, jintArray tocopy, jintArray topin, jint how) {
    enter(env, [=](frame& java) {
        const javaarray<volatile i32> copy(java, tocopy);
        const criticalarray<volatile i32> pin(java, topin);
        // Raises the first element of each array by one, say from 5 to 6, so neither may be empty.
        // Being volatile, both are stored before the fault and not put off or dropped.
        for (volatile i32* first : {copy.items().data(), pin.items().data()}) *first = *first + 1;
        fail(how);
    });
}

void JNICALL Java_Probe_failWithHandles(JNIEnv* env, jobject self, jobject pool, jint how) {
    enter(env, [=](frame& java) {
        // Both arrays are alive when the fault strikes. If it is an exception, unwinding destroys
        // own first, then shared.
        const poolarray shared = held<poolarray>(java, self);
        const poolarray own = native<memorypool>(java, pool).allocate<i32>(SMALL_BLOCK);
        fail(how);
    });
}

// ---- Callbacks ----

jint JNICALL Java_Probe_texel(JNIEnv* env, jclass /*type*/, jobject owner, jint id) {
    return enter(env, [=](frame& java) {
        // Only the low 16 bits of id count, so 65537 asks for texture 1.
        const textureentry* const entry = textures(java, owner).get(u16(id));
        return entry ? jint(entry->texels[0]) : jint(Probe_MISSING);
    });
}

jint JNICALL Java_Probe_tint(JNIEnv* env, jclass /*type*/, jobject owner, jint id) {
    return enter(env, [=](frame& java) {
        const texturedesc* const desc = textures(java, owner).getdesc(u16(id));
        return desc ? jint(desc->tint) : jint(Probe_MISSING);
    });
}

void JNICALL Java_Probe_askForEverything(JNIEnv* env, jclass /*type*/, jobject owner, jobject pool, jint bytes,
                                         jintArray steps) {
    enter(env, [=](frame& java) {
        texturecache& cache = textures(java, owner);
        auto& memory = native<memorypool>(java, pool);
        const javaarray<i32> counter(java, steps);
        const poolarray small = memory.allocate<i32>(SMALL_BLOCK);
        // Raised after each request that comes back, and not reset first: from 0, a final 2 means
        // that get and getdesc finished and allocatezeroed did not. The array needs at least one
        // element.
        i32& done = counter.items()[0];
        cache.get(ANY_TEXTURE);
        done++;
        cache.getdesc(ANY_TEXTURE);
        done++;
        memory.allocatezeroed<u8>(bytes);
        done++;
        cache.get(ANY_TEXTURE);
        done++;
    });
}

// ---- The array ----

void JNICALL Java_Probe_allocate(JNIEnv* env, jobject self, jobject pool, jintArray values) {
    construct<poolarray>(env, self, [=](frame& java) {
        const javaarray<const i32> source(java, values);
        return std::make_unique<poolarray>(native<memorypool>(java, pool).copy(source.items()));
    });
}

void JNICALL Java_Probe_read(JNIEnv* env, jobject self, jintArray out) {
    method<poolarray>(env, self, [=](poolarray& array, frame& java) {
        const criticalarray<i32> result(java, out);
        // Checked before copying, since std::ranges::copy writes array.length() elements without
        // regard to the room in result.
        requirelength(result.items(), array.length(), "out");
        std::ranges::copy(array, result.items().begin());
    });
}

void JNICALL Java_Probe_free(JNIEnv* env, jobject self) { finalize<poolarray>(env, self); }
