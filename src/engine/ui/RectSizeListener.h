// A component told when the rectangle of its object changes size (effects that pass the size to a shader).
#pragma once

class RectSizeListener {
public:
    virtual ~RectSizeListener() = default;
    virtual void OnRectTransformDimensionsChange() = 0;
};
