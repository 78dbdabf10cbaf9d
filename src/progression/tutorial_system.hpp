#pragma once

#include <string>
#include <string_view>

#include "framework/engine_names.hpp"
#include "progression/economy_types.hpp"

namespace stelvane {

class SaveSystem;

/// Remembers which of the guided tutorials the player has finished, once per save.
class TutorialSystem {
 public:
  static constexpr std::string_view TutorialCompletedKey = "tutorial_done_{0}";

  /// Only a stored 1 counts as done.
  bool IsTutorialCompleted(TutorialType type) const;
  void CompleteTutorial(TutorialType type);

  static std::string KeyOf(TutorialType type);

 private:
  Injected<SaveSystem> _saveSystem;
};

}  // namespace stelvane
