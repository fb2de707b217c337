#pragma once
// The peers of the class library's controls, by class name.

namespace platform::qt {

class PeerRegistry;

void RegisterStandardPeers(PeerRegistry& registry);

}  // namespace platform::qt
