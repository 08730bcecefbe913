#pragma once

#include "platform/jvm.h"
#include "toolkit/callbacks.h"

namespace velk {

// The toolkit's client: four methods of its Java object. An exception from one of them ends the native method that made
// the call, and reaches that method's caller unchanged.
class javacallbacks final : public callbacks {
public:
    javacallbacks(const jvm& java, jobject toolkit);

    bool requesttexture(u16 id) override { return request(texelsmethod, id); }
    bool requesttexturedesc(u16 id) override { return request(descmethod, id); }
    void releaserequest() override;

    // A local reference to a new, unbound peer for a shadow; or null.
    jobject newpeer() const;

private:
    template <class Result, class Call>
    Result callback(Call call) const;
    bool request(jmethodID method, u16 id) const;

    weakref java_toolkit;
    jmethodID descmethod, texelsmethod, releasemethod, newpeermethod;
};

}  // namespace velk
