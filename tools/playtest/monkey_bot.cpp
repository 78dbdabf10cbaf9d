/*
 * Plays the game at random through BotHands until the given game time is used up, the game quits
 * or nothing can be tapped for too long. Each turn gathers what a touch can reach, a platform
 * sheet first, then draws one gesture from a single generator. Since every choice comes from that
 * generator, adding, removing or reordering a draw changes all the play that follows for the same
 * seed.
 */
#include "playtest/monkey_bot.hpp"

#include "engine/core/clock.hpp"
#include "engine/input/input.hpp"
#include "engine/widgets/screen_space.hpp"
#include "framework/composition/game_host.hpp"
#include "playtest/bot_hands.hpp"
#include "playtest/widget_interface_view.hpp"

#include <fmt/format.h>

#include <random>

namespace playtest {

Json MonkeyBot::Run(double seconds, const FrameStepper& step) {
  BotHands hands(_host, step);
  const glm::vec2 screen = _host.Options().screen;
  WidgetInterfaceView view(_host.GetScene(), engine::ScreenSpace{screen});
  // Each monkey of a run plays differently, yet the run as a whole repeats.
  std::mt19937_64 random(_host.Options().seed * 0x9E3779B97F4A7C15ull + _host.GetClock().Frame());
  // The draw lies in [0, 1), so a share of 0 never happens and a share of 1 always does.
  const auto chance = [&](double share) { return std::uniform_real_distribution<double>(0, 1)(random) < share; };
  const auto between = [&](double low, double high) {
    return std::uniform_real_distribution<double>(low, high)(random);
  };
  const auto anywhere = [&] {
    return glm::vec2{static_cast<float>(between(0, screen.x - 1)), static_cast<float>(between(0, screen.y - 1))};
  };

  int taps = 0, drags = 0, pauses = 0, waits = 0;
  double idleSince = 0;
  while (hands.Seconds() < seconds && !hands.Quit()) {
    std::vector<Touchable> touchables = SheetTouchables(_host);
    const bool sheet = !touchables.empty();
    // The game's own interface is looked at only when no sheet is up.
    if (!sheet) touchables = InterfaceTouchables(_host, view);
    if (touchables.empty()) {
      // Time without a target is measured from the last turn that had one, or from the start of
      // play.
      if (hands.Seconds() - idleSince >= kStuckSeconds) {
        return Json{{"ok", false},
                    {"error", fmt::format("stuck: nothing could be tapped for {} s (at frame {})", kStuckSeconds,
                                          _host.GetClock().Frame())}};
      }
      // The game may still be playing by itself, such as a battle under a held finger.
      if (chance(0.3)) {
        const glm::vec2 from = anywhere();
        hands.Press(from);
        // Each move aims at a new random point and goes i/20 of the way there, so the finger
        // starts still at i = 0 and swings ever wider, up to 95% of the way at i = 19.
        for (int i = 0; i < 20; ++i) hands.Move(from + (anywhere() - from) * (static_cast<float>(i) / 20));
        hands.Release();
        ++drags;
      } else {
        hands.Wait(0.5);
        ++waits;
      }
      continue;
    }
    idleSince = hands.Seconds();
    const double roll = between(0, 1);
    // With a sheet up the turn is always a tap. Otherwise the thresholds share out one roll: 60%
    // taps, 15% drags, 3% trips to the background and 22% waits.
    if (sheet || roll < 0.6) {
      const Touchable& touchable =
          touchables[std::uniform_int_distribution<std::size_t>(0, touchables.size() - 1)(random)];
      hands.Tap(touchable.point);
      ++taps;
      hands.Wait(between(0.05, 0.6));
    } else if (roll < 0.75) {
      const glm::vec2 from = anywhere(), to = anywhere();
      // The cast drops the fraction, so a drag takes 5 to 39 moves; the last one has i equal to
      // frames and lands exactly on the end point.
      const int frames = static_cast<int>(between(5, 40));
      hands.Press(from);
      for (int i = 1; i <= frames; ++i) hands.Move(from + (to - from) * (static_cast<float>(i) / frames));
      hands.Release();
      ++drags;
    } else if (roll < 0.78) {
      _host.GetInput().InjectBackground();
      // A frame runs between the two events, so the game spends one in the background before it is
      // called back.
      hands.Frame();
      _host.GetInput().InjectForeground();
      hands.Frame();
      ++pauses;
    } else {
      hands.Wait(between(0.2, 2));
      ++waits;
    }
  }
  if (hands.Quit()) return Json{{"ok", false}, {"error", "the game has quit"}};
  return Json{{"ok", true}, {"taps", taps}, {"drags", drags}, {"pauses", pauses}, {"waits", waits}};
}

}  // namespace playtest
