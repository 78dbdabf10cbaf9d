/*
 * Writes one spell property as a line of rich text beside an icon. Initialize loads the icon if
 * its address changed, joins the name with the results of ValueText and GainText, and passes the
 * number to PunchIfGrown, which compares it with the one from the previous fill. The next level's
 * property is read by the value type of the current one, so the two have to agree in type.
 */
#include "ui/magic/magic_property_item.hpp"

#include <cmath>

#include "engine/animation/tween_runner.hpp"
#include "engine/core/format.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scene/fields.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"
#include "engine/widgets/image.hpp"
#include "engine/widgets/label.hpp"
#include "framework/constants/constant.hpp"
#include "framework/localization/localization_system.hpp"
#include "framework/resources/res_system.hpp"
#include "framework/utils/big_number_utils.hpp"
#include "spells/magic_property.hpp"

namespace stelvane {

namespace {

constexpr double kPunchThreshold = 0.01;

std::string Colored(std::string_view text) {
  return engine::Format("<color={0}>{1}</color>", MagicPropertyItem::GainColor, text);
}

/// Integer parameters are compared as the big numbers their texts stand for.
double Parsed(const MagicProperty& property) {
  return BigNumberUtils::ParseNumber(engine::FormatValue(engine::FormatArg(property.AsInt())));
}

}  // namespace

void MagicPropertyItem::Describe(engine::Fields& fields) {
  fields.Object("icon", _icon);
  fields.Object("propertyInfo", _propertyInfo);
}

void MagicPropertyItem::Awake() {
  // The gain is wrapped in a color tag, which would appear as plain characters without rich text.
  if (_propertyInfo) _propertyInfo->SetRichText(true);
}

void MagicPropertyItem::OnDisable() { _lastVal.reset(); }

std::string MagicPropertyItem::ValueText(const MagicProperty& property) {
  switch (property.ValueType()) {
    case MagicPropertyValueType::Double:
      return BigNumberUtils::FormatNumber(property.AsDouble());
    case MagicPropertyValueType::Float:
      return engine::FormatValue(engine::FormatArg(property.AsFloat()));
    case MagicPropertyValueType::Int:
      return engine::FormatValue(engine::FormatArg(property.AsInt()));
  }
  return {};
}

// Doubles and integers report only growth, and a fall gives an empty text. Floats report both
// directions: 1.5 to 1.75 gives "+0.25" and 1.5 to 1.2 gives "-0.30". Equal values give an empty
// text for all three types, which the dialog uses when there is no next level.
std::string MagicPropertyItem::GainText(const MagicProperty& property, const MagicProperty& nextProperty) {
  switch (property.ValueType()) {
    case MagicPropertyValueType::Double: {
      const double now = property.AsDouble(), next = nextProperty.AsDouble();
      return next > now ? Colored("+" + BigNumberUtils::FormatNumber(next - now)) : std::string();
    }
    case MagicPropertyValueType::Float: {
      const float now = property.AsFloat(), next = nextProperty.AsFloat();
      // A change too small to show in two decimals is not offered as a gain of "0.00".
      if (std::abs(next - now) < 0.005f) return {};
      if (next > now) return Colored(engine::Format("+{0:F2}", next - now));
      // A negative number brings its own sign, so no prefix is added.
      if (next < now) return Colored(engine::Format("{0:F2}", next - now));
      return {};
    }
    case MagicPropertyValueType::Int: {
      const double now = Parsed(property), next = Parsed(nextProperty);
      return next > now ? Colored("+" + BigNumberUtils::FormatNumber(next - now)) : std::string();
    }
  }
  return {};
}

void MagicPropertyItem::Initialize(int magicId, const MagicProperty& property, const MagicProperty& nextProperty) {
  const std::string address =
      engine::Format(Constant::UISpritePath, engine::Format("MagicProperty/{0}", property.PropertyName));
  // The dialog fills its rows again after each purchase; comparing addresses avoids loading the
  // same icon every time. The address is stored when the load starts, so a fill during the wait
  // does not ask twice.
  if (_icon && !property.PropertyName.empty() && address != _iconAddress) {
    _iconAddress = address;
    _resSystem->LoadSpriteAsync(
        address, [this, self = engine::Ref<MagicPropertyItem>(this)](std::shared_ptr<const engine::Sprite> sprite) {
          if (!self || !sprite || !_icon) return;  // a picture that cannot be had leaves the icon as it was
          // The icon receives a plain pointer, so the row has to own the sprite.
          _iconSprite = std::move(sprite);
          _icon->SetSprite(_iconSprite.get());
          _icon->SetNativeSize();
        });
  }
  const std::string name =
      _localizationSystem->GetText(engine::Format("Magic/Property_{0}_{1}", magicId, property.Index));
  const std::string gain = GainText(property, nextProperty);
  switch (property.ValueType()) {
    case MagicPropertyValueType::Double:
      PunchIfGrown(property.AsDouble());
      break;
    case MagicPropertyValueType::Float:
      PunchIfGrown(property.AsFloat());
      break;
    case MagicPropertyValueType::Int:
      PunchIfGrown(Parsed(property));
      break;
  }
  if (_propertyInfo) _propertyInfo->SetText(engine::Format("{0}: {1} {2}", name, ValueText(property), gain));
}

// Animates only against an earlier value above zero: after 10 a fill with 12 punches, a second 12
// does not, and neither does the first fill after the row was switched off.
void MagicPropertyItem::PunchIfGrown(double value) {
  const bool grown = _lastVal && *_lastVal > 0 && value - *_lastVal > kPunchThreshold;
  // Stored before the early return, so a value that fell or stayed also becomes the base of the
  // next comparison.
  _lastVal = value;
  if (!grown) return;
  if (_tween.IsActive() && _tween.IsPlaying()) _tween.Kill();
  // A punch killed halfway leaves the row at an odd scale; without this reset the next one would
  // start from there and the size could drift.
  GetTransform().SetLocalScale({1, 1, 1});
  _tween = _tweens->PunchScale(GetTransform(), {0.1f, 0.1f, 0.1f}, 0.1f, 1, 1);
}

}  // namespace stelvane
