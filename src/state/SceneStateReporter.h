// What a scene controller tells the state file about its scene: the scene's name, a revision that moves
// whenever something a script can see changes, and the scene's own keys (board, pieces, tray, ...).
// The writer adds the window and the buttons of every scene itself.
#pragma once

#include "engine/core/SceneInstance.h"

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>

/// The scene's controller sets Instance when it is created.
class SceneStateReporter : public SceneInstance<SceneStateReporter> {
public:
    virtual ~SceneStateReporter() = default;
    virtual std::string SceneName() const = 0;
    virtual std::uint64_t StateRevision() const = 0;
    /// Adds the scene's keys to out (an object). Rectangles are [left, top, width, height] in window
    /// pixels, origin at the top left.
    virtual void DescribeState(nlohmann::ordered_json& out) const = 0;

protected:
    SceneStateReporter() = default;
    SceneStateReporter(const SceneStateReporter&) = delete;
    SceneStateReporter& operator=(const SceneStateReporter&) = delete;
};
