#pragma once

#include "engine/inject/injected.hpp"
#include "engine/widgets/graphic.hpp"

#include <nlohmann/json.hpp>

#include <string>

namespace engine {

struct Sprite;
class SpriteSource;
class Texture;

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial };

NLOHMANN_JSON_SERIALIZE_ENUM(ImageType, {{ImageType::Simple, "simple"},
                                         {ImageType::Sliced, "sliced"},
                                         {ImageType::Filled, "filled"}})
NLOHMANN_JSON_SERIALIZE_ENUM(FillMethod, {{FillMethod::Horizontal, "horizontal"},
                                          {FillMethod::Vertical, "vertical"},
                                          {FillMethod::Radial, "radial"}})

/// A sprite in a rectangle: stretched, nine-sliced so that its borders keep their size, or filled part way
/// (a bar from one side, or a clock hand's sweep). Without a sprite it is a plain colour. A greyed image shows
/// its sprite without colour.
class Image : public Graphic {
 public:
  /// The sprite by asset address; an empty address draws plain colour, one not found yet draws nothing.
  const std::string& SpriteAddress() const { return _spriteAddress; }
  void SetSpriteAddress(std::string address);
  /// A sprite given directly, in place of the address.
  void SetSprite(const Sprite* sprite);
  const Sprite* CurrentSprite() const;

  ImageType Type() const { return _type; }
  void SetType(ImageType type) { _type = type; }
  FillMethod GetFillMethod() const { return _fillMethod; }
  void SetFillMethod(FillMethod method) { _fillMethod = method; }
  /// Horizontal: 0 from the left, 1 from the right. Vertical: 0 from the bottom, 1 from the top. Radial: 0
  /// from the bottom, 1 right, 2 top, 3 left.
  int FillOrigin() const { return _fillOrigin; }
  void SetFillOrigin(int origin) { _fillOrigin = origin; }
  float FillAmount() const { return _fillAmount; }
  void SetFillAmount(float amount);
  bool FillClockwise() const { return _fillClockwise; }
  void SetFillClockwise(bool clockwise) { _fillClockwise = clockwise; }
  bool FillCenter() const { return _fillCenter; }
  void SetFillCenter(bool fill) { _fillCenter = fill; }
  bool PreserveAspect() const { return _preserveAspect; }
  void SetPreserveAspect(bool preserve) { _preserveAspect = preserve; }
  bool Greyed() const { return _greyed; }
  void SetGreyed(bool greyed) { _greyed = greyed; }

  /// Sizes the rectangle to the sprite's own pixels.
  void SetNativeSize();

  void Populate(UiMesh& mesh) override;
  void Describe(Fields& fields) override;

 private:
  void AddSimple(UiMesh& mesh, const Sprite* sprite, const Texture* texture, Color color) const;
  void AddSliced(UiMesh& mesh, const Sprite& sprite, const Texture* texture, Color color) const;
  void AddFilled(UiMesh& mesh, const Sprite* sprite, const Texture* texture, Color color) const;

  Injected<SpriteSource> _sprites{kOptional};
  std::string _spriteAddress;
  const Sprite* _sprite = nullptr;
  bool _spriteGiven = false;
  ImageType _type = ImageType::Simple;
  FillMethod _fillMethod = FillMethod::Horizontal;
  int _fillOrigin = 0;
  float _fillAmount = 1;
  bool _fillClockwise = true;
  bool _fillCenter = true;
  bool _preserveAspect = false;
  bool _greyed = false;
};

}  // namespace engine
