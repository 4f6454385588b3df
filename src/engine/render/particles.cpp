/*
 * Simulates particles in the object's own space and turns them into one mesh of sprites for each
 * view that asks. An update moves the living, removes the expired and only then emits, so new ones
 * are first shown at age 0 where they began. Play restarts the clock and the random numbers but
 * leaves particles in the air; switching the component on clears them first.
 */
#include "engine/render/particles.h"

#include "engine/base/time.h"
#include "engine/render/draw_list.h"
#include "engine/render/texture.h"
#include "engine/scene/describe.h"

namespace engine {
namespace {

// For each emitter. What would exceed it is dropped, not put off.
constexpr int MOST_PARTICLES = 1000;
/// The shares of its life in which a particle grows, and shrinks away.
constexpr float GROWING = 0.1f;
constexpr float SHRINKING = 0.3f;

}  // namespace

PARADE_COMPONENT(ParticleEmitter);

void ParticleEmitter::Describe(TypeBuilder<ParticleEmitter>& type) {
    type.Base<Renderer>()
        .Field("sprite", &ParticleEmitter::m_sprite)
        .Field("colours", &ParticleEmitter::m_colours)
        .Field("burst", &ParticleEmitter::m_burst)
        .Field("rate", &ParticleEmitter::m_rate)
        .Field("duration", &ParticleEmitter::m_duration)
        .Field("area", &ParticleEmitter::m_area)
        .Field("direction", &ParticleEmitter::m_direction)
        .Field("spread", &ParticleEmitter::m_spread)
        .Field("speed", &ParticleEmitter::m_speed)
        .Field("lifetime", &ParticleEmitter::m_lifetime)
        .Field("size", &ParticleEmitter::m_size)
        .Field("spin", &ParticleEmitter::m_spin)
        .Field("gravity", &ParticleEmitter::m_gravity)
        .Field("drag", &ParticleEmitter::m_drag)
        .Field("flutter", &ParticleEmitter::m_flutter)
        .Field("destroyWhenDone", &ParticleEmitter::m_destroyWhenDone)
        .Action("Play", &ParticleEmitter::Play)
        .Action("Stop", &ParticleEmitter::Stop);
}

void ParticleEmitter::OnEnable() {
    Renderer::OnEnable();
    m_particles.clear();
    Play();
}

void ParticleEmitter::Play() {
    // Shared by all emitters, so each play gets a seed of its own and looks different, while the
    // same order of plays gives the same results.
    static std::uint64_t plays = 0;
    m_chance = Generator(++plays);
    m_elapsed = 0;
    m_owed = 0;
    m_emitting = m_rate > 0;
    Emit(m_burst);
}

void ParticleEmitter::OnUpdate() {
    const float delta = Time::Delta();
    for (Particle& particle : m_particles) {
        particle.age += delta;
        // The exponential makes drag independent of the frame rate: two half steps slow a particle
        // as much as one whole step. At a drag of 2, half a second leaves about 37% of the speed.
        particle.velocity = (particle.velocity - UP * (m_gravity * delta)) * std::exp(-m_drag * delta);
        particle.position += particle.velocity * delta;
        particle.angle += particle.spin * delta;
    }
    std::erase_if(m_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });

    m_elapsed += delta;
    // A duration of 0 sets no limit. This comes before emitting, so the frame that passes the end
    // adds nothing.
    if (m_duration > 0 && m_elapsed > m_duration) Stop();
    if (m_emitting) {
        // Fractions are carried over: at 20 a second and 0.016 seconds a frame, 0.32 is added each
        // time, so the fourth frame reaches 1.28, emits one and keeps 0.28.
        m_owed += m_rate * delta;
        Emit(static_cast<int>(m_owed));
        m_owed -= std::floor(m_owed);
    } else if (m_destroyWhenDone && m_particles.empty()) {
        Object().Destroy();
    }
}

void ParticleEmitter::Emit(int count) {
    // The up vector must not run along the direction, or the rotation would be undefined, so a
    // steep direction uses FORWARD.
    const Quat aim = LookRotation(m_direction, std::abs(Normalised(m_direction).y) > 0.9f ? FORWARD : UP);
    for (int left = std::min(count, MOST_PARTICLES - ParticleCount()); left > 0; --left) {
        // An even spread of the cosine covers the cone evenly.
        const float ahead = Between({std::cos(glm::radians(m_spread)), 1});
        // Rounding could take the difference just below 0, whose root is not a number.
        const float aside = std::sqrt(std::max(1 - ahead * ahead, 0.0f));
        const float around = glm::radians(Between({0, 360}));
        const Vec3 heading = aim * Vec3(aside * std::cos(around), aside * std::sin(around), ahead);
        const Vec2 centred(-0.5f, 0.5f);
        const int colours = static_cast<int>(m_colours.size());

        // The fields are evaluated in the order written, and most draw from the generator, so
        // reordering them changes what a seed produces.
        m_particles.push_back({.position = m_area * Vec3{Between(centred), Between(centred), Between(centred)},
                               .velocity = heading * Between(m_speed),
                               .colour = colours > 0 ? m_colours[m_chance.Range(0, colours)] : WHITE,
                               .size = Between(m_size),
                               .angle = m_spin != 0 ? Between({0, 360}) : 0,
                               .spin = Between({-m_spin, m_spin}),
                               .lifetime = Between(m_lifetime)});
    }
}

void ParticleEmitter::Submit(DrawList& list) {
    if (m_particles.empty()) return;
    const View& view = list.GetView();
    const Transform& transform = GetTransform();
    const float scale = std::abs(transform.WorldScale().y);

    Mesh mesh;
    for (const Particle& particle : m_particles) {
        const float life = InverseLerp(0, particle.lifetime, particle.age);
        // The smallest of the three wins: full size from 0.1 to 0.7 of the life, and half size at
        // 0.05 and 0.85.
        const float size = scale * particle.size * std::min({life / GROWING, (1 - life) / SHRINKING, 1.0f});
        // The cosine takes the height through zero and below, as if the piece tumbled. It follows
        // the angle, so without spin the height stays at 0.6 of the size.
        const float height = m_flutter ? size * 0.6f * std::cos(glm::radians(particle.angle * 2.3f)) : size;
        // Turned with the view and then rolled within its plane, so the mesh holds for this view
        // alone.
        const Quat facing = view.rotation * FromEuler({0, 0, particle.angle});
        mesh.AddSprite(transform.TransformPoint(particle.position), facing * RIGHT * size, facing * UP * height,
                       particle.colour);
    }
    list.AddLoose(mesh, {.material = &ShownMaterial(),
                         .tint = GetColour(),
                         .texture = m_sprite.get(),
                         .texturePixels = scale * m_size.y * view.PixelsPerUnit(transform.Position()),
                         .order = Order()});
}

}  // namespace engine
