// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Runs the built hc11run as a script would, in a scratch folder of the test's own, and
// reads back its exit status, standard output and standard error.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/TestsDir.h"

namespace hc11run_rig {

using Json = nlohmann::ordered_json;
namespace fs = std::filesystem;

struct Ran {
    int status = -1;
    std::string out;
    std::string err;
    Json json() const { return Json::parse(out); }
    std::vector<Json> jsonLines() const {
        std::vector<Json> objects;
        std::istringstream lines(out);
        for (std::string line; std::getline(lines, line);) objects.push_back(Json::parse(line));
        return objects;
    }
};

inline std::string fixture(const std::string& name) {
    return (hc11::test::TestsDir() / "data" / "batch" / name).string();
}

inline std::string slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A file under docs/examples, as the README's commands name it.
inline std::string example(const std::string& path) {
    return (hc11::test::TestsDir().parent_path() / "docs" / "examples" / path).string();
}

inline std::string quoted(const std::string& text) {
    std::string q = "'";
    for (char c : text) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

class Hc11run : public ::testing::Test {
protected:
    void SetUp() override {
        scratch_ = fs::temp_directory_path() /
                   ("hc11run-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
                    std::to_string(::getpid()));
        fs::create_directories(scratch_);
    }
    void TearDown() override { fs::remove_all(scratch_); }

    Ran run(const std::vector<std::string>& args) const {
        const fs::path out = scratch_ / "out";
        return runTo(args, out.string());
    }
    // The same with standard output sent to `out` (a path such as /dev/full), which is
    // not read back.
    Ran runTo(const std::vector<std::string>& args, const std::string& out) const {
        std::string command = quoted(HC11RUN);
        for (const std::string& a : args) command += " " + quoted(a);
        const fs::path err = scratch_ / "err";
        command += " >" + quoted(out) + " 2>" + quoted(err.string()) + " </dev/null";
        const int raw = std::system(command.c_str());
        Ran ran;
        ran.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        if (out == (scratch_ / "out").string()) ran.out = slurp(out);
        ran.err = slurp(err);
        return ran;
    }
    fs::path scratch_;
};

}  // namespace hc11run_rig
