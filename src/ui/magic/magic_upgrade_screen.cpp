/*
 * Shows a spell's level, properties and price, and sells one, ten or fifty levels. OnShow takes
 * the spell from the screen data and fills everything; after a purchase Refresh fills the changing
 * parts and starts a new check of the larger offers. Sums for ten and fifty levels come from
 * routines that wait on the magic system, so level and gold can change meanwhile. A single upgrade
 * is left wholly to the magic system, while a larger one subtracts the gold here and then asks for
 * the levels. Currency signals only recolor the price.
 */
#include "ui/magic/magic_upgrade_screen.hpp"

#include <algorithm>

#include "engine/animation/tween_runner.hpp"
#include "engine/core/format.hpp"
#include "engine/core/random.hpp"
#include "engine/inject/signal_bus.hpp"
#include "engine/render/render_component.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scene/fields.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/widgets/canvas.hpp"
#include "engine/widgets/canvas_group.hpp"
#include "engine/widgets/image.hpp"
#include "engine/widgets/label.hpp"
#include "engine/widgets/layout_group.hpp"
#include "engine/widgets/rect_transform.hpp"
#include "framework/audio/audio_system.hpp"
#include "framework/composition/game_signals.hpp"
#include "framework/constants/constant.hpp"
#include "framework/localization/localization_system.hpp"
#include "framework/resources/res_system.hpp"
#include "framework/utils/big_number_utils.hpp"
#include "progression/currency_system.hpp"
#include "progression/economy_types.hpp"
#include "spells/magic_info.hpp"
#include "spells/magic_system.hpp"
#include "spells/magic_upgrade_info.hpp"
#include "ui/currency_board.hpp"
#include "ui/magic/magic_property_item.hpp"
#include "ui/ui_button.hpp"
#include "ui/ui_system.hpp"

namespace stelvane {

namespace {

constexpr std::string_view kLevelTextKey = "UI/Home/Magic/LevelText";
constexpr std::string_view kMax = "MAX";

/// Clears a flag when the routine that raised it ends, however it ends.
struct BusyFlag {
  explicit BusyFlag(bool& flag) : _flag(flag) { _flag = true; }
  ~BusyFlag() { _flag = false; }
  // A copy would clear the flag at its own end, while the routine is still running.
  BusyFlag(const BusyFlag&) = delete;
  BusyFlag& operator=(const BusyFlag&) = delete;

 private:
  bool& _flag;
};

void SetShown(const Ref<UIButton>& button, bool shown) {
  if (button) button->GetGameObject().SetActive(shown);
}

// A missing button counts as not shown, which sends OnUpgradeClick through the check.
bool IsShown(const Ref<UIButton>& button) { return button && button->GetGameObject().ActiveSelf(); }

}  // namespace

void MagicUpgradeScreen::Describe(engine::Fields& fields) {
  fields.Objects("renderers", _renderers);
  fields.Object("goldBar", _goldBar);
  fields.Object("magicTitle", _magicTitle);
  fields.Object("magicDesc", _magicDesc);
  fields.Object("magicLevel", _magicLevel);
  fields.Object("magicIcon", _magicIcon);
  fields.Object("magicFrame", _magicFrame);
  fields.Object("magicCost", _magicCost);
  fields.Object("magicTenCost", _magicTenCost);
  fields.Object("magicFiftyCost", _magicFiftyCost);
  fields.Object("upgradeButton", _upgradeButton);
  fields.Object("upgradeTenButton", _upgradeTenButton);
  fields.Object("upgradeFiftyButton", _upgradeFiftyButton);
  fields.Object("closeButton", _closeButton);
  fields.Object("upgradeLoading", _upgradeLoading);
  fields.Object("upgradeEff", _upgradeEff);
  fields.Objects("itemList", _itemList);
  fields.Value("noEnoughCurrencyColor", _noEnoughCurrencyColor);
}

void MagicUpgradeScreen::Awake() {
  // An empty renderer still adds a 0, so the indexes stay in step with _renderers. SetLayerOrder
  // reads this list by index, so it has to be filled first.
  for (const auto& renderer : _renderers) _sourceSortingOrders.push_back(renderer ? renderer->OrderInLayer() : 0);
}

void MagicUpgradeScreen::SetLayerOrder(int layerOrder) {
  UIScreen::SetLayerOrder(layerOrder);
  // Measured from the template's own orders, so a second call does not add the order twice.
  for (std::size_t i = 0; i < _renderers.size(); ++i) {
    // A renderer with its own order 2 gets 102 for layer 100, and 202, not 302, when layer 200
    // follows.
    if (_renderers[i]) _renderers[i]->SetOrderInLayer(_sourceSortingOrders[i] + layerOrder);
  }
}

// Listeners are added here and not in OnShow, where every showing would add one more and a single
// tap would then act several times.
void MagicUpgradeScreen::OnInit(const ScreenData& data) {
  UIScreen::OnInit(data);
  if (_upgradeButton) {
    _upgradeButtonCanvas = engine::Ref<engine::Canvas>(_upgradeButton->GetComponent<engine::Canvas>());
    _upgradeButtonRectTransform = &_upgradeButton->GetGameObject().GetTransformAs<engine::RectTransform>();
    _upgradeButton->AddClickListener([this] { OnUpgradeClick(); });
  }
  if (_upgradeTenButton) _upgradeTenButton->AddClickListener([this] { OnMultiUpgradeClick(10); });
  if (_upgradeFiftyButton) _upgradeFiftyButton->AddClickListener([this] { OnMultiUpgradeClick(50); });
  if (_closeButton) _closeButton->AddClickListener([this] { Close(); });
}

void MagicUpgradeScreen::OnShow(const ScreenData& data) {
  UIScreen::OnShow(data);
  if (!_subscribed) {
    _signalBus->Subscribe(this, &MagicUpgradeScreen::OnCurrencyValueChanged);
    _subscribed = true;
  }
  const auto* record = DataAs<MagicUpgradeScreenData>(data);
  // Without a spell the contents stay as they were, although the screen already listens for
  // currency changes.
  if (!record || !record->MagicInfo) return;
  // Copied, so that the routines and OnHide can use the record after this call; the spell inside
  // it is still a borrowed pointer.
  _screenData = *record;
  const MagicInfo& info = *_screenData->MagicInfo;
  if (_goldBar) _goldBar->Init(Gold());
  if (_upgradeButtonCanvas) _upgradeButtonCanvas->SetOverrideSorting(false);
  if (_magicTitle) _magicTitle->SetText(_localizationSystem->GetText(engine::Format("Magic/Name_{0}", info.Id)));
  if (_magicDesc) _magicDesc->SetText(_localizationSystem->GetText(engine::Format("Magic/Describe_{0}", info.Id)));
  if (_upgradeEff) _upgradeEff->SetActive(false);
  // The larger offers start hidden because their sums are not known yet. The first upgrade tap
  // works them out.
  SetShown(_upgradeTenButton, false);
  SetShown(_upgradeFiftyButton, false);
  if (_upgradeLoading) _upgradeLoading->SetActive(false);
  LoadSprite(engine::Format(Constant::UISpritePath, engine::Format("MagicIcon/Magic_Icon_{0}", info.Id)), _magicIcon,
             _iconSprite);
  LoadSprite(engine::Format(Constant::UISpritePath,
                            engine::Format("MagicFrame/Magic_Frame_{0}", static_cast<int>(info.MagicGroupType))),
             _magicFrame, _frameSprite);
  _magicUpgradeInfo = _magicSystem->GetCurrentMagicLevel(info.Id);
  // Null stands for the top level, and ShowLevel, NextCost and the property rows all read it that
  // way.
  _nextMagicUpgradeInfo =
      _magicUpgradeInfo ? _magicSystem->GetMagicLevel(info.Id, _magicUpgradeInfo->LevelId + 1) : nullptr;
  // All rows go off first, so a spell with fewer properties does not show rows left from another
  // one. Going off also makes a visible row forget its last value, which keeps it from punching on
  // this fill.
  for (const auto& item : _itemList) {
    if (item) item->GetGameObject().SetActive(false);
  }
  if (_magicUpgradeInfo) {
    const auto& properties = *_magicUpgradeInfo->Properties;
    for (std::size_t i = 0; i < properties.size() && i < _itemList.size(); ++i) {
      if (!_itemList[i]) continue;
      // With no counterpart at the next level the property is compared with itself, which yields
      // an empty gain.
      const auto& next = _nextMagicUpgradeInfo && i < _nextMagicUpgradeInfo->Properties->size()
                             ? (*_nextMagicUpgradeInfo->Properties)[i]
                             : properties[i];
      _itemList[i]->Initialize(info.Id, properties[i], next);
      _itemList[i]->GetGameObject().SetActive(true);
    }
  }
  ShowLevel(info.CurrentLevel);
  // Comes last, once the texts and the number of visible rows are settled.
  engine::LayoutGroup::RebuildAll(GetGameObject());
}

void MagicUpgradeScreen::OnHide(const ScreenData& data) {
  UIScreen::OnHide(data);
  if (_subscribed) {
    _signalBus->TryUnsubscribe<CurrencyValueChangedSignal>(this, &MagicUpgradeScreen::OnCurrencyValueChanged);
    _subscribed = false;
  }
  if (_screenData && _screenData->OnClosed) {
    // A copy is called, since the callback may show this screen again and so replace _screenData
    // while the function runs.
    auto onClosed = _screenData->OnClosed;
    onClosed();
  }
}

// Counts up to one below the bound: with a bound of 60 and level 45, 60 - 1 - 45 = 14 levels
// remain, enough to offer ten but not fifty. A MaxLevel of zero or less leaves only the game's
// bound, and no spell record means 0.
int MagicUpgradeScreen::RemainingLevels() const {
  if (!_screenData || !_screenData->MagicInfo) return 0;
  const MagicInfo& info = *_screenData->MagicInfo;
  // The spell's own bound counts, not only the game's: a spell whose rows end sooner has fewer levels to sell.
  const int bound = info.MaxLevel > 0 ? std::min(info.MaxLevel, Constant::MagicMaxLevel) : Constant::MagicMaxLevel;
  return std::max(0, bound - 1 - info.CurrentLevel);
}

double MagicUpgradeScreen::Gold() const { return _currencySystem->Get(CurrencyType::Gold); }

double MagicUpgradeScreen::NextCost() const {
  // The price is stored as text and has to be parsed. The 0 for a missing next level means that
  // there is no price, not that the level is free.
  return _nextMagicUpgradeInfo ? BigNumberUtils::ParseNumber(_nextMagicUpgradeInfo->UpgradeCost) : 0;
}

// OnShow passes the spell's current level, Refresh the id of the row it has just fetched. At the
// top level the parameter is not used.
void MagicUpgradeScreen::ShowLevel(int shownLevel) {
  if (!_nextMagicUpgradeInfo) {
    if (_magicCost) _magicCost->SetText(std::string(kMax));
    if (_magicLevel) _magicLevel->SetText(_localizationSystem->GetText(kLevelTextKey, kMax));
    if (_upgradeButton) _upgradeButton->SetInteractable(false);
    // ColorCost does nothing without a next level, so a shortage color from the previous level has
    // to be cleared here.
    if (_magicCost) _magicCost->SetColor(engine::Color::White());
    return;
  }
  if (_magicCost) _magicCost->SetText(_nextMagicUpgradeInfo->UpgradeCost);
  if (_magicLevel) _magicLevel->SetText(_localizationSystem->GetText(kLevelTextKey, shownLevel));
  if (_upgradeButton) _upgradeButton->SetInteractable(true);
  ColorCost();
}

void MagicUpgradeScreen::ColorCost() {
  if (!_magicCost || !_nextMagicUpgradeInfo) return;
  // Exactly enough gold counts as enough: a price of 500 with 500 gold stays white.
  _magicCost->SetColor(NextCost() > Gold() ? _noEnoughCurrencyColor : engine::Color::White());
}

void MagicUpgradeScreen::OnCurrencyValueChanged(const CurrencyValueChangedSignal&) { ColorCost(); }

void MagicUpgradeScreen::Refresh() {
  if (!_screenData || !_screenData->MagicInfo) return;
  const int magicId = _screenData->MagicInfo->Id;
  _magicUpgradeInfo = _magicSystem->GetCurrentMagicLevel(magicId);
  if (!_magicUpgradeInfo) return;
  _nextMagicUpgradeInfo = _magicSystem->GetMagicLevel(magicId, _magicUpgradeInfo->LevelId + 1);
  const auto& properties = *_magicUpgradeInfo->Properties;
  // The rows are filled while visible and keep their last values, so a property that grew with the
  // purchase punches here. Which rows are visible was settled in OnShow.
  for (std::size_t i = 0; i < properties.size() && i < _itemList.size(); ++i) {
    if (!_itemList[i]) continue;
    const auto& next = _nextMagicUpgradeInfo && i < _nextMagicUpgradeInfo->Properties->size()
                           ? (*_nextMagicUpgradeInfo->Properties)[i]
                           : properties[i];
    _itemList[i]->Initialize(magicId, properties[i], next);
  }
  ShowLevel(_magicUpgradeInfo->LevelId);
  // A check still waiting belongs to the level before this one and could put up a button with an
  // outdated sum, so it is stopped first.
  StopRoutine(_checkRoutine);
  _checkRoutine = StartRoutine(CheckMultiUpgrade(), "multi-level check");
}

// Any count other than 10 is taken as fifty. The label is rewritten only when the sum can be paid,
// since the button is hidden otherwise.
void MagicUpgradeScreen::ShowMultiButton(int levelCount, double cost, double gold) {
  const Ref<UIButton>& button = levelCount == 10 ? _upgradeTenButton : _upgradeFiftyButton;
  const Ref<engine::Label>& label = levelCount == 10 ? _magicTenCost : _magicFiftyCost;
  if (cost <= gold && label) label->SetText(BigNumberUtils::FormatNumber(cost));
  SetShown(button, cost <= gold);
}

// Offers that the remaining levels cannot fill are hidden before the first wait: with 14 left
// fifty goes at once and only ten is priced, with 9 left both go.
Routine MagicUpgradeScreen::CheckMultiUpgrade() {
  const int remaining = RemainingLevels();
  if (remaining < 50) SetShown(_upgradeFiftyButton, false);
  if (remaining < 10) {
    SetShown(_upgradeTenButton, false);
    co_return;
  }
  const int magicId = _screenData->MagicInfo->Id;
  // Read once, so both offers are judged against the same amount. It may be out of date after the
  // waits, and MultiUpgrade therefore lets the actual payment decide.
  const double gold = Gold();
  // The cost fields keep sums from earlier checks, so only this flag tells whether a new one has
  // arrived.
  bool delivered = false;
  co_await _magicSystem->LoadNextUpgradeCost(magicId, 10, [&](double cost) {
    _tenUpgradeCost = cost;
    delivered = true;
  });
  // A sum that could not be made offers nothing.
  if (!delivered) {
    SetShown(_upgradeTenButton, false);
    SetShown(_upgradeFiftyButton, false);
    co_return;
  }
  ShowMultiButton(10, _tenUpgradeCost, gold);
  if (remaining < 50) co_return;
  // Lowered again, or the answer for ten levels would pass for the one for fifty.
  delivered = false;
  co_await _magicSystem->LoadNextUpgradeCost(magicId, 50, [&](double cost) {
    _fiftyUpgradeCost = cost;
    delivered = true;
  });
  if (!delivered) {
    SetShown(_upgradeFiftyButton, false);
    co_return;
  }
  ShowMultiButton(50, _fiftyUpgradeCost, gold);
}

void MagicUpgradeScreen::OnUpgradeClick() {
  if (!_screenData || !_screenData->MagicInfo) return;
  // When the ten-level offer is already up, the level is bought at once and the check started by
  // Refresh brings the offers up to date. Otherwise the sums are worked out before buying.
  if (IsShown(_upgradeTenButton)) {
    PlainUpgrade();
    return;
  }
  // A tap during the wait drops the earlier routine before its purchase and starts over, so quick
  // taps at this stage end in one upgrade.
  StopRoutine(_clickRoutine);
  _clickRoutine = StartRoutine(UpgradeWithCheck(), "upgrade with check");
}

// Puts up the larger offers that will still be affordable after this level, then buys the level.
// Unless the routine is stopped, each path ends in one PlainUpgrade, including those where no sum
// arrives.
Routine MagicUpgradeScreen::UpgradeWithCheck() {
  const int remaining = RemainingLevels();
  if (remaining < 50) SetShown(_upgradeFiftyButton, false);
  if (remaining < 10) {
    PlainUpgrade();
    co_return;
  }
  const int magicId = _screenData->MagicInfo->Id;
  bool delivered = false;
  co_await _magicSystem->LoadNextUpgradeCost(magicId, 10, [&](double cost) {
    _tenUpgradeCost = cost;
    delivered = true;
  });
  // What is left once this level is paid for.
  const double left = Gold() - NextCost();
  // With 1000 gold and a next level costing 200, 800 is left: a ten-level sum of 700 brings the
  // button up, one of 900 does not.
  if (delivered && _tenUpgradeCost <= left) {
    if (_magicTenCost) _magicTenCost->SetText(BigNumberUtils::FormatNumber(_tenUpgradeCost));
    SetShown(_upgradeTenButton, true);
  }
  if (!delivered || _tenUpgradeCost > left || remaining < 50) {
    PlainUpgrade();
    co_return;
  }
  delivered = false;
  co_await _magicSystem->LoadNextUpgradeCost(magicId, 50, [&](double cost) {
    _fiftyUpgradeCost = cost;
    delivered = true;
  });
  if (delivered) {
    if (_magicFiftyCost) _magicFiftyCost->SetText(BigNumberUtils::FormatNumber(_fiftyUpgradeCost));
    SetShown(_upgradeFiftyButton, _fiftyUpgradeCost <= left);
  }
  PlainUpgrade();
}

// Expects a spell in _screenData, which the click handler has checked. A refusal, whatever its
// cause, opens the gem conversion screen and leaves this one as it is; success plays the effect
// and then reads the new level.
void MagicUpgradeScreen::PlainUpgrade() {
  const MagicInfo& info = *_screenData->MagicInfo;
  if (!_magicSystem->Upgrade(info.MagicGroupType, info.Id)) {
    GetUISystem().ShowScreen(GemConvertScreen, UITier::TierB);
    return;
  }
  Celebrate();
  Refresh();
}

void MagicUpgradeScreen::OnMultiUpgradeClick(int levelCount) {
  if (!_screenData || !_screenData->MagicInfo) return;
  // One purchase at a time: a second tap while the price is being summed is the same purchase.
  if (_multiBusy) return;
  StartRoutine(MultiUpgrade(levelCount), "multi-level upgrade");
}

Routine MagicUpgradeScreen::MultiUpgrade(int levelCount) {
  const BusyFlag busy(_multiBusy);
  const MagicInfo& info = *_screenData->MagicInfo;
  if (RemainingLevels() < levelCount) co_return;
  // The price is summed again from the level the spell has now: a price worked out before the last upgrade
  // belongs to other levels and would sell these too cheaply.
  double cost = 0;
  bool delivered = false;
  co_await _magicSystem->LoadNextUpgradeCost(info.Id, levelCount, [&](double sum) {
    cost = sum;
    delivered = true;
  });
  // Checked a second time because single upgrades can happen during the wait: 12 remaining levels
  // less three leave 9, and ten can no longer be sold.
  if (!delivered || RemainingLevels() < levelCount) co_return;
  (levelCount == 10 ? _tenUpgradeCost : _fiftyUpgradeCost) = cost;
  // The target level needs a row of its own, so ten levels from level 20 need row 30. This is
  // settled before any gold is taken.
  if (!_magicSystem->GetMagicLevel(info.Id, info.CurrentLevel + levelCount)) co_return;
  // Paid first and granted in the same frame, so the levels never come without their price.
  if (!_currencySystem->Sub(CurrencyType::Gold, cost)) {
    // Gold may have been spent since the button came up. Judged against the present amount, the
    // button is hidden or gets the new sum.
    ShowMultiButton(levelCount, cost, Gold());
    co_return;
  }
  if (!_magicSystem->Upgrade(info.Id, levelCount)) {
    // The levels were refused after payment, so the full sum goes back.
    _currencySystem->Add(CurrencyType::Gold, cost, true);
    co_return;
  }
  Celebrate();
  Refresh();
}

void MagicUpgradeScreen::Celebrate() {
  if (_upgradeEff) {
    engine::GameObject* effect = _upgradeEff.Get();
    // Switching off and on starts the effect anew even if the last one is still showing.
    effect->SetActive(false);
    effect->SetActive(true);
    engine::Transform& transform = effect->GetTransform();
    transform.SetLocalScale({0.6f, 0.6f, 1});
    // The earlier tween would switch the effect off when it completes, in the middle of the new
    // run.
    if (_effTween.IsActive()) _effTween.Kill();
    // Scale and fade last the same 0.45 seconds, so the effect has faded out by the time it is
    // switched off. Both run unscaled, so a slowed or paused game clock does not hold them up.
    _effTween = _tweens->Scale(transform, {1.25f, 1.25f, 1}, 0.45f).SetUnscaled().OnComplete([effect] {
      effect->SetActive(false);
    });
    if (auto* group = effect->GetComponent<engine::CanvasGroup>()) {
      // The previous fade ended at 0, so without this the effect would stay invisible from the
      // second purchase on.
      group->SetAlpha(1);
      _tweens
          ->Fade(
              group->GetHandle(), [group] { return group->Alpha(); }, [group](float alpha) { group->SetAlpha(alpha); },
              0, 0.45f)
          .SetUnscaled();
    }
  }
  const auto& sounds = Constant::MagicUpgradeSounds;
  _audioSystem->PlaySound(sounds[static_cast<std::size_t>(_random->Range(0, static_cast<int>(sounds.size())))], false);
}

void MagicUpgradeScreen::LoadSprite(const std::string& address, const Ref<engine::Image>& image,
                                    std::shared_ptr<const engine::Sprite>& keep) {
  if (!image) return;
  _resSystem->LoadSpriteAsync(address, [self = engine::Ref<MagicUpgradeScreen>(this), image,
                                        &keep](std::shared_ptr<const engine::Sprite> sprite) {
    // `keep` refers to a field of the screen, so `self` has to be tested before it is written.
    if (!self || !sprite || !image) return;  // a picture that cannot be had leaves the image as it was
    image->SetSprite(sprite.get());
    image->SetNativeSize();
    // The image has only a plain pointer, so the screen owns the picture from here on. The one it
    // replaces is released after the image has let go of it.
    keep = std::move(sprite);
  });
}

}  // namespace stelvane
