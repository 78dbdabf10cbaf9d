/*
 * Simulates short-lived squares and draws them through the batch. Update first ages and moves the
 * living particles and removes the expired ones, then, while playing, walks the emission clock
 * through the frame and calls Spawn for bursts and for the steady rate. Spawn draws each
 * particle's random values once, at birth; size and colour over life are worked out from its age
 * in Submit. Positions are kept in world or object space by one setting, which Spawn and Submit
 * must read alike.
 */
#include "engine/render/particle_system.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/render/draw_context.hpp"
#include "engine/render/sprite_library.hpp"
#include "engine/scene/fields.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/transform.hpp"

namespace engine {

void to_json(nlohmann::json& json, const ParticleBurst& burst) {
  json = {{"time", burst.time}, {"count", burst.count}};
}

// A missing key reads as zero, so a burst without a count emits nothing.
void from_json(const nlohmann::json& json, ParticleBurst& burst) {
  burst.time = json.value("time", 0.0f);
  burst.count = json.value("count", 0);
}

namespace {
Color Mix(const Color& a, const Color& b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
}  // namespace

// Takes effect at once and is kept for Awake, which seeds again with the same number. Zero there
// means that no seed was chosen.
void ParticleSystem::SetSeed(std::uint64_t seed) {
  _seed = seed;
  _random.Seed(seed);
}

void ParticleSystem::Awake() {
  RenderComponent::Awake();
  if (_seed != 0) {
    _random.Seed(_seed);
  } else if (_gameRandom) {
    // Takes one number from the shared generator, so waking a system without a seed moves that
    // generator on.
    _random.Seed(_gameRandom->Next());
  }
  if (!_image.empty() && _library) {
    _library->Load(_image, GetHandle(), [this](const Sprite* sprite) {
      if (sprite) _sprite = *sprite;
    });
  }
  if (_settings.playOnAwake) Play();
}

// Does nothing while already playing; a restart needs Stop first. Particles still alive from an
// earlier run are kept.
void ParticleSystem::Play() {
  if (_playing) return;
  _playing = true;
  _time = 0;
  _owed = 0;
  _nextBurst = 0;
}

// Ends emission only: Update goes on moving and ageing the particles that are left.
void ParticleSystem::Stop() { _playing = false; }

void ParticleSystem::Clear() { _particles.clear(); }

void ParticleSystem::Emit(int count) { Spawn(count); }

void ParticleSystem::Spawn(int count) {
  const Transform& transform = GetTransform();
  const glm::vec3 origin = transform.Position();
  // In object space, up is plain (0, 1), because Submit applies the object's rotation later; in
  // world space the rotation has to be taken at birth.
  const glm::vec2 up = _settings.worldSpace ? transform.Up() : glm::vec2(0, 1);
  const float degrees = std::numbers::pi_v<float> / 180;
  // Births over the limit are dropped, not put off to a later frame.
  for (int i = 0; i < count && static_cast<int>(_particles.size()) < _settings.maxParticles; ++i) {
    Particle particle;
    // The spread is the whole angle in degrees: 30 turns a particle by -15 to 15.
    const float turn = _random.Range(-_settings.spread / 2, _settings.spread / 2) * degrees;
    const glm::vec2 direction{up.x * std::cos(turn) - up.y * std::sin(turn),
                              up.x * std::sin(turn) + up.y * std::cos(turn)};
    const float angle = _random.Range(0.0f, 2 * std::numbers::pi_v<float>);
    // The square root spreads births evenly over the disc: a draw of 0.25 lands at half the
    // radius, within which lies a quarter of the area.
    const float distance = _settings.shapeRadius * std::sqrt(_random.Value());
    const glm::vec2 offset =
        glm::vec2(std::cos(angle), std::sin(angle)) * distance + up * _random.Range(0.0f, _settings.shapeLength);
    particle.position = _settings.worldSpace ? glm::vec2(origin.x, origin.y) + offset : offset;
    particle.velocity = direction * _random.Range(_settings.startSpeed.x, _settings.startSpeed.y);
    particle.age = 0;
    // The floor keeps age / lifetime from dividing by zero in ColorAt and Submit.
    particle.lifetime = std::max(_random.Range(_settings.lifetime.x, _settings.lifetime.y), 1e-4f);
    particle.size = _random.Range(_settings.startSize.x, _settings.startSize.y);
    // One draw serves all four channels, so the colour lies on the straight blend between the two
    // ends.
    particle.color = Mix(_settings.startColorMin, _settings.startColorMax, _random.Value());
    _particles.push_back(particle);
    ++_emitted;
  }
}

void ParticleSystem::Update() {
  const FrameClock& clock = GetScene().Clock();
  const float delta = _settings.unscaledTime ? clock.UnscaledDeltaTime() : clock.DeltaTime();
  // With time stopped nothing is emitted either, so even a burst at time 0 waits for the clock to
  // move.
  if (delta <= 0) return;
  for (Particle& particle : _particles) {
    particle.age += delta;
    // Velocity changes before position, so gravity already counts in this step: from rest, -10
    // over 0.1 seconds gives a velocity of -1 and a move of -0.1.
    particle.velocity += _settings.gravity * delta;
    particle.position += particle.velocity * delta;
  }
  // Removal comes before emission, which frees places under the limit for this frame's births. New
  // particles are first moved and aged in the next Update.
  std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
  if (!_playing) return;
  float left = delta;
  // A long frame may span the end of a cycle: the rest of the frame belongs to the next one.
  while (_playing && left > 0) {
    // A step stops at the end of the cycle. With duration 1, time 0.9 and a frame of 0.3, the
    // steps are 0.1 and then 0.2 from time 0.
    const float step = _settings.duration > 0 ? std::min(left, _settings.duration - _time) : left;
    const float end = _time + step;
    // Both ends of the step count, and the advancing index keeps a burst on the border from firing
    // twice. The list needs to be in order of time: a burst listed behind a later one may be
    // reached after its moment and passed over.
    for (; _nextBurst < _settings.bursts.size() && _settings.bursts[_nextBurst].time <= end; ++_nextBurst)
      if (_settings.bursts[_nextBurst].time >= _time) Spawn(_settings.bursts[_nextBurst].count);
    // Fractions of a particle carry over between frames and cycles. At 50 a second and steps of
    // 0.016, the first step owes 0.8 and emits none; the second reaches 1.6, emits one and keeps
    // 0.6.
    _owed += _settings.emissionRate * step;
    const int due = static_cast<int>(_owed);
    _owed -= static_cast<float>(due);
    Spawn(due);
    _time = end;
    left -= step;
    if (_settings.duration > 0 && _time >= _settings.duration) {
      if (_settings.looping) {
        _time = 0;
        _nextBurst = 0;
      } else {
        _playing = false;
      }
    }
    // Without a duration, one step covers the whole frame and the clock never wraps, so bursts
    // fire once for each Play whatever the looping setting.
    if (_settings.duration <= 0) break;
  }
}

// Tints the birth colour by a list of colours spaced evenly over the lifetime. With three colours
// and t = 0.75, at is 1.5: halfway between the second and the third.
Color ParticleSystem::ColorAt(const Particle& particle) const {
  if (_settings.colorOverLife.empty()) return particle.color;
  const float t = std::clamp(particle.age / particle.lifetime, 0.0f, 1.0f);
  if (_settings.colorOverLife.size() == 1) return particle.color * _settings.colorOverLife[0];
  const float at = t * static_cast<float>(_settings.colorOverLife.size() - 1);
  // At t = 1 the cap keeps index + 1 inside the list, and the blend lands fully on the last
  // colour.
  const std::size_t index = std::min(static_cast<std::size_t>(at), _settings.colorOverLife.size() - 2);
  return particle.color *
         Mix(_settings.colorOverLife[index], _settings.colorOverLife[index + 1], at - static_cast<float>(index));
}

void ParticleSystem::Submit(DrawContext& context) {
  if (_particles.empty()) return;
  const Texture* texture = _sprite.texture;
  if (texture && texture == context.Target()) return;
  // Plain squares are for a system without a picture; one whose picture is still on its way waits for it.
  if (!texture && !_image.empty()) return;
  const RectF uv = texture ? _sprite.UvRect() : RectF{0, 0, 1, 1};
  const Transform& transform = GetTransform();
  const glm::mat3 toPixels = context.PixelsFrom(_settings.worldSpace ? glm::mat3(1) : transform.LocalToWorld());
  // Only the x scale sizes the squares, so uneven scaling moves them apart without stretching
  // them.
  const float scale = _settings.worldSpace ? 1.0f : std::abs(transform.LossyScale().x);
  const float perUnit = context.PixelsPerUnit() * scale;
  for (const Particle& particle : _particles) {
    const float t = std::clamp(particle.age / particle.lifetime, 0.0f, 1.0f);
    const float half = particle.size *
                       (_settings.sizeOverLife.x + (_settings.sizeOverLife.y - _settings.sizeOverLife.x) * t) *
                       perUnit / 2;
    // Only the centre goes through the matrix; the square stays upright on the surface however the
    // object is turned.
    const glm::vec3 centre = toPixels * glm::vec3(particle.position, 1);
    const glm::vec2 lower{centre.x - half, centre.y - half}, upper{centre.x + half, centre.y + half};
    // A size that has shrunk to nothing is skipped here, before the colour is worked out.
    if (half <= 0 || !context.InView(lower, upper)) continue;
    const Color color = ColorAt(particle);
    if (color.a <= 0) continue;
    context.Batch().AddRect(texture, {lower.x, lower.y, 2 * half, 2 * half}, uv, color, Blend(), Key());
  }
}

// Covers the settings, image and seed; the living particles and the emission clock are not among
// the fields.
void ParticleSystem::Describe(Fields& fields) {
  RenderComponent::Describe(fields);
  fields.Value("image", _image);
  fields.Value("seed", _seed);
  fields.Value("emissionRate", _settings.emissionRate);
  fields.Value("bursts", _settings.bursts);
  fields.Value("duration", _settings.duration);
  fields.Value("looping", _settings.looping);
  fields.Value("playOnAwake", _settings.playOnAwake);
  fields.Value("maxParticles", _settings.maxParticles);
  fields.Value("lifetime", _settings.lifetime);
  fields.Value("startSpeed", _settings.startSpeed);
  fields.Value("startSize", _settings.startSize);
  fields.Value("startColorMin", _settings.startColorMin);
  fields.Value("startColorMax", _settings.startColorMax);
  fields.Value("colorOverLife", _settings.colorOverLife);
  fields.Value("sizeOverLife", _settings.sizeOverLife);
  fields.Value("gravity", _settings.gravity);
  fields.Value("spread", _settings.spread);
  fields.Value("shapeRadius", _settings.shapeRadius);
  fields.Value("shapeLength", _settings.shapeLength);
  fields.Value("worldSpace", _settings.worldSpace);
  fields.Value("unscaledTime", _settings.unscaledTime);
}

}  // namespace engine
