#include "framework/constants/service_settings.hpp"

#include <fmt/format.h>

#include "framework/constants/constant.hpp"

namespace stelvane {

std::string ServiceSettings::StorePageUrl(const std::string& applicationId) const {
  return storeHost + fmt::format(fmt::runtime(Constant::GooglePlayStoreUrl), applicationId);
}
std::string ServiceSettings::PrivacyPolicyUrl() const { return makerHost + std::string(Constant::PrivacyPolicyUrl); }
std::string ServiceSettings::TermsOfServiceUrl() const { return makerHost + std::string(Constant::TermsOfServiceUrl); }

}  // namespace stelvane
