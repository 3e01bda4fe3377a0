#pragma once
// GEP guardians of a student ("RESPONSABLESELEVEGEP", module 134): one record of the
// administration's file tying a student to his guardians: its number in that file
// (NumeroEREGEP, unique: index 3), up to two GEP guardians (indexes 4 and 5) and the kinship
// of each (0: none). GEP students name one such record; several may share it. Bases before 14
// hold no kinship. Deleting a record first leaves the GEP students naming it without one.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/orders/Genres.h"

namespace brevanor {

class TNetBase;
class TNetGenre;
class TResultatParCode;

inline constexpr std::uint32_t ModuleResponsablesEleveGEP = 134;
inline constexpr std::uint32_t TailleReseauResponsablesEleveGEP = 24;

struct TypeResponsablesEleveGEP {
  std::int32_t Position = 0;
  std::uint32_t Ident = 0;
  std::uint32_t NumeroEREGEP = 0;
  std::uint32_t ResponsableGEP1 = 0;  // 0: none
  std::uint32_t ResponsableGEP2 = 0;
  std::uint32_t LienParente1 = 0;  // 0: none
  std::uint32_t LienParente2 = 0;
};

extern const TGenreTable GenreResponsablesEleveGEP;
void InitialiserResponsablesElevesGEP();

// The accessors and procedures of a base's GEP guardians-of-a-student records. Those taking a
// number keep the table's position; ChercherParNumeroEREGEP leaves the record found current.
class TResponsablesEleveGEP {
 public:
  static TNetGenre* Table(TNetBase* base);
  static constexpr std::uint32_t NumeroVide() { return 0; }
  static TypeResponsablesEleveGEP InitialiserArticle() { return {}; }
  static bool Existe(TNetBase* base, std::uint32_t numero);
  static bool LireArticle(TNetBase* base, std::uint32_t numero, TypeResponsablesEleveGEP& article);
  static std::uint32_t GetIdent(TNetBase* base, std::uint32_t numero);
  static std::uint32_t NumeroDIdent(TNetBase* base, std::uint32_t ident);
  static bool ChercherParNumeroEREGEP(TNetBase* base, std::uint32_t numeroEREGEP);
  // The records whose first (index 4) or second (index 5) guardian is that GEP guardian.
  static std::vector<std::uint32_t> ListerDeResponsableGEP1(TNetBase* base, std::uint32_t responsable);
  static std::vector<std::uint32_t> ListerDeResponsableGEP2(TNetBase* base, std::uint32_t responsable);
  // The records whose first kinship (quel 1), second (2) or either (0) is that kinship, in
  // record order.
  static std::vector<std::uint32_t> ListerDeLienParente(TNetBase* base, std::uint32_t quel, std::uint32_t lien);
  // The text dump (items 0 to 5); with the detail, each guardian's name and first names below.
  static std::string Decrire(TNetBase* base, std::uint32_t numero, std::uint64_t champs,
                             std::string_view suffixe = {}, std::int32_t retrait = 0, bool avecIdents = false,
                             bool avecDetail = false);

  // Procedures (module 134): the order built and run, true on success, an error handed out in
  // resultat. A creation makes the new record current; the others act on the current record.
  static bool CreerSurModele(TNetBase* base, const TypeResponsablesEleveGEP& modele,
                             TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
  static bool Creer(TNetBase* base, std::uint32_t numeroEREGEP, TResultatParCode** resultat = nullptr,
                    std::uint8_t mode = 0);
  static bool SupprimerCourant(TNetBase* base, TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
  static bool SupprimerTous(TNetBase* base, TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
  // One of the four reference orders ("TOrdreModifierResponsableGEP1ResponsablesEleveGEP"...).
  static bool Modifier(TNetBase* base, const char* classe, std::uint32_t valeur, TResultatParCode** resultat = nullptr,
                       std::uint8_t mode = 0);
};

}  // namespace brevanor
