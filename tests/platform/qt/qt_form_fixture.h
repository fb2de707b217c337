#pragma once
// A shown form to put controls on, for the tests of the peers.

#include "qt_fixture.h"

namespace platform::qt {

class QtFormTest : public QtBackendTest {
protected:
    template <class T>
    T* Add(const std::string& name, TControl* parent = nullptr) {
        T* control = Create<T>(&form, name);
        control->SetParent(parent ? parent : &form);
        return control;
    }
    void Load() {
        form.SetBounds(0, 0, 408, 328);
        form.Loaded();
        form.Show();
    }
    template <class W>
    W* WidgetOf(TControl* control) {
        return dynamic_cast<W*>(backend.WidgetOf(*control));
    }
};

}  // namespace platform::qt
