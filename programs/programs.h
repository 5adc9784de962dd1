// SPDX-License-Identifier: GPL-3.0-or-later
// The four programs: each row in a source of its own, which its executable
// links alone (an installed command carries its own program only); the table
// of all four is the replay tool's and the tests'. Adding a program is adding
// its row and its place in the table.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "lesson/lesson.h"

namespace lesson {

// A topic as its chapter's row gives it.
struct TopicOutline {
    std::string_view name;  // after its circled number on the choice line
    TopicKind kind = TopicKind::explanation;
    std::string_view about;  // what it shows, for the teacher
};

// A chapter as the main menu offers it, read from the program's tables.
struct ChapterOutline {
    int item = 0;                        // its number on the main menu
    std::vector<std::string_view> goal;  // none when it has no goal screen
    std::string_view prefix;             // its choice line's text before the first item
    std::vector<TopicOutline> topics;    // from item 1; the item after them leads back
    std::string choices;                 // its sub-menu's choice line, as drawn
};

// What a program's main menu offers: every item's text from item 1 (the
// last is the exit) and the chapters the items open.
struct MenuOutline {
    std::vector<std::string_view> items;
    std::vector<ChapterOutline> chapters;
};

struct ProgramInfo {
    std::string_view name;     // the executable's name and replay's argument
    std::string_view title;    // the window's title
    std::string_view subject;  // what it teaches, for --help
    std::unique_ptr<Lesson> (*make)(rt::Runtime& runtime);
    MenuOutline (*outline)();  // for the teacher's guide
};

// A row's make: the program P on the runtime.
template <class P>
std::unique_ptr<Lesson> Make(rt::Runtime& runtime) {
    return std::make_unique<P>(runtime);
}

// A row's outline: P's main menu and chapters.
template <class P>
MenuOutline Outline() {
    MenuOutline out;
    for (std::size_t i = 0; i < P::kMainMenu.items.size(); ++i) {
        const MenuItem<P>& item = P::kMainMenu.items[i];
        out.items.push_back(item.text);
        if (!item.chapter) continue;
        ChapterOutline chapter{.item = static_cast<int>(i) + 1,
                               .goal = item.chapter->goal,
                               .prefix = item.chapter->prefix,
                               .choices = item.chapter->ChoiceLine()};
        for (const Topic<P>& topic : item.chapter->topics)
            chapter.topics.push_back({topic.name, topic.kind, topic.about});
        out.chapters.push_back(std::move(chapter));
    }
    return out;
}

// Each program's row.
const ProgramInfo& KestrelProgram();
const ProgramInfo& PloverProgram();
const ProgramInfo& TernProgram();
const ProgramInfo& GrebeProgram();

std::span<const ProgramInfo> Programs();

// The program of that name, or nullptr.
const ProgramInfo* FindProgram(std::string_view name);

}  // namespace lesson
