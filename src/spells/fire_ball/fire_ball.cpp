/*
 * Runs one pooled ball's flight from spawn to despawn. OnSpawned takes over the setting, hooks the
 * two events that can end the flight and works out the ball's slot in the row. Update then moves
 * it each frame until a hit or a boundary report leads to Dispose, which passes the ball to
 * FireBallPool::EndFlight.
 */
#include "spells/fire_ball/fire_ball.hpp"

#include "battle/combat/attacker.hpp"
#include "engine/core/clock.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/fields.hpp"
#include "engine/scene/transform.hpp"
#include "spells/behaviour/hit_feedback.hpp"
#include "spells/behaviour/magic_out_of_boundary.hpp"

namespace stelvane {

void FireBall::Describe(engine::Fields& fields) {
  fields.Object("spriteRenderer", _spriteRenderer);
  fields.Object("effectPoint", _effectPoint);
  fields.Value("image", _image);
  fields.Value("upgradedImage", _upgradedImage);
  fields.Value("fallbackWidth", _fallbackWidth);
}

void FireBall::OnSpawned(const FireBallSetting& setting, FireBallPool* pool) {
  _pool = pool;
  _isDestroy = false;
  // Handlers of an earlier flight go first. Their ids are about to be overwritten, and a handler
  // without an id could not be removed and would answer the next hit a second time.
  Unsubscribe();
  _outOfBoundaryId = _outOfBoundary->OnOutOfBoundary().Add(GetHandle(), [this] { Dispose(); });
  _attackedId = _attacker->OnAttacked().Add(GetHandle(), [this] { OnAttacked(); });
  _attacker->SetDamage(setting.Attack);

  _fireBallSetting = setting;
  // With a width of 0.96, three balls and the spell at x = 0, indices 0, 1 and 2 get slots at
  // 0.96, 0 and -0.96.
  const float width = PictureWidth();
  _spreadInterval = 0;
  // Centred on the spell, index 0 at the right end.
  _spreadPosition = {setting.Position.x + width * static_cast<float>(setting.FireCount - 1) / 2.0f -
                         width * static_cast<float>(setting.Index),
                     setting.Position.y + 1.0f, setting.Position.z};
  engine::Transform& transform = GetTransform();
  transform.SetPosition(setting.Position);
  transform.SetRotation(setting.Rotation);
  transform.SetLocalScale(setting.Scale);

  if (_spriteRenderer) {
    const std::string& image = setting.IsDamageUpgrade ? _upgradedImage : _image;
    // A reused ball still wears the picture of its last flight, so it is changed only when the
    // damage buff's state calls for the other one.
    if (_spriteRenderer->Image() != image) _spriteRenderer->SetImage(image);
  }
}

float FireBall::PictureWidth() const {
  const engine::Sprite* sprite = _spriteRenderer ? _spriteRenderer->GetSprite() : nullptr;
  // A picture 96 wide gives 0.96 units.
  return sprite ? sprite->size.x / 100.0f : _fallbackWidth;
}

void FireBall::Update() {
  if (_isDestroy) return;
  const float delta = _clock->DeltaTime();
  engine::Transform& transform = GetTransform();
  glm::vec3 position = transform.Position();
  if (_spreadInterval < SpreadTime) {
    // Each frame closes a share of the gap that is left: at speed 10 and a 0.02 s frame, a fifth
    // of it. The climb then starts from wherever the ball has got to.
    position += (_spreadPosition - position) * _fireBallSetting.Speed * delta;
    _spreadInterval += delta;
  } else {
    position.y += _fireBallSetting.Speed * delta;
  }
  transform.SetPosition(position);
}

void FireBall::OnAttacked() {
  const glm::vec3 at = _effectPoint ? _effectPoint->GetTransform().Position() : GetTransform().Position();
  HitFeedback::Play(_vfxSystem.Get(), _audioSystem.Get(), *_random, at);
  Dispose();
}

void FireBall::Dispose() {
  if (_isDestroy) return;
  // Set before the ball is handed over, so a second reason arriving meanwhile returns at the check
  // above.
  _isDestroy = true;
  FireBallPool::EndFlight(*this, _pool);
}

void FireBall::OnDespawned() {
  _pool = nullptr;
  Unsubscribe();
}

void FireBall::Unsubscribe() {
  if (_outOfBoundaryId) _outOfBoundary->OnOutOfBoundary().Remove(_outOfBoundaryId);
  if (_attackedId) _attacker->OnAttacked().Remove(_attackedId);
  // Zero means not subscribed, which lets this run any number of times.
  _outOfBoundaryId = _attackedId = 0;
}

}  // namespace stelvane
