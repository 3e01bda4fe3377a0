/*
 * Improves an already placed timetable by taking placed courses off one by one, searching each
 * again and keeping only solutions that pass the score tests. PreparerOptimisation records the
 * starting statistics, then Optimiser sets up the calculation environment and runs the passes in
 * Executer. Each pass follows a list sorted by ListerCoursAEtudier, and the search calls back
 * EstAmelioration, which leaves the statistics of a compared and accepted solution in Nouvelles
 * for Executer to merge into Courantes. Reference keeps the state of the start through all passes,
 * so losses are measured against it.
 */
#include "engine/search/Optimiseur.h"

#include <algorithm>
#include <set>
#include <string>

#include "engine/constraints/ContexteEvaluation.h"
#include "engine/constraints/SourceCours.h"
#include "engine/placement/ContexteMoteur.h"
#include "engine/placement/StatistiquesRessourcesBase.h"
#include "engine/search/EnvironnementCalcul.h"
#include "engine/search/EtatCalcul.h"
#include "engine/search/StrategiesPlacement.h"
#include "kernel/Traduire.h"
#include "model/courses/Cours.h"
#include "netbase/ContexteApplication.h"

namespace brevanor {

// The operands widen to signed 128 bits before the subtraction, so a falling score gives a
// negative number instead of wrapping. Squaring makes a drop on a high score count more than the
// same drop on a low one: 10 to 8 gives 64 - 100 = -36, while 4 to 2 gives 4 - 16 = -12.
TEcartsScore EcartsScore(std::uint32_t maintenant, std::uint32_t courant, std::uint32_t reference,
                         bool ignorerEquite) {
  const TEntier128 a = maintenant, b = courant, c = reference;
  if (ignorerEquite) return {a - b, a - c, c};
  return {a * a - b * b, a * a - c * c, c * c};
}

// Division truncates towards zero. A class at D1 = -6 with parts at 2 and 1 gives (-12 + 3) / 4 =
// -2, but a class at 0 with parts at -1 and 0 gives -1 / 4 = 0, so that small gain adds nothing to
// the total.
TEcartsScore EcartsClasseEtParties(const TEcartsScore& classe, const std::vector<TEcartsScore>& parties) {
  if (parties.empty()) return classe;
  TEcartsScore somme{2 * classe.D1, 2 * classe.D2, 2 * classe.D3};
  for (const TEcartsScore& p : parties) somme += p;
  const auto n = static_cast<TEntier128>(parties.size() + 2);
  return {somme.D1 / n, somme.D2 / n, somme.D3 / n};
}

// The gain is judged against the current state and the loss against the start. With 5 % tolerated
// and a start of 1000, D2 = 50 passes (5000 >= 5000) and 51 is refused; a start of 0 refuses any
// rise.
bool AccepterEcarts(const TEcartsScore& principal, const TEcartsScore& secondaire, std::int32_t perteToleree) {
  if (principal.D1 >= 0) return false;
  if (secondaire.D2 <= 0) return true;
  return static_cast<TEntier128>(perteToleree) * secondaire.D3 >= 100 * secondaire.D2;
}

bool AccepterSolution(const std::vector<TEcartRessource>& ecarts, std::uint8_t principal,
                      std::uint32_t ressourceSeule, std::int32_t perteSecondaire) {
  const std::uint8_t secondaire = principal == GenreMoteurClasse ? GenreMoteurProfesseur : GenreMoteurClasse;
  TEcartsScore totalPrincipal, totalSecondaire;
  for (const TEcartRessource& e : ecarts) {
    if (e.Genre == principal) {
      // The single resource must gain by itself, since gains of other resources of its genre could
      // otherwise hide its lack of progress in the total.
      if (ressourceSeule != 0 && e.Ressource == ressourceSeule && e.Ecarts.D1 >= 0) return false;
      totalPrincipal += e.Ecarts;
    } else if (e.Genre == secondaire) {
      totalSecondaire += e.Ecarts;
    }
  }
  return AccepterEcarts(totalPrincipal, totalSecondaire, perteSecondaire);
}

// Starting from options 3, successive weak passes give 11, then 15, then 3 again with the level
// raised. The + 1 keeps the threshold at 1 or more, so a pass without improvement never repeats
// the same settings, even with fewer than 20 courses studied.
TSuitePasse SuiteDePasse(std::uint32_t ameliorations, std::uint32_t etudies, std::uint8_t options) {
  if (ameliorations >= etudies / 20 + 1) return {true, options, false};
  if ((options & 12) == 0) return {false, AvecOptions(options, 8), false};
  if ((options & 4) == 0) return {false, AvecOptions(options, 4), false};
  return {false, SansOptions(options, 12), true};
}

// The caller's parameters stay untouched. The part record is overwritten even when the teacher
// weights are set, so parts are scored with the criteria of classes in either case.
TParametresOptimisation FixerPoidsCriteres(bool classes, const TParametresOptimisation& parametres,
                                           const std::array<std::uint8_t, 3>& ordre) {
  TParametresOptimisation copie = parametres;
  PoidsSelonPriorites(copie[classes ? GenreMoteurClasse : GenreMoteurProfesseur], ordre);
  copie[GenreMoteurPartie] = copie[GenreMoteurClasse];
  return copie;
}

BV_DEFINIR_CLASSE(TOptimiseurZOK, TObjetInterfacable, IAmeliorationOptim)

TOptimiseurZOK::TOptimiseurZOK() : TObjetInterfacable(nullptr, false) {}

TOptimiseurZOK::TOptimiseurZOK(TContexteApplication& contexte, std::int32_t numeroBase,
                               IProgressionOptimiseur* progression)
    : TObjetInterfacable(nullptr, false),
      Contexte(&contexte),
      Numero(numeroBase),
      Progression(progression),
      Reference(std::make_unique<TAssociationRessourceStats>()),
      Courantes(std::make_unique<TAssociationRessourceStats>()) {}

TOptimiseurZOK::~TOptimiseurZOK() = default;

namespace {

// The genres an optimisation strategy improves and watches.
bool optimiseurStrategieDeClasses(std::uint8_t strategie) { return strategie == 2 || strategie == 5 || strategie == 14; }

// Converts a genre into the selector ValeurCritere expects, which is numbered differently: 1 for
// classes, 0 for teachers.
std::uint8_t optimiseurSelecteur(std::uint8_t genre) { return genre == GenreMoteurClasse ? 1 : 0; }

}  // namespace

std::uint8_t TOptimiseurZOK::GenrePrincipal() const {
  return optimiseurStrategieDeClasses(Strategie) ? GenreMoteurClasse : GenreMoteurProfesseur;
}

std::uint32_t TOptimiseurZOK::Score(std::uint8_t genre, const TypeStatistiquesRessource& s) const {
  if (genre >= NombreGenresStatistiques || Contexte == nullptr) return 0;
  TContexteEvaluation* evaluation = ContexteEvaluation(*Contexte, Numero);
  if (evaluation == nullptr) return 0;
  const TCriteresOptimisation& c = Parametres[genre];
  const TypePoidsStatistiques poids = PoidsDesCriteres(c);
  const TDimensionsGrille& d = evaluation->Parametres().Dimensions;
  return ScoreStatistiques(s, poids, d.PlacesParJour, d.NombrePlaces);
}

// Contexte is dereferenced untested, so callers check it first. Without an evaluation, Courantes
// keeps its former content.
void TOptimiseurZOK::RecalculerStatistiques() {
  TContexteEvaluation* evaluation = ContexteEvaluation(*Contexte, Numero);
  if (evaluation == nullptr) return;
  TSourceStatistiquesBase source(*evaluation, Contexte->BaseExistante(Numero));
  TStatistiquesMoteur& statistiques = EtatCalcul(*Contexte, Numero).Statistiques;
  (void)statistiques.CalculerToutesStatistiques(source);
  statistiques.SauverStatistiques(*Courantes);
}

// Reference is filled nowhere else in this class, so this has to run before Optimiser for
// EstAmelioration to have a start to compare with. It is copied only once Courantes is fresh.
bool TOptimiseurZOK::PreparerOptimisation() {
  if (Contexte == nullptr) return false;
  TStatistiquesMoteur& statistiques = EtatCalcul(*Contexte, Numero).Statistiques;
  statistiques.ViderCliques();
  RecalculerStatistiques();
  Reference->Copier(*Courantes);
  std::uint32_t manquants = 0, normaux = 0;
  ParcourirCoursIndex0(Contexte->BaseExistante(Numero), [&](std::uint32_t, const TypeCours& c) {
    if (c.StatutCours != SC_EnseignementNormal || c.Parente == PC_CoursFils) return;
    ++normaux;
    if (c.DansDomaine != 0 && (c.Etat == EC_EnEchec || c.Etat == EC_NonPlace)) ++manquants;
  });
  // Integer division: 2 missing out of 100 gives 2 and answers true, 3 out of 100 answers false,
  // and 5 out of 170 gives 500 / 170 = 2, still true. A base without normal courses answers false,
  // which also avoids dividing by 0.
  PresqueComplet = normaux != 0 && static_cast<std::uint64_t>(manquants) * 100 / normaux < 3;
  return PresqueComplet;
}

bool TOptimiseurZOK::Optimiser(TMotSemaines semaines, std::uint8_t strategie, std::uint32_t ressource,
                               bool limiterALaPeriode) {
  if (Contexte == nullptr) return true;
  TEnvironnementCalcul environnement(*Contexte, Numero);
  environnement.ViderSelectionCours();
  environnement.CollecterEstampilles();
  environnement.ActiverContraintes();
  environnement.ConserverModeStatistiques();
  // Executer and EstAmelioration read both fields, the second from inside the search, so they are
  // set before the run starts.
  RessourceSeule = ressource;
  Strategie = strategie;
  Executer(semaines, limiterALaPeriode);
  environnement.Restaurer();
  ReinitialiserStatistiques(*Contexte, Numero);
  AppelerCrochetMoteur(environnement.Moteur().ActualiserAffichages);
  return true;
}

void TOptimiseurZOK::Executer(TMotSemaines semaines, bool limiterALaPeriode) {
  TNetBase* base = Contexte->BaseExistante(Numero);
  bool avecCours = false;
  ParcourirCoursIndex0(base, [&](std::uint32_t, const TypeCours&) { avecCours = true; });
  if (!avecCours) return;

  TEnvironnementCalcul environnement(*Contexte, Numero);
  std::unique_ptr<IRechercheStrategie> recherche =
      StrategiesPlacement(*Contexte, Numero).CreerRecherche(Progression, semaines, Strategie);
  recherche->DefinirAcceptation(this);
  recherche->DefinirLimiterALaPeriode(limiterALaPeriode);
  // A non-zero start lets the loop test pass the first time; DefinirBudgetEpuise(true) below
  // serves the same end.
  std::uint32_t etudies = 1;
  environnement.DefinirContexteCalcul(CalculOptimisation);
  environnement.TolererCauses({});
  TNiveauDeResolutionOptimisation& niveaux = environnement.Niveaux();
  environnement.TerminerNiveauxALaFin();
  std::uint32_t passe = niveaux.ChoisirStrategie(Strategie, false);
  bool genantsIndirects = true;
  if (TContexteEvaluation* evaluation = ContexteEvaluation(*Contexte, Numero))
    genantsIndirects = evaluation->Etat().OptionsDebug.UtiliserGenantsIndirects;
  // Neither 3 nor 0 contains bits 4 or 8, so SuiteDePasse begins its escalation at the first step.
  recherche->DefinirOptions(genantsIndirects ? 3 : 0);
  recherche->DefinirBudgetEpuise(true);
  environnement.BloquerCompactage();
  environnement.DesactiverAssouplissements();
  environnement.DemarrerViolations(semaines);
  RecalculerStatistiques();
  recherche->DefinirProfondeurMax(niveaux.NiveauCourant());
  TStatistiquesMoteur& statistiques = EtatCalcul(*Contexte, Numero).Statistiques;
  TContexteMoteur& moteur = environnement.Moteur();
  std::vector<std::uint32_t> deplaces;

  // The budget flag is lowered at the start of each pass and raised again by each improvement. A
  // pass that leaves it lowered ends the run, and so does one that studied nothing.
  while (!EstInterrompu(Progression) && recherche->BudgetEpuise() && etudies != 0) {
    const bool premiere = passe == 0;
    ++passe;
    etudies = 0;
    if (Progression != nullptr) {
      std::string texte;
      TraduireCle(premiere ? "WinOptim1erPasse" : "WinOptimEmePasse", texte);
      Progression->AfficherEtape(premiere ? texte : std::to_string(passe) + texte);
      Progression->PositionnerJauge(0);
    }
    std::uint32_t ameliorations = 0;
    recherche->DefinirBudgetEpuise(false);
    recherche->ViderCoursFiges();
    std::vector<std::uint32_t> etudiesPasse;  // ascending
    std::vector<std::uint32_t> liste = ListerCoursAEtudier(semaines, Strategie, etudiesPasse, *Courantes);
    bool arret = false;
    while (!liste.empty()) {
      const std::uint32_t cours = liste.front();
      liste.erase(liste.begin());
      TraiterMessagesMoteur(moteur);
      if (EstInterrompu(Progression)) {
        arret = true;
        break;
      }
      // The list holds only numbers, so the course is read again and must still meet the
      // conditions of ListerCoursAEtudier. One skipped here does not count as studied.
      TypeCours c;
      if (!TCours::Lire(base, cours, c) || c.StatutCours != SC_EnseignementNormal || c.Parente == PC_CoursFils ||
          c.EstExtrait == 0 || (MotDe(c.DomaineCours) & semaines) == 0 ||
          (c.Etat != EC_ToujoursPose && c.Etat != EC_Pose))
        continue;
      const bool reussi = EssayerDansEssai(base, [&] {
        recherche->ViderCoursFiges();
        return recherche->DeposerEtPlacer(cours, semaines);
      });
      ++etudies;
      // Inserting at lower_bound keeps the vector ascending, which the binary_search in
      // ListerCoursAEtudier requires. Failed courses are recorded too, so each course is tried at
      // most once per pass and the rebuilt lists finally run out.
      etudiesPasse.insert(std::lower_bound(etudiesPasse.begin(), etudiesPasse.end(), cours), cours);
      if (reussi) {
        ReunirCours(deplaces, recherche->CoursDeplaces());
        // The order matters: the accepted statistics enter Courantes, the engine's statistics are
        // set from it, and only then is the list rebuilt, because the new scores can change which
        // course is worst. Nouvelles may still be null, since some strategies accept without
        // computing it.
        if (Nouvelles != nullptr) Courantes->Fusionner(*Nouvelles);
        statistiques.RestaurerStatistiques(*Courantes);
        liste = ListerCoursAEtudier(semaines, Strategie, etudiesPasse, *Courantes);
        if (RessourceSeule != 0) recherche->ViderCoursFiges();
        if (Progression != nullptr) Progression->SignalerAmelioration();
        ++ameliorations;
        recherche->DefinirBudgetEpuise(true);
      }
      RafraichirApplicationMoteur(moteur);
      if (Progression != nullptr) Progression->PositionnerJauge(static_cast<std::int32_t>(etudies));
    }
    if (etudies == 0 || arret) continue;  // the loop test ends the run
    if (recherche->BudgetEpuise()) {
      const TSuitePasse suite = SuiteDePasse(ameliorations, etudies, recherche->Options());
      recherche->DefinirOptions(suite.Options);
      if (suite.MonterNiveau) {
        // Both start from the same level before the first pass and rise together, so they stay in
        // step.
        recherche->DefinirProfondeurMax(recherche->ProfondeurMax() + 1);
        niveaux.MonterNiveau();
      }
    }
  }
  PassesFaites = passe;
  // The causes first; the course displays hold their refresh while the moved courses are
  // compacted and the list is sorted, and are released (to refresh) on every path.
  environnement.RestaurerCauses();
  environnement.CoursDebloques = deplaces;
  {
    AppelerCrochetMoteur(moteur.SuspendreAffichagesCours, true);
    const TALaSortie liberer([&] { AppelerCrochetMoteur(moteur.SuspendreAffichagesCours, false); });
    environnement.DebloquerCompactage();
    AppelerCrochetMoteur(moteur.TrierListeCours, std::uint8_t{6});
  }
  recherche.reset();
}

std::vector<std::uint32_t> TOptimiseurZOK::ListerCoursAEtudier(TMotSemaines semaines, std::uint8_t strategie,
                                                               const std::vector<std::uint32_t>& etudies,
                                                               const TAssociationRessourceStats& stats) {
  std::vector<std::pair<std::int64_t, std::uint32_t>> totaux;  // (total, course)
  TContexteEvaluation* evaluation = Contexte != nullptr ? ContexteEvaluation(*Contexte, Numero) : nullptr;
  if (evaluation == nullptr) return {};
  ISourceCours& source = evaluation->Source();
  // Strategy 14 ranks the courses by their teachers, although GenrePrincipal judges its solutions
  // on the classes.
  const std::uint8_t genre = optimiseurStrategieDeClasses(strategie) && strategie != 14 ? GenreMoteurClasse
                                                                                        : GenreMoteurProfesseur;
  ParcourirCoursIndex0(Contexte->BaseExistante(Numero), [&](std::uint32_t n, const TypeCours& c) {
    if (c.StatutCours != SC_EnseignementNormal || c.Parente == PC_CoursFils || c.EstExtrait == 0 ||
        (c.Etat != EC_ToujoursPose && c.Etat != EC_Pose) || (MotDe(c.DomaineCours) & semaines) == 0 ||
        std::binary_search(etudies.begin(), etudies.end(), n))
      return;
    // Kept apart from the total, because a course whose resources all score 0 still belongs in the
    // list, while one with no resource of this genre does not.
    bool avecRessource = false;
    std::int64_t total = 0;
    for (const std::uint32_t r : source.RelationsDuCours(n)) {
      TRelationMoteur rel;
      if (!source.LireRelation(r, rel) || rel.Genre != genre) continue;
      avecRessource = true;
      total += Score(genre, stats.Lire(genre, rel.Ressource));
    }
    if (avecRessource) totaux.emplace_back(total, n);
  });
  // Course numbers are distinct, so no two entries compare equal and the order is reproducible:
  // (50, 7), (50, 9) and (80, 3) come out as 3, 9, 7.
  std::sort(totaux.begin(), totaux.end(), [](const auto& a, const auto& b) {
    return a.first != b.first ? a.first > b.first : a.second > b.second;
  });
  std::vector<std::uint32_t> liste;
  liste.reserve(totaux.size());
  for (const auto& t : totaux) liste.push_back(t.second);
  return liste;
}

// The statistics are computed from the base as it stands, so the solution must already be placed
// there when the search calls this. Courantes is only read, and Nouvelles is replaced on
// acceptance alone. Strategies outside 1, 2, 4, 5 and 14 are accepted without comparison and leave
// Nouvelles as it was.
bool TOptimiseurZOK::EstAmelioration(const std::vector<std::uint32_t>& cours) {
  if (Strategie != 1 && Strategie != 2 && Strategie != 4 && Strategie != 5 && Strategie != 14) return true;
  TContexteEvaluation* evaluation = Contexte != nullptr ? ContexteEvaluation(*Contexte, Numero) : nullptr;
  if (evaluation == nullptr) return false;
  ISourceCours& source = evaluation->Source();
  // Sets, so that a resource shared by several moved courses enters the totals once.
  std::set<std::uint32_t> profs, classes;
  for (const std::uint32_t c : cours)
    for (const std::uint32_t r : source.RelationsDuCours(c)) {
      TRelationMoteur rel;
      if (!source.LireRelation(r, rel)) continue;
      // A touched part counts through its class, which is then evaluated with all its parts; a
      // part without a class is ignored.
      if (rel.Genre == GenreMoteurProfesseur) profs.insert(rel.Ressource);
      else if (rel.Genre == GenreMoteurClasse) classes.insert(rel.Ressource);
      else if (rel.Genre == GenreMoteurPartie && source.ClasseDePartie(rel.Ressource) != 0)
        classes.insert(source.ClasseDePartie(rel.Ressource));
    }

  TSourceStatistiquesBase sourceStats(*evaluation, Contexte->BaseExistante(Numero));
  const TStatistiquesMoteur& statistiques = EtatCalcul(*Contexte, Numero).Statistiques;
  auto temporaire = std::make_unique<TAssociationRessourceStats>();
  for (const std::uint32_t p : profs)
    temporaire->Ecrire(GenreMoteurProfesseur, p,
                       statistiques.CalculerStatistiquesRessource(sourceStats, GenreMoteurProfesseur, p));
  for (const std::uint32_t k : classes) {
    temporaire->Ecrire(GenreMoteurClasse, k,
                       statistiques.CalculerStatistiquesRessource(sourceStats, GenreMoteurClasse, k));
    for (const std::uint32_t partie : source.PartiesDeClasse(k))
      temporaire->Ecrire(GenreMoteurPartie, partie,
                         statistiques.CalculerStatistiquesRessource(sourceStats, GenreMoteurPartie, partie));
  }

  const std::uint8_t principal = GenrePrincipal();
  const std::uint8_t secondaire = principal == GenreMoteurClasse ? GenreMoteurProfesseur : GenreMoteurClasse;
  auto ecarts = [&](std::uint8_t genre, std::uint32_t r) {
    return EcartsScore(Score(genre, temporaire->Lire(genre, r)), Score(genre, Courantes->Lire(genre, r)),
                       Score(genre, Reference->Lire(genre, r)), Parametres[genre].IgnorerEquite);
  };
  std::vector<TEcartRessource> touches;
  for (const std::uint32_t p : profs) touches.push_back({GenreMoteurProfesseur, p, ecarts(GenreMoteurProfesseur, p)});
  for (const std::uint32_t k : classes) {
    std::vector<TEcartsScore> parties;
    for (const std::uint32_t partie : source.PartiesDeClasse(k)) parties.push_back(ecarts(GenreMoteurPartie, partie));
    touches.push_back({GenreMoteurClasse, k, EcartsClasseEtParties(ecarts(GenreMoteurClasse, k), parties)});
  }
  const std::uint32_t seule = Strategie == 4 || Strategie == 5 ? RessourceSeule : 0;
  if (!AccepterSolution(touches, principal, seule, Parametres[secondaire].PerteQualiteToleree)) return false;
  // A run over all resources also compares the totals by criterion, using Courantes overlaid with
  // the new statistics, against the start. The other genre has to hold its criteria only when its
  // tolerated loss is 0, since a strict test would cancel any allowance.
  if (RessourceSeule == 0) {
    TAssociationRessourceStats nouvelles;
    nouvelles.Copier(*Courantes);
    nouvelles.Fusionner(*temporaire);
    if (!ComparerCriteres(optimiseurSelecteur(principal), principal, nouvelles, *Reference)) return false;
    if (Parametres[secondaire].PerteQualiteToleree == 0 &&
        !ComparerCriteres(optimiseurSelecteur(secondaire), secondaire, nouvelles, *Reference))
      return false;
  }
  Nouvelles = std::move(temporaire);
  return true;
}

// The value comes from stats, but the second member comes from Courantes whichever table is given.
// Criterion 1 divides by a step factor held at 1 or more, so a factor of 0 cannot cause a division
// by zero; an unknown criterion gives 0.
std::pair<std::int64_t, std::int64_t> TOptimiseurZOK::ValeurCritere(const TAssociationRessourceStats& stats,
                                                                    std::uint8_t critere,
                                                                    std::uint8_t principal) const {
  const std::uint8_t genre = principal == 0 ? GenreMoteurProfesseur
                             : principal == 1 ? GenreMoteurClasse
                                              : GenreMoteurGroupe;
  const TTotauxStatistiques& t = stats.Totaux(genre);
  std::int64_t valeur = 0;
  switch (critere) {
    case 0: valeur = t[TotalMesureDemiJournees]; break;
    case 1: {
      std::int64_t unite = 1;
      if (Contexte != nullptr)
        if (TContexteEvaluation* evaluation = ContexteEvaluation(*Contexte, Numero))
          unite = std::max<std::int64_t>(1, evaluation->Parametres().Dimensions.FacteursPas[1]);
      valeur = (t[TotalCompteur0 + 4] + t[TotalCompteur0 + 5]) / unite;
      break;
    }
    case 2: valeur = t[TotalCoursIsoles]; break;
    default: break;
  }
  valeur *= t[TotalNombreRessources];
  const std::int64_t semaines = Courantes != nullptr ? Courantes->Totaux(genre)[TotalSemaines] : 0;
  return {valeur, semaines};
}

// The selector principal and the index genre must name the same kind of resource. Critere3 takes
// no part in the comparison, and equal values pass.
bool TOptimiseurZOK::ComparerCriteres(std::uint8_t principal, std::uint8_t genre,
                                      const TAssociationRessourceStats& nouvelles,
                                      const TAssociationRessourceStats& reference) const {
  for (const std::uint8_t critere : {Critere1, Critere2}) {
    if (critere >= 3) break;
    std::int64_t delta = ValeurCritere(nouvelles, critere, principal).first -
                         ValeurCritere(reference, critere, principal).first;
    // For criterion 0 a higher value is the better one unless MinimiserDemiJourneesLibres is set:
    // going from 40 to 42 gives a delta of 2, turned into -2 and accepted, whereas with the flag
    // set it stays 2 and is refused.
    if (critere == 0 && genre < NombreGenresStatistiques && !Parametres[genre].MinimiserDemiJourneesLibres)
      delta = -delta;
    if (delta > 0) return false;
  }
  return true;
}

}  // namespace brevanor
