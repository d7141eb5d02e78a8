// The demo's little puzzle: a picture cut into tiles on the board, a few loose tiles waiting in
// the tray. Tiles are dragged between tray and board and snap into their cell; the board pans
// with a drag and zooms with a pinch (Ctrl + wheel on a desktop).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

#include <functional>
#include <memory>
#include <vector>

class AudioClip;
class AudioSource;
class Camera;
class GameObject;

class DemoPuzzle : public Component {
public:
    struct Tile {
        GameObject* object = nullptr;
        Vector2 home; // centre of its cell on the board
        bool placed = false;
        bool inTray = false;
    };

    DemoPuzzle(Camera* board, Camera* tray, AudioSource* sounds, std::vector<Tile> tiles);

    int placedCount() const;
    int tileCount() const { return static_cast<int>(tiles_.size()); }
    const std::vector<Tile>& tiles() const { return tiles_; }
    /// Called after each change of the placed count (the label shows it).
    void SetOnProgress(std::function<void(int placed, int total)> listener) {
        onProgress_ = std::move(listener);
    }
    /// Puts the tray's tiles in a new order.
    void ShuffleTray();
    /// Lays the tray's tiles out in rows that fit its camera.
    void LayoutTray();

    static constexpr float kMinZoomSize = 0.7f;
    /// Orthographic size that shows the whole picture with a small margin.
    static float FullViewSize();

protected:
    void Start() override;
    void Update() override;

private:
    enum class Drag { None, Tile, Pan };
    void BeginPress(Vector2 screen);
    void MoveDrag(Vector2 screen);
    void EndPress(Vector2 screen);
    void ApplyZoom(float pinch);
    void ClampBoardView();
    void PutOnBoard(Tile& tile, Vector2 screen);
    void PutInTray(Tile& tile, Vector2 screen);
    void ReportProgress();
    Tile* TileAt(Camera& camera, Vector2 screen, bool inTray);

    Camera* board_;
    Camera* tray_;
    AudioSource* sounds_;
    std::shared_ptr<AudioClip> placedSound_;
    std::shared_ptr<AudioClip> dropSound_;
    std::vector<Tile> tiles_;
    std::vector<Tile*> trayOrder_;
    std::function<void(int, int)> onProgress_;
    Drag drag_ = Drag::None;
    Tile* dragged_ = nullptr;
    Vector2 grabOffset_;
    Vector2 lastPointer_;
    float nextLooseZ_ = -0.01f;
};
