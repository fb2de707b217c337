/*
 * Maps a control's class name to a factory. Create always yields a peer, because the generic one
 * steps in for an unknown class name and for a factory that returns nullptr.
 */
#include "platform/qt/peer_registry.h"

#include "platform/forms/control.h"
#include "platform/qt/generic_peer.h"

namespace platform::qt {

void PeerRegistry::Register(const std::string& className, PeerFactory factory) {
    factories_[className] = std::move(factory);
}

std::unique_ptr<Peer> PeerRegistry::Create(QtBackend& backend, platform::forms::TControl& control,
                                           QWidget* parent) const {
    auto it = factories_.find(control.ClassName());
    if (it != factories_.end()) {
        if (std::unique_ptr<Peer> peer = it->second(backend, control, parent)) return peer;
    }
    return std::make_unique<GenericPeer>(backend, control, parent);
}

}  // namespace platform::qt
