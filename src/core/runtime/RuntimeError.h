#pragma once
// Run-time errors with the numbers and description texts users of the classic
// desktop runtime saw. Routines throw them where the runtime would have raised
// an error; event handlers catch them and show the description.

#include <stdexcept>
#include <string>

namespace runtime {

enum ErrorNumber : int {
    InvalidProcedureCall = 5,
    Overflow = 6,
    SubscriptOutOfRange = 9,
    DivisionByZero = 11,
    TypeMismatch = 13,
    BadFileNameOrNumber = 52,
    FileNotFound = 53,
    DiskFull = 61,
    InputPastEndOfFile = 62,
    PermissionDenied = 70,
    PathFileAccessError = 75,
    PathNotFound = 76,
};

// The description text of a run-time error number ("Overflow", "File not found"...).
std::string errorDescription(int number);

class RuntimeError : public std::runtime_error {
public:
    explicit RuntimeError(int number);
    RuntimeError(int number, const std::string& description);
    int number() const noexcept { return number_; }
    const std::string& description() const noexcept { return description_; }

private:
    int number_;
    std::string description_;
};

[[noreturn]] void raise(int number);

} // namespace runtime
