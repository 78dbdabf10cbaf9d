/*
 * Keeps one boolean per tutorial in the save under the enum's number, so renumbering TutorialType
 * would attach old records to other tutorials.
 */
#include "progression/tutorial_system.hpp"

#include <fmt/format.h>

#include "framework/save/save_system.hpp"

namespace stelvane {

std::string TutorialSystem::KeyOf(TutorialType type) { return fmt::format("tutorial_done_{}", static_cast<int>(type)); }

bool TutorialSystem::IsTutorialCompleted(TutorialType type) const { return _saveSystem->LoadBool(KeyOf(type)); }

void TutorialSystem::CompleteTutorial(TutorialType type) { _saveSystem->SaveBool(KeyOf(type), true); }

}  // namespace stelvane
