// Opens the puzzle asked for on the command line once the game has started (after the consent card on a
// fresh data folder): a new puzzle of a catalogue picture, or the save's unfinished one.
#pragma once

#include "engine/core/Component.h"
#include "puzzle/PuzzleSettings.h"

#include <cstdint>
#include <optional>

class PuzzleLaunch : public Component {
public:
    struct Request {
        /// Empty: resume the unfinished puzzle of the save.
        std::optional<PuzzleSettings> newPuzzle;
        std::optional<std::uint32_t> seed;
    };

    /// Adds the launcher on an object that survives scene loads.
    static PuzzleLaunch* Create(Request request);
    explicit PuzzleLaunch(Request request) : request_(std::move(request)) {}

protected:
    void Update() override;

private:
    Request request_;
    bool done_ = false;
};
