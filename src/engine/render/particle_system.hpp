#pragma once

#include <glm/vec2.hpp>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "engine/core/color.hpp"
#include "engine/core/random.hpp"
#include "engine/render/render_component.hpp"
#include "engine/render/sprite.hpp"

namespace engine {

class SpriteLibrary;

/// A number of particles let out at once, `time` seconds into each cycle of the system.
struct ParticleBurst {
  float time = 0;
  int count = 0;
};
void to_json(nlohmann::json& json, const ParticleBurst& burst);
void from_json(const nlohmann::json& json, ParticleBurst& burst);

/// How a particle system lets out and moves its particles; templates set these by the same names.
struct ParticleSettings {
  float emissionRate = 10;  // a second
  std::vector<ParticleBurst> bursts;
  float duration = 5;
  bool looping = true;
  bool playOnAwake = true;
  int maxParticles = 1000;
  glm::vec2 lifetime{1, 1};
  glm::vec2 startSpeed{1, 2};
  glm::vec2 startSize{0.1f, 0.2f};
  Color startColorMin = Color::White(), startColorMax = Color::White();
  /// Multiplies the start colour from birth to death; stops spread evenly. Empty: no change.
  std::vector<Color> colorOverLife;
  /// Multiplies the start size at birth and at death.
  glm::vec2 sizeOverLife{1, 1};
  glm::vec2 gravity{0, 0};  // world units a second, a second
  float spread = 30;        // degrees of the cone around the object's up
  float shapeRadius = 0;
  /// Particles leave from anywhere along this length of the up direction, a beam's length say.
  float shapeLength = 0;
  bool worldSpace = true;
  bool unscaledTime = false;
};

/// Lets out small pictures that fly, fall, fade and shrink: sparks, smoke, dust. Particles leave the object in
/// a cone around its up direction from a disc of `shapeRadius`, at a steady rate and in bursts, and live for a
/// while; their start speed, size, colour and life are drawn from ranges with the system's own seeded random
/// source, so one seed gives one run. In world space particles stay where they were let out when the object
/// moves; in local space they move with it. The simulation follows the game clock, or real time if told.
class ParticleSystem : public RenderComponent {
 public:
  struct Particle {
    glm::vec2 position;
    glm::vec2 velocity;
    float age;
    float lifetime;
    float size;
    Color color;
  };

  void Play();
  /// Lets out no more; the particles out there live on.
  void Stop();
  /// Removes every particle.
  void Clear();
  /// Lets out `count` particles now, playing or not.
  void Emit(int count);
  bool IsPlaying() const { return _playing; }
  /// Playing, or particles still alive.
  bool IsAlive() const { return _playing || !_particles.empty(); }
  std::size_t ParticleCount() const { return _particles.size(); }
  const std::vector<Particle>& Particles() const { return _particles; }
  /// Particles let out since the system was made.
  std::size_t EmittedCount() const { return _emitted; }
  /// Starts the random source over from `seed`.
  void SetSeed(std::uint64_t seed);

  ParticleSettings& Settings() { return _settings; }
  const ParticleSettings& Settings() const { return _settings; }
  void SetSprite(Sprite sprite) { _sprite = std::move(sprite); }
  void Submit(DrawContext& context) override;
  void Describe(Fields& fields) override;

 protected:
  void Awake() override;
  void Update() override;

 private:
  void Spawn(int count);
  Color ColorAt(const Particle& particle) const;

  ParticleSettings _settings;
  Injected<SpriteLibrary> _library{kOptional};
  Injected<Random> _gameRandom{kOptional};
  Random _random;
  std::uint64_t _seed = 0;  // 0: drawn from the game's random source
  std::string _image;
  Sprite _sprite;
  std::vector<Particle> _particles;
  bool _playing = false;
  float _time = 0;  // into the current cycle
  float _owed = 0;  // particles due from the rate but not yet let out
  std::size_t _nextBurst = 0;
  std::size_t _emitted = 0;
};

}  // namespace engine
