// The drop of the picked course on the grid, its changes of fortnight half and length, the
// week-by-week move of the daily grids, and the rolled-back trial of a tentative course.
#include "ui/grid/DepotCours.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/objects/Format.h"
#include "core/objects/Traduction.h"
#include "kernel/Traduire.h"
#include "model/courses/Calendriers.h"
#include "model/courses/Cours.h"
#include "model/orders/TableGenre.h"
#include "model/reference/AccesEmploiDuTemps.h"
#include "model/reference/year/Periodes.h"
#include "model/timetable/EmploiDuTemps.h"
#include "model/timetable/FrequenceCours.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "model/timetable/weeks/EmploiDuTempsParSemaine.h"
#include "netbase/NetBaseZoK.h"
#include "netbase/Transactions.h"
#include "ui/grid/Bloc.h"
#include "ui/grid/ContexteGrilles.h"
#include "ui/grid/GrilleInteractive.h"
#include "ui/grid/JourneeRessource.h"
#include "ui/grid/models/VerificationsDepot.h"
#include "ui/kit/windows/Messages.h"

namespace brevanor {

namespace {

constexpr TChaineDeRessource RS_DepotRefusPlacement{"DepotCours_RS_RefusPlacement", "Le placement est refusé (motif %d)."};
constexpr TChaineDeRessource RS_DepotRefusVerrou{"DepotCours_RS_RefusVerrou", "Le cours ne peut pas être verrouillé (motifs %d)."};
constexpr TChaineDeRessource RS_DepotCoursGenant{"DepotCours_RS_CoursGenant", "Cours gênant : %s"};

constexpr std::uint8_t DepotGenreErreur = 5, DepotGenreQuestion = 1;

// The translation of a text key; the key itself when the dictionary has none.
std::string depotTexte(std::string_view cle) {
  std::string t;
  TraduireCle(cle, t);
  return t.empty() ? std::string(cle) : t;
}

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
  std::string texte = depotTexte("WinGrillModificationImpossible") + "\r\n" +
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

// The courses of the grid's strips that the move would unplace: placed, of normal status, not
// children, on a week of F, whose span meets the move's.
void depotCoursALaCible(TGrilleZoom& grille, TNetBase* base, std::uint32_t cours, std::uint32_t place,
                        std::uint32_t duree, const TypeDomaineHebdomadaire& w, const TypeDomaineHebdomadaire& f,
                        TEntreeDepot& e) {
  std::vector<std::uint32_t> vus;
  for (int j = 0; j < grille.NombreJournees(); ++j) {
    const TZoKJourneeRessource* journee = grille.Journee(j);
    for (std::int32_t k = 1; k <= journee->NombreBlocs(); ++k) {
      const TBloc* bloc = journee->Bloc(k);
      if (bloc->Place >= place + duree || bloc->Place + bloc->Duree <= place) continue;
      for (std::int32_t i = 1; i <= bloc->NombreCours(); ++i) {
        const std::uint32_t autre = bloc->CoursA(i);
        if (autre == cours || std::find(vus.begin(), vus.end(), autre) != vus.end()) continue;
        TypeCours a;
        if (!TCours::Lire(base, autre, a) || a.StatutCours != 0 || a.Parente == PC_CoursFils ||
            !depotPlace(a.Etat) || (a.DomaineCours & f).EstVide())
          continue;
        if (a.Place >= place + duree || a.Place + a.Duree <= place) continue;
        vus.push_back(autre);
        e.Occupee = true;
        if (a.Etat == 1) e.VerrouillesALaCible = true;
        if (a.Etat == 1 || a.Etat == 2) ++e.NbVerrouilles;
        const bool coupe = !(a.DomaineCours & w).EstVide() && !(a.DomainePotentiel - w).EstVide();
        if (coupe) {
          ++e.NbCoupes;
          if (a.Fractionnable == 0) ++e.NbCoupesFixes;
        }
      }
    }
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
  const TypeDomaineHebdomadaire vues = affichees.EstVide() ? TypeDomaineHebdomadaire::AnneeEntiere() : affichees;
  w = TCours::GetSemainesDansDomaine(base, cours, vues, false, true);
  f = w & DomaineFrequence(GrilleDeBase(base), FrequenceDeQuinzaine(quinzaine));
  e.SemainesVides = w.EstVide();
  e.FrequenceVide = f.EstVide();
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
  const TypeRefusPlacement refus = PlacerCours(*edt, cours, place, quinzaine, semaines, duree, 3);
  if (TEmploiDuTemps::EstRefuse(refus)) {
    transaction.Annuler();
    depotMontrerRefus(base, refus);
    return false;
  }
  if (depotPlace(TCours::GetEtat(base, cours)) && etatFinal != 3) {
    const TypeEnsembleRaisonsRefus verrou = VerrouillerUnCours(*edt, cours, etatFinal == 1 ? 1 : 2);
    if (verrou != 0) {
      transaction.Annuler();
      depotErreur(depotTexte("WinGrillModificationImpossible") + "\r\n" +
                      Formater(TexteRessource(RS_DepotRefusVerrou), {static_cast<std::int64_t>(verrou)}),
                  {});
      return false;
    }
  }
  if (TErreur* erreur = transaction.Valider()) {
    depotErreur(depotTexte("WinGrillModificationImpossible") + "\r\n" + erreur->Message(), {});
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
  if (!e.SemainesVides && !e.FrequenceVide) depotCoursALaCible(*this, base, cours, e.Place, e.Duree, w, f, e);
  const std::uint8_t quinzaine = flottant->Quinzaine;
  const TDecisionDepot decision = DeciderDepot(e, depotTexte);
  switch (decision.Issue) {
    case TIssueDepot::Rien: return;
    case TIssueDepot::Erreur: depotErreur(decision.Texte, decision.Complement); return;
    case TIssueDepot::Question: break;
  }
  const int reponse = decision.Montrer ? AfficherMessage(true, decision.Texte, decision.Complement, DepotGenreQuestion,
                                                         MDBYes | MDBNo)
                                       : mrYes;
  if (reponse != mrYes) {
    if (reponse == mrCancel) MasquerBlocFlottant();
    return;
  }
  const std::uint8_t choix = preferences.EtatCoursPosesALaMain();
  const std::uint8_t etatFinal = article.Etat == 1 ? 1 : (article.Etat == 2 && choix != 1 ? 2 : choix);
  MasquerBlocFlottant();
  if (!depotAppliquer(base, cours, e.Place, e.Duree, quinzaine, w, etatFinal)) return;
  depotActualiser(*this);
}

void TGrilleZoom::ChangerFrequenceCours() { ChangerCours(true); }

void TGrilleZoom::ChangerDureeCours() {
  TBloc* flottant = BlocFlottant();
  const int contexte = GenreContexte();
  if (flottant != nullptr && (contexte == ContexteGrilleSemaine || contexte == ContextePlanningHebdomadaire)) {
    const TypeDomaineHebdomadaire fiche = FicheCours != nullptr ? FicheCours->Domaine : flottant->Domaine();
    PoserSubstitut(flottant->Place, flottant->Duree, flottant->Domaine(), fiche);
    return;
  }
  ChangerCours(false);
}

void TGrilleZoom::ChangerCours(bool frequence) {
  TBloc* flottant = BlocFlottant();
  TNetBase* base = Base();
  TContexteGrilles* grilles = ContexteGrilles();
  TypeCours article;
  if (flottant == nullptr || base == nullptr || grilles == nullptr || flottant->NombreCours() < 1 ||
      !TCours::Lire(base, flottant->CoursA(1), article))
    return;
  const std::uint32_t cours = flottant->CoursA(1);
  TypeDomaineHebdomadaire w, f;
  const TEntreeDepot e = depotEntree(*this, base, cours, article, *flottant, w, f);
  if ((e.MemePlace && article.Duree == e.Duree) || e.SemainesVides || e.FrequenceVide) {
    MasquerBlocFlottant();
    return;
  }
  const TDecisionDepot decision =
      DeciderChangementCours(e, frequence ? TGenreChangementCours::Frequence : TGenreChangementCours::Duree, depotTexte);
  bool change = false;
  if (decision.Issue == TIssueDepot::Erreur) {
    depotErreur(decision.Texte, decision.Complement);
  } else if (!decision.Montrer || AfficherMessage(true, decision.Texte, decision.Complement, DepotGenreQuestion,
                                                  MDBYes | MDBNo) == mrYes) {
    // The course keeps its lock state.
    const std::uint8_t etat = article.Etat == 1 || article.Etat == 2 ? article.Etat : 3;
    MasquerBlocFlottant();
    change = depotAppliquer(base, cours, e.Place, e.Duree, flottant->Quinzaine, w, etat);
  }
  if (change)
    depotActualiser(*this);
  else
    MasquerBlocFlottant();
}

void TGrilleZoom::PoserSubstitut(std::uint32_t place, std::uint32_t duree, const TypeDomaineHebdomadaire& semaines,
                                 const TypeDomaineHebdomadaire& semainesFiche) {
  (void)semainesFiche;
  TNetBase* base = Base();
  TBloc* flottant = BlocFlottant();
  if (base == nullptr || base->Contexte() == nullptr || flottant == nullptr || flottant->NombreCours() < 1) return;
  const std::uint32_t cours = flottant->CoursA(1);
  const std::string titre = depotTexte("WinGrillAmenagementZOZImpossible");
  TEmploiDuTempsParSemaine& ps = TEmploiDuTempsParSemaine::Instance(*base->Contexte(), base->GetNumero());
  const auto poser = [&](bool force) {
    try {
      ps.PlacerEnFaisantPlace(cours, semaines, place, false, {}, 0, force, duree);
      return 1;
    } catch (const EErreurPoseSubstitutFairePlace& erreur) {
      if (force) {
        depotErreur(depotTexte("WinGrillModificationImpossible") + "\r\n" + erreur.what(), titre);
        return 0;
      }
      return ConfirmerPoseSubstitut(erreur.Genes, false, titre) == 1 ? 2 : 0;
    } catch (const std::exception& erreur) {
      depotErreur(depotTexte("WinGrillModificationImpossible") + "\r\n" + erreur.what(), titre);
      return 0;
    }
  };
  int r = poser(false);
  if (r == 2) r = poser(true);
  MasquerBlocFlottant();
  if (r == 1) depotActualiser(*this);
}

int TGrilleZoom::ConfirmerPoseSubstitut(std::uint32_t drapeaux, bool avecChoix, const std::string& titre) {
  const auto refuser = [&](const std::string& texte, const std::string& complement) {
    depotErreur(texte, complement);
    return 0;
  };
  if (drapeaux & GS_JourFerie) return refuser(depotTexte("WinGrillPlacementImpossibleSurJourFerie"), titre);
  if (drapeaux & GS_Calendrier)
    return refuser(depotTexte("WinGrillModificationImpossible") + "\r\n" + depotTexte("WinGrillPresenceCoursClotures"),
                   titre);
  if (drapeaux & GS_Bloquant) return refuser(depotTexte("WinGrillPlacementImpossibleCarSaturationGroupeSalles"), titre);
  if (drapeaux & GS_Absence) return refuser(depotTexte("WinGrillPlacementImpossibleRessourceAbsente"), titre);
  TContexteGrilles* grilles = ContexteGrilles();
  if ((drapeaux & GS_PlaceNormalement) && grilles != nullptr && grilles->GetPreferences().NePasAnnulerCoursGenants())
    return refuser(depotTexte("WinGrillPlacementImpossibleCoursNormaux"), titre);
  if (!(drapeaux & GS_Collision)) return 0;
  std::string texte;
  if (drapeaux & GS_Substitut)
    texte = depotTexte((drapeaux & GS_PlaceNormalement) ? "WinGrillCoursNormauxAnnulesSubstitutsSupprimes"
                                                        : "WinGrillSubstitutsSerontSupprimes");
  if (texte.empty()) texte = depotTexte("WinGrillCoursNormauxSerontAnnules");
  if (avecChoix) {
    texte = depotTexte((drapeaux & GS_PlaceNormalement) ? "WinGrillRemplacantDejaCours" : "WinGrillRemplacantDejaSeance");
    return AfficherMessage(true, texte, depotTexte("WinGrillConfirmationPlacementSubstitutAvecChoix"),
                           DepotGenreQuestion, MDBYes | MDBNo) == mrYes
               ? 1
               : 0;
  }
  return AfficherMessage(true, texte, depotTexte("WinGrillConfirmationPlacementSubstitut"), DepotGenreQuestion,
                         MDBYes | MDBNo) == mrYes
             ? 1
             : 0;
}

}  // namespace brevanor
