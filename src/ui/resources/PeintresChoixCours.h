#pragma once
// The cells of the choice lists the course list opens to edit a cell (and other selection
// lists use): disciplines, modalities, alternations and week kinds, each row drawn with the
// kit's cell painter 2 pixels below the top. The tables positioned keep their position.
#include <QPainter>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/objects/DomaineHebdomadaire.h"

#include "ui/kit/models/Rectangle.h"

namespace brevanor {

class TNetBase;

// Row 0: none ("FicCoursAucune"); row r: the discipline at position r + 1 of the name index.
void DessinerCelluleChoixDiscipline(QPainter& p, TNetBase* base, int ligne, const TRect& rect);
void DessinerCelluleChoixLibelleDiscipline(QPainter& p, TNetBase* base, int ligne, const TRect& rect);

// The modality chooser: its modalities in their rows (after its fixed rows), and in the
// coloured mode a square green on a row the chooser marks, red otherwise.
struct TChoixModalitesCellule {
  TNetBase* Base = nullptr;
  std::vector<std::uint32_t> Modalites;
  int LignesFixes = 0;
  bool Colore = false;
  std::function<bool(int ligne)> Marque;  // none: no row marked
};
void DessinerCelluleChoixModalite(QPainter& p, const TChoixModalitesCellule& choix, int ligne, const TRect& rect);
void DessinerCelluleChoixTexteModalite(QPainter& p, const TChoixModalitesCellule& choix, int ligne, const TRect& rect);

// Row r: the alternation at position r + 2 of the code index (the empty one first).
void DessinerCelluleChoixAlternance(QPainter& p, TNetBase* base, int ligne, const TRect& rect);
void DessinerCelluleChoixSemainesAlternance(QPainter& p, TNetBase* base, int ligne, const TRect& rect);

// The week kinds, rows 0 to 4; `places`: every course of the course sheet's selection is placed.
void DessinerCelluleChoixFrequence(QPainter& p, bool places, int ligne, const TRect& rect);

// The period chooser of the course list: one or two period lists (one per calendar), each
// drawn as its calendar-creation entry followed by its periods; the weeks chosen and the weeks
// other courses already use.
struct TPeriodeChoixCours {
  std::string Nom;
  TypeDomaineHebdomadaire Semaines;
  bool Marquee = false;  // its band hatched
};
struct TListePeriodesChoixCours {
  std::string NomCalendrier;
  TypeDomaineHebdomadaire Semaines;  // the weeks of the list's calendar
  std::vector<TPeriodeChoixCours> Periodes;
};
struct TChoixPeriodesCellule {
  std::vector<TListePeriodesChoixCours> Listes;  // one or two
  TypeDomaineHebdomadaire Choisies, Utilisees;
  bool AnneeCompleteDemandee = false;  // a creation entry shows the grey mark when chosen and used make the year
  double PremierJour = 0;              // the year's first date and the offset of the date texts
  std::int32_t Decalage = 0;
};
// Row 0 and the row after the first list's periods are creation entries ("FicCreateCalendrier"
// and the calendar's name, on the button face); the others the periods with their dates, the
// green mark when the chosen weeks meet them, else the grey one when the used weeks do.
void DessinerCelluleChoixPeriode(QPainter& p, const TChoixPeriodesCellule& choix, int ligne, const TRect& rect);

}  // namespace brevanor
