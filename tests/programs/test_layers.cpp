// SPDX-License-Identifier: GPL-3.0-or-later
// A layer includes of ours only what docs/architecture.md's include table
// lets it: a chapter (kestrel/, plover/, tern/, grebe/) its program's
// headers, the lesson's, and a runtime header the table names for it, in the
// files it names; the lesson layer the engine's and the runtime headers its
// row names. The table is read from the document, so the two cannot part.
// GCC 12 with the sanitizers warns falsely inside libstdc++'s std::regex
// (a std::function moved in its automaton "maybe uninitialized").
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path kSource = SOURCE_DIR;

std::string fileText(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
}

// The table's row for a layer: the line that starts with its first cell.
std::string tableRow(const std::string& firstCell) {
    std::istringstream doc(fileText(kSource / "docs/architecture.md"));
    for (std::string line; std::getline(doc, line);)
        if (line.starts_with("| " + firstCell)) return line;
    return "";
}

// The runtime headers a row lets its layer include, each with the files
// named in the parentheses after it ("`runtime/text.h` (`rt::klen` in
// `grebe/chapter3.cpp`)"); none named: any file of the layer. A header
// named only in passing ("`rt::Anchor` (in `runtime/runtime.h`, through the
// lesson's header)") is no leave to include it.
using RuntimeLeave = std::map<std::string, std::set<std::string>>;
RuntimeLeave runtimeLeave(const std::string& row) {
    static const std::regex header(R"re(`(runtime/\w+\.h)` \(([^)]*)\))re");
    static const std::regex file(R"re(`(\w+/\w+\.(?:cpp|h))`)re");
    RuntimeLeave out;
    for (std::sregex_iterator h(row.begin(), row.end(), header), end; h != end; ++h) {
        std::set<std::string>& files = out[(*h)[1]];
        const std::string named = (*h)[2];
        for (std::sregex_iterator f(named.begin(), named.end(), file); f != end; ++f) files.insert((*f)[1]);
    }
    return out;
}

struct Include {
    std::string file;  // from the source's top, "tern/chapter1.cpp"
    int line = 0;
    std::string header;  // as written, "runtime/canvas.h"
};

// The includes of ours (a header under a folder of the source tree) in
// every C++ file of a folder.
std::vector<Include> includesOf(const std::string& folder) {
    static const std::regex include(R"re(^\s*#\s*include\s*["<]([^">]+)[">])re");
    std::vector<Include> out;
    for (const auto& entry : fs::recursive_directory_iterator(kSource / folder)) {
        const fs::path& p = entry.path();
        if (p.extension() != ".cpp" && p.extension() != ".h") continue;
        std::istringstream text(fileText(p));
        int n = 0;
        for (std::string line; std::getline(text, line);) {
            ++n;
            std::smatch m;
            if (!std::regex_search(line, m, include)) continue;
            const std::string header = m[1];
            const std::size_t slash = header.find('/');
            if (slash == std::string::npos || !fs::is_directory(kSource / header.substr(0, slash))) continue;
            out.push_back({fs::relative(p, kSource).generic_string(), n, header});
        }
    }
    return out;
}

// What a layer may include of ours: whole folders, and runtime headers.
struct Leave {
    std::vector<std::string> folders;  // "lesson/"
    RuntimeLeave runtime;
};

// The includes the leave does not cover, as "FILE:LINE includes HEADER".
std::vector<std::string> outside(const std::vector<Include>& includes, const Leave& leave) {
    std::vector<std::string> out;
    for (const Include& i : includes) {
        const bool inFolder = std::any_of(leave.folders.begin(), leave.folders.end(),
                                          [&](const std::string& f) { return i.header.starts_with(f); });
        const auto r = leave.runtime.find(i.header);
        const bool named = r != leave.runtime.end() && (r->second.empty() || r->second.contains(i.file));
        if (!inFolder && !named)
            out.push_back(i.file + ":" + std::to_string(i.line) + " includes " + i.header);
    }
    return out;
}

const char* const kChapterRow = "a chapter (`kestrel/`, `plover/`, `tern/`, `grebe/`)";
const char* const kChapterFolders[] = {"kestrel", "plover", "tern", "grebe"};

// The check itself, on a small fixture: a chapter that reaches past the
// lesson layer is caught, one the table names a header for is not.
TEST(Layers, AnIncludeOutsideTheTableIsCaught) {
    const Leave leave{.folders = {"tern/", "lesson/"},
                      .runtime = {{"runtime/text.h", {"tern/chapter2.cpp"}}, {"runtime/runtime.h", {}}}};
    const std::vector<Include> includes = {
        {"tern/chapter1.cpp", 3, "tern/tern_program.h"}, {"tern/chapter1.cpp", 4, "runtime/canvas.h"},
        {"tern/chapter1.cpp", 5, "runtime/text.h"},      {"tern/chapter2.cpp", 6, "runtime/text.h"},
        {"tern/chapter2.cpp", 7, "engine/engine.h"},     {"tern/chapter3.cpp", 8, "runtime/runtime.h"},
    };
    EXPECT_EQ(outside(includes, leave),
              (std::vector<std::string>{"tern/chapter1.cpp:4 includes runtime/canvas.h",
                                        "tern/chapter1.cpp:5 includes runtime/text.h",
                                        "tern/chapter2.cpp:7 includes engine/engine.h"}));
    const RuntimeLeave read = runtimeLeave(
        "| x | `runtime/text.h` (`rt::klen` in `grebe/chapter3.cpp` and `kestrel/chapter7.cpp`), and "
        "`rt::Anchor` "
        "(in `runtime/runtime.h`, through the lesson's header); `runtime/boxes.h` (boxes) |");
    EXPECT_EQ(read, (RuntimeLeave{{"runtime/text.h", {"grebe/chapter3.cpp", "kestrel/chapter7.cpp"}},
                                  {"runtime/boxes.h", {}}}));
}

// Every header and file the table names is there, and each file it names
// for a header includes it: the table says what the code does.
TEST(Layers, TheTableNamesWhatTheChaptersInclude) {
    const std::string row = tableRow(kChapterRow);
    ASSERT_FALSE(row.empty()) << "docs/architecture.md has no row for the chapters";
    EXPECT_NE(row.find("Never `engine/`"), std::string::npos) << row;
    const RuntimeLeave leave = runtimeLeave(row);
    EXPECT_FALSE(leave.empty()) << row;
    std::vector<Include> all;
    for (const char* folder : kChapterFolders) {
        const auto some = includesOf(folder);
        all.insert(all.end(), some.begin(), some.end());
    }
    for (const auto& [header, files] : leave) {
        EXPECT_TRUE(fs::exists(kSource / header)) << header;
        EXPECT_FALSE(files.empty()) << header << ": the table names no chapter for it";
        for (const std::string& f : files)
            EXPECT_TRUE(std::any_of(all.begin(), all.end(),
                                    [&](const Include& i) { return i.file == f && i.header == header; }))
                << "the table names " << f << " for " << header << ", which it does not include";
    }
}

TEST(Layers, AChapterIncludesOnlyWhatTheTableLetsIt) {
    const RuntimeLeave runtime = runtimeLeave(tableRow(kChapterRow));
    ASSERT_FALSE(runtime.empty());
    for (const char* folder : kChapterFolders) {
        const Leave leave{.folders = {std::string(folder) + "/", "lesson/"}, .runtime = runtime};
        for (const std::string& fault : outside(includesOf(folder), leave))
            ADD_FAILURE() << fault << ", which docs/architecture.md's include table does not let a chapter";
    }
}

TEST(Layers, TheLessonLayerIncludesOnlyWhatTheTableLetsIt) {
    const std::string row = tableRow("`lesson/`");
    ASSERT_FALSE(row.empty()) << "docs/architecture.md has no row for lesson/";
    const Leave leave{.folders = {"lesson/", "engine/"}, .runtime = runtimeLeave(row)};
    ASSERT_FALSE(leave.runtime.empty()) << row;
    for (const std::string& fault : outside(includesOf("lesson"), leave))
        ADD_FAILURE() << fault
                      << ", which docs/architecture.md's include table does not let the lesson layer";
}

}  // namespace
