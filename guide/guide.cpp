// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the teacher's guide from its Japanese prose and the programs' own
// tables, so that its lists of chapters and topics cannot drift from what the
// menus offer: each program's chapters as its main menu names them, their
// goals, their topics as the sub-menu line shows them with each topic's kind
// and line from its row, and which topics make fresh problems. A topic makes fresh problems when, run
// headless, it draws random numbers. Also lists the pictures replay is to make (one of each main menu, one
// topic of each chapter), for the build to make them.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"
#include "programs/programs.h"
#include "runtime/headless.h"
#include "runtime/text.h"

namespace {

const char* kUsage =
    "usage: guide TEMPLATE HTML PICTURE_LIST [--command-prefix P] [--menu-name PROGRAM=NAME]...\n";

// Picture keys: any key at a step wait, never a number (a number at the
// next-step prompt would draw a new problem or leave the topic).
constexpr int kPictureSteps = 40;

std::string escaped(std::string_view text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

// ASCII and full-width blanks off both ends.
std::string trimmed(std::string_view text) {
    std::string s(text);
    for (;;) {
        if (s.starts_with(' '))
            s.erase(0, 1);
        else if (s.starts_with("　"))
            s.erase(0, 3);
        else if (s.ends_with(' '))
            s.pop_back();
        else if (s.ends_with("　"))
            s.resize(s.size() - 3);
        else
            return s;
    }
}

// A text as the status line shows it, for a reader to read and search: each
// blank a blank cell (a full-width blank), each half-width character in its
// full-width glyph. The screen draws a Latin A with the Greek capital alpha's
// glyph, the same shape; the guide writes the letter meant, so that a search
// for 問題A finds it.
std::string shown(std::string_view text) {
    std::string out;
    for (const std::string& ch : rt::chars(text)) {
        const std::string glyph = lesson::Engine::ToFullWidthChar(ch);
        out += glyph == "\u0391" ? "\uFF21" : glyph;  // Greek Α as Latin Ａ
    }
    return out;
}

// Counts the random draws of the one topic a run enters.
class DrawCounter : public rt::HeadlessRuntime {
public:
    using HeadlessRuntime::HeadlessRuntime;
    float rnd() override {
        if (entered_ == 1) ++draws;
        return HeadlessRuntime::rnd();
    }
    // Any topic after the first ends the count: the first returned to its sub-menu.
    void topicEntered(int, int) override { ++entered_; }
    int draws = 0;

private:
    int entered_ = 0;
};

std::string steps(int count) {
    std::string out;
    for (int i = 0; i < count; ++i) out += " a";
    return out;
}

// Whether topic `topic` of the chapter at main-menu item `chapter` draws random
// numbers: entered, stepped through, asked for a new problem, stepped again.
bool makesFreshProblems(const lesson::ProgramInfo& program, int chapter, int topic) {
    rt::HeadlessRuntime::Options options;
    options.scale = 1;
    options.keys =
        rt::HeadlessRuntime::splitKeys(std::to_string(chapter) + " Enter " + std::to_string(topic) +
                                       " Enter" + steps(80) + " 2 Enter" + steps(80) + " 1 Enter");
    DrawCounter runtime(options);
    const auto lessons = program.make(runtime);
    lessons->OverrideSeed(1);
    if (lessons->Run() != 0)
        throw std::runtime_error(std::string(program.name) + " ended in its error handler");
    return runtime.draws > 0;
}

struct Options {
    std::string templatePath, htmlPath, picturesPath, commandPrefix;
    std::map<std::string, std::string> menuNames;
};

struct Topic {
    std::string number, text;
    bool fresh = false;
    lesson::TopicKind kind = lesson::TopicKind::explanation;
    std::string_view about;  // what it shows
};

struct Chapter {
    lesson::ChapterOutline outline;
    std::string title;
    std::string heading;  // the choice line's text before its items, as shown
    std::vector<Topic> topics;
    Topic back;        // the item after the topics, which leads back
    int pictured = 1;  // the topic its picture shows
};

std::string pictureName(std::string_view program, int chapter) {
    return std::string(program) + "-" + std::to_string(chapter) + ".png";
}

// Reads the program's tables and runs its topics.
std::vector<Chapter> chaptersOf(const lesson::ProgramInfo& program) {
    const lesson::MenuOutline menu = program.outline();
    std::vector<Chapter> out;
    for (const lesson::ChapterOutline& c : menu.chapters) {
        const int topics = static_cast<int>(c.topics.size());
        Chapter chapter{.outline = c,
                        .title = std::string(menu.items[c.item - 1]),
                        .heading = shown(trimmed(c.prefix)),
                        .back = {lesson::CircledNumber(topics + 1), shown(lesson::kChoiceBack)}};
        for (int t = 1; t <= topics; ++t) {
            const std::string id =
                std::string(program.name) + " " + std::to_string(c.item) + "-" + std::to_string(t);
            const lesson::TopicOutline& row = c.topics[t - 1];
            if (row.about.empty()) throw std::runtime_error(id + "'s row in its chapter's table has no line");
            const bool fresh = makesFreshProblems(program, c.item, t);
            // A drill is what draws fresh problems, and only a drill does.
            if ((row.kind == lesson::TopicKind::drill) != fresh)
                throw std::runtime_error(id + (fresh ? " makes fresh problems but its line calls it no drill"
                                                     : " is called a drill but makes no fresh problems"));
            chapter.topics.push_back({lesson::CircledNumber(t), shown(row.name), fresh, row.kind, row.about});
        }
        // A practice screen shows most of what a chapter asks of the pupil.
        for (int t = topics; t >= 1; --t)
            if (chapter.topics[t - 1].fresh) chapter.pictured = t;
        out.push_back(std::move(chapter));
    }
    return out;
}

std::string freshMark() { return " <span class=\"fresh\">毎回新しい問題</span>"; }

// A topic's kind as its badge shows it (the guide's legend explains each)
// and the badge's class.
struct KindBadge {
    std::string_view label, cls;
};

KindBadge badge(lesson::TopicKind kind) {
    switch (kind) {
        case lesson::TopicKind::explanation:
            return {"説明", "explanation"};
        case lesson::TopicKind::example:
            return {"例題", "example"};
        case lesson::TopicKind::drill:
            return {"練習", "drill"};
        case lesson::TopicKind::answer:
            return {"解答", "answer"};
        case lesson::TopicKind::activity:
            return {"操作", "activity"};
    }
    return {};
}

// A picture of the screen and, under it, its status line enlarged: at the
// picture's size the status line's text is too small to read. The strip is
// the picture again, cropped by the style sheet into strips (two, or three on
// a narrow screen), so that it needs no file of its own.
std::string screenFigure(const std::string& picture, const std::string& alt, const std::string& caption,
                         bool lazy) {
    const std::string img = "<img src=\"" + picture + "\" alt=\"\"" + (lazy ? " loading=\"lazy\"" : "") + ">";
    std::ostringstream html;
    html << "<figure class=\"screen\"><a href=\"" << picture << "\"><img src=\"" << picture
         << "\" width=\"683\" height=\"384\"" << (lazy ? " loading=\"lazy\"" : "") << " alt=\"" << alt
         << "\"></a>\n<div class=\"status\" aria-hidden=\"true\"><div class=\"strip first\">" << img
         << "</div><div class=\"strip second\">" << img << "</div><div class=\"strip third\">" << img
         << "</div></div>\n<figcaption>" << caption
         << "（下の帯は画面のいちばん下の行を拡大したもの）</figcaption></figure>\n";
    return html.str();
}

std::string backLink() { return "<p class=\"back-link\"><a href=\"#contents\">目次へ戻る</a></p>\n"; }

// A program's main menu and its chapters, where the template marks them.
std::string menuSection(const lesson::ProgramInfo& program, const std::vector<Chapter>& chapters) {
    const lesson::MenuOutline menu = program.outline();
    const std::string name(program.name);
    const std::string title(program.title);
    std::ostringstream html;
    html << screenFigure(name + "-menu.png", title + "のメインメニュー", title + "のメインメニュー", false);
    html << "<p>メインメニューで章の番号を入力し、Enter を押すと、その章が始まります。「"
         << escaped(trimmed(menu.items.back())) << "」でプログラムを終了します。</p>\n";
    for (const Chapter& c : chapters) {
        const std::string id = name + "-" + std::to_string(c.outline.item);
        html << "<section class=\"chapter\" id=\"" << id << "\">\n";
        html << "<h4>" << escaped(c.title) << "</h4>\n";
        if (!c.outline.goal.empty()) {
            html << "<p class=\"goal\"><span class=\"label\">めあて</span>";
            for (std::size_t g = 0; g < c.outline.goal.size(); ++g)
                html << (g ? "<br>" : "") << "<span class=\"line\">" << escaped(c.outline.goal[g])
                     << "</span>";
            html << "</p>\n";
        }
        const Topic& pictured = c.topics[c.pictured - 1];
        const std::string shown = pictured.number + escaped(pictured.text) + "の画面";
        html << screenFigure(pictureName(name, c.outline.item), escaped(c.title) + "の" + shown, shown, true);
        if (!c.heading.empty())
            html << "<p class=\"heading\">選択の行は見出し「" << escaped(c.heading)
                 << "」に続けて項目を示します。</p>\n";
        html << "<ul class=\"topics\">\n";
        for (std::size_t t = 0; t < c.topics.size(); ++t) {
            const Topic& topic = c.topics[t];
            html << "<li id=\"" << id << "-" << t + 1 << "\"><span class=\"number\">" << topic.number
                 << "</span><span class=\"name\">" << escaped(topic.text) << "</span>"
                 << (topic.fresh ? freshMark() : "") << "<span class=\"what\"><span class=\"kind "
                 << badge(topic.kind).cls << "\">" << badge(topic.kind).label << "</span>"
                 << escaped(topic.about) << "</span></li>\n";
        }
        html << "<li class=\"back\"><span class=\"number\">" << c.back.number << "</span>"
             << escaped(c.back.text) << " <span class=\"note\">メインメニューに戻る</span></li>\n";
        html << "</ul>\n" << backLink() << "</section>\n";
    }
    return html.str();
}

// The contents' entries for the programs: each program and each of its chapters.
std::string programContents(
    const std::vector<std::pair<const lesson::ProgramInfo*, std::vector<Chapter>>>& all,
    const Options& options) {
    std::ostringstream html;
    html << "<ul class=\"program-list\">\n";
    for (const auto& [program, chapters] : all) {
        const std::string name(program->name);
        html << "<li><a href=\"#" << name << "\">" << program->title << "（"
             << escaped(options.menuNames.at(name)) << "）</a><ul>\n";
        for (const Chapter& c : chapters)
            html << "<li><a href=\"#" << name << "-" << c.outline.item << "\">" << escaped(c.title)
                 << "</a></li>\n";
        html << "</ul></li>\n";
    }
    html << "</ul>\n";
    return html.str();
}

// Every topic that makes fresh problems, program by program.
std::string freshSection(
    const std::vector<std::pair<const lesson::ProgramInfo*, std::vector<Chapter>>>& all) {
    std::ostringstream html;
    html << "<table class=\"fresh-list\">\n<tr><th>プログラム</th><th>章</th><th>項目</th></tr>\n";
    for (const auto& [program, chapters] : all)
        for (const Chapter& c : chapters)
            for (const Topic& t : c.topics)
                if (t.fresh)
                    html << "<tr><td>" << program->title << "</td><td>" << escaped(c.title) << "</td><td>"
                         << t.number << escaped(t.text) << "</td></tr>\n";
    html << "</table>\n";
    return html.str();
}

// How each program is started: its menu entry and its command.
std::string startSection(const Options& options) {
    std::ostringstream html;
    html
        << "<table "
           "class=\"start stack\">\n<tr><th>プログラム</th><th>メニューでの名前</th><th>コマンド</th></tr>\n";
    for (const lesson::ProgramInfo& p : lesson::Programs()) {
        const auto name = options.menuNames.find(std::string(p.name));
        if (name == options.menuNames.end())
            throw std::runtime_error("no --menu-name for " + std::string(p.name));
        html << "<tr><td>" << p.title << "</td><td>" << escaped(name->second) << "</td><td><code>"
             << escaped(options.commandPrefix) << p.name << "</code></td></tr>\n";
    }
    html << "</table>\n";
    return html.str();
}

// The template with each mark "<!-- guide:WHAT -->" replaced by its section;
// every program's menu must have its mark, once.
std::string filled(std::string text, const std::map<std::string, std::string>& sections) {
    for (const auto& [what, section] : sections) {
        const std::string mark = "<!-- guide:" + what + " -->";
        const std::size_t at = text.find(mark);
        if (at == std::string::npos || text.find(mark, at + 1) != std::string::npos)
            throw std::runtime_error("the template needs the mark " + mark + " once");
        text.replace(at, mark.size(), section);
    }
    if (const std::size_t left = text.find("<!-- guide:"); left != std::string::npos)
        throw std::runtime_error("the template has a mark no section fills: " + text.substr(left, 40));
    return text;
}

int run(const Options& options) {
    std::ifstream in(options.templatePath);
    if (!in) throw std::runtime_error("cannot read " + options.templatePath);
    std::stringstream text;
    text << in.rdbuf();

    std::vector<std::pair<const lesson::ProgramInfo*, std::vector<Chapter>>> all;
    std::map<std::string, std::string> sections;
    std::ofstream pictures(options.picturesPath);
    for (const lesson::ProgramInfo& p : lesson::Programs()) {
        all.emplace_back(&p, chaptersOf(p));
        sections["menu " + std::string(p.name)] = menuSection(p, all.back().second);
        // A picture a line: its file, the program, the keys to it from the start.
        pictures << p.name << "-menu.png " << p.name << "\n";
        for (const Chapter& c : all.back().second)
            pictures << pictureName(p.name, c.outline.item) << " " << p.name << " " << c.outline.item
                     << " Enter " << c.pictured << " Enter" << steps(kPictureSteps) << "\n";
    }
    sections["contents"] = programContents(all, options);
    sections["fresh"] = freshSection(all);
    sections["start"] = startSection(options);
    std::ofstream out(options.htmlPath);
    out << filled(text.str(), sections);
    if (!out.flush() || !pictures.flush()) throw std::runtime_error("cannot write the guide");
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    Options options;
    std::vector<std::string> files;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if ((args[i] == "--command-prefix" || args[i] == "--menu-name") && i + 1 < args.size()) {
            const std::string& value = args[++i];
            if (args[i - 1] == "--command-prefix") {
                options.commandPrefix = value;
            } else if (const std::size_t eq = value.find('='); eq != std::string::npos) {
                options.menuNames[value.substr(0, eq)] = value.substr(eq + 1);
            } else {
                std::cerr << kUsage;
                return 2;
            }
        } else {
            files.push_back(args[i]);
        }
    }
    if (files.size() != 3) {
        std::cerr << kUsage;
        return 2;
    }
    options.templatePath = files[0];
    options.htmlPath = files[1];
    options.picturesPath = files[2];
    try {
        return run(options);
    } catch (const std::exception& e) {
        std::cerr << "guide: " << e.what() << "\n";
        return 1;
    }
}
