// The stock theme.
#include "engine/ui/UITheme.h"

const UITheme& UITheme::Default() {
    static const UITheme theme;
    return theme;
}
