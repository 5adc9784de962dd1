// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/headless.h"

#include <cstdio>
#include <filesystem>
#include <ostream>

#include "runtime/keys.h"

namespace rt {

// Runs a program without a window, feeding it a script of key tokens and writing a PNG of the
// canvas into pngDir_ at each wait and at finish, numbered in order. beginWait opens the key
// supply: before the first wait inkey hands out nothing, and afterwards it hands one token per
// call. The atWait_ hook runs just before each wait's picture. Trace lines go to trace(), and
// chapter and topic lines go to topics_, each only where that stream is set.
HeadlessRuntime::HeadlessRuntime(Options options)
    : CanvasRuntime(options.scale),
      keys_(options.keys.begin(), options.keys.end()),
      clock_(std::move(options.clock)),
      pngDir_(std::move(options.pngDir)),
      topics_(options.topics),
      atWait_(std::move(options.atWait)) {
    if (!pngDir_.empty()) std::filesystem::create_directories(pngDir_);
}

// Runs of spaces, tabs, CR and LF only separate tokens and never yield an empty one: "A  Enter\n"
// gives {"A", "Enter"}.
std::vector<std::string> HeadlessRuntime::splitKeys(std::string_view script) {
    std::vector<std::string> out;
    std::size_t i = 0;
    while (i < script.size()) {
        while (i < script.size() &&
               (script[i] == ' ' || script[i] == '\n' || script[i] == '\t' || script[i] == '\r'))
            ++i;
        std::size_t j = i;
        while (j < script.size() && script[j] != ' ' && script[j] != '\n' && script[j] != '\t' &&
               script[j] != '\r')
            ++j;
        if (j > i) out.emplace_back(script.substr(i, j - i));
        i = j;
    }
    return out;
}

// "Close" gives an empty key, a named key gives its text, and any other token is returned as
// typed.
std::string HeadlessRuntime::keyOf(const std::string& token) {
    if (token == "Close") return "";
    if (const auto text = namedKeyText(token)) return std::string(*text);
    return token;
}

bool HeadlessRuntime::isKey(std::string_view token) {
    if (token == "Close" || namedKeyText(token)) return true;
    if (token.empty()) return false;
    // One UTF-8 sequence: its lead byte's length, continuation bytes after.
    const auto lead = static_cast<unsigned char>(token[0]);
    // Lead byte 0xC3 gives 2, so a two-byte token passes if its second byte is 10xxxxxx; a stray
    // continuation lead gives 0, which no non-empty token matches.
    const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    if (token.size() != length) return false;
    for (std::size_t i = 1; i < length; ++i)
        if ((static_cast<unsigned char>(token[i]) & 0xC0) != 0x80) return false;
    return true;
}

std::string HeadlessRuntime::inkey() {
    // Keys are handed out only while the program waits for the pupil, so a
    // loop that empties the key buffer cannot swallow the script.
    throwKept();
    if (!waiting_) return "";
    // "Close" is not popped, so it and every later call throw WindowClosed.
    if (keys_.empty() || keys_.front() == "Close") throw WindowClosed{};
    std::string token = keys_.front();
    keys_.pop_front();
    if (trace()) *trace() << "key " << token << '\n';
    return keyOf(token);
}

void HeadlessRuntime::beginWait(bool) {
    throwKept();
    waiting_ = true;
    ++waits_;
    // The hook runs before snapshot, so what it changes shows in this wait's picture.
    if (atWait_) atWait_(*this);
    snapshot();
}

void HeadlessRuntime::programEnded() {
    if (trace()) *trace() << "end\n";
}

void HeadlessRuntime::errorEntered(int place, int code) {
    if (trace()) *trace() << "error " << place << ' ' << code << '\n';
}

void HeadlessRuntime::chapterOffered(int chapter, int topics) {
    if (topics_) *topics_ << "chapter " << chapter << ' ' << topics << '\n';
}

void HeadlessRuntime::topicEntered(int chapter, int topic) {
    if (topics_) *topics_ << "topic " << chapter << ' ' << topic << '\n';
}

void HeadlessRuntime::finish() {
    if (topics_) topics_->flush();
    snapshot();
    if (trace()) trace()->flush();
}

void HeadlessRuntime::snapshot() {
    if (pngDir_.empty()) return;
    char name[32];
    // Pictures count from 1 ("0001.png"); past 9999 the name simply widens.
    std::snprintf(name, sizeof name, "%04d.png", ++pictures_);
    const std::string path = (std::filesystem::path(pngDir_) / name).string();
    // Only the first picture that failed to write is kept.
    if (!canvas().writePng(path) && unwrittenPicture_.empty()) unwrittenPicture_ = path;
}

}  // namespace rt
