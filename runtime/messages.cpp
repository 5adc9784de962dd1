// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/messages.h"

#include <libintl.h>
#include <unistd.h>

#include <clocale>
#include <filesystem>
#include <system_error>

namespace rt {

namespace {

// Copies text, replacing %1 to %9 with the matching arg's local or English text and %% with one
// percent sign. A digit past the args, any other character, or a final %, is kept as written: "%1
// of %3" with two args gives "x of %3".
std::string fill(std::string_view text, std::initializer_list<MessageArg> args, bool local) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '%' || i + 1 == text.size()) {
            out += c;
            continue;
        }
        const char next = text[i + 1];
        if (next == '%') {
            out += '%';
            ++i;
        } else if (next >= '1' && next <= '9' && static_cast<std::size_t>(next - '1') < args.size()) {
            const MessageArg& arg = args.begin()[next - '1'];
            out += local ? arg.local : arg.english;
            ++i;
        } else {
            out += c;
        }
    }
    return out;
}

// The catalogues of an executable in PREFIX/bin: PREFIX/share/locale, when
// that holds any.
std::string localeDirBesideExecutable() {
    const std::filesystem::path prefix = installPrefix();
    if (prefix.empty()) return "";
    const std::filesystem::path dir = prefix / "share" / "locale";
    std::error_code ec;
    return std::filesystem::is_directory(dir, ec) ? dir.string() : "";
}

}  // namespace

std::filesystem::path installPrefix() {
    std::error_code ec;
    // /proc/self/exe links to the running executable; two parent_path() steps turn /opt/k/bin/prog
    // into /opt/k.
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec || exe.empty()) return {};
    return exe.parent_path().parent_path();
}

void chooseMessageLanguage() {
    // Without a usable locale no catalogue is bound, so dgettext answers with the English msgid.
    if (!std::setlocale(LC_MESSAGES, "")) return;
    const std::string beside = localeDirBesideExecutable();
    bindtextdomain(LESSON_TEXT_DOMAIN, beside.empty() ? LESSON_LOCALE_DIR : beside.c_str());
    // The catalogue is written in UTF-8, as every text the programs show.
    bind_textdomain_codeset(LESSON_TEXT_DOMAIN, "UTF-8");
}

Message withDetail(Message m, std::string_view detail) {
    // Read before appending: afterwards english would differ from local and every message would
    // look translated.
    const bool translated = m.translated();
    m.english.append(": ").append(detail);
    // With no translation, local follows english, so translated() stays false.
    if (!translated) m.local = m.english;
    return m;
}

Message outOfMemory(std::string_view what) {
    std::string english = "out of memory";
    if (!what.empty()) english.append(": ").append(what);
    // local equals english, so translated() is false and a box shows the English.
    return {.english = english, .local = english, .memory = true};
}

Message shortOfMemory(std::string_view program, const Message& why) {
    // An english of "out of memory: no buffer" adds " Out of memory: no buffer"; exactly "out of
    // memory" adds nothing; any other text is added after a space.
    Message m = say(N_("Not enough memory: close other programs and start %1 again."), {program});
    const bool translated = m.translated();
    constexpr std::string_view kBare = "out of memory";
    const std::string_view had(why.english);
    // What could not be had, as its own sentence; "out of memory" alone
    // says nothing the advice has not.
    if (had.size() > kBare.size() && had.starts_with(kBare))
        m.english.append(" Out of memory").append(had.substr(kBare.size()));
    else if (!had.starts_with(kBare))
        m.english.append(" ").append(had);
    // A translated local keeps only the advice; the detail stays in the English.
    if (!translated) m.local = m.english;
    m.memory = true;
    return m;
}

std::string translate(const char* msgid) { return dgettext(LESSON_TEXT_DOMAIN, msgid); }

Message say(const char* msgid, std::initializer_list<MessageArg> args) {
    // dgettext returns msgid where no catalogue answers, so local then equals english.
    return {fill(msgid, args, false), fill(translate(msgid), args, true)};
}

}  // namespace rt
