// Intersects the screen rectangles of the masks above an element.
#include "engine/ui/RectMask.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

// Walks up from an element's parent and narrows one screen rectangle by each enabled mask it
// meets, measuring each mask by the RectTransform on the same object.
Rect RectMask::clipRect() const {
    const RectTransform* rt = RectTransform::Of(gameObject());
    return rt != nullptr ? rt->worldRect() : Rect{};
}

std::optional<Rect> RectMask::ClipFor(const GameObject& object) {
    std::optional<Rect> clip;
    for (const Transform* t = object.transform().parent(); t != nullptr; t = t->parent()) {
        const RectMask* mask = t->gameObject().GetComponent<RectMask>();
        if (mask == nullptr || !mask->enabled()) {
            continue;
        }
        const Rect r = mask->clipRect();
        if (!clip) {
            clip = r;
        } else {
            // The lower edges cap the upper ones from below, so masks that do not overlap give
            // zero size, not a negative one: 0..10 against 20..30 becomes 20..20.
            const float xmin = std::max(clip->xMin(), r.xMin());
            const float ymin = std::max(clip->yMin(), r.yMin());
            const float xmax = std::max(xmin, std::min(clip->xMax(), r.xMax()));
            const float ymax = std::max(ymin, std::min(clip->yMax(), r.yMax()));
            clip = Rect::MinMax(xmin, ymin, xmax, ymax);
        }
    }
    return clip;
}
