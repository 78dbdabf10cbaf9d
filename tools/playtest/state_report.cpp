/*
 * Builds the JSON answer to the `state` command from the host's clock, preferences and scene.
 * DescribeState puts the parts together and lets the game add its own before the errors go in. The
 * interface view is optional: without it, scene objects carry only their path and component names.
 */
#include "playtest/state_report.hpp"

#include "engine/core/clock.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/transform.hpp"
#include "engine/storage/preferences.hpp"
#include "framework/composition/game_host.hpp"
#include "playtest/interface_view.hpp"
#include "playtest/object_walk.hpp"
#include "playtest/sheet_buttons.hpp"

#include <cxxabi.h>

#include <charconv>
#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace playtest {

namespace {
// A float as the shortest decimal that reads back as it, so 0.1 saved reads 0.1 and not 0.100000001.
double Shortest(float value) {
  char text[32];
  const auto written = std::to_chars(text, text + sizeof text, value);
  // Widening 0.1f directly gives about 0.10000000149, while going through the text "0.1" gives the
  // double 0.1. The widened value stays as the result if parsing fails.
  double wide = value;
  std::from_chars(text, written.ptr, wide);
  return wide;
}

Json ToJson(const engine::PreferenceValue& value) {
  if (const auto* integer = std::get_if<std::int32_t>(&value)) return *integer;
  if (const auto* number = std::get_if<float>(&value)) return Shortest(*number);
  // std::get throws std::bad_variant_access if the value is neither of the kinds tested above nor
  // a string.
  return std::get<std::string>(value);
}
}  // namespace

Json DescribePreferences(const engine::Preferences& preferences) {
  Json save = Json::object();
  for (const auto& [key, value] : preferences.Values()) save[key] = ToJson(value);
  return save;
}

std::string ComponentName(const engine::Component& component) {
  const char* mangled = typeid(component).name();
  int status = 0;
  // __cxa_demangle allocates its result with malloc, so it must be released with free. On failure
  // the mangled name is used instead.
  std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
  std::string name = status == 0 && demangled ? demangled.get() : mangled;
  // Template names stay whole, because the last :: may lie within the arguments: cutting
  // a::Box<b::Item> there would leave Item>.
  if (name.find('<') == std::string::npos) {
    if (const auto colons = name.rfind("::"); colons != std::string::npos) name.erase(0, colons + 2);
  }
  return name;
}

Json DescribeObjects(const engine::Scene& scene, const InterfaceView* view) {
  Json objects = Json::array();
  ForEachActiveObject(scene, [&](const engine::GameObject& object) {
    Json entry{{"path", object.Path()}};
    Json components = Json::array();
    const engine::Component* transform = &object.GetTransform();
    for (const auto& component : object.Components()) {
      // Every object has a transform; naming it each time would only bury the rest.
      if (component.get() != transform && !component->DestroyRequested()) {
        components.push_back(ComponentName(*component));
      }
    }
    entry["components"] = std::move(components);
    if (view) {
      // An object without a screen box gets neither `rect` nor `tappable`. Text is asked for
      // separately, so it does not depend on the box.
      if (const auto rect = view->ScreenRect(object)) {
        entry["rect"] = {rect->x, rect->y, rect->z, rect->w};
        entry["tappable"] = view->Tappable(object);
      }
      if (const auto text = view->Text(object)) {
        entry["text"] = text->text;
        entry["overflow"] = text->overflow;
      }
    }
    objects.push_back(std::move(entry));
  });
  return objects;
}

Json DescribeState(const stelvane::GameHost& host, const InterfaceView* view, const PlaytestGame& game,
                   const std::vector<std::string>& errors) {
  Json state{{"ok", true}};
  state["frame"] = host.GetClock().Frame();
  state["timeScale"] = Shortest(host.GetClock().TimeScale());
  state["save"] = DescribePreferences(host.GetPreferences());
  state["objects"] = DescribeObjects(host.GetScene(), view);
  // A sheet of the platform is above everything the game shows.
  for (auto& button : DescribeSheetButtons(host)) state["objects"].push_back(button);
  // Runs once the shared fields are filled, so the game can extend them. `errors` is set
  // afterwards and replaces anything the game put under that key.
  game.AddState(state);
  state["errors"] = errors;
  return state;
}

}  // namespace playtest
