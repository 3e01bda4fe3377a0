#pragma once
// SGML text: entity tables (the four of XML, the whole HTML 4.01 set), conversions between
// named entities and entities by number, and two texts built on TChaineUnicode whose 8-bit
// form in any code page is SGML fit for that code page.
//
// Texts handed to the entity conversions are UTF-8; positions in their messages count
// characters from 1.
#include <cstdint>
#include <string>
#include <string_view>

#include "containers/AssociationCardinalString.h"
#include "core/objects/Comparaison.h"
#include "core/services/ChaineUnicode.h"

namespace brevanor {

// Character code (the UTF-16 code unit) -> entity text with its "&" and ";". Entity texts
// are indexed too, so that an entity is found back from its text.
class TEntitesSgml : public TAssociationCardinalString {
  BV_CLASSE(TEntitesSgml)

 public:
  // Holds the four entities of XML: &quot; &amp; &lt; &gt;.
  TEntitesSgml();

  // Every named entity becomes the entity by number "&#code;"; entities by number are
  // checked and kept. Raises platform::EConvertError on an unterminated, invalid or unknown
  // entity.
  std::string VersNumeriques(std::string_view texte) const;
  // Every entity by number whose code has a name here becomes that name; others are kept.
  std::string VersNommees(std::string_view texte) const;
  std::u16string VersNommeesUnicode(std::u16string_view texte) const;
};

// The four of XML, then every other character entity of HTML 4.01 (252 in all).
class TEntitesHtml : public TEntitesSgml {
  BV_CLASSE(TEntitesHtml)

 public:
  TEntitesHtml();
};

// Holder of the process's shared HTML entity table: made on first use, freed when the
// finalisable classes are finalised.
class TEntitesHtmlParDefaut : public TClasseFinalisable {
  BV_CLASSE_FINALISABLE(TEntitesHtmlParDefaut)

 public:
  static TEntitesHtml* Entites();
  static void Finaliser();
};

inline TEntitesHtml* EntitesHtmlParDefaut() { return TEntitesHtmlParDefaut::Entites(); }

// A text whose 8-bit form (Chaine) and UTF-8 form (ChaineUTF8) are SGML. The 8-bit form in
// a code page holds an entity for every character the code page lacks (by name when the
// table has one); the UTF-16 and UTF-8 forms hold the characters themselves and keep only
// the entities of characters up to 127.
class TFragmentSgml : public TChaineUnicode {
  BV_CLASSE(TFragmentSgml)

 public:
  TFragmentSgml() = default;
  // The table is not owned. Without one (only the UTF-8 form in use), a conversion that
  // needs a table takes the shared HTML table.
  explicit TFragmentSgml(TEntitesHtml* entites) : Entites(entites) {}

  TEntitesHtml* GetEntites() const { return Entites; }

  // The plain text (the four XML entities decoded) in the code page, or in UTF-8.
  std::string GetTexte(std::int32_t pageDeCode);
  std::string GetTexteUTF8();

  std::u16string VersUnicode(std::string_view texte, std::int32_t pageDeCode) override;
  std::string DepuisUnicode(std::u16string_view texte, std::int32_t pageDeCode) override;
  std::string VersUTF8(std::string_view texte, std::int32_t pageDeCode) override;
  std::string DepuisUTF8(std::string_view texte, std::int32_t pageDeCode) override;

 protected:
  const TEntitesSgml& Table() const;

  TEntitesHtml* Entites = nullptr;
};

// A fragment set from plain text, which it escapes.
class TNoeudTexteSgml : public TFragmentSgml {
  BV_CLASSE(TNoeudTexteSgml)

 public:
  TNoeudTexteSgml() = default;
  TNoeudTexteSgml(TEntitesHtml* entites, std::uint32_t echapperGuillemets)
      : TFragmentSgml(entites), EchapperGuillemets(echapperGuillemets) {}

  void SetTexteUTF8(std::string_view texte);
  void SetTexte(std::int32_t pageDeCode, std::string_view texte);
  std::uint32_t GetEchapperGuillemets() const { return EchapperGuillemets; }

 protected:
  std::uint32_t EchapperGuillemets = 0;
};

// "&" -> "&amp;", then "<" -> "&lt;", ">" -> "&gt;" and, when asked, '"' -> "&quot;".
std::string EchapperSgml(std::string_view texte, bool echapperGuillemets);
// The reverse: "&lt;", "&gt;", "&quot;", and "&amp;" last, so that
// DesechapperSgml(EchapperSgml(t)) == t.
std::string DesechapperSgml(std::string_view texte);

}  // namespace brevanor
