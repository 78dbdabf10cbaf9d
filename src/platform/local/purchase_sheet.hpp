#pragma once

#include <glm/vec2.hpp>

#include <functional>
#include <string>

#include "platform/local/sheet.hpp"

namespace stelvane::platform {

/// The local store's purchase dialog over the game: what is bought, for how much, a plain word that no money
/// is taken, and confirm or cancel.
class PurchaseSheet final : public Sheet {
 public:
  static constexpr const char* kConfirm = "storeConfirm";
  static constexpr const char* kCancel = "storeCancel";

  struct Offer {
    std::string title;
    std::string description;
    std::string priceText;
  };

  PurchaseSheet(Offer offer, glm::vec2 screen, std::function<void(bool confirmed)> answered);

  void Update(double) override {}
  void Tap(std::string_view name) override;
  void Draw(SheetPainter& painter) const override;
  std::vector<TappableRect> TappableRects() const override;

 private:
  engine::RectF PanelRect() const;
  engine::RectF ConfirmRect() const;
  engine::RectF CancelRect() const;

  Offer _offer;
  glm::vec2 _screen;
  float _unit;
  std::function<void(bool)> _answered;
};

}  // namespace stelvane::platform
