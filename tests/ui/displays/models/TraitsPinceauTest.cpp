// The constraints window's displayed week and brush strokes on a school built through the
// product's orders: the weeks shown and the alternation the strokes change; the displayed week
// merged over two teachers (a common hard unavailability solid, one teacher's partial); a room
// group taking two courses at once shows counts; the stroke as a state machine (remove when the
// press finds the brush's kind, the preview of one alternation, back to the start sends
// nothing, a click changes its cell, no start with the right button or Ctrl); the ranges sent
// (one per day and resource), one transaction rolled back whole on an exception; the evaluation
// cache and the waiting window.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>

#include "engine/OutilsBaseProduit.h"
#include "engine/OutilsEcoleOrdres.h"
#include "engine/constraints/SourceCoursBase.h"
#include "model/timetable/Disponibilite.h"
#include "model/timetable/EditionDisponibilites.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "ui/displays/models/PeintureContraintes.h"
#include "ui/displays/models/SemaineAffichee.h"
#include "ui/displays/models/TraitsPinceau.h"

namespace brevanor {
namespace {

// The services a stroke asks for, recorded.
struct TServicesPinceauEssai : IServicesTraitsPinceau {
  std::vector<std::string> Patiences;
  int EvaluationsVidees = 0;
  std::vector<std::uint32_t> CoursOublies, Statistiques, AMettreAJour;
  bool EchouerMiseAJour = false;
  void ExecuterAvecPatience(const std::string& cle, const std::function<void()>& travail) override {
    Patiences.push_back(cle);
    travail();
  }
  void InvaliderStatistiquesRessource(std::uint8_t, std::uint32_t r) override { Statistiques.push_back(r); }
  void AjouterRessourcesLieesAMettreAJour(std::uint8_t, std::uint32_t r) override {
    if (EchouerMiseAJour) throw std::runtime_error("refresh list");
    AMettreAJour.push_back(r);
  }
  void ViderEvaluations() override { ++EvaluationsVidees; }
  void OublierEvaluationCours(std::uint32_t c) override { CoursOublies.push_back(c); }
};

TEvenementSouris SourisPinceau(int colonne, int ligne) {
  TEvenementSouris e;
  e.Case = {colonne, ligne};
  return e;
}

class TraitsPinceauTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Dossier = std::filesystem::path(::testing::TempDir()) /
              ("brevanor-pinceau-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(Dossier);
    Base = essai::OuvrirBaseProduitEssai(Contexte, Dossier / "pinceau.ZOK");
    essai::TDescriptionEcole d = essai::DescriptionEcoleSimple(12, 2, 2, 2, 2);
    d.GroupesDeSalles = 1;
    d.SallesParGroupe = 2;
    ASSERT_TRUE(essai::ConstruireEcoleParOrdres(Base, d, Ecole)) << Ecole.Erreur;
    Grille = GrilleDeBase(Base);
    Source = std::make_unique<TSourceCoursBase>(Base);
    Annee = SemainesAffichees(Grille, MotAnnee);
    ASSERT_NE(Annee.W1, 0u);
    ASSERT_NE(Annee.W2, 0u);
    SemaineQ1 = std::countr_zero(Annee.W1);
    SemaineQ2 = std::countr_zero(Annee.W2);
  }
  void TearDown() override {
    Source.reset();
    std::filesystem::remove_all(Dossier);
  }
  std::vector<TRessourceAffichee> Professeurs(std::size_t n) const {
    std::vector<TRessourceAffichee> r;
    for (std::size_t i = 0; i < n; ++i) r.push_back({0, Ecole.Professeurs.at(i)});
    return r;
  }
  TSemaineAfficheeCalculee Calculer(std::span<const TRessourceAffichee> r) {
    return CalculerSemaineAffichee(*Source, Source.get(), Grille, Annee.W, r, false);
  }
  std::uint32_t Place(std::uint32_t jour, std::uint32_t pas) const { return jour * Grille.PasParJour + pas; }
  std::uint32_t Dispo(std::uint32_t professeur, std::int32_t semaine, std::uint32_t place) {
    return DisponibiliteAPlace(Base, 0, professeur, semaine, place);
  }
  void RafraichirSource() { Source = std::make_unique<TSourceCoursBase>(Base); }

  std::filesystem::path Dossier;
  TContexteApplication Contexte{&essai::CreerBaseProduitEssai};
  TNetBaseZoK* Base = nullptr;
  essai::TEcoleConstruite Ecole;
  TGrilleSemaine Grille;
  std::unique_ptr<TSourceCoursBase> Source;
  TSemainesAffichees Annee;
  std::int32_t SemaineQ1 = 0, SemaineQ2 = 0;
  TEtatContraintesRessources Etat;
  TServicesPinceauEssai Services;
};

TEST_F(TraitsPinceauTest, WeeksOfOneAlternationHideThePeriodChoiceAndChangeBoth) {
  const TSemainesAffichees q1 = SemainesAffichees(Grille, Annee.W1);
  EXPECT_TRUE(q1.UneSeuleQuinzaine());
  EXPECT_FALSE(PanneauPeriodeVisible(q1, false));
  EXPECT_EQ(PeriodeSaisieAffichee(q1, PeriodeSaisieQuinzaine1), PeriodeSaisieHebdomadaire);
  // Both halves then read the first alternation.
  EXPECT_EQ(QuinzaineDeMoitie(q1, 0), 0);
  EXPECT_EQ(QuinzaineDeMoitie(q1, 1), 0);
  EXPECT_FALSE(Annee.UneSeuleQuinzaine());
  EXPECT_TRUE(PanneauPeriodeVisible(Annee, false));
  EXPECT_FALSE(PanneauPeriodeVisible(Annee, true));  // never in the courses tab
  EXPECT_EQ(PeriodeSaisieAffichee(Annee, PeriodeSaisieQuinzaine2), PeriodeSaisieQuinzaine2);
  EXPECT_EQ(QuinzaineDeMoitie(Annee, 1), 1);
  EXPECT_EQ(QuinzaineDeMoitie(SemainesAffichees(Grille, 0), 0), -1);
}

TEST_F(TraitsPinceauTest, TheDisplayedWeekMergesTheTeachersFlags) {
  const auto p = Professeurs(2);
  const std::uint32_t commune = Place(1, 2), propre = Place(2, 3);
  const TypeDomaineHebdomadaire annee = DomaineDe(Annee.W);
  for (const TRessourceAffichee& r : p)
    ASSERT_TRUE(AjouterDisponibilite(Base, GA_Professeur, r.Numero, GD_IndisponibiliteDure, annee, commune, commune));
  ASSERT_TRUE(AjouterDisponibilite(Base, GA_Professeur, p[0].Numero, GD_IndisponibiliteDure, annee, propre, propre));
  RafraichirSource();
  const TSemaineAfficheeCalculee deux = Calculer(p);
  EXPECT_EQ(deux.Total, 2u);
  EXPECT_TRUE(deux.EditionPermise);
  EXPECT_FALSE(deux.PlusieursAUneFois);
  TCouleursContraintes c = CouleursContraintes(Contexte);
  for (std::size_t q = 0; q < 2; ++q) {
    const std::uint32_t cc = deux.Semaine[q][commune] & DrapeauxGrille, cp = deux.Semaine[q][propre] & DrapeauxGrille;
    EXPECT_EQ(cc, BitGrille30 | BitGrille27);
    EXPECT_EQ(cp, BitGrille30);
    // Painted: the common one solid red, the other hatched red.
    EXPECT_EQ(TraceDemiCase(cc, TEncodageCase::Ressource, false, c, 0xF0F0F0).Fond, 0x0000FFu);
    const TTraceDemiCase t = TraceDemiCase(cp, TEncodageCase::Ressource, false, c, 0xF0F0F0);
    EXPECT_EQ(t.Fond, 0xF0F0F0u);
    EXPECT_EQ(t.Hachures[2], 0x0000FFu);
    // No course value after the first teacher.
    for (std::uint32_t x = 0; x < deux.Semaine[q].size(); ++x)
      EXPECT_EQ(deux.Semaine[q][x] & MasqueValeurCase, 0u) << x;
  }
  // One teacher alone: its own cells, solid, with its courses.
  const TSemaineAfficheeCalculee un = Calculer(std::span(p).first(1));
  EXPECT_EQ(un.Semaine[0][propre] & DrapeauxGrille, BitGrille30 | BitGrille27);
  EXPECT_EQ(un.DernierGenre, 0);
}

TEST_F(TraitsPinceauTest, ARoomTakingTwoCoursesAtOnceShowsCountsAndOnlyItsGroupIsPaintable) {
  ASSERT_FALSE(Ecole.GroupesDeSalles.empty());
  const TRessourceAffichee groupe{4, Ecole.GroupesDeSalles.front()};
  ASSERT_EQ(Source->NombreSimultane(4, groupe.Numero), 2u);
  const TSemaineAfficheeCalculee s = Calculer(std::span(&groupe, 1));
  EXPECT_TRUE(s.PlusieursAUneFois);
  EXPECT_TRUE(s.EditionPermise);
  EXPECT_EQ(ContenuCaseRessource(s.Semaine[0][0] & MasqueValeurCase, s.Semaine[1][0] & MasqueValeurCase,
                                 s.PlusieursAUneFois),
            TContenuCase::Nombres);
  for (const auto& moitie : s.Semaine)
    for (std::uint32_t cellule : moitie) EXPECT_LE(cellule & MasqueValeurCase, 2u);
  // A room inside the group is shown but not painted; a class not while classes are fixed.
  std::uint8_t g = 0;
  std::uint32_t proprietaire = 0;
  bool salleDansGroupe = false;
  for (std::uint32_t salle : Ecole.Salles)
    if (ProprietaireDisponibilites(*Source, 4, salle, g, proprietaire) && proprietaire != salle) {
      salleDansGroupe = true;
      EXPECT_FALSE(RessourceModifiable(*Source, {4, salle}, false));
    }
  EXPECT_TRUE(salleDansGroupe);
  EXPECT_TRUE(RessourceModifiable(*Source, {2, Ecole.Classes.front()}, false));
  EXPECT_FALSE(RessourceModifiable(*Source, {2, Ecole.Classes.front()}, true));
  EXPECT_FALSE(RessourceModifiable(*Source, {3, Ecole.Parties.front()}, false));
}

TEST_F(TraitsPinceauTest, AStrokePreviewsInMemoryAndDecidesAtThePress) {
  const std::uint32_t n = Grille.PlacesParSemaine();
  ViderSemaineSimple(Etat.SemaineAffichee, n);
  AppliquerPinceau(Etat, GD_IndisponibiliteDure);
  Etat.PeriodeSaisie = PeriodeSaisieQuinzaine1;
  TTraitPinceau trait(Etat, Grille.PasParJour);
  // Neither the right button nor Ctrl starts a stroke.
  TEvenementSouris droit = SourisPinceau(0, 0);
  droit.Gauche = false;
  droit.Droit = true;
  EXPECT_FALSE(trait.Appuyer(droit));
  TEvenementSouris ctrl = SourisPinceau(0, 0);
  ctrl.Ctrl = true;
  EXPECT_FALSE(trait.Appuyer(ctrl));
  EXPECT_FALSE(trait.EnCours());
  // Pressed on an empty cell: adds; the first cell painted at once, in the first alternation only.
  TBlocGrille zone;
  ASSERT_TRUE(trait.Appuyer(SourisPinceau(1, 2), &zone));
  EXPECT_EQ(zone, (TBlocGrille{1, 2, 1, 2}));
  EXPECT_TRUE(trait.Ajout());
  EXPECT_EQ(Etat.SemaineAffichee[0][Place(1, 2)], BitGrille30 | BitGrille27);
  EXPECT_FALSE(trait.Appuyer(SourisPinceau(3, 3)));  // one stroke at a time
  // Dragged to (2, 4): the rectangle painted; the invalidated cells hold the old and new ones.
  const auto z = trait.Deplacer(SourisPinceau(2, 4));
  ASSERT_TRUE(z);
  EXPECT_EQ(*z, (TBlocGrille{1, 2, 2, 4}));
  EXPECT_EQ(Etat.SemaineAffichee[0][Place(2, 4)] & BitGrille30, BitGrille30);
  EXPECT_EQ(Etat.SemaineAffichee[1][Place(2, 4)], 0u);
  EXPECT_FALSE(trait.Deplacer(SourisPinceau(2, 4)));  // the same place: nothing
  // Back to a smaller rectangle: the preview starts again from the copy.
  ASSERT_TRUE(trait.Deplacer(SourisPinceau(1, 3)));
  EXPECT_EQ(Etat.SemaineAffichee[0][Place(2, 4)], 0u);
  const auto fin = trait.Relacher();
  ASSERT_TRUE(fin);
  EXPECT_EQ(fin->Zone, (TBlocGrille{1, 2, 1, 3}));
  EXPECT_TRUE(fin->Ajout);
  EXPECT_FALSE(trait.Relacher());

  // Pressed on a cell holding the brush's kind: the stroke removes it over the rectangle.
  Etat.SemaineAffichee[0][Place(0, 1)] = BitGrille30 | BitGrille27;
  Etat.SemaineAffichee[0][Place(0, 2)] = BitGrille30 | BitGrille29 | BitGrille27;
  ASSERT_TRUE(trait.Appuyer(SourisPinceau(0, 1)));
  EXPECT_FALSE(trait.Ajout());
  ASSERT_TRUE(trait.Deplacer(SourisPinceau(0, 2)));
  EXPECT_EQ(Etat.SemaineAffichee[0][Place(0, 1)], BitGrille27);
  EXPECT_EQ(Etat.SemaineAffichee[0][Place(0, 2)], BitGrille29 | BitGrille27);
  // Dragged away and back to its start cell: nothing to send.
  ASSERT_TRUE(trait.Deplacer(SourisPinceau(0, 1)));
  EXPECT_FALSE(trait.Relacher());
  // A click sends its one cell; with the second alternation's brush the first is not looked at.
  ASSERT_TRUE(trait.Appuyer(SourisPinceau(4, 0)));
  const auto clic = trait.Relacher();
  ASSERT_TRUE(clic);
  EXPECT_EQ(clic->Zone, (TBlocGrille{4, 0, 4, 0}));
  Etat.PeriodeSaisie = PeriodeSaisieQuinzaine2;
  ASSERT_TRUE(trait.Appuyer(SourisPinceau(0, 1)));
  EXPECT_TRUE(trait.Ajout());
  EXPECT_EQ(Etat.SemaineAffichee[1][Place(0, 1)], BitGrille30 | BitGrille27);
  (void)trait.Relacher();
}

TEST_F(TraitsPinceauTest, TheCoursesTabPaintsBothArraysOfTheSheet) {
  TSemaineFicheCours places;
  for (auto& a : places) a.assign(Grille.PlacesParSemaine(), 0u);
  places[0][Place(0, 0)] = BitGrille29 | BitGrille26 | BitGrille24;  // a wish, off in that alternation
  AppliquerPinceau(Etat, GD_Voeu);
  TTraitPinceau trait(Etat, Grille.PasParJour);
  trait.DefinirPlacesCours(&places);
  ASSERT_TRUE(trait.Appuyer(SourisPinceau(0, 0)));
  EXPECT_FALSE(trait.Ajout());  // bit 24 aside, the wish is there
  EXPECT_EQ(places[0][Place(0, 0)], BitGrille26 | BitGrille24);
  EXPECT_EQ(places[1][Place(0, 0)], BitGrille26);
  ASSERT_TRUE(trait.Relacher());
  EXPECT_TRUE(Etat.SemaineCoursAvantTrace[0].empty());
}

TEST_F(TraitsPinceauTest, ATwoDayStrokeSendsTwoRangesPerTeacherOnTheWeeksOfItsAlternation) {
  const auto p = Professeurs(2);
  const TTraitTermine trait{{1, 3, 2, 5}, true, BitGrille30, false};
  const auto plages = PlagesTraitRessources(*Source, p, trait, Grille.PasParJour, Annee, PeriodeSaisieQuinzaine1, false);
  ASSERT_EQ(plages.size(), 4u);
  EXPECT_EQ(plages[0], (TPlageTrait{GA_Professeur, p[0].Numero, GD_IndisponibiliteDure, Annee.W1, Place(1, 3), Place(1, 5)}));
  EXPECT_EQ(plages[1], (TPlageTrait{GA_Professeur, p[0].Numero, GD_IndisponibiliteDure, Annee.W1, Place(2, 3), Place(2, 5)}));
  EXPECT_EQ(plages[3].Article, p[1].Numero);
  // A class part is never changed.
  const TRessourceAffichee partie{3, Ecole.Parties.front()};
  EXPECT_TRUE(PlagesTraitRessources(*Source, std::span(&partie, 1), trait, Grille.PasParJour, Annee, 2, false).empty());

  // Sent: the first alternation's weeks only, the cache emptied, every teacher's statistics.
  ASSERT_TRUE(EnvoyerTraitRessources(Base, *Source, p, trait, Grille.PasParJour, Annee, PeriodeSaisieQuinzaine1, false,
                                     Services));
  EXPECT_EQ(Services.Patiences, std::vector<std::string>{"FicgrzokTraitementEnCours"});
  for (const TRessourceAffichee& r : p) {
    EXPECT_EQ(Dispo(r.Numero, SemaineQ1, Place(2, 4)), BitGrille30);
    EXPECT_EQ(Dispo(r.Numero, SemaineQ1, Place(1, 3)), BitGrille30);
    EXPECT_EQ(Dispo(r.Numero, SemaineQ2, Place(2, 4)), 0u);
    EXPECT_EQ(Dispo(r.Numero, SemaineQ1, Place(3, 4)), 0u);
  }
  EXPECT_EQ(Services.EvaluationsVidees, 1);
  EXPECT_EQ(Services.Statistiques.size(), 2u);
  EXPECT_EQ(Services.AMettreAJour.size(), 2u);
  // A wish stroke keeps the evaluation cache.
  const TTraitTermine voeu{{0, 0, 0, 1}, true, BitGrille28, false};
  ASSERT_TRUE(EnvoyerTraitRessources(Base, *Source, p, voeu, Grille.PasParJour, Annee, PeriodeSaisieHebdomadaire, false,
                                     Services));
  EXPECT_EQ(Services.EvaluationsVidees, 1);
  EXPECT_EQ(Dispo(p[1].Numero, SemaineQ2, Place(0, 1)), BitGrille28);
  // Removing the hard one on every week.
  const TTraitTermine retrait{{1, 3, 2, 5}, false, BitGrille30, false};
  ASSERT_TRUE(EnvoyerTraitRessources(Base, *Source, p, retrait, Grille.PasParJour, Annee, PeriodeSaisieHebdomadaire,
                                     false, Services));
  EXPECT_EQ(Dispo(p[0].Numero, SemaineQ1, Place(2, 4)), 0u);
}

TEST_F(TraitsPinceauTest, AnExceptionDuringTheStrokeRollsBackEveryRange) {
  const auto p = Professeurs(2);
  const TTraitTermine trait{{0, 0, 1, 1}, true, BitGrille29, false};
  Services.EchouerMiseAJour = true;
  EXPECT_THROW((void)EnvoyerTraitRessources(Base, *Source, p, trait, Grille.PasParJour, Annee,
                                            PeriodeSaisieHebdomadaire, false, Services),
               std::runtime_error);
  for (const TRessourceAffichee& r : p) EXPECT_EQ(Dispo(r.Numero, SemaineQ1, Place(0, 0)), 0u);
}

TEST_F(TraitsPinceauTest, CourseStrokesWaitFromThreeCoursesAndDropTheirEvaluations) {
  const TTraitTermine trait{{0, 1, 0, 2}, true, BitGrille25, true};
  const std::vector<std::uint32_t> deux(Ecole.Cours.begin(), Ecole.Cours.begin() + 2);
  std::uint32_t faits = 0;
  ASSERT_TRUE(EnvoyerTraitCours(Base, deux, trait, GD_IndisponibiliteSouple, Services, faits));
  EXPECT_TRUE(Services.Patiences.empty());
  EXPECT_EQ(faits, 2u);
  EXPECT_EQ(Services.CoursOublies, deux);
  int trouvees = 0;
  (void)PourChaqueDisponibilite(Base, GA_Cours, deux[0], GD_IndisponibiliteSouple,
                                TypeDomaineHebdomadaire::AnneeEntiere(), true, [&](std::uint32_t) {
                                  ++trouvees;
                                  return false;
                                });
  EXPECT_EQ(trouvees, 1);
  const std::vector<std::uint32_t> trois(Ecole.Cours.begin(), Ecole.Cours.begin() + 3);
  Services.CoursOublies.clear();
  const TTraitTermine voeu{{3, 1, 3, 1}, true, BitGrille29, true};
  ASSERT_TRUE(EnvoyerTraitCours(Base, trois, voeu, GD_Voeu, Services, faits));
  EXPECT_EQ(Services.Patiences, std::vector<std::string>{"FicAffDonneeGrilleZOKTraitementEnCours"});
  EXPECT_TRUE(Services.CoursOublies.empty());
}

}  // namespace
}  // namespace brevanor
