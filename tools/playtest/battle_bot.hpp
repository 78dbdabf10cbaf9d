#pragma once

#include "playtest/playtest_game.hpp"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <map>
#include <optional>
#include <vector>

namespace engine {
class GameObject;
}

namespace stelvane {
class GameHost;
}

namespace playtest {

class BotHands;
class InterfaceView;
class StelvanePlaytestGame;

/// A player of one battle who uses nothing but the finger. It sees what a player sees: the Stelvane, what
/// can hurt it and where it is heading, the enemies it can shoot, and the screens. In play it keeps the
/// finger down (a lifted finger slows the battle), steers clear of what would touch the Stelvane, lines up
/// where its shots will meet the enemy lowest over it (leading one that moves, as its own shots are seen to
/// fly) and casts the ultimate skill when its button lights up. It draws no random numbers: one seed gives
/// one run. It taps dialogs on,
/// skips hit videos, continues from the pause menu, declines revives and closes ads.
class BattleBot {
 public:
  BattleBot(stelvane::GameHost& host, const StelvanePlaytestGame& game) : _host(host), _game(game) {}

  /// Plays until the battle's result shows or `seconds` are up; answers whether it is over and how.
  Json Run(double seconds, const FrameStepper& step);

  /// A body of the battle as the bot sees it, in world units.
  struct Body {
    glm::vec2 centre{0, 0};
    float radius = 0;
    glm::vec2 velocity{0, 0};
  };
  /// Where the Stelvane should head for, out of harm's way and under `aim` when there is one. Exposed for
  /// the tests of the bot's judgement.
  static glm::vec2 ChooseSpot(glm::vec2 stelvane, float stelvaneRadius, const std::vector<Body>& threats,
                              std::optional<float> aim, glm::vec4 field, glm::vec2 previous);
  /// Where to stand, across, so that a shot fired upwards from `muzzle` at `shotSpeed` meets `target`, which
  /// keeps its velocity and turns back from the walls at `left` and `right`; none when the shot cannot
  /// catch it before it is past.
  static std::optional<float> Lead(glm::vec2 muzzle, float shotSpeed, const Body& target, float left, float right);

 private:
  /// Taps on through what is up over the battle; true when it touched something.
  bool HandleScreens(BotHands& hands, const InterfaceView& view, const std::vector<std::string>& screens);
  /// Moves the finger for this frame of live play; false when there is nothing to steer.
  bool Steer(BotHands& hands, const InterfaceView& view);

  stelvane::GameHost& _host;
  const StelvanePlaytestGame& _game;
  std::map<const engine::GameObject*, glm::vec2> _lastSeen;
  std::map<const engine::GameObject*, glm::vec2> _lastTargets;
  std::map<const engine::GameObject*, float> _lastShots;
  // The speed of the Stelvane's own shots as last seen; a guess until the first one flies.
  float _shotSpeed = 12;
  std::optional<glm::vec2> _spot;
  int _ultimates = 0, _dialogTaps = 0, _declined = 0;
};

}  // namespace playtest
