// A UI mesh effect: a tinted, offset copy of the element's own geometry drawn under it, optionally cut
// to a share of the width or height.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Vector2.h"
#include "engine/ui/MeshModifier.h"

class DropShadow2 : public Cloneable<DropShadow2>, public MeshModifier {
public:
    Color shadowColor{0.0f, 0.0f, 0.0f, 0.5f};
    Vector2 shadowDistance{1.0f, -1.0f};
    int iterations = 1;
    /// Kept and exposed for the scenes; the effect does not use it.
    Vector2 shadowSpread{1.0f, 1.0f};
    /// Negative keeps the left |leftRight| share of the width, otherwise the right leftRight share.
    float leftRight = -1.0f;
    /// Negative keeps the bottom |downUp| share of the height, otherwise the top downUp share.
    float downUp = -1.0f;

    Color effectColor() const { return shadowColor; }
    void SetEffectColor(Color color);
    Vector2 ShadowSpread() const { return shadowSpread; }
    void SetShadowSpread(Vector2 spread);
    int Iterations() const { return iterations; }
    void SetIterations(int count);
    Vector2 EffectDistance() const { return shadowDistance; }
    void SetEffectDistance(Vector2 distance);

    void ModifyMesh(std::vector<UIVertex>& corners) override;

private:
    void MarkGeometryDirty() const;
};
