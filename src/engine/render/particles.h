#pragma once

#include <vector>

#include "engine/base/random.h"
#include "engine/render/renderer.h"

namespace engine {

class Texture;

/// Throws out small unlit pictures, such as confetti or sparkles, from the moment it is switched on. They move in the
/// object's own space. docs/rendering.md lists the fields.
class ParticleEmitter : public Renderer {
public:
    static void Describe(TypeBuilder<ParticleEmitter>& type);

    /// Starts again from the burst.
    void Play();
    /// Emits no more; what is in the air lives on.
    void Stop() { m_emitting = false; }
    int ParticleCount() const { return static_cast<int>(m_particles.size()); }

    void Submit(DrawList& list) override;

private:
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        Colour colour;
        float size = 0;
        float angle = 0;
        float spin = 0;
        float age = 0;
        float lifetime = 0;
    };

    void OnEnable() override;
    void OnUpdate() override;
    void Emit(int count);
    float Between(Vec2 range) { return m_chance.Range(range.x, range.y); }

    Asset<Texture> m_sprite;
    std::vector<Colour> m_colours;
    int m_burst = 0;
    float m_rate = 0;
    float m_duration = 0;
    Vec3 m_area{0};
    Vec3 m_direction = UP;
    float m_spread = 180;
    Vec2 m_speed{1};
    Vec2 m_lifetime{1};
    Vec2 m_size{0.3f};
    float m_spin = 0;
    float m_gravity = 0;
    float m_drag = 0;
    bool m_flutter = false;
    bool m_destroyWhenDone = false;

    std::vector<Particle> m_particles;
    /// Its own, because a draw from the shared generator would change the game.
    Generator m_chance{0};
    float m_elapsed = 0;
    float m_owed = 0;
    bool m_emitting = false;
};

}  // namespace engine
