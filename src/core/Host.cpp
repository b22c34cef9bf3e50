/*
 * Keeps one process-wide host pointer, not owned, that Host() dereferences, throwing while it is
 * null.
 */
#include "core/Host.h"

#include <stdexcept>

#include "base/Global.h"

namespace SharedLogic {

namespace {
Global<IHost*> current;
}

void SetHost(IHost* host) {
    current = host;
}

IHost& Host() {
    if (!*current)
        throw std::logic_error("the rules have no host");
    return **current;
}

}  // namespace SharedLogic
