// The resource statistics of a base: the statistics object and its totals, the records
// computed and dropped, the optimisation criteria and scores, the clique store.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/OutilsRegles.h"
#include "engine/constraints/ContexteEvaluation.h"
#include "engine/placement/StatistiquesRessources.h"
#include "engine/search/EtatCalcul.h"
#include "netbase/ContexteApplication.h"

using namespace brevanor;

namespace {
TypeStatistiquesRessource statsRecord(std::uint32_t trous, std::uint32_t semaines, std::uint32_t mesureDemiJournees,
                                      std::uint32_t quatrieme) {
  TypeStatistiquesRessource s;
  s.Nombre = trous;
  s.TotalReste = 2 * trous;
  s.NombreSemaines = semaines;
  s.NombreDemiJournees = 1;
  s.MesureD = mesureDemiJournees;
  s.MesureF = quatrieme;
  return s;
}

// Two days of 10 steps, the morning 0 to 4; the reference weeks 1 to 4, odd weeks first
// fortnight, even weeks second.
struct TSourceStatsEssai : ISourceStatistiques {
  essai::TEcole Ecole;
  essai::TReglesEcole Regles{Ecole};
  TParametresGrilleMoteur Grille = essai::ParametresRegles(2, 10, 2);
  TEtatEvaluation EtatEval;
  TServicesContraintes ServicesEval = Regles.Services();
  std::set<std::pair<std::uint8_t, std::uint32_t>> Vides;

  ISourceCours& Source() override { return Ecole; }
  const TParametresGrilleMoteur& Parametres() override { return Grille; }
  TEtatEvaluation& Etat() override { return EtatEval; }
  const TServicesContraintes* Services() override { return &ServicesEval; }
  TMotSemaines SemainesReference() override { return MotSemaine(1) | MotSemaine(2) | MotSemaine(3) | MotSemaine(4); }
  bool EstArticleVide(std::uint8_t genre, std::uint32_t r) override { return Vides.contains({genre, r}); }

  // A placed course of the resource at the steps, on the weeks.
  void Cours(std::uint8_t genre, std::uint32_t r, std::uint32_t place, TMotSemaines semaines = MotAnnee) {
    const std::uint32_t c = Ecole.AjouterCours(essai::CoursRegle(place, 1, EtatPose, semaines));
    Ecole.Lier(c, genre, r);
  }
};

struct TAffichageStatsEssai : IAffichageStatistiques {
  std::int32_t Genre = 0;
  bool Statistiques = true;
  int Actualisations = 0;
  std::int32_t GenreAffichageCourant() override { return Genre; }
  bool AfficheStatistiques() override { return Statistiques; }
  void ActualiserAffichageCourant() override { ++Actualisations; }
};
}  // namespace

TEST(AssociationRessourceStats, TotauxParLaDifferenceSeulement) {
  const TypeStatistiquesRessource a = statsRecord(3, 2, 5, 3), b = statsRecord(1, 2, 9, 2), c = statsRecord(4, 1, 1, 6);
  TAssociationRessourceStats objet, attendu;
  objet.Ecrire(0, 7, c);
  objet.Ecrire(0, 5, a);
  objet.Ecrire(0, 5, b);
  attendu.Ecrire(0, 7, c);
  attendu.Ecrire(0, 5, b);
  EXPECT_EQ(objet.Totaux(0), attendu.Totaux(0));
  EXPECT_EQ(objet.Lire(0, 5), b);
  const TTotauxStatistiques& t = objet.Totaux(0);
  EXPECT_EQ(t[TotalSemaines], 3);
  EXPECT_EQ(t[TotalCompteur0], 5);
  EXPECT_EQ(t[TotalCompteur0 + 5], 10);  // counter 5
  EXPECT_EQ(t[TotalCoursIsoles], 2);
  EXPECT_EQ(t[TotalMesureDemiJournees], 10);
  EXPECT_EQ(t[TotalNombreRessources], 2);
  EXPECT_EQ(t[TotalCarresQuatrieme], 4 + 36);
  // Taking a record out, and merging the other object, both by its contribution alone.
  objet.Retirer(0, 5);
  objet.Retirer(0, 99);
  EXPECT_FALSE(objet.Contient(0, 5));
  TAssociationRessourceStats seul;
  seul.Ecrire(0, 7, c);
  EXPECT_EQ(objet.Totaux(0), seul.Totaux(0));
  objet.Fusionner(attendu);
  EXPECT_EQ(objet.Totaux(0), attendu.Totaux(0));
  EXPECT_EQ(objet.Ressources(0), (std::vector<std::uint32_t>{5, 7}));
  TAssociationRessourceStats copie;
  copie.Ecrire(2, 1, a);
  copie.Copier(objet);
  EXPECT_EQ(copie.TousLesTotaux(), objet.TousLesTotaux());
  EXPECT_FALSE(copie.Contient(2, 1));
  // Genres stay apart; a genre outside 0 to 4 stores nothing.
  EXPECT_EQ(objet.Totaux(2), TTotauxStatistiques{});
  objet.Ecrire(5, 1, a);
  EXPECT_FALSE(objet.Contient(5, 1));
  EXPECT_EQ(objet.Lire(5, 1), TypeStatistiquesRessource{});
}

TEST(AssociationRessourceStats, TrancheDesDemiJourneesParSemaine) {
  // Counter 10 over counter 7: buckets 1, 2, 3 and 4 or more; none for no week or a quotient 0.
  struct Cas {
    std::uint32_t Semaines, Mesure;
    int Tranche;  // -1: none
  };
  for (const Cas& k : {Cas{0, 5, -1}, Cas{3, 2, -1}, Cas{2, 2, 0}, Cas{2, 5, 1}, Cas{1, 3, 2}, Cas{1, 4, 3}, Cas{1, 40, 3}}) {
    TAssociationRessourceStats objet;
    objet.Ecrire(2, 1, statsRecord(0, k.Semaines, k.Mesure, 0));
    for (int i = 0; i < 4; ++i)
      EXPECT_EQ(objet.Totaux(2)[TotalTranche1 + static_cast<std::size_t>(i)], i == k.Tranche ? 1 : 0)
          << k.Semaines << " weeks, " << k.Mesure << ", bucket " << i;
    EXPECT_EQ(objet.Totaux(2)[TotalNombreRessources], 1);
    objet.Retirer(2, 1);
    EXPECT_EQ(objet.Totaux(2), TTotauxStatistiques{});
  }
}

TEST(StatistiquesMoteur, EnregistrementCalculeALaDemande) {
  TSourceStatsEssai source;
  const std::uint32_t prof = source.Ecole.AjouterRessource(GenreMoteurProfesseur);
  const std::uint32_t vide = source.Ecole.AjouterRessource(GenreMoteurProfesseur);
  const std::uint32_t groupe = source.Ecole.AjouterRessource(GenreMoteurGroupe);
  const std::uint32_t classe = source.Ecole.AjouterRessource(GenreMoteurClasse);
  source.Vides.insert({GenreMoteurProfesseur, vide});
  // Steps 0 and 3 of the first day in the first fortnight.
  source.Cours(GenreMoteurProfesseur, prof, 0, essai::SemainesQ1);
  source.Cours(GenreMoteurProfesseur, prof, 3, essai::SemainesQ1);
  source.Cours(GenreMoteurProfesseur, vide, 0);
  source.Cours(GenreMoteurProfesseur, vide, 3);
  TStatistiquesMoteur stats;
  EXPECT_EQ(stats.Globales(), nullptr);
  const TypeStatistiquesRessource s = stats.StatistiquesRessource(source, GenreMoteurProfesseur, prof);
  ASSERT_NE(stats.Globales(), nullptr);
  EXPECT_TRUE(stats.Globales()->Contient(GenreMoteurProfesseur, prof));
  // Weeks 1 to 4; the gap of steps 1 and 2 in weeks 1 and 3.
  EXPECT_EQ(s.NombreSemaines, 4u);
  EXPECT_EQ(s.Nombre, 2u);
  EXPECT_EQ(DureeTotale(s), 4u);
  // Counter 9: the free places of worked half-days (weeks 1 and 3: the morning's 5 less 2).
  EXPECT_EQ(s.MesureC, 6u);
  // Counter 12: the places that differ between the fortnights' timetables.
  EXPECT_EQ(s.MesureF, 2u);
  // The stored record answers from then on, even when the timetable changed meanwhile.
  source.Cours(GenreMoteurProfesseur, prof, 1);
  EXPECT_EQ(stats.StatistiquesRessource(source, GenreMoteurProfesseur, prof), s);
  // The empty article and a resource that does not exist: zeros, nothing stored.
  EXPECT_EQ(stats.StatistiquesRessource(source, GenreMoteurProfesseur, vide), TypeStatistiquesRessource{});
  EXPECT_FALSE(stats.Globales()->Contient(GenreMoteurProfesseur, vide));
  EXPECT_EQ(stats.StatistiquesRessource(source, GenreMoteurSalle, 3), TypeStatistiquesRessource{});
  EXPECT_EQ(stats.Globales()->Totaux(GenreMoteurSalle)[TotalNombreRessources], 0);
  // A group is a clique, and the store holds none: the timetable of an empty clique.
  EXPECT_FALSE(stats.CliqueExiste(groupe));
  EXPECT_EQ(stats.LireClique(groupe).Classe, 0u);
  EXPECT_TRUE(stats.LireClique(groupe).Membres.empty());
  EXPECT_EQ(stats.StatistiquesRessource(source, GenreMoteurGroupe, groupe),
            stats.CalculerStatistiquesRessource(source, GenreMoteurClasse, classe));
  EXPECT_TRUE(stats.Globales()->Contient(GenreMoteurGroupe, groupe));
}

TEST(StatistiquesMoteur, OubliParClasseEtCalculComplet) {
  TSourceStatsEssai source;
  const std::uint32_t prof = source.Ecole.AjouterRessource(GenreMoteurProfesseur);
  const std::uint32_t profVide = source.Ecole.AjouterRessource(GenreMoteurProfesseur);
  const std::uint32_t c1 = source.Ecole.AjouterRessource(GenreMoteurClasse);
  const std::uint32_t c2 = source.Ecole.AjouterRessource(GenreMoteurClasse);
  const std::uint32_t classeVide = source.Ecole.AjouterRessource(GenreMoteurClasse);
  const std::uint32_t p1 = source.Ecole.AjouterPartie(c1), p2 = source.Ecole.AjouterPartie(c1);
  const std::uint32_t p3 = source.Ecole.AjouterPartie(c2), pVide = source.Ecole.AjouterPartie(classeVide);
  source.Ecole.AjouterRessource(GenreMoteurSalle);
  source.Vides = {{GenreMoteurProfesseur, profVide}, {GenreMoteurClasse, classeVide}};
  source.Cours(GenreMoteurProfesseur, prof, 0);
  source.Cours(GenreMoteurProfesseur, prof, 4);
  source.Cours(GenreMoteurClasse, c1, 1);
  source.Cours(GenreMoteurClasse, c1, 3);

  TStatistiquesMoteur stats;
  // Nothing to drop before the first request.
  stats.OublierStatistiquesRessource(source.Ecole, GenreMoteurPartie, p1);
  EXPECT_FALSE(stats.StatistiquesChangees());
  const TTotauxParGenre totaux = stats.CalculerToutesStatistiques(source);
  const TAssociationRessourceStats& objet = *stats.Globales();
  EXPECT_EQ(totaux, objet.TousLesTotaux());
  EXPECT_FALSE(stats.StatistiquesChangees());
  // Teachers, then classes with their parts; the empty articles, rooms and groups left out.
  EXPECT_EQ(objet.Ressources(GenreMoteurProfesseur), (std::vector<std::uint32_t>{prof}));
  EXPECT_EQ(objet.Ressources(GenreMoteurClasse), (std::vector<std::uint32_t>{c1, c2}));
  EXPECT_EQ(objet.Ressources(GenreMoteurPartie), (std::vector<std::uint32_t>{p1, p2, p3}));
  EXPECT_FALSE(objet.Contient(GenreMoteurPartie, pVide));
  EXPECT_EQ(totaux[GenreMoteurSalle][TotalNombreRessources], 0);
  EXPECT_EQ(totaux[GenreMoteurProfesseur][TotalCompteur0], 4);  // one gap in each of weeks 1 to 4
  EXPECT_EQ(totaux[GenreMoteurClasse][TotalCompteur0], 4);

  // A part stands for its class: the class goes with every one of its parts.
  TAssociationRessourceStats sauve;
  stats.SauverStatistiques(sauve);
  stats.OublierStatistiquesRessource(source.Ecole, GenreMoteurPartie, p2);
  EXPECT_TRUE(stats.StatistiquesChangees());
  EXPECT_EQ(objet.Ressources(GenreMoteurClasse), (std::vector<std::uint32_t>{c2}));
  EXPECT_EQ(objet.Ressources(GenreMoteurPartie), (std::vector<std::uint32_t>{p3}));
  EXPECT_EQ(objet.Totaux(GenreMoteurClasse)[TotalCompteur0], 0);
  EXPECT_EQ(objet.Totaux(GenreMoteurClasse)[TotalNombreRessources], 1);
  EXPECT_TRUE(objet.Contient(GenreMoteurProfesseur, prof));
  // A teacher goes alone.
  stats.OublierStatistiquesRessource(source.Ecole, GenreMoteurProfesseur, prof);
  EXPECT_EQ(objet.Totaux(GenreMoteurProfesseur), TTotauxStatistiques{});
  // The saved object brought back whole.
  stats.RestaurerStatistiques(sauve);
  EXPECT_EQ(stats.Globales()->TousLesTotaux(), totaux);
  EXPECT_TRUE(stats.Globales()->Contient(GenreMoteurPartie, p1));
  // A resource leaving the base takes only its own record.
  stats.RetirerRessource(GenreMoteurClasse, c1);
  EXPECT_TRUE(stats.Globales()->Contient(GenreMoteurPartie, p1));
  EXPECT_FALSE(stats.Globales()->Contient(GenreMoteurClasse, c1));
  // Saving without an object leaves the copy as it was; restoring makes one.
  TStatistiquesMoteur autres;
  autres.SauverStatistiques(sauve);
  EXPECT_EQ(sauve.TousLesTotaux(), totaux);
  autres.RestaurerStatistiques(sauve);
  EXPECT_EQ(autres.Globales()->TousLesTotaux(), totaux);
}

TEST(StatistiquesMoteur, CriteresEtScores) {
  TStatistiquesMoteur stats;
  TParametresOptimisation criteres{};
  criteres[GenreMoteurProfesseur] = {.PoidsTrous = 2, .PerteQualiteToleree = 10};
  criteres[GenreMoteurClasse] = {.PoidsDemiJourneesLibres = 1, .PoidsTrous = 2, .PerteQualiteToleree = 20,
                                 .UnJourLibreMax = true, .MinimiserDemiJourneesLibres = true};
  criteres[GenreMoteurPartie] = {.PoidsCoursIsoles = 9};
  stats.EcrireCriteresOptimisation(criteres);
  EXPECT_TRUE(stats.StatistiquesChangees());
  // The class-part record follows the class record; the spreading setting gives the
  // half-day minimisation of teachers and classes.
  for (bool etaler : {false, true}) {
    const TParametresOptimisation lus = stats.LireCriteresOptimisation(etaler);
    EXPECT_EQ(lus[GenreMoteurPartie], lus[GenreMoteurClasse]);
    EXPECT_EQ(lus[GenreMoteurProfesseur].MinimiserDemiJourneesLibres, etaler);
    EXPECT_EQ(lus[GenreMoteurClasse].MinimiserDemiJourneesLibres, etaler);
    EXPECT_EQ(lus[GenreMoteurClasse].PoidsTrous, 2);
  }
  // Gaps of 3 steps, 4 half-days measured, 2 free half-days, 5 free days over 2 weeks; a grid
  // of 2 days of 10 steps.
  const TParametresGrilleMoteur grille = essai::ParametresRegles(2, 10, 2);
  TypeStatistiquesRessource s;
  s.TotalReste = 3;
  s.NombreSemaines = 2;
  s.MesureC = 2;
  s.MesureD = 4;
  s.MesureE = 5;
  // Teachers: 100 x 3 x 2 / 2. Classes: 100 x (3 x 2 + 4 x 10 / 2) / 3, and (5 div 2) x 20
  // places for the free days past one a week.
  EXPECT_EQ(stats.ScoreStatistiques(grille, GenreMoteurProfesseur, s), 300u);
  EXPECT_EQ(stats.ScoreStatistiques(grille, GenreMoteurClasse, s), 866u + 40u);
  EXPECT_EQ(stats.ScoreStatistiques(grille, GenreMoteurPartie, s), 866u + 40u);
  EXPECT_EQ(stats.ScoreStatistiques(grille, GenreMoteurSalle, s), 0u);
  stats.RemettreCriteresAZero();
  const TParametresOptimisation zero = stats.LireCriteresOptimisation(false);
  for (std::uint8_t g : {GenreMoteurProfesseur, GenreMoteurClasse, GenreMoteurPartie})
    EXPECT_EQ(zero[g].PerteQualiteToleree, 0) << int{g};
  EXPECT_EQ(zero[GenreMoteurClasse].PoidsTrous, 2);
}

TEST(StatistiquesMoteur, ParBaseEtAffichageCourant) {
  TContexteApplication contexte;
  // A resource leaving a base that has no statistics makes nothing.
  RetirerRessourceDesStatistiques(contexte, 1, GenreMoteurProfesseur, 4);
  EXPECT_FALSE(CliqueExiste(contexte, 1, 1));
  EXPECT_EQ(EtatCalculExistant(contexte, 1), nullptr);
  TEtatCalcul& etat = EtatCalcul(contexte, 1);
  etat.Statistiques.CreerStatistiques();
  etat.Statistiques.Globales()->Ecrire(GenreMoteurProfesseur, 4, statsRecord(1, 1, 0, 0));
  RetirerRessourceDesStatistiques(contexte, 2, GenreMoteurProfesseur, 4);
  EXPECT_TRUE(etat.Statistiques.Globales()->Contient(GenreMoteurProfesseur, 4));
  RetirerRessourceDesStatistiques(contexte, 1, GenreMoteurProfesseur, 4);
  EXPECT_FALSE(etat.Statistiques.Globales()->Contient(GenreMoteurProfesseur, 4));
  EXPECT_TRUE(etat.Statistiques.StatistiquesChangees());
  // A changed timetable drops through the base's evaluation context, a part with its class.
  TSourceStatsEssai source;
  const std::uint32_t classe = source.Ecole.AjouterRessource(GenreMoteurClasse);
  const std::uint32_t partie = source.Ecole.AjouterPartie(classe);
  etat.Statistiques.Globales()->Ecrire(GenreMoteurClasse, classe, statsRecord(1, 1, 0, 0));
  OublierStatistiquesRessource(contexte, 1, GenreMoteurPartie, partie);
  EXPECT_TRUE(etat.Statistiques.Globales()->Contient(GenreMoteurClasse, classe));  // no evaluation context yet
  ASSERT_NE(CreerContexteEvaluation(contexte, 1, source.Grille, source.Ecole), nullptr);
  OublierStatistiquesRessource(contexte, 1, GenreMoteurPartie, partie);
  EXPECT_FALSE(etat.Statistiques.Globales()->Contient(GenreMoteurClasse, classe));
  LibererContexteEvaluation(contexte, 1);
  // A new empty object; the current display refreshes when it shows the statistics of
  // teachers or classes.
  ReinitialiserStatistiques(contexte, 1);
  ASSERT_NE(etat.Statistiques.Globales(), nullptr);
  struct Cas {
    std::int32_t Genre;
    bool Montre;
    int Actualisations;
  };
  for (const Cas& k : {Cas{0, true, 1}, Cas{2, true, 1}, Cas{0, false, 0}, Cas{3, true, 0}, Cas{4, true, 0}}) {
    TAffichageStatsEssai affichage;
    affichage.Genre = k.Genre;
    affichage.Statistiques = k.Montre;
    etat.Affichage = &affichage;
    etat.Statistiques.Globales()->Ecrire(GenreMoteurClasse, 1, statsRecord(1, 1, 0, 0));
    ReinitialiserStatistiques(contexte, 1);
    EXPECT_FALSE(etat.Statistiques.Globales()->Contient(GenreMoteurClasse, 1));
    EXPECT_EQ(affichage.Actualisations, k.Actualisations) << k.Genre << " " << k.Montre;
    etat.Affichage = nullptr;
  }
}
