// The drop of the picked course on the grid, its changes of fortnight half and length, the
// week-by-week move of the daily grids, and the rolled-back trial of a tentative course.
#include "ui/grid/DepotCours.h"

#include <QString>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/objects/Format.h"
#include "core/objects/Traduction.h"
#include "engine/constraints/ContexteEvaluation.h"
#include "engine/constraints/SemainesMoteur.h"
#include "engine/constraints/TypesDiagnostics.h"
#include "engine/placement/AnalyseurSuperposition.h"
#include "engine/placement/PrimitivesPlacement.h"
#include "kernel/Traduire.h"
#include "model/courses/Calendriers.h"
#include "model/courses/Cours.h"
#include "model/courses/Effectifs.h"
#include "model/orders/TableGenre.h"
#include "model/reference/AccesEmploiDuTemps.h"
#include "model/reference/year/Periodes.h"
#include "model/timetable/CoursFractionne.h"
#include "model/timetable/EmploiDuTemps.h"
#include "model/timetable/FrequenceCours.h"
#include "model/timetable/ServicesFicheCours.h"
#include "model/timetable/relations/DomaineAffiche.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "model/timetable/relations/RessourcesARafraichir.h"
#include "model/timetable/relations/ServicesRelations.h"
#include "model/timetable/weeks/EmploiDuTempsParSemaine.h"
#include "netbase/NetBaseZoK.h"
#include "netbase/Transactions.h"
#include "ui/grid/Bloc.h"
#include "ui/grid/ContexteGrilles.h"
#include "ui/grid/Diffusion.h"
#include "ui/grid/GrilleInteractive.h"
#include "ui/grid/JourneeRessource.h"
#include "ui/grid/models/VerificationsDepot.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/Kit.h"
#include "ui/kit/windows/Dialogues.h"
#include "ui/kit/windows/Messages.h"
#include "ui/kit/windows/MessagesOptions.h"
#include "ui/kit/windows/Patience.h"
#include "ui/resources/AffichageCoursFiches.h"
#include "ui/resources/courses/FrequencesCours.h"
#include "ui/resources/courses/ModificationsCours.h"
#include "model/courses/DureeCours.h"

namespace brevanor {

namespace {

constexpr TChaineDeRessource RS_DepotRefusPlacement{"DepotCours_RS_RefusPlacement", "Le placement est refusé (motif %d)."};
constexpr TChaineDeRessource RS_DepotRefusVerrou{"DepotCours_RS_RefusVerrou", "Le cours ne peut pas être verrouillé (motifs %d)."};
constexpr TChaineDeRessource RS_DepotCoursGenant{"DepotCours_RS_CoursGenant", "Cours gênant : %s"};

constexpr std::uint8_t DepotGenreErreur = 5, DepotGenreQuestion = 1, DepotGenreAvertissement = 3;

void depotErreur(const std::string& texte, const std::string& complement) {
  (void)AfficherMessage(true, texte, complement, DepotGenreErreur, MDBOk);
}

TNetBaseZoK* depotBaseZoK(TNetBase* base) { return dynamic_cast<TNetBaseZoK*>(base); }

TEmploiDuTemps* depotFacade(TNetBase* base) {
  if (base == nullptr || base->Contexte() == nullptr) return nullptr;
  return TEmploiDuTemps::Instance(*base->Contexte(), base->GetNumero());
}

std::string depotNomCours(TNetBase* base, std::uint32_t cours) {
  return std::to_string(TCours::GetIdent(base, cours));
}

// The refusal of the facade told: its reason and the courses in the way.
void depotMontrerRefus(TNetBase* base, const TypeRefusPlacement& refus) {
  std::string texte = TraduireOuCle("WinGrillModificationImpossible") + "\r\n" +
                      Formater(TexteRessource(RS_DepotRefusPlacement), {static_cast<std::int32_t>(refus.Raison)});
  for (const std::uint32_t c : refus.CoursGenants)
    texte += "\r\n" + Formater(TexteRessource(RS_DepotCoursGenant), {depotNomCours(base, c)});
  depotErreur(texte, {});
}

// The periods of the calendar (the course's when the grid has none) meeting the shown weeks.
std::vector<std::string> depotPeriodesActives(TNetBase* base, std::uint32_t calendrier,
                                              const TypeDomaineHebdomadaire& semaines) {
  std::vector<std::string> noms;
  if (calendrier == 0) return noms;
  for (const std::uint32_t p : TPeriode::PeriodesDuCalendrier(base, calendrier, false))
    if (!(TPeriode::GetDomaine(base, p) & semaines).EstVide() && !TPeriode::EstAnneeComplete(base, p))
      noms.push_back(TPeriode::GetNom(base, p));
  return noms;
}

// The closed periods of the course's calendar meeting its weeks.
std::vector<std::string> depotPeriodesCloturees(TNetBase* base, const TypeCours& article) {
  std::vector<std::string> noms;
  for (const std::uint32_t p : TPeriode::PeriodesDuCalendrier(base, article.Calendrier, false))
    if (TPeriode::EstCloturee(base, p) && !(TPeriode::GetDomaine(base, p) & article.DomainePotentiel).EstVide())
      noms.push_back(TPeriode::GetNom(base, p));
  return noms;
}

bool depotPlace(std::uint8_t etat) { return etat >= 1 && etat <= 3; }

// The move would cut the course: some of its placed weeks lie within the move's weeks while it
// keeps possible weeks outside them.
bool depotCoupe(TNetBase* base, std::uint32_t cours, const TypeCours& a, const TypeDomaineHebdomadaire& w) {
  return !(a.DomaineCours & w).EstVide() && SeraitFractionne(base, cours, w);
}

// The shown weeks, the whole year when none are given.
TypeDomaineHebdomadaire depotSemainesVues(const TGrilleZoom& grille) {
  const TypeDomaineHebdomadaire affichees = grille.SemainesAffichees();
  return affichees.EstVide() ? TypeDomaineHebdomadaire::AnneeEntiere() : affichees;
}

// A father of every week one of whose normal children keeps no potential week within F and
// within the weeks of its own fortnight.
bool depotFilsSansSemaine(TNetBase* base, std::uint32_t cours, const TypeCours& article,
                          const TypeDomaineHebdomadaire& f) {
  if (article.Parente != PC_CoursPere || article.Periode != PS_SemaineAB) return false;
  for (const std::uint32_t fils : TCours::GetCoursFils(base, cours)) {
    TypeCours a;
    if (!TCours::Lire(base, fils, a) || a.StatutCours != SC_EnseignementNormal) continue;
    const TypeDomaineHebdomadaire propres = DomaineFrequence(GrilleDeBase(base), FrequenceDeQuinzaine(a.Periode));
    if ((a.DomainePotentiel & f & propres).EstVide()) return true;
  }
  return false;
}

// What the picked course's main diagnostics say at the move's place on the weeks of its half:
// a locked course there (of either kind), a closed course, any course. The course is evaluated
// on the shown weeks at the card's length (in a rolled-back trial when that length is not its
// own).
void depotDiagnosticsCible(TGrilleZoom& grille, TNetBase* base, std::uint32_t cours, const TypeCours& article,
                           const TBloc& carte, const TypeDomaineHebdomadaire& f, TEntreeDepot& e) {
  const TypeDomaineHebdomadaire vues = depotSemainesVues(grille);
  const auto evaluer = [&] { grille.EvaluerPlaces(cours, vues); };
  if (carte.Duree == article.Duree ||
      !EssayerCoursTemporaire(base, cours, article.Place, carte.Duree, article.Periode, evaluer))
    evaluer();
  const IEvaluationCoursGrille* evaluation = grille.EvaluationCours();
  if (evaluation == nullptr) return;
  const TypeDiagnostics causes = evaluation->Causes(e.Place, MotDe(f));
  e.VerrouillesALaCible = causes.Contient(DiagOccupeVerrouilleDure) || causes.Contient(DiagOccupeVerrouilleSouple);
  e.ClotureesALaCible = causes.Contient(DiagPeriodeCloturee);
  e.Occupee = causes.Rencontre(TypeDiagnostics::De({DiagOccupe, DiagOccupeVerrouilleSouple, DiagOccupeVerrouilleDure}));
}

// On an occupied target: the collision analyser's answer on the move (stopping at a saturated
// room group, a closed course or an invalid remainder, and at a locked course when those may
// not be unplaced), then the courses the move would unplace, counted: placed normal courses
// met on a week of F whose span meets the move's (a child met stands for its father, the
// course unplaced), the picked course left out.
void depotAnalyserCible(TNetBase* base, std::uint32_t cours, const TypeCours& article, std::uint8_t quinzaine,
                        const TypeDomaineHebdomadaire& w, const TypeDomaineHebdomadaire& f, TEntreeDepot& e) {
  TContexteEvaluation* moteur =
      base->Contexte() != nullptr ? ContexteEvaluation(*base->Contexte(), base->GetNumero()) : nullptr;
  if (moteur == nullptr) return;
  TAnalyseurSuperposition analyseur(moteur->Source(), base, moteur->Parametres(), 1);
  const TypeOccupation occupation{e.Place, e.Duree, quinzaine, w};
  const TypeGenes arret = GS_Calendrier | GS_Bloquant | GS_HorsPotentiel |
                          (e.StatutNormal && e.NePasDepositionnerVerrouilles ? GS_Impose | GS_ToujoursPose : 0);
  e.GenesCible = analyseur.Analyser(cours, occupation, arret);
  (void)analyseur.Analyser(cours, occupation, 0);
  std::vector<std::uint32_t> vus;
  for (std::uint32_t autre : analyseur.CoursEnCollision()) {
    TypeCours a;
    if (!TCours::Lire(base, autre, a)) continue;
    if (a.Parente == PC_CoursFils) {
      autre = a.CoursPere;
      if (!TCours::Lire(base, autre, a)) continue;
    }
    if (autre == cours || std::find(vus.begin(), vus.end(), autre) != vus.end()) continue;
    if (a.StatutCours != SC_EnseignementNormal || !depotPlace(a.Etat) || (a.DomaineCours & f).EstVide()) continue;
    const std::uint32_t debut = TCours::GetPlaceDe(base, a);
    if (debut >= e.Place + e.Duree || debut + a.Duree <= e.Place) continue;
    vus.push_back(autre);
    if (a.Etat == EC_Impose || a.Etat == EC_ToujoursPose) ++e.NbVerrouilles;
    if (depotCoupe(base, autre, a, w)) {
      ++e.NbCoupes;
      if (a.Fractionnable == 0) ++e.NbCoupesFixes;
    }
    if (a.Calendrier != article.Calendrier) e.AutreCalendrier = true;
  }
}

// What the checks read of the course, the card and the shown weeks; W and F given back.
TEntreeDepot depotEntree(TGrilleZoom& grille, TNetBase* base, std::uint32_t cours, const TypeCours& article,
                         const TBloc& carte, TypeDomaineHebdomadaire& w, TypeDomaineHebdomadaire& f) {
  IPreferencesGrilles& preferences = ContexteGrilles()->GetPreferences();
  TEntreeDepot e;
  e.VerrouilleEnPlace = article.Etat == 1;
  e.DeplacementVerrouillesPermis = preferences.DeplacementCoursVerrouilles();
  e.StatutNormal = article.StatutCours == 0;
  e.NePasDepositionnerVerrouilles = preferences.NePasDepositionnerCoursVerrouilles();
  e.AfficherConfirmations = preferences.AfficherConfirmations();
  e.CreationEnCours = grille.CreationEnCours();
  e.Fixe = article.Fractionnable == 0;
  e.PlacesSemaine = grille.PlacesSemaine();
  e.Place = carte.Place;
  e.Duree = carte.Duree;
  const std::uint8_t quinzaine = carte.Quinzaine;
  e.MemePlace = depotPlace(article.Etat) && article.Place == carte.Place && article.Periode == quinzaine;
  e.CalendrierOk = grille.Calendrier() == 0 || grille.Calendrier() == article.Calendrier;
  e.CalendrierCours = TCalendrier::GetNom(base, article.Calendrier);
  e.CalendrierGrille = TCalendrier::GetNom(base, grille.Calendrier());
  const TypeDomaineHebdomadaire affichees = grille.SemainesAffichees();
  e.AnneeEntiere = affichees == TypeDomaineHebdomadaire::AnneeEntiere() || affichees.EstVide();
  if (!e.AnneeEntiere)
    e.PeriodesActives =
        depotPeriodesActives(base, grille.Calendrier() != 0 ? grille.Calendrier() : article.Calendrier, affichees);
  const TypeDomaineHebdomadaire vues = depotSemainesVues(grille);
  w = TCours::GetSemainesDansDomaine(base, cours, vues, false, true);
  f = w & DomaineFrequence(GrilleDeBase(base), FrequenceDeQuinzaine(quinzaine));
  e.SemainesVides = w.EstVide();
  e.FrequenceVide = f.EstVide();
  e.FilsSansSemaine = depotFilsSansSemaine(base, cours, article, f);
  e.PereMalUtilise = article.Parente == PC_CoursPere && (article.InfosCours & C_BitRessourceInutilisee) != 0;
  e.ResteHorsSemaines = !(article.DomainePotentiel - w).EstVide();
  e.Clotures = w != TCours::GetSemainesDansDomaine(base, cours, vues, false, false);
  if (e.Clotures) e.PeriodesCloturees = depotPeriodesCloturees(base, article);
  return e;
}

// The grids to refresh after a change: this one and the open zoomed grids.
void depotActualiser(TGrilleZoom& grille) {
  grille.MasquerBlocFlottant();
  grille.ActualiserJournees();
  if (TContexteGrilles* g = ContexteGrilles())
    for (TCustomGrilleZoom* autre : g->GetAffichages().GrillesZoom())
      if (autre != &grille) autre->ActualiserJournees();
  if (TContexteGrilles* g = ContexteGrilles()) g->GetFenetreFicheCours().Rafraichir();
}

// What follows a move: the absences of the course's teachers brought up to date, the sheet
// reloaded with the course on the shown weeks and handed to the course lists, the course list
// sorted again when it is sorted on a place column, the courses-not-placed window refreshed,
// the base told it changed, and the teachers and rooms of the course on the move's weeks added
// to the resources to refresh.
void depotApresDeplacement(TGrilleZoom& grille, TNetBase* base, std::uint32_t cours, const TypeDomaineHebdomadaire& w) {
  TContexteGrilles* g = ContexteGrilles();
  if (g == nullptr) return;
  const std::vector<std::uint32_t> professeurs =
      TRelationCoursRessource::RessourcesDuCoursDeGenreSurDomaine(base, cours, GenreProfesseur, w);
  g->GetAbsences().MettreAJourAbsencesCours(cours, professeurs);
  (void)grille.PlacerBlocPlaceEvaluee();
  if (grille.FicheCours != nullptr) {
    grille.FicheCours->Vider();
    (void)grille.FicheCours->Cours.Inserer(cours);
    grille.FicheCours->Domaine = depotSemainesVues(grille);
    grille.FicheCours->Duree = TCours::GetDuree(base, cours);
  }
  if (base->Contexte() != nullptr)
    if (IServicesFicheCours* fiche = ServicesFicheCours(*base->Contexte(), base->GetNumero())) {
      fiche->InitialiserFicheCours();
      fiche->AjouterCoursFicheCoursSurSemaines(cours, depotSemainesVues(grille));
      fiche->ActualiserSyntheseFicheCours();
    }
  g->GetFenetreFicheCours().Rafraichir();
  IAffichagesGrilles& affichages = g->GetAffichages();
  const std::uint8_t cle = affichages.CleTriListeCours();
  if (cle == IAffichagesGrilles::CleTriPlaceDebut || cle == IAffichagesGrilles::CleTriPlaceFin)
    affichages.TrierListeCours(cle, cle == IAffichagesGrilles::CleTriPlaceDebut
                                        ? IAffichagesGrilles::CleTriSecondairePlaceDebut
                                        : IAffichagesGrilles::CleTriSecondairePlaceFin);
  if (grille.FicheCours != nullptr && ContexteFichesCours() != nullptr) {
    TTableauIndices montres;
    montres.Assigner(grille.FicheCours->Cours);
    (void)ActualiserSelectionDepuisFiche(montres, nullptr);
  }
  affichages.ActualiserCoursNonPlaces();
  g->GetShell().SignalerModification();
  if (base->Contexte() != nullptr)
    if (IRessourcesARafraichir* r = ServicesRelations(*base->Contexte(), base->GetNumero()).RessourcesARafraichir) {
      for (const std::uint32_t p : professeurs) r->AjouterRessource(GenreProfesseur, p);
      const std::vector<std::uint32_t> salles =
          TRelationCoursRessource::RessourcesDuCoursDeGenreSurDomaine(base, cours, GenreSalle, w);
      for (const std::uint32_t s : salles) r->AjouterRessource(GenreSalle, s);
    }
  affichages.ActualiserListeAffichageCours();
}

// The end of every drop that was answered: the course sheet window refreshed, the zoomed grid
// window's optimise button brought up to date when it is open, and the strips of this grid, of
// its linked grids and of the open zoomed grids recomputed.
void depotActualiserFin(TGrilleZoom& grille) {
  TContexteGrilles* g = ContexteGrilles();
  if (g == nullptr) return;
  g->GetFenetreFicheCours().Rafraichir();
  IAffichagesGrilles& affichages = g->GetAffichages();
  if (affichages.GrilleZoomOuverte()) affichages.ActualiserTraitementGrilleZoom("TtActualiserBoutonOptimiser");
  grille.ActualiserJournees();
  for (int i = 0; i < grille.NombreGrillesLiees(); ++i)
    if (TGrilleZoom* liee = grille.GrilleLiee(i)) liee->ActualiserJournees();
  for (TCustomGrilleZoom* autre : affichages.GrillesZoom())
    if (autre != &grille) autre->ActualiserJournees();
}

// The week choice, the placement and the lock of the course in one transaction of the base,
// rolled back whole when the placement or the lock is refused (the refusal is told). True when
// the course was moved.
bool depotAppliquer(TNetBase* base, std::uint32_t cours, std::uint32_t place, std::uint32_t duree,
                    std::uint8_t quinzaine, const TypeDomaineHebdomadaire& semaines, std::uint8_t etatFinal) {
  TNetBaseZoK* zok = depotBaseZoK(base);
  TEmploiDuTemps* edt = depotFacade(base);
  TypeCours article;
  if (zok == nullptr || edt == nullptr || !TCours::Lire(base, cours, article)) return false;
  TTransactionGardee transaction(zok->DebuterTransaction(false));
  if (quinzaine != article.Periode) {
    const bool garder = (article.ChoixSemaine == 1 && quinzaine == 0) || (article.ChoixSemaine == 2 && quinzaine == 1);
    if (!garder && article.ChoixSemaine != 3 && ModifierEnumUnCours4(*edt, cours, 3) != 0) {
      transaction.Annuler();
      TypeRefusPlacement refus;
      refus.Refuse = 1;
      depotMontrerRefus(base, refus);
      return false;
    }
  }
  // The week choice just written holds: the placement does not widen it with the half the
  // course leaves.
  const TypeRefusPlacement refus =
      PlacerCours(*edt, cours, place, quinzaine, semaines, duree, OPB_ALaMain | OPB_FilsVolatiles | OPB_ChoixSemaineDonne);
  if (TEmploiDuTemps::EstRefuse(refus)) {
    transaction.Annuler();
    depotMontrerRefus(base, refus);
    return false;
  }
  if (depotPlace(TCours::GetEtat(base, cours)) && etatFinal != 3) {
    const TypeEnsembleRaisonsRefus verrou = VerrouillerUnCours(*edt, cours, etatFinal == 1 ? 1 : 2);
    if (verrou != 0) {
      transaction.Annuler();
      depotErreur(TraduireOuCle("WinGrillModificationImpossible") + "\r\n" +
                      Formater(TexteRessource(RS_DepotRefusVerrou), {static_cast<std::int64_t>(verrou)}),
                  {});
      return false;
    }
  }
  if (TErreur* erreur = transaction.Valider()) {
    depotErreur(TraduireOuCle("WinGrillModificationImpossible") + "\r\n" + erreur->Message(), {});
    Liberer(erreur);
    return false;
  }
  return true;
}

}  // namespace

bool EssayerCoursTemporaire(TNetBase* base, std::uint32_t cours, std::uint32_t place, std::uint32_t duree,
                            std::uint8_t quinzaine, const std::function<void()>& evaluer) {
  TNetBaseZoK* zok = depotBaseZoK(base);
  if (zok == nullptr || cours == 0 || !TCours::Existe(base, cours)) return false;
  TAccesEmploiDuTemps* acces =
      base->Contexte() != nullptr ? TAccesEmploiDuTemps::Instance(*base->Contexte(), base->GetNumero()) : nullptr;
  if (acces == nullptr) return false;
  TTransactionGardee essai(zok->DebuterTransaction(true));
  TNetGenre* table = TCours::Table(base);
  if (table->AllerA(cours)) {
    TypeCours& article = *reinterpret_cast<TypeCours*>(table->Article());
    article.Place = place;
    article.Duree = duree;
    article.Periode = quinzaine;
    if (depotPlace(article.Etat))
      article.DomaineCours =
          article.DomainePotentiel & DomaineFrequence(GrilleDeBase(base), FrequenceDeQuinzaine(quinzaine));
    article.CoursFilsVolatiles = 0;
    Liberer(acces->EnregistrerCoursCourant());
  }
  if (evaluer) evaluer();  // an exception: the guard rolls the trial back as it passes
  essai.Annuler();
  return true;
}

void TGrilleZoom::DeposerCours() {
  TBloc* flottant = BlocFlottant();
  TNetBase* base = Base();
  TContexteGrilles* grilles = ContexteGrilles();
  if (flottant == nullptr || base == nullptr || grilles == nullptr || flottant->NombreCours() < 1) return;
  const std::uint32_t cours = flottant->CoursA(1);
  TypeCours article;
  if (!TCours::Lire(base, cours, article)) return;
  const int contexte = GenreContexte();
  if (contexte == ContexteGrilleSemaine || contexte == ContextePlanningHebdomadaire) {
    const TypeDomaineHebdomadaire fiche = FicheCours != nullptr ? FicheCours->Domaine : flottant->Domaine();
    PoserSubstitut(flottant->Place, flottant->Duree, flottant->Domaine(),
                   contexte == ContexteGrilleSemaine ? flottant->Domaine() : fiche);
    return;
  }
  IPreferencesGrilles& preferences = grilles->GetPreferences();
  TypeDomaineHebdomadaire w, f;
  TEntreeDepot e = depotEntree(*this, base, cours, article, *flottant, w, f);
  const std::uint8_t quinzaine = flottant->Quinzaine;
  // The target is read once the checks that need none of it have passed.
  const bool cibleLue = !(e.VerrouilleEnPlace && !e.DeplacementVerrouillesPermis) && e.Place < e.PlacesSemaine &&
                        e.Place + e.Duree <= e.PlacesSemaine && e.CalendrierOk && !e.SemainesVides &&
                        !e.FrequenceVide && !e.FilsSansSemaine;
  if (cibleLue) {
    depotDiagnosticsCible(*this, base, cours, article, *flottant, f, e);
    if (e.Occupee) depotAnalyserCible(base, cours, article, quinzaine, w, f, e);
  }
  const TDecisionDepot decision = DeciderDepot(e, TraduireOuCle);
  if (!decision.Avertissement.empty())
    (void)AfficherMessage(true, decision.Avertissement, {}, DepotGenreAvertissement, MDBOk);
  switch (decision.Issue) {
    case TIssueDepot::Rien: return;
    case TIssueDepot::Erreur: depotErreur(decision.Texte, decision.Complement); return;
    case TIssueDepot::Question: break;
  }
  int reponse = decision.Montrer ? -1 : mrYes;
  bool reinitialiser = false;
  if (reponse < 0 && decision.Fenetre)
    reponse = grilles->GetShell().ConfirmerDepot(decision.Complement, decision.Message, decision.Deplaces,
                                                 decision.Confirmation, reinitialiser);
  if (reponse < 0)
    reponse = AfficherMessage(true, decision.Texte, decision.Complement, DepotGenreQuestion, MDBYes | MDBNo);
  if (reinitialiser) EffacerDrapeauxDeplacementCours(base);
  if (reponse != mrYes) {
    if (reponse == mrCancel) MasquerBlocFlottant();
    depotActualiserFin(*this);
    return;
  }
  const std::uint8_t choix = preferences.EtatCoursPosesALaMain();
  const std::uint8_t etatFinal = article.Etat == 1 ? 1 : (article.Etat == 2 && choix != 1 ? 2 : choix);
  // The move under the waiting window.
  ExecuterAvecPatience(QString::fromStdString(TraduireOuCle("WinGrillTraitementEnCours")), [&] {
    MasquerBlocsFlottants();
    MasquerBlocFlottant();
    DiffuserAffichageCours(cours, false);
    if (depotAppliquer(base, cours, e.Place, e.Duree, quinzaine, w, etatFinal))
      depotApresDeplacement(*this, base, cours, w);
    DiffuserAffichageCours(cours, true);
  });
  depotActualiserFin(*this);
}

namespace {

// The floating card's first course, read; false (nothing to change) without one.
bool changementCoursPris(TGrilleZoom& grille, TNetBase*& base, std::uint32_t& cours, TypeCours& article) {
  TBloc* flottant = grille.BlocFlottant();
  base = grille.Base();
  if (flottant == nullptr || base == nullptr || ContexteGrilles() == nullptr || flottant->NombreCours() < 1) return false;
  cours = flottant->CoursA(1);
  return TCours::Lire(base, cours, article);
}

// The period texts of a change on the grid asked: the calendar error shown (false), or the
// question (answered Yes at once when nothing is to be asked).
bool changementCoursConfirme(const TDecisionDepot& decision) {
  if (decision.Issue == TIssueDepot::Erreur) {
    depotErreur(decision.Texte, decision.Complement);
    return false;
  }
  return !decision.Montrer ||
         AfficherMessage(true, decision.Texte, decision.Complement, DepotGenreQuestion, MDBYes | MDBNo) == mrYes;
}

// A change of the course in one transaction of the base: rolled back whole, and told, when the
// change says it was refused. True when it was made.
bool changementCoursApplique(TNetBase* base, const std::function<bool()>& changer) {
  TNetBaseZoK* zok = depotBaseZoK(base);
  if (zok == nullptr) return false;
  TTransactionGardee transaction(zok->DebuterTransaction(false));
  if (!changer()) {
    transaction.Annuler();
    depotErreur(TraduireOuCle("WinGrillModificationImpossible"), {});
    return false;
  }
  if (TErreur* erreur = transaction.Valider()) {
    depotErreur(TraduireOuCle("WinGrillModificationImpossible") + "\r\n" + erreur->Message(), {});
    Liberer(erreur);
    return false;
  }
  return true;
}

// What follows a change of half or of length: the places evaluated again on the shown weeks,
// then as after a move.
void changementCoursSuite(TGrilleZoom& grille, TNetBase* base, std::uint32_t cours, const TypeDomaineHebdomadaire& w) {
  grille.EvaluerPlaces(cours, depotSemainesVues(grille));
  depotApresDeplacement(grille, base, cours, w);
}

}  // namespace

void TGrilleZoom::ChangerFrequenceCours() {
  TNetBase* base = nullptr;
  std::uint32_t cours = 0;
  TypeCours article;
  if (changementCoursPris(*this, base, cours, article)) {
    TBloc* flottant = BlocFlottant();
    const std::uint8_t quinzaine = flottant->Quinzaine;
    TypeDomaineHebdomadaire w, f;
    const TEntreeDepot e = depotEntree(*this, base, cours, article, *flottant, w, f);
    if (changementCoursConfirme(DeciderChangementCours(e, TGenreChangementCours::Frequence, TraduireOuCle))) {
      ExecuterAvecPatience(QString::fromStdString(TraduireOuCle("WinGrillRechercheEnCours")), [&] {
        MasquerBlocsFlottants();
        DiffuserAffichageCours(cours, false);
        (void)TCours::Table(base)->AllerA(cours);
        // The week choice of both halves: the course now lies in the half it was given.
        constexpr std::uint8_t choixDeuxQuinzaines = 3;
        if (changementCoursApplique(base, [&] {
              return ContexteFichesCours() != nullptr &&
                     ModifierFrequenceUnCours(cours, quinzaine, choixDeuxQuinzaines, w);
            }))
          changementCoursSuite(*this, base, cours, w);
        DiffuserAffichageCours(cours, true);
      });
    }
  }
  MasquerBlocsFlottants();
  MasquerBlocFlottant();
  if (TContexteGrilles* g = ContexteGrilles()) {
    if (g->GetAffichages().GrilleZoomOuverte())
      g->GetAffichages().ActualiserTraitementGrilleZoom("TtActualiserPiedsDeColonne");
    g->GetFenetreFicheCours().Rafraichir();
  }
  ActualiserJournees();
}

void TGrilleZoom::ChangerDureeCours() {
  TNetBase* base = nullptr;
  std::uint32_t cours = 0;
  TypeCours article;
  if (!changementCoursPris(*this, base, cours, article)) return;
  TBloc* flottant = BlocFlottant();
  const int contexte = GenreContexte();
  if (contexte == ContexteGrilleSemaine || contexte == ContextePlanningHebdomadaire) {
    // In the daily grids a resize is a week-by-week move.
    const TypeDomaineHebdomadaire fiche = FicheCours != nullptr ? FicheCours->Domaine : flottant->Domaine();
    DiffuserAffichageCours(cours, false);
    PoserSubstitut(flottant->Place, flottant->Duree, flottant->Domaine(), fiche);
    DiffuserAffichageCours(cours, true);
    return;
  }
  const std::uint32_t place = flottant->Place, duree = flottant->Duree;
  const std::uint8_t quinzaine = flottant->Quinzaine;
  TypeDomaineHebdomadaire w, f;
  const TEntreeDepot e = depotEntree(*this, base, cours, article, *flottant, w, f);
  const TDecisionDepot decision = DeciderChangementCours(e, TGenreChangementCours::Duree, TraduireOuCle);
  // Not zero when the start edge was dragged (places of the grid: a child's from its father's).
  const std::uint32_t placeCours = TCours::GetPlaceDe(base, article);
  const std::int32_t decalage = static_cast<std::int32_t>(placeCours) - static_cast<std::int32_t>(place);
  // A child is placed again inside its father: its place counted from the father's.
  const std::uint32_t debutPere = article.Parente == PC_CoursFils ? placeCours - article.Place : 0;
  if (changementCoursConfirme(decision)) {
    if (ContexteFichesCours() == nullptr || !ConfirmerDepersonnalisationDureeCours(cours, duree, decalage)) {
      depotErreur(TraduireOuCle("WinAffCoursAucunCoursModifie"), decision.Complement);
    } else {
      ExecuterAvecPatience(QString::fromStdString(TraduireOuCle("WinGrillTraitementEnCours")), [&] {
        MasquerBlocsFlottants();
        DiffuserAffichageCours(cours, false);
        (void)TCours::Table(base)->AllerA(cours);
        if (changementCoursApplique(base, [&] {
              return place >= debutPere && ModifierDureeUnCours(cours, place - debutPere, quinzaine, w, duree);
            })) {
          MarquerDureesCoursARecalculer(base);
          if (base->Contexte() != nullptr)
            if (TRessourcesARafraichir* r = RessourcesAMettreAJour(*base->Contexte(), base->GetNumero()))
              r->AjouterRessourcesDuCours(cours);
          changementCoursSuite(*this, base, cours, w);
        }
        DiffuserAffichageCours(cours, true);
      });
    }
  }
  MasquerBlocsFlottants();
  MasquerBlocFlottant();
  if (TContexteGrilles* g = ContexteGrilles()) g->GetFenetreFicheCours().Rafraichir();
  ActualiserJournees();
}

void TGrilleZoom::LancerPlacerEtAmenager() {
  TContexteGrilles* g = ContexteGrilles();
  if (g == nullptr) return;
  g->GetShell().MasquerFenetreSelection();
  IAffichagesGrilles& affichages = g->GetAffichages();
  TCustomGrilleZoom* choisie = affichages.GrilleZoomSelectionnee();
  if (choisie == nullptr) choisie = affichages.GrillePlanning();
  auto* grille = dynamic_cast<TGrilleZoom*>(choisie);
  TNetBase* base = nullptr;
  std::uint32_t cours = 0;
  TypeCours article;
  if (grille == nullptr || !changementCoursPris(*grille, base, cours, article)) return;
  const TBloc& carte = *grille->BlocFlottant();
  (void)TCours::Table(base)->AllerA(cours);
  // Y: the course's potential weeks within the base's active weeks, less the closed ones; F:
  // those of the card's half.
  TypeDomaineHebdomadaire actives = TypeDomaineHebdomadaire::AnneeEntiere();
  std::uint32_t periode = 0;
  if (base->Contexte() != nullptr) {
    const TDomaineAffiche& affiche = DomaineAffiche(*base->Contexte(), base->GetNumero());
    actives = affiche.Domaine;
    periode = affiche.PeriodeCourante;
  }
  const TypeDomaineHebdomadaire y = TCours::GetSemainesDansDomaine(base, cours, actives, false, true);
  const TypeDomaineHebdomadaire f = y & DomaineFrequence(GrilleDeBase(base), FrequenceDeQuinzaine(carte.Quinzaine));
  TEntreeDepot e;
  // The calendar of an active period that belongs to one calendar only, in a base of several.
  std::uint32_t teste = 0;
  if (periode != 0 && !TPeriode::EstAnneeComplete(base, periode) && TCalendrier::Nombre(base) > 1 &&
      TPeriode::CalendriersDeLaPeriode(base, periode).size() == 1) {
    const std::uint32_t premier = TCalendrier::NumeroDeRang(base, 1);
    teste = premier != 0 && TPeriode::ExisteRelation(base, periode, premier) ? premier : TCalendrier::NumeroDeRang(base, 2);
    e.CalendrierOk = teste == article.Calendrier;
    e.CalendrierCours = TCalendrier::GetNom(base, article.Calendrier);
    e.CalendrierGrille = TCalendrier::GetNom(base, teste);
  }
  e.AnneeEntiere = actives == TypeDomaineHebdomadaire::AnneeEntiere();
  if (!e.AnneeEntiere) e.PeriodesActives = depotPeriodesActives(base, teste != 0 ? teste : article.Calendrier, actives);
  e.SemainesVides = y.EstVide();
  e.FrequenceVide = f.EstVide();
  e.StatutNormal = article.StatutCours == SC_EnseignementNormal;
  e.NePasDepositionnerVerrouilles = g->GetPreferences().NePasDepositionnerCoursVerrouilles();
  e.PereMalUtilise = article.Parente == PC_CoursPere && (article.InfosCours & C_BitRessourceInutilisee) != 0;
  if (e.CalendrierOk && !e.SemainesVides && !e.FrequenceVide && e.StatutNormal && e.NePasDepositionnerVerrouilles) {
    // Only the hard locks count here.
    grille->EvaluerPlaces(cours, depotSemainesVues(*grille));
    if (const IEvaluationCoursGrille* evaluation = grille->EvaluationCours())
      e.VerrouillesALaCible = evaluation->Causes(carte.Place, MotDe(f)).Contient(DiagOccupeVerrouilleDure);
  }
  const TDecisionDepot decision = DeciderPlacerEtAmenager(e, TraduireOuCle);
  if (decision.Issue == TIssueDepot::Erreur) {
    depotErreur(decision.Texte, decision.Complement);
    return;
  }
  if (!decision.Avertissement.empty())
    (void)AfficherMessage(true, decision.Avertissement, {}, DepotGenreAvertissement, MDBOk);
  affichages.OuvrirPlacerEtAmenager(carte.Place, carte.Quinzaine);
}

void TGrilleZoom::PoserSubstitut(std::uint32_t place, std::uint32_t duree, const TypeDomaineHebdomadaire& semaines,
                                 const TypeDomaineHebdomadaire& semainesFiche) {
  (void)semainesFiche;
  TNetBase* base = Base();
  TBloc* flottant = BlocFlottant();
  if (base == nullptr || base->Contexte() == nullptr || flottant == nullptr || flottant->NombreCours() < 1) return;
  const std::uint32_t cours = flottant->CoursA(1);
  const std::string titre = TraduireOuCle("WinGrillAmenagementZOZImpossible");
  TEmploiDuTempsParSemaine& ps = TEmploiDuTempsParSemaine::Instance(*base->Contexte(), base->GetNumero());
  const auto poser = [&](bool force) {
    try {
      ps.PlacerEnFaisantPlace(cours, semaines, place, false, {}, 0, force, duree);
      return 1;
    } catch (const EErreurPoseSubstitutFairePlace& erreur) {
      if (force) {
        depotErreur(TraduireOuCle("WinGrillModificationImpossible") + "\r\n" + erreur.what(), titre);
        return 0;
      }
      return ConfirmerPoseSubstitut(erreur.Genes, false, titre, base, place,
                                    TMethodesDomaine::PremiereSemaine(semaines)) == 1
                 ? 2
                 : 0;
    } catch (const std::exception& erreur) {
      depotErreur(TraduireOuCle("WinGrillModificationImpossible") + "\r\n" + erreur.what(), titre);
      return 0;
    }
  };
  int r = poser(false);
  if (r == 2) r = poser(true);
  MasquerBlocFlottant();
  if (r == 1) depotActualiser(*this);
}

int TGrilleZoom::ConfirmerPoseSubstitut(std::uint32_t drapeaux, bool avecChoix, const std::string& titre,
                                        TNetBase* base, std::uint32_t place, std::int32_t semaine) {
  TContexteGrilles* grilles = ContexteGrilles();
  const bool nePasAnnuler = grilles != nullptr && grilles->GetPreferences().NePasAnnulerCoursGenants();
  const TQuestionPoseSubstitut q = QuestionPoseSubstitut(drapeaux, avecChoix, nePasAnnuler, titre,
                                                         TexteDatePlace(base, place, semaine), TraduireOuCle);
  switch (q.Genre) {
    case TQuestionPoseSubstitut::EGenre::Erreur:
      depotErreur(q.Texte, q.Titre);
      return 0;
    case TQuestionPoseSubstitut::EGenre::OuiNon:
      return ReponsePoseSubstitut(
          q, AfficherMessage(true, q.Texte, q.Titre, DepotGenreQuestion, MDBYes | MDBNo) == mrYes, false);
    case TQuestionPoseSubstitut::EGenre::Choix: {
      TBVbsSkinData* skin =
          ContexteKit() != nullptr && EtatAffichages().Application != nullptr ? EtatAffichages().Application->SkinPrincipale()
                                                                              : nullptr;
      std::unique_ptr<TBVConfirmationNCheckBox> boite(TBVConfirmationNCheckBox::Creer(nullptr, skin));
      INCheckBox& n = *boite->NCheckBox;
      boite->SetCaption(QString::fromStdString(q.Titre));
      n.SetMessage(QString::fromStdString(q.Texte));
      n.AjouterCheckBox(QString::fromStdString(q.LibelleSupprimer), 0, CaseSupprimerSubstitut, 1, true);
      n.AjouterCheckBox(QString::fromStdString(q.LibelleAjouter), 0, CaseAjouterSubstitut, 2, false);
      const bool confirme = ResultatDuBouton(boite.get(), boite->Executer()) == mrYes;
      return ReponsePoseSubstitut(q, confirme, n.EstCoche(CaseAjouterSubstitut));
    }
    default: return 0;
  }
}

}  // namespace brevanor
