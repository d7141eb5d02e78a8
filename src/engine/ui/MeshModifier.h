// A component that changes the geometry of the graphic on its object each time it is rebuilt.
#pragma once

#include "engine/ui/UIVertex.h"

#include <vector>

class MeshModifier {
public:
    virtual ~MeshModifier() = default;
    /// The graphic's triangles as a list of corners (three per triangle), in the element's space.
    virtual void ModifyMesh(std::vector<UIVertex>& corners) = 0;
};
