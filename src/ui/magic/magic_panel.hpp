#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/scene/component.hpp"
#include "framework/engine_names.hpp"

namespace engine {
class Instantiator;
class RectTransform;
class Transform;
}  // namespace engine

namespace stelvane {

class MagicEquippedItem;
class MagicItem;
class MagicSystem;

/// Home's spells tab: the three equipped slots at the top and a cell for every spell of the catalogue below,
/// in the main, side and ultimate lists. Cells and slots are made once per home screen and refreshed whenever
/// the tab comes up.
class MagicPanel final : public engine::Component {
 public:
  void Initialize();
  /// The upgrade button of the first main spell's cell: what the spell tutorial points at.
  engine::RectTransform* FirstPrimaryMagic() const;

  const std::vector<MagicItem*>& PrimaryItems() const { return _primaryMagicItems; }
  const std::vector<MagicItem*>& SecondaryItems() const { return _secondaryMagicItems; }
  const std::vector<MagicItem*>& UltimateSkillItems() const { return _ultimateSkillItems; }

  /// The banner's size and the container's top offset for a root of `rootWidth`; unchanged for a narrower
  /// root. Returns {width, height}.
  static std::array<float, 2> FitBanner(float bannerWidth, float bannerHeight, float rootWidth);

  void Describe(engine::Fields& fields) override;

 protected:
  void OnEnable() override;
  void Start() override;

 private:
  void BuildList(const std::vector<struct MagicInfo*>& infos, const Ref<engine::Transform>& parent,
                 std::vector<MagicItem*>& items);
  void OnEquipped(int magicId);
  void RefreshAll();

  Ref<engine::RectTransform> _rtfBanner;
  Ref<engine::RectTransform> _rtfContainer;
  Ref<MagicItem> _magicItemTemplate;
  std::string _magicItemAddress = "UI/Magic/MagicItem.prefab";
  Ref<engine::Transform> _primaryContent;
  Ref<engine::Transform> _secondaryContent;
  Ref<engine::Transform> _ultimateSkillContent;
  std::vector<Ref<MagicEquippedItem>> _equippedItems;
  Injected<engine::RectTransform> _rootCanvas{"UIRoot"};
  Injected<MagicSystem> _magicSystem;
  Injected<engine::Instantiator> _instantiator;

  bool _built = false;
  std::vector<MagicItem*> _primaryMagicItems;
  std::vector<MagicItem*> _secondaryMagicItems;
  std::vector<MagicItem*> _ultimateSkillItems;
};

}  // namespace stelvane
