/*
 * Sizes its own rect once, in Start, from the canvas size at that moment; later canvas changes are
 * not followed.
 */
#include "ui/image_screen_adapter.hpp"

#include "engine/scene/fields.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/widgets/canvas.hpp"
#include "engine/widgets/rect_transform.hpp"

namespace stelvane {

void ImageScreenAdapter::Describe(engine::Fields& fields) {
  fields.Value("imageDefaultWidth", _imageDefaultWidth);
  fields.Value("imageDefaultHeight", _imageDefaultHeight);
}

void ImageScreenAdapter::Start() {
  auto* rtf = dynamic_cast<engine::RectTransform*>(&GetTransform());
  engine::GameObject* parent = GetGameObject().Parent();
  auto* canvas = parent ? parent->GetComponentInParent<engine::Canvas>() : nullptr;
  if (!rtf || !canvas || _imageDefaultHeight <= 0) return;
  auto* canvasRect = dynamic_cast<engine::RectTransform*>(&canvas->GetTransform());
  if (!canvasRect) return;
  const glm::vec2 size = canvasRect->Size();
  const float aspect = _imageDefaultWidth / _imageDefaultHeight;
  if (size.y <= 0) return;
  // A canvas narrower than the picture limits the width, a wider one the height. With the default
  // 1024 by 1696, a 1080 by 1920 canvas gives 1080 by 1788.75, and a 1200 by 1600 canvas gives
  // about 966 by 1600.
  if (size.x / size.y <= aspect) {
    rtf->SetSize({size.x, size.x / aspect});
  } else {
    rtf->SetSize({size.y * aspect, size.y});
  }
}

}  // namespace stelvane
