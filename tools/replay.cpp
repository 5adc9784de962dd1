// SPDX-License-Identifier: GPL-3.0-or-later
// Runs a program, or one text, headless: keys from a script, a fixed seed and
// clock, a picture of the screen at every wait and a trace of every drawing
// operation. Tests and reviewers rely on this interface.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <new>
#include <optional>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/engine.h"
#include "programs/command_line.h"
#include "programs/programs.h"
#include "programs/version.h"
#include "runtime/headless.h"
#include "runtime/keys.h"

namespace {

namespace fs = std::filesystem;

const char* kUsage =
    "usage: replay PROGRAM [--seed N] [--clock HH:MM:SS] [--keys \"TOKENS\"] [--keys-file FILE]\n"
    "                      [--png DIR] [--trace FILE] [--topics FILE]\n"
    "       replay --text \"MATHS TEXT\" [--at X,Y] [--colour C] [--png DIR] [--trace FILE]\n"
    "       replay --prompt \"TEXT\" [--at X,Y] [--png DIR] [--trace FILE]\n"
    "       replay --help | --version\n";

const char* kShortUsage =
    "usage: replay PROGRAM [OPTION]... | --text TEXT | --prompt TEXT (replay --help for more)";

// The key names a script may use, from the one table the window shares,
// in lines of at most 80 characters.
std::string keyNames() {
    std::string names = "Key names:", line = names;
    for (const rt::NamedKey& k : rt::namedKeys()) {
        const std::string next = " " + std::string(k.name) + ",";
        if (line.size() + next.size() > 80) {
            names += "\n";
            line.clear();
        }
        names += next;
        line += next;
    }
    names.back() = '.';
    return names + "\n";
}

void help() {
    std::cout << kUsage
              << "\nRuns a lesson program, or draws one text, without a window: keys from a script,\n"
                 "a fixed clock and seed, a picture of the screen each time the program waits\n"
                 "for the pupil (--png) and a line per drawing operation (--trace).\n"
                 "PROGRAM is kestrel, plover, tern or grebe. Keys are blank-separated tokens:\n"
                 "a single character, one of the key names below, or Close (the window's close\n"
                 "button); any other token is refused. When they run out the program ends as if\n"
                 "its window were closed. --keys-file reads the keys from a regular file instead.\n"
                 "--seed takes 0 to 4294967295. Each option is given at most once.\n"
                 "--topics FILE writes a line \"menu N\" (the main menu's N items, the last its\n"
                 "exit), a line \"chapter C N\" for each chapter the menu offers (N topics) and\n"
                 "\"topic C I\" as each topic begins.\n"
              << keyNames();
}

// Draws one text on a cleared screen, then ends.
class OneText : public lesson::Engine {
public:
    OneText(rt::Runtime& r, std::string text, bool prompt, float x, float y, rt::Colour colour)
        : Engine(r, "replay"), text_(std::move(text)), prompt_(prompt), x_(x), y_(y), colour_(colour) {}

    int Run() {
        return Engine::Run([this] { Draw(); });
    }

private:
    void Draw() {
        Rt().cls();
        const lesson::PenText text{.text = text_, .at = {x_, y_}, .colour = colour_};
        if (prompt_)
            DrawPromptText(text);
        else
            DrawMathText(text);
    }

    std::string text_;
    bool prompt_;
    float x_, y_;
    rt::Colour colour_;
};

[[noreturn]] void usage(const std::string& problem) {
    std::cerr << "replay: " << problem << "; " << kShortUsage << "\n";
    std::exit(2);
}

// The whole of s as a whole number in [least, most], or nothing.
std::optional<int> wholeNumber(const std::string& s, int least, int most) {
    int n = 0;
    const char* end = s.data() + s.size();
    const auto [at, error] = std::from_chars(s.data(), end, n);
    if (s.empty() || error != std::errc() || at != end || n < least || n > most) return std::nullopt;
    return n;
}

// A seed: the whole of s as a number the generator takes, 0 to 4294967295
// (no sign, so that no seed has two spellings), or nothing.
std::optional<std::uint32_t> seedNumber(const std::string& s) {
    std::uint32_t n = 0;
    const char* end = s.data() + s.size();
    const auto [at, error] = std::from_chars(s.data(), end, n);
    if (s.empty() || error != std::errc() || at != end) return std::nullopt;
    return n;
}

// HH:MM:SS of a day, two digits each.
bool isClock(const std::string& s) {
    if (s.size() != 8 || s[2] != ':' || s[5] != ':') return false;
    for (std::size_t i : {0, 1, 3, 4, 6, 7})
        if (s[i] < '0' || s[i] > '9') return false;
    return wholeNumber(s.substr(0, 2), 0, 23) && wholeNumber(s.substr(3, 2), 0, 59) &&
           wholeNumber(s.substr(6, 2), 0, 59);
}

// The most a keys file may hold: far more keys than any run takes, and a
// bound on what is read whatever the file claims.
constexpr std::size_t kMostKeysFileBytes = 16 << 20;

// The keys of a file, read whole before the run. Only a regular file is
// taken (a device or a pipe may never end); a folder, a file that cannot be
// opened or read, or one past kMostKeysFileBytes is refused as a usage error
// rather than taken for no keys.
std::string keysFile(const std::string& path) {
    std::error_code ec;
    if (fs::is_directory(path, ec))
        usage("--keys-file takes a file, not the folder " + lesson::QuotedArgument(path));
    // Not blocking on a FIFO's open: it is refused below either way.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        usage("cannot read the keys file " + lesson::QuotedArgument(path) + ": " + std::strerror(errno));
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        usage("--keys-file takes a regular file, not " + lesson::QuotedArgument(path));
    }
    std::string text;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            const int why = errno;
            ::close(fd);
            usage("cannot read the keys file " + lesson::QuotedArgument(path) + ": " + std::strerror(why));
        }
        if (n == 0) break;
        text.append(buffer, static_cast<std::size_t>(n));
        if (text.size() > kMostKeysFileBytes) {
            ::close(fd);
            usage("the keys file " + lesson::QuotedArgument(path) + " is larger than " +
                  std::to_string(kMostKeysFileBytes >> 20) + " MB");
        }
    }
    ::close(fd);
    return text;
}

// Why a file could not be written at path, or "" when it could, asked of
// the system without writing it: the file's own permission, or its folder's
// for a new file.
std::string unwritable(const std::string& path) {
    std::error_code ec;
    const fs::path folder = fs::path(path).has_parent_path() ? fs::path(path).parent_path() : fs::path(".");
    const bool exists = fs::exists(path, ec);
    if (!exists && !fs::is_directory(folder, ec))
        return "no folder " + lesson::QuotedArgument(folder.string());
    if (access(exists ? path.c_str() : folder.c_str(), W_OK) != 0) return std::strerror(errno);
    return "";
}

// What the command line asks for. Its fields are set by readArguments and
// read by the run.
struct Arguments {
    std::string program, text, keys, pngDir, tracePath, topicsPath, clock = "00:00:00";
    bool haveText = false, prompt = false, haveSeed = false;
    int seed = 0;
    rt::Colour colour = rt::Colour::black;
    float atX = 100, atY = 100;
};

// The option a, once given: a second time, or --keys beside --keys-file,
// is a usage error rather than one silently winning or adding up. given
// holds each kind of option given so far and its spelling.
void once(std::map<std::string, std::string>& given, const std::string& a) {
    // --text and --prompt each give the one text; --keys and --keys-file the keys.
    const std::string kind = a == "--prompt" ? "--text" : a == "--keys-file" ? "--keys" : a;
    const auto [first, fresh] = given.emplace(kind, a);
    if (fresh) return;
    if (first->second != a) usage(first->second + " and " + a + " given together");
    usage(a + " given twice");
}

// The value of a path option: an empty path names no file.
const std::string& path(const std::string& option, const std::string& value) {
    if (value.empty()) usage(option + " takes a path, not \"\"");
    return value;
}

// The arguments after --help and --version, each checked on its own: a
// mistake ends the run as a usage error.
Arguments readArguments(const std::vector<std::string>& args) {
    Arguments to;
    std::map<std::string, std::string> given;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&]() -> const std::string& {
            if (i + 1 >= args.size()) usage(a + " needs a value");
            return args[++i];
        };
        if (a.starts_with("--")) once(given, a);
        if (a == "--seed") {
            const std::optional<std::uint32_t> n = seedNumber(value());
            if (!n)
                usage("--seed takes a whole number from 0 to 4294967295, not " +
                      lesson::QuotedArgument(args[i]));
            to.seed = static_cast<int>(*n);  // the generator takes it back as the same 32 bits
            to.haveSeed = true;
        } else if (a == "--clock") {
            to.clock = value();
            if (!isClock(to.clock))
                usage("--clock takes a time of day HH:MM:SS, not " + lesson::QuotedArgument(to.clock));
        } else if (a == "--keys") {
            to.keys = value();
        } else if (a == "--keys-file") {
            to.keys = keysFile(path(a, value()));
        } else if (a == "--png") {
            to.pngDir = path(a, value());
        } else if (a == "--trace") {
            to.tracePath = path(a, value());
        } else if (a == "--topics") {
            to.topicsPath = path(a, value());
        } else if (a == "--text" || a == "--prompt") {
            to.text = value();
            to.haveText = true;
            to.prompt = a == "--prompt";
        } else if (a == "--at") {
            int used = 0;
            const std::string& at = value();
            if (std::sscanf(at.c_str(), "%f,%f%n", &to.atX, &to.atY, &used) != 2 ||
                static_cast<std::size_t>(used) != at.size())
                usage("--at takes X,Y, not " + lesson::QuotedArgument(at));
        } else if (a == "--colour") {
            const std::optional<int> n = wholeNumber(value(), 0, 15);
            if (!n)
                usage("--colour takes a palette number from 0 to 15, not " + lesson::QuotedArgument(args[i]));
            to.colour = rt::paletteEntry(*n);
        } else if (a == "-h" || a == "--help" || a == "--version") {
            usage(a + " takes no other argument");
        } else if (!a.empty() && a[0] != '-' && to.program.empty()) {
            to.program = a;
        } else {
            usage("unknown argument " + lesson::QuotedArgument(a));
        }
    }
    return to;
}

// The arguments checked together, before anything is written: a mistake
// leaves the files and folders named as they were. The program asked for
// (nullptr for a text) and the keys, as the runtime takes them.
std::pair<const lesson::ProgramInfo*, std::vector<std::string>> checked(const Arguments& a) {
    if (a.haveText == !a.program.empty()) usage("name a program or give --text/--prompt");
    const lesson::ProgramInfo* info = nullptr;
    if (!a.haveText && !(info = lesson::FindProgram(a.program)))
        usage("unknown program " + lesson::QuotedArgument(a.program));
    std::vector<std::string> keys = rt::HeadlessRuntime::splitKeys(a.keys);
    for (const std::string& token : keys)
        if (!rt::HeadlessRuntime::isKey(token))
            usage("unknown key " + lesson::QuotedArgument(token) + " (the key names: replay --help)");
    std::error_code ec;
    if (!a.pngDir.empty() && fs::exists(a.pngDir, ec) && !fs::is_directory(a.pngDir, ec))
        usage("--png takes a folder, not the file " + lesson::QuotedArgument(a.pngDir));
    for (const auto& [option, path] :
         {std::pair{"--trace", &a.tracePath}, std::pair{"--topics", &a.topicsPath}}) {
        if (path->empty()) continue;
        if (fs::is_directory(*path, ec))
            usage(std::string(option) + " takes a file, not the folder " + lesson::QuotedArgument(*path));
        if (const std::string why = unwritable(*path); !why.empty())
            usage(std::string("cannot write the ") + (option + 2) + " file " + lesson::QuotedArgument(*path) +
                  ": " + why);
    }
    return {info, std::move(keys)};
}

// The files a run writes besides its pictures, open from before the run to
// after it: the topics and the trace, each only when asked for.
struct Outputs {
    std::ofstream topics, trace;
    // Opens those asked for; one that cannot be is a usage error.
    void open(const Arguments& a) {
        for (const auto& [what, path, out] :
             {std::tuple{"topics", &a.topicsPath, &topics}, std::tuple{"trace", &a.tracePath, &trace}}) {
            if (path->empty()) continue;
            errno = 0;
            out->open(*path);
            if (!*out)
                usage(std::string("cannot write the ") + what + " file " + lesson::QuotedArgument(*path) +
                      ": " + std::strerror(errno));
        }
    }
    // Closes them; whether all they were given was written (a full disk, a
    // folder made read-only meanwhile), saying why not.
    bool close(const Arguments& a) {
        bool written = true;
        for (const auto& [what, path, out] :
             {std::tuple{"topics", &a.topicsPath, &topics}, std::tuple{"trace", &a.tracePath, &trace}}) {
            if (path->empty()) continue;
            errno = 0;
            out->close();
            if (!*out) {
                std::cerr << "replay: cannot write the " << what << " file " << lesson::QuotedArgument(*path)
                          << (errno ? std::string(": ") + std::strerror(errno) : "") << "\n";
                written = false;
            }
        }
        return written;
    }
};

// Runs the program, or draws the text, on the runtime; its exit status.
int runOn(rt::HeadlessRuntime& runtime, const Arguments& a, const lesson::ProgramInfo* info,
          std::ofstream& topics) {
    if (a.haveText) {
        OneText one(runtime, a.text, a.prompt, a.atX, a.atY, a.colour);
        if (a.haveSeed) one.OverrideSeed(a.seed);
        return one.Run();
    }
    // What the tools leave a program by, so that none restates it.
    if (topics.is_open()) topics << "menu " << info->outline().items.size() << '\n';
    const std::unique_ptr<lesson::Lesson> lessons = info->make(runtime);
    if (a.haveSeed) lessons->OverrideSeed(a.seed);
    return lessons->Run();
}

int run(const std::vector<std::string>& args) {
    // --help and --version answer alone, as the programs' do.
    if (args.size() == 1 && (args[0] == "-h" || args[0] == "--help")) {
        help();
        return (std::cout.flush(), lesson::ClosedStandardOutput("replay", 0, std::cerr));
    }
    if (args.size() == 1 && args[0] == "--version") {
        std::cout << "replay " << lesson::kVersion << "\n";
        return (std::cout.flush(), lesson::ClosedStandardOutput("replay", 0, std::cerr));
    }
    const Arguments a = readArguments(args);
    auto [info, keys] = checked(a);
    // The pictures' folder is there before the run, not found wanting at its first picture.
    std::error_code ec;
    if (!a.pngDir.empty() && (fs::create_directories(a.pngDir, ec), ec))
        usage("cannot make the folder " + lesson::QuotedArgument(a.pngDir) + ": " + ec.message());
    rt::HeadlessRuntime::Options options;
    options.keys = std::move(keys);
    options.clock = a.clock;
    options.pngDir = a.pngDir;
    Outputs outputs;
    outputs.open(a);
    if (!a.topicsPath.empty()) options.topics = &outputs.topics;
    rt::HeadlessRuntime runtime(options);
    if (!a.tracePath.empty()) runtime.setTrace(&outputs.trace);
    const int status = runOn(runtime, a, info, outputs.topics);
    runtime.finish();
    // A write that failed fails the run: its pictures or lines are not all there.
    bool written = outputs.close(a);
    if (!runtime.unwrittenPicture().empty()) {
        std::cerr << "replay: cannot write the picture " << lesson::QuotedArgument(runtime.unwrittenPicture())
                  << "\n";
        written = false;
    }
    return written ? status : 1;
}

}  // namespace

int main(int argc, char** argv) {
    // A missing face or no memory for the picture ends the run with a message
    // and status 1, never an abort.
    try {
        return run(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::bad_alloc&) {
        std::cerr << "replay: out of memory\n";
        return 1;
    } catch (const std::exception& e) {
        std::cerr << "replay: " << e.what() << "\n";
        return 1;
    }
}
