// The timetable grid base over a small school: its strips by day and by week, the services
// the display windows call, the cell under the pointer, the display modes and the floating
// card.
#include <gtest/gtest.h>

#include <QApplication>

#include "model/reference/year/JoursFeries.h"
#include "ui/grid/OutilsGrille.h"
#include "ui/kit/Commun.h"

using namespace brevanor;
using namespace brevanor::test;

namespace {

class GrilleZoomTest : public BaseGrilleEssai {};

TypeDomaineHebdomadaire grilleZoomSemaines(std::initializer_list<std::int32_t> semaines) {
  TypeDomaineHebdomadaire d;
  for (std::int32_t w : semaines) d.Inclure(w);
  return d;
}

}  // namespace

TEST_F(GrilleZoomTest, LaConstructionFaitUneJourneeParJourOuvre) {
  CoursDe(32, 2);
  TGrilleZoomEssai& g = NouvelleGrille();
  EXPECT_EQ(g.CadrePrioritaire(), ssVertical);
  EXPECT_TRUE(g.JourneesEnColonnes());
  EXPECT_EQ(g.MargeDroite(), 10);
  EXPECT_EQ(g.EpaisseurTitreLignes(), 40);
  ASSERT_EQ(g.NombreJournees(), 5);
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(g.PremierePlaceJournee(i), static_cast<std::int32_t>(i * PasJour)) << i;
    EXPECT_EQ(g.Journee(i)->PlacesParJour(), PasJour) << i;
    EXPECT_EQ(g.Journee(i)->Grille, &g) << i;
  }
  EXPECT_EQ(g.GenreGrille(), 1);
  EXPECT_EQ(g.RessourceGrille(), professeur);
  EXPECT_EQ(g.QuinzaineGrille(), 2);
  EXPECT_EQ(g.Journee(3)->NombreBlocs(), 1);
  ASSERT_NE(g.BlocFlottant(), nullptr);
  EXPECT_EQ(g.GenreContexte(), ContexteGrilleEmploiDuTemps);
}

// As many days and steps as the control has columns and rows before the week set-up (which
// then changes no count): the strips still cover the whole day and a course late in the day
// gets its card.
TEST_F(GrilleZoomTest, UneJourneeDeVingtPasCouvreToutLeJour) {
  grilleFixe.Valeur = GrilleEssai(30, 20, {0, 1, 2, 3, 4, 5});
  grilleFixe.Valeur.DomainesFrequences[0] = TypeDomaineHebdomadaire::AnneeEntiere();
  CoursDe(20 + 15, 2);
  TGrilleZoomEssai& g = NouvelleGrille();
  ASSERT_EQ(g.NombreJournees(), 6);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(g.Journee(i)->NombrePlaces(), 20u) << i;
  EXPECT_EQ(g.Journee(1)->NombreBlocs(), 1);
}

TEST_F(GrilleZoomTest, UneGrilleSansJourneeEtLesIndicesHorsLimites) {
  TGrilleZoomEssai& g = NouvelleGrille();
  g.PreparerJournees(0);
  EXPECT_EQ(g.NombreJournees(), 0);
  EXPECT_EQ(g.GenreGrille(), 0);
  EXPECT_EQ(g.RessourceGrille(), 0u);
  EXPECT_EQ(g.QuinzaineGrille(), 2);
  EXPECT_EQ(g.BlocDuCours(1), nullptr);
  // A strip index out of range raises the list's index error.
  try {
    (void)g.GenreJournee(0);
    ADD_FAILURE() << "no error";
  } catch (const EListeZoK& e) {
    EXPECT_STREQ(e.what(), "Indice de liste hors limites (0)");
  }
  g.PreparerJournees(2);
  EXPECT_THROW(g.SetRessourceJournee(2, professeur), EListeZoK);
  EXPECT_THROW((void)g.PremierePlaceJournee(-1), EListeZoK);
  EXPECT_NO_THROW(g.SetGenreJournee(1, 3));
}

TEST_F(GrilleZoomTest, JourneesParSemaineEtDiagnosticsHorsRang) {
  CoursDe(12, 1);
  TGrilleZoomEssai& g = NouvelleGrille();
  g.PreparerJourneesParSemaine(grilleZoomSemaines({10, 3}));
  g.SetGenreJournees(1);
  g.SetRessourceJournees(professeur);
  EXPECT_EQ(g.RowCount(), 2);
  ASSERT_EQ(g.NombreJournees(), 2);
  EXPECT_EQ(g.SemainesJournee(0), grilleZoomSemaines({3}));
  EXPECT_EQ(g.SemainesJournee(1), grilleZoomSemaines({10}));
  EXPECT_EQ(g.QuinzaineJournee(0), 0);  // week 3: first fortnight
  EXPECT_EQ(g.QuinzaineJournee(1), 1);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(g.PremierePlaceJournee(i), 0);
    EXPECT_EQ(g.Journee(i)->NombrePlaces(), 5 * PasJour);
  }
  // The week's course is on both week strips (a weekly course shows in both halves).
  EXPECT_EQ(g.Journee(0)->NombreBlocs(), 1);
  EXPECT_EQ(g.Journee(1)->NombreBlocs(), 1);
  // The per-week diagnostics: nil for every rank, in range or not.
  for (int rang : {-1, 0, 1, 2, 100}) {
    EXPECT_EQ(g.DiagnosticsParSemaine(rang), nullptr) << rang;
    EXPECT_EQ(g.DiagnosticsComplementairesParSemaine(rang), nullptr) << rang;
  }
}

TEST_F(GrilleZoomTest, LaPlaceEtLaMoitieSousLePointeur) {
  TGrilleZoomEssai& g = NouvelleGrille();
  g.show();
  QApplication::processEvents();
  const TRect r = g.RectangleCase({1, 3});  // strip 1, step 3: place 13
  ASSERT_GT(r.Right - r.Left, 4);
  const int y = (r.Top + r.Bottom) / 2;
  auto sous = [&](int x, std::uint32_t& place, int& journee, std::uint8_t& demi) {
    return g.PlaceSousPointeur(g.Surface()->mapToGlobal(QPoint(x, y)), place, journee, demi);
  };
  std::uint32_t place = 0;
  int journee = -1;
  std::uint8_t demi = 9;
  const int largeur = r.Right - r.Left;
  ASSERT_TRUE(sous(r.Left + largeur * 3 / 4, place, journee, demi));
  EXPECT_EQ(place, 13u);
  EXPECT_EQ(journee, 1);
  EXPECT_EQ(demi, 1);
  ASSERT_TRUE(sous(r.Left + largeur / 4, place, journee, demi));
  EXPECT_EQ(demi, 0);
  g.SetQuinzaineJournee(1, 1);
  ASSERT_TRUE(sous(r.Left + largeur / 4, place, journee, demi));
  EXPECT_EQ(demi, 1);  // an unsplit cell: the strip's own half
  // Outside the surface: no cell.
  EXPECT_FALSE(g.PlaceSousPointeur(g.Surface()->mapToGlobal(QPoint(-5, -5)), place, journee, demi));
}

TEST_F(GrilleZoomTest, LaRessourceDeLaDerniereJourneeVideUneSelectionQuElleNEnseignePas) {
  const std::uint32_t cours = CoursDe(42, 1);
  TGrilleZoomEssai& g = NouvelleGrille();
  affichages.Ouverte = true;
  affichages.Grilles = {&g};
  shell.Groupe = "ZOK";
  shell.Onglet = "PROF";
  auto selectionner = [&] {
    grilles.FicheCours.Vider();
    (void)grilles.FicheCours.Cours.Inserer(cours);
  };
  // A resource that teaches the course keeps the selection; a strip other than the last
  // never drops it.
  selectionner();
  g.SetRessourceJournee(4, professeur);
  g.SetRessourceJournee(3, autreProfesseur);
  EXPECT_FALSE(grilles.FicheCours.EstVide());
  EXPECT_EQ(fiche.Masquages, 0);
  // On the course tab the selection stays whatever the resource.
  shell.Onglet = "COURS";
  g.SetRessourceJournee(4, autreProfesseur);
  EXPECT_FALSE(grilles.FicheCours.EstVide());
  // Elsewhere a resource that does not teach it empties it and hides the course sheet.
  shell.Onglet = "PROF";
  g.SetRessourceJournee(4, professeur);
  g.SetRessourceJournee(4, autreProfesseur);
  EXPECT_TRUE(grilles.FicheCours.EstVide());
  EXPECT_EQ(fiche.Masquages, 1);
  // The subjects' tab drops it even for a resource that teaches it.
  shell.Onglet = "MAT";
  selectionner();
  g.SetRessourceJournee(4, professeur);
  EXPECT_TRUE(grilles.FicheCours.EstVide());
  // The zoomed window closed: nothing is dropped.
  affichages.Ouverte = false;
  selectionner();
  g.SetRessourceJournee(4, autreProfesseur);
  EXPECT_FALSE(grilles.FicheCours.EstVide());
}

TEST_F(GrilleZoomTest, UnCoursNonPlaceEstSelectionneDeNouveau) {
  TypeCours modele = Modele(GrilleDeBase(base).PlacesParSemaine(), 1);
  modele.Etat = EC_NonPlace;
  const std::uint32_t cours = CreerCours(modele);
  AjouterRelation(cours, 0, professeur);
  TGrilleZoomEssai& g = NouvelleGrille();
  affichages.Ouverte = true;
  (void)grilles.FicheCours.Cours.Inserer(cours);
  g.SetRessourceJournee(4, professeur);
  EXPECT_EQ(g.Selectionnes, (std::vector<std::uint32_t>{cours}));
}

TEST_F(GrilleZoomTest, LesModesDAffichageSExcluent) {
  TGrilleZoomEssai& g = NouvelleGrille();
  std::vector<std::pair<std::string, bool>> evenements;
  g.SurChangementModePermutation = [&](bool v) { evenements.emplace_back("permutation", v); };
  g.SurChangementModeOccupationFiche = [&](bool v) { evenements.emplace_back("fiche", v); };
  g.SurChangementModeOccupation = [&](bool v) { evenements.emplace_back("occupation", v); };
  g.SurChangementModeGroupeDeSalles = [&](bool v) { evenements.emplace_back("groupes", v); };
  g.SetModePermutation(true);
  g.SetModePermutation(true);  // unchanged: no event
  g.SetModeOccupationFiche(true);
  EXPECT_FALSE(g.ModePermutation());
  EXPECT_TRUE(g.ModeOccupationFiche());
  g.SetModeOccupation(true);
  g.SetModeGroupeDeSalles(true);
  EXPECT_FALSE(g.ModeOccupation());
  EXPECT_TRUE(g.ModeGroupeDeSalles());
  const std::vector<std::pair<std::string, bool>> attendus{
      {"fiche", false}, {"permutation", true}, {"permutation", false}, {"fiche", true}, {"occupation", true},
      {"occupation", false}, {"groupes", true}};
  EXPECT_EQ(evenements, attendus);
  // The occupation display builds no card; room-group numbers neither.
  CoursDe(2, 1);
  g.ActualiserJournees();
  EXPECT_EQ(g.Journee(0)->NombreBlocs(), 0);
  std::uint32_t changes = 0;
  g.SurChangementCoursSourcePermutation = [&](std::uint32_t) { ++changes; };
  g.SetCoursSourcePermutation(7);
  g.SetCoursSourcePermutation(7);
  EXPECT_EQ(changes, 1u);
  EXPECT_EQ(g.CoursSourcePermutation(), 7u);
}

TEST_F(GrilleZoomTest, LeBlocFlottantSurLaJourneeDuCours) {
  const std::uint32_t cours = CoursDe(23, 2);
  TGrilleZoomEssai& g = NouvelleGrille();
  (void)grilles.FicheCours.Cours.Inserer(cours);
  EXPECT_TRUE(g.PlacerBlocFlottant(nullptr));
  EXPECT_EQ(g.BlocFlottant()->Journee, g.Journee(2));
  EXPECT_TRUE(g.BlocFlottant()->ContientCours(cours));
  EXPECT_EQ(g.BlocFlottant()->Place, 23u);
  // Given a card: that card's strip.
  TBloc* carte = g.BlocDuCours(cours);
  ASSERT_NE(carte, nullptr);
  EXPECT_TRUE(g.PlacerBlocFlottant(carte));
  EXPECT_EQ(g.BlocFlottant()->Journee, g.Journee(2));
}

TEST_F(GrilleZoomTest, SeulesLesJourneesVisiblesSontActives) {
  CoursDe(2, 1);
  TGrilleZoomEssai& g = NouvelleGrille();
  g.JourneesVisiblesSeules = true;
  g.PreparerJournees(5);
  g.SetGenreJournees(1);
  g.SetRessourceJournees(professeur);
  for (int i = 0; i < 5; ++i) EXPECT_FALSE(g.Journee(i)->Active()) << i;
  EXPECT_EQ(g.Journee(0)->NombreBlocs(), 0);
  // Two days in view, scrolled to the third: only the strips in view build their cards.
  g.SetVisibleCol(2);
  g.show();
  QApplication::processEvents();
  g.DefilerVersColonne(2);
  QApplication::processEvents();
  const int d = g.PremiereColonneVisible();
  ASSERT_GT(d, 0);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(g.Journee(i)->Active(), i >= d && i < d + 2) << i;
}

TEST_F(GrilleZoomTest, LesCartesSontPeintesSurLeursCases) {
  CoursDe(2, 3);                 // Monday, steps 2 to 4
  CoursDe(24, 2, PS_SemaineA);   // Wednesday, first fortnight
  CoursDe(24, 1, PS_SemaineB);   // Wednesday, second fortnight
  TGrilleZoomEssai& g = NouvelleGrille(520, 420);
  g.show();
  QApplication::processEvents();
  const QImage image = KitTest::Rendu(g, "grille-zoom-semaine");
  const QPoint surface = g.Surface()->mapTo(&g, QPoint(0, 0));
  auto centre = [&](int col, int row, double fx) {
    const TRect r = g.RectangleCase({col, row});
    return surface + QPoint(r.Left + static_cast<int>((r.Right - r.Left) * fx), (r.Top + r.Bottom) / 2);
  };
  // A card's control covers its cells; a free cell keeps the grid's own colour.
  const QRgb libre = image.pixel(centre(1, 1, 0.5));
  for (const QPoint& p : {centre(0, 3, 0.5), centre(2, 4, 0.25), centre(2, 4, 0.75)})
    EXPECT_NE(image.pixel(p), libre) << p.x() << "," << p.y();
  EXPECT_EQ(image.pixel(centre(0, 5, 0.5)), libre);
  EXPECT_EQ(image.pixel(centre(2, 5, 0.75)), libre);  // the second fortnight's card is one step
  EXPECT_NE(image.pixel(centre(2, 5, 0.25)), libre);  // the first fortnight's runs on
}

TEST_F(GrilleZoomTest, LePlanningHebdomadaireRetireLesCartesDesJoursFeries) {
  grilleFixe.Valeur.DebutAnnee = 45000.0;
  const std::uint32_t lundi = CoursDe(2, 1), mardi = CoursDe(PasJour + 2, 1);
  TypeJourFerie ferie = InitialiserJourFerie();
  ferie.DateDebut = ferie.DateFin = 45000.0 + 7 + 1;  // the Tuesday of week 2
  ASSERT_NE(TableJoursFeries(base), nullptr);
  ASSERT_NE(Ajouter(GenreJourFerie, &ferie), 0u);
  TGrilleZoomEssai& g = NouvelleGrille();
  shell.Fenetre = TFenetreAffichage::PlanningHebdomadaire;
  ASSERT_EQ(g.GenreContexte(), ContextePlanningHebdomadaire);
  g.PreparerJourneesParSemaine(grilleZoomSemaines({2, 3}));
  g.SetGenreJournees(1);
  g.SetRessourceJournees(professeur);
  // Week 2 loses its Tuesday card; week 3 keeps both.
  ASSERT_EQ(g.Journee(0)->NombreBlocs(), 1);
  EXPECT_TRUE(g.Journee(0)->Bloc(1)->ContientCours(lundi));
  EXPECT_EQ(g.Journee(1)->NombreBlocs(), 2);
  EXPECT_TRUE(g.Journee(1)->Bloc(2)->ContientCours(mardi));
}

TEST_F(GrilleZoomTest, LeSoulevementMontreLesSemainesDuCoursPris) {
  auto surSemaines = [&](std::uint32_t place, std::int32_t de, std::int32_t a) {
    TypeCours m = Modele(place, 1);
    m.DomaineCours = TypeDomaineHebdomadaire::Intervalle(de, a);
    const std::uint32_t c = CreerCours(m);
    AjouterRelation(c, 0, professeur);
    return c;
  };
  const std::uint32_t pris = surSemaines(2, 1, 10), ailleurs = surSemaines(4, 15, 20), commun = surSemaines(6, 5, 30);
  TGrilleZoomEssai& g = NouvelleGrille();
  const TypeDomaineHebdomadaire affichees = TypeDomaineHebdomadaire::Intervalle(1, 20);
  g.SetSemainesAffichees(affichees);
  (void)grilles.FicheCours.Cours.Inserer(pris);
  g.ActiverSelection(true);
  EXPECT_TRUE(g.SelectionActive());
  EXPECT_EQ(g.CoursSouleve, pris);
  EXPECT_EQ(g.SemainesCoursSouleve, TypeDomaineHebdomadaire::Intervalle(1, 10));
  EXPECT_TRUE(g.CoursAMasquer.Contient(ailleurs));
  EXPECT_FALSE(g.CoursAMasquer.Contient(commun));
  EXPECT_FALSE(g.CoursAMasquer.Contient(pris));
  for (int i = 0; i < g.NombreJournees(); ++i) EXPECT_EQ(g.SemainesJournee(i), g.SemainesCoursSouleve) << i;
  // The strips show only what meets the lifted weeks.
  EXPECT_EQ(g.BlocDuCours(ailleurs), nullptr);
  EXPECT_NE(g.BlocDuCours(commun), nullptr);
  g.ActiverSelection(false);
  EXPECT_FALSE(g.SelectionActive());
  EXPECT_EQ(g.CoursSouleve, 0u);
  EXPECT_EQ(g.CoursAMasquer.GetNombreElements(), 0);
  for (int i = 0; i < g.NombreJournees(); ++i) EXPECT_EQ(g.SemainesJournee(i), affichees) << i;
  EXPECT_NE(g.BlocDuCours(ailleurs), nullptr);
}

// A grid with a selection option sorts only the courses of its floating card's strip resource.
TEST_F(GrilleZoomTest, AvecUneOptionDeSelectionLeSoulevementTrieLesCoursDeLaRessourceDeLaCarte) {
  auto surSemaines = [&](std::uint32_t place, std::uint32_t ressource, std::int32_t de, std::int32_t a) {
    TypeCours m = Modele(place, 1);
    m.DomaineCours = TypeDomaineHebdomadaire::Intervalle(de, a);
    const std::uint32_t c = CreerCours(m);
    AjouterRelation(c, 0, ressource);
    return c;
  };
  const std::uint32_t pris = surSemaines(2, professeur, 1, 10), sien = surSemaines(4, professeur, 15, 20),
                      autre = surSemaines(6, autreProfesseur, 15, 20);
  TGrilleZoomEssai& g = NouvelleGrille();
  g.SetSemainesAffichees(TypeDomaineHebdomadaire::Intervalle(1, 20));
  (void)grilles.FicheCours.Cours.Inserer(pris);
  g.SetGrilleOption(go_RowSelection);
  g.BlocFlottant()->Journee = g.Journee(0);
  g.ActiverSelection(true);
  EXPECT_TRUE(g.CoursAMasquer.Contient(sien));
  EXPECT_FALSE(g.CoursAMasquer.Contient(autre));
  g.ActiverSelection(false);
  // Without the option every course of the base is sorted.
  g.SetGrilleOption(go_NoSelection);
  g.ActiverSelection(true);
  EXPECT_TRUE(g.CoursAMasquer.Contient(autre));
  g.ActiverSelection(false);
}
