#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/input/input.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"
#include "engine/widgets/label.hpp"
#include "framework/localization/localization_system.hpp"
#include "framework/procedures/game_procedure_system.hpp"
#include "platform/local/local_ads.hpp"
#include "platform/local/local_services.hpp"
#include "platform/local/sheet_stack.hpp"
#include "services/ads/ad_system.hpp"
#include "ui/ui_screen.hpp"
#include "ui_host_fixture.hpp"

namespace stelvane {

/// A headless game with its texts loaded, for showing the battle's screens through the manager, touching their
/// buttons where they are drawn and taking their pictures.
class BattleScreensFixture : public UiHostFixture {
 protected:
  /// Makes the game without starting it, so that only the screens a test shows are up, and loads the texts.
  void StartGame(const std::function<void(engine::ComponentRegistry&)>& registerComponents = {}) {
    startGame = false;
    Start(registerComponents);
    auto& texts = Resolve<LocalizationSystem>();
    texts.InitializeLanguage();
    ASSERT_TRUE(RunUntil([&] { return texts.IsLoaded(); }));
  }

  /// Shows the screen and waits for its first load; null (and a failure) when it does not come.
  template <typename T, typename Data>
  T* Show(std::string_view id, UITier tier, Data data) {
    Ui().ShowScreen(id, tier, std::move(data));
    RunUntil([&] { return !Ui().IsLoading(id); });
    T* screen = Ui().GetScreen<T>(id);
    EXPECT_NE(screen, nullptr) << id << (errors.empty() ? "" : ": " + errors.front());
    return screen;
  }

  static engine::GameObject* Part(UIScreen& screen, std::string_view path) {
    engine::GameObject* part = screen.GetGameObject().Find(std::string(path));
    EXPECT_NE(part, nullptr) << path;
    return part;
  }
  static std::string TextOf(UIScreen& screen, std::string_view path) {
    engine::GameObject* part = Part(screen, path);
    auto* label = part ? part->GetComponent<engine::Label>() : nullptr;
    return label ? label->Text() : "<no label>";
  }

  /// Presses and releases on the centre of `object`, as a finger would, where the object is drawn.
  void Tap(engine::GameObject& object) {
    Frames(1, true);  // layouts are laid out as the interface is drawn
    TapAt(ScreenPointOf(object));
  }
  void TapAt(glm::vec2 point) {
    host->GetInput().Press(point);
    Frames(1);
    host->GetInput().Release();
    Frames(1);
  }
  static glm::vec2 ScreenPointOf(engine::GameObject& object) {
    const glm::vec3 world = object.GetTransform().Position();
    return {540 + world.x * 100, 960 - world.y * 100};
  }

  /// Starts the ad service and waits until a rewarded video is loaded.
  void MakeRewardedVideoReady() {
    AdSystem& ads = Resolve<AdSystem>();
    ads.Initialize(0);
    ASSERT_TRUE(RunUntil([&] { return ads.IsInitialized(); }));
    ads.LoadRewardVideoAd();
    Seconds(2);
  }
  bool SheetUp() { return host->GetServices().Sheets().Active(); }
  /// Runs the sheet's own frames for `seconds`; the game runs none meanwhile.
  void SheetSeconds(double seconds) { Seconds(seconds); }
  /// Closes the ad sheet through its close key.
  void CloseSheet() {
    const auto rects = host->GetServices().Sheets().TappableRects();
    ASSERT_FALSE(rects.empty());
    const auto close = rects.front().rect;
    TapAt({close.x + close.width / 2, close.y + close.height / 2});
    Frames(2);
  }

  void Shot(const std::string& name) {
    const std::filesystem::path shots = std::filesystem::path(STELVANE_BUILD_DIR) / "ui";
    std::filesystem::create_directories(shots);
    host->Screenshot(shots / (name + ".png"));
  }
};

}  // namespace stelvane
