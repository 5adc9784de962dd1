// SPDX-License-Identifier: GPL-3.0-or-later
// A program's menus as its tables give them (kMainMenu and each Chapter), for
// the tests that go through them: a chapter's choice line, the number that
// leaves it, the main menu's exit. A topic added to a chapter's table moves
// its exit here, so no test that merely navigates or counts restates it.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "lesson/lesson.h"
#include "program_run.h"

namespace lesson::testing {

// The chapter a main-menu item opens; an item that opens none is a test's
// mistake.
template <class P>
const Chapter<P>& chapterAt(int item) {
    const Chapter<P>* chapter = P::kMainMenu.items.at(item - 1).chapter;
    if (!chapter) throw std::logic_error("main-menu item " + std::to_string(item) + " opens no chapter");
    return *chapter;
}

// That chapter's choice line, as its sub-menu draws it.
template <class P>
std::string choiceLine(int item) {
    return chapterAt<P>(item).ChoiceLine();
}

// The choice that leaves that chapter for the main menu: the one after its topics.
template <class P>
int chapterExit(int item) {
    return static_cast<int>(chapterAt<P>(item).topics.size()) + 1;
}

// The main menu's last item, which ends the program.
template <class P>
int menuExit() {
    return static_cast<int>(P::kMainMenu.items.size());
}

// What a main-menu item that opens no chapter reads: a spare item its number
// alone, the last item the exit. A chapter added in place of a spare item
// leaves every other item so.
template <class P>
std::string itemWithoutAChapter(int item) {
    return std::to_string(item) + (item == menuExit<P>() ? "　終了" : "　");
}

// The keys that type n and press Enter.
inline std::string typed(int n) { return typed(std::to_string(n)); }

// The keys that leave that chapter for the main menu, and the main menu's exit.
template <class P>
std::string leaveChapter(int item) {
    return typed(chapterExit<P>(item));
}
template <class P>
std::string leaveProgram() {
    return typed(menuExit<P>());
}

// An entry written against a menu's exit x: each "{ax+b}" (a and b optional,
// b signed) is that number, so "{x}.5" is half a step past the exit and
// "{2x}/2" the exit as a fraction.
inline std::string aroundExit(int x, std::string_view pattern) {
    std::string out;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] != '{') {
            out += pattern[i];
            continue;
        }
        const std::size_t close = pattern.find('}', i);
        const std::string_view term = pattern.substr(i + 1, close - i - 1);
        const std::size_t at = term.find('x');
        if (close == std::string_view::npos || at == std::string_view::npos)
            throw std::logic_error("not an exit term: " + std::string(pattern));
        const int a = at == 0 ? 1 : std::stoi(std::string(term.substr(0, at)));
        const int b = at + 1 == term.size() ? 0 : std::stoi(std::string(term.substr(at + 1)));
        out += std::to_string(a * x + b);
        i = close;
    }
    return out;
}

// The keys that open chapter item of P from the main menu and type each entry
// at its choice line, written against the chapter's exit (aroundExit).
template <class P>
std::string chapterKeys(int item, const std::vector<std::string>& entries) {
    std::string keys = typed(item);
    for (const std::string& entry : entries) keys += typed(aroundExit(chapterExit<P>(item), entry));
    return keys;
}

}  // namespace lesson::testing
