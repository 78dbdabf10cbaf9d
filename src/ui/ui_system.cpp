/*
 * Keeps a registry with at most one record per screen id and takes each screen from loading
 * through open and closed to destroyed. ShowScreen either reuses the registered record or asks the
 * template factory for an instance, and both ways meet in InternalShow. CloseScreen hides the
 * object and queues its record, which Tick counts down first in the recycle queue and then in the
 * destroy queue. Initialize has to run before the first show, because a show whose tier has no
 * canvas is dropped.
 */
#include "ui/ui_system.hpp"

#include <algorithm>

#include "engine/core/clock.hpp"
#include "engine/core/format.hpp"
#include "engine/core/log.hpp"
#include "engine/scene/scene.hpp"
#include "engine/widgets/canvas.hpp"
#include "engine/widgets/canvas_group.hpp"
#include "engine/widgets/image.hpp"
#include "engine/widgets/rect_transform.hpp"
#include "framework/resources/template_factory.hpp"
#include "ui/ui_screen.hpp"

namespace stelvane {

void UISystem::Initialize() {
  for (const UITier tier : kUITiers) CreateTier(tier);
}

void UISystem::CreateTier(UITier tier) {
  engine::GameObject* object =
      _scene->CreateObjectWith<engine::RectTransform>(engine::Format("{0} - Layer", NameOf(tier)));
  object->SetParent(&_rootCanvas->GetGameObject(), false);
  auto& rect = object->GetTransformAs<engine::RectTransform>();
  // Anchors on the parent's opposite corners with a zero size delta stretch the layer over the
  // whole root.
  rect.SetAnchors({0, 0}, {1, 1});
  rect.SetAnchoredPosition({0, 0});
  rect.SetSizeDelta({0, 0});
  rect.SetLocalPosition({0, 0, 0});
  auto* canvas = object->AddComponent<engine::Canvas>();
  canvas->SetOverrideSorting(true);
  canvas->SetSortingOrder(static_cast<int>(tier));
  // The tier's number is both sorting order and map key, so TierB sorts at 300 and is looked up as
  // 300.
  _tiers[static_cast<int>(tier)] = object;
}

engine::Transform* UISystem::TierTransform(int tier) const {
  auto it = _tiers.find(tier);
  if (it == _tiers.end() || !it->second) return nullptr;
  return &it->second->GetTransform();
}

bool UISystem::IsLoading(std::string_view screenId) const {
  return std::find(_uiScreensBeingLoaded.begin(), _uiScreensBeingLoaded.end(), screenId) != _uiScreensBeingLoaded.end();
}

void UISystem::ShowScreen(std::string_view screenId, UITier tier, ScreenData data) {
  ShowScreen(screenId, static_cast<int>(tier), std::move(data));
}

// The tier must exist for every request, but it places only a new instance: a screen first shown
// on 100 and shown again with 300 stays under the 100 canvas.
void UISystem::ShowScreen(std::string_view screenId, int tier, ScreenData data) {
  engine::Transform* tierTransform = TierTransform(tier);
  if (!tierTransform || IsLoading(screenId)) return;
  if (auto found = _screens.find(screenId); found != _screens.end()) {
    // The copy keeps the record alive through the show, whatever the screen's own code does to the
    // registry meanwhile.
    std::shared_ptr<UIScreenInfo> info = found->second;
    if (!info->InstanceObj) {
      // Destroyed by other means: forget it and make a new one.
      _screens.erase(found);
    } else {
      // Clearing the flag makes Tick drop the record from the recycle queue at its next turn. If
      // the screen is closed again before that turn, the record keeps its place and counts from
      // the full 10 seconds.
      info->IsClosed = false;
      info->RecycleInterval = UIScreenInfo::kInterval;
      InternalShow(*info, false, data);
      return;
    }
  }

  // The callbacks can run after the caller's view has expired, so they capture this owned copy.
  // The id is listed before Create is called, so that a creation ending within that call still
  // finds its entry to remove.
  const std::string id(screenId);
  _uiScreensBeingLoaded.push_back(id);
  const std::string address = engine::Format(AddressFormat, id);
  _templateFactory->Create(
      address, &tierTransform->GetGameObject(),
      [this, id, tier, data = std::move(data)](engine::GameObject* instance) {
        auto info = std::make_shared<UIScreenInfo>();
        info->ScreenId = id;
        info->InstanceObj = instance;
        info->LayerOrder = tier;
        // The id stays on the loading list until the first show is over, so that a request made meanwhile is
        // dropped; it leaves the list however that show ends, so a screen that failed can be asked for again.
        struct LeaveLoading {
          std::vector<std::string>& list;
          const std::string& id;
          ~LeaveLoading() { std::erase(list, id); }
        } leave{_uiScreensBeingLoaded, id};
        if (!instance->GetComponent<UIScreen>()) {
          _log->Error("The screen {} has no UIScreen on its root and cannot be shown", id);
          _scene->Destroy(instance);
          return;
        }
        // Registered before its first show, so a close that the screen asks for while it comes up is honoured.
        _screens[id] = info;
        InternalShow(*info, true, data);
      },
      // A template that cannot be had leaves the loading list, so the screen can be asked for again.
      [this, id] { std::erase(_uiScreensBeingLoaded, id); });
}

// Shared by first shows and repeats. A repeat skips the id, the layer order and OnInit, and gets
// only the reset transform, the top position and OnShow.
void UISystem::InternalShow(UIScreenInfo& info, bool isNew, const ScreenData& data) {
  engine::GameObject* object = info.InstanceObj.Get();
  engine::Transform& transform = object->GetTransform();
  transform.SetLocalPosition({0, 0, 0});
  transform.SetLocalScale({1, 1, 1});
  // Last among its siblings means on top within the tier; with three children that is index 2.
  // OpenScreenIds relies on this order.
  if (object->Parent()) object->SetSiblingIndex(object->Parent()->ChildCount() - 1);
  // Must come before SetLayerOrder, which skips objects that are not active in the hierarchy.
  object->SetActive(true);
  UIScreen* screen = object->GetComponent<UIScreen>();
  if (!screen) return;
  if (isNew) {
    // Set before OnInit, because CloseScreen finds the record by the screen's id and a screen may
    // close itself there.
    screen->SetScreenId(info.ScreenId);
    screen->SetLayerOrder(info.LayerOrder);
    screen->OnInit(data);
    if (info.IsClosed) return;  // it closed itself as it came up
  }
  screen->OnShow(data);
}

void UISystem::CloseScreen(UIScreen& screen) {
  auto found = _screens.find(screen.ScreenId());
  if (found == _screens.end()) return;
  std::shared_ptr<UIScreenInfo> info = found->second;
  // Another instance of the same id (an old one waiting for destruction) is not the registered screen.
  if (info->InstanceObj.Get() != &screen.GetGameObject()) return;
  if (info->IsClosed) return;  // a second close of a closed screen changes nothing
  // OnHide runs while the object is still active. The object is tested again afterwards, since the
  // hook may have destroyed it.
  screen.OnHide({});
  if (info->InstanceObj) info->InstanceObj->SetActive(false);
  info->IsClosed = true;
  if (!info->InRecycleQueue) {
    info->InRecycleQueue = true;
    _recycleQueue.push_back(info);
  }
}

// Each queue turns like a wheel: the front record loses this frame's delta and goes to the back.
// With three closed screens waiting, each is counted every third frame, so its 10 seconds take
// about 30.
void UISystem::Tick() {
  const float delta = _clock->DeltaTime();
  if (!_recycleQueue.empty()) {
    std::shared_ptr<UIScreenInfo> info = std::move(_recycleQueue.front());
    _recycleQueue.pop_front();
    // Only closed records are counted down and a show restores the full interval, so a record that
    // has run out is still closed.
    if (info->RecycleInterval <= 0) {
      info->InRecycleQueue = false;
      // The id may by now belong to a newer record, made after this one's object was destroyed by
      // other means; comparing the pointers leaves that one registered.
      if (auto found = _screens.find(info->ScreenId); found != _screens.end() && found->second == info) {
        _screens.erase(found);
      }
      _destroyQueue.push_back(std::move(info));
    } else if (info->IsClosed) {
      info->RecycleInterval -= delta;
      _recycleQueue.push_back(std::move(info));
    } else {
      info->InRecycleQueue = false;  // shown again meanwhile
    }
  }
  // When this queue was empty, a record moved over just above takes its first step in the same
  // Tick.
  if (!_destroyQueue.empty()) {
    std::shared_ptr<UIScreenInfo> info = std::move(_destroyQueue.front());
    _destroyQueue.pop_front();
    if (info->ReleaseInterval <= 0) {
      // The object may already be gone; either way the record is not queued again.
      if (info->InstanceObj) _scene->Destroy(info->InstanceObj.Get());
    } else {
      info->ReleaseInterval -= delta;
      _destroyQueue.push_back(std::move(info));
    }
  }
}

engine::GameObject* UISystem::OpenInstance(std::string_view screenId) const {
  auto found = _screens.find(screenId);
  if (found == _screens.end() || found->second->IsClosed) return nullptr;
  return found->second->InstanceObj.Get();
}

bool UISystem::IsScreenClosed(std::string_view screenId) const {
  auto found = _screens.find(screenId);
  return found == _screens.end() || found->second->IsClosed;
}

std::vector<std::string> UISystem::OpenScreenIds() const {
  std::vector<std::string> ids;
  // The tier map is ordered by number, so 100 comes before 300 and 500, and children come in
  // sibling order. Walking the registry alone would give the ids alphabetically.
  for (const auto& [tier, object] : _tiers) {
    if (!object) continue;
    for (std::size_t i = 0; i < object->ChildCount(); ++i) {
      const engine::GameObject* child = object->Child(i);
      for (const auto& [id, info] : _screens) {
        if (!info->IsClosed && info->InstanceObj.Get() == child) ids.push_back(id);
      }
    }
  }
  return ids;
}

void UISystem::ShowGlobalMask() {
  if (_globalMask) _globalMask->GetGameObject().SetActive(true);
}
void UISystem::HideGlobalMask() {
  if (_globalMask) _globalMask->GetGameObject().SetActive(false);
}
void UISystem::ShowLoadingMask() {
  if (_loadingMask) _loadingMask->GetGameObject().SetActive(true);
}
void UISystem::HideLoadingMask() {
  if (_loadingMask) _loadingMask->GetGameObject().SetActive(false);
}

void UISystem::RegisterUIEventHandler(const std::string& id, std::function<void()> action) {
  // The first handler registered for an id stays; a later one for the same id is ignored.
  _uiEventHandlers.try_emplace(id, std::move(action));
}

void UISystem::TriggerUIEvent(const std::string& id) {
  if (auto found = _uiEventHandlers.find(id); found != _uiEventHandlers.end() && found->second) found->second();
}

void UISystem::PinScreen(std::string_view screenId) {
  auto found = _screens.find(screenId);
  if (found == _screens.end()) return;
  if (std::find(_pinnedScreens.begin(), _pinnedScreens.end(), found->second) == _pinnedScreens.end()) {
    // Pinning holds the record only. Tick does not consult this list, so a pinned screen is still
    // recycled and its object destroyed.
    _pinnedScreens.push_back(found->second);
  }
}

void UISystem::UnpinScreen(std::string_view screenId) {
  auto found = _screens.find(screenId);
  if (found != _screens.end()) std::erase(_pinnedScreens, found->second);
}

void UISystem::HighlightCurrentScreen() {
  if (!_activeScreenTransform) return;
  if (auto* image = _activeScreenTransform->GetComponent<engine::Image>()) image->SetColor(_highlightColor);
}

void UISystem::ResetHighlight() {
  if (!_activeScreenTransform) return;
  if (auto* image = _activeScreenTransform->GetComponent<engine::Image>()) image->SetColor(engine::Color::White());
}

void UISystem::LogActiveScreens() const {
  // Walks the registry and writes nothing, as the game has always done.
  for ([[maybe_unused]] const auto& entry : _screens) {
  }
}

}  // namespace stelvane
