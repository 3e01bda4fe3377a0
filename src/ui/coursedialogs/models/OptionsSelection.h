#pragma once
// The selection dialog's option panels without their window: the constraint numbers each
// resource kind may admit, the constraint boxes and the layout of their panel, the ticks read
// from an admitted set and the handlers that change it, the MEF availability, the places of
// the panels above and below the list, and the rules that keep a selection coherent
// (resources sharing a timetable, groups sharing a component, rooms of a full room group,
// rows of another calendar), as functions over the session's state and the row table.
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "ui/coursedialogs/models/ListeSelection.h"
#include "ui/coursedialogs/models/SelectionDialogue.h"
#include "ui/kit/models/Rectangle.h"

namespace brevanor {

class ISourceCours;

// A set of constraint numbers 0 to 63 (bit N: constraint N), built from single numbers and
// closed ranges {a, b}.
struct TPlageContraintes {
  std::uint8_t De = 0, A = 0;
};
constexpr std::uint64_t EnsembleContraintes(std::initializer_list<TPlageContraintes> plages) {
  std::uint64_t e = 0;
  for (const TPlageContraintes p : plages)
    for (unsigned n = p.De; n <= p.A && n < 64; ++n) e |= 1ULL << n;
  return e;
}
constexpr bool ContientContrainte(std::uint64_t e, unsigned n) { return n < 64 && ((e >> n) & 1U) != 0; }

// The constraint numbers that apply to a resource kind (2 to 7; none for another kind).
std::uint64_t ContraintesApplicables(std::uint8_t genre);
// The numbers the base's settings leave out for a kind (weights for 4, 5 and 7, half-board,
// sites).
std::uint64_t ContraintesHorsParametres(std::uint8_t genre, const TParametresBaseSelection& p);
// The kind's full set: its applicable numbers less those the settings leave out.
std::uint64_t ContraintesCompletes(std::uint8_t genre, const TParametresBaseSelection& p);

// The constraint boxes, in their order on the panel: the left column (wish, unavailability,
// optional unavailability), then the right column.
enum TCaseContrainte : std::uint8_t {
  CaseVoeux,
  CaseIndispo,
  CaseIndispoSouple,
  CaseMH,
  CasePG,
  CaseDJ,
  CaseMatiere,
  CasePP,
  CaseDP,
  CaseSite,
  CaseJEG,
  NombreCasesContraintes
};
struct TDescriptionCaseContrainte {
  std::string_view Nom;      // the control's name
  std::string_view Legende;  // the caption's text key
  std::uint8_t Etiquette;    // the constraint number in its tag (0: none; the optional box: by kind)
  std::string_view Image;    // the marker picture (empty: a colour of the availability palette)
};
extern const std::array<TDescriptionCaseContrainte, NombreCasesContraintes> CasesContraintes;
// The optional-unavailability box's tag for a kind: 30 teachers, 31 rooms, 29 the others.
std::uint8_t EtiquetteIndispoSouple(std::uint8_t genre);
// The constraint numbers of a box's tag.
std::uint64_t NumerosDeEtiquette(std::uint8_t etiquette);
// The numbers a box stands for in a kind (its tag's numbers).
std::uint64_t NumerosDeCase(TCaseContrainte c, std::uint8_t genre);

// The detailed constraint panel for a kind's full set.
struct TDispositionContraintes {
  std::array<bool, NombreCasesContraintes> Visible{};
  std::array<int, NombreCasesContraintes> Haut{};  // in the panel; the right column from 2, 20 apart
  bool Droite(TCaseContrainte c) const { return c >= CaseMH; }
  int NombreVisibles = 3;
  int Hauteur = 62;
  // The numbers of the hidden boxes: they leave the kind's admitted set.
  std::uint64_t Retires = 0;
};
TDispositionContraintes DisposerContraintes(std::uint8_t genre, std::uint64_t complet);
// The width of the detailed panel that holds each shown box at its natural width (box and
// caption on one line) beside its marker (22 pixels): the left column alone, or two halves
// when the right one shows a box.
inline constexpr int MargeCaseContrainte = 22;
int LargeurContraintesDetaillees(const TDispositionContraintes& d,
                                 const std::array<int, NombreCasesContraintes>& naturelles);

// The ticks of the boxes and the choice of the resource-constraint panel from an admitted set.
struct TCochesContraintes {
  std::array<bool, NombreCasesContraintes> Coche{};
  bool SansContraintes = true;  // RBSansContraintes ticked (the constraint-panel flag off)
};
TCochesContraintes InitialiserContraintes(std::uint8_t genre, std::uint64_t admises);

// The panel flags the handlers change (kept by the dialog for the whole run; both start on).
struct TDrapeauxContraintes {
  bool Panneau = true;  // the constraint panel is offered (RBAvecContraintes chosen)
  bool Legende = true;  // the detailed constraints (or the replacement legend) are shown
};
// RBSansContraintes: the only-free set, the panel flag off.
void ChoisirSansContraintes(TEtatSelection& etat, std::uint8_t genre, TDrapeauxContraintes& d);
// RBAvecContraintes: the kind's full set, both flags on.
void ChoisirAvecContraintes(TEtatSelection& etat, std::uint8_t genre, std::uint64_t complet, TDrapeauxContraintes& d);
// A constraint box clicked: its numbers, within the kind's applicable ones, join the admitted
// set when ticked and leave it otherwise.
void ChoisirContrainte(TEtatSelection& etat, std::uint8_t genre, std::uint8_t etiquette, bool coche);
// The hint of BtnLegende and whether it shows pressed.
struct TIndicationLegende {
  std::string_view Cle;  // empty: no hint
  bool Enfonce = false;
};
TIndicationLegende IndicationBoutonLegende(const TOptionsSelection& o, const TDrapeauxContraintes& d);

// The MEF availability of a preparation: flags 0 and 1 of kinds 1, 4 and 5.
void CalculerDisponibiliteMEF(TEtatSelection& etat, const TEntreeMEFSelection& e);

// The layout of the option panels for the current kind, in the client area.
struct TEntreeDispositionOptions {
  std::uint8_t Genre = 0;
  TOptionsSelection Options{};
  TParametresBaseSelection Parametres;
  TDrapeauxContraintes Drapeaux;
  bool Diagnostic = false, AvecCours = false, AvecNouveau = false;
  std::uint32_t NombreCoursEdites = 0;
  std::uint8_t ContexteCreation = 0;
  int HauteurCorrespondance1 = 72, HauteurCorrespondance2 = 38;  // the correspondence panels
  TRect Zone;                                                    // the client area
  int HauteurBoutons = 26;                                       // the button panel at the bottom
};
struct TDispositionOptions {
  TRect STSWEB, Modalite, CaseExtrait, Correspondance1, Contraintes, RBSans, RBAvec, BtnLegende, Detaillees, MEF,
      CaseMEF, LegendeMEF, BarreMEF, BtnTotalementLibre, BtnPartiellementLibre, Affectation, TitreAffectation, RBTout,
      RBSelection, Liste, Correspondance2, Export, Boutons;
  bool CaseExtraitActive = false, CaseMEFActive = false, RBSelectionActive = false, BoutonNouveau = false;
  TDispositionContraintes DispositionDetaillee;
  // The MEF legend: its two keys, black with the colour squares or red without.
  std::string_view LegendeConforme, LegendeNonConforme;
  bool LegendeRouge = false;
  int HauteursPanneaux = 0;  // what the panels take above and below the list
};
// The layout; the admitted sets of kinds 2 to 7 are narrowed by the base's settings first
// (and the kind's by its hidden boxes when the detailed panel shows).
TDispositionOptions DisposerOptions(TEtatSelection& etat, const TEntreeDispositionOptions& e);

// ---- The selection rules

// The relations of the engine's reading of a base.
class TRelationsSelectionMoteur : public IRelationsSelection {
 public:
  explicit TRelationsSelectionMoteur(ISourceCours& source) : Source(source) {}
  bool PartagentEmploiDuTemps(std::uint8_t genreA, std::uint32_t a, std::uint8_t genreB, std::uint32_t b) override;
  bool PartagentComposante(std::uint32_t groupeA, std::uint32_t groupeB) override;
  std::uint32_t GroupeRacineSalle(std::uint32_t salle) override;
  std::uint32_t SimultaneSalle(std::uint32_t salle) override;

 private:
  ISourceCours& Source;
};

// What a selection change gives the rules.
struct TEntreeReglesSelection {
  std::uint8_t Genre = 0;
  bool AvecVide = false;
  bool Extraction = false;       // the course-creation context is the extraction (3)
  bool ChoixMultiple = false;    // the list allows several rows
  bool PlanningMasque = false;   // the planning window is open with the mask
  bool AffichageEleves = false;  // kind 5 on a student display
  bool ShiftOuCtrl = false;
  std::int32_t PasFleche = 0;  // the arrow key that moved the selection (0: none)
};
struct TResultatReglesSelection {
  std::vector<std::uint32_t> Selection;  // the list rows (1-based), sorted
  bool Valider = false;                  // BoutonValider enabled
  bool ArbreChange = false;              // a heading was folded or unfolded: the row count changed
};
// Runs the rules over the selected rows; the rows' Selectionnable and Liste change in the table.
TResultatReglesSelection AppliquerReglesSelection(TListeSelection& liste, IRelationsSelection* relations,
                                                  const TEntreeReglesSelection& e,
                                                  std::vector<std::uint32_t> selection);
// The calendar rule over a selection.
void RegleCalendrier(TListeSelection& liste, const TEntreeReglesSelection& e, std::vector<std::uint32_t>& selection);
// The list asks before it adds a row with Shift or Ctrl: for groups and rooms with multiple
// choice outside the extraction, the rule is recomputed over the current selection and the
// answer is the row's Selectionnable; other rows are accepted.
bool AccepterAjoutSelection(TListeSelection& liste, IRelationsSelection* relations, const TEntreeReglesSelection& e,
                            const std::vector<std::uint32_t>& selection, std::uint32_t ligne);

// ---- The correspondence with the administration's classes (kind 11)

enum class TChoixCorrespondance : std::uint8_t { Creer, Ignorer, Correspondance };
// The state of the controls after a choice: the name choices ("Conserver le nom ZOK", "...
// GEP"), BoutonValider, the list.
struct TEtatCorrespondance {
  bool NomsActifs = false;
  bool NomZOK = false, NomGEP = false;
  bool Valider = false;
  bool ViderSelection = false;
  bool ListeActive = true;  // enabled in black; otherwise disabled and greyed
};
TEtatCorrespondance ChoisirCorrespondance(TChoixCorrespondance choix, std::uint32_t lignesSelectionnees);
// BoutonValider after the box of the classes without correspondence: enabled unless the
// correspondence is chosen with no row selected.
bool ValiderCorrespondance(TChoixCorrespondance choix, std::uint32_t lignesSelectionnees);

// ---- The handlers the pole and MEF windows install on the list

// A click in a pole's list: with several marks (kind 13) row 1 empties the marked set and
// another row toggles its teacher's mark; with one mark (kind 12) the set is emptied, then the
// teacher's mark toggled. The set holds the teachers' positions in the name index, sorted.
void MarquerProfesseurPole(std::vector<std::uint32_t>& marques, bool plusieurs, std::uint32_t ligne,
                           std::uint32_t rangProfesseur);
// A MEF of the class window's list: its state (0, 1 or 2) and whether it admits 2.
struct TEtatMEFListe {
  std::uint8_t Etat = 0;
  bool DeuxAdmis = false;
};
// A click with a row selected: row 1 sets every state to 1, another row cycles the state of
// the MEF of index row minus 2.
void CyclerEtatsMEF(std::vector<TEtatMEFListe>& mef, std::uint32_t ligne);

}  // namespace brevanor
