#pragma once
// The countries ("PAYS", module 65): a code of 3 characters, a name of 30 (unique whatever its
// case) and a nationality of 30 (unique whatever its case when not empty: several countries
// may have none). There is no default and no empty country: 0 is none. Students (nationality,
// birth and address countries), GEP students, guardians and teachers' administrative
// information name countries; deleting a country gives them 0, in the deletion's mode.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "model/orders/Genres.h"

namespace brevanor {

class TNetBase;
class TNetGenre;
class TResultatParCode;

inline constexpr std::uint32_t ModulePays = 65;
inline constexpr std::uint32_t LongueurCodePays = 3;
inline constexpr std::uint32_t LongueurNomPays = 30;

struct TypePays {
  std::int32_t Position = 0;
  std::uint32_t Ident = 0;
  TTexteCourt<LongueurCodePays> Code;
  TTexteCourt<LongueurNomPays> Nom;
  TTexteCourt<LongueurNomPays> Nationalite;
};

extern const TGenreTable GenrePays;  // "PAYS"

// The uses of a country (TPays::EstUtilise): the bits asked, each reported on its own bit but
// the guardians', reported on 2.
enum : std::uint32_t {
  UP_ParDefaut = 1, UP_NationaliteEleve = 2, UP_PaysEleve = 4, UP_NationaliteEleveGEP = 8, UP_Responsable = 16,
  UP_InfosProfesseur = 32,
};

class TPays {
 public:
  static TNetGenre* Table(TNetBase* base);
  static constexpr std::uint32_t NumeroVide() { return 0; }
  static constexpr bool EstParDefaut() { return false; }
  static bool Existe(TNetBase* base, std::uint32_t pays);
  static bool LireArticle(TNetBase* base, std::uint32_t pays, TypePays& sortie);
  static std::uint32_t GetIdent(TNetBase* base, std::uint32_t pays);
  static std::uint32_t NumeroDIdent(TNetBase* base, std::uint32_t ident);
  // Searches that make the country found current (texts cut to 30 characters, case ignored).
  static bool ChercherParIdentCourant(TNetBase* base, std::uint32_t ident);
  static bool ChercherParNom(TNetBase* base, std::string_view nom);
  static bool ChercherParNationalite(TNetBase* base, std::string_view nationalite);
  static std::string GetNom(TNetBase* base, std::uint32_t pays);
  static std::string GetNationalite(TNetBase* base, std::uint32_t pays);
  static std::string GetCode(TNetBase* base, std::uint32_t pays);
  // Every country along the index (1 ident, 2 position, 3 name, 4 code, 5 nationality) over a
  // snapshot, each made current, until the visitor answers true (then true).
  static bool PourChaque(TNetBase* base, std::int32_t index, const std::function<bool(std::uint32_t)>& visiteur);
  // The names in name order, with "Aucun" bound to 0 first when asked.
  static TListeGenre RemplirListe(TNetBase* base, bool avecAucun);
  // The nationalities in their order, with "Aucune" (bound to none: 0) first when asked.
  static TListeGenre RemplirListeNationalites(TNetBase* base, bool avecAucune);
  // The uses asked (UP_*), kept as the base's last state of the countries.
  static std::uint32_t EstUtilise(TNetBase* base, std::uint32_t pays, std::uint32_t bits);
  static std::uint32_t DernierEtatUtilisation(TNetBase* base);
  // Used by anything but a student's nationality (bits 1, 4, 8, 16 and 32).
  static bool EstReference(TNetBase* base, std::uint32_t pays);
  // "Pays" right-aligned in retrait, the items of the mask (bits 0 to 5: number, position,
  // ident, name, nationality, code); a missing one: "Pays N°%d inconnu".
  static std::string DecrireArticle(TNetBase* base, std::uint32_t pays, std::uint64_t champs = ~0ull,
                                    std::string_view suffixe = {}, std::int32_t retrait = 0);
};

// The procedures: one order each, its error into resultat; true on success (a created country
// becomes current). The deletion and the changes act on the table's current country.
bool CreerPaysSurModele(TNetBase* base, const TypePays& modele, TResultatParCode** resultat, std::uint8_t mode = 0);
bool CreerPays(TNetBase* base, std::string_view nom, std::string_view nationalite, std::string_view code,
               TResultatParCode** resultat, std::uint8_t mode = 0);
bool SupprimerPays(TNetBase* base, TResultatParCode** resultat, std::uint8_t mode = 0);
bool ModifierNomPays(TNetBase* base, std::string_view nom, TResultatParCode** resultat, std::uint8_t mode = 0);
bool ModifierNationalitePays(TNetBase* base, std::string_view nationalite, TResultatParCode** resultat,
                             std::uint8_t mode = 0);
bool ModifierCodePays(TNetBase* base, std::string_view code, TResultatParCode** resultat, std::uint8_t mode = 0);

void InitialiserPays();

}  // namespace brevanor
