/*
 * Turns whatever goes wrong in a native call into a pending Java exception, and keeps track of the
 * objects that running calls hold. The two lists here are shared by all calls: a nested call
 * stacks its holds on top of those of the outer ones, and finish takes them off again. Deferred
 * destructions wait until no callback is under way.
 */
#include "jni/frame.h"

#include <algorithm>
#include <vector>

#include "util/exceptions.h"

namespace velk {
namespace {

constexpr const char* RUNTIME_EXCEPTION = "java/lang/RuntimeException";

// Never destroyed: a Java thread may still be drawing while the process exits.
auto& held = *new std::vector<const void*>;

}  // namespace

std::vector<frame::deferral>& frame::deferred = *new std::vector<deferral>;  // nor is this

void frame::passexception() const {
    try {
        throw;
    } catch (const Exception& failure) {
        throwjava(failure.javaclass, failure.message.c_str());
    } catch (const pendingexception&) {
        // Java has it already.
    } catch (...) {
        throwjava(RUNTIME_EXCEPTION, UNNAMED_FAILURE);
    }
}

void frame::throwjava(const char* javaclass, const char* message) const {
    const jvm& java = *this;
    // The first exception wins. JNI also forbids FindClass and ThrowNew while one is pending.
    if (java->ExceptionCheck()) return;
    if (jclass type = java->FindClass(javaclass)) java->ThrowNew(type, message);
}

void frame::finish(u32 fault) const {
    if (fault != FAULT_NONE) throwjava(RUNTIME_EXCEPTION, translatesystemexception(fault));
    held.resize(held.size() - holds);
    // Each entry is removed before its destroy runs, so a destroy that defers something else just
    // adds work for this loop.
    while (!nested() && !deferred.empty()) {
        const deferral last = deferred.back();
        deferred.pop_back();
        last.destroy(last.object);
    }
}

void frame::hold(const void* object) {
    // Searches the entries of outer calls alone, so one call may hold an object twice. With 3
    // entries and holds at 1, the first 2 are compared.
    const auto outerend = held.end() - std::ptrdiff_t(holds);
    if (std::find(held.begin(), outerend, object) != outerend) throw IllegalStateException("object in use");
    held.push_back(object);
    holds++;
}

bool frame::isheld(const void* object) { return std::ranges::find(held, object) != held.end(); }

void frame::defer(void (*destroy)(void*), void* object) { deferred.push_back({destroy, object}); }

}  // namespace velk
