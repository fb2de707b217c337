#include "run_files.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

namespace quillox::stress {

void EmptyDirectory(const std::string& dir) {
    std::filesystem::create_directories(dir);
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        std::filesystem::remove_all(entry.path());
    }
}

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
