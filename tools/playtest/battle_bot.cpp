#include "playtest/battle_bot.hpp"

#include "battle/combat/attackable_target.hpp"
#include "battle/combat/attacker.hpp"
#include "battle/field/battlefield_system.hpp"
#include "battle/gameplay/game_play_system.hpp"
#include "battle/minion/minion.hpp"
#include "battle/quorath/quorath.hpp"
#include "battle/stelvane/stelvane.hpp"
#include "engine/inject/container.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/world_shape.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"
#include "engine/widgets/screen_space.hpp"
#include "framework/composition/game_host.hpp"
#include "playtest/bot_hands.hpp"
#include "playtest/object_walk.hpp"
#include "playtest/stelvane_playtest_game.hpp"
#include "playtest/widget_interface_view.hpp"
#include "ui/ui_button.hpp"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace playtest {

namespace {
using stelvane::AttackableGroup;

constexpr std::string_view kWonScreen = "GamePlay/GameWonScreen";
constexpr std::string_view kLostScreen = "GamePlay/GameLoseScreen";
// The Stelvane glides to a point this far above the finger.
constexpr float kFingerBelow = 0.5f;
// How often the screens are looked over, in frames: often enough to tap a dialog on without delay.
constexpr int kLookEvery = 5;

bool Has(const std::vector<std::string>& screens, std::string_view id) {
  return std::find(screens.begin(), screens.end(), id) != screens.end();
}

/// The collider's extent in the world, as a circle around its centre.
/// `switchedOff` also takes a trigger that is off for now, for a body that is there but cannot be touched.
std::optional<BattleBot::Body> BodyOf(const engine::GameObject& object, bool switchedOff = false) {
  // A unit's trigger may sit on the unit itself or on a part of it.
  const auto on = [&](const engine::Collider* collider) {
    return collider && (collider->IsActiveAndEnabled() || (switchedOff && collider->Enabled()));
  };
  const auto* collider = object.GetComponent<engine::Collider>();
  if (!on(collider)) collider = object.GetComponentInChildren<engine::Collider>();
  if (!collider || !(on(collider) || switchedOff)) return std::nullopt;
  const engine::WorldShape shape = engine::WorldShape::Place(collider->Shape(), collider->CurrentPose());
  BattleBot::Body body;
  body.centre = (shape.lower + shape.upper) / 2.0f;
  const glm::vec2 half = (shape.upper - shape.lower) / 2.0f;
  body.radius = std::max(half.x, half.y);
  return body;
}

/// What the Stelvane is, what can hurt it and what it can shoot, as they stand this frame.
struct Sight {
  const engine::GameObject* stelvane = nullptr;
  BattleBot::Body stelvaneBody;
  std::vector<std::pair<const engine::GameObject*, BattleBot::Body>> threats;
  // The enemies it can shoot, the boss first when it is there.
  std::vector<std::pair<const engine::GameObject*, glm::vec2>> targets;
  // Its own shots in flight, by height.
  std::vector<std::pair<const engine::GameObject*, float>> shots;
};

Sight Look(const engine::Scene& scene) {
  Sight sight;
  std::vector<std::pair<const engine::GameObject*, AttackableGroup>> attackers;
  ForEachActiveObject(scene, [&](const engine::GameObject& object) {
    if (const auto* stelvane = object.GetComponent<stelvane::Stelvane>(); stelvane && !stelvane->IsDie()) {
      // Steered also while it cannot be hurt, when its trigger may be off.
      if (const auto body = BodyOf(object, true); body && !sight.stelvane) {
        sight.stelvane = &object;
        sight.stelvaneBody = *body;
      }
    }
    if (const auto* quorath = object.GetComponent<stelvane::Quorath>()) {
      if (quorath->IsAttackable() && !quorath->IsDie()) {
        sight.targets.insert(sight.targets.begin(), {&object, glm::vec2(object.GetTransform().Position())});
      }
    }
    if (const auto* minion = object.GetComponent<stelvane::Minion>()) {
      if (minion->IsAttackable() && !minion->IsDie()) {
        sight.targets.emplace_back(&object, glm::vec2(object.GetTransform().Position()));
      }
    }
    if (const auto* attacker = object.GetComponent<stelvane::Attacker>()) {
      if (attacker->IsActiveAndEnabled()) attackers.emplace_back(&object, attacker->Group());
    }
  });
  for (const auto& [object, group] : attackers) {
    if (object == sight.stelvane) continue;
    if (group == AttackableGroup::Stelvane) sight.shots.emplace_back(object, object->GetTransform().Position().y);
    if (!stelvane::CanHit(group, AttackableGroup::Stelvane)) continue;
    if (const auto body = BodyOf(*object)) sight.threats.emplace_back(object, *body);
  }
  return sight;
}

bool UltimateReady(const engine::GameObject& object) {
  const auto* button = object.GetComponent<stelvane::UIButton>();
  return button && button->interactable() && button->IsActiveAndEnabled();
}
}  // namespace

glm::vec2 BattleBot::ChooseSpot(glm::vec2 stelvane, float stelvaneRadius, const std::vector<Body>& threats,
                                std::optional<float> aim, glm::vec4 field, glm::vec2 previous) {
  const float width = std::max(field.z, 0.01f), height = std::max(field.w, 0.01f);
  std::vector<glm::vec2> candidates{glm::clamp(stelvane, glm::vec2(field), glm::vec2(field) + glm::vec2(width, height)),
                                    previous};
  // Denser low down, where the Stelvane has the most time to see what comes; higher rows are a way out.
  constexpr int kColumns = 13;
  constexpr float kRows[] = {0.03f, 0.08f, 0.14f, 0.22f, 0.32f, 0.45f};
  for (int column = 0; column < kColumns; ++column) {
    for (const float row : kRows) {
      candidates.push_back({field.x + width * (0.04f + 0.92f * column / (kColumns - 1)), field.y + height * row});
    }
  }
  glm::vec2 best = candidates.front();
  double bestCost = std::numeric_limits<double>::max();
  for (const glm::vec2 spot : candidates) {
    double danger = 0;
    // The unit closes about a sixth of the way each frame; look a second ahead, nearer moments weighing most.
    // Sampled finely enough that a long dash cannot skip over a minion between two looks.
    for (double t = 0; t <= 1.2; t += 1.0 / 40) {
      const glm::vec2 at = spot + (stelvane - spot) * static_cast<float>(std::exp(-9 * t));
      for (const Body& threat : threats) {
        const glm::vec2 coming = threat.centre + threat.velocity * static_cast<float>(t);
        const double clearance = glm::distance(at, coming) - threat.radius - stelvaneRadius;
        if (clearance < 0) {
          danger += 40 / (1 + 3 * t);
        } else if (clearance < 1.0) {
          danger += 0.4 * (1.0 - clearance) * (1.0 - clearance) / (1 + 3 * t);
        }
      }
    }
    double cost = danger;
    if (aim) cost += 4.0 * std::abs(spot.x - *aim) / width;
    cost += 0.4 * (spot.y - field.y) / height;            // low down leaves the most time to react
    cost += 0.1 * glm::distance(spot, previous) / width;  // and no dithering between equal spots
    if (cost < bestCost) {
      bestCost = cost;
      best = spot;
    }
  }
  return best;
}

std::optional<float> BattleBot::Lead(glm::vec2 muzzle, float shotSpeed, const Body& target, float left, float right) {
  const float above = target.centre.y - muzzle.y;
  const float closing = shotSpeed - target.velocity.y;
  if (above <= 0 || closing <= 0.1f) return std::nullopt;
  const float t = above / closing;
  // Folded back and forth between the walls, as a minion turns at them.
  const float width = right - left;
  float x = target.centre.x + target.velocity.x * t;
  if (width > 0) {
    float folded = std::fmod(x - left, 2 * width);
    if (folded < 0) folded += 2 * width;
    x = left + (folded <= width ? folded : 2 * width - folded);
  }
  return x;
}

bool BattleBot::HandleScreens(BotHands& hands, const InterfaceView& view, const std::vector<std::string>& screens) {
  const auto touchables = InterfaceTouchables(_host, view);
  // The topmost dialog decides; a battle's dialogs sit above its screen.
  struct Answer {
    std::string_view screen, inside, button;
    int* count;
  };
  const Answer answers[] = {
      {"GamePlay/ReviveScreen", "ReviveScreen", "closeButton", &_declined},
      {"GamePlay/QuorathHitScreen", "QuorathHitScreen", "skipButton", &_dialogTaps},
      {"GamePlay/QuorathDialog", "QuorathDialog", "button", &_dialogTaps},
      {"GamePlay/GameQuitScreen", "GameQuitScreen", "continueButton", &_dialogTaps},
  };
  for (auto screen = screens.rbegin(); screen != screens.rend(); ++screen) {
    for (const Answer& answer : answers) {
      if (*screen != answer.screen) continue;
      const std::optional<Touchable> target = FindTouchable(touchables, answer.inside, answer.button);
      if (!target) return false;  // not ready for a touch yet
      hands.Tap(target->point);
      ++*answer.count;
      // Dialog lines take a tap only every so often.
      hands.Wait(0.4);
      return true;
    }
  }
  // The ultimate skill, when its button lights up (also when a tutorial lifts it above everything).
  for (const Touchable& touchable : touchables) {
    if (touchable.object && PathEndsWith(touchable.path, "ultimateSkillButton") && UltimateReady(*touchable.object)) {
      hands.Tap(touchable.point);
      ++_ultimates;
      return true;
    }
  }
  return false;
}

bool BattleBot::Steer(BotHands& hands, const InterfaceView& view) {
  engine::Container& container = _host.GetContainer();
  const auto* play = container.TryResolve<stelvane::GamePlaySystem>();
  const auto* camera = container.TryResolve<engine::Camera>();
  if (!play || !camera) return false;
  const auto state = play->State();
  if (state != stelvane::GamePlayState::GameStarted && state != stelvane::GamePlayState::PhaseEnd) return false;
  Sight sight = Look(_host.GetScene());
  if (!sight.stelvane) return false;

  std::map<const engine::GameObject*, glm::vec2> seen;
  std::vector<Body> threats;
  for (auto& [object, body] : sight.threats) {
    if (const auto last = _lastSeen.find(object); last != _lastSeen.end()) {
      body.velocity = (body.centre - last->second) * 60.0f;
    }
    seen[object] = body.centre;
    threats.push_back(body);
  }
  _lastSeen = std::move(seen);

  glm::vec4 field;
  if (const auto* battlefield = container.TryResolve<stelvane::BattlefieldSystem>()) {
    const engine::RectF& move = battlefield->StelvaneMoveBoundary();
    field = {move.x, move.y, move.width, move.height};
  } else {
    const engine::RectF view = camera->WorldBounds();
    field = {view.x, view.y, view.width, view.height * 0.3f};
  }
  const glm::vec2 here = sight.stelvaneBody.centre;

  // How fast its own shots climb, from those seen last frame.
  std::map<const engine::GameObject*, float> shots;
  for (const auto& [object, y] : sight.shots) {
    if (const auto last = _lastShots.find(object); last != _lastShots.end()) {
      const float speed = (y - last->second) * 60.0f;
      if (speed > 1 && speed < 100) _shotSpeed = speed;
    }
    shots[object] = y;
  }
  _lastShots = std::move(shots);

  // The boss when it is there; otherwise the lowest minion over the Stelvane that a shot can still catch,
  // since it is the next to leave the field or to come down on it.
  std::map<const engine::GameObject*, glm::vec2> targets;
  std::optional<float> aim;
  float aimHeight = std::numeric_limits<float>::max();
  const float left = field.x, right = field.x + field.z;
  for (const auto& [object, position] : sight.targets) {
    Body target{position, 0, {0, 0}};
    if (const auto last = _lastTargets.find(object); last != _lastTargets.end()) {
      target.velocity = (position - last->second) * 60.0f;
    }
    targets[object] = position;
    const bool boss = object->GetComponent<stelvane::Quorath>() != nullptr;
    // A shot leaves from above the Stelvane's head.
    const std::optional<float> lead = Lead(here + glm::vec2(0, 1), _shotSpeed, target, left, right);
    if (!lead) continue;
    if (boss) {
      aim = lead;
      aimHeight = -std::numeric_limits<float>::max();  // the boss comes before every minion
      continue;
    }
    if (position.y < aimHeight) {
      aimHeight = position.y;
      aim = lead;
    }
  }
  _lastTargets = std::move(targets);
  const glm::vec2 spot = ChooseSpot(here, sight.stelvaneBody.radius, threats, aim, field, _spot.value_or(here));
  _spot = spot;

  const glm::vec2 screen = _host.Options().screen;
  const auto toScreen = [&](glm::vec2 world) {
    return glm::clamp(camera->WorldToScreen(world - glm::vec2(0, kFingerBelow)), glm::vec2(1), screen - 1.0f);
  };
  glm::vec2 finger = toScreen(spot);
  if (!hands.Down()) {
    // A press that lands on the interface does not move the Stelvane: start where nothing takes it.
    if (view.HitAt(finger)) {
      for (float share = 0.1f; share < 1 && view.HitAt(finger); share += 0.1f) {
        finger = toScreen({field.x + field.z * share, field.y + field.w * 0.3f});
      }
    }
    hands.Press(finger);
  } else {
    hands.Move(finger);
  }
  return true;
}

Json BattleBot::Run(double seconds, const FrameStepper& step) {
  BotHands hands(_host, step);
  WidgetInterfaceView view(_host.GetScene(), engine::ScreenSpace{glm::vec2(_host.Options().screen)});
  std::string result;
  bool sawBattle = false;
  int frame = 0;
  while (hands.Seconds() < seconds && !hands.Quit()) {
    const auto screens = _game.OpenScreens();
    if (Has(screens, kWonScreen) || Has(screens, kLostScreen)) {
      result = Has(screens, kWonScreen) ? "won" : "lost";
      break;
    }
    const std::string procedure = _game.CurrentProcedure();
    const bool inBattle = procedure == "BattleProcedure" || procedure == "TrainingProcedure";
    if (sawBattle && !inBattle && procedure != "StageWonProcedure" && procedure != "StageLoseProcedure") {
      result = "left";
      break;
    }
    sawBattle = sawBattle || inBattle;

    if (const auto sheet = SheetTouchables(_host); !sheet.empty()) {
      // Ads are closed and purchases cancelled: the bot spends nothing.
      auto pick = FindTouchable(sheet, "", "adClose");
      if (!pick) pick = FindTouchable(sheet, "", "storeCancel");
      if (!pick) {
        hands.Frame();  // an ad not yet closable
      } else {
        hands.Tap(pick->point);
      }
      continue;
    }
    if (frame++ % kLookEvery == 0 && HandleScreens(hands, view, screens)) continue;
    if (!Steer(hands, view)) hands.Frame();
  }
  if (hands.Down()) hands.Release();
  if (hands.Quit()) return Json{{"ok", false}, {"error", "the game has quit"}};
  Json answer{{"ok", true}, {"over", !result.empty()}};
  answer["result"] = result.empty() ? Json() : Json(result);
  answer["seconds"] = std::round(hands.Seconds() * 100) / 100;
  answer["ultimates"] = _ultimates;
  answer["dialogTaps"] = _dialogTaps;
  answer["revivesDeclined"] = _declined;
  return answer;
}

}  // namespace playtest
