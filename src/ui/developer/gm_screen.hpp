#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/component.hpp"
#include "framework/engine_names.hpp"

namespace engine {
class Container;
class Input;
class Label;
class Log;
class Renderer;
class TextField;
class Texture;
}  // namespace engine

namespace stelvane {

namespace platform {
class Gallery;
}
class BackgroundController;
class CurrencySystem;
class GamePlaySystem;
class MagicSystem;
class QuorathSystem;
class StageSystem;
class UIButton;

/// The developer panel: shortcuts for testing the game, such as winning stages, jumping to a stage, plenty of
/// gold and gems, a boss at one hit point, every spell, and a picked picture as the background or the boss.
/// The game puts it in the scene only when it is launched for developers.
class GMScreen final : public engine::Component {
 public:
  static constexpr std::string_view TemplateAddress = "UI/Developer/GMScreen.prefab";
  static constexpr double GoldAmount = 10'000'000'000;
  static constexpr double GemAmount = 10'000'000;
  /// A picked picture smaller than this on either side is refused.
  static constexpr int MinImageSide = 16;

  /// Puts the panel at the top of the interface; only a game launched for developers asks for it.
  static void PlaceInScene(engine::Container& container);

  void LoadStage();
  /// False, changing nothing, for a stage that has no boss bound and could not be given one.
  bool JumpStage();
  void AddGold();
  void AddGem();
  void IncreaseBossHp();
  void UnlockAllMagic();
  void UploadBg();
  void ClearBg();
  void UploadBossImg();
  void ClearBossImg();

  /// Whole decimal numbers only; anything else reads as 0.
  static int ReadNumber(std::string_view text);

  enum class Picked { None, Refused, Picture };
  /// Reads and decodes a picked file; a file that is no picture, or too small, is refused and changes nothing.
  Picked Decode(const std::optional<std::filesystem::path>& path, std::shared_ptr<const engine::Texture>& texture);

  void Describe(engine::Fields& fields) override;

 protected:
  void Awake() override;
  void Update() override;

 private:
  Routine WinStages(int stageId, int count);

  Ref<UIButton> _loadButton;
  Ref<UIButton> _jumpButton;
  Ref<UIButton> _addGoldButton;
  Ref<UIButton> _addGemButton;
  Ref<UIButton> _bossButton;
  Ref<UIButton> _unlockMagicButton;
  Ref<UIButton> _uploadBgButton;
  Ref<UIButton> _clearBgButton;
  Ref<UIButton> _uploadBossImgButton;
  Ref<UIButton> _clearBossImgButton;
  Ref<engine::TextField> _ifLoadStage;
  Ref<engine::TextField> _ifJumpStage;
  Ref<engine::Label> _bgPath;
  Ref<engine::Label> _bossImgPath;
  Injected<CurrencySystem> _currencySystem;
  Injected<StageSystem> _stageSystem;
  Injected<GamePlaySystem> _gamePlaySystem{kOptional};
  Injected<MagicSystem> _magicSystem;
  Injected<BackgroundController> _backgroundController{kOptional};
  Injected<QuorathSystem> _quorathSystem;
  Injected<platform::Gallery> _gallery{kOptional};
  Injected<engine::Renderer> _renderer{kOptional};
  Injected<engine::Input> _input{kOptional};
  Injected<engine::Log> _log;
};

}  // namespace stelvane
