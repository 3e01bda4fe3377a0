#pragma once
// A small checked formatter for the "%s", "%d" and "%x" patterns of the system's messages.
// Patterns are never handed to printf: each directive is matched against the kind of
// its argument, and a pattern that does not fit its arguments raises EErreurFormat.
//
// Directives: "%%", and "%[index:][-][width][.precision]s|d|x".
//  - index (from 0) names the argument; a directive without one takes the argument after
//    the one the previous directive took ("%1:s %s" takes the second, then the third);
//  - width pads with spaces on the left ("-": on the right), counted in characters;
//  - for d and x, precision is the least number of digits (zeros added in front);
//  - x writes a whole number in upper-case hexadecimal (a negative number that fits in
//    32 bits as its 32-bit two's complement, any other as its 64-bit one);
//  - for s, precision is the most characters taken from the text.
// Arguments past the last directive are ignored.
#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

namespace brevanor {

class EErreurFormat : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One argument of Formater: a whole number or a text (UTF-8). A text argument only
// refers to its characters: it lives for the call, as the arguments of a call do.
class TArgFormat {
 public:
  template <std::integral T>
    requires(!std::same_as<T, bool> && !std::same_as<T, char> && (std::is_signed_v<T> || sizeof(T) <= 4))
  constexpr TArgFormat(T v) : entier_(static_cast<std::int64_t>(v)), estTexte_(false) {}  // NOLINT: implicit
  constexpr TArgFormat(const char* t) : texte_(t != nullptr ? t : ""), estTexte_(true) {}  // NOLINT: implicit
  constexpr TArgFormat(std::string_view t) : texte_(t), estTexte_(true) {}                  // NOLINT: implicit
  TArgFormat(const std::string& t) : texte_(t), estTexte_(true) {}                           // NOLINT: implicit

  bool EstTexte() const { return estTexte_; }
  std::int64_t Entier() const { return entier_; }
  std::string_view Texte() const { return texte_; }

 private:
  std::int64_t entier_ = 0;
  std::string_view texte_;
  bool estTexte_ = false;
};

// Applies the arguments to the pattern. Raises EErreurFormat on an unknown directive,
// a missing argument (an index past the last argument), an argument of the wrong kind, or
// a text that would pass 1 MiB.
std::string Formater(std::string_view format, std::initializer_list<TArgFormat> args);

}  // namespace brevanor
