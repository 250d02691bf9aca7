// SPDX-License-Identifier: GPL-2.0-only
// Files made for one test in a directory of its own, removed with all it
// holds (also what the code under test wrote there). The same shape as the
// end-to-end harness's Files.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

class temp_files {
public:
    temp_files() {
        std::string pattern = (std::filesystem::temp_directory_path() / "tavlet-unit-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) dir_ = pattern;
        EXPECT_FALSE(dir_.empty()) << "no temporary directory";
    }
    ~temp_files() {
        std::error_code ignored;
        if (!dir_.empty()) std::filesystem::remove_all(dir_, ignored);
    }
    temp_files(const temp_files &) = delete;
    temp_files &operator=(const temp_files &) = delete;

    const std::string &dir() const { return dir_; }
    // A path in the directory for the code under test to make.
    std::string path(const std::string &name) const { return dir_ + "/" + name; }
    // Writes a new file of the directory; returns its path.
    std::string write(const std::string &name, const std::string &contents) const {
        const std::string made = path(name);
        std::ofstream out(made, std::ios::binary);
        out << contents;
        EXPECT_TRUE(out.good()) << made;
        return made;
    }
    // Makes a directory in the directory; returns its path.
    std::string make_dir(const std::string &name) const {
        const std::string made = path(name);
        EXPECT_EQ(mkdir(made.c_str(), 0755), 0) << made;
        return made;
    }
    // The whole of a file ("" when there is none).
    static std::string read(const std::string &path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

private:
    std::string dir_;
};
