// A callback without arguments that answers yes or no (end conditions of tween compositions).
#pragma once

#include <functional>

using VoidPredicate = std::function<bool()>;
