// Fits a camera laid out for a portrait 16:9 screen to the real screen: viewport, UI scaler and the scale
// of listed objects, with room left at the bottom for a banner advert when asked.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector3.h"

#include <vector>

class Camera;
class CanvasScaler;
class Transform;

class CameraFixer : public Component {
public:
    /// Height / width of the layout the scenes are made for.
    static constexpr float kReferenceAspect = 16.0f / 9.0f;
    /// How far the screen's aspect may be from the reference and still count as 16:9.
    static constexpr float kAspectTolerance = 0.005f;

    /// Applies the viewport rules; heightDiff is the share of screen height handed over by a partner
    /// camera (0 when called from outside).
    void Recalculate(float heightDiff);
    /// The camera's viewport as the scene set it.
    Rect GetOrigCamRect() const { return origCamRect; }

    /// Screen pixel y of a height fraction of the 16:9 layout (on tall screens the layout is the 16:9 band
    /// centred on the screen).
    static float GetY(float yNorm);
    /// How much wider than 16:9 the screen is; 1 on screens at least as tall as 16:9.
    static float GetTabletWidthMultiple();

    /// Screen height / width, and its class.
    static float ScreenAspect();
    static bool IsSixteenByNine();
    static bool IsTall();
    static bool IsWide();

    // Filled when the component is prepared (see Prepare).
    Camera* _camera = nullptr;
    CanvasScaler* canvasScaler = nullptr;
    /// Widened horizontally on wide screens.
    std::vector<Transform*> transformsToScale;
    /// Shrunk on tall screens.
    std::vector<Transform*> transformsToScaleOnWide;
    /// The camera that receives the height this one gives up on tall screens.
    CameraFixer* giveExtraHeightTo = nullptr;
    /// Room kept free at the bottom of the screen, in pixels.
    float pixelsPaddingAtBottom = 0.0f;
    /// Whether the padding also shortens the viewport (otherwise it only moves it up).
    bool isHeightAffectedPaddingAtBottom = false;
    Rect origCamRect;
    std::vector<Vector3> transformsToScaleOnWideOrigScale;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Apply(float heightDiff);
    /// Once: finds the camera, keeps its scene viewport, fits the UI scaler and widens or records the
    /// listed objects. Scene builders set the camera's viewport and fill the lists after adding the
    /// component, so this runs at scene start or at the first Recalculate, whichever comes first.
    void Prepare();
    void ScaleOnTallScreen(float factor) const;

    bool prepared_ = false;
    /// The camera that last handed height to this one.
    CameraFixer* takesHeightFrom_ = nullptr;
};
