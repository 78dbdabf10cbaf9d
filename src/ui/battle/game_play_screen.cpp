/*
 * Keeps the display in step with the battle by two routes: signals, subscribed on show and dropped
 * on hide, report deaths, revivals, hits and training levels, while the frame update polls the
 * progress and redraws the bar when it moved. _isPlayed gates both the polling and the quit key.
 * Quitting opens the menu and pauses the battle, and the menu's two callbacks lead back to leaving
 * or resuming it. Callbacks that may outlive the screen hold a Ref and test it before use.
 */
#include "ui/battle/game_play_screen.hpp"

#include <cmath>

#include "battle/gameplay/game_play_system.hpp"
#include "battle/stage/stage_info.hpp"
#include "engine/animation/tween_runner.hpp"
#include "engine/core/log.hpp"
#include "engine/inject/signal_bus.hpp"
#include "engine/scene/fields.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/widgets/label.hpp"
#include "engine/widgets/rect_transform.hpp"
#include "engine/widgets/slider.hpp"
#include "framework/composition/game_signals.hpp"
#include "framework/localization/localization_system.hpp"
#include "framework/procedures/game_procedure_system.hpp"
#include "framework/utils/big_number_utils.hpp"
#include "progression/training_system.hpp"
#include "spells/magic_system.hpp"
#include "spells/magic_types.hpp"
#include "ui/battle/battle_links.hpp"
#include "ui/battle/game_quit_screen.hpp"
#include "ui/battle/ultimate_skill_button.hpp"
#include "ui/image_flicker.hpp"
#include "ui/ui_button.hpp"
#include "ui/ui_system.hpp"

namespace stelvane {

void GamePlayScreen::Describe(engine::Fields& fields) {
  fields.Object("top", _top);
  fields.Object("hp", _hp);
  fields.Object("hpText", _hpText);
  fields.Object("stageText", _stageText);
  fields.Object("upgradeMark", _upgradeMark);
  fields.Object("quitButton", _quitButton);
  fields.Object("ultimateSkillButton", _ultimateSkillButton);
  fields.Object("trainingProfit", _trainingProfit);
  fields.Object("txtProfit", _txtProfit);
}

void GamePlayScreen::OnInit(const ScreenData& data) {
  UIScreen::OnInit(data);
  // Cached for the shake in OnQuorathHit; it stays null when there is no bar.
  if (_hp) _rtfHp = &_hp->GetGameObject().GetTransformAs<engine::RectTransform>();
  // Has to be read before the first slide moves the bar, because later shows and closes return to
  // this value.
  if (_top) _topHiddenY = _top->AnchoredPosition().y;
  if (_quitButton) _quitButton->AddClickListener([this] { QuitConfirm(); });
}

void GamePlayScreen::OnShow(const ScreenData& data) {
  UIScreen::OnShow(data);
  // Comes before the data check, so even a show without a record has its handlers in place for
  // OnHide to remove.
  Subscribe();
  const auto* record = DataAs<GamePlayScreenData>(data);
  if (!record) return;
  _screenData = *record;
  _isPlayed = true;
  _pausedByQuit = false;
  if (_top) {
    engine::RectTransform* top = _top.Get();
    // A slide still running from an earlier show would go on writing the same y.
    _slide.Kill();
    top->SetAnchoredPosition({top->AnchoredPosition().x, _topHiddenY});
    // The target mirrors the hidden position across zero: a bar hidden at 120 slides to -120. The
    // lambdas hold a raw pointer to the bar, and OnHide and Close kill the slide.
    _slide = _tweens
                 ->To<float>(
                     top->GetHandle(), "anchoredY", [top] { return top->AnchoredPosition().y; },
                     [top](float y) { top->SetAnchoredPosition({top->AnchoredPosition().x, y}); }, -_topHiddenY,
                     SlideSeconds)
                 .SetUnscaled();
  }
  if (_screenData.StageInfo) WriteStageText(_screenData.StageInfo->StageId);
  // Remembers the value about to be drawn, so Update redraws only once the progress differs from
  // it.
  _hpVal = Progress();
  WriteProgress();

  // A missing magic system counts as no ultimate equipped, which hides the key.
  const bool hasUltimate =
      _magicSystem && _magicSystem->GetEquippedMagicSetting(MagicGroupType::UltimateSkill).has_value();
  if (_ultimateSkillButton) {
    _ultimateSkillButton->GetGameObject().SetActive(hasUltimate);
    if (hasUltimate) _ultimateSkillButton->Initialize();
  }
  const bool training = IsTraining();
  if (_trainingProfit) _trainingProfit->SetActive(training);
  if (training) {
    _trainingLevel = 1;
    // Overwrites the stage id written above: a training show starts again at level 1, in the text
    // and in the profit.
    WriteStageText(_trainingLevel);
    LoadProfit(_trainingLevel);
  }
}

double GamePlayScreen::Progress() const { return _gamePlaySystem ? _gamePlaySystem->TargetProgress() : 0; }

bool GamePlayScreen::IsTraining() const {
  return _screenData.StageInfo && _screenData.StageInfo->StageType == StageType::Training;
}

void GamePlayScreen::Subscribe() {
  _signalBus->Subscribe<StelvaneReadyToDieSignal>(this, &GamePlayScreen::OnReadyToDie);
  _signalBus->Subscribe<StelvaneRevivedSignal>(this, &GamePlayScreen::OnRevived);
  _signalBus->Subscribe<QuorathKilledSignal>(this, &GamePlayScreen::OnQuorathKilled);
  _signalBus->Subscribe<QuorathHitSignal>(this, &GamePlayScreen::OnQuorathHit);
  _signalBus->Subscribe<QuorathUpgradeTrainingLevelSignal>(this, &GamePlayScreen::OnUpgradeTrainingLevel);
}

// Has to mirror Subscribe; a handler left out here would stay subscribed after the screen is
// hidden.
void GamePlayScreen::Unsubscribe() {
  _signalBus->TryUnsubscribe<StelvaneReadyToDieSignal>(this, &GamePlayScreen::OnReadyToDie);
  _signalBus->TryUnsubscribe<StelvaneRevivedSignal>(this, &GamePlayScreen::OnRevived);
  _signalBus->TryUnsubscribe<QuorathKilledSignal>(this, &GamePlayScreen::OnQuorathKilled);
  _signalBus->TryUnsubscribe<QuorathHitSignal>(this, &GamePlayScreen::OnQuorathHit);
  _signalBus->TryUnsubscribe<QuorathUpgradeTrainingLevelSignal>(this, &GamePlayScreen::OnUpgradeTrainingLevel);
}

void GamePlayScreen::WriteProgress() {
  if (!_hp) return;
  const double total = _gamePlaySystem ? _gamePlaySystem->TargetTotalProgress() : 0;
  // A missing battle or a total of 0 gives an empty bar instead of a division by zero; a progress
  // of 250 out of 1000 gives 0.25.
  _hp->SetValueWithoutNotify(total > 0 ? static_cast<float>(Progress() / total) : 0.0f);
  // The number on the bar is what is left, whole: a sliver below one still reads as one to beat.
  if (_hpText) _hpText->SetText(BigNumberUtils::FormatNumber(std::ceil(Progress())));
}

void GamePlayScreen::WriteStageText(std::int32_t id) {
  // A training battle counts levels, not stages.
  if (_stageText)
    _stageText->SetText(_localizationSystem->GetText(IsTraining() ? "UI/Training/LevelText" : "UI/StageText2", id));
}

void GamePlayScreen::UpdateStageText(std::int32_t stagePhaseId) {
  WriteStageText(stagePhaseId);
  if (_upgradeMark) _upgradeMark->StartFlicker();
}

engine::RectTransform* GamePlayScreen::UUltimateSkillButton() const {
  return _ultimateSkillButton ? &_ultimateSkillButton->GetGameObject().GetTransformAs<engine::RectTransform>()
                              : nullptr;
}

void GamePlayScreen::LoadProfit(std::int32_t level) {
  if (!_trainingSystem) return;
  // Each request takes the next number, so only the latest one may write. If requests 4 and 5 are
  // both under way, answer 4 finds 5 in the counter and is dropped.
  const int request = ++*_profitRequest;
  // Weak, so that a pending answer does not keep the counter alive once the screen has gone.
  std::weak_ptr<int> current = _profitRequest;
  Ref<GamePlayScreen> self(this);
  _trainingSystem->LoadProfitPerHour(level, [self, current, request](double profitPerMinute) {
    GamePlayScreen* screen = self.Get();
    const auto live = current.lock();
    if (!screen || !live || *live != request || !screen->_txtProfit) return;
    screen->_txtProfit->SetText(screen->_localizationSystem->GetText("UI/Training/ProfitPerMinText",
                                                                     BigNumberUtils::FormatNumber(profitPerMinute)));
  });
}

void GamePlayScreen::Update() {
  if (!_isPlayed) return;
  // Exact comparison is enough here: both sides come from Progress(), and any change at all calls
  // for a redraw.
  if (_hpVal != Progress()) {
    WriteProgress();
    _hpVal = Progress();
  }
}

void GamePlayScreen::QuitConfirm() {
  // After the boss or the Stelvane fell, or while the quit menu's pause holds, the key does nothing.
  if (!_isPlayed || _pausedByQuit) return;
  const StageType stageType = _screenData.StageInfo ? _screenData.StageInfo->StageType : StageType::Normal;
  // Set before the menu opens, because ResumeFromQuit returns early while this is false.
  _pausedByQuit = true;
  Ref<GamePlayScreen> self(this);
  GameProcedureSystem& procedures = *_gameProcedureSystem;
  GetUISystem().ShowScreen(GameQuitScreen::ScreenName, UITier::TierB,
                           GameQuitScreenData{[self, &procedures, stageType] {
                                                // Going home is tried even if this screen has gone
                                                // by then; only the error report needs it. The
                                                // procedure system is held by reference and so has
                                                // to outlive the menu's callbacks.
                                                if (!battle_links::BackToHome(procedures, stageType) && self)
                                                  self->ReportNoBattle();
                                              },
                                              [self] {
                                                if (GamePlayScreen* screen = self.Get()) screen->ResumeFromQuit();
                                              }});
  if (!battle_links::Pause(procedures, stageType)) ReportNoBattle();
}

void GamePlayScreen::ReportNoBattle() const {
  _log->Error("The battle screen's quit menu found no battle to pause, resume or leave");
}

void GamePlayScreen::ResumeFromQuit() {
  if (!_pausedByQuit) return;
  _pausedByQuit = false;
  if (!battle_links::Resume(*_gameProcedureSystem,
                            _screenData.StageInfo ? _screenData.StageInfo->StageType : StageType::Normal)) {
    ReportNoBattle();
  }
}

// While this is false, Update leaves the bar alone and the quit key is ignored, until a revival,
// ResetState or a new show sets it again.
void GamePlayScreen::OnReadyToDie() { _isPlayed = false; }

void GamePlayScreen::OnRevived() { _isPlayed = true; }

void GamePlayScreen::OnQuorathKilled() {
  _isPlayed = false;
  // Written directly, because Update no longer redraws once _isPlayed is false.
  if (_hpText) _hpText->SetText("0");
  if (_hp) _hp->SetValueWithoutNotify(0);
}

void GamePlayScreen::OnQuorathHit() {
  if (_rtfHp) _tweens->ShakePosition(*_rtfHp, 1, {5, 5, 0}, 10, 90, true);
}

void GamePlayScreen::OnUpgradeTrainingLevel() {
  // Asks only for the new level's profit; the level text is written separately through
  // UpdateStageText.
  ++_trainingLevel;
  LoadProfit(_trainingLevel);
}

void GamePlayScreen::OnHide(const ScreenData& data) {
  UIScreen::OnHide(data);
  Unsubscribe();
  _slide.Kill();
  if (_top) _tweens->KillTweensOf(_top->GetHandle());
  // Makes profit answers still on their way stale, so none of them writes to the hidden screen.
  ++*_profitRequest;
}

void GamePlayScreen::Close() {
  _slide.Kill();
  // The slide is killed first, or its next step would move the bar away from the hidden position
  // again.
  if (_top) _top->SetAnchoredPosition({_top->AnchoredPosition().x, _topHiddenY});
  UIScreen::Close();
}

}  // namespace stelvane
