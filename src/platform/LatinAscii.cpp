#include "platform/LatinAscii.h"

#include <unicode/ustring.h>
#include <unicode/utrans.h>

#include <memory>
#include <vector>

#include "platform/Texte.h"

namespace platform {
namespace {

struct FermerTranslitterateur {
  void operator()(UTransliterator* t) const { utrans_close(t); }
};

// One transliterator per thread; nil when ICU has no Latin-ASCII rules.
UTransliterator* latinAscii() {
  thread_local std::unique_ptr<UTransliterator, FermerTranslitterateur> t = [] {
    const UChar id[] = u"Latin-ASCII";
    UErrorCode err = U_ZERO_ERROR;
    UTransliterator* u = utrans_openU(id, -1, UTRANS_FORWARD, nullptr, 0, nullptr, &err);
    if (U_FAILURE(err)) u = nullptr;
    return std::unique_ptr<UTransliterator, FermerTranslitterateur>(u);
  }();
  return t.get();
}

// UTF-16 to ASCII: what is left above 127 becomes '?' (a surrogate pair counts once).
std::string latinEnOctets(const std::u16string& u) {
  std::string r;
  r.reserve(u.size());
  for (std::size_t i = 0; i < u.size(); ++i) {
    const char16_t c = u[i];
    if (c < 128) {
      r.push_back(static_cast<char>(c));
      continue;
    }
    r.push_back('?');
    if (c >= 0xD800 && c < 0xDC00 && i + 1 < u.size() && u[i + 1] >= 0xDC00 && u[i + 1] < 0xE000) ++i;
  }
  return r;
}

}  // namespace

std::string LatinVersAscii(std::string_view utf8) {
  bool ascii = true;
  for (const char c : utf8) ascii = ascii && static_cast<unsigned char>(c) < 128;
  if (ascii) return std::string(utf8);
  // UTF-8 to UTF-16, an invalid sequence as U+FFFD.
  UErrorCode err = U_ZERO_ERROR;
  std::int32_t longueur = 0;
  (void)u_strFromUTF8WithSub(nullptr, 0, &longueur, utf8.data(), static_cast<std::int32_t>(utf8.size()), 0xFFFD,
                             nullptr, &err);
  err = U_ZERO_ERROR;
  // Room for the transliterated text: a ligature may spell out in several letters.
  std::int32_t capacite = longueur * 4 + 16;
  std::vector<UChar> tampon(static_cast<std::size_t>(capacite));
  (void)u_strFromUTF8WithSub(tampon.data(), capacite, &longueur, utf8.data(), static_cast<std::int32_t>(utf8.size()),
                             0xFFFD, nullptr, &err);
  if (U_FAILURE(err)) {
    // ICU could not read it: each character outside ASCII becomes "?".
    std::string r;
    for (const char32_t c : VersUtf32(utf8)) r.push_back(c < 128 ? static_cast<char>(c) : '?');
    return r;
  }
  if (UTransliterator* t = latinAscii()) {
    std::int32_t limite = longueur;
    std::int32_t longueurT = longueur;
    UErrorCode e = U_ZERO_ERROR;
    utrans_transUChars(t, tampon.data(), &longueurT, capacite, 0, &limite, &e);
    if (e == U_BUFFER_OVERFLOW_ERROR) {
      // Too long for the room: again with the room asked.
      capacite = longueurT + 1;
      tampon.assign(static_cast<std::size_t>(capacite), 0);
      e = U_ZERO_ERROR;
      (void)u_strFromUTF8WithSub(tampon.data(), capacite, &longueur, utf8.data(),
                                 static_cast<std::int32_t>(utf8.size()), 0xFFFD, nullptr, &e);
      limite = longueurT = longueur;
      utrans_transUChars(t, tampon.data(), &longueurT, capacite, 0, &limite, &e);
    }
    if (U_SUCCESS(e)) longueur = longueurT;
  }
  return latinEnOctets(std::u16string(reinterpret_cast<const char16_t*>(tampon.data()),
                                      static_cast<std::size_t>(longueur)));
}

std::string MajusculesAscii(std::string_view utf8) {
  std::string r = LatinVersAscii(utf8);
  for (char& c : r)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return r;
}

bool EgauxSansAccent(std::string_view a, std::string_view b) { return MajusculesAscii(a) == MajusculesAscii(b); }

}  // namespace platform
