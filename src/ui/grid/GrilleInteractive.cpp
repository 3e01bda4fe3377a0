/*
 * Turns clicks, window requests and posted events on a timetable grid into a picked course with
 * its evaluated places. SelectionnerCours gathers the state of the click, lets
 * selection::ActionDuClic choose the action, then runs the evaluation and sets two cards: the
 * floating card of the course and the card of the best place found. FicheCours is the shared
 * record of what is selected, while Evaluation, Prise and EvaluationMoteur keep the latest
 * evaluation for the painting. Linked grids receive the same evaluation and a mirror of the
 * floating card. Old cards and marks must be hidden before the state they were built from is
 * replaced, and most methods here follow that order.
 */
#include "ui/grid/GrilleInteractive.h"

#include <QApplication>
#include <QEvent>

#include <algorithm>

#include "engine/constraints/ContexteEvaluation.h"
#include "engine/constraints/Diagnostics.h"
#include "engine/constraints/JeuDeContraintesCours.h"
#include "engine/constraints/ValeursPlaces.h"
#include "engine/placement/EvaluationCours.h"
#include "kernel/Traduire.h"
#include "model/courses/Cours.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/TableGenre.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "model/timetable/ServicesEmploiDuTemps.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"
#include "ui/grid/Bloc.h"
#include "ui/grid/BlocShape.h"
#include "ui/grid/ContexteGrilles.h"
#include "ui/grid/CoursGenants.h"
#include "ui/grid/Diffusion.h"
#include "ui/grid/JourneeRessource.h"
#include "ui/grid/PreparationGrille.h"
#include "ui/kit/windows/Patience.h"
#include "ui/resources/AffichageCoursFiches.h"

namespace brevanor {

namespace {

// The posted requests of the grid (the window kit's messages 1025 to 1027).
constexpr QEvent::Type interactiveEvenementRepeint = static_cast<QEvent::Type>(QEvent::User + 1025);
// QEvent::User is 1000, so the three types are 2025 to 2027, well inside Qt's range for
// application events; their values must stay distinct because event() tells them apart by type
// alone.
constexpr QEvent::Type interactiveEvenementActualisation = static_cast<QEvent::Type>(QEvent::User + 1026);
constexpr QEvent::Type interactiveEvenementSelection = static_cast<QEvent::Type>(QEvent::User + 1027);

// The grid kind of a student's timetable.
constexpr std::uint8_t interactiveGenreGrilleEleve = 6;

// The kind of the card marking the evaluated place.
constexpr std::uint8_t interactiveGenreBlocPlaceEvaluee = 4;

// The weeks of a course: its own, its potential ones when it has none.
TypeDomaineHebdomadaire interactiveSemainesCours(TNetBase* base, std::uint32_t cours) {
  TypeDomaineHebdomadaire d = TCours::GetDomaine(base, cours);
  return d.EstVide() ? TCours::GetDomainePotentiel(base, cours) : d;
}

// Null when the base is missing or has no application context; the callers test for it before they
// evaluate.
TContexteEvaluation* interactiveMoteur(TNetBase* base) {
  if (base == nullptr || base->Contexte() == nullptr) return nullptr;
  return ContexteEvaluation(*base->Contexte(), base->GetNumero());
}

// The selection handed to the course lists (the course sheet operations, when they run);
// the grid's record keeps its weeks.
void interactiveTransmettreSelection(const TypeFicheCours& fiche) {
  // Without the sheet operations there is nobody to tell, so the call does nothing. A local list
  // is handed over rather than the sheet's own.
  if (ContexteFichesCours() == nullptr) return;
  TTableauIndices cours;
  cours.Assigner(fiche.Cours);
  (void)ActualiserSelectionDepuisFiche(cours, nullptr);
}

}  // namespace

// The picked course's place values and the copies of its two diagnostics.
struct TGrilleZoom::TEvaluationPrise {
  // EvaluationMoteur is built on raw pointers to these three objects, so it has to be detached and
  // reset before any of them is replaced. The values are reused while the number of places stays
  // the same; EvaluerPlacesCours makes the diagnostics anew for the weeks it evaluates.
  std::unique_ptr<TValeursPlaces> Valeurs;
  std::unique_ptr<TDiagnostics> Principaux, Complementaires;
};

// The drawing, separator, mouse and escape hooks of the base class are all routed back to this
// object. Escape on the keyboard and a click elsewhere both end in AnnulerSelection.
TGrilleZoom::TGrilleZoom(QWidget* parent)
    : TCustomGrilleZoom(parent), PeintreGrille(std::make_unique<TPeintreCellules>(*this)) {
  OnDrawCell = [this](QWidget* sender, QPainter& canvas, int col, int row, const TRect& rect) {
    DessinerCellule(sender, canvas, col, row, rect);
  };
  SurRequeteSeparateurGrille = [this](QWidget*, TDirectionStyle, const TCoordonneeGrille& cellule) {
    return TypeTraitPas(this, cellule);
  };
  // --- p: a press on a cell reaches GrilleMouseDown ---
  SurGrilleMouseDown = [this](QWidget*, Qt::MouseButton bouton, TEtatSouris etat, int x, int y,
                              const TCoordonneeGrille& cellule) { GrilleMouseDown(bouton, etat, x, y, cellule); };
  EscapeOptions = EnsembleDrapeaux<TEscapeOptions, TEscapeOption>({es_Clavier, es_ClickAilleurs});
  SurEscape = [this](QWidget*, TEscapeOption) { AnnulerSelection(); };
}

// Derived members are destroyed before the base class's destructor runs, so the evaluation is
// detached first and the base part keeps no pointer to a freed object.
TGrilleZoom::~TGrilleZoom() {
  SetEvaluationCours(nullptr);
}

void TGrilleZoom::DessinerCellule(QWidget*, QPainter& canvas, int col, int row, const TRect& rect) {
  PeintreGrille->DessinerCellule(canvas, col, row, rect);
}

// The hatching offsets depend on the cell size and live in the context shared by the grids, so
// they are computed again before this grid's pass with its own column width and row height.
void TGrilleZoom::AvantDessin() {
  TCustomGrilleZoom::AvantDessin();
  if (TContexteGrilles* contexte = ContexteGrilles()) CalculerDecalagesHachures(*contexte, ColWidth(), RowHeight());
}

void TGrilleZoom::ApresDessin() {
  TCustomGrilleZoom::ApresDessin();
  PeintreGrille->FinDePassage();
}

// --- h: picking, evaluating and selecting courses -------------------------------------------

void TGrilleZoom::ActiverSelection(bool actif) {
  // The comparison needs the former state, so it comes before the base call. The hindering courses
  // are hidden only on a real change, whereas the callback runs even when the state stays the
  // same.
  if (actif != SelectionActive()) MasquerCoursGenants();
  TCustomGrilleZoom::ActiverSelection(actif);
  if (SurChangementSelection) SurChangementSelection(*this);
}

// Both visibility tests come before the base call, which deals with the floating card itself. The
// hindering courses are unmarked only if that card was showing, so a second call does not run
// their hiding callback again.
void TGrilleZoom::MasquerBlocFlottant() {
  if (PlaceEvalueeBloc && PlaceEvalueeBloc->EstVisible()) PlaceEvalueeBloc->SetVisible(false);
  if (BlocFlottant() && BlocFlottant()->EstVisible()) MasquerCoursGenants();
  TCustomGrilleZoom::MasquerBlocFlottant();
}

void TGrilleZoom::GrilleMouseDown(Qt::MouseButton bouton, TEtatSouris etat, int x, int y,
                                  const TCoordonneeGrille& cellule) {
  TCustomGrilleZoom::GrilleMouseDown(bouton, etat, x, y, cellule);
  // --- p: Alt on a cell of the zoomed window's selected grid searches its place ---
  TContexteGrilles* ctx = ContexteGrilles();
  // The base handling above has already taken place for every press; from here on only an Alt
  // press counts, with permutation allowed and no operation running.
  if (ctx == nullptr || !etat.Touches.testFlag(Qt::AltModifier) || !PermutationAutorisee || EnCours) return;
  IAffichagesGrilles& affichages = ctx->GetAffichages();
  const std::vector<TCustomGrilleZoom*> zoom = affichages.GrillesZoom();
  // The search starts only in the open zoom window, in the grid selected there and listed among
  // its grids; an Alt press elsewhere ends here.
  if (!affichages.GrilleZoomOuverte() || affichages.GrilleZoomSelectionnee() != this ||
      std::find(zoom.begin(), zoom.end(), this) == zoom.end())
    return;
  std::uint32_t place = 0;
  if (!PlaceCellule(cellule.X, cellule.Y, place)) return;
  // A former permutation is closed and the floating cards are hidden before the mode is switched
  // on, so the new search does not start over leftovers of the previous one.
  affichages.TerminerPermutation(false, true);
  MasquerBlocsFlottants();
  MasquerBlocFlottant();
  SetModePermutation(true);
  const TRect rect = RectangleCase(cellule);
  // The half of the cell gives the fortnight. For a cell from 100 to 140 the middle is 120: x =
  // 119 gives 0, x = 120 gives 1.
  const std::uint8_t quinzaine = x >= (rect.Left + rect.Right) / 2 ? 1 : 0;
  ExecuterEnCours([&] { ChercherPermutationsPlace(place, quinzaine); });
}

// Handles a pick coming from a card or from another window; bloc may be null when the course has
// no card on the grid. The order matters: refuse, read the course, hide the old cards, find the
// clicked card again, choose the action, then refresh the sheet window.
void TGrilleZoom::SelectionnerCours(TBloc* bloc, std::uint32_t cours, TEtatSouris options) {
  TContexteGrilles* ctx = ContexteGrilles();
  TNetBase* base = Base();
  if (ctx == nullptr || base == nullptr || FicheCours == nullptr) return;
  const int contexte = GenreContexte();
  const bool planning = contexte == ContextePlanningHebdomadaire;
  // In the weekly planning the weeks come from the sheet during a creation, otherwise from the
  // clicked card. Outside the planning, or without a card, they are the grid's own.
  const TypeDomaineHebdomadaire semaines = planning && CreationEnCours() ? FicheCours->Domaine
                                           : planning && bloc != nullptr ? bloc->Domaine()
                                                                         : Semaines;
  const bool ctrl = options.Touches.testFlag(Qt::ControlModifier);
  const bool alt = options.Touches.testFlag(Qt::AltModifier);
  if ((ctrl && alt) || EnCours) return;
  // In permutation mode a click has another meaning, and it leaves before the cards are hidden, so
  // the current floating card stays.
  if (ModePermutation()) {
    SelectionnerCoursPermutation(cours, options);
    return;
  }
  TypeCours article;
  // A course that can no longer be read stops the pick before anything has been hidden or changed.
  if (!TCours::Lire(base, cours, article)) return;
  // Every open grid's floating card, this grid's and its linked grids' among them. Hiding
  // them ends the former selection, which makes the strips' cards again: the clicked card is
  // found again by its strip and place.
  const bool carteDeJournee = bloc != nullptr && bloc != BlocFlottant() && bloc != PlaceEvalueeBloc.get();
  const int indiceCarte = carteDeJournee ? IndiceJournee(bloc->Journee) : -1;
  const std::uint32_t placeCarte = carteDeJournee ? bloc->Place : 0;
  MasquerBlocsFlottants();
  MasquerBlocFlottant();
  for (TGrilleZoom* liee : GrillesLiees) liee->MasquerBlocFlottant();
  if (carteDeJournee) bloc = CarteRetrouvee(indiceCarte, placeCarte, cours);
  const std::uint32_t reference = selection::CoursReference(contexte, article.Parente, cours, article.CoursPere);

  selection::TEtatClic e;
  e.Ctrl = ctrl;
  e.Alt = alt;
  e.EnCours = EnCours;
  e.NombreCoursFiche = FicheCours->Cours.GetNombreElements();
  // The lists count from 1, so Element(1) is the first course; 0 stands for an empty sheet in the
  // click state.
  e.CoursFiche = FicheCours->EstVide() ? 0 : FicheCours->Cours.Element(1);
  e.CoursClique = cours;
  e.CoursReference = reference;
  e.SansJournee = NombreJournees() == 0;
  e.MarqueGrille = MarqueGrille();
  if (TContexteApplication* app = base->Contexte()) {
    if (ICalendriersEmploiDuTemps* calendriers = ServicesEmploiDuTemps(*app, base->GetNumero()).Calendriers) {
      const TypeDomaineHebdomadaire closes =
          calendriers->SemainesCloturees(static_cast<std::int32_t>(RangCalendrier()));
      // True when the grid's weeks are a subset of the closed ones: weeks {3, 4} with {3, 4, 5}
      // closed give {3, 4} again, so true; with only {3} closed, false. The empty set would pass
      // the same test, hence the separate check.
      e.SemainesToutesCloturees = !Semaines.EstVide() && (Semaines & closes) == Semaines;
    }
  }
  if (e.CoursFiche != 0) {
    // On the week grid the sheet's course counts as outside when there are no weeks at all;
    // elsewhere, when its own or potential weeks share none with those of the click.
    e.FicheHorsSemaines = contexte == ContexteGrilleSemaine
                              ? semaines.EstVide()
                              : (interactiveSemainesCours(base, e.CoursFiche) & semaines).EstVide();
    e.FicheAutresSemaines = planning && FicheCours->Domaine != semaines;
  }
  // A grid on calendar 0 accepts courses of any calendar; otherwise the course must belong to the
  // grid's calendar.
  e.PermutationPossible = PermutationAutorisee && (Calendrier() == 0 || Calendrier() == article.Calendrier);

  // The courses to show again are the former selection plus the clicked one, collected before the
  // sheet changes. A course that is toggled off or replaced is thus still in the list and gets its
  // display updated.
  TTableauIndices montres;
  montres.Assigner(FicheCours->Cours);
  (void)montres.Inserer(cours);
  switch (selection::ActionDuClic(e)) {
    case selection::TActionClic::Rien:
      return;
    case selection::TActionClic::Basculer:
      // A second click on a selected course takes it out. The weeks of the sheet are written only
      // on an insertion, so a removal keeps those of the remaining selection.
      if (FicheCours->Cours.Contient(cours)) {
        (void)FicheCours->Cours.Enlever(cours);
      } else {
        if (selection::ViderAvantAjout(contexte)) FicheCours->Vider();
        (void)FicheCours->Cours.Inserer(cours);
        FicheCours->Domaine = semaines;
      }
      MontrerListeCours(montres);
      interactiveTransmettreSelection(*FicheCours);
      // Toggling gathers courses without evaluating any, so it leaves before the occupation mode
      // and the sheet window are handled.
      return;
    case selection::TActionClic::NouvelleSelection:
      FicheCours->Vider();
      (void)FicheCours->Cours.Inserer(cours);
      FicheCours->Domaine = semaines;
      FicheCours->Duree = article.Duree;
      MontrerListeCours(montres);
      interactiveTransmettreSelection(*FicheCours);
      CelluleCoursCourant(bloc);
      break;
    case selection::TActionClic::Permutation: {
      SetModePermutation(true);
      ExecuterEnCours([&] {
        // The search runs on the reference course, which may differ from the clicked one, for
        // instance when selection::CoursReference answers with the father.
        ChercherPermutationsCours(reference);
        interactiveTransmettreSelection(*FicheCours);
        ActualiserCoursSurGrille(FicheCours->Cours);
      });
      break;
    }
    // Unlike the new selection, this branch does not insert the clicked course itself; the card of
    // the evaluated place is later built from the sheet's first course.
    case selection::TActionClic::Evaluer:
      if (planning)
        SelectionnerCoursPlanning(bloc, cours, options);
      else
        SelectionnerCoursPris(bloc, cours, reference, semaines);
      break;
  }
  if (!GrillesLiees.empty() && Principale) {
    // The sheet's per-place counts set the occupation mode of the principal grid.
    SetModeOccupationFiche(FicheCours->AvecComptes);
  } else if (ModeOccupationFiche()) {
    SetModeOccupationFiche(false);
  }
  ctx->GetFenetreFicheCours().Rafraichir();
}

// Evaluates the picked course, then places the evaluated-place card and the floating card here and
// on the linked grids. Outside the absences grid the reference course is evaluated instead of the
// clicked one, and it is shown too when the two differ.
void TGrilleZoom::SelectionnerCoursPris(TBloc* bloc, std::uint32_t cours, std::uint32_t reference,
                                        const TypeDomaineHebdomadaire& semaines) {
  TNetBase* base = Base();
  const int contexte = GenreContexte();
  const std::uint32_t evalue = contexte == ContexteGrilleAbsences ? cours : reference;
  if (evalue != cours) {
    TTableauIndices reference;
    (void)reference.Inserer(evalue);
    MontrerListeCours(reference);
  }
  // The week grid needs one diagnosis per week and no best place, so the first card below stays
  // hidden there; the other grids run one evaluation over all the weeks together.
  if (contexte == ContexteGrilleSemaine) {
    DiagnostiquerParSemaine(evalue, semaines);
  } else {
    EvaluerPlaces(evalue, semaines);
  }
  if (PlacerBlocPlaceEvaluee()) {
    PlaceEvalueeBloc->SetVisible(true);
    if (TBlocShape* forme = PlaceEvalueeBloc->Forme()) forme->raise();
    for (TGrilleZoom* liee : GrillesLiees) {
      // The linked grid needs the same evaluation before it places its card, since it works out
      // the strip and the participation of its own resource from it.
      liee->Evaluation = Evaluation;
      const bool montree = liee->PlacerBlocPlaceEvaluee();
      // PlacerBlocPlaceEvaluee creates the card before its first refusal, so the pointer is set
      // even when the answer is false.
      liee->PlaceEvalueeBloc->SetVisible(montree);
    }
  }
  if (PlacerBlocFlottant(bloc)) {
    TBloc* flottant = BlocFlottant();
    if (TBlocShape* forme = flottant->Forme()) {
      // The six edge permissions: the halves from the week kinds the course may take, the four
      // resize handles the card's.
      AutoriserQuinzainesBlocFlottant(evalue);
      CalculerPoigneesBlocFlottant(*forme, contexte == ContexteGrilleSemaine);
      forme->raise();
      forme->update();
    }
    flottant->SetVisible(true);
    ActiverSelection(true);
    for (TGrilleZoom* liee : GrillesLiees) {
      TBloc* autre = liee->BlocFlottant();
      if (autre == nullptr) continue;
      autre->Vider();
      // Strips are matched by index: the card in strip 2 here goes to strip 2 of the linked grid,
      // provided that grid has one and its resource takes part in the course.
      const int indice = IndiceJournee(flottant->Journee);
      const bool participe = indice >= 0 && indice < liee->NombreJournees() &&
                             liee->Journee(indice)->RessourceParticipeAuCours(evalue);
      if (participe) {
        autre->Journee = liee->Journee(indice);
        autre->AjouterCours(evalue);
        autre->SetPlace(flottant->Place);
        autre->SetQuinzaine(flottant->Quinzaine);
        if (TBlocShape* source = flottant->Forme(); source != nullptr && autre->Forme() != nullptr) {
          autre->Forme()->PoigneeGauche = source->PoigneeGauche;
          autre->Forme()->PoigneeDroite = source->PoigneeDroite;
        }
        autre->SetVisible(true);
      } else {
        autre->SetVisible(false);
        // A null strip marks the linked card as unused, and RefleterBlocFlottant skips such cards.
        autre->Journee = nullptr;
      }
    }
  }
  (void)base;
  CelluleCoursCourant(BlocFlottant());
}

// The planning diagnoses week by week and has no evaluated-place card, so only the floating card
// is placed. The occupation mode is switched off at the end, as its counts do not go with this
// display.
void TGrilleZoom::SelectionnerCoursPlanning(TBloc* bloc, std::uint32_t cours, TEtatSouris options) {
  (void)options;
  TypeDomaineHebdomadaire semaines = bloc != nullptr ? bloc->Domaine() : Semaines;
  DiagnostiquerParSemaine(cours, semaines);
  if (PlacerBlocFlottant(bloc)) {
    if (TBlocShape* forme = BlocFlottant()->Forme()) CalculerPoigneesBlocFlottant(*forme, true);
    BlocFlottant()->SetVisible(true);
    ActiverSelection(true);
  }
  CelluleCoursCourant(bloc);
  if (ModeOccupationFiche()) SetModeOccupationFiche(false);
}

// The four resize handles of the floating card; the week-by-week grids count the courses of
// the week-by-week layer in the lengths.
void TGrilleZoom::CalculerPoigneesBlocFlottant(TBlocShape& forme, bool grilleSemaine) {
  // Handles 0 and 1 move the start earlier and later, but 2 and 3 move the end later and then
  // earlier: the second pair runs the other way round, so the indices must not be reordered.
  forme.DebutAvant = forme.CalculerPoignee(0, grilleSemaine) ? 1 : 0;
  forme.DebutApres = forme.CalculerPoignee(1, grilleSemaine) ? 1 : 0;
  forme.FinApres = forme.CalculerPoignee(2, grilleSemaine) ? 1 : 0;
  forme.FinAvant = forme.CalculerPoignee(3, grilleSemaine) ? 1 : 0;
}

void TGrilleZoom::EvaluerPlaces(std::uint32_t cours, const TypeDomaineHebdomadaire& semaines) {
  // A father whose alternation is chosen by the engine takes long to evaluate: under the
  // waiting window.
  TypeCours article;
  if (TCours::Lire(Base(), cours, article) && article.Parente == PC_CoursPere && article.AlternanceAutomatique != 0) {
    ExecuterAvecPatience(QString::fromStdString(TraduireOuCle("WinGrillEvaluationEnCours")),
                         [&] { EvaluerPlacesCours(cours, semaines); });
    return;
  }
  EvaluerPlacesCours(cours, semaines);
}

// Finds the best place of the course, then fills the values and diagnostics that colour all the
// places. With no engine or no such course it returns with the former evaluation already cleared,
// so the grid shows no stale colours.
void TGrilleZoom::EvaluerPlacesCours(std::uint32_t cours, const TypeDomaineHebdomadaire& semaines) {
  TNetBase* base = Base();
  TContexteEvaluation* moteur = interactiveMoteur(base);
  Evaluation = {};
  // Detached first and destroyed next, so the base class never holds a dead pointer while the data
  // in Prise is replaced below.
  SetEvaluationCours(nullptr);
  EvaluationMoteur.reset();
  if (moteur == nullptr || !TCours::Existe(base, cours)) return;
  TEvaluationCours& evaluateur = brevanor::EvaluationCours(*base->Contexte(), base->GetNumero());
  const TMotSemaines w = evaluateur.SemainesDEvaluation(cours, MotDe(semaines));
  TypeEvaluationCours resultat;
  evaluateur.EvaluerPlacesCours(cours, EvaluationComplete, 1, TypeDiagnostics{}, w, false, resultat);
  // A place outside the week means that no usable place came back; Evaluation then keeps its
  // defaults.
  if (resultat.Place < PlacesSemaine()) {
    Evaluation.PlaceEvaluee = resultat.Place;
    Evaluation.QuinzaineEvaluee = resultat.Periode;
  }
  // The place colours: the values and the diagnostics of every place on those weeks.
  if (!Prise) Prise = std::make_unique<TEvaluationPrise>();
  const TDimensionsGrille& dimensions = moteur->Parametres().Dimensions;
  // The value table is sized for the number of places and is made again only when the grid's
  // dimensions have changed.
  if (!Prise->Valeurs || Prise->Valeurs->NombrePlaces() != dimensions.NombrePlaces)
    Prise->Valeurs = std::make_unique<TValeursPlaces>(moteur->Etat(), dimensions);
  moteur->JeuAnnuel().RemplirValeursPlaces(cours, w, 1, true, TypeDiagnostics{}, *Prise->Valeurs);
  Prise->Principaux = std::make_unique<TDiagnostics>(dimensions.NombrePlaces, w, &moteur->Source());
  // Both diagnostics are copied right after the fill, because the engine keeps only its current
  // ones and a later evaluation replaces them.
  Prise->Principaux->Assigner(moteur->DiagnosticsCourants());
  Prise->Complementaires = std::make_unique<TDiagnostics>(dimensions.NombrePlaces, w, &moteur->Source());
  Prise->Complementaires->Assigner(moteur->DiagnosticsSecondaires());
  EvaluationMoteur = std::make_unique<TEvaluationCoursMoteur>(Prise->Valeurs.get(), Prise->Principaux.get(),
                                                              Prise->Complementaires.get());
  SetEvaluationCours(EvaluationMoteur.get());
  if (QWidget* surface = Surface()) surface->update();
}

// Diagnoses the course once for each week of the grid, with the week-by-week constraint set, and
// stores the results by rank. With weeks 10, 12 and 15 the entries are 0, 1 and 2; RangSemaine
// gives the same rank, 1 for week 12.
void TGrilleZoom::DiagnostiquerParSemaine(std::uint32_t cours, const TypeDomaineHebdomadaire& semaines) {
  (void)semaines;
  TNetBase* base = Base();
  TContexteEvaluation* moteur = interactiveMoteur(base);
  Evaluation = {};
  if (moteur == nullptr) return;
  const bool existe = TCours::Existe(base, cours);
  const TDimensionsGrille& dimensions = moteur->Parametres().Dimensions;
  if (!Prise) Prise = std::make_unique<TEvaluationPrise>();
  if (!Prise->Valeurs || Prise->Valeurs->NombrePlaces() != dimensions.NombrePlaces)
    Prise->Valeurs = std::make_unique<TValeursPlaces>(moteur->Etat(), dimensions);
  int rang = 0;
  for (std::int32_t s = 1; s <= 52; ++s) {
    if (!Semaines.Contient(s)) continue;
    TypeDomaineHebdomadaire semaine;
    semaine.Inclure(s);
    const TMotSemaines w = MotDe(semaine);
    if (existe) moteur->JeuParSemaine().RemplirValeursPlaces(cours, w, 1, true, TypeDiagnostics{}, *Prise->Valeurs);
    const auto copier = [&](std::vector<std::unique_ptr<TDiagnostics>>& table, const TDiagnostics& source) {
      if (table.size() <= static_cast<std::size_t>(rang)) table.resize(static_cast<std::size_t>(rang) + 1);
      auto& entree = table[static_cast<std::size_t>(rang)];
      if (!entree) entree = std::make_unique<TDiagnostics>(dimensions.NombrePlaces, w, &moteur->Source());
      entree->Assigner(source);
    };
    copier(DiagnosticsSemaines, moteur->DiagnosticsCourants());
    copier(DiagnosticsComplementairesSemaines, moteur->DiagnosticsSecondaires());
    ++rang;
  }
  // This value lies above any place of the week, so PlacerBlocPlaceEvaluee and CelluleCoursCourant
  // take it as no evaluated place.
  Evaluation.PlaceEvaluee = 0xFFFFFFFFu;
}

// Fills the card of the best place and tells whether it should be shown; the caller sets the
// visibility. The card is emptied before the tests, so a refusal leaves no course of the former
// pick on it.
bool TGrilleZoom::PlacerBlocPlaceEvaluee() {
  // Made on the drawing surface of the constructed grid.
  if (!PlaceEvalueeBloc) PlaceEvalueeBloc = std::make_unique<TBloc>(this, nullptr, interactiveGenreBlocPlaceEvaluee);
  PlaceEvalueeBloc->Vider();
  const int contexte = GenreContexte();
  if (contexte == ContexteGrilleSemaine || contexte == ContextePlanningHebdomadaire) return false;
  TNetBase* base = Base();
  const std::uint32_t cours = FicheCours && !FicheCours->EstVide() ? FicheCours->Cours.Element(1) : 0;
  TypeCours article;
  if (base == nullptr || cours == 0 || !TCours::Lire(base, cours, article)) return false;
  if (Evaluation.PlaceEvaluee >= PlacesSemaine()) return false;
  // A best place equal to the current place and fortnight needs no second card: it would lie
  // exactly on the course.
  if (Evaluation.PlaceEvaluee == article.Place && Evaluation.QuinzaineEvaluee == article.Periode) return false;
  bool trouve = false;
  const int indice = JourneePlaceEvaluee(trouve);
  if (indice < 0 || indice >= NombreJournees()) return false;
  PlaceEvalueeBloc->Journee = Journee(indice);
  PlaceEvalueeBloc->AjouterCours(cours);
  PlaceEvalueeBloc->SetPlace(Evaluation.PlaceEvaluee);
  PlaceEvalueeBloc->SetDuree(article.Duree);
  PlaceEvalueeBloc->SetQuinzaine(Evaluation.QuinzaineEvaluee);
  if (!trouve) return false;
  return PlaceEvalueeBloc->Journee->RessourceParticipeAuCours(cours);
}

// Scrolls the grid to the rows of the sheet's first course. It applies only with the strips in
// columns, and sons of a father course are left out.
void TGrilleZoom::CelluleCoursCourant(TBloc* bloc) {
  if (!JourneesEnColonnes()) return;
  TNetBase* base = Base();
  const std::uint32_t cours = FicheCours && !FicheCours->EstVide() ? FicheCours->Cours.Element(1) : 0;
  TypeCours article;
  if (base == nullptr || cours == 0 || !TCours::Lire(base, cours, article) || article.Parente == PC_CoursFils) return;
  const std::uint32_t ppj = PasParJour();
  if (ppj == 0) return;
  // A course in state 1 to 3 with a place inside the week is shown where it stands, any other at
  // its evaluated place; with neither, nothing scrolls.
  const bool place = article.Etat >= 1 && article.Etat <= 3 && article.Place < PlacesSemaine();
  const std::uint32_t depart = place ? article.Place : Evaluation.PlaceEvaluee;
  if (depart >= PlacesSemaine()) return;
  // With 10 steps a day, place 23 and duration 2: column 23 / 10 = 2, first step 23 % 10 = 3, last
  // step 3 + 2 - 1 = 4. A card with a strip overrides the column, as strips need not follow the
  // days. A duration of 0 counts as one step.
  int colonne = static_cast<int>(depart / ppj);
  if (bloc != nullptr && bloc->Journee != nullptr) colonne = std::max(0, IndiceJournee(bloc->Journee));
  const int pas = static_cast<int>(depart % ppj);
  const int fin = pas + static_cast<int>(std::max<std::uint32_t>(article.Duree, 1)) - 1;
  RendreCasesVisibles(TBlocGrille{colonne, pas, colonne, fin});
}

// Picks a course on request of another window, as a click without modifier keys would. The sheet
// is filled beforehand, so the click state sees the same course in the sheet and under the click.
// False means that the course or the sheet is missing, with nothing changed.
bool TGrilleZoom::SelectionnerCoursDepuisFenetre(std::uint32_t cours, const TypeDomaineHebdomadaire& semaines) {
  TNetBase* base = Base();
  if (base == nullptr || FicheCours == nullptr || !TCours::Existe(base, cours)) return false;
  // --- p: the daily windows told what to show, the card of the weeks in the weekly planning ---
  TPositionGardee relations(TRelationCoursRessource::Table(base));
  TPositionGardee table(TCours::Table(base));
  TContexteGrilles* ctx = ContexteGrilles();
  const bool planning = GenreContexte() == ContextePlanningHebdomadaire;
  const bool creation = CreationEnCours();
  // The resource is chosen before the card is looked up, since the change may replace the cards on
  // display.
  if (planning && !creation) ChoisirRessourcePlanning(semaines, cours);
  if (ctx != nullptr && !creation && ctx->GetShell().FenetreAffichageCourante() == TFenetreAffichage::GrilleSemaine &&
      GenreGrille() != interactiveGenreGrilleEleve)
    ChoisirRessourceSemaine(semaines, cours);
  FicheCours->Vider();
  (void)FicheCours->Cours.Inserer(cours);
  // Only the planning limits the selection to the given weeks; an empty set, or another kind of
  // grid, stands for the whole year.
  FicheCours->Domaine = planning && !semaines.EstVide() ? semaines : TypeDomaineHebdomadaire::AnneeEntiere();
  const auto carte = [&] { return planning ? BlocDuCoursSurSemaines(cours, semaines) : BlocDuCours(cours); };
  TBloc* bloc = carte();
  // The callback gets a chance to bring the missing course onto the grid, and the card is then
  // searched once more. It may still be null, which SelectionnerCours accepts.
  if (bloc == nullptr && SurCoursAbsent && !creation) {
    SurCoursAbsent(cours);
    bloc = carte();
  }
  SelectionnerCours(bloc, cours, TEtatSouris{});
  ActiverSelection(true);
  RefleterBlocFlottant();
  return true;
}

// Refused in permutation mode, which has its own way to end. Otherwise it undoes a pick
// completely: cards, evaluation, sheet, and the windows that show it.
void TGrilleZoom::AnnulerSelection() {
  TContexteGrilles* ctx = ContexteGrilles();
  if (ctx == nullptr || FicheCours == nullptr || ModePermutation()) return;
  if (!GrillesLiees.empty())
    if (TGrilleZoom* principale = GrillePrincipale(); principale && principale->ModeOccupationFiche())
      principale->SetModeOccupationFiche(false);
  MasquerBlocsFlottants();
  MasquerBlocFlottant();
  for (TGrilleZoom* liee : GrillesLiees) liee->MasquerBlocFlottant();
  ActiverSelection(false);
  // The courses are copied before the sheet is emptied, because this grid and the other displays
  // must still redraw them as no longer selected.
  TTableauIndices anciens;
  anciens.Assigner(FicheCours->Cours);
  FicheCours->Vider();
  SetEvaluationCours(nullptr);
  ActualiserCoursSurGrille(anciens);
  DiffuserActualisationCours(anciens);
  interactiveTransmettreSelection(*FicheCours);
  ctx->GetFenetreFicheCours().Masquer();
  ctx->GetQuotidien().MasquerFicheCoursParSemaine();
  if (QWidget* surface = Surface()) surface->update();
}

// Converts a cell to a place of the week for either orientation. With the strips in columns,
// column 2 and row 3 give the first place of strip 2 plus 3; with the strips in rows, the two
// indices swap roles.
bool TGrilleZoom::PlaceCellule(int colonne, int ligne, std::uint32_t& place) const {
  const int indice = JourneesEnColonnes() ? colonne : ligne;
  const int rang = JourneesEnColonnes() ? ligne : colonne;
  if (indice < 0 || indice >= NombreJournees() || rang < 0) return false;
  place = static_cast<std::uint32_t>(PremierePlaceJournee(indice) + rang);
  return true;
}

TZoKJourneeRessource* TGrilleZoom::JourneeCellule(int colonne, int ligne) const {
  const int indice = JourneesEnColonnes() ? colonne : ligne;
  return indice >= 0 && indice < NombreJournees() ? Journee(indice) : nullptr;
}

// --- Posted requests -------------------------------------------------------------------------

void TGrilleZoom::DemanderActualisation() {
  // An event is posted only when Requetes asks for one, and event() takes the request back later.
  // Qt owns and deletes a posted event, so it has to be allocated with new.
  if (Requetes.DemanderActualisation()) QApplication::postEvent(this, new QEvent(interactiveEvenementActualisation));
}

void TGrilleZoom::DemanderSelection(std::uint32_t cours) {
  if (Requetes.DemanderSelection(cours)) QApplication::postEvent(this, new QEvent(interactiveEvenementSelection));
}

void TGrilleZoom::DemanderActualisationEtSelection(std::uint32_t cours) {
  // Qt delivers posted events of equal priority in order, so when both are posted here the strips
  // are refreshed before the selection looks for its card.
  DemanderActualisation();
  DemanderSelection(cours);
}

void TGrilleZoom::DemanderRepeintBlocFlottant() {
  if (Requetes.DemanderRepeint()) QApplication::postEvent(this, new QEvent(interactiveEvenementRepeint));
}

void TGrilleZoom::ExecuterSelectionDemandee() {
  // The request is taken before any test, so one that does not suit this grid is dropped rather
  // than left pending.
  const std::uint32_t cours = Requetes.PrendreSelection();
  const int contexte = GenreContexte();
  if (cours == 0 || (contexte != ContexteGrilleSemaine && contexte != ContextePlanningHebdomadaire)) return;
  TNetBase* base = Base();
  if (base == nullptr || !TCours::Existe(base, cours)) return;
  SelectionnerCours(BlocDuCours(cours), cours, TEtatSouris{});
  if (TContexteGrilles* ctx = ContexteGrilles()) {
    TTableauIndices liste;
    (void)liste.Inserer(cours);
    ctx->GetQuotidien().AfficherFicheCoursParSemaine(liste, Semaines);
  }
}

// Each of the three requests is taken on arrival, so an event whose request has already been
// served does nothing. It still counts as handled and does not reach the base class.
bool TGrilleZoom::event(QEvent* evenement) {
  const QEvent::Type genre = evenement->type();
  if (genre == interactiveEvenementRepeint) {
    if (Requetes.PrendreRepeint() && BlocFlottant() && BlocFlottant()->EstVisible())
      if (TBlocShape* forme = BlocFlottant()->Forme()) forme->update();
    return true;
  }
  if (genre == interactiveEvenementActualisation) {
    if (Requetes.PrendreActualisation()) ActualiserJournees();
    return true;
  }
  if (genre == interactiveEvenementSelection) {
    ExecuterSelectionDemandee();
    return true;
  }
  return TCustomGrilleZoom::event(evenement);
}

// --- Hindering courses -----------------------------------------------------------------------

void TGrilleZoom::AfficherCoursGenants() {
  TContexteGrilles* ctx = ContexteGrilles();
  TBloc* flottant = BlocFlottant();
  TNetBase* base = Base();
  if (ctx == nullptr || base == nullptr || EnCours || ModePermutation() || flottant == nullptr ||
      !flottant->EstVisible() || flottant->NombreCours() == 0)
    return;
  // The old marks are cleared while CoursMarques still lists their courses; once the table is
  // replaced, those cards could no longer be found.
  MarquerCoursGenants(false, true);
  const std::uint32_t pris = flottant->CoursA(1);
  TTableCoursGenants genants = CalculerCoursGenants(*base, pris, Semaines, flottant->Place, flottant->Quinzaine);
  // The picked course and its sons are taken out, as a course does not hinder its own move.
  RetirerCoursPrisEtFils(genants, pris, [base](std::uint32_t c) { return TCours::GetCoursPere(base, c); });
  ctx->CoursMarques = std::move(genants);
  MarquerCoursGenants(true, true);
  if (SurAffichageCoursGenants) SurAffichageCoursGenants(*this);
}

void TGrilleZoom::MasquerCoursGenants() {
  TContexteGrilles* ctx = ContexteGrilles();
  if (ctx == nullptr) return;
  // The marks go before the table is reset, since MarquerCoursGenants returns at once without a
  // table.
  MarquerCoursGenants(false, true);
  ctx->CoursMarques.reset();
  if (SurMasquageCoursGenants) SurMasquageCoursGenants(*this);
}

// Marks or unmarks every card of the listed courses, here and on request on the linked grids. It
// changes nothing during an operation or in permutation mode. Removing a mark lets the card work
// out its marks again, as it may have others.
void TGrilleZoom::MarquerCoursGenants(bool valeur, bool liees) {
  TContexteGrilles* ctx = ContexteGrilles();
  if (ctx == nullptr || EnCours || ModePermutation() || !ctx->CoursMarques) return;
  const auto marquer = [&](TGrilleZoom& grille) {
    for (const auto& [cours, causes] : *ctx->CoursMarques) {
      (void)causes;
      for (int i = 0; i < grille.NombreJournees(); ++i)
        for (TBloc* b : grille.Journee(i)->BlocsDuCours(cours))
          if (TBlocShape* forme = b->Forme()) {
            if (valeur)
              forme->MarquerCours(cours);
            else
              forme->ActualiserMarques();
            forme->update();
          }
    }
    grille.DemanderRepeintBlocFlottant();
  };
  marquer(*this);
  if (liees)
    for (TGrilleZoom* g : GrillesLiees) marquer(*g);
}

// Copies the place, duration, fortnight and handles of the floating card to the linked grids. A
// linked card without a strip is skipped: SelectionnerCoursPris cleared it because that resource
// does not take part.
void TGrilleZoom::RefleterBlocFlottant() {
  TBloc* source = BlocFlottant();
  if (GrillesLiees.empty() || source == nullptr || source->Journee == nullptr) return;
  const int indice = IndiceJournee(source->Journee);
  for (TGrilleZoom* g : GrillesLiees) {
    TBloc* autre = g->BlocFlottant();
    if (autre == nullptr || autre->Journee == nullptr || indice < 0 || indice >= g->NombreJournees()) continue;
    const bool visible = autre->EstVisible();
    // The card is hidden while it is moved and refilled, and gets its former visibility back at
    // the end, so a hidden card stays hidden.
    autre->SetVisible(false);
    autre->Vider();
    autre->Journee = g->Journee(indice);
    if (source->NombreCours() > 0) autre->AjouterCours(source->CoursA(1));
    autre->SetPlace(source->Place);
    autre->SetDuree(source->Duree);
    autre->SetQuinzaine(source->Quinzaine);
    if (TBlocShape* forme = autre->Forme()) {
      if (const TBlocShape* origine = source->Forme()) {
        forme->PoigneeGauche = origine->PoigneeGauche;
        forme->PoigneeDroite = origine->PoigneeDroite;
      }
      forme->raise();
    }
    autre->SetVisible(visible);
  }
}

// --- Linked grids ----------------------------------------------------------------------------

void TGrilleZoom::AjouterGrilleLiee(TGrilleZoom* grille) {
  // The link goes one way: the other grid does not learn of this one, and must be given its own
  // link if it has to find the principal grid.
  if (grille != nullptr && grille != this) GrillesLiees.push_back(grille);
}

int TGrilleZoom::NombreGrillesLiees() const {
  return static_cast<int>(std::count_if(GrillesLiees.begin(), GrillesLiees.end(), [](auto* g) { return g->Liee; }));
}

TGrilleZoom* TGrilleZoom::GrilleLiee(int indice) const {
  // Counts only the grids flagged Liee, like NombreGrillesLiees: the index goes down on those
  // alone. With flags yes, no, yes, index 1 gives the third grid. A negative or too large index
  // gives null.
  for (TGrilleZoom* g : GrillesLiees)
    if (g->Liee && indice-- == 0) return g;
  return nullptr;
}

TGrilleZoom* TGrilleZoom::GrillePrincipale() {
  if (Principale) return this;
  for (TGrilleZoom* g : GrillesLiees)
    if (g->Principale) return g;
  return nullptr;
}

// Counts the grid's weeks before the given one: with weeks 10, 12 and 15, week 15 has rank 2. A
// week that is not in the grid gives -1.
int TGrilleZoom::RangSemaine(std::int32_t semaine) const {
  if (!Semaines.Contient(semaine)) return -1;
  int rang = 0;
  for (std::int32_t s = 1; s < semaine; ++s)
    if (Semaines.Contient(s)) ++rang;
  return rang;
}

}  // namespace brevanor
