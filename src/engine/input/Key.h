// The keys the game reacts to, whatever device or platform button produced them.
#pragma once

enum class Key {
    /// Escape on a keyboard, the back button on a phone.
    Escape,
    /// The desktop's full-screen toggle.
    F11,
};
