#pragma once

#include <vector>

#include "engine/base/random.h"
#include "engine/ui/graphic.h"

namespace engine {

class Texture;

/// Confetti, sparkles or coins thrown from its rectangle. Pairs of numbers are ranges to pick from.
class UIParticles : public Graphic {
public:
    UIParticles();

    static void Describe(TypeBuilder<UIParticles>& type);

    /// Throws the burst and starts the stream.
    void Play();
    /// Ends the stream; what is in the air flies on.
    void Stop() { m_streaming = false; }
    int ParticleCount() const { return static_cast<int>(m_particles.size()); }

    void Paint(Painter& painter) const override;

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        Colour colour;
        float size = 0;
        float angle = 0;
        float spin = 0;
        float flutterPhase = 0;
        float age = 0;
        float lifetime = 0;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void Emit();
    float Pick(Vec2 range) { return m_chance.Range(range.x, range.y); }

    Asset<Texture> m_sprite;
    std::vector<Colour> m_colours;
    bool m_playOnEnable = true;
    int m_burst = 0;
    float m_rate = 0;
    float m_duration = 0;
    Vec2 m_lifetime{1};
    Vec2 m_size{16};
    Vec2 m_speed{200};
    Vec2 m_direction{0, 360};
    Vec2 m_spin{0};
    float m_gravity = 0;
    float m_drag = 0;
    float m_flutter = 0;
    bool m_twinkle = false;

    /// Its own, so that decoration never disturbs the game's seeded chance.
    Generator m_chance;
    std::vector<Particle> m_particles;
    bool m_streaming = false;
    float m_streamTime = 0;
    float m_owed = 0;
};

}  // namespace engine
