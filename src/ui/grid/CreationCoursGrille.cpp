/*
 * Runs the gesture that draws a new course on a timetable grid. Commencer checks the pressed cell
 * and settles resource, subject and occupation; Creer makes the course and shows its floating
 * card; Etendre changes its length or fortnight as the pointer moves; Valider keeps it or deletes
 * it. These steps share the fields Cours, Place, Duree, Quinzaine and Semaines, where a Cours of 0
 * means that there is nothing to delete. The yearly and week-by-week tools supply the creation,
 * deletion, refresh and final placing that the common steps call.
 */
#include "ui/grid/CreationCoursGrille.h"

#include <optional>
#include <vector>

#include "engine/constraints/ContexteEvaluation.h"
#include "engine/constraints/SemainesMoteur.h"
#include "kernel/Traduire.h"
#include "model/courses/Calendriers.h"
#include "model/courses/Cours.h"
#include "model/courses/Professeurs.h"
#include "model/orders/Genres.h"
#include "model/orders/TableGenre.h"
#include "model/orders/ResultatParCode.h"
#include "model/people/Salles.h"
#include "model/reference/Matieres.h"
#include "model/reference/Ponderations.h"
#include "model/reference/ProceduresMatiere.h"
#include "model/reference/classparts/RelationGroupeComposante.h"
#include "model/reference/year/Periodes.h"
#include "model/timetable/EmploiDuTemps.h"
#include "model/timetable/MarquesExtraction.h"
#include "model/timetable/OrdresCreationCours.h"
#include "model/timetable/relations/DomaineAffiche.h"
#include "model/orders/PositionGardee.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"
#include "netbase/NetBaseZoK.h"
#include "ui/grid/Bloc.h"
#include "ui/grid/BlocShape.h"
#include "ui/grid/ContexteGrilles.h"
#include "ui/grid/Diffusion.h"
#include "ui/grid/GrilleInteractive.h"
#include "ui/grid/JourneeRessource.h"
#include "ui/grid/models/CreationCoursGrille.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/displays/Composition.h"
#include "ui/kit/windows/Messages.h"
#include "ui/resources/AffichageCoursFiches.h"
#include "ui/resources/courses/CreationCours.h"
#include "ui/resources/courses/FrequencesCours.h"

namespace brevanor {

namespace {

constexpr std::uint8_t creationGenreAffichageMatieres = 1, creationGenreAffichageEleves = 4;
constexpr std::uint8_t creationEnfantsAcceptes = 16;

TContexteApplication* creationContexte(TNetBase* base) { return base != nullptr ? base->Contexte() : nullptr; }

// Null without a base or a context, like creationMoteur below, so each caller tests the result
// before using it.
TEmploiDuTemps* creationFacade(TNetBase* base) {
  TContexteApplication* c = creationContexte(base);
  return c != nullptr ? TEmploiDuTemps::Instance(*c, base->GetNumero()) : nullptr;
}

TContexteEvaluation* creationMoteur(TNetBase* base) {
  TContexteApplication* c = creationContexte(base);
  return c != nullptr ? ContexteEvaluation(*c, base->GetNumero()) : nullptr;
}

// The display genre of the current display, as the course operations know it.
std::uint8_t creationGenreAffichage() {
  // Without a sheet context the answer is 0, which matches neither display genre tested here, so
  // the code takes its ordinary branches.
  TContexteFichesCours* k = ContexteFichesCours();
  return k != nullptr ? k->GetAffichages().GenreAffichageCourant() : 0;
}

// The sheet list of a resource genre.
std::uint8_t creationListeDuGenre(std::uint8_t genre) {
  // A genre not listed falls to the rooms' list, so a new resource genre needs its own case.
  switch (genre) {
    case GenreProfesseur: return ListeFicheProfesseurs;
    case GenreGroupe: return ListeFicheGroupes;
    case GenreClasse: return ListeFicheClasses;
    case GenrePartieDeClasse: return ListeFichePartiesDeClasse;
    default: return ListeFicheSalles;
  }
}

// The week kind a drawn course is given for its fortnight.
std::uint8_t creationPeriode(std::uint8_t quinzaine) { return quinzaine == 2 ? PS_SemaineAB : PS_SemaineQ; }

ICoursExceptionnelsGrilles& creationExceptionnels() {
  // The shared fallback does nothing and answers 0, so callers need no null test: the week-by-week
  // CreerCours then simply fails.
  static ICoursExceptionnelsGrilles aucun;
  TContexteGrilles* g = ContexteGrilles();
  return g != nullptr && g->CoursExceptionnels != nullptr ? *g->CoursExceptionnels : aucun;
}

}  // namespace

// --- Subjects by label -----------------------------------------------------------------------

std::uint32_t MatiereParLibelle(TNetBase* base, const std::string& libelle) {
  // Every lookup below uses the cut label and code. Comparing the full text instead would miss a
  // subject stored under its shortened label and create it again.
  const TLibelleMatiereCreation l = LibelleMatiereCreation(libelle);
  if (base == nullptr || l.Libelle.empty()) return 0;
  if (const std::uint32_t m = TMatiere::NumeroDeLibelleEtCode(base, l.Libelle, l.Code)) return m;
  std::uint32_t trouvee = 0;
  (void)TMatiere::PourChaque(base, 3, [&](std::uint32_t n, const TypeMatiere& m) {
    // This pass ignores the code, so a subject with the right label but another code is reused
    // rather than doubled.
    if (LireTexteCourt(&m.Libelle) != l.Libelle) return false;
    trouvee = n;
    return true;
  });
  if (trouvee != 0) return trouvee;
  TResultatParCode* r = nullptr;
  const bool cree = CreerMatiere(TableMatiere(base), l.Code, l.Libelle, &r);
  // The result object is released before the outcome is tested, so that the failure path releases
  // it too.
  Liberer(r);
  if (!cree) return 0;
  // The creation order does not hand back a number here, so the new subject is looked up again; 0
  // comes back if it can't be found.
  const std::uint32_t matiere = TMatiere::NumeroDeLibelleEtCode(base, l.Libelle, l.Code);
  if (matiere != 0) (void)SetExtraitMatiere(base, matiere, true);  // a mark only: the subject stays
  return matiere;
}

// --- The common course logic ---------------------------------------------------------------

TCreationBlocManuelleCours::TCreationBlocManuelleCours(TGrilleZoom& grille)
    : TCreationBlocManuelle(&grille), Grille(grille) {}

// Without a context there are no displayed weeks to read, and the whole year is taken.
TypeDomaineHebdomadaire TCreationBlocManuelleCours::SemainesCreation() {
  TNetBase* base = Grille.Base();
  TContexteApplication* c = creationContexte(base);
  return c != nullptr ? DomaineAffiche(*c, base->GetNumero()).Domaine : TypeDomaineHebdomadaire::AnneeEntiere();
}

void TCreationBlocManuelleCours::CalculerQuinzaine(const TPositionBloc& position) {
  // Semaines restarts from the displayed weeks at each call, so the result does not depend on the
  // half the pointer covered before.
  Semaines = SemainesCreation();
  TypeDomaineHebdomadaire premiere, seconde;
  // Without the engine both fortnight domains keep their default value.
  if (TContexteEvaluation* moteur = creationMoteur(Grille.Base())) {
    premiere = DomaineDe(moteur->Parametres().Frequences[1]);
    seconde = DomaineDe(moteur->Parametres().Frequences[2]);
  }
  Quinzaine = QuinzaineCreation(position.Cote, Semaines, premiere, seconde);
}

// Answers 0 when the press is not for this tool, 1 when it is refused or no subject results, with
// the reason in message if there is one, and 2 when a course can be drawn from the cell.
std::uint8_t TCreationBlocManuelleCours::Commencer(const TPositionBloc& position, QString& message) {
  Cours = 0;
  message.clear();
  // The left button must be the only one down and no modifier key held; any other combination
  // gives 0.
  if (position.Touches.Boutons != Qt::LeftButton || position.Touches.Touches != Qt::NoModifier) return 0;
  TNetBase* base = Grille.Base();
  // The cell's data stays in locals until the press is accepted, so a refused press leaves Genre,
  // Ressource and Place as they were.
  std::uint32_t place = 0, ressource = 0;
  TypeDomaineHebdomadaire semaines;
  std::uint8_t genre = 0;
  TEtatAppuiCreation etat;
  etat.CelluleRenseignee = base != nullptr &&
                           Grille.InfosCellule(position.Colonne, position.Ligne, place, semaines, genre, ressource) &&
                           ressource != 0;
  etat.PeriodeActiveCloturee = PeriodeActiveCloturee();
  etat.GrillePrincipale = Grille.Principale;
  etat.PlanningHebdomadaire = Grille.GenreContexte() == ContextePlanningHebdomadaire;
  // A cell with a resource needs only the group test. For any other cell, the branch below
  // collects the facts that let RefusAppuiCreation choose the reason to show.
  if (etat.CelluleRenseignee) {
    etat.GroupeSansComposante =
        genre == GenreGroupe && TRelationGroupeComposante::NombreComposantesGroupe(base, ressource) == 0;
  } else {
    TZoKJourneeRessource* journee = Grille.JourneeCellule(position.Colonne, position.Ligne);
    // A cell outside any strip gives -1, which counts as having no resource and also skips the
    // holiday test, since that test needs the strip's weeks.
    const int indice = journee != nullptr ? Grille.IndiceJournee(journee) : -1;
    etat.SansRessource = indice < 0 || Grille.RessourceJournee(indice) == 0;
    etat.OngletEleves = creationGenreAffichage() == creationGenreAffichageEleves;
    std::uint32_t p = 0;
    etat.JourFerie = TesterJourFerie() && indice >= 0 && base != nullptr &&
                     Grille.PlaceCellule(position.Colonne, position.Ligne, p) &&
                     JourFerieDeLaPlace(base, TMethodesDomaine::PremiereSemaine(Grille.SemainesJournee(indice)), p);
  }
  const TRefusAppuiCreation refus = RefusAppuiCreation(etat);
  std::string texte = refus.Cle;
  if (!refus.Refuse) {
    Genre = genre;
    Ressource = ressource;
    Place = place;
    if (ChoisirMatiere()) {
      // The length must be set before VerifierOccupation, which tests the field and takes no
      // length argument. A press starts with a single step.
      Duree = 1;
      if (VerifierOccupation(position, &texte)) return 2;
    }
  }
  // The text is either the key of the refusal or the one VerifierOccupation wrote. With no text,
  // message stays empty although the answer is still 1.
  if (!texte.empty()) {
    const std::string t = TraduireOuCle(texte);
    const std::string entete = TraduireOuCle("WinCreationBlocManuelleCreationCoursImpossible");
    message = QString::fromStdString(refus.AvecEntete ? entete + "\r\n" + t : t);
  }
  return 1;
}

// The subject depends on the display: in the subjects display it is the first selected one,
// elsewhere the teacher's preferred subject or the room reservation subject. Other resource genres
// start with none and reach the fallback below. MatiereParLibelle may create a subject, so this
// call can write to the base.
bool TCreationBlocManuelleCours::ChoisirMatiere() {
  TNetBase* base = Grille.Base();
  if (base == nullptr) return false;
  std::uint32_t matiere = 0;
  if (creationGenreAffichage() != creationGenreAffichageMatieres) {
    if (Genre == GenreProfesseur)
      matiere = TAccesProfesseurs::GetMatierePref(base, Ressource);
    else if (Genre == GenreSalle)
      matiere = MatiereParLibelle(base, TraduireOuCle("WinConstMatiereReservationSalle"));
  } else {
    const TypeTableauIndices& selection = SelectionsParGenre()[creationGenreAffichageMatieres].Selection;
    if (selection.Nombre() > 0) matiere = selection.Elements()[0];
  }
  // No subject, the base's empty subject and a number that no longer exists are treated alike: all
  // are replaced by the undesignated subject. Only a failure to find or make that one gives false.
  if (matiere == 0 || matiere == TMatiere::NumeroVide(base) || !TMatiere::Existe(base, matiere))
    matiere = MatiereParLibelle(base, TraduireOuCle("WinConstMatiereNonDesignee"));
  Matiere = matiere;
  return matiere != 0;
}

// Recomputes Quinzaine and Semaines from the pointer before testing, so a call changes these
// fields even when it refuses. Etendre saves them beforehand for that reason.
bool TCreationBlocManuelleCours::VerifierOccupation(const TPositionBloc& position, std::string* texte) {
  CalculerQuinzaine(position);
  TJeuDeContraintesCours* jeu = JeuDeContraintes();
  if (jeu == nullptr) return true;  // without the engine the drop checks the place alone
  const TypeDiagnostics ignores = DiagnosticsJamaisIgnores | CausesIgnorees();
  // The engine fills in the causes of a refusal, from which the message key is chosen.
  TypeDiagnostics causes;
  if (jeu->TesterCreationBloc(Genre, Ressource, Matiere, Place, Duree, Quinzaine, MotDe(Semaines), ignores, causes))
    return true;
  if (texte != nullptr) {
    // A room that can host several courses is refused for a different reason than a room already
    // taken, so the key depends on it.
    const bool plusieurs = Genre == GenreSalle && TAccesSalles::AccueillePlusieursCours(Grille.Base(), Ressource);
    *texte = CleRefusOccupationCreation(Genre, causes, plusieurs);
  }
  return false;
}

bool TCreationBlocManuelleCours::PeutCreer(const TPositionBloc& position) {
  (void)position;
  // A drawing starts again from one step; Etendre is what lengthens it.
  Duree = 1;
  return true;
}

// Does nothing when the grid has no floating card or the cell belongs to no strip. Otherwise it
// fills the grid's own card, then those of the linked grids that pass the tests below.
void TCreationBlocManuelleCours::MontrerCarte(int ligne, int colonne) {
  TBloc* flottant = Grille.BlocFlottant();
  TZoKJourneeRessource* journee = Grille.JourneeCellule(colonne, ligne);
  if (flottant == nullptr || journee == nullptr) return;
  const int indice = Grille.IndiceJournee(journee);
  const auto montrer = [&](TBloc& carte, TZoKJourneeRessource* j) {
    // The card is hidden while it is emptied and filled again, so that no half-filled state is
    // shown.
    carte.SetVisible(false);
    carte.Vider();
    carte.Journee = j;
    carte.AjouterCours(Cours);
    carte.SetPlace(Place);
    carte.SetQuinzaine(Quinzaine);
    carte.SetDuree(Duree);
    // The shape holds its own fortnight, which must follow the card's.
    if (TBlocShape* forme = carte.Forme()) {
      forme->Quinzaine = Quinzaine;
      forme->raise();
    }
    carte.SetVisible(true);
  };
  montrer(*flottant, journee);
  TNetBase* base = Grille.Base();
  const TypeDomaineHebdomadaire semainesCours =
      base != nullptr ? TCours::GetSemainesDeLAnnee(base, Cours) : TypeDomaineHebdomadaire{};
  for (int i = 0; i < Grille.NombreGrillesLiees(); ++i) {
    TGrilleZoom* g = Grille.GrilleLiee(i);
    // Strips are matched by index: strip 3 here is compared with strip 3 of the linked grid, so a
    // grid with fewer strips is skipped.
    if (g == nullptr || g->BlocFlottant() == nullptr || indice < 0 || indice >= g->NombreJournees()) continue;
    if (g->RessourceJournee(indice) != Ressource || g->GenreJournee(indice) != Grille.GenreJournee(indice)) continue;
    // A linked grid showing none of the course's weeks gets no card.
    if ((g->SemainesAffichees() & semainesCours).EstVide()) continue;
    montrer(*g->BlocFlottant(), g->Journee(indice));
  }
}

bool TCreationBlocManuelleCours::Creer(const TPositionBloc& position) {
  (void)position;  // the card starts on the pressed cell
  // The selection, the card and the refresh all read Cours, so the course has to exist first. On
  // failure nothing has been displayed.
  if (!CreerCours()) return false;
  Grille.SelectionnerCoursDepuisFenetre(Cours, Semaines);
  MontrerCarte(AppuiLigne, AppuiColonne);
  Actualiser(false);
  return true;
}

// Answers false when the pointer's cell can't be reached by the course: no place, another day or a
// refused occupation. A refused occupation puts the last accepted fields back, so the card and the
// course still agree.
bool TCreationBlocManuelleCours::Etendre(const TPositionBloc& position) {
  std::uint32_t place = 0;
  if (Cours == 0 || !Grille.PlaceCellule(position.Colonne, position.Ligne, place)) return false;
  const std::uint32_t pas = Grille.PasParJour();
  // Integer division gives the day: with 20 steps a day, a course at 45 is on day 2; place 59 is
  // still day 2, but 61 is day 3 and is refused.
  if (pas > 0 && place / pas != Place / pas) return false;
  const std::uint8_t quinzaine = Quinzaine;
  const std::uint32_t duree = Duree;
  const TypeDomaineHebdomadaire semaines = Semaines;
  // Needed here although VerifierOccupation repeats it, because the comparison below has to know
  // the new fortnight.
  CalculerQuinzaine(position);
  Duree = static_cast<std::uint32_t>(Longueur(position, static_cast<int>(Place), static_cast<int>(place)));
  // Most pointer moves inside one cell change neither value; stopping here avoids writing to the
  // base and redrawing for them.
  if (Duree == duree && Quinzaine == quinzaine) return true;
  if (!VerifierOccupation(position, nullptr)) {
    Quinzaine = quinzaine;
    Duree = duree;
    Semaines = semaines;
    return false;
  }
  // The course changes through the facade: its week kind, then its length (unplaced, with
  // the alternation that fits its weeks).
  TNetBase* base = Grille.Base();
  TEmploiDuTemps* facade = creationFacade(base);
  TypeCours c;
  if (facade == nullptr || !TCours::Lire(base, Cours, c)) return false;
  if (Quinzaine != quinzaine && ContexteFichesCours() != nullptr)
    (void)ModifierFrequenceUnCours(Cours, creationPeriode(Quinzaine), c.ChoixSemaine, Semaines);
  // The course is read again because the frequency change above may have altered its Periode,
  // which is passed on to PlacerCours. The alternation comes last, once the new length is set.
  if (Duree != duree) {
    (void)TCours::Lire(base, Cours, c);
    (void)PlacerCours(*facade, Cours, TCours::NonPlace(base), c.Periode, Semaines, Duree, creationEnfantsAcceptes);
    (void)ModifierAlternanceUnCours(*facade, Cours, 0, TypeDomaineHebdomadaire::AnneeEntiere());
  }
  Grille.SelectionnerCoursDepuisFenetre(Cours, Semaines);
  MontrerCarte(position.Ligne, position.Colonne);
  Actualiser(true);
  return true;
}

void TCreationBlocManuelleCours::Valider() {
  // Finaliser runs only when a course was made. When it answers false the drawn course is deleted,
  // so none is left behind unplaced.
  if (Cours != 0 && !Finaliser()) SupprimerCours();
  // Cleared after use, so that a further Valider or Annuler deletes nothing.
  Cours = 0;
}

void TCreationBlocManuelleCours::Annuler() {
  // The protocol's own cancelling runs first, while Cours still holds the number needed for the
  // deletion.
  TCreationBlocManuelle::Annuler();
  if (Cours != 0) SupprimerCours();
  Cours = 0;
}

// --- The yearly grids ----------------------------------------------------------------------

bool TCreationBlocManuelleCoursAnnuel::PeriodeActiveCloturee() {
  TNetBase* base = GrilleZoom().Base();
  TContexteApplication* c = creationContexte(base);
  // Without a context the period counts as open.
  return c != nullptr && TPeriode::EstCloturee(base, DomaineAffiche(*c, base->GetNumero()).PeriodeCourante);
}

bool TCreationBlocManuelleCoursAnnuel::CreerCours() {
  TNetBase* base = GrilleZoom().Base();
  TContexteApplication* contexte = creationContexte(base);
  // Checked before anything is made, so a refusal here leaves no course to delete.
  if (contexte == nullptr || ContexteFichesCours() == nullptr) return false;
  TContenuFicheCours fiche;
  // Only fortnight 2 gives a weekly course; 0 and 1 both give a fortnightly one, and Semaines
  // tells the creation which weeks are meant.
  fiche.Type = Quinzaine == 2 ? FC_Hebdomadaire : FC_Quinzaine;
  fiche.Duree = Duree;
  fiche.Entrees = {{ListeFicheMatieres, Matiere}, {creationListeDuGenre(Genre), Ressource}};
  // The resource's calendar; a resource without one takes the first calendar of the active
  // period when the base has calendars.
  std::uint32_t calendrier = TCalendrier::DeRessource(base, Genre, Ressource);
  // The calendar of lowest rank wins, whatever the order of the list: with ranks 3, 1, 2 the
  // second one is kept. The test on 0 lets the first calendar in before rang means anything.
  if (calendrier == 0 && TCalendrier::Nombre(base) > 0) {
    std::uint32_t rang = 0;
    for (const std::uint32_t c :
         TPeriode::CalendriersDeLaPeriode(base, DomaineAffiche(*contexte, base->GetNumero()).PeriodeCourante)) {
      const std::uint32_t r = TCalendrier::GetRang(base, c);
      if (calendrier == 0 || r < rang) {
        calendrier = c;
        rang = r;
      }
    }
  }
  std::vector<std::uint32_t> crees;
  if (!CreerCoursSelonFiche(1, fiche, Semaines, crees, calendrier, std::nullopt, TPonderation::NumeroNeutre(base)) ||
      crees.empty())
    return false;
  // One course was asked for, so the first number is the drawn course.
  Cours = crees.front();
  (void)TCours::Table(base)->AllerA(Cours);
  return true;
}

void TCreationBlocManuelleCoursAnnuel::SupprimerCours() {
  TNetBase* base = GrilleZoom().Base();
  // The number is kept in a local because the sheets still need it after the course is deleted.
  const std::uint32_t cours = Cours;
  if (TEmploiDuTemps* facade = creationFacade(base)) (void)SupprimerUnCours(*facade, cours, 1);
  // Both the grid's sheet and the global one must drop the number, otherwise they would go on
  // listing a deleted course.
  if (GrilleZoom().FicheCours != nullptr) GrilleZoom().FicheCours->Cours.Enlever(cours);
  MasquerBlocsFlottants();
  GrilleZoom().MasquerBlocFlottant();
  if (QWidget* surface = GrilleZoom().Surface()) surface->update();
  if (TContexteFichesCours* k = ContexteFichesCours()) {
    if (k->FicheGlobale != nullptr) k->FicheGlobale->Cours.Enlever(cours);
    k->FicheModifiee = true;
    k->GetAffichages().ActualiserFicheCours(false);
  }
}

// Creer passes false, which refreshes the displayed sheet; Etendre passes true, which refreshes
// the sheet window instead. The summary of the global sheet is brought up to date in both cases.
void TCreationBlocManuelleCoursAnnuel::Actualiser(bool fin) {
  TContexteFichesCours* k = ContexteFichesCours();
  if (TContexteGrilles* g = ContexteGrilles(); fin && g != nullptr) g->GetFenetreFicheCours().Rafraichir();
  if (k == nullptr) return;
  if (!fin) k->GetAffichages().ActualiserFicheCours(false);
  if (k->FicheGlobale != nullptr) k->GetAffichages().ActualiserSyntheseFicheCours(*k->FicheGlobale);
}

TJeuDeContraintesCours* TCreationBlocManuelleCoursAnnuel::JeuDeContraintes() {
  TContexteEvaluation* moteur = creationMoteur(GrilleZoom().Base());
  // The yearly tool tests against the yearly constraints, where the week-by-week tool uses
  // JeuParSemaine.
  return moteur != nullptr ? &moteur->JeuAnnuel() : nullptr;
}

bool TCreationBlocManuelleCoursAnnuel::Finaliser() {
  // The outcome of the drop is read from the course itself: states 1 to 3 count as success, and
  // any other state, or a course that can't be read, makes Valider delete it.
  GrilleZoom().DeposerCours();
  TypeCours c;
  return TCours::Lire(GrilleZoom().Base(), Cours, c) && c.Etat >= 1 && c.Etat <= 3;
}

TypeDiagnostics TCreationBlocManuelleCoursAnnuel::CausesIgnorees() {
  // Occupation causes are passed as ignored, so a drawing is not refused during the drag merely
  // because the place is taken.
  return TypeDiagnostics::De({DiagOccupe, DiagOccupeVerrouilleSouple, DiagOccupeVerrouilleDure});
}

// --- The week-by-week grids ----------------------------------------------------------------

void TCreationBlocManuelleCoursSubstitutionOrphelin::CalculerQuinzaine(const TPositionBloc& position) {
  (void)position;
  Semaines = SemainesCreation();
  // The fortnight never varies here, whichever half of the cell is covered, so in Etendre only the
  // length can change.
  Quinzaine = 2;
}

bool TCreationBlocManuelleCoursSubstitutionOrphelin::CreerCours() {
  // A number left from an earlier gesture would make ApresValidation delete the wrong course.
  CoursRemplace = 0;
  ICoursExceptionnelsGrilles& exceptionnels = creationExceptionnels();
  const std::uint32_t cours = exceptionnels.CreerCoursExceptionnel(Duree, Semaines);
  // Leaves before Cours is set, so it stays 0 and neither Valider nor Annuler tries to delete
  // anything.
  if (cours == 0) return false;
  Cours = cours;
  if (TEmploiDuTemps* facade = creationFacade(GrilleZoom().Base())) {
    TypeCours c;
    // The course's own modality is handed back with the new subject; 0 is used only if the course
    // can't be read.
    const std::int32_t modalite = TCours::Lire(GrilleZoom().Base(), cours, c) ? c.Modalite : 0;
    (void)ModifierMatiereUnCours(*facade, cours, Matiere, modalite);
  }
  exceptionnels.AttacherRessources(cours, Genre, Ressource, Semaines);
  if (TypeFicheCours* fiche = GrilleZoom().FicheCours) {
    // The sheet is emptied first, so that it holds the drawn course alone, on its own weeks.
    fiche->Vider();
    fiche->Cours.Inserer(cours);
    fiche->Domaine = Semaines;
  }
  return true;
}

void TCreationBlocManuelleCoursSubstitutionOrphelin::SupprimerCours() {
  // Callers must clear Cours only afterwards, since this reads the field. The whole sheet is
  // emptied, as CreerCours put just this course in it.
  creationExceptionnels().SupprimerSubstitut(Cours);
  MasquerBlocsFlottants();
  GrilleZoom().MasquerBlocFlottant();
  if (QWidget* surface = GrilleZoom().Surface()) surface->update();
  if (GrilleZoom().FicheCours != nullptr) GrilleZoom().FicheCours->Vider();
}

void TCreationBlocManuelleCoursSubstitutionOrphelin::Actualiser(bool fin) {
  TContexteGrilles* g = ContexteGrilles();
  if (g == nullptr) return;
  TTableauIndices cours;
  // During the drag the drawn course is shown at its provisional place and length; after the
  // creation the courses of the grid's sheet are shown, or an empty list without a sheet.
  if (fin) {
    cours.Inserer(Cours);
    g->GetQuotidien().AfficherPlaceProvisoireFicheCoursParSemaine(cours, Place, Duree, Quinzaine, Semaines);
  } else {
    if (GrilleZoom().FicheCours != nullptr) cours.Assigner(GrilleZoom().FicheCours->Cours);
    g->GetQuotidien().AfficherFicheCoursParSemaine(cours, Semaines);
  }
}

TJeuDeContraintesCours* TCreationBlocManuelleCoursSubstitutionOrphelin::JeuDeContraintes() {
  TContexteEvaluation* moteur = creationMoteur(GrilleZoom().Base());
  return moteur != nullptr ? &moteur->JeuParSemaine() : nullptr;
}

// Asks for confirmation, then places the course. A refused question and a failed placing both
// answer false, and Valider then deletes the drawn course.
bool TCreationBlocManuelleCoursSubstitutionOrphelin::Finaliser() {
  TypeFicheCours* fiche = GrilleZoom().FicheCours;
  if (fiche != nullptr) fiche->Vider();
  bool place = false;
  if (AfficherMessage(true, TraduireOuCle("WinCreationBlocManuelleConfirmationCreationCoursExceptionnel"), {}, 1,
                      MDBYes | MDBNo) == mrYes) {
    TNetBase* base = GrilleZoom().Base();
    TPositionGardee position(base != nullptr ? TCours::Table(base) : nullptr);
    if (const std::uint32_t pose = creationExceptionnels().PlacerCoursExceptionnel(Cours, Place, Semaines)) {
      // Placing gives another course number, and Valider resets Cours to 0, so the drawn course's
      // number is kept here for ApresValidation to delete.
      CoursRemplace = Cours;
      if (fiche != nullptr) {
        fiche->Cours.Inserer(pose);
        fiche->Domaine = Semaines;
      }
      place = true;
    }
  }
  // Refreshed on every outcome: the sheet holds the placed course after a success and is empty
  // otherwise.
  if (TContexteGrilles* g = ContexteGrilles()) {
    TTableauIndices cours;
    if (fiche != nullptr) cours.Assigner(fiche->Cours);
    g->GetQuotidien().AfficherFicheCoursParSemaine(cours, Semaines);
  }
  return place;
}

TypeDiagnostics TCreationBlocManuelleCoursSubstitutionOrphelin::CausesIgnorees() {
  // Adds the resource's absence to the causes the yearly tool ignores, so an absent resource does
  // not stop the drawing.
  return TypeDiagnostics::De({DiagOccupe, DiagOccupeVerrouilleSouple, DiagOccupeVerrouilleDure, DiagAbsenceRessource});
}

void TCreationBlocManuelleCoursSubstitutionOrphelin::ApresValidation() {
  // CoursRemplace is set only after a successful placing, and resetting it keeps a second call
  // from deleting again.
  if (CoursRemplace != 0) creationExceptionnels().SupprimerSubstitut(CoursRemplace);
  CoursRemplace = 0;
}

// --- The factory ---------------------------------------------------------------------------

TFabriqueCreationGrille FabriqueCreationCoursGrilles() {
  // Any genre other than CoursAnnuel gets the week-by-week tool, so a new genre would need its own
  // test here.
  return [](TGrilleZoom& grille, TGenreCreationGrille genre) -> TRef<ICreationBlocManuelle> {
    if (genre == TGenreCreationGrille::CoursAnnuel)
      return TRef<ICreationBlocManuelle>(brevanor::Creer<TCreationBlocManuelleCoursAnnuel>(grille));
    return TRef<ICreationBlocManuelle>(brevanor::Creer<TCreationBlocManuelleCoursSubstitutionOrphelin>(grille));
  };
}

void InstallerCreationCoursGrilles(TContexteGrilles& contexte) {
  // A factory already set is kept, so calling this twice changes nothing and a different factory
  // can be installed beforehand.
  if (!contexte.FabriqueCreation) contexte.FabriqueCreation = FabriqueCreationCoursGrilles();
}

}  // namespace brevanor
