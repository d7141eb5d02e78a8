// The registry of live pointer handlers, so a handler destroyed mid-press is never called.
#include "engine/ui/PointerHandler.h"

#include <unordered_set>

namespace {
// Kept past static destruction: components of scenes torn down at exit still unregister here.
std::unordered_set<const PointerHandler*>& Live() {
    static auto* live = new std::unordered_set<const PointerHandler*>;
    return *live;
}
} // namespace

PointerHandler::PointerHandler() {
    Live().insert(this);
}
PointerHandler::PointerHandler(const PointerHandler&) {
    Live().insert(this);
}
PointerHandler::~PointerHandler() {
    Live().erase(this);
}

bool PointerHandler::IsAlive(const PointerHandler* handler) {
    return handler != nullptr && Live().contains(handler);
}
