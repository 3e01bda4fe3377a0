/*
 * Keeps one text in up to two forms, bytes in a chosen code page and UTF-8, with Etat telling
 * which of them is current. Setters store one form and mark the other out of date; getters convert
 * only when the wanted form is missing, then keep both. The static conversions underneath go
 * through UTF-16, except between UTF-8 and itself, and throw when the platform does not know the
 * code page.
 */
#include "core/services/ChaineUnicode.h"

#include "core/objects/Format.h"
#include "core/objects/Traduction.h"
#include "platform/Texte.h"

namespace brevanor {

BV_DEFINIR_CLASSE(TChaineUnicode, TObject)

namespace {

constexpr TChaineDeRessource RS_PageDeCodeNonInstallee{"ChaineUnicode_RS_PageDeCodeNonInstallee",
                                                       "La page de code %d n'est pas installée"};

[[noreturn]] void PageNonInstallee(std::int32_t pageDeCode) {
  throw platform::EConvertError(Formater(TexteRessource(RS_PageDeCodeNonInstallee), {pageDeCode}));
}

}  // namespace

void TChaineUnicode::SetChaine(std::int32_t pageDeCode, std::string_view texte) {
  // In the UTF-8 state Chaine is out of date, so comparing with it would prove nothing. Setting
  // the same text and page again keeps a UTF-8 form already computed.
  if (Etat == EtatUTF8 || pageDeCode != PageDeCode || texte != Chaine) {
    Chaine = texte;
    PageDeCode = pageDeCode;
    Etat = EtatChaine;
  }
}

const std::string& TChaineUnicode::GetChaine(std::int32_t pageDeCode) {
  // As SetPageDeCode then the conversion from UTF-8, with nothing changed when a
  // conversion raises.
  if (pageDeCode != PageDeCode) {
    // Both conversions go into locals first, so a throw leaves the fields as they were. From page
    // 1252 to 850, "é" goes from E9 to C3 A9 in UTF-8, then to 82.
    std::string utf8 = Etat == EtatChaine ? VersUTF8(Chaine, PageDeCode) : ChaineUTF8;
    std::string chaine = DepuisUTF8(utf8, pageDeCode);
    ChaineUTF8 = std::move(utf8);
    Chaine = std::move(chaine);
    PageDeCode = pageDeCode;
    Etat = EtatLesDeux;
  } else if (Etat == EtatUTF8) {
    Chaine = DepuisUTF8(ChaineUTF8, PageDeCode);
    Etat = EtatLesDeux;
  }
  // The reference is to the field itself, so a later call on this object can change what it shows.
  return Chaine;
}

void TChaineUnicode::SetPageDeCode(std::int32_t pageDeCode) {
  if (pageDeCode == PageDeCode) return;
  // The UTF-8 form must be made with the old page before that page is replaced. Nothing is
  // converted to the new page here, so an unknown one only shows at the next GetChaine.
  if (Etat == EtatChaine) ChaineUTF8 = VersUTF8(Chaine, PageDeCode);
  Etat = EtatUTF8;
  PageDeCode = pageDeCode;
}

void TChaineUnicode::SetChaineUTF8(std::string_view texte) {
  // When only Chaine is current, ChaineUTF8 may hold old text, so equality with it is not trusted.
  if (Etat == EtatChaine || texte != ChaineUTF8) {
    ChaineUTF8 = texte;
    Etat = EtatUTF8;
  }
}

const std::string& TChaineUnicode::GetChaineUTF8() {
  if (Etat == EtatChaine) {
    ChaineUTF8 = VersUTF8(Chaine, PageDeCode);
    Etat = EtatLesDeux;
  }
  return ChaineUTF8;
}

void TChaineUnicode::ConvertirFinsDeLigne(TypeRetourLigne mode) {
  // A mode outside the known range changes nothing.
  if (mode >= NombreTypesRetourLigne) return;
  // Each current form is converted in place, so Etat stays true and nothing is encoded again. An
  // out-of-date form is skipped, since it will be rebuilt from the other.
  if (Etat != EtatUTF8) Chaine = ConvertirRetoursLigne(Chaine, mode);
  if (Etat != EtatChaine) ChaineUTF8 = ConvertirRetoursLigne(ChaineUTF8, mode);
}

std::u16string TChaineUnicode::VersUnicode(std::string_view texte, std::int32_t pageDeCode) {
  std::u16string r;
  TChaineUnicode::VersUnicode(texte, pageDeCode, r);
  return r;
}

std::string TChaineUnicode::DepuisUnicode(std::u16string_view texte, std::int32_t pageDeCode) {
  std::string r;
  TChaineUnicode::DepuisUnicode(texte, pageDeCode, r);
  return r;
}

std::string TChaineUnicode::VersUTF8(std::string_view texte, std::int32_t pageDeCode) {
  std::string r;
  TChaineUnicode::VersUTF8(texte, pageDeCode, r);
  return r;
}

std::string TChaineUnicode::DepuisUTF8(std::string_view texte, std::int32_t pageDeCode) {
  std::string r;
  TChaineUnicode::DepuisUTF8(texte, pageDeCode, r);
  return r;
}

void TChaineUnicode::VersUnicode(std::string_view texte, std::int32_t pageDeCode, std::u16string& resultat) {
  // Empty text returns before the page is looked at, so even an unknown page does not throw.
  if (texte.empty()) {
    resultat.clear();
    return;
  }
  if (pageDeCode == CP_UTF8) {
    resultat = platform::VersUtf16(texte);
  } else if (pageDeCode == CP_USASCII) {
    std::u16string r(texte.size(), u'?');
    for (std::size_t i = 0; i < texte.size(); ++i)
      if (static_cast<unsigned char>(texte[i]) < 128) r[i] = static_cast<char16_t>(texte[i]);
    resultat = std::move(r);
  } else {
    auto r = platform::PageDeCodeVersUtf16(texte, pageDeCode);
    // Thrown before the assignment, so the caller's result keeps its former value.
    if (!r) PageNonInstallee(pageDeCode);
    resultat = std::move(*r);
  }
}

void TChaineUnicode::DepuisUnicode(std::u16string_view texte, std::int32_t pageDeCode, std::string& resultat) {
  if (texte.empty()) {
    resultat.clear();
    return;
  }
  if (pageDeCode == CP_UTF8) {
    resultat = platform::DepuisUtf16(texte);
  } else if (pageDeCode == CP_USASCII) {
    // One byte is made for each UTF-16 unit, so a character stored as a surrogate pair takes two
    // bytes.
    std::string r(texte.size(), '?');
    for (std::size_t i = 0; i < texte.size(); ++i) r[i] = platform::OctetUsAscii(texte[i]);
    resultat = std::move(r);
  } else {
    auto r = platform::Utf16VersPageDeCode(texte, pageDeCode);
    if (!r) PageNonInstallee(pageDeCode);
    resultat = std::move(*r);
  }
}

void TChaineUnicode::VersUTF8(std::string_view texte, std::int32_t pageDeCode, std::string& resultat) {
  // Copied as it stands, with no passage through UTF-16 that could alter malformed bytes.
  if (pageDeCode == CP_UTF8) {
    resultat = texte;
    return;
  }
  std::u16string u;
  TChaineUnicode::VersUnicode(texte, pageDeCode, u);
  resultat = platform::DepuisUtf16(u);
}

void TChaineUnicode::DepuisUTF8(std::string_view texte, std::int32_t pageDeCode, std::string& resultat) {
  if (pageDeCode == CP_UTF8) {
    resultat = texte;
    return;
  }
  std::string r;
  TChaineUnicode::DepuisUnicode(platform::VersUtf16(texte), pageDeCode, r);
  resultat = std::move(r);
}

}  // namespace brevanor
