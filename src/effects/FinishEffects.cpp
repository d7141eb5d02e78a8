// Emitter settings of the finish celebrations.
#include "effects/FinishEffects.h"

#include "effects/ParticleSprites.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "tools/ParticleSystemMethodOnStop.h"

#include <memory>
#include <string>

namespace {
// Built on first use and kept for the run. Confetti passes on the whole list, while Fireworks
// picks one entry per burst by index, so the order here decides which firework gets which colour.
const std::vector<Color>& Palette() {
    static const std::vector<Color> colours{{0.96f, 0.33f, 0.36f, 1}, {1.0f, 0.76f, 0.2f, 1},
                                            {0.3f, 0.78f, 0.5f, 1},   {0.27f, 0.6f, 0.96f, 1},
                                            {0.7f, 0.45f, 0.95f, 1},  {1.0f, 0.55f, 0.75f, 1}};
    return colours;
}

// One material serves every firework core of the run, made when the first one is built. A change
// to it after that reaches all cores that draw with it, so settings for a single emitter belong on
// the emitter.
const std::shared_ptr<Material>& AdditiveMaterial() {
    static const std::shared_ptr<Material> material = [] {
        auto m = Material::Create("Sprites/Default");
        m->SetBlend(BlendMode::Additive);
        m->SetName("Particles additive");
        return m;
    }();
    return material;
}

// Common start for all emitters: an inactive child of root with no steady emission. A builder that
// wants a stream sets rateOverTime itself, as Stars and Bubbles do; the others rely on bursts
// alone. The object stays inactive when this returns, and Create wakes it after the builder has
// finished.
ParticleSystem* AddEmitter(GameObject& root, const std::string& name, Vector2 at) {
    GameObject* object = GameObject::Create(name, &root.transform());
    object->SetActive(false); // configured before it wakes and plays
    object->transform().SetLocalPosition({at.x, at.y, -0.5f});
    auto* system = object->AddComponent<ParticleSystem>();
    system->rateOverTime = 0.0f;
    system->simulationSpace = ParticleSystem::SimulationSpace::World;
    system->SetSortingOrder(100);
    return system;
}

void Confetti(GameObject& root, const Rect& area) {
    // Two emitters in the bottom corners, mirrored. Sizes, speeds and gravity are shares of the
    // area, so the effect keeps its proportions on a picture of any size.
    for (int side = 0; side < 2; ++side) {
        const bool left = side == 0;
        ParticleSystem* p = AddEmitter(root, left ? "Confetti left" : "Confetti right",
                                       {left ? area.xMin() : area.xMax(), area.yMin()});
        p->sprite = ParticleSprites::Confetti();
        // The second burst comes at 0.2 s and has to fall within the duration of 0.5 s. Each side
        // gives 90 + 50 = 140 strips, 280 for both.
        p->bursts = {{0.0f, 90}, {0.2f, 50}};
        p->duration = 0.5f;
        // Both angles lean 28 degrees from straight up (90 - 28 = 62, 90 + 28 = 118), so the two
        // sides throw inwards and cross over the picture.
        p->direction = left ? 62.0f : 118.0f;
        p->spread = 36.0f;
        p->startSpeed = {area.height * 0.9f, area.height * 2.4f};
        p->startSize = {area.width * 0.028f, area.width * 0.045f};
        p->startLifetime = {2.6f, 3.6f};
        p->startRotation = {0.0f, 360.0f};
        p->angularVelocity = {-360.0f, 360.0f};
        p->flutterRate = 1.6f;
        p->gravity = {0.0f, -area.height * 0.9f};
        p->drag = 2.2f;
        p->startColorPalette = Palette();
        p->colorOverLifetime = {{0.0f, {1, 1, 1, 1}}, {0.8f, {1, 1, 1, 1}}, {1.0f, {1, 1, 1, 0}}};
    }
}

void Fireworks(GameObject& root, const Rect& area) {
    const Vector2 centres[] = {{0.3f, 0.7f}, {0.72f, 0.62f}, {0.5f, 0.85f}, {0.22f, 0.42f}, {0.78f, 0.36f}};
    // The bound must match the number of centres. Each pass adds two emitters, the coloured burst
    // and its core, which makes ten children for DestroyWhenAllStopped to count.
    for (int i = 0; i < 5; ++i) {
        // Centres are shares of the area, measured from its lower left corner: with xMin -5 and
        // width 10, the first one lies at x = -5 + 0.3 * 10 = -2.
        const Vector2 at{area.xMin() + centres[i].x * area.width, area.yMin() + centres[i].y * area.height};
        ParticleSystem* p = AddEmitter(root, "Firework " + std::to_string(i), at);
        p->sprite = ParticleSprites::SoftDot();
        p->duration = 2.0f;
        // Staggers the fireworks: they go off at 0, 0.35, 0.7, 1.05 and 1.4 s, all inside the
        // duration of 2 s. More fireworks or a longer gap need a longer duration too.
        p->bursts = {{0.35f * static_cast<float>(i), 150}};
        p->shape = ParticleSystem::ShapeKind::Circle;
        p->shapeSize = {area.width * 0.01f, 0.0f};
        p->radial = true;
        p->startSpeed = {area.width * 0.08f, area.width * 0.8f};
        p->startSize = {area.width * 0.018f, area.width * 0.035f};
        p->startLifetime = {0.9f, 1.7f};
        p->gravity = {0.0f, -area.height * 0.2f};
        p->drag = 2.6f;
        // Five fireworks take the first five of six colours; the remainder keeps the index valid
        // if the palette becomes shorter than the list of centres.
        const Color colour = Palette()[static_cast<std::size_t>(i) % Palette().size()];
        p->startColorMin = colour;
        // Particles range from the pure colour to one 35 percent of the way to white: for the
        // first entry, green goes from 0.33 to about 0.56.
        p->startColorMax = Color::Lerp(colour, Color::white(), 0.35f);
        p->colorOverLifetime = {{0.0f, {1, 1, 1, 1}}, {0.7f, {1, 1, 1, 0.85f}}, {1.0f, {1, 0.8f, 0.6f, 0}}};
        p->sizeOverLifetime = {{0.0f, 1.6f}, {0.15f, 1.0f}, {1.0f, 0.4f}};
        // A bright core on top: the same burst, small and white, drawn adding light.
        ParticleSystem* core = AddEmitter(root, "Firework core " + std::to_string(i), at);
        core->SetSharedMaterial(AdditiveMaterial());
        core->sprite = ParticleSprites::SoftDot();
        core->duration = 2.0f;
        // Uses the same delay as the coloured burst so that both go off together; change the two
        // in step.
        core->bursts = {{0.35f * static_cast<float>(i), 40}};
        core->shape = ParticleSystem::ShapeKind::Circle;
        core->radial = true;
        // The top speed is lower than the coloured burst's (0.45 against 0.8 of the width) and the
        // drag higher, which keeps the white light near the middle.
        core->startSpeed = {area.width * 0.02f, area.width * 0.45f};
        core->startSize = {area.width * 0.01f, area.width * 0.02f};
        core->startLifetime = {0.5f, 1.0f};
        core->drag = 3.0f;
        core->startColorMin = core->startColorMax = Color::Lerp(colour, Color::white(), 0.7f);
        core->colorOverLifetime = {{0.0f, {1, 1, 1, 0.9f}}, {1.0f, {1, 1, 1, 0}}};
    }
}

void Stars(GameObject& root, const Rect& area) {
    // Starts 5 percent of the height above the top edge, so the stars drift into the picture from
    // outside; direction 270 points down.
    ParticleSystem* p = AddEmitter(root, "Stars", {area.center().x, area.yMax() + area.height * 0.05f});
    p->sprite = ParticleSprites::Star();
    p->duration = 2.5f;
    // A steady stream on top of the opening burst: 22 per second over 2.5 s plus 8 gives about 63
    // stars.
    p->rateOverTime = 22.0f;
    p->bursts = {{0.0f, 8}};
    p->shape = ParticleSystem::ShapeKind::Box;
    p->shapeSize = {area.width * 0.5f, 0.0f};
    p->direction = 270.0f;
    p->spread = 25.0f;
    p->startSpeed = {area.height * 0.18f, area.height * 0.32f};
    p->startSize = {area.width * 0.05f, area.width * 0.1f};
    p->startLifetime = {3.2f, 4.2f};
    p->startRotation = {0.0f, 72.0f};
    p->angularVelocity = {-60.0f, 60.0f};
    p->gravity = {0.0f, -area.height * 0.05f};
    p->startColorMin = {1.0f, 0.84f, 0.3f, 1};
    p->startColorMax = {1.0f, 0.95f, 0.65f, 1};
    // Alpha rises over the first tenth of a life and falls over the last 15 percent, so no star
    // pops in or out: for a life of 4 s, that is 0.4 s and 0.6 s.
    p->colorOverLifetime = {
        {0.0f, {1, 1, 1, 0}}, {0.1f, {1, 1, 1, 1}}, {0.85f, {1, 1, 1, 1}}, {1.0f, {1, 1, 1, 0}}};
}

void Bubbles(GameObject& root, const Rect& area) {
    // The counterpart of Stars: it starts at the bottom edge and moves up, direction 90.
    ParticleSystem* p = AddEmitter(root, "Bubbles", {area.center().x, area.yMin()});
    p->sprite = ParticleSprites::Bubble();
    p->duration = 2.5f;
    p->rateOverTime = 16.0f;
    p->bursts = {{0.0f, 10}};
    p->shape = ParticleSystem::ShapeKind::Box;
    p->shapeSize = {area.width * 0.48f, area.height * 0.05f};
    p->direction = 90.0f;
    p->spread = 20.0f;
    p->startSpeed = {area.height * 0.15f, area.height * 0.3f};
    p->startSize = {area.width * 0.05f, area.width * 0.13f};
    p->startLifetime = {3.0f, 4.0f};
    // Positive, unlike in the other effects: the bubbles are pushed gently upwards instead of
    // falling.
    p->gravity = {0.0f, area.height * 0.02f};
    p->startColorMin = {0.75f, 0.92f, 1.0f, 1};
    p->startColorMax = {1.0f, 0.85f, 0.95f, 1};
    p->colorOverLifetime = {
        {0.0f, {1, 1, 1, 0}}, {0.15f, {1, 1, 1, 0.9f}}, {0.9f, {1, 1, 1, 0.9f}}, {1.0f, {1, 1, 1, 0}}};
    p->sizeOverLifetime = {{0.0f, 0.6f}, {0.2f, 1.0f}, {1.0f, 1.05f}};
}

/// Destroys the effect once the last of its emitters has stopped.
void DestroyWhenAllStopped(GameObject& root) {
    // The listeners share this counter, and it outlives the function because each holds a
    // reference. It is taken from the child count, so all emitters must exist by now. With no
    // children nothing would ever destroy root; each builder adds at least one.
    const auto remaining = std::make_shared<int>(static_cast<int>(root.transform().childCount()));
    for (Transform* child : root.transform().children()) {
        auto* onStop = child->gameObject().AddComponent<ParticleSystemMethodOnStop>();
        GameObject* effect = &root;
        onStop->onStop.AddListener([remaining, effect] {
            // Counts on one stop per emitter. With two confetti emitters, the first stop leaves 1
            // and the second reaches 0 and destroys the whole effect.
            if (--*remaining == 0) {
                GameObject::Destroy(effect);
            }
        });
    }
}
} // namespace

GameObject* FinishEffects::Create(std::string_view type, const Rect& area, Transform* parent) {
    using Build = void (*)(GameObject&, const Rect&);
    Build build = nullptr;
    if (type.empty() || type == "finishEffect_confetti") {
        build = Confetti;
    } else if (type == "finishEffect_fireworks") {
        build = Fireworks;
    } else if (type == "finishEffect_stars") {
        build = Stars;
    } else if (type == "finishEffect_bubbles") {
        build = Bubbles;
    } else {
        // Leaves before any object is made, so an unknown type leaves nothing behind in the scene.
        return nullptr;
    }
    GameObject* root = GameObject::Create("Finish effect " + std::string(type), parent);
    // The order matters: the builder adds the emitters, then they are counted and given their
    // listeners, and only then are they woken. An emitter that played earlier could stop unheard,
    // and the count would never reach zero.
    build(*root, area);
    DestroyWhenAllStopped(*root);
    for (Transform* child : root->transform().children()) {
        child->gameObject().SetActive(true);
    }
    return root;
}
