/*
 * Keeps gold and gem balances as text in the saves and announces their changes. Nothing is cached
 * here: Add and Sub read the balance through Get, work out the new amount, write it with Store and
 * only then fire the signals, so a handler that calls Get already sees the new balance.
 */
#include "progression/currency_system.hpp"

#include <fmt/format.h>

#include <cctype>
#include <charconv>
#include <cmath>

#include "engine/inject/signal_bus.hpp"
#include "framework/composition/game_signals.hpp"
#include "framework/save/save_system.hpp"

namespace stelvane {

std::string CurrencySystem::KeyOf(CurrencyType type) { return fmt::format("currency_{}", static_cast<int>(type)); }

std::string CurrencySystem::FormatBalance(double value) { return fmt::format("{}", value); }

double CurrencySystem::ParseBalance(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  // from_chars accepts neither leading spaces nor a plus sign, so both are stripped first. The
  // whole remaining text must then parse: "+12.5 " gives 12.5, while "12x" gives 0.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // "inf" and "nan" parse, but no balance can be infinite: it would swallow every later price.
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return 0;
  return value;
}

void CurrencySystem::Initialize(int initedGold, int initedGem) {
  if (!_saveSystem->HasKey(KeyOf(CurrencyType::Gold))) Store(CurrencyType::Gold, initedGold);
  if (!_saveSystem->HasKey(KeyOf(CurrencyType::Gem))) Store(CurrencyType::Gem, initedGem);
}

double CurrencySystem::Get(CurrencyType type) const { return ParseBalance(_saveSystem->LoadString(KeyOf(type))); }

void CurrencySystem::Store(CurrencyType type, double value) {
  _saveSystem->SaveString(KeyOf(type), FormatBalance(value));
}

void CurrencySystem::Add(CurrencyType type, double value, bool isNoticed) {
  // Written as a negated comparison so that NaN, for which every comparison is false, is turned
  // away together with zero and negative amounts.
  if (!(value > 0) || !std::isfinite(value)) return;
  const double balance = Get(type) + value;
  if (!std::isfinite(balance)) return;  // beyond what a double holds: keep the balance that is there
  Store(type, balance);
  if (isNoticed) _signalBus->Fire(CurrencyValueChangedSignal{type, balance});
  _signalBus->Fire(CurrencyChangedImmediateSignal{type, balance});
}

bool CurrencySystem::Sub(CurrencyType type, double value) {
  // NaN would pass both comparisons below and be stored as the balance, so it is refused first. An
  // infinite price needs no check of its own, since no finite balance covers it.
  if (std::isnan(value)) return false;
  if (value <= 0) return true;
  const double balance = Get(type);
  if (balance < value) return false;
  const double rest = balance - value;
  Store(type, rest);
  _signalBus->Fire(CurrencyValueChangedSignal{type, rest});
  _signalBus->Fire(CurrencyChangedImmediateSignal{type, rest});
  return true;
}

void CurrencySystem::SendNotice(CurrencyType type) { _signalBus->Fire(CurrencyValueChangedSignal{type, Get(type)}); }

}  // namespace stelvane
