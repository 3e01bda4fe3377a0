#pragma once
// One text in two forms: bytes in a Windows code page (`Chaine`) and UTF-8 (`ChaineUTF8`).
// Each form is made from the other only when it is first asked for. The class operations
// are the program's conversions between 8-bit text in a code page, UTF-16 and UTF-8.
// Code pages with a meaning of their own: 65001 (UTF-8) and 20127 (US-ASCII, written with
// the best-fit table of the platform).
#include <cstdint>
#include <string>
#include <string_view>

#include "containers/RetoursLigne.h"
#include "core/objects/Classe.h"

namespace brevanor {

constexpr std::int32_t CP_UTF8 = 65001;
constexpr std::int32_t CP_USASCII = 20127;

class TChaineUnicode : public TObject {
  BV_CLASSE(TChaineUnicode)

 public:
  // Which forms are current.
  static constexpr std::uint8_t EtatChaine = 0;    // only Chaine
  static constexpr std::uint8_t EtatUTF8 = 1;      // only ChaineUTF8
  static constexpr std::uint8_t EtatLesDeux = 2;   // both

  TChaineUnicode() = default;

  // Stores the text in the code page, unless it is already held as it is (the UTF-8 form
  // then stays current).
  void SetChaine(std::int32_t pageDeCode, std::string_view texte);
  // The text in the code page, made from the UTF-8 form when needed.
  const std::string& GetChaine(std::int32_t pageDeCode);
  // Changes the code page of the 8-bit form; the UTF-8 form is made first when it is not
  // current, and the 8-bit form will be made again in the new code page.
  void SetPageDeCode(std::int32_t pageDeCode);
  std::int32_t GetPageDeCode() const { return PageDeCode; }
  void SetChaineUTF8(std::string_view texte);
  const std::string& GetChaineUTF8();
  std::uint8_t GetEtat() const { return Etat; }
  // Rewrites the line ends of every current form into one kind (see RetoursLigne.h); a
  // kind above 4 changes nothing.
  void ConvertirFinsDeLigne(TypeRetourLigne mode);

  // The conversions the instance operations go through; the base forwards each to the
  // class conversion of the same name, descendants may replace them.
  virtual std::u16string VersUnicode(std::string_view texte, std::int32_t pageDeCode);
  virtual std::string DepuisUnicode(std::u16string_view texte, std::int32_t pageDeCode);
  virtual std::string VersUTF8(std::string_view texte, std::int32_t pageDeCode);
  virtual std::string DepuisUTF8(std::string_view texte, std::int32_t pageDeCode);

  // Class conversions. A code page that is not installed raises platform::EConvertError
  // ("La page de code %d n'est pas installée").
  static void VersUnicode(std::string_view texte, std::int32_t pageDeCode, std::u16string& resultat);
  static void DepuisUnicode(std::u16string_view texte, std::int32_t pageDeCode, std::string& resultat);
  static void VersUTF8(std::string_view texte, std::int32_t pageDeCode, std::string& resultat);
  static void DepuisUTF8(std::string_view texte, std::int32_t pageDeCode, std::string& resultat);

 protected:
  std::string Chaine;
  std::string ChaineUTF8;
  std::int32_t PageDeCode = 0;
  std::uint8_t Etat = EtatLesDeux;
};

}  // namespace brevanor
