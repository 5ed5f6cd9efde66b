#pragma once

#include <string>
#include <string_view>

namespace fuzz {

// Stops the fuzzer on a broken invariant of the input path: writes what broke to standard error
// and aborts, which libFuzzer reports as a crash and saves the input that caused it.
[[noreturn]] void FuzzFailure(std::string_view what);

// A number for messages, exactly and readably: "0x1.4p+4 (20)".
std::string Describe(double value);

// A text for messages: quoted, at most its first 80 bytes, other than printable ASCII as \xNN.
std::string Quote(std::string_view text);

}  // namespace fuzz
