// Entry point of the game.
#include "engine/core/Log.h"

int main() {
    Log::Info("Tessellune");
    return 0;
}
