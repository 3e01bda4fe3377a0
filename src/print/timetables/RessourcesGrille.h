#pragma once
// The resources whose courses fill a resource's printed grid, and the layout of the grids of
// a weekly timetable print on a page.
#include <cstdint>

#include "platform/Conversion.h"
#include "print/framework/GrilleImprimable.h"
#include "print/framework/ImpressionContexte.h"
#include "print/framework/ImpressionRapport.h"
#include "print/timetables/GenresRessourcesImp.h"

namespace brevanor {

class TNetBase;

class TNetGenre;

// The record table of a print kind: teachers, groups, classes, class parts, rooms, students;
// none for another kind or a base without it.
TNetGenre* TableDuGenreImp(TNetBase* base, std::uint8_t genreImp);

// Appends to the table the resources whose courses make the grid of resource `numero` of
// print kind `genreImp` under the course filter (bits of TypeOptionFiltreCours), each once, in
// print kinds: a teacher or a room itself; a group, with its components when asked; a class,
// itself and its parts as asked (neither: nothing); a class part, itself, the parts linked to
// it and its class as asked; a student, his class and each of his class parts.
void RessourcesDeLaGrille(TNetBase* base, std::uint32_t numero, std::uint8_t genreImp, std::uint8_t filtreCours,
                          TTableRessourcesImp& table);

// What the weekly timetable options give the layout: the grids across (X) and down (Y).
class IDispositionGrillesEmploi {
 public:
  virtual ~IDispositionGrillesEmploi() = default;
  virtual std::int32_t NombreGrilleX() const = 0;
  virtual std::int32_t NombreGrilleY() const = 0;
};

// Columns and rows of n grids on a page: for 2 to 6 grids the user's X and Y decide (one
// column when Y > X), whatever the orientation; 7 and more go to the report's table.
TTailleImp DispositionGrillesEmploi(std::int32_t n, std::int32_t x, std::int32_t y, const TRapport& rapport,
                                    bool paysage);

class TImprimableGrilleZOK;
class TOptionsImprimableGrilleZOK;

// The report of every grid print, with typed views of its first printable: each cast checked
// (another class raises platform::EConversionInvalide, as does a report without printable).
class TRapportGrilleZOK : public TRapport {
  BV_CLASSE(TRapportGrilleZOK)

 public:
  using TRapport::TRapport;
  static TImprimableGrilleZOK& GetImprimableGrille(const TRapport& rapport);
  static TOptionsImprimable& GetOptions(const TRapport& rapport);
  static TOptionsImprimableGrille& GetOptionsGrille(const TRapport& rapport);
  static TOptionsImprimableGrilleZOK& GetOptionsGrilleZOK(const TRapport& rapport);
  static TRenduGrille& GetRenduGrille(const TRapport& rapport);
  // The grid source of the first printable as that class.
  template <class TSource>
  static TSource& GetSources(const TRapport& rapport);
  static TSourcesGrilles& GetSourcesGrilles(const TRapport& rapport);
  static void AppliquerPolices(const TRapport& rapport);
};

// The warning on incompatible options: with an empty set nothing; otherwise one line "  - "
// and its text for each suspended feature 0 to 2 (3 to 7 add none), under the body, in a box
// with an OK button.
class TMessageGrille {
 public:
  static void AfficherOptionsIncompatibles(std::uint8_t suspendus, const TAfficherMessageImp& afficher);
};

// The report of the weekly timetable prints: the layout above, from the options of its first
// printable (options without X and Y: the report's table).
class TRapportGrilleEmploi : public TRapportGrilleZOK {
  BV_CLASSE(TRapportGrilleEmploi)

 public:
  using TRapportGrilleZOK::TRapportGrilleZOK;
  TTailleImp CalculerDisposition(std::int32_t n, bool paysage) const override;
};

template <class TSource>
TSource& TRapportGrilleZOK::GetSources(const TRapport& rapport) {
  auto* s = dynamic_cast<TSource*>(&GetSourcesGrilles(rapport));
  if (s == nullptr) throw platform::EConversionInvalide();
  return *s;
}

}  // namespace brevanor
