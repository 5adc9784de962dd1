// SPDX-License-Identifier: GPL-3.0-or-later
// The command line, answered before any window opens: --help and --version
// on stdout with status 0, anything else a one-line usage on stderr with
// status 2; all without a display. And a program without a display says only
// its own why, not the Wayland library's line on XDG_RUNTIME_DIR.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "programs/command_line.h"
#include "programs/programs.h"
#include "programs/version.h"

namespace {

namespace fs = std::filesystem;

struct Answer {
    int status = -1;
    std::string out, err;
};

// Runs command with DISPLAY unset (or set to display), stdout and stderr apart;
// in English whatever the tester's locale (messages_test.sh has the others).
Answer run(const std::string& command, const char* display = nullptr) {
    const fs::path errFile =
        fs::path(::testing::TempDir()) / ("command_line_err_" + std::to_string(::getpid()));
    const std::string english = "env -u LC_ALL -u LC_MESSAGES -u LANGUAGE LANG=C.UTF-8 ";
    const std::string env =
        english + (display ? std::string("env -u WAYLAND_DISPLAY DISPLAY=") + display + " "
                           : "env -u WAYLAND_DISPLAY -u DISPLAY ");
    Answer a;
    FILE* p = popen((env + "timeout 60 " + command + " 2>" + errFile.string()).c_str(), "r");
    if (!p) return a;
    char buf[4096];
    for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) a.out.append(buf, n);
    const int raw = pclose(p);
    a.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    std::ifstream in(errFile);
    std::stringstream all;
    all << in.rdbuf();
    a.err = all.str();
    fs::remove(errFile);
    return a;
}

fs::path binDir() { return fs::path(REPLAY_PATH).parent_path(); }

int lines(const std::string& s) { return static_cast<int>(std::count(s.begin(), s.end(), '\n')); }

const char* const kCommands[] = {"kestrel", "plover", "tern", "grebe", "replay"};
// What each help names: a lesson's keys, and the key script's names.
const char* const kLessonKeys[] = {"0-9 - . /", "Enter", "any key", "F11", "fullscreen", "Ctrl+Q"};
const char* const kReplayKeys[] = {"Enter", "PageDown", "Escape", "Close", nullptr, nullptr};

TEST(CommandLine, HelpSaysWhatTheProgramIsAndItsKeys) {
    for (const char* name : kCommands) {
        // A display that does not exist: nothing tries to reach it.
        for (const char* display : {static_cast<const char*>(nullptr), ":999"}) {
            const Answer a = run((binDir() / name).string() + " --help", display);
            EXPECT_EQ(a.status, 0) << name << ": " << a.err;
            EXPECT_EQ(a.err, "") << name;
            EXPECT_EQ(a.out.rfind(std::string("usage: ") + name + " ", 0), 0u) << name << ": " << a.out;
            const bool lesson = std::string(name) != "replay";
            // The usage line names every option, as the man page does.
            if (lesson) {
                EXPECT_EQ(a.out.substr(0, a.out.find('\n')),
                          std::string("usage: ") + name + " [-h | --help | --version]");
            }
            for (const char* said : lesson ? kLessonKeys : kReplayKeys) {
                if (!said) continue;
                EXPECT_NE(a.out.find(said), std::string::npos) << name << " says nothing of " << said;
            }
        }
    }
    EXPECT_NE(run((binDir() / "tern").string() + " -h").out.find("Tern: equations in two unknowns"),
              std::string::npos);
}

TEST(CommandLine, VersionIsTheProjectsOne) {
    for (const char* name : kCommands) {
        const Answer a = run((binDir() / name).string() + " --version");
        EXPECT_EQ(a.status, 0) << name;
        EXPECT_EQ(a.out, std::string(name) + " " + lesson::kVersion + "\n");
        EXPECT_EQ(a.err, "") << name;
    }
}

TEST(CommandLine, AnAnswerStdoutCannotTakeFailsWithALine) {
    for (const char* name : kCommands) {
        for (const char* option : {"--help", "--version"}) {
            const Answer a = run((binDir() / name).string() + " " + option + " >/dev/full");
            const std::string what = std::string(name) + " " + option;
            EXPECT_EQ(a.status, 1) << what;
            EXPECT_EQ(lines(a.err), 1) << what << ": " << a.err;
            EXPECT_EQ(a.err.rfind(std::string(name) + ": cannot write to standard output (", 0), 0u)
                << what << ": " << a.err;
        }
    }
}

// The keys --help names: each key of its left column ("0-9" as 0 and 9) and
// each key its lines name beside (Delete, Shift, Ctrl, Alt, Windows).
std::set<std::string> keysOfHelp() {
    std::set<std::string> keys;
    std::istringstream help{std::string(lesson::kKeysHelp)};
    constexpr std::size_t kColumn = 15;  // where the lines' texts begin
    for (std::string line; std::getline(help, line);) {
        if (!line.starts_with("  ")) continue;
        std::istringstream key(line.substr(0, kColumn)), text(line.substr(std::min(kColumn, line.size())));
        for (std::string word; key >> word;) {
            if (word == "any" || word == "key") continue;
            if (word == "0-9") {
                keys.insert({"0", "9"});
            } else {
                keys.insert(word);
            }
        }
        for (std::string word; text >> word;) {
            std::erase_if(word, [](char c) { return c == '(' || c == ')' || c == ','; });
            if (!word.empty() && word[0] >= 'A' && word[0] <= 'Z') keys.insert(word);
        }
    }
    return keys;
}

// Each man page, English and Japanese, lists under its keys' heading every
// key --help lists.
TEST(CommandLine, TheManPagesListTheKeysAsHelpDoes) {
    const std::set<std::string> keys = keysOfHelp();
    ASSERT_TRUE(keys.contains("Backspace") && keys.contains("Delete") && keys.contains("/")) << keys.size();
    int pages = 0;
    for (const fs::path& dir : {fs::path(MAN_DIR), fs::path(MAN_DIR) / "ja"})
        for (const fs::directory_entry& page : fs::directory_iterator(dir)) {
            if (page.path().extension() != ".1") continue;
            ++pages;
            std::ifstream in(page.path());
            std::string text(std::istreambuf_iterator<char>(in), {});
            for (std::size_t at; (at = text.find("\\-")) != std::string::npos;) text.replace(at, 2, "-");
            const std::size_t from = std::min(text.find(".SH KEYS"), text.find(".SH キー"));
            ASSERT_NE(from, std::string::npos) << page.path() << " has no keys";
            const std::string section = text.substr(from, text.find(".SH ", from + 1) - from);
            for (const std::string& key : keys)
                EXPECT_NE(section.find(key), std::string::npos) << page.path() << " does not list " << key;
        }
    EXPECT_EQ(pages, 2 * static_cast<int>(std::size(lesson::Programs())));
}

TEST(CommandLine, AnyOtherArgumentGetsAOneLineUsage) {
    const fs::path scratch = fs::path(::testing::TempDir()) / ("usage_" + std::to_string(::getpid()));
    fs::create_directories(scratch / "folder");
    std::ofstream(scratch / "file") << "1 Enter\n";
    std::ofstream(scratch / "unknown") << "PageDown F11\n";
    ASSERT_EQ(::mkfifo((scratch / "fifo").c_str(), 0600), 0);
    // Past the most a keys file may hold, without writing it (a hole).
    std::ofstream(scratch / "huge").close();
    fs::resize_file(scratch / "huge", (16u << 20) + 1);
    const std::string folder = (scratch / "folder").string(), file = (scratch / "file").string();
    const std::string keysFile = "kestrel --keys-file ";
    struct Case {
        const char* name;
        std::string args;
        std::string says = "";  // what the line says besides the usage
    } cases[] = {
        {"kestrel", "--bogus", "unknown argument \"--bogus\""},
        {"plover", "extra"},
        // Each option known, but only one at a time.
        {"tern", "--help --version", "one option at a time, not \"--help\" and \"--version\""},
        {"kestrel", "-h --help", "one option at a time"},
        {"kestrel", "--version --version", "one option at a time"},
        {"kestrel", "--help --version --bogus", "unknown argument \"--bogus\""},
        {"grebe", "-v"},
        {"kestrel", "--version x", "unknown argument \"x\""},
        {"kestrel", "--"},
        // The box's process's own option is the program's only as it starts its box.
        {"kestrel", "--message-box-of-its-program Kestrel why なぜ",
         "unknown argument \"--message-box-of-its-program\""},
        {"replay", "--bogus"},
        {"replay", "kestrel --seed"},
        {"replay", ""},
        {"replay", "nosuchprogram"},
        // What replay cannot read, and anything beside --help or --version.
        {"replay", "--seed abc"},
        {"replay", "kestrel --seed abc"},
        {"replay", "kestrel --seed 7x"},
        {"replay", "kestrel --seed 99999999999"},
        // A seed has one spelling: both ends of the generator's range alike.
        {"replay", "kestrel --seed -1", "--seed takes a whole number from 0 to 4294967295"},
        {"replay", "kestrel --seed 4294967296", "--seed takes a whole number from 0 to 4294967295"},
        {"replay", "kestrel --seed +1"},
        // An option once: a second never silently wins or adds up.
        {"replay", "kestrel --seed 1 --seed 1", "--seed given twice"},
        {"replay", "kestrel --keys 1 --keys Enter", "--keys given twice"},
        {"replay", "kestrel --trace " + file + " --trace " + file, "--trace given twice"},
        {"replay", "--text x --at 1,2 --at 3,4", "--at given twice"},
        {"replay", "kestrel --keys 1 --keys-file " + file, "--keys and --keys-file given together"},
        {"replay", keysFile + file + " --keys 1", "--keys-file and --keys given together"},
        {"replay", "--text x --prompt y", "--text and --prompt given together"},
        // An empty path names no file.
        {"replay", "kestrel --trace ''", "--trace takes a path, not \"\""},
        {"replay", "kestrel --png ''", "--png takes a path, not \"\""},
        {"replay", "kestrel --topics ''", "--topics takes a path, not \"\""},
        {"replay", "kestrel --keys-file ''", "--keys-file takes a path, not \"\""},
        {"replay", "kestrel --clock 99:99:99"},
        {"replay", "kestrel --clock 1a:00:00"},
        {"replay", "--text x --at 1,2,3"},
        {"replay", "--text x --colour red"},
        {"replay", "--text x --colour 16"},  // no such palette entry
        {"replay", "--version garbage"},
        {"replay", "--help x"},
        {"replay", "kestrel --help"},
        // Refused before the run: keys that are no file, pictures where a file is.
        {"replay", "kestrel --keys-file " + folder, "--keys-file takes a file, not the folder"},
        {"replay", "kestrel --keys-file " + folder + "/none", "cannot read the keys file"},
        // Only a regular file: a device or a pipe may never end; a read that
        // fails is said, not taken for no keys; a file past the bound is refused.
        {"replay", keysFile + "/dev/zero", "--keys-file takes a regular file, not \"/dev/zero\""},
        {"replay", keysFile + (scratch / "fifo").string(), "--keys-file takes a regular file"},
        {"replay", keysFile + "/proc/self/mem", "cannot read the keys file \"/proc/self/mem\": "},
        {"replay", keysFile + (scratch / "huge").string(), "is larger than 16 MB"},
        {"replay", "kestrel --keys-file " + file + " --png " + file, "--png takes a folder, not the file"},
        {"replay", "kestrel --png " + file + "/below", "cannot make the folder"},
        // Key tokens that name no key: a mistyped name is refused, not typed.
        {"replay", "kestrel --keys '1 enter'", "unknown key \"enter\""},
        {"replay", "kestrel --keys '1 Return'", "unknown key \"Return\""},
        {"replay", "kestrel --keys '12 Enter'", "unknown key \"12\""},
        {"replay", "kestrel --keys 'PageDown F11'", "unknown key \"F11\""},
        {"replay", keysFile + (scratch / "unknown").string(), "unknown key \"F11\""},
        // Files written later, each named: no folder for them, a folder for a file.
        {"replay", "kestrel --trace " + folder, "--trace takes a file, not the folder \"" + folder + "\""},
        {"replay", "kestrel --topics " + folder, "--topics takes a file, not the folder \"" + folder + "\""},
        {"replay", "kestrel --trace " + folder + "/none/trace",
         "cannot write the trace file \"" + folder + "/none/trace\": no folder"},
        // Nothing is written before the last argument is checked: not the
        // file the trace would go to, nor the pictures' new folder.
        {"replay", "nosuchprogram --trace " + file + " --png " + folder + "/new", "unknown program"},
        {"replay", "kestrel --trace " + file + " --png " + folder + "/new --keys Retrun", "unknown key"},
    };
    for (const Case& c : cases) {
        const Answer a = run((binDir() / c.name).string() + " " + c.args);
        const std::string what = std::string(c.name) + " " + c.args;
        EXPECT_EQ(a.status, 2) << what;
        EXPECT_EQ(a.out, "") << what;
        EXPECT_EQ(lines(a.err), 1) << what << ": " << a.err;
        EXPECT_NE(a.err.find(std::string("usage: ") + c.name), std::string::npos) << what << ": " << a.err;
        EXPECT_NE(a.err.find(c.says), std::string::npos) << what << ": " << a.err;
    }
    // The file the pictures were refused for is as it was, and no picture was made.
    std::ifstream kept(file);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "1 Enter\n");
    EXPECT_TRUE(fs::is_empty(scratch / "folder"));
    fs::remove_all(scratch);
}

TEST(CommandLine, ReplaySaysWhichWriteFailedAndFails) {
    const fs::path scratch = fs::path(::testing::TempDir()) / ("writes_" + std::to_string(::getpid()));
    // A picture's name taken by a folder: the picture cannot be written there.
    fs::create_directories(scratch / "pictures" / "0001.png");
    struct Case {
        std::string args, says;
    } cases[] = {
        {"--trace /dev/full", "cannot write the trace file \"/dev/full\""},
        {"--topics /dev/full", "cannot write the topics file \"/dev/full\""},
        {"--png " + (scratch / "pictures").string(),
         "cannot write the picture \"" + (scratch / "pictures" / "0001.png").string() + "\""},
    };
    for (const Case& c : cases) {
        const Answer a = run((binDir() / "replay").string() + " kestrel --keys '1 Enter' " + c.args);
        EXPECT_EQ(a.status, 1) << c.args;
        EXPECT_EQ(lines(a.err), 1) << c.args << ": " << a.err;
        EXPECT_EQ(a.err.rfind("replay: " + c.says, 0), 0u) << c.args << ": " << a.err;
    }
    fs::remove_all(scratch);
}

// The seed's range is the generator's, each end taken as any other seed:
// the top one is a seed of its own, not the default.
TEST(CommandLine, ReplayTakesEverySeedOfTheGeneratorsRange) {
    const fs::path trace = fs::path(::testing::TempDir()) / ("seed_" + std::to_string(::getpid()));
    // Into a drill far enough for its random problem to show.
    std::string keys = "3 Enter 3 Enter";
    for (int i = 0; i < 30; ++i) keys += " a";
    std::map<std::string, std::string> traces;
    for (const char* seed : {"0", "1", "4294967295"}) {
        const Answer a = run((binDir() / "replay").string() + " kestrel --seed " + seed + " --keys '" + keys +
                             "' --trace " + trace.string());
        EXPECT_EQ(a.status, 0) << seed << ": " << a.err;
        std::ifstream in(trace);
        traces[seed] = std::string(std::istreambuf_iterator<char>(in), {});
    }
    EXPECT_NE(traces["1"], traces["4294967295"]);
    fs::remove(trace);
}

TEST(CommandLine, AnUnknownArgumentIsQuotedShortAndAsValidText) {
    const std::string longest(lesson::kShownArgumentChars, 'a');
    const auto kana = [](std::size_t n) {
        std::string s;
        for (std::size_t i = 0; i < n; ++i) s += "あ";
        return s;
    };
    struct Case {
        std::string arg, shown;
    } cases[] = {
        {"--bogus", "\"--bogus\""},
        {"", "\"\""},
        {"日本語", "\"日本語\""},
        {longest, "\"" + longest + "\""},
        {longest + "b", "\"" + longest + "...\""},
        {std::string(120000, 'x'), "\"" + std::string(lesson::kShownArgumentChars, 'x') + "...\""},
        // Forty characters of several bytes each, whole.
        {kana(50), "\"" + kana(lesson::kShownArgumentChars) + "...\""},
        // Bytes that are not UTF-8: a lone continuation, a cut sequence, an
        // overlong form, a surrogate, past U+10FFFF; control characters; a backslash.
        {"a\x80"
         "b",
         "\"a\\x80b\""},
        {"\xe3\x81", "\"\\xe3\\x81\""},
        {"\xc0\xaf", "\"\\xc0\\xaf\""},
        {"\xed\xa0\x80", "\"\\xed\\xa0\\x80\""},
        {"\xf4\x90\x80\x80", "\"\\xf4\\x90\\x80\\x80\""},
        {"tab\there\n", "\"tab\\x09here\\x0a\""},
        {"a\\b", "\"a\\\\b\""},
    };
    for (const Case& c : cases) EXPECT_EQ(lesson::QuotedArgument(c.arg), c.shown) << c.arg.substr(0, 60);

    // On the command line: one short line whatever the argument.
    for (const char* name : {"kestrel", "replay"}) {
        const Answer a =
            run((binDir() / name).string() + " " + std::string(120000, 'x') + "$(printf '\\377')");
        EXPECT_EQ(a.status, 2) << name;
        EXPECT_EQ(lines(a.err), 1) << name;
        EXPECT_LT(a.err.size(), 300u) << name << ": " << a.err.substr(0, 300);
        EXPECT_NE(a.err.find(std::string(lesson::kShownArgumentChars, 'x') + "...\""), std::string::npos)
            << name << ": " << a.err.substr(0, 300);
    }
}

TEST(CommandLine, NamesTheCommandAsItWasStarted) {
    // Installed under another name, the answers use that name.
    const fs::path dir = fs::path(::testing::TempDir()) / ("renamed_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    fs::create_symlink(binDir() / "kestrel", dir / "ichiji-kestrel");
    const Answer version = run((dir / "ichiji-kestrel").string() + " --version");
    EXPECT_EQ(version.out, std::string("ichiji-kestrel ") + lesson::kVersion + "\n");
    const Answer help = run((dir / "ichiji-kestrel").string() + " --help");
    EXPECT_EQ(help.out.rfind("usage: ichiji-kestrel ", 0), 0u) << help.out;
    const Answer wrong = run((dir / "ichiji-kestrel").string() + " --bogus");
    EXPECT_NE(wrong.err.find("usage: ichiji-kestrel "), std::string::npos) << wrong.err;
    fs::remove_all(dir);
}

// What the tools read a program's menus by: replay --topics names the main
// menu's items (its exit the last) and each chapter with its topics, as the
// tables give them, before any key.
TEST(CommandLine, ReplayTopicsNameTheMenuAndItsChaptersFromTheTables) {
    const fs::path file = fs::path(::testing::TempDir()) / ("topics_" + std::to_string(::getpid()));
    for (const lesson::ProgramInfo& program : lesson::Programs()) {
        const std::string name(program.name);
        const Answer a = run(std::string(REPLAY_PATH) + " " + name + " --topics " + file.string());
        ASSERT_EQ(a.status, 0) << name << ": " << a.err;
        const lesson::MenuOutline menu = program.outline();
        std::string expected = "menu " + std::to_string(menu.items.size()) + "\n";
        for (const lesson::ChapterOutline& c : menu.chapters)
            expected += "chapter " + std::to_string(c.item) + " " + std::to_string(c.topics.size()) + "\n";
        std::ifstream in(file);
        std::stringstream got;
        got << in.rdbuf();
        EXPECT_EQ(got.str(), expected) << name;
    }
    fs::remove(file);
}

TEST(CommandLine, WithoutADisplayOnlyTheProgramsOwnMessage) {
    for (const char* runtimeDir : {"-u XDG_RUNTIME_DIR", "XDG_RUNTIME_DIR=relative"}) {
        const Answer a =
            run(std::string("env -u SDL_VIDEODRIVER ") + runtimeDir + " " + (binDir() / "kestrel").string());
        EXPECT_EQ(a.status, 1) << runtimeDir;
        EXPECT_EQ(a.err.find("XDG_RUNTIME_DIR"), std::string::npos) << runtimeDir << ": " << a.err;
        EXPECT_NE(a.err.find("no display"), std::string::npos) << runtimeDir << ": " << a.err;
    }
}

}  // namespace
