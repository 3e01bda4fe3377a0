#pragma once
// Contracts ("CONTRAT", module 18): entries of the administration's nomenclature of contracts,
// a one-character code (unique, case ignored: index 3), a management code and two labels.
// The contract whose code is empty stands for none: every base holds it (made with the
// table's default content and after each read of the table) and it goes only when forced.
// Groups, GEP groups and GEP divisions point to a contract; deleting one re-points them to
// the empty contract first, all in the deletion's one transaction.
#include <cstdint>
#include <string>
#include <string_view>

#include "model/orders/Genres.h"

namespace brevanor {

class TNetBase;
class TNetGenre;
class TResultatParCode;

inline constexpr std::uint32_t ModuleContrat = 18;
inline constexpr std::uint32_t TailleReseauContrat = 64;
inline constexpr std::uint32_t LongueurCodeContrat = 1;
inline constexpr std::uint32_t LongueurCodeGestionContrat = 2;
inline constexpr std::uint32_t LongueurLabelCourtContrat = 10;
inline constexpr std::uint32_t LongueurLabelLongContrat = 40;

struct TypeContrat {
  std::int32_t Position = 0;
  std::uint32_t Ident = 0;
  TTexteCourt<LongueurCodeContrat> Code;
  TTexteCourt<LongueurCodeGestionContrat> CodeGestion;
  TTexteCourt<LongueurLabelCourtContrat> LabelCourt;
  TTexteCourt<LongueurLabelLongContrat> LabelLong;
};

extern const TGenreTable GenreContrat;
// Registers the kind (module start).
void InitialiserContrats();

// The accessors of a base's contracts: those taking a number or searching keep the table's
// position, the Chercher ones leave the record found current, the Courant ones read the
// current record.
class TContrat {
 public:
  static TNetGenre* Table(TNetBase* base);
  static TypeContrat Initialiser() { return {}; }
  static bool Lire(TNetBase* base, std::uint32_t contrat, TypeContrat& article);
  static bool ChercherVide(TNetBase* base);
  static std::uint32_t NumeroVide(TNetBase* base);  // 0 when the base has none
  static bool EstVideCourant(TNetBase* base);
  // The code cut to one character, case ignored.
  static bool ChercherParCode(TNetBase* base, std::string_view code);
  static std::uint32_t NumeroDeCode(TNetBase* base, std::string_view code);
  static bool ChercherParIdent(TNetBase* base, std::uint32_t ident);
  static std::uint32_t GetIdent(TNetBase* base, std::uint32_t contrat);
  static std::uint32_t NumeroDIdent(TNetBase* base, std::uint32_t ident);
  static bool Existe(TNetBase* base, std::uint32_t contrat);
  static std::uint32_t Nombre(TNetBase* base);
  static std::string GetCode(TNetBase* base, std::uint32_t contrat);
  static std::string GetCodeCourant(TNetBase* base);
  static std::string GetCodeGestionCourant(TNetBase* base);
  static std::string GetLabelCourtCourant(TNetBase* base);
  static std::string GetLabelLongCourant(TNetBase* base);
  // The name: the first text that is not empty of the long label, the short label, the
  // management code and the code.
  static std::string NomDe(const TypeContrat& article);
  static std::string GetNom(TNetBase* base, std::uint32_t contrat);
  static std::string GetNomCourant(TNetBase* base);
  // The text dump (items 0 number, 1 position, 2 ident, 3 code, 4 management code, 5 short
  // label, 6 long label); "%*sContrat N°%d inconnu" for a missing contract.
  static std::string Decrire(TNetBase* base, std::uint32_t contrat, std::uint32_t champs,
                             std::string_view suffixe = {}, std::int32_t retrait = 0);
  static std::string DecrireCourant(TNetBase* base, std::uint32_t champs, std::string_view suffixe = {},
                                    std::int32_t retrait = 0);

  // Procedures: the order built and run, true on success, an error handed out in resultat. A
  // creation makes the new contract current; the deletion acts on the current contract.
  static bool CreerParDefaut(TNetBase* base, TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
  static bool CreerSurModele(TNetBase* base, const TypeContrat& modele, TResultatParCode** resultat = nullptr,
                             std::uint8_t mode = 0);
  static bool Creer(TNetBase* base, std::string_view code, TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
  static bool Supprimer(TNetBase* base, bool forcerSiParDefaut, TResultatParCode** resultat = nullptr,
                        std::uint8_t mode = 0);
};

}  // namespace brevanor
