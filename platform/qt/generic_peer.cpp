/*
 * Gives the control a bare QWidget and leaves its updates to Peer.
 */
#include "platform/qt/generic_peer.h"

namespace platform::qt {

GenericPeer::GenericPeer(QtBackend& backend, TControl& control, QWidget* parent)
    : Peer(backend, control, new QWidget(parent)) {}

}  // namespace platform::qt
