#pragma once
// The class service preparation print's lines and pages, without a printer: one block per
// class (or one for the rows the preparation display shows), each a title line, a blank line,
// the header line (or the no-service line), then one line per row: a group title (a MEF, or
// the common subjects) over the ten columns, a top-level service with its active state in
// column 1, a child service in italics. A page break repeats the title with " (Suite)", a
// blank line and the header, and, inside a group, the group's title with " (Suite)". The
// block ends with its page filled with blank lines. Also the print's own rows of one class,
// built apart from the display's table.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "ui/kit/models/Couleurs.h"

namespace brevanor {

class TNetBase;

inline constexpr std::size_t ColonnesImpPreparation = 10;

// A row as the display writes it.
struct TRangImpPreparation {
  bool TitreGroupe = false;  // a MEF's or the common subjects' row
  bool EstPere = false;      // a top-level service
  bool Actif = true;
  bool AvecFils = false;
  std::string Titre;  // the group title
  // The texts of columns 2 to 10: subject, election mode, hours per pupil, whole class, reduced,
  // split, weighting, number of courses, course durations.
  std::array<std::string, ColonnesImpPreparation - 1> Textes;
};

struct TBlocImpPreparation {
  std::string Titre;
  std::vector<TRangImpPreparation> Rangs;
};

enum TGenreLigneImpPreparation : std::uint8_t {
  LignePrepTitre = 0,
  LignePrepAucunService = 1,
  LignePrepEnTete = 2,
  LignePrepRang = 3,
  LignePrepBlanche = 4,
};

struct TLigneImpPreparation {
  TGenreLigneImpPreparation Genre = LignePrepBlanche;
  std::array<TColor, ColonnesImpPreparation> Fonds{};
  bool Italique = false;
  bool TitreGroupe = false;
  bool Actif = true;
  bool EtatEnColonne1 = false;  // column 1 shows the active state
  std::string Titre;            // block or group title
  std::array<std::string, ColonnesImpPreparation - 1> Textes;
  bool DerniereDuBloc = false;
};

// The colours of the skins' sets the rows take.
struct TCouleursImpPreparation {
  TJeuxCouleurs Peau0 = JeuCouleursPredefini(0), Peau1 = JeuCouleursPredefini(1);
  bool NoirEtBlanc = false;
};

// The lines of the blocks at L lines a page.
std::vector<TLigneImpPreparation> LignesImpressionPreparation(const std::vector<TBlocImpPreparation>& blocs,
                                                              std::size_t lignesParPage,
                                                              const TCouleursImpPreparation& couleurs);

// The columns' widths in 2100ths of the printable width (column 1 twice as wide and column 2
// narrower in black and white).
std::array<std::int32_t, ColonnesImpPreparation> LargeursImpPreparation(bool noirEtBlanc);

// The course durations: each slot's minutes as a duration without a final "00", "(Q)" after a
// slot not taught every week, joined by ", "; "-" without a slot.
std::string TexteDureesCoursImpPreparation(TNetBase* base, const std::vector<std::int32_t>& minutes,
                                           const std::vector<bool>& quinzaine);

// The print's rows of one class's top-level service: the slots of its forecast course up to
// the first of count 0, each counted once (a split slot too), their minutes and whether they
// are not taught every week.
struct TCoursImpPreparation {
  std::uint32_t Nombre = 0;
  std::vector<std::int32_t> Minutes;
  std::vector<bool> Quinzaine;
};
TCoursImpPreparation CoursImpPreparationDuService(TNetBase* base, std::uint32_t service);

}  // namespace brevanor
