/*
 * Maps run-time error numbers to their description texts and builds the exception that carries
 * both; raise throws one with the text looked up by number. The two-argument constructor stores
 * the description both as the std::runtime_error message and as description(), so what() and
 * description() give the same text.
 */
#include "runtime/RuntimeError.h"

namespace runtime {

std::string errorDescription(int number)
{
    switch (number) {
    case InvalidProcedureCall: return "Invalid procedure call or argument";
    case Overflow: return "Overflow";
    case SubscriptOutOfRange: return "Subscript out of range";
    case DivisionByZero: return "Division by zero";
    case TypeMismatch: return "Type mismatch";
    case BadFileNameOrNumber: return "Bad file name or number";
    case FileNotFound: return "File not found";
    case DiskFull: return "Disk full";
    case InputPastEndOfFile: return "Input past end of file";
    case PermissionDenied: return "Permission denied";
    case PathFileAccessError: return "Path/File access error";
    case PathNotFound: return "Path not found";
    // Any number not listed above, including one outside ErrorNumber, gets this generic text.
    default: return "Application-defined or object-defined error";
    }
}

RuntimeError::RuntimeError(int number) : RuntimeError(number, errorDescription(number)) {}

RuntimeError::RuntimeError(int number, const std::string& description)
    : std::runtime_error(description), number_(number), description_(description)
{
}

void raise(int number) { throw RuntimeError(number); }

} // namespace runtime
