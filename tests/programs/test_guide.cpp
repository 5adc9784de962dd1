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

// The text of the first span of that class in html, without its tags; ""
// when there is none.
std::string spanText(const std::string& html, const std::string& cls) {
    const std::string open = "<span class=\"" + cls + "\">";
    const std::size_t at = html.find(open);
    if (at == std::string::npos) return "";
    // Spans may nest: the span ends at the close that balances it.
    std::size_t depth = 1, from = at + open.size(), to = from;
    while (depth > 0 && to < html.size()) {
        const std::size_t nextOpen = html.find("<span", to), nextClose = html.find("</span>", to);
        if (nextClose == std::string::npos) return "";
        if (nextOpen < nextClose) {
            ++depth;
            to = nextOpen + 5;
        } else {
            --depth;
            to = nextClose + 7;
        }
    }
    return untagged(html.substr(from, to - 7 - from));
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

// The chapter's choice line's heading, the text before its first item, as
// the screen shows it: a blank cell where no glyph is drawn between two.
std::string choiceHeading(const ProgramInfo& program, int chapter) {
    std::string heading;
    float next = -1;  // where the glyph after the last one would be
    constexpr float kCell = 16;
    for (const TraceRecord& r : runTrace(program, std::to_string(chapter) + " Enter", 1).records()) {
        if (r.keys < 2 || !inChoiceLine(r)) continue;
        if (r.glyph.text >= "①" && r.glyph.text <= "⑳") break;
        for (; next >= 0 && next + kCell / 2 < r.glyph.x; next += kCell) heading += "　";
        if (r.glyph.text != "　" || !heading.empty()) heading += r.glyph.text;
        next = r.glyph.x + kCell;
    }
    while (heading.ends_with("　")) heading.resize(heading.size() - std::string_view("　").size());
    return heading;
}

class Guide : public ::testing::TestWithParam<const ProgramInfo*> {};

// A choice line's heading as the screen shows it, its blanks too; the
// screen's A is the Greek capital alpha's glyph, which the guide writes as
// the Latin letter it stands for, so that a search for 問題A finds it.
TEST_P(Guide, WritesEachChoiceHeadingAsTheScreenShowsIt) {
    const ProgramInfo& program = *GetParam();
    for (const lesson::ChapterOutline& chapter : program.outline().chapters) {
        const std::string id = std::string(program.name) + "-" + std::to_string(chapter.item);
        std::string screen = choiceHeading(program, chapter.item);
        if (screen.empty()) continue;
        for (std::size_t at; (at = screen.find("\u0391")) != std::string::npos;)
            screen.replace(at, std::string_view("\u0391").size(), "\uFF21");
        EXPECT_NE(element(id, "</section>").find("見出し「" + escaped(screen) + "」"), std::string::npos)
            << id << " does not give its heading as " << screen;
    }
    // No Greek capital anywhere: each would be a Latin letter's look-alike.
    for (const std::string greek : {"\u0391", "\u0392", "\u0395", "\u039F", "\u03A1"})
        EXPECT_EQ(guide().find(greek), std::string::npos) << "a Greek capital " << greek;
}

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
            // Its number and its name, as the choice line shows them.
            const std::string listed = element(id + "-" + std::to_string(t), "</li>");
            const std::string topic = spanText(listed, "number") + spanText(listed, "name");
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

// Under each topic, the line of what it shows and its kind; a drill is
// exactly what the guide marks as making fresh problems.
TEST_P(Guide, SaysUnderEachTopicWhatItShows) {
    const ProgramInfo& program = *GetParam();
    for (const lesson::ChapterOutline& chapter : program.outline().chapters)
        for (int t = 1; t <= static_cast<int>(chapter.topics.size()); ++t) {
            const std::string id =
                std::string(program.name) + "-" + std::to_string(chapter.item) + "-" + std::to_string(t);
            const lesson::TopicOutline& row = chapter.topics[t - 1];
            ASSERT_FALSE(row.about.empty()) << id << " has no line";
            const std::string listed = element(id, "</li>");
            EXPECT_NE(listed.find(escaped(row.about)), std::string::npos) << id << " does not show its line";
            const bool drill = listed.find("class=\"kind drill\"") != std::string::npos;
            EXPECT_EQ(drill, row.kind == lesson::TopicKind::drill) << id << "'s kind";
            EXPECT_EQ(drill, listed.find("class=\"fresh\"") != std::string::npos)
                << id << " is called a drill otherwise than it is marked fresh";
        }
}

// Every topic's row in every program's chapter tables has its line: the
// line lives in the row, so none can be left over from a topic that is gone.
TEST(TopicLines, AreOneATopicInTheMenusOrder) {
    std::size_t rows = 0;
    for (const ProgramInfo& program : lesson::Programs())
        for (const lesson::ChapterOutline& chapter : program.outline().chapters) {
            EXPECT_FALSE(chapter.topics.empty()) << program.name << " " << chapter.item;
            for (std::size_t t = 0; t < chapter.topics.size(); ++t, ++rows)
                EXPECT_FALSE(chapter.topics[t].about.empty())
                    << program.name << " " << chapter.item << "-" << t + 1 << " has no line";
        }
    EXPECT_GT(rows, 0u);
}

// The memory the guide gives is the README's measurement of a lesson, both sizes.
TEST(GuideNeeds, GivesTheMemoryTheReadmeMeasured) {
    std::ifstream in(README);
    std::string row;
    for (std::string line; std::getline(in, line);)
        if (line.starts_with("| peak resident memory of `kestrel`")) row = line;
    ASSERT_FALSE(row.empty()) << "the README has no measurement of the peak memory";
    // "... | 55 MB / 102 MB |": the figures at 1366x768 and 1920x1080.
    const std::size_t cell = row.rfind('|', row.size() - 2) + 1;
    std::istringstream figures(row.substr(cell));
    std::string small, unit, slash, large;
    figures >> small >> unit >> slash >> large;
    const std::string needs = element("needs", "</ul>");
    EXPECT_NE(needs.find("1366×768 の画面でおよそ " + small + " MB"), std::string::npos) << needs;
    EXPECT_NE(needs.find("1920×1080 の画面でおよそ " + large + " MB"), std::string::npos) << needs;
}

// A path or a command is never broken mid-word where it could move whole
// to the next line.
TEST(GuideStyle, BreaksNoCodeAnywhere) {
    for (const std::string page : {"index.html", "keycard.html"}) {
        std::ifstream in(fs::path(GUIDE_DIR) / page);
        const std::string html(std::istreambuf_iterator<char>(in), {});
        ASSERT_FALSE(html.empty()) << page;
        EXPECT_EQ(html.find("break-all"), std::string::npos) << page;
    }
}

// The key card names every topic where the pupil does more than step on,
// as "Program chapter の topic".
TEST(KeyCard, NamesEveryTopicThePupilActsIn) {
    std::ifstream in(fs::path(GUIDE_DIR) / "keycard.html");
    const std::string card(std::istreambuf_iterator<char>(in), {});
    int activities = 0;
    for (const ProgramInfo& program : lesson::Programs())
        for (const lesson::ChapterOutline& chapter : program.outline().chapters)
            for (std::size_t t = 0; t < chapter.topics.size(); ++t) {
                if (chapter.topics[t].kind != lesson::TopicKind::activity) continue;
                ++activities;
                const std::string named = std::string(program.title) + " " + std::to_string(chapter.item) +
                                          " の" + lesson::CircledNumber(static_cast<int>(t) + 1);
                EXPECT_NE(card.find(named), std::string::npos) << "the key card lacks " << named;
            }
    EXPECT_GT(activities, 0);
}

// ---- The message table against the catalogue --------------------------------

struct CatalogueEntry {
    std::string msgid, msgstr;
};

// The translated entries of a .po file, their C escapes undone.
std::vector<CatalogueEntry> readCatalogue(const fs::path& po) {
    std::ifstream in(po);
    std::vector<CatalogueEntry> out;
    std::string line, *into = nullptr;
    auto unquoted = [](std::string_view q) {
        std::string s;
        for (std::size_t i = q.find('"') + 1; i + 1 < q.size(); ++i) {
            if (q[i] == '\\' && i + 2 < q.size()) {
                ++i;
                s += q[i] == 'n' ? '\n' : q[i];
            } else {
                s += q[i];
            }
        }
        return s;
    };
    while (std::getline(in, line)) {
        if (line.starts_with("msgid ")) {
            out.push_back({});
            into = &out.back().msgid;
        } else if (line.starts_with("msgstr ")) {
            into = &out.back().msgstr;
        } else if (!line.starts_with("\"")) {
            into = nullptr;
            continue;
        }
        if (into) *into += unquoted(line);
    }
    std::erase_if(out, [](const CatalogueEntry& e) { return e.msgid.empty() || e.msgstr.empty(); });
    return out;
}

// Whether text reads as a message of the catalogue, each of its
// placeholders shown as "…" (a value: a name, a path, a number), as "…" in
// quotes, or as a message of the catalogue in turn. The entries it reads as
// are added to used.
class MessageReader {
public:
    explicit MessageReader(std::vector<CatalogueEntry> entries) : entries_(std::move(entries)) {}

    bool reads(std::string_view text, std::vector<std::size_t>& used, int depth = 0) const {
        if (depth > 3) return false;
        for (std::size_t e = 0; e < entries_.size(); ++e) {
            std::vector<std::size_t> path{e};
            if (readsFrom(text, parts(entries_[e].msgstr), 0, path, depth)) {
                used.insert(used.end(), path.begin(), path.end());
                return true;
            }
        }
        return false;
    }

    const std::vector<CatalogueEntry>& entries() const { return entries_; }

private:
    // A msgstr split at its placeholders: literal texts, "" for each placeholder.
    static std::vector<std::string> parts(std::string_view msgstr) {
        std::vector<std::string> out{""};
        for (std::size_t i = 0; i < msgstr.size(); ++i) {
            if (msgstr[i] == '%' && i + 1 < msgstr.size() && msgstr[i + 1] >= '1' && msgstr[i + 1] <= '9') {
                out.push_back({});  // the placeholder
                out.push_back({});
                ++i;
            } else if (msgstr[i] == '%' && i + 1 < msgstr.size() && msgstr[i + 1] == '%') {
                out.back() += '%';
                ++i;
            } else {
                out.back() += msgstr[i];
            }
        }
        return out;
    }

    // Whether text is parts[at..] (literal, placeholder, literal, ...).
    bool readsFrom(std::string_view text, const std::vector<std::string>& parts, std::size_t at,
                   std::vector<std::size_t>& used, int depth) const {
        if (at == parts.size()) return text.empty();
        if (at % 2 == 0)
            return text.starts_with(parts[at]) &&
                   readsFrom(text.substr(parts[at].size()), parts, at + 1, used, depth);
        // A placeholder: it ends where the next literal begins; before the
        // last literal, where that ends the text.
        const std::string& next = parts[at + 1];
        std::vector<std::size_t> ends;
        if (at + 2 == parts.size()) {
            if (text.size() > next.size() && text.ends_with(next)) ends.push_back(text.size() - next.size());
        } else {
            for (std::size_t end = text.find(next, 1); end != std::string_view::npos;
                 end = text.find(next, end + 1))
                ends.push_back(end);
        }
        for (const std::size_t end : ends) {
            const std::string_view value = text.substr(0, end);
            std::vector<std::size_t> inner;
            const bool valueOk = value == "…" || value == "\"…\"" || reads(value, inner, depth + 1);
            if (valueOk && readsFrom(text.substr(end), parts, at + 1, inner, depth)) {
                used.insert(used.end(), inner.begin(), inner.end());
                return true;
            }
        }
        return false;
    }

    std::vector<CatalogueEntry> entries_;
};

// The texts of every <span class="msg"> of the guide, entities undone.
std::vector<std::string> guideMessages() {
    std::vector<std::string> out;
    const std::string open = "<span class=\"msg\">";
    for (std::size_t at = guide().find(open); at != std::string::npos; at = guide().find(open, at + 1)) {
        std::string text = spanText(guide().substr(at), "msg");
        for (const auto& [entity, c] :
             {std::pair{"&quot;", "\""}, {"&lt;", "<"}, {"&gt;", ">"}, {"&amp;", "&"}})
            for (std::size_t e = text.find(entity); e != std::string::npos; e = text.find(entity, e))
                text.replace(e, std::string_view(entity).size(), c);
        out.push_back(text);
    }
    return out;
}

// Every message the guide quotes is the catalogue's, as the programs print
// it; and every message the programs may print when they cannot start is in
// the guide (the help's texts and the programs' subjects aside: the guide
// does not quote them).
TEST(GuideMessages, AreTheCataloguesWords) {
    const MessageReader reader(readCatalogue(JA_CATALOGUE));
    ASSERT_GT(reader.entries().size(), 10u) << "the catalogue " << JA_CATALOGUE << " did not read";
    const std::vector<std::string> quoted = guideMessages();
    ASSERT_FALSE(quoted.empty()) << "the guide quotes no message";
    std::set<std::size_t> used;
    for (const std::string& text : quoted) {
        std::vector<std::size_t> path;
        EXPECT_TRUE(reader.reads(text, path))
            << "the guide quotes a message the catalogue does not have: " << text;
        used.insert(path.begin(), path.end());
    }
    std::set<std::string> subjects;
    for (const ProgramInfo& p : lesson::Programs()) subjects.emplace(p.subject);
    for (std::size_t e = 0; e < reader.entries().size(); ++e) {
        const CatalogueEntry& entry = reader.entries()[e];
        if (entry.msgid.find('\n') != std::string::npos || subjects.contains(entry.msgid)) continue;
        EXPECT_TRUE(used.contains(e))
            << "the guide does not show the message \"" << entry.msgstr << "\" (" << entry.msgid << ")";
    }
}

INSTANTIATE_TEST_SUITE_P(Programs, Guide, ::testing::ValuesIn([] {
                             std::vector<const ProgramInfo*> all;
                             for (const ProgramInfo& p : lesson::Programs()) all.push_back(&p);
                             return all;
                         }()),
                         [](const auto& info) { return std::string(info.param->name); });

}  // namespace
