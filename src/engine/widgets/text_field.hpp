#pragma once

#include "engine/core/event.hpp"
#include "engine/widgets/selectable.hpp"

#include <nlohmann/json.hpp>

#include <string>

namespace engine {

class EventSystem;
class Label;
class RectTransform;

enum class ContentType { Standard, Integer, Decimal };
NLOHMANN_JSON_SERIALIZE_ENUM(ContentType, {{ContentType::Standard, "standard"},
                                           {ContentType::Integer, "integer"},
                                           {ContentType::Decimal, "decimal"}})

/// A one-line text box typed into from the keyboard. A tap gives it the keyboard; typing inserts at the caret,
/// up to the character limit and only what the content type allows; Return submits and lets go of the keyboard,
/// Escape or a tap elsewhere just lets go. Its label shows the text, its placeholder shows while it is empty,
/// and its caret blinks at the insertion point while editing.
class TextField : public Selectable, public PointerClickHandler, public KeyboardHandler {
 public:
  const std::string& Text() const { return _text; }
  /// Replaces the text (cut to the limit) and puts the caret at its end; tells the listeners if it changed.
  void SetText(std::string text);
  /// Characters (not bytes) allowed; 0 for no limit.
  int CharacterLimit() const { return _characterLimit; }
  void SetCharacterLimit(int limit);
  ContentType GetContentType() const { return _contentType; }
  void SetContentType(ContentType type) { _contentType = type; }
  /// The caret, in bytes from the start of the text; always on a character boundary.
  std::size_t CaretPosition() const { return _caret; }
  void SetCaretPosition(std::size_t bytes);
  bool Editing() const { return _editing; }

  void SetTextLabel(Label* label);
  void SetPlaceholder(GameObject* placeholder);
  void SetCaret(RectTransform* caret);

  Event<const std::string&>& OnValueChanged() { return _onValueChanged; }
  /// When the keyboard is let go, however.
  Event<const std::string&>& OnEndEdit() { return _onEndEdit; }
  Event<const std::string&>& OnSubmit() { return _onSubmit; }

  void OnPointerClick(PointerEventData& data) override;
  void OnSelect() override;
  void OnDeselect() override;
  void OnTextInput(std::string_view text) override;
  void OnKey(std::string_view name) override;

  void Describe(Fields& fields) override;

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  bool Allows(char32_t character, std::size_t at) const;
  void Changed();
  void ShowText();
  void ShowCaret();
  /// Lets go of the keyboard, through the event system that gave it.
  void Release();

  std::string _text;
  int _characterLimit = 0;
  ContentType _contentType = ContentType::Standard;
  Ref<Label> _textLabel;
  Ref<GameObject> _placeholder;
  Ref<RectTransform> _caretRect;
  std::size_t _caret = 0;
  EventSystem* _system = nullptr;  // the one that gave this field the keyboard
  bool _editing = false;
  double _blinkStart = 0;
  Event<const std::string&> _onValueChanged;
  Event<const std::string&> _onEndEdit;
  Event<const std::string&> _onSubmit;
};

}  // namespace engine
