/*
 * Defines the plain structs that game code sends through a signal bus, and the class that declares
 * them on it. The struct's type says what happened and its fields carry the details; a struct
 * without fields is the whole message. Enums and classes used as payload are only forward
 * declared, so including this header does not pull in their definitions, and code that reads
 * through a payload pointer must include the full type itself.
 */
#pragma once

#include "framework/engine_names.hpp"

#include <string>

namespace engine {
class Container;
class SignalBus;
}  // namespace engine

/// Every signal of the game: small value records, copied when fired. Catalogue rows travel as pointers to
/// the shared row; scene objects as safe references.
namespace stelvane {

// The fixed underlying type makes each enum complete here, so the signals can hold it by value
// without knowing its enumerators. The enum's own definition must name the same underlying type,
// or the two declarations clash.
enum class LocalizationLanguage : int;
enum class CurrencyType : int;
enum class IAPOperationStatus : int;
enum class SubscriptionType : int;
enum class RedPointType : int;
enum class MinionKilledType : int;
enum class MagicGroupType : int;
// These types stay incomplete in this header, so a signal can hold them only through a pointer or
// a Ref; a field by value would need the full definition.
class StageInfo;
class StagePhaseInfo;
class QuorathInfo;
class PurchaseProductInfo;
struct ItemInfo;
class Minion;
class UltimateSkillMagicBase;
class SingleFire;
class FrostArea;

struct LocalizationChangedSignal {
  LocalizationLanguage Language;
};
struct CurrencyValueChangedSignal {
  CurrencyType Type;
  double CurrencyValue;
};
struct CurrencyChangedImmediateSignal {
  CurrencyType Type;
  double CurrencyValue;
};
struct UICurrencySetSignal {
  CurrencyType Type;
  double Amount;
};
struct UICurrencyAddedSignal {
  CurrencyType Type;
  double Delta;
};
struct StageWonSignal {
  // The signal does not own the stage: copying the signal copies the address, not the row.
  const StageInfo* Stage;
  bool IsGM;
};
struct StageCompletedSignal {
  bool IsWin;
  const StageInfo* Stage;
};
struct StagePhaseStartSignal {};
struct StagePhaseEndSignal {
  int StageId;
  const QuorathInfo* Quorath;
  const StagePhaseInfo* Phase;
};
struct QuorathHitSignal {};
struct QuorathKilledSignal {};
struct QuorathKilledFinishedSignal {};
struct QuorathUpgradeTrainingLevelSignal {};
struct MinionKilledSignal {
  Ref<Minion> KilledMinion;
  MinionKilledType KilledType;
};
struct SingleFireDestroyedSignal {
  Ref<SingleFire> Fire;
};
struct FrostAreaDisappearedSignal {
  Ref<FrostArea> Area;
};
struct StelvaneReleaseMagicSignal {
  MagicGroupType Group;
};
struct StelvaneReadyToDieSignal {};
struct StelvaneRevivedSignal {};
struct UltimateSkillMagicInitializedSignal {
  Ref<UltimateSkillMagicBase> UltimateSkill;
};
struct UltimateSkillReleaseSignal {
  bool IsReleasing;
};
struct UltimateSkillChargedSignal {
  float ChargeRate;
};
struct UltimateSkillReadySignal {};
struct ItemEffectActiveSignal {
  const ItemInfo* Item;
};
// Carries the id alone, where the activation signal carries the row, so a listener that needs the
// row must keep it or look it up.
struct ItemEffectInactiveSignal {
  int ItemId;
};
struct SignInRewardClaimedSignal {};
struct IAPInitializeCompletedSignal {
  IAPOperationStatus Status;
  std::string Message;
};
struct IAPBuyProductCompletedSignal {
  IAPOperationStatus Status;
  std::string Message;
  // Not const, unlike the row pointers in the other signals: a change made by one listener is seen
  // by everyone who holds the pointer.
  PurchaseProductInfo* ProductInfo;
  std::string OrderId;
};
struct ImageDownloadStartSignal {
  int ImageId;
};
struct ImageDownloadCompletedSignal {
  int ImageId;
  bool Result;
  std::string Message;
};
struct VideoDownloadStartSignal {
  int VideoId;
};
struct VideoDownloadCompletedSignal {
  int VideoId;
  bool Result;
  std::string Message;
};
struct PackBoughtSignal {
  int PackId;
};
struct SubscriptionSuccessSignal {
  SubscriptionType Type;
};
struct SubscriptionExpiredSignal {
  SubscriptionType Type;
};
struct AdInitializedSignal {};
struct AdRewardedSignal {};
struct CMPInitializedSignal {};
struct DeferredDeepLinkReceivedSignal {};
struct RedPointStageChangedSignal {
  RedPointType Type;
  int InstanceId;
  int Count;
};
struct TrainingProfitQuickCollectedSignal {};
struct MagicUpgradedSignal {
  int MagicId;
};
struct MagicEquippedSignal {
  MagicGroupType Group;
  int MagicId;
};
struct PlayerPressDownSignal {};
struct PlayerPressUpSignal {};

/// Installs the signal bus into the main container and declares every signal once, in a fixed order.
class GameSignalsInstaller {
 public:
  static void InstallBindings(engine::Container& container);
  // Takes the bus directly, so signals can be declared on a bus without going through a container.
  static void DeclareSignals(engine::SignalBus& bus);
};

}  // namespace stelvane
