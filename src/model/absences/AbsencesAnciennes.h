#pragma once
// The absences of bases older than 13, in which an absence was always a teacher's absence and
// carried its replacement (0 none, -1 study hall, else the replacing teacher) and, from 11, the
// subject taught. Their table is read in its older layout, then its records are taken out of
// the absences into a working table of the base (with the replacement and the subject), which
// the conversion empties: each becomes the teacher's absence, and every course it hits gets a
// study-hall or replacement substitute course on each week, with the subject.
#include <cstdint>
#include <functional>
#include <vector>

#include "model/orders/Genres.h"

namespace brevanor {

class TContexteApplication;
class TNetBase;
class TNetGenre;
class TResultat;

// A record of the working table (numbers, not idents; the subject 1 when the layout had none).
struct TypeAbsenceAvant13 {
  std::int32_t Position = 0;
  std::uint32_t Ident = 0;
  std::uint32_t PlaceDebut = 0;
  std::uint32_t PlaceFin = 0;
  std::uint32_t Motif = 0;
  std::uint32_t Professeur = 0;
  std::int32_t Remplacement = 0;
  std::uint32_t Matiere = 0;
  std::uint32_t Supplement = 0;
};

// The three older layouts of the absences (before 11, before 12.0.2, before 13).
inline constexpr std::size_t NombreFormesAnciennesAbsence = 3;
extern const TFormeAncienne FormesAnciennesAbsence[NombreFormesAnciennesAbsence];

// After the absences' table was read: when read in an older layout, its records move to the
// base's working table (the replacement's ident turned into the teacher's number; an unknown
// one, "Professeur référencé inexistant", leaves none) and the absences' table is left empty.
// Nil or the read's errors.
[[nodiscard]] TResultat* PrendreAbsencesAnciennes(TNetGenre* table);
// The working table's records in stored order (empty when the base read none).
std::vector<TypeAbsenceAvant13> AbsencesAnciennes(TNetBase* base);
// The working table of the base is let go (a table declared again starts without one).
void OublierAbsencesAnciennes(TNetBase* base);

// The conversion of the older absences, one base transaction: each record in stored order
// becomes the teacher's absence (its courses cancelled; a refused one is skipped); for each
// run of a normal course it hits (no father), a study-hall substitute or a substitute with the
// replacing teacher over the run's places on its week, given the old subject when it names a
// subject other than the empty one (a refused step is passed over); then every teacher's
// touching absences are merged, the working table let go and the displays told. False when
// the base has no week-by-week timetable (nothing changed).
bool ConvertirAbsencesAvecRemplacement(TNetBase* base);

// Whether the daily management is on, as the program says (nothing said: off).
void DefinirGestionQuotidienne(TContexteApplication& contexte, std::function<bool()> active);
bool GestionQuotidienneActive(TContexteApplication& contexte);

// Installs, for the base of the absences' table, what the conversion of older bases asks of the
// absences and of the replacement courses (unless a caller installed its own).
void InstallerConversionAbsences(TNetGenre* table);

}  // namespace brevanor
