// SPDX-License-Identifier: GPL-3.0-or-later
// The teacher's guide as the build wrote it holds every chapter of the four
// programs under its main-menu text, every topic as the chapter's choice line
// shows it on the screen, a picture of each main menu and of each chapter,
// and marks as making fresh problems exactly the topics that draw otherwise
// under another seed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "programs/programs.h"
#include "runtime/headless.h"
#include "trace.h"

namespace {

namespace fs = std::filesystem;
using lesson::ProgramInfo;
using lesson::testing::Trace;
using lesson::testing::TraceRecord;

const std::string& guide() {
    static const std::string html = [] {
        std::ifstream in(fs::path(GUIDE_DIR) / "index.html");
        std::stringstream all;
        all << in.rdbuf();
        return all.str();
    }();
    return html;
}

// The element whose id is id, from its id to its closing tag; "" when none.
std::string element(const std::string& id, const std::string& closing) {
    const std::size_t at = guide().find("id=\"" + id + "\"");
    if (at == std::string::npos) return "";
    return guide().substr(at, guide().find(closing, at) - at);
}

// Text without its tags.
std::string untagged(const std::string& html) {
    std::string out;
    bool inTag = false;
    for (char c : html) {
        if (c == '<') inTag = true;
        if (!inTag) out += c;
        if (c == '>') inTag = false;
    }
    return out;
}

// The PNG files an HTML text names in src="..." or href="...".
std::vector<std::string> pngsNamed(const std::string& html) {
    std::vector<std::string> out;
    for (const std::string attribute : {"src=\"", "href=\""})
        for (std::size_t at = html.find(attribute); at != std::string::npos;
             at = html.find(attribute, at + 1)) {
            const std::size_t from = at + attribute.size(), to = html.find('"', from);
            const std::string name = html.substr(from, to - from);
            if (name.find('#') == std::string::npos && name.ends_with(".png")) out.push_back(name);
        }
    return out;
}

std::string escaped(std::string_view text) {
    std::string out;
    for (char c : text) out += c == '&' ? "&amp;" : c == '<' ? "&lt;" : c == '>' ? "&gt;" : std::string(1, c);
    return out;
}

// The program's trace, run headless on the keys until they run out.
Trace runTrace(const ProgramInfo& program, const std::string& keys, int seed) {
    rt::HeadlessRuntime::Options options;
    options.scale = 1;
    options.keys = rt::HeadlessRuntime::splitKeys(keys);
    rt::HeadlessRuntime runtime(options);
    std::ostringstream trace;
    runtime.setTrace(&trace);
    const auto lessons = program.make(runtime);
    lessons->OverrideSeed(seed);
    EXPECT_EQ(lessons->Run(), 0) << program.name << " on " << keys;
    return Trace(trace.str());
}

// A glyph of the status line's choice band, where a chapter's choice line is drawn.
bool inChoiceLine(const TraceRecord& r) {
    return r.kind == TraceRecord::Kind::glyph && r.glyph.y == 666 && r.glyph.x < 992;
}

// The chapter's choice line as the screen shows it after its item is chosen,
// split before each circled number: its items, each with its number.
std::vector<std::string> choiceItems(const ProgramInfo& program, int chapter) {
    std::vector<std::string> items;
    for (const TraceRecord& r : runTrace(program, std::to_string(chapter) + " Enter", 1).records()) {
        // The blanks between items are drawn too.
        if (r.keys < 2 || !inChoiceLine(r) || r.glyph.text == "　") continue;
        if (r.glyph.text >= "①" && r.glyph.text <= "⑳") items.emplace_back();
        if (!items.empty()) items.back() += r.glyph.text;
    }
    return items;
}

class Guide : public ::testing::TestWithParam<const ProgramInfo*> {};

TEST_P(Guide, HoldsEveryChapterAndTopicAsTheMenusShowThem) {
    const ProgramInfo& program = *GetParam();
    const lesson::MenuOutline menu = program.outline();
    ASSERT_FALSE(menu.chapters.empty());
    for (const lesson::ChapterOutline& chapter : menu.chapters) {
        const std::string id = std::string(program.name) + "-" + std::to_string(chapter.item);
        const std::string section = element(id, "</section>");
        ASSERT_FALSE(section.empty()) << "no chapter " << id;
        EXPECT_NE(section.find("<h4>" + escaped(menu.items[chapter.item - 1]) + "</h4>"), std::string::npos)
            << id << " is not headed \"" << menu.items[chapter.item - 1] << "\"";
        for (std::string_view goal : chapter.goal)
            EXPECT_NE(section.find(escaped(goal)), std::string::npos) << id << " lacks its goal " << goal;
        const std::vector<std::string> items = choiceItems(program, chapter.item);
        const int topics = static_cast<int>(chapter.topics.size());
        ASSERT_EQ(static_cast<int>(items.size()), topics + 1) << id << "'s choice line on the screen";
        for (int t = 1; t <= topics; ++t) {
            // Its text after its id, without the mark of fresh problems.
            std::string topic = untagged(element(id + "-" + std::to_string(t), "</li>"));
            topic = topic.substr(topic.find('>') + 1);
            const std::string fresh = " 毎回新しい問題";
            if (topic.ends_with(fresh)) topic.resize(topic.size() - fresh.size());
            EXPECT_EQ(topic, items[t - 1]) << id << " topic " << t;
        }
        EXPECT_EQ(element(id + "-" + std::to_string(topics + 1), "</li>"), "")
            << id << " lists a topic the chapter does not have";
    }
}

TEST_P(Guide, ShowsTheMainMenuAndEachChapterInPictures) {
    const ProgramInfo& program = *GetParam();
    const std::string name(program.name);
    EXPECT_NE(guide().find("src=\"" + name + "-menu.png\""), std::string::npos)
        << "no picture of the main menu";
    for (const lesson::ChapterOutline& chapter : program.outline().chapters) {
        const std::string id = name + "-" + std::to_string(chapter.item);
        EXPECT_NE(element(id, "</section>").find("<img src=\""), std::string::npos)
            << id << " has no picture";
    }
}

// Every picture the guide names is a PNG beside it.
TEST(GuidePictures, AreThereAndArePng) {
    int named = 0;
    for (const std::string& png : pngsNamed(guide())) {
        ++named;
        const fs::path file = fs::path(GUIDE_DIR) / png;
        std::ifstream in(file, std::ios::binary);
        char signature[8] = {};
        in.read(signature, sizeof signature);
        EXPECT_EQ(std::string(signature, in.gcount()), "\x89PNG\r\n\x1a\n")
            << file << " is missing or no PNG";
    }
    EXPECT_GT(named, 0);
}

// A topic makes fresh problems when another seed draws it otherwise: its
// trace from its start to its return to the choice line (through a request
// for a new problem, where it asks for one) differs.
TEST_P(Guide, MarksFreshTheTopicsThatDrawOtherwiseUnderAnotherSeed) {
    const ProgramInfo& program = *GetParam();
    const std::string steps = [] {
        std::string s;
        for (int i = 0; i < 80; ++i) s += " a";
        return s;
    }();
    auto topicLines = [&](int chapter, int topic, int seed) {
        const std::string keys = std::to_string(chapter) + " Enter " + std::to_string(topic) + " Enter" +
                                 steps + " 2 Enter" + steps;
        std::vector<std::string> lines;
        for (const TraceRecord& r : runTrace(program, keys, seed).records()) {
            if (r.keys < 4) continue;
            if (inChoiceLine(r) && r.glyph.text == "①") break;
            lines.push_back(r.line);
        }
        return lines;
    };
    for (const lesson::ChapterOutline& chapter : program.outline().chapters)
        for (int t = 1; t <= static_cast<int>(chapter.topics.size()); ++t) {
            const std::string id =
                std::string(program.name) + "-" + std::to_string(chapter.item) + "-" + std::to_string(t);
            const std::string listed = element(id, "</li>");
            ASSERT_FALSE(listed.empty()) << "no topic " << id;
            const bool marked = listed.find("class=\"fresh\"") != std::string::npos;
            const bool drawsOtherwise = topicLines(chapter.item, t, 1) != topicLines(chapter.item, t, 2);
            EXPECT_EQ(marked, drawsOtherwise) << id << (marked ? " is marked fresh" : " is not marked fresh");
        }
}

INSTANTIATE_TEST_SUITE_P(Programs, Guide, ::testing::ValuesIn([] {
                             std::vector<const ProgramInfo*> all;
                             for (const ProgramInfo& p : lesson::Programs()) all.push_back(&p);
                             return all;
                         }()),
                         [](const auto& info) { return std::string(info.param->name); });

}  // namespace
