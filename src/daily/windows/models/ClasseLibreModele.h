#pragma once
// The students-without-a-course display's rules: the week shown at the first display, the
// title of a day's column (its name and date, or the holiday key), the text of a range's block
// (its number of classes and headcount, then one line per class or part as the block's height
// allows, "+  " when some are left out) and the class list of a range (its classes, whole or
// through their parts, the parts of the classes expanded, each with its headcount).
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "print/timetables/EmailEmploi.h"
#include "ui/kit/models/Rectangle.h"

namespace brevanor {

class TNetBase;
class TPlagePermanence;

// The week of today within the school year: 1 before it, the last week after it.
std::int32_t SemaineInitialeClasseLibre(double aujourdhui, double debutAnnee, double finAnnee);

// The fortnights of the base with their colours, which the study-hall windows' week choosers
// paint their weeks with (an active week in its fortnight's colour, CouleurSemaine).
TQuinzainesImp QuinzainesDeBase(TNetBase* base);
// An inert week of those choosers: grey (0xC0C0C0) outside the selectable weeks, else its
// fortnight's colour lightened.
std::uint32_t CouleurSemaineInerteChoix(const TQuinzainesImp& quinzaines, const TypeDomaineHebdomadaire& selectionnables,
                                        std::int32_t semaine);

// The title of school-week day `jour` in the week: its short name, a space and its date as
// dd/mm; the key "FicAffClasseLibreFerie" on a public holiday.
std::string TitreColonneClasseLibre(TNetBase* base, std::uint32_t jour, std::int32_t semaine);

// The block's first line: "<classes> (<headcount>)".
std::string TexteEnteteClasseLibre(TPlagePermanence& plage);
// The block's lines within `lignes` lines: the first line, then with names one per class or part
// (their count plus one at most); suite true when some are left out ("+  " drawn at the right).
std::vector<std::string> LignesClasseLibre(TNetBase* base, TPlagePermanence& plage, bool avecNoms, std::size_t lignes,
                                           bool& suite);

// The range holds every item of the display's selection (genre and number each), and there is
// at least one: its block shows on light yellow.
bool SelectionDansPlage(const TPlagePermanence& plage,
                        const std::vector<std::pair<std::uint8_t, std::uint32_t>>& selection);

// Where the class list window goes beside the range's cell (screen coordinates): its left edge
// unchanged when it does not cover the cell, else 20 pixels left of the cell, or 20 pixels right
// of it when that would leave the screen's left edge.
int GaucheListeClassesPlage(const TRect& cellule, const TRect& fenetre, int gaucheEcran);

// A row of the class list: 1 a class counted through its parts, 2 a whole class, 3 a part.
struct TLigneClassesPlage {
  std::uint8_t Genre = 0;
  std::uint32_t Numero = 0;
  std::string Libelle, Effectif;
};

class TListeClassesPlage {
 public:
  // The rows of the range (nil: none); expanded mode: every class counted through its parts
  // shows them, unless marked.
  void Remplir(TNetBase* base, TPlagePermanence* plage);
  const std::vector<TLigneClassesPlage>& Lignes() const { return Rangees; }
  // A class counted through its parts: its mark toggled, the rows rebuilt.
  void Basculer(std::size_t rang);
  void EffacerMarques();
  bool Deploye = false;

 private:
  TNetBase* Base = nullptr;
  TPlagePermanence* Plage = nullptr;
  std::vector<std::uint32_t> Marques;
  std::vector<TLigneClassesPlage> Rangees;
};

}  // namespace brevanor
