#pragma once
// The peer of a control whose class has no peer of its own: a plain widget at the control's
// place in the control's colour. It takes the keys and mouse buttons for the control.

#include "platform/qt/peer.h"

namespace platform::qt {

class GenericPeer : public Peer {
public:
    GenericPeer(QtBackend& backend, TControl& control, QWidget* parent);
};

}  // namespace platform::qt
