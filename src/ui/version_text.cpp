/*
 * Writes "v" and the build's version into the label on the same object, if there is one.
 */
#include "ui/version_text.hpp"

#include <string>

#include "engine/scene/game_object.hpp"
#include "engine/widgets/label.hpp"

#ifndef STELVANE_VERSION
// A build that defines no version shows "v0.0.0".
#define STELVANE_VERSION "0.0.0"
#endif

namespace stelvane {

void VersionText::Start() {
  if (auto* text = GetComponent<engine::Label>()) text->SetText(std::string("v") + STELVANE_VERSION);
}

}  // namespace stelvane
