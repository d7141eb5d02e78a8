// Layout helpers of the service screens.
#include "platform/overlay/ScreenLayout.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

// Creates texts and places rectangles for the service screens.
Text* ScreenLayout::PlainText(RectTransform* parent, const std::string& name, const std::string& value,
                              float size, Color color, TextAnchor anchor) {
    RectTransform* rect = RectTransform::Create(name, parent);
    auto* text = rect->gameObject().AddComponent<Text>();
    text->SetText(value);
    text->SetFontSize(size);
    text->SetColor(color);
    text->SetAlignment(anchor);
    // Markup characters in the value are shown as they are.
    text->SetRichText(false);
    text->raycastTarget = false;
    return text;
}

// The anchor is also the pivot, so the offset is measured between matching points: anchor (0.5, 1)
// with offset (0, -40) puts the top edge 40 units below the parent's top.
void ScreenLayout::Place(RectTransform* rect, Vector2 anchor, Vector2 position, Vector2 size) {
    rect->SetAnchors(anchor, anchor);
    rect->SetPivot(anchor);
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
}
