#pragma once
// The regimes ("REGIME", module 80: the three-label shape, its empty article the regime whose
// long label is empty) and the exit regimes ("REGIMESORTIE", module 81: a code of 3 characters,
// unique whatever its case, and a description of 255; the empty exit regime has an empty
// code). Each empty article is created by default, protected, and what students and GEP
// students that lose their regime receive, for each year kind. A fresh base also has the three
// named regimes of the translations of "WinRegimeExterne", "WinRegimeInterne" and
// "WinRegimeDemiPensionnaire".
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/administration/ListesLibellees.h"
#include "model/orders/Genres.h"

namespace brevanor {

class TArrayOfNumero;
class TNetBase;
class TNetGenre;
class TResultatParCode;

using TypeRegime = TypeArticleTroisLibelles<2>;
extern const TGenreTable& GenreRegime;  // "REGIME"

inline constexpr std::uint32_t ModuleRegimeSortie = 81;
inline constexpr std::uint32_t LongueurCodeRegimeSortie = 3;
inline constexpr std::uint32_t LongueurDescriptionRegimeSortie = 255;
struct TypeRegimeSortie {
  std::int32_t Position = 0;
  std::uint32_t Ident = 0;
  TTexteCourt<LongueurCodeRegimeSortie> Code;
  TTexteCourt<LongueurDescriptionRegimeSortie> Description;
};
extern const TGenreTable GenreRegimeSortie;  // "REGIMESORTIE"

// The regimes' accessors are those of the labelled lists (TListeLibellee, GenreRegime); these
// are their own.
class TRegime {
 public:
  static std::uint32_t NumeroVide(TNetBase* base);
  static bool ChercherVide(TNetBase* base);
  static std::uint32_t Nombre(TNetBase* base);
  // Every regime's long label in label order (the empty regime first), with its number.
  static TListeGenre RemplirListe(TNetBase* base);
  // The regimes a student with a class carries for year kind 0, in regime order.
  static std::vector<std::uint32_t> RemplirRegimesUtilises(TNetBase* base);
};

class TRegimeSortie {
 public:
  static TNetGenre* Table(TNetBase* base);
  static std::uint32_t NumeroVide(TNetBase* base);
  static bool ChercherVide(TNetBase* base);
  // Makes the exit regime of that code (cut to 3 characters, case ignored) current.
  static bool ChercherParCode(TNetBase* base, std::string_view code);
  static bool ChercherParIdent(TNetBase* base, std::uint32_t ident);
  static std::uint32_t GetIdent(TNetBase* base, std::uint32_t numero);
  static std::uint32_t NumeroDIdent(TNetBase* base, std::uint32_t ident);
  static bool Existe(TNetBase* base, std::uint32_t numero);
  // The bytes of n records.
  static constexpr std::uint32_t TailleArticle(std::uint32_t n) { return n * sizeof(TypeRegimeSortie); }
  static std::string GetCode(TNetBase* base, std::uint32_t numero);
  static std::string GetDescription(TNetBase* base, std::uint32_t numero);
  // The code, " - " and the description, or the code alone when the description is empty.
  static std::string GetLibelle(TNetBase* base, std::uint32_t numero);
  // The usage bits asked (1 the empty article, 2 carried by a student in either year kind).
  static std::uint32_t EtatUtilisation(TNetBase* base, std::uint32_t numero, std::uint32_t bits);
  static std::uint32_t DernierEtatUtilisation(TNetBase* base);
  static bool EstProtege(TNetBase* base, std::uint32_t numero);
  // Every description in code order, with its number.
  static TListeGenre RemplirListe(TNetBase* base);
  static std::vector<std::uint32_t> RemplirRegimesSortieUtilises(TNetBase* base);

  // The procedures (on the table's current exit regime for the deletion and the changes).
  static bool CreerParDefaut(TNetBase* base, TResultatParCode** resultat, std::uint8_t mode = 0);
  static bool CreerSurModele(TNetBase* base, const TypeRegimeSortie& modele, TResultatParCode** resultat,
                             std::uint8_t mode = 0);
  static bool Creer(TNetBase* base, std::string_view code, std::string_view description, TResultatParCode** resultat,
                    std::uint8_t mode = 0);
  static bool Supprimer(TNetBase* base, bool forcerSiParDefaut, TResultatParCode** resultat, std::uint8_t mode = 0);
  static bool SupprimerTableau(TNetBase* base, TArrayOfNumero* regimes, TResultatParCode** resultat,
                               std::uint8_t mode = 0);
  static bool ModifierCode(TNetBase* base, std::string_view code, TResultatParCode** resultat, std::uint8_t mode = 0);
  static bool ModifierDescription(TNetBase* base, std::string_view description, TResultatParCode** resultat,
                                  std::uint8_t mode = 0);
};

void InitialiserRegimes();

}  // namespace brevanor
