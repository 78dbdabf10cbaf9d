#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace stelvane {

/// A constant property of a spell: the same at every level.
struct ConstantMagicProperty {
  std::int32_t index = 1;
  std::int32_t value = 0;
};

/// The game's fixed values: waits, address templates, sound and effect names, thresholds and ids. Numbers
/// that designers tune live in the packed tables instead, and the outside services' values are settings
/// (ServiceSettings).
struct Constant {
  static constexpr bool IsDebug = false;
  static constexpr bool IsAdDebug = false;

  // Shared waits, in game time: they stop while the time scale is 0.
  static constexpr float WaitFor0D1Second = 0.1f;
  static constexpr float WaitFor0D2Second = 0.2f;
  static constexpr float WaitFor0D5Second = 0.5f;
  static constexpr float WaitFor0D8Second = 0.8f;
  static constexpr float WaitFor1Second = 1.0f;
  static constexpr float WaitFor1D5Second = 1.5f;
  static constexpr float WaitFor2Second = 2.0f;

  // The portrait design canvas, in pixels.
  static constexpr std::int32_t DesignWidth = 1080;
  static constexpr std::int32_t DesignHeight = 1920;

  // Asset address templates.
  static constexpr std::string_view UIAssetPath = "UI/{0}.prefab";
  static constexpr std::string_view UISpritePath = "UI/{0}.png";
  static constexpr std::string_view GamePlayTemplateAssetPath = "GamePlay/{0}.prefab";
  static constexpr std::string_view GamePlayPrefabAssetPath = GamePlayTemplateAssetPath;
  static constexpr std::string_view GamePlaySpriteAssetPath = "GamePlay/{0}.png";
  static constexpr std::string_view GamePlaySpriteAssetJpgPath = "GamePlay/{0}.jpg";
  static constexpr std::string_view EffectTemplateAssetPath = "Effects/{0}";
  static constexpr std::string_view ImageAssetPath = "img/{0}/{1}/{2}";
  static constexpr std::string_view AudioAssetPath = "Audios/{0}";
  static constexpr std::string_view AudioOggAssetPath = "Audios/{0}.ogg";
  static constexpr std::string_view VideoAssetPath = "v/{0}/{1}";
  static constexpr std::string_view ItemAssetPath = "Item/buff_{0}.png";

  // Pages opened in the browser; their hosts are settings.
  static constexpr std::string_view GooglePlayStoreUrl = "/store/apps/details?id={0}";
  static constexpr std::string_view PrivacyPolicyUrl = "/privacy-policy-gp.html";
  static constexpr std::string_view TermsOfServiceUrl = "/terms-of-service-gp.html";

  // Mixer groups, effects and sounds.
  static constexpr std::string_view AudioGroupMusic = "BGM";
  static constexpr std::string_view AudioGroupSound = "BattleSound";
  static constexpr std::string_view AudioGroupUISound = "UISound";
  static constexpr std::string_view FireBallDieVfxName = "ExplosionNovaFire";
  static constexpr std::string_view IceSpikeDieVfxName = "NovaFrost";
  static constexpr std::string_view WindBladeDieVfxName = "StormExplosion";
  static constexpr std::string_view LaserBeamDieVfxName = "MagicSoftExplosionYellow";
  static constexpr std::array<std::string_view, 3> FireBallDieSounds = {"FireKill1", "FireKill2", "FireKill3"};
  static constexpr std::array<std::string_view, 3> IceSpikeDieSounds = {"IceKill1", "IceKill2", "IceKill3"};
  static constexpr std::array<std::string_view, 3> WindBladeDieSounds = {"WindKill1", "WindKill2", "WindKill3"};
  static constexpr std::array<std::string_view, 3> LaserBeamDieSounds = {"LightKill1", "LightKill2", "LightKill3"};
  static constexpr std::string_view BlackHoleVfxName = "BlackHole";
  static constexpr std::string_view MinionDeathVfxName = "MinionDeathExplosion";
  static constexpr std::string_view ClickSounds = "Click";
  static constexpr std::array<std::string_view, 3> MagicUpgradeSounds = {"MagicUpgrade1", "MagicUpgrade2",
                                                                         "MagicUpgrade3"};
  static constexpr std::array<std::string_view, 3> BuffItemSounds = {"Buff1", "Buff2", "Buff3"};
  static constexpr std::array<std::string_view, 3> DebuffItemSounds = {"Debuff1", "Debuff2", "Debuff3"};
  static constexpr std::array<std::string_view, 3> HitSounds = {"Hit1", "Hit2", "Hit3"};

  // Battle, spells and training.
  static constexpr float QuorathAttackScale = 0.6f;
  static constexpr std::int32_t MaxReviveTimes = 2;
  static constexpr std::int32_t MaxReviveTimesForVip = 3;
  static constexpr std::int32_t MagicLevelChunkSize = 100;
  static constexpr std::int32_t MagicMaxLevel = 1000;
  static constexpr std::array<std::int32_t, 5> TrainingDialog = {1, 2, 3, 4, 5};
  static constexpr std::string_view TrainingBackgroundName = "Background_Training";
  static constexpr std::string_view TrainingBGM = "TrainingBgm";
  static constexpr std::string_view TrainingLevelProcedureDataKey = "TrainingLevel";
  static constexpr std::string_view NormalStagePhaseIndexProcedureDataKey = "NormalStagePhaseIndex";
  static constexpr std::int32_t TrainingQuickCollectCost = 15;
  static constexpr std::int32_t TrainingQuickCollectDailyLimit = 2;
  static constexpr std::int32_t TrainingQuickCollectDailyLimitForVip = 5;
  static constexpr std::int32_t TrainingQuickCollectMin = 480;
  static constexpr std::int32_t TrainingQuickCollectHour = 8;
  static constexpr std::int32_t TrainingQuickCollectHourForVip = 24;
  static constexpr std::int32_t TrainingQuickCollectSecond = 28800;
  static constexpr std::int32_t TrainingQuickCollectSecondForVip = 86400;
  static constexpr std::int32_t UIReleaseInterval = 10;

  // Stage thresholds and fixed ids; the code that uses each decides how it compares with the current stage.
  static constexpr std::int32_t SignInShowStage = 4;
  static constexpr std::int32_t MagicPackShowStage = 6;
  static constexpr std::int32_t SubscriptionShowStage = 8;
  static constexpr std::int32_t TrainingSystemOpenedStage = 10;
  static constexpr std::int32_t DailyTaskShowStage = 10;
  static constexpr std::int32_t ReviewShowStageForUserA = 3;
  static constexpr std::int32_t ReviewShowStageForUserB = 3;
  static constexpr std::int32_t MagicPackId = 1;
  static constexpr std::int32_t SubscriptionResourceVIPProductId = 9;
  static constexpr std::int32_t SubscriptionBattleVIPProductId = 10;
  static constexpr std::int32_t QuorathImageSaveCost = 10;

  // Outside services: the names reported with ad revenue and the save key of gathered consent.
  static constexpr std::string_view AppLovinAd = "AppLovin";
  static constexpr std::string_view CurrencyCode = "USD";
  static constexpr std::string_view CmpInitializationFlag = "cmp_flag";

  /// The spell's constant properties: one entry for spells 1, 2, 3, 5, 6 and 8, none for the others.
  static std::span<const ConstantMagicProperty> MagicConstantProperties(std::int32_t magicId) {
    static constexpr std::array<ConstantMagicProperty, 1> kTen = {{{1, 10}}};
    static constexpr std::array<ConstantMagicProperty, 1> kHundred = {{{1, 100}}};
    switch (magicId) {
      case 1:
      case 2:
      case 3:
      case 6:
      case 8:
        return kTen;
      case 5:
        return kHundred;
      default:
        return {};
    }
  }
};

}  // namespace stelvane
