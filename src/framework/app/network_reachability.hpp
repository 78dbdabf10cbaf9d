#pragma once

namespace stelvane {

/// Whether the device can reach the internet now, by any kind of connection.
class NetworkReachability {
 public:
  virtual ~NetworkReachability() = default;
  virtual bool NetworkReachable() = 0;
};

}  // namespace stelvane
