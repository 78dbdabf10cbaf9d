/*
 * Edits a UTF-8 string at a caret kept as a byte offset, and mirrors both into a label, a
 * placeholder and a caret object. Being selected starts editing and being deselected ends it; in
 * between, typed text and named keys change the string. Edits that alter the text finish in
 * Changed, which refreshes the display before telling listeners.
 */
#include "engine/widgets/text_field.hpp"

#include "engine/scene/fields.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/widgets/event_system.hpp"
#include "engine/widgets/label.hpp"
#include "engine/widgets/rect_transform.hpp"

#include <cmath>

namespace engine {

namespace {

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

/// The character starting at `at`, and how many bytes it takes; a broken sequence reads as one unknown byte.
std::pair<char32_t, std::size_t> Decode(std::string_view text, std::size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  // The lead byte's high bits give the length, and a stray continuation byte gives 0. For the
  // bytes C3 A9 the length is 2, the lead keeps 3, and 3 << 6 | 0x29 makes 0xE9. The returned
  // length is at least 1, so loops that step by it always advance; `at` must lie inside the text.
  std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
  if (length == 0 || at + length > text.size()) return {0xFFFD, 1};
  char32_t code = length == 1 ? lead : lead & (0x7F >> length);
  for (std::size_t i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(text[at + i]);
    if (!IsContinuation(next)) return {0xFFFD, 1};
    code = (code << 6) | (next & 0x3F);
  }
  return {code, length};
}

std::size_t CountCharacters(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t at = 0; at < text.size(); at += Decode(text, at).second) ++count;
  return count;
}

// Steps back one byte, then over continuation bytes to the lead. From the end of a two-byte
// character, offset 2 goes to 1 and then to 0.
std::size_t PreviousBoundary(std::string_view text, std::size_t at) {
  if (at == 0) return 0;
  --at;
  while (at > 0 && IsContinuation(static_cast<unsigned char>(text[at]))) --at;
  return at;
}

}  // namespace

void TextField::OnEnable() {
  Selectable::OnEnable();
  ShowText();
  ShowCaret();
}

// Judges one character against the text as it stands, so a sign must come at the start and a sign
// or point may not be there already.
bool TextField::Allows(char32_t character, std::size_t at) const {
  if (character < 0x20 || character == 0x7F || character == 0xFFFD) return false;
  switch (_contentType) {
    case ContentType::Standard:
      return true;
    case ContentType::Integer:
      return (character >= '0' && character <= '9') ||
             (character == '-' && at == 0 && _text.find('-') == std::string::npos);
    case ContentType::Decimal:
      if (character >= '0' && character <= '9') return true;
      if (character == '-') return at == 0 && _text.find('-') == std::string::npos;
      return character == '.' && _text.find('.') == std::string::npos;
  }
  return false;
}

// Drops broken bytes without counting them towards the limit. The content type is not consulted
// here; it filters typing only.
void TextField::SetText(std::string text) {
  std::string kept;
  std::size_t count = 0;
  for (std::size_t at = 0; at < text.size();) {
    const auto [character, length] = Decode(text, at);
    if (_characterLimit > 0 && count >= static_cast<std::size_t>(_characterLimit)) break;
    if (character != 0xFFFD) {
      kept.append(text, at, length);
      ++count;
    }
    at += length;
  }
  // The caret goes to the end even when the text turns out unchanged.
  _caret = kept.size();
  if (kept == _text) {
    ShowCaret();
    return;
  }
  _text = std::move(kept);
  Changed();
}

void TextField::SetCharacterLimit(int limit) {
  _characterLimit = std::max(limit, 0);
  // Shortening goes through SetText, so listeners hear of it and the caret moves to the end: a
  // limit of 3 cuts "hello" to "hel".
  if (_characterLimit > 0 && CountCharacters(_text) > static_cast<std::size_t>(_characterLimit)) SetText(_text);
}

void TextField::SetCaretPosition(std::size_t bytes) {
  bytes = std::min(bytes, _text.size());
  while (bytes > 0 && bytes < _text.size() && IsContinuation(static_cast<unsigned char>(_text[bytes]))) --bytes;
  _caret = bytes;
  ShowCaret();
}

void TextField::SetTextLabel(Label* label) {
  _textLabel = label;
  ShowText();
}
void TextField::SetPlaceholder(GameObject* placeholder) {
  _placeholder = placeholder;
  ShowText();
}
void TextField::SetCaret(RectTransform* caret) {
  _caretRect = caret;
  ShowCaret();
}

void TextField::Changed() {
  // The label must have the new text first, because the caret is placed by the width of the
  // label's text before it.
  ShowText();
  ShowCaret();
  _onValueChanged.Invoke(_text);
}

void TextField::ShowText() {
  if (Label* label = _textLabel.Get()) {
    label->SetRichText(false);  // what is typed is shown as typed
    label->SetText(_text);
  }
  if (GameObject* placeholder = _placeholder.Get()) placeholder->SetActive(_text.empty());
}

void TextField::ShowCaret() {
  // Restarting the blink here keeps the caret visible right after it moves.
  _blinkStart = GetScene().Clock().UnscaledTime();
  RectTransform* caret = _caretRect.Get();
  if (!caret) return;
  caret->GetGameObject().SetActive(_editing);
  Label* label = _textLabel.Get();
  GameObject* parent = caret->GetGameObject().Parent();
  if (!label || !_editing || !parent) return;
  const LocalRect rect = label->Rect().Rect();
  // The insertion point goes from the label's space through world space into that of the caret's
  // parent, since the two objects may have different parents. Only x is replaced.
  const glm::vec2 start = label->Rect().TransformPoint({rect.min.x + label->PrefixWidth(_caret), rect.Center().y});
  const glm::vec2 local = parent->GetTransform().InverseTransformPoint(start);
  const glm::vec3 position = caret->LocalPosition();
  caret->SetLocalPosition({local.x, position.y, position.z});
}

void TextField::Update() {
  RectTransform* caret = _caretRect.Get();
  if (!caret || !_editing) return;
  // On for half a second, off for half a second, starting on at every change.
  const double since = GetScene().Clock().UnscaledTime() - _blinkStart;
  caret->GetGameObject().SetActive(std::fmod(since, 1.0) < 0.5);
}

void TextField::OnPointerClick(PointerEventData& data) {
  if (!IsInteractable() || !data.system) return;
  _system = data.system;
  // Editing does not begin here; it begins when the selection reaches OnSelect. The system is
  // remembered so that Release can give the selection back.
  _system->SetSelected(&GetGameObject());
}

void TextField::OnSelect() {
  if (!IsInteractable()) return;
  _editing = true;
  _caret = _text.size();
  ShowCaret();
}

void TextField::OnDeselect() {
  // The guard makes one editing session end once, however many times this is called.
  if (!_editing) return;
  _editing = false;
  ShowCaret();
  _onEndEdit.Invoke(_text);
}

// Clearing the selection leads back to OnDeselect. If this field is not the selected one, for
// instance because no click ever set _system, it ends the editing directly.
void TextField::Release() {
  if (_system && _system->Selected() == &GetGameObject()) {
    _system->SetSelected(nullptr);  // which tells this field
  } else {
    OnDeselect();
  }
}

void TextField::OnTextInput(std::string_view text) {
  if (!_editing || !IsInteractable()) return;
  std::size_t count = CountCharacters(_text);
  bool changed = false;
  for (std::size_t at = 0; at < text.size();) {
    const auto [character, length] = Decode(text, at);
    const std::string_view piece = text.substr(at, length);
    at += length;
    if (_characterLimit > 0 && count >= static_cast<std::size_t>(_characterLimit)) break;
    // A refused character is skipped and the rest still goes in, each checked against the text so
    // far. "-1.5.2" typed into an empty decimal field leaves "-1.52". Listeners are told once for
    // the whole input.
    if (!Allows(character, _caret)) continue;
    _text.insert(_caret, piece);
    _caret += piece.size();
    ++count;
    changed = true;
  }
  if (changed) Changed();
}

void TextField::OnKey(std::string_view name) {
  if (!_editing) return;
  if (name == "Backspace") {
    if (_caret == 0) return;
    const std::size_t from = PreviousBoundary(_text, _caret);
    _text.erase(from, _caret - from);
    _caret = from;
    Changed();
  } else if (name == "Delete") {
    if (_caret >= _text.size()) return;
    _text.erase(_caret, Decode(_text, _caret).second);
    Changed();
  } else if (name == "Left") {
    SetCaretPosition(PreviousBoundary(_text, _caret));
  } else if (name == "Right") {
    if (_caret < _text.size()) SetCaretPosition(_caret + Decode(_text, _caret).second);
  } else if (name == "Home") {
    SetCaretPosition(0);
  } else if (name == "End") {
    SetCaretPosition(_text.size());
  } else if (name == "Return" || name == "Keypad Enter") {
    // Submit listeners run before the end-of-edit ones, which Release sets off.
    _onSubmit.Invoke(_text);
    Release();
  } else if (name == "Escape") {
    Release();
  }
}

void TextField::Describe(Fields& fields) {
  Selectable::Describe(fields);
  fields.Value("text", _text);
  fields.Value("characterLimit", _characterLimit);
  fields.Value("contentType", _contentType);
  fields.Object("textLabel", _textLabel);
  fields.Object("placeholder", _placeholder);
  fields.Object("caret", _caretRect);
}

}  // namespace engine
