// The methods of Java class k that take models or particles. A draw calls back for textures, so it works on copies of
// its arrays and matrices.
#include "jni/arrays.h"
#include "jni/peer.h"
#include "model/model.h"
#include "peers/k.h"

using namespace velk;

namespace {

// Turns the peers and arrays of a Java call into native objects, then draws, picks, exports or
// lights models with them. A draw holds its render context and its models through the frame,
// copies the placement matrix, and passes the lot to the model or the toolkit. The holds matter
// because Java code can run in the middle of a draw, and setpeer puts off destroying a held object
// while calls are nested. javaparticles gives the three particle draws one rule for array lengths.
class javaparticles {
public:
    // Asks for three position ints per particle but one colour, size, texture and priority. The
    // product is widened first because it can pass the 32-bit limit: 800000000 particles would
    // need 2400000000 ints.
    javaparticles(const jvm& java, jintArray positions, jintArray colours, jintArray sizes, jshortArray textures,
                  jbyteArray priorities, jint count)
        : count(count),
          positions(java, positions, 3 * i64(count)),
          colours(java, colours, count),
          sizes(java, sizes, count),
          textures(java, textures, count),
          priorities(java, priorities, count) {}

    // Lets a javaparticles temporary go straight into a draw call. C++ keeps that temporary until
    // the full expression ends, so its arrays outlast the draw.
    operator particlearrays() const { return {count, positions, colours, sizes, textures, priorities}; }

private:
    i32 count;
    javaarray<const i32> positions;
    javaarray<const u32> colours;
    javaarray<const i32> sizes;
    javaarray<const u16> textures;
    javaarray<const u8> priorities;
};

// Returns by value, so the matrix peer needs no hold: Java may change or finalize it during a draw
// without touching this copy. A null or unbound peer raises NullPointerException.
matrix placementof(const jvm& java, jobject peer) { return native<ownedmatrix>(java, peer); }

// Builds the list in memory from the toolkit's pool, the one that Java_w_QA sets, and holds each
// model to the end of the call. Null elements keep their place as null entries, so {a, null, b}
// gives {A, null, B}, but an unbound peer raises NullPointerException.
modellist holdmodels(frame& java, const toolkit& tk, jobjectArray peers) {
    const i32 count = rowcount(java, peers);
    modellist list = tk.pool->allocatezeroed<model*>(count);
    for (i32 i = 0; i < count; i++) {
        // The local reference is dropped on each pass, so a long array does not pile up references
        // in the JNI frame.
        const localref<> peer(java, java->GetObjectArrayElement(peers, i));
        if (peer.get()) list[i] = &held<model>(java, peer.get());
    }
    return list;
}

// Shared by Java_k_MA and Java_k_LA, which differ in the divisor they pass. The peers are resolved
// before the draw begins, so a null one raises with nothing drawn.
void drawmodel(JNIEnv* env, jobject self, jobject peer, jobject placement, jintArray pick, jint divisor) {
    heldmethod<rendercontext>(env, self, [=](rendercontext& rc, frame& java) {
        model& m = held<model>(java, peer);
        const matrix place = placementof(java, placement);
        m.draw(place, rc, javaarray<i32>(java, pick), divisor);
    });
}

}  // namespace

void JNICALL Java_k_MA(JNIEnv* env, jobject self, jobject peer, jobject placement, jintArray pick, jint /*unused*/) {
    drawmodel(env, self, peer, placement, pick, PERSPECTIVE);
}

void JNICALL Java_k_LA(JNIEnv* env, jobject self, jobject peer, jobject placement, jintArray pick, jint divisor,
                       jint /*unused*/) {
    drawmodel(env, self, peer, placement, pick, divisor);
}

void JNICALL Java_k_va(JNIEnv* env, jobject self, jobject owner, jobjectArray peers, jobject placement, jintArray pick,
                       jint divisor, jint /*unused*/) {
    heldmethod<rendercontext>(env, self, [=](rendercontext& rc, frame& java) {
        toolkit& tk = native<toolkit>(java, owner);
        const matrix place = placementof(java, placement);
        const modellist parts = holdmodels(java, tk, peers);
        // The empty braces stand for no particles; Java_k_D passes real ones in the same place.
        drawmodels(tk, parts, place, rc, javaarray<i32>(java, pick), divisor, {});
    });
}

void JNICALL Java_k_FA(JNIEnv* env, jobject self, jobject owner, jobject peer, jobject placement, jintArray pick,
                       jint /*unused*/, jintArray positions, jintArray colours, jintArray sizes, jshortArray textures,
                       jbyteArray priorities, jint count, jintArray exported) {
    heldmethod<rendercontext>(env, self, [=](rendercontext& rc, frame& java) {
        // The result is dropped. The call is there for its null check, and unlike native it lets
        // an unbound toolkit through.
        getpeer<toolkit>(java, owner);
        model& m = held<model>(java, peer);
        const matrix place = placementof(java, placement);
        const javaarray<i32> out(java, exported, m.exportlength()), pickpoint(java, pick);
        // Checked before the draw, so an array too short for the export raises before a pixel
        // changes.
        requirelength(out.items(), m.exportlength(), "exported");
        m.draw(place, rc, pickpoint, PERSPECTIVE,
               javaparticles(java, positions, colours, sizes, textures, priorities, count));
        // Exports with the same matrix copy that the draw used, so the vertices match the picture
        // even if a callback changed the Java matrix.
        m.exportvertices(place, out);
    });
}

void JNICALL Java_k_D(JNIEnv* env, jobject self, jobject owner, jobjectArray peers, jobject placement, jintArray pick,
                      jint /*unused*/, jintArray positions, jintArray colours, jintArray sizes, jshortArray textures,
                      jbyteArray priorities, jint count, jintArray exported) {
    heldmethod<rendercontext>(env, self, [=](rendercontext& rc, frame& java) {
        toolkit& tk = native<toolkit>(java, owner);
        const matrix place = placementof(java, placement);
        const modellist parts = holdmodels(java, tk, peers);
        // The length depends on the whole list, so the models must be resolved before the output
        // array is sized and checked.
        const i64 length = exportlength(parts);
        const javaarray<i32> out(java, exported, length), pickpoint(java, pick);
        requirelength(out.items(), length, "exported");
        drawmodels(tk, parts, place, rc, pickpoint, PERSPECTIVE,
                   javaparticles(java, positions, colours, sizes, textures, priorities, count));
        exportvertices(parts, place, out);
    });
}

void JNICALL Java_k_J(JNIEnv* env, jobject self, jobject owner, jintArray positions, jintArray colours, jintArray sizes,
                      jshortArray textures, jint count) {
    heldmethod<rendercontext>(env, self, [=](rendercontext& rc, frame& java) {
        toolkit& tk = native<toolkit>(java, owner);
        // Draws particles with no model to sort them into, hence null for the priorities.
        drawparticles(tk, rc, javaparticles(java, positions, colours, sizes, textures, nullptr, count));
    });
}

// ---- Queries ----

jboolean JNICALL Java_k_ia(JNIEnv* env, jobject self, jobject peer, jint x, jint y, jobject placement,
                           jboolean boundsonly) {
    return heldmethod<rendercontext>(env, self, [=](rendercontext& rc, frame& java) {
        return native<model>(java, peer).pick(placementof(java, placement), rc, x, y, istrue(boundsonly));
    });
}

void JNICALL Java_k_U(JNIEnv* env, jobject self, jobject peer, jintArray out, jobject placement) {
    method<rendercontext>(env, self, [=](rendercontext& /*rc*/, frame& java) {
        const model& m = native<model>(java, peer);
        const matrix place = placementof(java, placement);
        // The critical array is taken last, after the peer lookups, because JNI allows no other
        // JNI calls while one is held. The export must not call into Java either.
        m.exportvertices(place, criticalarray<i32>(java, out));
    });
}

void JNICALL Java_k_s(JNIEnv* env, jobject self, jobject first, jobject second, jint dx, jint dy, jint dz,
                      jint /*unused*/) {
    method<rendercontext>(env, self, [=](rendercontext& /*rc*/, frame& java) {
        // Both models are held before sharelight runs, and a null or unbound one raises before
        // either is changed.
        held<model>(java, first).sharelight(held<model>(java, second), vec3f::of(dx, dy, dz));
    });
}
