#pragma once
// Force-included in the WebAssembly build only. Emscripten 3.1.6 ships libc++ 14,
// which lacks std::bit_cast; the compiler's builtin does the same copy of the
// object representation, so the core's bit comparisons read alike.
#include <version>
#if !defined(__cpp_lib_bit_cast)
#include <type_traits>
namespace std {
template <class To, class From>
    requires(sizeof(To) == sizeof(From) && is_trivially_copyable_v<To> && is_trivially_copyable_v<From>)
constexpr To bit_cast(const From& from) noexcept
{
    return __builtin_bit_cast(To, from);
}
} // namespace std
#endif
