/*
 * Reads the user's type and id afresh at each call and returns a reference to a member, so the
 * next call overwrites what an earlier caller still refers to.
 */
#include "services/analytics/dynamic_prop.hpp"

#include <cstdint>
#include <string>

#include "framework/user/user_system.hpp"
#include "framework/user/user_type.hpp"
#include "services/analytics/analysis_constant.hpp"

namespace stelvane {

const nlohmann::json& DynamicProp::GetDynamicSuperProperties() {
  _param = nlohmann::json::object();
  const std::int32_t campaign = _userSystem->UserType() == UserType::UserB ? 1 : 0;
  _param[std::string(AnalysisConstant::DeeplinkId)] = campaign;
  _param[std::string(AnalysisConstant::UID)] = _userSystem->Id();
  return _param;
}

}  // namespace stelvane
