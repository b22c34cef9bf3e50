#include "base/Global.h"

#include <vector>

namespace Toolkit {

namespace {

std::vector<GlobalBase*>& Globals() {
    static std::vector<GlobalBase*> globals;
    return globals;
}

}  // namespace

GlobalBase::GlobalBase() {
    Globals().push_back(this);
}

GlobalBase::~GlobalBase() {
    std::erase(Globals(), this);
}

void GlobalBase::ResetAll() {
    // By index: resetting one may bring a function's static into being.
    for (size_t i = 0; i < Globals().size(); ++i)
        Globals()[i]->Reset();
}

}  // namespace Toolkit
