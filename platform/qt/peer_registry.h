#pragma once
// Which peer a control gets, by the control's class name. A class without an entry gets the
// generic peer: a plain widget placed and coloured like the control.

#include <functional>
#include <map>
#include <memory>
#include <string>

class QWidget;

namespace platform::forms {
class TControl;
}

namespace platform::qt {

class Peer;
class QtBackend;

// Makes the peer of a control; its widget is a child of `parent`. nullptr when the control is
// not of the class the factory expects (it then gets the generic peer).
using PeerFactory = std::function<std::unique_ptr<Peer>(QtBackend& backend,
                                                        platform::forms::TControl& control,
                                                        QWidget* parent)>;

class PeerRegistry {
public:
    // A later registration of the same class name replaces the earlier one.
    void Register(const std::string& className, PeerFactory factory);
    bool Has(const std::string& className) const { return factories_.count(className) > 0; }
    std::unique_ptr<Peer> Create(QtBackend& backend, platform::forms::TControl& control,
                                 QWidget* parent) const;

private:
    std::map<std::string, PeerFactory> factories_;
};

}  // namespace platform::qt
