// SPDX-License-Identifier: GPL-3.0-or-later
// A scope's end that fails (short of memory, the window closed while a
// label is drawn) ends no program with an abort: the failure waits for the
// next drawing call or key wait, which throws it.
#include <gtest/gtest.h>

#include <new>
#include <string>
#include <string_view>

#include "runtime/headless.h"
#include "runtime/runtime.h"

namespace {

// What fails once, at a scope's end.
enum class Failing { label, style, wait };

// A runtime whose label end, face change or wait end throws once, as a
// runtime short of memory or closed does.
class FailingOnce : public rt::HeadlessRuntime {
public:
    FailingOnce(Failing what, bool closed)
        : rt::HeadlessRuntime(Options{.keys = {"a", "b"}, .scale = 1}), what_(what), closed_(closed) {}

    void endHalo() override {
        failIf(Failing::label);
        rt::HeadlessRuntime::endHalo();
    }
    void setFontName(std::string_view face) override {
        failIf(Failing::style);
        rt::HeadlessRuntime::setFontName(face);
    }
    void endWait() override {
        failIf(Failing::wait);
        rt::HeadlessRuntime::endWait();
    }
    bool armed = false;

private:
    void failIf(Failing what) {
        if (!armed || what != what_) return;
        armed = false;
        if (closed_) throw rt::WindowClosed{};
        throw std::bad_alloc();
    }
    Failing what_;
    bool closed_;
};

// The scope of the kind asked for, ended with the failure armed.
void endScope(FailingOnce& r, Failing what) {
    switch (what) {
        case Failing::label: {
            rt::HaloScope label(r, rt::Placing::movable);
            r.symbol("1", 10, 10, 1, 1, rt::Colour::black);
            r.armed = true;
            break;
        }
        case Failing::style: {
            rt::StyleScope style(r, 5);
            r.setFontSize(30);
            r.armed = true;
            break;
        }
        case Failing::wait: {
            rt::WaitScope wait(r);
            r.armed = true;
            break;
        }
    }
}

TEST(ScopeEnds, AFailureWaitsForTheNextCallAndIsThrownOnce) {
    struct Case {
        Failing what;
        bool closed;
        bool atKey;  // thrown by the next key read, else the next wait's start
    } cases[] = {
        {Failing::label, false, false}, {Failing::label, true, true},  {Failing::style, false, true},
        {Failing::style, true, false},  {Failing::wait, false, false}, {Failing::wait, true, true},
    };
    for (const Case& c : cases) {
        const std::string what = "scope " + std::to_string(static_cast<int>(c.what)) +
                                 (c.closed ? ", closed" : ", short of memory");
        FailingOnce r(c.what, c.closed);
        r.beginWait(false);
        endScope(r, c.what);
        EXPECT_FALSE(r.armed) << what << ": the scope's end did not run";
        if (c.closed) {
            EXPECT_THROW(c.atKey ? (void)r.inkey() : r.beginWait(false), rt::WindowClosed) << what;
        } else {
            EXPECT_THROW(c.atKey ? (void)r.inkey() : r.beginWait(false), std::bad_alloc) << what;
        }
        // Thrown once: the program goes on to end as that failure ends it.
        r.beginWait(false);
        EXPECT_EQ(r.inkey(), "a") << what;
    }
}

// The style put back whole though its face failed: the pen and role too.
TEST(ScopeEnds, AStyleScopePutsBackWhatDoesNotFail) {
    FailingOnce r(Failing::style, false);
    r.setDrawWidth(3);
    endScope(r, Failing::style);
    EXPECT_EQ(r.drawWidth(), 3);
    EXPECT_EQ(r.lineRole(), rt::LineRole::meaning);
}

}  // namespace
