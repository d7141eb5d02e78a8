// The registry of live pointer handlers, so a handler destroyed mid-press is never called.
#include "engine/ui/PointerHandler.h"

#include <unordered_set>

namespace {
std::unordered_set<const PointerHandler*>& Live() {
    static std::unordered_set<const PointerHandler*> live;
    return live;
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
