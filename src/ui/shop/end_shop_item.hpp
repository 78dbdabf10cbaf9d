#pragma once

#include "framework/engine_names.hpp"
#include "ui/shop/shop_item.hpp"

namespace stelvane {

namespace platform {
class Device;
}
struct ServiceSettings;
class UIButton;

/// The card that closes the shop's list: the privacy policy and the terms of service, opened in the browser.
class EndShopItem final : public ShopItem {
 public:
  void OpenPrivacyPolicy();
  void OpenTermsOfService();
  void Describe(engine::Fields& fields) override;

 protected:
  void Awake() override;

 private:
  Ref<UIButton> _privacyButton;
  Ref<UIButton> _termsOfServiceButton;
  Injected<platform::Device> _device;
  Injected<ServiceSettings> _settings;
};

}  // namespace stelvane
