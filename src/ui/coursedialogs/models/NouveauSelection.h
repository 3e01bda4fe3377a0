#pragma once
// Three uses of the selection dialog beyond choosing rows, without their window: "Nouveau",
// which creates an element of the listed reference list (the sub-kind) through its parameter
// page or its list editor and gives the list its new row count; the class-part picker's ticks
// and selectable rows; the course-period chooser of the course list, whose clicks give or take
// away whole periods of weeks.
#include <array>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "core/objects/DomaineHebdomadaire.h"

namespace brevanor {

class TListeSelection;
class TNetBase;

// ---- "Nouveau"

// The parameter group of the general parameters window.
inline constexpr std::string_view GroupeParametresGeneraux = "GEN";

// The row count a list takes after the creation.
enum class TLignesApresNouveau : std::uint8_t {
  Inchangees,     // nothing was opened
  MoinsUn,        // the count minus 1
  MoinsUnSansVide,  // the count, minus 1 without the empty element
  PlusUn,         // the count plus 1
  PlusVide,       // the count plus the empty-element flag
  Nombre,         // the count
  Repreparees,    // the dialog is prepared again; its listed rows
};

// What "Nouveau" opens for one sub-kind: a page of the general parameters window or a list
// editor named by its caption key; the table whose records the list shows (empty: none here).
struct TNouveauSousGenre {
  std::uint8_t SousGenre = 0;
  std::string_view Page;     // the page of "GEN" (empty: an editor)
  std::string_view Editeur;  // the editor's caption key (empty: a page)
  std::string_view Table;
  bool Masquer = false;       // the dialog is hidden while the editor is open
  TLignesApresNouveau Lignes = TLignesApresNouveau::Inchangees;
  std::uint8_t GenreRepreparation = 0;  // the kind of the new preparation (Repreparees)
};
// The sub-kind's entry; none for the other free lists (0, 7, 8 and any unknown).
const TNouveauSousGenre* NouveauDeSousGenre(std::uint8_t sousGenre);

// What "Nouveau" asks of the application.
class IApplicationNouveau {
 public:
  virtual ~IApplicationNouveau() = default;
  // The general parameters window is open (its manager registered with the application).
  virtual bool FenetreParametresOuverte() { return false; }
  // Opens modally the parameter group on its page.
  virtual void ModifierParametre(std::string_view groupe, std::string_view page) {
    (void)groupe;
    (void)page;
  }
  // Opens modally the reference-list editor of that caption key.
  virtual void EditerListe(std::string_view cle) { (void)cle; }
  // The records of the list's table now.
  virtual std::uint32_t NombreElements(std::string_view table) {
    (void)table;
    return 0;
  }
};

// What the dialog does after the creation.
struct TResultatNouveau {
  bool Ouvert = false;    // a page or an editor was opened
  bool Masquer = false;   // hidden while it was open, shown again after
  bool Repreparer = false;
  std::uint8_t Genre = 0;  // the kind of the new preparation
  std::uint32_t NombreLignes = 0;  // unless prepared again
  std::uint32_t LigneCourante = 2;
};
// "Nouveau" for a sub-kind: nothing while the general parameters window is open (except the
// establishment kinds, whose editor is not in it) and for a list without entry; otherwise the
// page or editor opened and the row count computed from the table's new count. The caller
// hides the dialog around the call when Masquer is set (NouveauMasqueLeDialogue).
TResultatNouveau CreerElementSelection(std::uint8_t sousGenre, bool avecVide, IApplicationNouveau& application);
// Whether "Nouveau" hides the dialog for the sub-kind while its editor is open (and it opens).
bool NouveauMasqueLeDialogue(std::uint8_t sousGenre, IApplicationNouveau& application);

// The application over a base for the counts; the windows are the caller's routines (none:
// nothing opens).
class TApplicationNouveauBase : public IApplicationNouveau {
 public:
  explicit TApplicationNouveauBase(TNetBase* base) : Base(base) {}
  std::uint32_t NombreElements(std::string_view table) override;

 private:
  TNetBase* Base;
};

// ---- The class-part picker

// Every part row becomes selectable; then, for each ticked part, every other part
// incompatible with it becomes not selectable.
using TPartiesIncompatibles = std::function<bool(std::uint32_t partie, std::uint32_t autre)>;
void CalculerPartiesSelectionnables(TListeSelection& liste, const TPartiesIncompatibles& incompatibles);
// A click on a list row: a selectable part row has its tick toggled and the selectable rows
// computed again; true when it was toggled.
bool BasculerPartieSelection(TListeSelection& liste, std::uint32_t ligne, const TPartiesIncompatibles& incompatibles);
// The ticked parts, in the order of the check index.
std::vector<std::uint32_t> PartiesCocheesSelection(TListeSelection& liste);

// ---- The course-period chooser

using TSemainesPeriode = TypeDomaineHebdomadaire;

struct TPeriodeChoix {
  TSemainesPeriode Semaines{};
  bool Inutilisable = false;
};
// One calendar's periods (in name order), its reference week set, whether it is shown, and
// the weeks to give to the edited courses and to take away from them.
struct TCalendrierChoix {
  bool Affiche = false;
  TSemainesPeriode Reference{};
  std::vector<TPeriodeChoix> Periodes;
  TSemainesPeriode ADonner{}, ARetirer{};
};
// The chooser's state, owned by the course list window.
struct TEtatPeriodesCours {
  std::array<TCalendrierChoix, 2> Calendriers;
  TSemainesPeriode AnneeScolaire{};
};
// The weeks of a calendar's whole year: weeks 1 to 52 less its reference week set.
TSemainesPeriode AnneeDuCalendrier(const TCalendrierChoix& calendrier);
// The calendar (0 or 1) and the weeks of a row of the chooser (0-based); false when the row
// gives no weeks (beyond the periods, an unusable period, no calendar shown).
bool SemainesDeLignePeriodes(const TEtatPeriodesCours& etat, std::uint32_t ligne, int& calendrier,
                             TSemainesPeriode& semaines);
// How many of the edited courses have those weeks of that calendar: 0 none, 1 some, 2 all.
using TEtatSemainesCours = std::function<std::uint8_t(int calendrier, const TSemainesPeriode& semaines)>;
// A click on a row: its weeks cycled between the weeks to give, those to take away and
// neither; the weeks outside the school year kept out of a set that does not hold the whole
// year. False when the row gives no weeks (nothing changes).
bool AjouterEnleverPeriode(TEtatPeriodesCours& etat, std::uint32_t ligne, const TEtatSemainesCours& etatSemaines);

}  // namespace brevanor
