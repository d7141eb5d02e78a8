// The shine sweep's timing and the band's placement values.
#include "effects/SpriteShiny.h"

#include "effects/EffectShaders.h"
#include "engine/core/FrameScheduler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

#include <cmath>

// Moves a band of shine across a sprite by running a clock and turning it into a position the
// shader reads. Update advances the clock while playing, asks the scheduler for the next frame it
// needs, then uploads the parameters if anything marked them dirty. A negative clock is a wait,
// either before the first sweep or between loops. The parameters live on the material itself, so
// each component makes its own in Awake.
std::shared_ptr<Material> SpriteShiny::spriteDefaultMaterial;

namespace {
// Reports whether the value really changed, so setting a nearly equal one causes no upload.
bool Store(float& field, float value) {
    if (Mathf::Approximately(field, value)) {
        return false;
    }
    field = value;
    return true;
}
} // namespace

// Copies the settings but not the clock, renderer or material; the copy gets its own in Awake and
// OnEnable.
SpriteShiny::SpriteShiny(const SpriteShiny& other)
    : Cloneable<SpriteShiny>(other), m_EffectFactor(other.m_EffectFactor), m_Width(other.m_Width),
      m_Rotation(other.m_Rotation), m_Softness(other.m_Softness), m_Brightness(other.m_Brightness),
      m_Gloss(other.m_Gloss), play(other.play), duration(other.duration),
      initialPlayDelay(other.initialPlayDelay), loop(other.loop), loopDelay(other.loopDelay),
      updateMode(other.updateMode) {}

void SpriteShiny::SetEffectFactor(float value) {
    // Store stands first on purpose: with isDirty in front, the short circuit would skip storing
    // the value whenever an upload was already pending.
    isDirty = Store(m_EffectFactor, Mathf::Clamp01(value)) || isDirty;
}
void SpriteShiny::SetWidth(float value) {
    isDirty = Store(m_Width, Mathf::Clamp01(value)) || isDirty;
}
void SpriteShiny::SetRotation(float value) {
    isDirty = Store(m_Rotation, value) || isDirty;
}
void SpriteShiny::SetSoftness(float value) {
    // The lower bound keeps the softness above zero.
    isDirty = Store(m_Softness, Mathf::Clamp(value, 0.01f, 1.0f)) || isDirty;
}
void SpriteShiny::SetBrightness(float value) {
    isDirty = Store(m_Brightness, Mathf::Clamp01(value)) || isDirty;
}
void SpriteShiny::SetGloss(float value) {
    isDirty = Store(m_Gloss, Mathf::Clamp01(value)) || isDirty;
}

// A reset starts the sweep at once, without the initial delay. Without a reset the clock goes on
// from where it stopped, even in the middle of a wait.
void SpriteShiny::Play(bool reset) {
    if (reset) {
        _time = 0.0f;
    }
    play = true;
}

void SpriteShiny::Stop(bool reset) {
    if (reset) {
        _time = 0.0f;
    }
    // Update no longer advances the clock, so the effect factor keeps its last value even after a
    // reset.
    play = false;
}

void SpriteShiny::Awake() {
    EffectShaders::Register();
    shinyMaterial = Material::Create("Custom/ShinyEffect");
    shinyMaterial->SetName("ShinyEffect (" + gameObject().name() + ")");
    spriteRenderer = gameObject().GetComponent<SpriteRenderer>();
    if (spriteRenderer != nullptr) {
        spriteRenderer->SetSharedMaterial(shinyMaterial);
    }
    isDirty = true;
}

void SpriteShiny::OnEnable() {
    // Disabling gave the renderer the default material: take the shine back.
    if (spriteRenderer != nullptr && shinyMaterial != nullptr) {
        spriteRenderer->SetSharedMaterial(shinyMaterial);
    }
    isDirty = true;
    // Each enabling starts over: with an initial delay of 2 the clock begins at -2 and the sweep
    // starts when it reaches 0.
    _time = play ? -initialPlayDelay : 0.0f;
}

void SpriteShiny::OnDisable() {
    if (spriteDefaultMaterial == nullptr) {
        spriteDefaultMaterial = Material::Create("Sprites/Default");
    }
    if (spriteRenderer != nullptr) {
        spriteRenderer->SetSharedMaterial(spriteDefaultMaterial);
    }
}

void SpriteShiny::Update() {
    if (play) {
        // The pause between loops may be slept through: its time counts too.
        Advance(updateMode == UpdateMode::UnscaledTime
                    ? Time::unscaledDeltaTime() + Time::idleTime()
                    : Time::deltaTime() + Time::idleTime() * Time::timeScale());
        // Asked after Advance, so the request fits the new clock, and a sweep that has just ended
        // for good asks for nothing.
        RequestFrames();
    }
    if (isDirty) {
        SendParameters();
        isDirty = false;
    }
}

void SpriteShiny::RequestFrames() const {
    if (!play) {
        return;
    }
    // The pause between two loops shows nothing moving: sleep through it (on the clock it counts on).
    const float scale = updateMode == UpdateMode::UnscaledTime ? 1.0f : Time::timeScale();
    // Converts the wait to real seconds: 3 left at a time scale of 0.5 means a frame in 6. At a
    // scale of zero the wait cannot end, so no frame is requested.
    if (_time < 0.0f && scale > 0.0f) {
        FrameScheduler::RequestFrameIn(-_time / scale);
    } else if (_time >= 0.0f) {
        FrameScheduler::RequestFrame();
    }
}

void SpriteShiny::Advance(float dt) {
    _time += dt;
    if (_time >= duration) {
        play = loop;
        // Time past the end is dropped, not carried into the next loop. With a duration of 1 and a
        // loop delay of 2, a clock reaching 1.1 becomes -2.
        _time = loop ? -loopDelay : 0.0f;
    }
    // The second test lets the first step of a wait put the band back: the negative clock is
    // clamped to a factor of 0. After that both tests fail and the rest of the wait uploads
    // nothing.
    if (_time > 0.0f || m_EffectFactor != 0.0f) {
        // A sweep without length has nowhere to be but its end.
        SetEffectFactor(duration > 0.0f ? _time / duration : (_time > 0.0f ? 1.0f : 0.0f));
        isDirty = true;
    }
}

void SpriteShiny::SendParameters() {
    if (shinyMaterial == nullptr) {
        return;
    }
    const Vector3 local = transform().localPosition();
    // Degrees to radians.
    const float theta = m_Rotation * 0.017453292f;
    float cosT = std::cos(theta);
    float sinT = std::sin(theta);
    const float length = std::sqrt(cosT * cosT + sinT * sinT);
    cosT /= length;
    sinT /= length;
    // The offsets make the turn go around the sprite's centre, shifted by its local position. At
    // local (0, 0), a rotation of 0 makes the band coordinate u, and 90 degrees makes it 1 - v.
    const float dx = -0.5f - local.x;
    const float dy = -0.5f - local.y;
    // The matrix's first two columns; the band coordinate is the first one applied to (u, v, 1).
    shinyMaterial->SetVector("_posMatrix", {cosT, -sinT, dx * cosT - dy * sinT + 0.5f, 0.0f});
    shinyMaterial->SetVector("_posMatrix1", {sinT, cosT, dx * sinT + dy * cosT + 0.5f, 0.0f});
    // Stretches the factor from 0..1 to -0.5..1.5, so the sweep begins before the 0..1 range and
    // ends beyond it; 0.5 stays in the middle.
    shinyMaterial->SetFloat("_location", m_EffectFactor * 2.0f - 0.5f);
    shinyMaterial->SetFloat("_width", m_Width);
    shinyMaterial->SetFloat("_soft", m_Softness);
    shinyMaterial->SetFloat("_brightness", m_Brightness);
    shinyMaterial->SetFloat("_gloss", m_Gloss);
    // The whole texture, used when there is no sprite or texture to measure. Otherwise a 32 by 32
    // sprite at (64, 32) in a 128 by 64 texture gives {0.5, 0.5, 0.25, 0.5}.
    Vector4 atlas{0.0f, 0.0f, 1.0f, 1.0f};
    if (spriteRenderer != nullptr && spriteRenderer->sprite() != nullptr &&
        spriteRenderer->sprite()->texture() != nullptr) {
        const Sprite& sprite = *spriteRenderer->sprite();
        const auto tw = static_cast<float>(sprite.texture()->width());
        const auto th = static_cast<float>(sprite.texture()->height());
        const Rect r = sprite.rect();
        atlas = {r.x / tw, r.y / th, r.width / tw, r.height / th};
    }
    shinyMaterial->SetVector("_atlasRect", atlas);
}

void SpriteShiny::OnDestroy() {
    // After OnDisable the renderer already has the default material, which this test leaves in
    // place.
    if (spriteRenderer != nullptr && spriteRenderer->sharedMaterial() == shinyMaterial) {
        spriteRenderer->SetSharedMaterial(nullptr);
    }
    shinyMaterial.reset();
}
