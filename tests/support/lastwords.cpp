#include "support/lastwords.h"

#include <cstdlib>

#ifdef __ELF__

#include <unistd.h>

namespace velk {
namespace {

// A walk over a list that has been destroyed may never end.
constexpr unsigned PATIENCE = 10;  // in seconds

struct lastwords {
    lastwords() {}  // not constant, so that it is built, and its destructor registered, in its priority's turn
    ~lastwords() {
        if (!check) return;
        alarm(PATIENCE);
        std::_Exit(check() ? 0 : 1);
    }

    std::function<bool()> check;
};

// Built before every static object of ordinary priority, and so destroyed after them all.
[[gnu::init_priority(101)]] lastwords last;

}  // namespace

void exitandcheck(std::function<bool()> check) {
    last.check = std::move(check);
    std::exit(0);
}

}  // namespace velk

#else

// The tests that would need it are skipped.
void velk::exitandcheck(std::function<bool()>) { std::abort(); }

#endif
