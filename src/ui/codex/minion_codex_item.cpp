/*
 * Fills a reused grid cell from a codex record and passes its taps on. Initialize stores the
 * record, numbers the request and draws either the locked look or the full one, with the picture
 * arriving later through a callback. OnClick hands the stored record to whoever set OnClicked; a
 * cell with no record stays silent.
 */
#include "ui/codex/minion_codex_item.hpp"

#include "engine/core/format.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scene/fields.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/widgets/image.hpp"
#include "engine/widgets/label.hpp"
#include "framework/constants/constant.hpp"
#include "framework/localization/localization_system.hpp"
#include "framework/resources/res_system.hpp"
#include "progression/minion_codex_info.hpp"
#include "ui/red_point.hpp"
#include "ui/ui_button.hpp"

namespace stelvane {

void MinionCodexItem::Describe(engine::Fields& fields) {
  fields.Object("lockState", _lockState);
  fields.Object("icon", _icon);
  fields.Object("txtName", _txtName);
  fields.Object("redPoint", _redPoint);
}

void MinionCodexItem::Awake() {
  _button = Ref<UIButton>(GetComponent<UIButton>());
  if (_button) _button->AddClickListener([this] { OnClick(); });
}

void MinionCodexItem::Initialize(ResSystem& resSystem, std::shared_ptr<MinionCodexInfo> minionCodexInfo) {
  _minionCodexInfo = std::move(minionCodexInfo);
  // Counted before the early returns, so a cell that now has no record or a locked one also voids
  // a picture still on its way: if the last load took 4, this call makes it 5 and the answer
  // carrying 4 is dropped.
  const std::uint32_t request = ++_request;
  if (!_minionCodexInfo) return;
  const bool registered = _minionCodexInfo->HasRegistered;
  const int id = _minionCodexInfo->MinionId;
  if (_lockState) _lockState->SetActive(!registered);
  if (_icon) _icon->GetGameObject().SetActive(registered);
  if (_redPoint) _redPoint->GetGameObject().SetActive(registered);
  if (_txtName) {
    _txtName->SetText(registered ? _localizationSystem->GetText(engine::Format("MonsterName/{0}", id))
                                 : _localizationSystem->GetText("UI/Codex/Unknown"));
  }
  if (!registered) return;
  if (_redPoint) _redPoint->SetInstanceId(id);
  if (_icon) {
    // The picture of the entry before stays until this one's arrives, which is a frame at most for a cached one.
    resSystem.LoadSpriteAsync(
        engine::Format(Constant::UISpritePath, engine::Format(IconName, id)),
        [self = Ref<MinionCodexItem>(this), request](std::shared_ptr<const engine::Sprite> sprite) {
          if (!self || self->_request != request || !sprite || !self->_icon) return;
          self->_iconSprite = std::move(sprite);
          self->_icon->SetSprite(self->_iconSprite.get());
        });
  }
  // The badge gets its id above before this call, or it could refresh for the cell's last entry.
  if (_redPoint) _redPoint->RefreshUI();
}

void MinionCodexItem::OnClick() {
  if (!_minionCodexInfo || !OnClicked) return;
  // The copy keeps the function alive if the handler leads to this cell being bound again, which
  // replaces OnClicked.
  auto onClicked = OnClicked;
  onClicked(_minionCodexInfo);
}

}  // namespace stelvane
