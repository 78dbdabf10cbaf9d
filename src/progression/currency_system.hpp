#pragma once

#include <string>

#include "framework/engine_names.hpp"
#include "progression/economy_types.hpp"

namespace engine {
class SignalBus;
}

namespace stelvane {

class SaveSystem;

/// Gold and gem balances. A balance lives only in the saved values, as the decimal text of a double, so
/// every change is in the same frame's save as whatever caused it: a price and what it bought are kept
/// together or not at all.
class CurrencySystem {
 public:
  static constexpr std::string_view CurrencyKey = "currency_{0}";

  /// Writes the starting amounts of the balances that were never saved; an existing balance stays, even 0.
  void Initialize(int initedGold, int initedGem);
  /// 0 when the balance was never saved or its text is not a finite number.
  double Get(CurrencyType type) const;
  /// Adds a positive finite amount. The value-changed signal only when `isNoticed`; the immediate one always.
  void Add(CurrencyType type, double value, bool isNoticed);
  /// Takes `value` if the balance covers it; otherwise changes nothing. 0 or less takes nothing and is true.
  [[nodiscard]] bool Sub(CurrencyType type, double value);
  /// Tells the counters the saved balance, after grants that were made silently.
  void SendNotice(CurrencyType type);

  static std::string KeyOf(CurrencyType type);
  /// The stored form of a balance, which reads back as the same double.
  static std::string FormatBalance(double value);
  /// The balance a stored text stands for: 0 for text that is not a finite number.
  static double ParseBalance(std::string_view text);

 private:
  void Store(CurrencyType type, double value);

  Injected<SaveSystem> _saveSystem;
  Injected<engine::SignalBus> _signalBus;
};

}  // namespace stelvane
