#pragma once
// The guardians of each student ("RESPONSABLESELEVE", module 133): at most one record per
// student naming its first and second guardian (never the same one twice), the kinship of each,
// whether each is convoked to the meetings, whether the two are met separately, and the number
// of the record in the administration's GEP file. Bases before 14 hold no kinship.
#include <cstdint>
#include <vector>

#include "model/orders/Genres.h"

namespace brevanor {

class TArrayOfNumero;
class TNetBase;
class TNetGenre;
class TResultatParCode;

inline constexpr std::uint32_t ModuleResponsablesEleve = 133;

struct TypeResponsablesEleve {
  std::int32_t Position = 0;
  std::uint32_t Ident = 0;
  std::uint32_t NumeroEREGEP = 0;
  std::uint32_t Responsable1 = 0;
  std::uint32_t LienParente1 = 0;
  std::uint8_t Responsable1Convoque = 0;
  std::uint32_t Responsable2 = 0;
  std::uint32_t LienParente2 = 0;
  std::uint8_t Responsable2Convoque = 0;
  std::uint32_t Eleve = 0;
  std::uint8_t RencontresSeparees = 0;
};

extern const TGenreTable GenreResponsablesEleve;  // "RESPONSABLESELEVE"

class TResponsablesEleve {
 public:
  static TNetGenre* Table(TNetBase* base);
  static constexpr std::uint32_t NumeroVide() { return 0; }
  // The student's record (0 when none), read into the buffer when given.
  static std::uint32_t PourEleve(TNetBase* base, std::uint32_t eleve, TypeResponsablesEleve* sortie = nullptr);
  // The records naming the guardian first or second, in record order.
  static std::vector<std::uint32_t> ListerDeResponsable(TNetBase* base, std::uint32_t responsable);
  // The students of the guardian: first as first guardian, then as second.
  static std::vector<std::uint32_t> ElevesDeResponsable(TNetBase* base, std::uint32_t responsable);
  // 1 or 2: the guardian's place in the student's record; 0 otherwise.
  static std::uint32_t PlaceResponsable(TNetBase* base, std::uint32_t responsable, std::uint32_t eleve);
  // 0 without a record or a guardian; 1 with one, or two met together; 2 with two met separately.
  static std::uint32_t NombreRencontresEleve(TNetBase* base, std::uint32_t eleve);
};

// The procedures: one order each, its error into resultat; true on success (a created record
// becomes current). The plain forms act on the table's current record.
bool CreerResponsablesEleveSurModele(TNetBase* base, const TypeResponsablesEleve& modele, TResultatParCode** resultat,
                                     std::uint8_t mode = 0);
bool CreerResponsablesEleve(TNetBase* base, std::uint32_t eleve, TResultatParCode** resultat, std::uint8_t mode = 0);
bool SupprimerResponsablesEleveCourant(TNetBase* base, TResultatParCode** resultat, std::uint8_t mode = 0);
// A field order of the kind ("TOrdreModifierResponsable1ResponsablesEleve" ...) on the current
// record, or on record N (missing: (133, 3, N)), with its value.
bool ModifierResponsablesEleve(TNetBase* base, const char* classe, std::uint32_t valeur, TResultatParCode** resultat,
                               std::uint8_t mode = 0);
bool ModifierResponsablesEleveNumero(TNetBase* base, std::uint32_t n, const char* classe, std::uint32_t valeur,
                                     TResultatParCode** resultat, std::uint8_t mode = 0);
// The first guardian convoked and not the second, for the records of those students (a student
// without one reported missing).
bool ConvoquerResponsables1DesEleves(TNetBase* base, const std::vector<std::uint32_t>& eleves,
                                     TResultatParCode** resultat);

void InitialiserResponsablesEleve();

}  // namespace brevanor
