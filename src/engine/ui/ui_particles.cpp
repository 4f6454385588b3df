/*
 * Throws small quads from a rectangle and moves them on unscaled time, so the game's time scale
 * does not touch them. Play only books the burst in m_owed; OnUpdate adds the stream's share,
 * emits the whole particles owed, moves them and removes those whose life is over. Paint turns
 * what is left into polygons and changes nothing. Positions and speeds are in the rectangle's
 * local space.
 */
#include "engine/ui/ui_particles.h"

#include <glm/trigonometric.hpp>
#include <numbers>

#include "engine/base/time.h"
#include "engine/render/paint/painter.h"
#include "engine/render/texture.h"
#include "engine/scene/describe.h"

namespace engine {
namespace {

constexpr float PI = std::numbers::pi_v<float>;
// The height of a particle without a sprite as a share of its width: at size 16 it is 16 by 8.8.
constexpr float STRIP_ASPECT = 0.55f;
constexpr float FADING_SHARE = 0.25f;

// Angles run anticlockwise from the right, so 90 gives (0, 1), which is up.
Vec2 Heading(float degrees) {
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

// Successive components get different seeds, so two made together do not throw the same pattern.
std::uint64_t NextSeed() {
    static std::uint64_t seed = 0;
    return ++seed;
}

}  // namespace

PARADE_COMPONENT(UIParticles);

UIParticles::UIParticles() : m_chance(NextSeed()) {
    m_raycastTarget = false;
}

void UIParticles::Describe(TypeBuilder<UIParticles>& type) {
    type.Base<Graphic>()
        .Field("sprite", &UIParticles::m_sprite)
        .Field("colours", &UIParticles::m_colours)
        .Field("playOnEnable", &UIParticles::m_playOnEnable)
        .Field("burst", &UIParticles::m_burst)
        .Field("rate", &UIParticles::m_rate)
        .Field("duration", &UIParticles::m_duration)
        .Field("lifetime", &UIParticles::m_lifetime)
        .Field("size", &UIParticles::m_size)
        .Field("speed", &UIParticles::m_speed)
        .Field("direction", &UIParticles::m_direction)
        .Field("spin", &UIParticles::m_spin)
        .Field("gravity", &UIParticles::m_gravity)
        .Field("drag", &UIParticles::m_drag)
        .Field("flutter", &UIParticles::m_flutter)
        .Field("twinkle", &UIParticles::m_twinkle)
        .Action("Play", &UIParticles::Play)
        .Action("Stop", &UIParticles::Stop);
}

void UIParticles::OnEnable() {
    if (m_playOnEnable) Play();
}

void UIParticles::OnDisable() {
    Stop();
    m_particles.clear();
    // Otherwise a burst booked but not yet thrown would appear when the component is next enabled.
    m_owed = 0;
}

// The burst waits for the next update, when the rectangle has its place and size.
void UIParticles::Play() {
    // Added rather than set, so two calls before an update throw both bursts.
    m_owed += static_cast<float>(m_burst);
    m_streaming = m_rate > 0;
    m_streamTime = 0;
}

void UIParticles::Emit() {
    const Rect area = GetRect().LocalRect();
    Particle& particle = m_particles.emplace_back();
    particle.position = {Pick({area.x, area.Max().x}), Pick({area.y, area.Max().y})};
    particle.velocity = Heading(Pick(m_direction));
    particle.velocity *= Pick(m_speed);
    if (!m_colours.empty()) {
        particle.colour = m_colours[static_cast<std::size_t>(m_chance.Range(0, static_cast<int>(m_colours.size())))];
    }
    particle.size = Pick(m_size);
    particle.spin = Pick(m_spin);
    // Without spin a particle stays upright instead of hanging at a random tilt.
    particle.angle = particle.spin == 0 ? 0 : Pick({0, 360});
    particle.flutterPhase = m_flutter == 0 ? 0 : Pick({0, 2 * PI});
    particle.lifetime = Pick(m_lifetime);
}

void UIParticles::OnUpdate() {
    const float seconds = Time::UnscaledDelta();
    if (m_streaming) {
        m_owed += m_rate * seconds;
        m_streamTime += seconds;
        // Stopping here still lets the loop below throw what this update has added. A duration of
        // 0 streams until Stop is called.
        if (m_duration > 0 && m_streamTime >= m_duration) Stop();
    }
    // The fraction stays owed, so the rate holds at any frame rate: 1.5 owed per update throws one
    // particle, then two.
    for (; m_owed >= 1; --m_owed) Emit();

    // Exponential decay slows particles equally at any frame rate: two half steps multiply to one
    // whole step.
    const float keptSpeed = std::exp(-m_drag * seconds);
    for (Particle& particle : m_particles) {
        particle.velocity = particle.velocity * keptSpeed - Vec2(0, m_gravity * seconds);
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
        particle.flutterPhase += 2 * PI * m_flutter * seconds;
        particle.age += seconds;
    }
    // Removal follows ageing, so Paint never meets a particle with a lifetime of 0 and cannot
    // divide by it.
    std::erase_if(m_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void UIParticles::Paint(Painter& painter) const {
    for (const Particle& particle : m_particles) {
        const float life = particle.age / particle.lifetime;
        const float halfSize = particle.size / 2 * (m_twinkle ? std::sin(life * PI) : 1);
        // The cosine narrows the quad to nothing and then mirrors it, which looks like a strip
        // turning over. Without flutter the phase stays 0 and the width is full.
        const Vec2 right = Heading(particle.angle) * halfSize * std::cos(particle.flutterPhase);
        const Vec2 up = Heading(particle.angle + 90) * halfSize * (m_sprite ? 1 : STRIP_ASPECT);
        Colour colour = particle.colour * m_colour;
        // Opaque until three quarters of its life, then fading: at 0.9 the factor is 0.1 / 0.25 =
        // 0.4.
        colour.a *= Clamp01((1 - life) / FADING_SHARE);

        const Vec2 centre = particle.position;
        const Painter::Point corners[] = {{centre - right - up, colour, {0, 0}},
                                          {centre + right - up, colour, {1, 0}},
                                          {centre + right + up, colour, {1, 1}},
                                          {centre - right + up, colour, {0, 1}}};
        painter.Polygon(corners, m_sprite.get(), Vec2(m_size.y));
    }
}

}  // namespace engine
