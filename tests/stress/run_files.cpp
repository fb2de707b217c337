#include "run_files.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

namespace quillox::stress {

void Touch(const std::string& path) { std::ofstream(path) << "\n"; }

bool Exists(const std::string& path) { return std::filesystem::exists(path); }

void SleepMs(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

bool WaitFor(const std::string& path, int seconds) {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (!Exists(path)) {
        if (std::chrono::steady_clock::now() >= limit) return false;
        SleepMs(2);
    }
    return true;
}

}  // namespace quillox::stress
