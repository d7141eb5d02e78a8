// Keeps a file rewritten with one JSON object describing the running game (scene, window, the scene's
// own keys and every button a player can press), so scripts and accessibility tools can drive the real
// game through real window events. The file is replaced atomically, only when something changed, and at
// most every kMinInterval seconds while changes keep coming; nothing is written while a piece is held.
#pragma once

#include "engine/core/Component.h"

#include <cstdint>
#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <string>

class StateFileWriter : public Component {
public:
    static constexpr float kMinInterval = 0.1f;
    /// Seconds between two looks at the buttons when nothing else changed. Counted in time, not in
    /// frames: the loop stops running frames once the screen stands still, and the look owed for the
    /// last change is then made by a frame asked for at its time.
    static constexpr double kButtonCheckInterval = 0.25;

    /// Adds the writer on an object that survives scene loads.
    static StateFileWriter* Create(std::filesystem::path file);
    explicit StateFileWriter(std::filesystem::path file) : file_(std::move(file)) {}

    /// The description as the file holds it.
    static nlohmann::ordered_json Describe();
    /// Every button and switch a press would reach now: active, interactable, and the front-most target
    /// under its centre, by its object's name.
    static nlohmann::ordered_json Buttons();

protected:
    void LateUpdate() override;
    void OnDestroy() override;

private:
    /// What decides whether the file is out of date (the pieces' positions are not in it: their changes
    /// move the scene's revision).
    std::string Signature() const;
    void Write();

    std::filesystem::path file_;
    std::string written_;
    std::string buttonsSeen_;
    bool pending_ = true;
    float lastWrite_ = -1000.0f;
    double lastButtonLook_ = -1000.0;
};
