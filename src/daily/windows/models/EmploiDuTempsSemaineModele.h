#pragma once
// The week timetable of daily management without windows: the course menu's items by the
// course's state on the shown weeks, the column titles of one week (a public holiday titled as
// such, its day emptied), and the weeks given back to the displays when the window is left.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/objects/DomaineHebdomadaire.h"

namespace brevanor {

class TNetBase;

// What the menu needs of the card's current course on the shown weeks.
struct TEtatCoursSemaine {
  bool Existe = false;
  std::uint8_t Statut = 0;
  bool Modifie = false;                // a substitute or a cancellation on the weeks
  bool AnnuleSeulementParMain = false;  // cancelled by hand, by nothing else, no substitute
  bool EnPermanence = false;
  bool Consultation = false;            // consultation access: no context menu
};
struct TItemMenuCours {
  bool Visible = false, Actif = false;
  std::string Cle;
};
// Items 1 (cancel or delete), 2 (restore), 3 (study hall in or out), 4 (duration).
std::vector<TItemMenuCours> MenuCoursSemaine(const TEtatCoursSemaine& e);
// The state read from the base's week-by-week layer.
TEtatCoursSemaine EtatCoursSemaineDeLaBase(TNetBase* base, std::uint32_t cours, const TypeDomaineHebdomadaire& semaines);

// The titles of the open days: for one week, the day's name and "dd/mm", or the holiday key
// (its day then shows no course); for several weeks, the day names.
struct TTitreJourSemaine {
  std::string Texte;
  bool Ferie = false;
};
std::vector<TTitreJourSemaine> TitresJoursSemaine(
    const TypeDomaineHebdomadaire& semaines, double debutAnnee, const std::vector<bool>& joursOuverts,
    const std::function<bool(double)>& estFerie, const std::function<std::string(int jour)>& nomJour,
    const std::string& texteFerie);

// Leaving the window: the saved period's weeks and number while it exists, else weeks 1 to 52
// and period 1.
struct TPeriodeAffichee {
  TypeDomaineHebdomadaire Semaines;
  std::uint32_t Numero = 1;
};
TPeriodeAffichee PeriodeAuDepart(bool periodeExiste, const TypeDomaineHebdomadaire& semainesPeriode,
                                 std::uint32_t numero);

}  // namespace brevanor
