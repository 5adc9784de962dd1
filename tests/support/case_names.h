// SPDX-License-Identifier: GPL-3.0-or-later
// A parameterised test's case prints as what names it (its name, or the entry
// or keys it types) where a failure shows it, in place of a dump of its
// bytes. gtest finds it by the case's own namespace: a test file takes it in
// with `using lesson::testing::PrintTo;` where its cases are declared.
#pragma once

#include <ostream>

namespace lesson::testing {

template <class Case>
concept NamedCase = requires(const Case& c) {
    c.name;
}
|| requires(const Case& c) { c.typed; }
|| requires(const Case& c) { c.keys; };

template <NamedCase Case>
void PrintTo(const Case& c, std::ostream* out) {
    if constexpr (requires { c.name; })
        *out << c.name;
    else if constexpr (requires { c.typed; })
        *out << "typed \"" << c.typed << '"';
    else
        *out << "keys \"" << c.keys << '"';
}

}  // namespace lesson::testing
