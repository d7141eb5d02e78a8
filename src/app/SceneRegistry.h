// The game's scenes by name and the one it starts with.
#pragma once

class SceneRegistry {
public:
    /// Registers every scene builder with the SceneManager.
    static void RegisterAll();
    /// The scene loaded at start.
    static const char* FirstScene();
};
