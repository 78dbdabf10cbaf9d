/*
 * Backs the developer panel: stage skipping, currency grants, boss and spell shortcuts, and
 * pictures picked from the gallery. Awake ties each button to one action. LoadStage wins its way
 * through the stages in between with the WinStages routine, while JumpStage checks the target and
 * sets the stage number directly. The uploads go through Decode, whose three results tell them to
 * show the new picture, clear the current one or leave it alone.
 */
#include "ui/developer/gm_screen.hpp"

#include <charconv>
#include <fstream>
#include <iterator>
#include <vector>

#include "battle/field/background_controller.hpp"
#include "battle/gameplay/game_play_system.hpp"
#include "battle/quorath/quorath_system.hpp"
#include "battle/stage/stage_info.hpp"
#include "battle/stage/stage_system.hpp"
#include "engine/core/log.hpp"
#include "engine/inject/container.hpp"
#include "engine/input/input.hpp"
#include "engine/render/bitmap.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/texture.hpp"
#include "engine/scene/fields.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/widgets/canvas_group.hpp"
#include "engine/widgets/label.hpp"
#include "engine/widgets/text_field.hpp"
#include "framework/resources/template_factory.hpp"
#include "platform/gallery.hpp"
#include "progression/currency_system.hpp"
#include "progression/economy_types.hpp"
#include "spells/magic_system.hpp"
#include "ui/ui_button.hpp"

namespace stelvane {

void GMScreen::Describe(engine::Fields& fields) {
  fields.Object("loadButton", _loadButton);
  fields.Object("jumpButton", _jumpButton);
  fields.Object("addGoldButton", _addGoldButton);
  fields.Object("addGemButton", _addGemButton);
  fields.Object("bossButton", _bossButton);
  fields.Object("unlockMagicButton", _unlockMagicButton);
  fields.Object("uploadBgButton", _uploadBgButton);
  fields.Object("clearBgButton", _clearBgButton);
  fields.Object("uploadBossImgButton", _uploadBossImgButton);
  fields.Object("clearBossImgButton", _clearBossImgButton);
  fields.Object("ifLoadStage", _ifLoadStage);
  fields.Object("ifJumpStage", _ifJumpStage);
  fields.Object("bgPath", _bgPath);
  fields.Object("bossImgPath", _bossImgPath);
}

void GMScreen::PlaceInScene(engine::Container& container) {
  engine::GameObject* root = container.Resolve<engine::Scene>()->Find("UIRoot");
  // The factory is optional: without it, or without a UIRoot object, no panel is placed.
  auto* factory = container.TryResolve<TemplateFactory>();
  if (!root || !factory) return;
  factory->Create(TemplateAddress, root, [](engine::GameObject*) {});
}

void GMScreen::Awake() {
  // The opener is invisible but still takes touches.
  if (engine::GameObject* opener = GetGameObject().Find("OpenButton")) {
    auto* group = opener->GetComponent<engine::CanvasGroup>();
    // The group is added when the opener has none, since the alpha is set through it.
    if (!group) group = opener->AddComponent<engine::CanvasGroup>();
    group->SetAlpha(0);
  }
  const auto bind = [](const Ref<UIButton>& button, std::function<void()> action) {
    if (button) button->AddClickListener(std::move(action));
  };
  bind(_loadButton, [this] { LoadStage(); });
  bind(_jumpButton, [this] { JumpStage(); });
  bind(_addGoldButton, [this] { AddGold(); });
  bind(_addGemButton, [this] { AddGem(); });
  bind(_bossButton, [this] { IncreaseBossHp(); });
  bind(_unlockMagicButton, [this] { UnlockAllMagic(); });
  bind(_uploadBgButton, [this] { UploadBg(); });
  bind(_clearBgButton, [this] { ClearBg(); });
  bind(_uploadBossImgButton, [this] { UploadBossImg(); });
  bind(_clearBossImgButton, [this] { ClearBossImg(); });
}

void GMScreen::Update() {
  if (!_input) return;
  for (const engine::KeyEvent& key : _input->KeyEvents()) {
    // Acts on key release, so a held key counts once; either letter case is accepted.
    if (!key.down && (key.name == "K" || key.name == "k")) IncreaseBossHp();
  }
}

int GMScreen::ReadNumber(std::string_view text) {
  int value = 0;
  // The whole text must be a number that fits an int: "12" gives 12, while an empty text, "12a", "
  // 7" and an overflowing value all give 0. A minus sign is read, so callers check the range
  // themselves.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size()) return 0;
  return value;
}

void GMScreen::LoadStage() {
  const int target = _ifLoadStage ? ReadNumber(_ifLoadStage->Text()) : 0;
  const int current = _stageSystem->GetNormalStageId();
  // Winning only moves forward, so a target at or below the current stage does nothing; text that
  // ReadNumber rejects counts as 0.
  if (target <= current) return;
  StartRoutine(WinStages(current, target - current));
}

Routine GMScreen::WinStages(int stageId, int count) {
  // Shared with the load callback, which may answer after this routine has ended; plain locals
  // would be gone by then.
  auto loaded = std::make_shared<std::shared_ptr<StageInfo>>();
  auto done = std::make_shared<bool>(false);
  // Each load first empties the slot, so a failed load leaves it null and ends the loop below.
  const auto load = [this, loaded, done](int id) {
    *done = false;
    loaded->reset();
    _stageSystem->LoadStageForGM(StageType::Normal, id, [loaded, done](std::shared_ptr<StageInfo> stage) {
      *loaded = std::move(stage);
      *done = true;
    });
  };
  load(stageId);
  // A stage file that fails never answers; the failure is then the end of it.
  co_await Until([this, done] { return *done || !_stageSystem->Failure().empty(); });
  // From stage 5 with a target of 8, count is 3: stages 5, 6 and 7 are won and stage 8 is loaded
  // last.
  for (int i = 0; i < count && *loaded; ++i) {
    const std::shared_ptr<StageInfo> stage = *loaded;
    // Without a boss for the next stage the counter cannot move on.
    if (!_stageSystem->GetNormalQuorathId(stage->StageId + 1) && !_quorathSystem->HasAvailableQuorath()) {
      _log->Warning("The developer panel stops at stage {}: no boss is left for the next one", stage->StageId);
      co_return;
    }
    _stageSystem->PreloadNextStageForGM(*stage);
    _stageSystem->OnStageWinForGM(*stage);
    load(stage->StageId + 1);
    co_await Until([this, done] { return *done || !_stageSystem->Failure().empty(); });
  }
}

bool GMScreen::JumpStage() {
  // A missing field or unreadable text gives 0, which the target < 1 test refuses.
  const int target = _ifJumpStage ? ReadNumber(_ifJumpStage->Text()) : 0;
  // A current stage with no boss would leave every later start-up without a stage to load.
  if (target < 1 || (!_stageSystem->GetNormalQuorathId(target) && !_quorathSystem->HasAvailableQuorath())) {
    _log->Warning("The developer panel refuses stage {}: it has no boss and none is left to give it", target);
    return false;
  }
  _stageSystem->SetCurrentNormalStageForGM(target);
  return true;
}

void GMScreen::AddGold() { _currencySystem->Add(CurrencyType::Gold, GoldAmount, true); }
void GMScreen::AddGem() { _currencySystem->Add(CurrencyType::Gem, GemAmount, true); }

void GMScreen::IncreaseBossHp() {
  // Reached from both the boss button and the K key; without a game play system it does nothing.
  if (_gamePlaySystem) _gamePlaySystem->SetQuorathHPForGM(1);
}

void GMScreen::UnlockAllMagic() { _magicSystem->UnlockAllMagic(); }

// None means nothing was picked, and Refused that the pick cannot be used. Both leave texture as
// it was, which is null in the two callers. An exception from decoding or from making the texture
// is caught, logged and turned into Refused as well, so a bad file does not disturb the panel.
GMScreen::Picked GMScreen::Decode(const std::optional<std::filesystem::path>& path,
                                  std::shared_ptr<const engine::Texture>& texture) {
  if (!path || path->empty()) return Picked::None;
  std::ifstream file(*path, std::ios::binary);
  if (!file) {
    _log->Warning("The developer panel cannot read the picked file {}", path->string());
    return Picked::Refused;
  }
  // The extra parentheses keep this from being read as a function declaration.
  const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  try {
    const engine::Bitmap picture = engine::Bitmap::Decode(bytes);
    if (picture.Width() < MinImageSide || picture.Height() < MinImageSide) {
      _log->Warning("The developer panel refuses {}: {}x{} is too small", path->string(), picture.Width(),
                    picture.Height());
      return Picked::Refused;
    }
    // Without a renderer no texture can be made, so the current picture stays.
    if (!_renderer) return Picked::Refused;
    texture = std::make_shared<engine::Texture>(_renderer->CreateTexture(picture));
    return Picked::Picture;
  } catch (const std::exception& error) {
    _log->Warning("The developer panel refuses {}: it is no picture ({})", path->string(), error.what());
    return Picked::Refused;
  }
}

void GMScreen::UploadBg() {
  if (!_gallery) return;
  // The pick may answer later, so the callback holds a Ref and drops the answer if the panel is
  // gone.
  _gallery->PickImage("", "image/*", [self = Ref<GMScreen>(this)](std::optional<std::filesystem::path> path) {
    if (!self) return;
    std::shared_ptr<const engine::Texture> texture;
    const Picked picked = self->Decode(path, texture);
    if (picked == Picked::Refused) return;
    if (self->_bgPath) self->_bgPath->SetText(picked == Picked::Picture ? path->string() : "");
    // After an empty pick the texture is still null, which is what ClearBg passes too.
    if (self->_backgroundController) self->_backgroundController->SetBackgroundGM(texture);
  });
}

void GMScreen::ClearBg() {
  if (_bgPath) _bgPath->SetText("");
  if (_backgroundController) _backgroundController->SetBackgroundGM(nullptr);
}

void GMScreen::UploadBossImg() {
  if (!_gallery) return;
  _gallery->PickImage("", "image/*", [self = Ref<GMScreen>(this)](std::optional<std::filesystem::path> path) {
    if (!self) return;
    std::shared_ptr<const engine::Texture> texture;
    const Picked picked = self->Decode(path, texture);
    if (picked == Picked::Refused) return;
    if (self->_bossImgPath) self->_bossImgPath->SetText(picked == Picked::Picture ? path->string() : "");
    // The sprite is built from the shared texture; an empty pick sets null, the same state
    // ClearBossImg leaves.
    self->_quorathSystem->GMImage =
        texture ? std::make_shared<const engine::Sprite>(engine::Sprite::FromTexture(texture)) : nullptr;
  });
}

void GMScreen::ClearBossImg() {
  if (_bossImgPath) _bossImgPath->SetText("");
  _quorathSystem->GMImage.reset();
}

}  // namespace stelvane
