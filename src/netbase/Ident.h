#pragma once
// Idents: the stable 32-bit numbers of network articles. Their array, their column and their
// parameter, declared over the element hooks below.
#include <array>
#include <cstdint>
#include <string>

#include "containers/ArrayTemplate.h"
#include "core/objets/Parametre.h"
#include "kernel/ChampTemplate.h"

namespace brevanor {

using TypeIdent = std::uint32_t;

class TArrayOfIdent;

// Idents compare as unsigned values, travel as 4-byte cardinals and show in decimal.
struct TMethodesIdent : TMethodesDonnees<TypeIdent, TArrayOfIdent> {
  static constexpr bool AvecIterateur = true;
  static std::int8_t Comparer(TypeIdent a, TypeIdent b, std::int32_t, TObject*) { return a < b ? -1 : (a > b ? 1 : 0); }
  static void Ecrire(TypeIdent e, IFormatter* f, const TClasseFormatSerialisationMeta*) { f->EcrireCardinal(e); }
  static TypeIdent Lire(IFormatter* f, const TClasseFormatSerialisationMeta*) {
    TypeIdent v = 0;
    f->LireCardinal(v);
    return v;
  }
  static std::string Tracer(TypeIdent e, bool, TCustomTraceur* traceur) {
    return TracerValeurElement(traceur, "Ident", std::to_string(e));
  }
};

BV_DECLARER_TABLEAUX(Ident, TMethodesIdent)

namespace parametres {
struct Ident {
  using TypeValeur = TypeIdent;
  static constexpr const char* Libelle = "Ident";
  static void Ecrire(TypeIdent v, IFormatter* f, const TClasseFormatSerialisationMeta*) { f->EcrireCardinal(v); }
  static void Lire(TypeIdent& v, IFormatter* f, const TClasseFormatSerialisationMeta*) { f->LireCardinal(v); }
  static bool Texte(TypeIdent v, std::string& t) {
    t = std::to_string(v);
    return true;
  }
};
}  // namespace parametres

BV_PARAMETRE(TParametreIdent, parametres::Ident)

struct TTraitsChampIdent {
  using TMethodes = TMethodesIdent;
  using TParametre = TParametreIdent;
  static constexpr std::array Mots{"TypeIdent"};
  static std::string Texte(TypeIdent v) { return std::to_string(v); }
};

BV_DECLARER_CHAMP(TChampIdent, TTraitsChampIdent)

// Registers the ident classes: the arrays, the parameter (type name "TypeIdent") and the
// column's type word.
void InitialiserIdent();

}  // namespace brevanor
