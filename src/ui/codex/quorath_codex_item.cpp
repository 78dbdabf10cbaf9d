/*
 * Fills a grid cell in two stages: the name and badge are set at once, and the thumbnail comes
 * later through a callback. The loading mask and the picture take turns being visible in between.
 * Each Initialize takes a new request number, which lets a cell be given another entry while a
 * load is still running.
 */
#include "ui/codex/quorath_codex_item.hpp"

#include "engine/core/format.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scene/fields.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/widgets/image.hpp"
#include "engine/widgets/label.hpp"
#include "framework/localization/localization_system.hpp"
#include "progression/quorath_codex_info.hpp"
#include "services/media/image_system.hpp"
#include "ui/red_point.hpp"
#include "ui/ui_button.hpp"

namespace stelvane {

void QuorathCodexItem::Describe(engine::Fields& fields) {
  fields.Object("img", _img);
  fields.Object("redPoint", _redPoint);
  fields.Object("loadingMask", _loadingMask);
  fields.Object("txtName", _txtName);
}

void QuorathCodexItem::Awake() {
  _button = Ref<UIButton>(GetComponent<UIButton>());
  if (_button) _button->AddClickListener([this] { OnClick(); });
}

void QuorathCodexItem::Initialize(ImageSystem& imageSystem, std::shared_ptr<QuorathCodexInfo> codexInfo) {
  _codexInfo = std::move(codexInfo);
  // Goes up even for a null entry, so that case drops a running load too. A load started as
  // request 1 is ignored once the cell is at 2.
  const std::uint32_t request = ++_request;
  if (!_codexInfo) return;
  if (_redPoint) _redPoint->SetInstanceId(_codexInfo->QuorathId);
  if (_txtName) {
    _txtName->SetText(_localizationSystem->GetText(engine::Format("BossName/{0}", _codexInfo->QuorathId)));
  }
  if (_loadingMask) _loadingMask->SetActive(true);
  if (_img) _img->GetGameObject().SetActive(false);
  if (!_codexInfo->AssetInfos.empty() && _codexInfo->AssetInfos.front()) {
    imageSystem.LoadThumbnailTexture(
        _codexInfo->AssetInfos.front()->ImageId,
        [self = Ref<QuorathCodexItem>(this), request](std::shared_ptr<const engine::Sprite> sprite) {
          // Gone, or showing another entry by now.
          if (!self || self->_request != request) return;
          // SetSprite gets a raw pointer, so the cell holds the shared one. A null sprite leaves
          // the picture hidden, though the mask still goes off.
          self->_thumbnail = std::move(sprite);
          if (self->_img && self->_thumbnail) {
            self->_img->SetSprite(self->_thumbnail.get());
            self->_img->GetGameObject().SetActive(true);
          }
          if (self->_loadingMask) self->_loadingMask->SetActive(false);
        });
  }
  if (_redPoint) _redPoint->RefreshUI();
}

bool QuorathCodexItem::IsLoading() const { return _loadingMask && _loadingMask->ActiveSelf(); }

void QuorathCodexItem::OnClick() {
  if (!_codexInfo || !OnClicked) return;
  // Runs a copy, so a handler that reassigns OnClicked does not destroy the function being
  // executed.
  auto onClicked = OnClicked;
  onClicked(_codexInfo);
}

}  // namespace stelvane
