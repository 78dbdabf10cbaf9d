#pragma once

namespace stelvane {

/// The damage of a spell with the battle item that doubles it: the level's value, the value now, and
/// whether the doubled look is on. Every spell that deals damage keeps one.
class DamageBuff {
 public:
  static constexpr double Factor = 2.0;

  /// A new level's damage; drops the buff.
  void Set(double source) {
    _source = _current = source;
    _upgraded = false;
  }
  void Add() {
    _upgraded = true;
    _current = _source * Factor;
  }
  void Remove() {
    _upgraded = false;
    _current = _source;
  }

  double Source() const { return _source; }
  double Current() const { return _current; }
  bool IsUpgraded() const { return _upgraded; }

 private:
  double _source = 0;
  double _current = 0;
  bool _upgraded = false;
};

}  // namespace stelvane
