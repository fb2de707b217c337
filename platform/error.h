#pragma once
// The exception of the class library. Its message is code page 850 text; the message loop
// reports it in the question box that asks whether to end the program.

#include <stdexcept>

namespace platform {

class EPlatform : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace platform
