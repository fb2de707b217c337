/*
 * Gives each test its own directory and a PosixFileSystem, plus helpers that prepare and inspect
 * files through the standard library instead of fs_, so that a test compares what fs_ did with an
 * independent view. Path merely builds a name from dir_, so it is useful only once SetUp has run.
 */
#pragma once
// A fresh directory per test, removed afterwards, and a real file system to work on it.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/files/posix_file_system.h"

namespace platform::files::testing_support {

class FileTestFixture : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = ::testing::TempDir() + "quillox-files-XXXXXX";
        // mkdtemp overwrites the X's in place, so pattern holds the directory's real name
        // afterwards.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    std::string Path(const std::string& name) const { return dir_ + "/" + name; }

    static void WriteFile(const std::string& path, const std::string& content) {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << content;
    }
    static std::string ReadFile(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static bool Exists(const std::string& path) { return std::filesystem::exists(path); }

    std::string dir_;
    PosixFileSystem fs_;
};

}  // namespace platform::files::testing_support
