#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/scene/component.hpp"
#include "framework/engine_names.hpp"

namespace engine {
class GameObject;
class Image;
class Label;
struct Sprite;
}  // namespace engine

namespace stelvane {

class ImageSystem;
class LocalizationSystem;
class RedPoint;
class UIButton;
struct QuorathCodexInfo;

/// A cell of the Quorath grid: the thumbnail of the Quorath's first picture and its name, a shimmer while it loads, and
/// the badge of pictures not looked at yet. The grid reuses cells, so a thumbnail that arrives for the entry the cell
/// showed before is dropped.
class QuorathCodexItem final : public engine::Component {
 public:
  static constexpr std::string_view TemplateName = "QuorathCodexItem";

  std::function<void(const std::shared_ptr<QuorathCodexInfo>&)> OnClicked;

  void Initialize(ImageSystem& imageSystem, std::shared_ptr<QuorathCodexInfo> codexInfo);
  const std::shared_ptr<QuorathCodexInfo>& CodexInfo() const { return _codexInfo; }
  bool IsLoading() const;

  void Describe(engine::Fields& fields) override;

 protected:
  void Awake() override;

 private:
  void OnClick();

  Ref<engine::Image> _img;
  Ref<RedPoint> _redPoint;
  Ref<engine::GameObject> _loadingMask;
  Ref<engine::Label> _txtName;
  Ref<UIButton> _button;
  Injected<LocalizationSystem> _localizationSystem;
  std::shared_ptr<QuorathCodexInfo> _codexInfo;
  std::shared_ptr<const engine::Sprite> _thumbnail;
  /// Counts the entries shown, so a load knows whether it is still wanted.
  std::uint32_t _request = 0;
};

}  // namespace stelvane
