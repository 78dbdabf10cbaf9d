#pragma once

#include "engine/scene/component.hpp"

namespace engine {

class RectTransform;
struct ScreenSpace;

/// A surface the interface is drawn on. A canvas with no canvas above it, or one that overrides sorting, draws
/// everything below it as one layer, placed among the other canvases by its sorting order (higher is in front);
/// any other canvas is part of the one above it.
class Canvas : public Component {
 public:
  int SortingOrder() const { return _sortingOrder; }
  void SetSortingOrder(int order) { _sortingOrder = order; }
  bool OverrideSorting() const { return _overrideSorting; }
  void SetOverrideSorting(bool override) { _overrideSorting = override; }

  /// True when no canvas stands above this one.
  bool IsRoot() const;
  /// True when this canvas draws as a layer of its own.
  bool SortsOnItsOwn() const { return _overrideSorting || IsRoot(); }

  /// Makes `rect` the screen's root canvas: the screen's size in pixels, centred on the world's origin, scaled
  /// to world units.
  static void FitToScreen(RectTransform& rect, const ScreenSpace& screen);

  void Describe(Fields& fields) override;

 private:
  int _sortingOrder = 0;
  bool _overrideSorting = false;
};

}  // namespace engine
