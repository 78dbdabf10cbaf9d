#pragma once

#include <glm/vec2.hpp>

#include <memory>
#include <string>

namespace engine {
class AssetCatalogue;
class ComponentRegistry;
class Container;
class ContactSystem;
class EventSystem;
class GameObject;
class FontLibrary;
class FontStack;
class GlyphAtlas;
class Input;
class Instantiator;
class Lifetime;
class Log;
class RenderRegistry;
class RenderSystem;
class Renderer;
class Scene;
class SpriteBatch;
class SpriteLibrary;
class TemplateLibrary;
class TemplateLoader;
class TextLayouter;
class TextService;
class WidgetDrawer;
}  // namespace engine

namespace stelvane {

class RigLibrary;

/// What puts the game on screen and takes its touches: the components that templates may name, the
/// templates themselves, pictures, rigs and fonts, the world's cameras and sprites, trigger contacts, and the
/// interface with its touches and drawing.
class Presentation {
 public:
  Presentation(engine::Scene& scene, engine::Renderer& renderer, engine::AssetCatalogue& assets, engine::Log& log,
               glm::ivec2 screen);
  Presentation(const Presentation&) = delete;
  Presentation& operator=(const Presentation&) = delete;
  ~Presentation();

  void BindInto(engine::Container& container);

  /// The input part of the frame: the interface takes the pointer and the keys.
  void Feed(const engine::Input& input);
  /// The contact part of the frame: enters and exits told to both objects.
  void StepContacts();
  /// Answers the pictures asked for that were known already.
  void Update();
  /// The world by camera, then the interface above it.
  void Draw();

  /// The language whose fonts the interface uses: "en", "ja", "ko", "zh-Hans", "zh-Hant" and so on.
  void SetLanguage(const std::string& language);

  engine::ComponentRegistry& Registry() const { return *_registry; }
  engine::TemplateLibrary& Templates() const { return *_templates; }
  engine::Instantiator& GetInstantiator() const { return *_instantiator; }
  engine::TemplateLoader& GetTemplateLoader() const { return *_templateLoader; }
  engine::SpriteLibrary& Sprites() const { return *_sprites; }
  RigLibrary& Rigs() const { return *_rigs; }
  engine::TextService& Text() const { return *_text; }
  engine::EventSystem& Events() const { return *_events; }
  engine::RenderSystem& World() const { return *_world; }
  /// The object the screen's canvases hang under, as large as the logical screen.
  engine::GameObject* InterfaceRoot() const { return _interfaceRoot; }
  /// True once the fonts and the slice tables have arrived.
  bool Ready() const { return _pending == 0; }

 private:
  void LoadFonts();
  void LoadSlices(const std::string& address);

  engine::Scene& _scene;
  engine::Renderer& _renderer;
  engine::AssetCatalogue& _assets;
  engine::Log& _log;
  std::unique_ptr<engine::Lifetime> _lifetime;
  std::unique_ptr<engine::ComponentRegistry> _registry;
  std::unique_ptr<engine::TemplateLibrary> _templates;
  std::unique_ptr<engine::Instantiator> _instantiator;
  std::unique_ptr<engine::TemplateLoader> _templateLoader;
  std::unique_ptr<engine::SpriteLibrary> _sprites;
  std::unique_ptr<RigLibrary> _rigs;
  std::unique_ptr<engine::FontLibrary> _fonts;
  std::unique_ptr<engine::GlyphAtlas> _glyphs;
  std::unique_ptr<engine::TextService> _text;
  // What text in the world (a minion's hit points, a damage number) is laid out and written with: the same atlas
  // as the interface's, and the main fonts once they have loaded (empty until then, so nothing is written).
  std::unique_ptr<engine::TextLayouter> _worldLayouter;
  std::unique_ptr<engine::FontStack> _worldFonts;
  std::unique_ptr<engine::RenderRegistry> _renderRegistry;
  std::unique_ptr<engine::RenderSystem> _world;
  std::unique_ptr<engine::ContactSystem> _contacts;
  std::unique_ptr<engine::EventSystem> _events;
  std::unique_ptr<engine::WidgetDrawer> _widgetDrawer;
  std::unique_ptr<engine::SpriteBatch> _interfaceBatch;
  engine::GameObject* _interfaceRoot = nullptr;
  int _pending = 0;  // fonts and slice tables still to arrive
};

}  // namespace stelvane
