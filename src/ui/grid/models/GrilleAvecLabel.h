#pragma once
// What the labelled grid panel shows for a state, without a window: the title text of the
// shown resource, the title's decorations (the course toggle, the linked-parts button, the
// configuration button, the timetable radio captions of the failure and occupation views),
// the course toggle's face and hint, whether the footer strip shows and where its seven day
// cells go, the layout of the title, the period chooser, the grid and the strip, and the
// period chooser's rules (whether it is offered, the year it shows, what a chosen period
// gives the grid).
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/objects/DomaineHebdomadaire.h"
#include "ui/kit/models/ChoixPeriodes.h"

namespace brevanor {

class TNetBase;

namespace grillelabel {

// The grid genres of the panel's grid.
inline constexpr std::uint8_t GrilleAucun = 0, GrilleProfesseur = 1, GrilleGroupe = 2, GrilleClasse = 3,
                              GrillePartie = 4, GrilleSalle = 5, GrilleEleve = 6;

// The resource's label as the title names it: a student's name with " (" class ")", a
// teacher's label with " (" discipline ")" when the disciplines are shown, the other
// resources' labels in the title format; trimmed; empty when the resource does not exist.
std::string LibelleTitre(TNetBase* base, std::uint8_t genre, std::uint32_t ressource, bool disciplines);

// The state the title's decorations depend on.
struct TEtatTitre {
  std::uint8_t Genre = GrilleAucun;
  std::uint32_t Ressource = 0;
  // The label (LibelleTitre), the owner's text when it replaced it, and its keep-as-is flag.
  std::string Texte;
  bool Garder = false;
  // The grid's display modes: a failed course's per-place counts, a room holding several
  // courses, the failure diagnostic.
  bool ModeCoursEnEchec = false, ModeSalleMultiple = false, ModeDiagnostic = false;
  // A configuration handler is installed.
  bool AvecConfiguration = false;
  bool AfficherCoursDesPartiesLiees = false;
};

// What the title shows.
struct TDecorationsTitre {
  std::string Caption;
  // The caption of the timetable radio buttons of both pairs; empty: their own caption.
  std::string CaptionEmploiDuTemps;
  bool BasculeCours = false;
  bool PartiesLieesVisible = false;
  std::string ImagePartiesLiees, HintPartiesLiees;
  bool ConfigurationVisible = false;
  std::string HintConfiguration;
};
// The decorations for the state; `decorer` is the display window's title routine (given a
// text, the decorated title).
TDecorationsTitre DecorationsTitre(const TEtatTitre& etat,
                                   const std::function<std::string(const std::string&)>& decorer);

// The course toggle's face (on: the "show" button) and its hint; hint empty: unchanged.
struct TBasculeCours {
  bool AfficherCoursSelection = false;
  std::string Hint;
};
TBasculeCours BasculeCours(std::uint8_t genre, bool afficherCoursDesParties, bool afficherCoursDesClasses);

// The footer strip shows for a class or class part shown while a subject-weight limit
// (morning, afternoon, day) is set.
bool PiedsDeColonneVisibles(std::uint8_t genre, std::uint32_t ressource, std::int32_t matin, std::int32_t apresMidi,
                            std::int32_t journee);
// The subject-weight limits of the base (a negative limit counts as none).
void LimitesPoidsBase(TNetBase* base, std::int32_t& matin, std::int32_t& apresMidi, std::int32_t& journee);
// The strip's font size for a zoom level of the zoomed window (1 to 7, clamped): 6, 7, 7, 8,
// 8, 8, 9, one point less unless the large-font mode is on.
int TaillePolicePieds(int niveauZoom, bool grandesPolices);

struct TZonePied {
  int Gauche = 0, Largeur = 0;
  bool Visible = false;
  friend bool operator==(const TZonePied&, const TZonePied&) = default;
};
// The seven day cells of a visible strip: the grid's columns are its working days in order,
// so cell i is under the column of day i when day i is worked (its left edge the cell area's
// plus the widths of the worked days before it), hidden with no width otherwise. A hidden
// strip: every cell hidden with no width.
std::array<TZonePied, 7> DispositionPieds(bool visible, int gaucheCellules, int largeurColonne,
                                          const std::array<bool, 7>& joursOuvres);

// The panel's layout (rectangles as left, top, width, height).
struct TZone {
  int X = 0, Y = 0, Largeur = 0, Hauteur = 0;
  friend bool operator==(const TZone&, const TZone&) = default;
};
struct TDispositionPanneau {
  TZone Titre, Choix, Grille, Pieds;
};
TDispositionPanneau DispositionPanneau(int largeur, int hauteur, int hauteurTitre, bool choixVisible,
                                       int nombreCalendriers, bool piedsVisibles);

// The period chooser is offered when allowed for a shown resource of a named genre that has
// a label (a student: a name and a class with a name).
bool ChoixPeriodesOffert(TNetBase* base, bool autorise, std::uint8_t genre, std::uint32_t ressource);

// The year the chooser shows for a grid: the base's calendars (two at most) with their
// periods; every row selects the whole year, unless the grid shows a calendar on other
// weeks than the whole year: then only that calendar's row selects the grid's weeks. Each row
// marks the active period's weeks that its calendar's periods cover (closed periods aside).
class TAnneeGrille : public periodes::IPeriodesAnnee {
 public:
  TAnneeGrille(TNetBase* base, std::uint32_t calendrierGrille, const TypeDomaineHebdomadaire& semainesGrille);
  int NombreCalendriers() const override { return static_cast<int>(Periodes_.size()); }
  double PremierJour() const override { return Premier; }
  double DernierJour() const override { return Dernier; }
  std::vector<TypeDomaineHebdomadaire> Periodes(int calendrier) const override;
  bool Selectionne() const override { return AvecSelection; }
  TypeDomaineHebdomadaire Selection(int calendrier) const override;
  TypeDomaineHebdomadaire Marque(int calendrier) const override;

 private:
  double Premier = 0, Dernier = 0;
  bool AvecSelection = false;
  std::vector<std::vector<TypeDomaineHebdomadaire>> Periodes_;
  std::vector<TypeDomaineHebdomadaire> Selections, Marques;
};

// The chooser's weeks: an empty set or the school year's weeks stand for weeks 1 to 52.
TypeDomaineHebdomadaire SemainesNormalisees(TNetBase* base, const TypeDomaineHebdomadaire& semaines);

// What a period chosen on row `rang` gives the grid; Change false: nothing changes.
struct TChoixPeriodeGrille {
  bool Change = false;
  std::uint32_t Calendrier = 0;
  TypeDomaineHebdomadaire Semaines;
  std::uint32_t Periode = 0;
  std::uint8_t GenrePeriode = 0;  // 1 the whole year, 2 a period
};
// The whole year keeps a class's or part's or group's calendar, and returns a teacher's, a
// room's or a class-less student's grid to the empty calendar; a period of the row's calendar
// holding the first week gives that calendar and the period's weeks. Nothing without a period
// table or with one period only.
TChoixPeriodeGrille ChoisirPeriode(TNetBase* base, std::uint8_t genre, std::uint32_t ressource,
                                   std::uint32_t calendrierGrille, int rang, const TypeDomaineHebdomadaire& semaines);

}  // namespace grillelabel
}  // namespace brevanor
