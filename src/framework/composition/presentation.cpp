/*
 * Builds the objects that load, draw and take input for the game, and runs their part of each
 * frame. The constructor makes them in dependency order, then starts loading the fonts and the
 * interface's slice table, whose callbacks count _pending back down to zero. BindInto hands the
 * container bare pointers to objects that stay owned here, so the presentation must outlive their
 * use. In a frame, Feed rebuilds the layouts before passing input on, and Draw renders the world
 * before the interface. World text and interface text share one glyph atlas and get their fonts
 * from the same load.
 */
#include "framework/composition/presentation.hpp"

#include "battle/battle_components.hpp"
#include "engine/animation/skeleton_library.hpp"
#include "engine/assets/asset_catalogue.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/log.hpp"
#include "engine/inject/container.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/contact_system.hpp"
#include "engine/render/render_components.hpp"
#include "engine/render/render_registry.hpp"
#include "engine/render/render_system.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/sorting_layers.hpp"
#include "engine/render/sprite_batch.hpp"
#include "engine/render/sprite_library.hpp"
#include "engine/scene/component_registry.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/instantiator.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/template.hpp"
#include "engine/scene/template_loader.hpp"
#include "engine/text/font.hpp"
#include "engine/text/font_face.hpp"
#include "engine/text/font_library.hpp"
#include "engine/text/font_stack.hpp"
#include "engine/text/glyph_atlas.hpp"
#include "engine/text/text_layouter.hpp"
#include "engine/widgets/canvas.hpp"
#include "engine/widgets/event_system.hpp"
#include "engine/widgets/layout_group.hpp"
#include "engine/widgets/rect_transform.hpp"
#include "engine/widgets/screen_space.hpp"
#include "engine/widgets/text_service.hpp"
#include "engine/widgets/widget_components.hpp"
#include "engine/widgets/widget_drawer.hpp"
#include "framework/composition/rig_library.hpp"
#include "framework/resources/library_sprite_provider.hpp"
#include "spells/spell_components.hpp"

#include <yaml-cpp/yaml.h>

#include <array>
#include <cstdint>
#include <vector>

namespace stelvane {

namespace {

// The world's sorting layers, back to front.
const std::vector<std::string> kSortingLayers = {"Background", "Default", "Enemy", "Player", "Effects", "UI"};

// The game's faces: the main one for Latin and Japanese, Cyrillic after it, and a face of its own for each
// language whose characters are drawn differently.
struct FaceFile {
  const char* address;
  // Looked up inside the loaded file, as one font file may hold several faces.
  const char* family;
  const char* language;  // empty: a fallback for every language
};
// The order matters: the face at index 0 is the one the font stack is built on, and fallbacks are
// added in the order they stand here.
constexpr std::array<FaceFile, 5> kFaces = {{
    {"Fonts/Main.otf", "M PLUS 2", ""},
    {"Fonts/Cyrillic.ttf", "Roboto", ""},
    {"Fonts/Korean.otf", "Noto Sans CJK KR", "ko"},
    {"Fonts/Chinese.otf", "Noto Sans CJK SC", "zh-Hans"},
    {"Fonts/ChineseTraditional.otf", "Noto Sans CJK TC", "zh-Hant"},
}};

}  // namespace

Presentation::Presentation(engine::Scene& scene, engine::Renderer& renderer, engine::AssetCatalogue& assets,
                           engine::Log& log, glm::ivec2 screen)
    : _scene(scene), _renderer(renderer), _assets(assets), _log(log) {
  // The font and slice loads are given a handle from this lifetime, as their callbacks capture
  // this presentation.
  _lifetime = std::make_unique<engine::Lifetime>(scene.Slots());
  _registry = std::make_unique<engine::ComponentRegistry>();
  // The engine's and the game's component types go into one registry, which is filled before the
  // instantiator is built on it.
  engine::RegisterRenderComponents(*_registry);
  engine::RegisterPhysicsComponents(*_registry);
  engine::RegisterWidgetComponents(*_registry);
  RegisterBattleComponents(*_registry);
  RegisterSpellComponents(*_registry);
  _templates = std::make_unique<engine::TemplateLibrary>();
  _instantiator = std::make_unique<engine::Instantiator>(scene, *_registry, *_templates);
  _templateLoader = std::make_unique<engine::TemplateLoader>(assets, *_templates, log);
  _sprites = std::make_unique<engine::SpriteLibrary>(renderer, &assets, &log);
  _rigs = std::make_unique<RigLibrary>(assets, log);
  _fonts = std::make_unique<engine::FontLibrary>();
  _glyphs = std::make_unique<engine::GlyphAtlas>(*_fonts);
  _text = std::make_unique<engine::TextService>(*_glyphs);
  _worldLayouter = std::make_unique<engine::TextLayouter>(*_glyphs);
  // Later assigned in place and never replaced, so the pointer that BindInto hands out stays good
  // when the fonts arrive.
  _worldFonts = std::make_unique<engine::FontStack>();
  _renderRegistry = std::make_unique<engine::RenderRegistry>(engine::SortingLayers(kSortingLayers));
  _renderRegistry->SetScreenSize(screen);
  _world = std::make_unique<engine::RenderSystem>(renderer, *_renderRegistry, log);
  // The same atlas that _worldLayouter was made with, so world text is laid out and drawn from one
  // set of glyphs.
  _world->SetGlyphAtlas(_glyphs.get());
  _contacts = std::make_unique<engine::ContactSystem>();
  // One screen space is given to the event system, the widget drawer and the root's rectangle, so
  // touches and drawing work in the same coordinates.
  engine::ScreenSpace space;
  space.size = screen;
  _events = std::make_unique<engine::EventSystem>(scene, space);
  _widgetDrawer = std::make_unique<engine::WidgetDrawer>(renderer, space, _text.get());
  _interfaceBatch = std::make_unique<engine::SpriteBatch>();
  _interfaceRoot = scene.CreateObjectWith<engine::RectTransform>("UIRoot");
  engine::Canvas::FitToScreen(_interfaceRoot->GetTransformAs<engine::RectTransform>(), space);
  // These come last because their callbacks use the sprite library, the font library, the text
  // service and the world's font stack made above.
  LoadFonts();
  LoadSlices("UI/Kit/Slices");
}

// Defined here, where the included headers complete the types behind the unique_ptr members; the
// header only forward declares them, and deleting an incomplete type through unique_ptr does not
// compile.
Presentation::~Presentation() = default;

void Presentation::BindInto(engine::Container& container) {
  container.BindInstance(_registry.get());
  container.BindInstance(_templates.get());
  container.BindInstance(_instantiator.get());
  container.BindInstance(_templateLoader.get());
  container.BindInstance(_sprites.get());
  // The cast offers the same library under its base type as well, so a request for either type
  // reaches one object.
  container.BindInstance(static_cast<engine::SpriteSource*>(_sprites.get()));
  // The one binding that the container owns: the provider is made for it, but it is built on the
  // sprite library, which stays with the presentation.
  container.BindOwned<SpriteProvider>(std::make_unique<LibrarySpriteProvider>(*_sprites));
  container.BindInstance(_rigs.get());
  // As with the sprites, one object under two types: a rig loaded through the base type is also
  // found through RigLibrary.
  container.BindInstance(static_cast<engine::SkeletonLibrary*>(_rigs.get()));
  container.BindInstance(_text.get());
  container.BindInstance(_worldLayouter.get());
  container.BindInstance(_worldFonts.get());
  container.BindInstance(_renderRegistry.get());
  container.BindInstance(_world.get());
  container.BindInstance(_contacts.get());
  container.BindInstance(_events.get());
}

void Presentation::LoadFonts() {
  // All faces are counted before the first request, so a load that completes at once cannot bring
  // _pending to zero while other faces are still to be asked for.
  _pending += static_cast<int>(kFaces.size());
  // Shared by the callbacks of all the faces. With five faces it falls from 5 to 0, and whichever
  // callback reaches 0 builds the stack, so the files may arrive in any order.
  auto remaining = std::make_shared<int>(static_cast<int>(kFaces.size()));
  // Each callback writes only its own slot, which keeps the table's order whatever the order of
  // arrival. A face that could not be had leaves its slot null.
  auto faces = std::make_shared<std::array<std::shared_ptr<engine::FontFace>, kFaces.size()>>();
  for (std::size_t i = 0; i < kFaces.size(); ++i) {
    _assets.LoadBytes(kFaces[i].address, _lifetime->GetHandle(),
                      [this, i, faces, remaining](const engine::Loaded<engine::AssetBytes>& loaded) {
                        // Both counters fall before the result is looked at, so a font that fails
                        // to load holds nothing up: Ready can still turn true and the stack is
                        // built from the other faces.
                        --_pending;
                        --*remaining;
                        if (loaded) {
                          const auto bytes = loaded.asset->Data();
                          auto font = engine::Font::FromMemory(
                              *_fonts, loaded.asset,
                              {reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()}, kFaces[i].address,
                              _log);
                          if (font) (*faces)[i] = font->FaceByFamily(kFaces[i].family);
                          // A file that parses but lacks the named family still serves with its
                          // first face.
                          if (font && !(*faces)[i]) (*faces)[i] = font->Face(0);
                        } else {
                          _log.Error("The font {} did not load: {}", kFaces[i].address, loaded.error);
                        }
                        if (*remaining > 0) return;
                        if (!(*faces)[0]) return;  // without the main face nothing can be written
                        engine::FontStack stack((*faces)[0]);
                        // Starts at 1, since face 0 is already the base of the stack; null slots
                        // are passed over.
                        for (std::size_t j = 1; j < kFaces.size(); ++j) {
                          if (!(*faces)[j]) continue;
                          // Tests the first character: an empty string has only its terminator,
                          // which counts as false and leads to the fallbacks, while "ko" leads to
                          // the regional faces.
                          if (*kFaces[j].language) {
                            stack.SetRegionalFace(kFaces[j].language, (*faces)[j]);
                          } else {
                            stack.AddFallback((*faces)[j]);
                          }
                        }
                        *_worldFonts = stack;
                        // The move gives the stack away, so the world's copy has to be taken
                        // before this line.
                        _text->SetFonts("default", std::move(stack));
                      });
  }
}

// The folder is the address up to and including its last slash, so "UI/Kit/Slices" gives "UI/Kit/"
// and each picture in the table is taken as lying beside it. An address without a slash gives an
// empty folder.
void Presentation::LoadSlices(const std::string& address) {
  // A table of a folder's stretchable pictures: `name.svg: [left, top, right, bottom]` in pixels.
  const std::string folder = address.substr(0, address.rfind('/') + 1);
  // Counted before the request and counted down first in the callback, so a table that is missing
  // or malformed still lets Ready turn true.
  ++_pending;
  _assets.LoadText(address, _lifetime->GetHandle(), [this, address, folder](const engine::Loaded<std::string>& text) {
    --_pending;
    if (!text) {
      _log.Error("The slice table {} did not load: {}", address, text.error);
      return;
    }
    try {
      // Borders are set row by row: when a row is bad, those before it stay in force and those
      // after it are not read.
      for (const auto& entry : YAML::Load(*text.asset)) {
        std::string picture = entry.first.as<std::string>();
        // Only the last extension is swapped, so "button.svg" becomes "button.png"; a name without
        // a dot is used as it stands.
        if (const auto dot = picture.rfind('.'); dot != std::string::npos) picture = picture.substr(0, dot) + ".png";
        const auto sides = entry.second.as<std::vector<float>>();
        // Uses the parser's own exception type, so a list of the wrong length reaches the handler
        // below and is logged with its place in the text.
        if (sides.size() != 4) throw YAML::Exception(entry.second.Mark(), "a border is [left, top, right, bottom]");
        // The order changes from the table's left, top, right, bottom to left, bottom, right, top:
        // a row of [1, 2, 3, 4] is passed as {1, 4, 3, 2}.
        _sprites->SetBorder(folder + picture, {sides[0], sides[3], sides[2], sides[1]});
      }
    } catch (const YAML::Exception& error) {
      _log.Error("The slice table {} cannot be read: {}", address, error.what());
    }
  });
}

void Presentation::SetLanguage(const std::string& language) { _text->SetLanguage(language); }

void Presentation::Feed(const engine::Input& input) {
  // Touches are aimed at what the screen shows: the layouts are brought up to date first, as drawing does, so a
  // screen that came up since the last picture (or in a run that draws none) is touched where it will be drawn.
  for (std::size_t i = 0; i < _scene.RootCount(); ++i) engine::LayoutGroup::RebuildAll(*_scene.Root(i));
  _events->Feed(input);
}

void Presentation::StepContacts() { _contacts->Step(); }

void Presentation::Update() { _sprites->Update(); }

void Presentation::Draw() {
  _world->Render();
  // The batch is kept from frame to frame, so it is emptied before the widgets are added;
  // otherwise the last frame's would still be in it.
  _interfaceBatch->Clear();
  _widgetDrawer->Draw(_scene, *_interfaceBatch);
  _renderer.Draw(*_interfaceBatch);
}

}  // namespace stelvane
