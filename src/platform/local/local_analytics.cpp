/*
 * Turns each tracking call into a JSON record and appends it to a file. The public calls pass
 * through WhenStarted, which runs them at once or queues them until Start, and Write adds the
 * fields common to the records. Super properties, the provider and the account are set inside
 * those queued steps, so they affect only the events that follow them in call order.
 */
#include "platform/local/local_analytics.hpp"

#include "engine/core/clock.hpp"

namespace stelvane::platform {

LocalAnalytics::LocalAnalytics(JsonLinesFile file, engine::WallClock& clock, std::string distinctId, std::string region)
    : _file(std::move(file)), _clock(clock), _distinctId(std::move(distinctId)), _region(std::move(region)) {}

void LocalAnalytics::WhenStarted(std::function<void()> call) {
  if (_started) {
    call();
  } else {
    _waiting.push_back(std::move(call));
  }
}

void LocalAnalytics::Write(const std::string& call, nlohmann::json record) {
  // Taken when the line is written, so calls held until Start carry the time of the start. These
  // assignments replace entries of the same name in the record.
  record["at"] = _clock.NowMilliseconds();
  record["call"] = call;
  record["distinctId"] = _distinctId;
  if (!_accountId.empty()) record["accountId"] = _accountId;
  _file.Append(record);
}

void LocalAnalytics::Start(const AnalyticsConfig& config) {
  if (_started) return;
  // Set before the queue runs, so a queued call that makes another tracking call has it carried
  // out at once.
  _started = true;
  Write("start", {{"appId", config.appId}, {"server", config.serverUrl}, {"debug", config.debug}});
  std::vector<std::function<void()>> waiting;
  // The queue is emptied into a local list first, so the loop never walks a member that could
  // change under it.
  waiting.swap(_waiting);
  for (auto& call : waiting) call();
}

void LocalAnalytics::SetSuperProperties(const nlohmann::json& properties) {
  WhenStarted([this, properties] {
    if (properties.is_object()) _superProperties.update(properties);
    Write("superProperties", {{"properties", properties}});
  });
}

void LocalAnalytics::SetDynamicSuperProperties(DynamicProperties provider) {
  WhenStarted([this, provider = std::move(provider)] { _dynamic = provider; });
}

void LocalAnalytics::EnableAutoTrack(std::uint32_t events) {
  WhenStarted([this, events] { Write("autoTrack", {{"events", events}}); });
}

void LocalAnalytics::Login(const std::string& accountId) {
  WhenStarted([this, accountId] {
    // Stored before the write, so the login record already carries the new account.
    _accountId = accountId;
    Write("login", nlohmann::json::object());
  });
}

void LocalAnalytics::Track(const std::string& event, const nlohmann::json& properties) {
  // Noted at once with the event's own properties, even when the file record has to wait for
  // Start.
  _tracked.push_back({event, properties});
  WhenStarted([this, event, properties] {
    // Attached in the service's order: fixed super properties, then the provider's, then the event's own.
    nlohmann::json merged = _superProperties;
    if (_dynamic) {
      const nlohmann::json dynamic = _dynamic();
      if (dynamic.is_object()) merged.update(dynamic);
    }
    // The last update wins: with level 1 in the super properties, 2 from the provider and 3 in the
    // event, 3 is written. Null properties add nothing.
    if (properties.is_object()) merged.update(properties);
    Write("track", {{"event", event}, {"properties", std::move(merged)}});
  });
}

void LocalAnalytics::UserCall(const std::string& call, const nlohmann::json& properties) {
  WhenStarted([this, call, properties] { Write(call, {{"properties", properties}}); });
}

void LocalAnalytics::UserSet(const nlohmann::json& properties) { UserCall("userSet", properties); }
void LocalAnalytics::UserSetOnce(const nlohmann::json& properties) { UserCall("userSetOnce", properties); }
void LocalAnalytics::UserAdd(const nlohmann::json& properties) { UserCall("userAdd", properties); }

}  // namespace stelvane::platform
