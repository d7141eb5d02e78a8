// Frame-rate settings at scene start, a frames-per-second read-out refreshed every second, and a switch
// that cycles the scene's three backgrounds.
#pragma once

#include "engine/core/Component.h"

class GameObject;
class Text;

class FpsCounter : public Component {
public:
    Text* fpsText = nullptr;
    /// Frames counted since the last read-out.
    int fpsCounter = 0;
    GameObject* automn = nullptr;
    GameObject* night = nullptr;
    GameObject* normalBG = nullptr;

    /// Shows "Fps: " and the frames of the last second, and starts counting again.
    void FpsDraw();
    /// Cycles the backgrounds: autumn, then night, then the normal one, then autumn again.
    void DPIUpdate();

protected:
    void Start() override;
    void Update() override { ++fpsCounter; }

private:
    void ScheduleDraw();
};
