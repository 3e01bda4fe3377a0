// The free-room search display without its form: the course mode and the refusals, the count
// and colour of each half-cell, the start chosen by the mouse, the selection of the rooms of
// a group, and the placement or creation with its lock state and week kind.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "OutilsModelesCalculEssai.h"
#include "engine/models/ModeleRechercheSalleLibre.h"

using namespace brevanor;

namespace {

using TDH = TypeDomaineHebdomadaire;

// A grid of 2 days of 4 steps, 2 steps an hour.
class TApplicationRechercheEssai : public IApplicationRechercheSalleLibre {
 public:
  bool Consultation() override { return LectureSeule; }
  std::uint8_t GenreAffichageCourant() override { return Genre; }
  std::int32_t NombreLignesListeSalles() override { return 4; }
  std::int32_t NombreSallesExtraites() override { return 3; }
  std::int32_t NombreSallesSelectionnees() override { return 2; }
  std::int32_t NombreSalles() override { return 11; }
  std::int32_t NombreCoursSelectionnes() override { return CoursSelectionnes; }
  std::vector<std::uint32_t> CoursDeLaFiche() override { return Fiche; }
  std::optional<TCoursRecherche> CoursCourant() override { return Cours; }
  bool PlanningOuvert() override { return Planning; }
  bool AffichageRessourceAvecFenetre() override { return false; }
  bool DeplacementCoursVerrouillesPermis() override { return VerrouillesPermis; }
  std::uint8_t EtatCoursPosesALaMain() override { return EtatALaMain; }
  bool PeriodeCloturee() override { return Cloturee; }
  TDH SemainesPeriodeActive() override { return Active; }
  std::uint32_t PasParJour() override { return 4; }
  std::uint32_t NombreJours() override { return 2; }
  std::uint32_t PasParHeure() override { return 2; }
  std::string TexteDuree(std::uint32_t pas) override { return std::to_string(pas * 30) + "mn"; }
  std::string NomJour(std::uint32_t jour) override { return jour == 0 ? "lundi" : "mardi"; }
  std::string TexteHeurePlace(std::uint32_t place) override { return std::to_string(8 + place / 2) + "h"; }
  TypeDiagnostics CausesDeLaPlace(std::uint32_t place, const TDH& semaines) override {
    Semaines = semaines;
    const auto it = Causes.find(place);
    return it != Causes.end() ? it->second : TypeDiagnostics{};
  }
  TDH SemainesQuinzaine(std::uint8_t demi) override { return demi == 2 ? TDH::Intervalle(20, 30) : TDH::Intervalle(1, 10); }
  std::uint32_t GroupeDeSalle(std::uint32_t s) override {
    const auto it = Groupes.find(s);
    return it != Groupes.end() ? it->second : 0;
  }
  std::uint32_t GroupeRacine(std::uint32_t s) override {
    const std::uint32_t g = GroupeDeSalle(s);
    return g != 0 ? g : s;
  }
  void MarquerSalleExtraite(std::uint32_t s) override { Extraites.push_back(s); }
  bool EstFractionnableSurDomaine(std::uint32_t, const TDH&) override { return Fractionnable; }
  std::uint32_t MatiereALaPosition(std::int32_t p) override { return static_cast<std::uint32_t>(100 + p); }
  std::string LibelleMatiere(std::uint32_t m) override { return "M" + std::to_string(m); }
  std::int32_t NombreMatieres() override { return 3; }
  std::uint32_t CalendrierPeriodeActive() override { return 7; }
  void MasquerFicheCours() override { ++FichesMasquees; }
  std::string NomSalle(std::uint32_t s) override { return "S" + std::to_string(s); }
  std::string SuffixeGroupeSalle(std::uint32_t s) override {
    const std::uint32_t g = GroupeDeSalle(s);
    return g != 0 ? " (S" + std::to_string(g) + ")" : std::string();
  }
  std::uint32_t SiteSalle(std::uint32_t s) override { return s == 8 ? 3 : 1; }
  std::uint32_t EffectifSalle(std::uint32_t s) override { return s == 8 ? 0 : 30; }
  bool GereSites() override { return Sites; }
  void MontrerEmploiDuTemps(const std::string& onglet, std::uint32_t salle) override {
    Onglet = onglet;
    Suivie = salle;
  }

  bool Sites = true;
  int FichesMasquees = 0;
  bool LectureSeule = false, Planning = false, VerrouillesPermis = false, Cloturee = false, Fractionnable = false;
  std::uint8_t Genre = 7, EtatALaMain = 3;
  std::int32_t CoursSelectionnes = 1;
  std::vector<std::uint32_t> Fiche;
  std::optional<TCoursRecherche> Cours;
  TDH Active = TDH::AnneeEntiere(), Semaines;
  std::map<std::uint32_t, TypeDiagnostics> Causes;
  std::map<std::uint32_t, std::uint32_t> Groupes;
  std::vector<std::uint32_t> Extraites;
  std::string Onglet;
  std::uint32_t Suivie = 0;
};

class TRechercheLibreEssai : public IRechercheSallesLibres {
 public:
  TEtatRechercheLibre& Etat() override { return EtatModule; }
  bool RechercherSallesLibres(std::uint32_t duree, std::uint8_t periode) override {
    Duree = duree;
    Periode = periode;
    Tables = Resultat;
    for (const auto& t : Tables)
      for (const auto& l : t)
        if (!l.empty()) return true;
    return false;
  }
  const std::vector<std::uint32_t>& SallesLibres(std::uint8_t table, std::uint32_t place) override {
    return Tables.at(table - 1).at(place);
  }
  void ViderSallesLibres() override {
    for (auto& t : Tables)
      for (auto& l : t) l.clear();
  }
  std::uint32_t CreerCoursSurSalles(std::uint32_t matiere, std::uint32_t duree, std::uint8_t periode,
                                    std::uint32_t calendrier, const std::vector<std::uint32_t>& salles,
                                    const TDH&) override {
    Creation = {matiere, duree, periode, calendrier};
    SallesCreation = salles;
    return 77;
  }
  bool PlacerCoursSurSalles(std::uint32_t cours, std::uint32_t place, std::uint8_t periode, const TDH&,
                            std::uint8_t verrou, const std::vector<std::uint32_t>& salles) override {
    Placement = {cours, place, periode, verrou};
    SallesPlacement = salles;
    return true;
  }
  using TTable = std::vector<std::vector<std::uint32_t>>;
  TEtatRechercheLibre EtatModule;
  std::array<TTable, 2> Tables{TTable(8), TTable(8)}, Resultat{TTable(8), TTable(8)};
  std::uint32_t Duree = 0;
  std::uint8_t Periode = 0;
  std::vector<std::uint32_t> Creation, Placement, SallesCreation, SallesPlacement;
};

struct RechercheSalleLibre : ::testing::Test {
  TCoursRecherche CoursSimple(std::uint8_t etat, std::uint32_t place) {
    TCoursRecherche c;
    c.Numero = 9;
    c.Etat = etat;
    c.Place = place;
    c.Duree = 2;
    c.Periode = 0;
    c.SemainesAnnee = TDH::Intervalle(1, 30);
    return c;
  }
  void Ouvrir() {
    m.Creer();
    m.Entrer();
  }
  TContexteApplication contexte;
  essai::TReponsesModeleEssai reponses{contexte};
  TApplicationRechercheEssai app;
  TRechercheLibreEssai recherche;
  TModeleRechercheSalleLibre m{contexte, app, recherche};
};

}  // namespace

TEST(RechercheSalleLibreTailles, WidthsByFontSize) {
  EXPECT_EQ(TailleNecessaireRechercheSalleLibre(1), 345);
  EXPECT_EQ(TailleNecessaireRechercheSalleLibre(7), 1140);
  EXPECT_EQ(TailleNecessaireRechercheSalleLibre(0), 0);
  EXPECT_EQ(LargeurPanelDroiteRechercheSalleLibre(4), 185);
  EXPECT_EQ(LargeurPanelDroiteRechercheSalleLibre(8), 0);
}

// The week grid: a title per open day, the hours on the bars between steps, the end of the
// day's last step at the bottom; the gap between the halves of a fortnightly cell.
TEST_F(RechercheSalleLibre, WeekGridTitles) {
  app.Genre = 6;
  Ouvrir();
  EXPECT_EQ(m.TitresJours(), (std::vector<std::string>{"lundi", "mardi"}));
  EXPECT_EQ(m.TitresPas(), (std::vector<std::string>{"8h", "", "9h", "", "10h"}));
  EXPECT_EQ(m.PlaceDeCellule(1, 3), 7u);
  EXPECT_FALSE(m.EcartEntreDemis());
  m.ChoisirHebdomadaire(false);
  EXPECT_TRUE(m.EcartEntreDemis());
}

TEST_F(RechercheSalleLibre, CourseModeAndRefusals) {
  struct Cas {
    std::uint8_t Etat;
    std::uint32_t Place;
    std::uint8_t Parente;
    bool Permis, Planning, Mode;
  } const cas[] = {
      {4, 8, 0, false, false, true},  // not placed
      {3, 2, 0, false, false, true},  {2, 2, 0, false, false, true},
      {1, 2, 0, false, false, false},  // locked in place
      {1, 2, 0, true, false, true},    // locked courses may be moved
      {0, 2, 0, false, false, false},  // failed and placed
      {3, 2, 1, false, false, false},  // a child course without the planning window
      {3, 2, 1, false, true, true},
  };
  app.Fiche = {9};
  for (const Cas& c : cas) {
    app.Cours = CoursSimple(c.Etat, c.Place);
    app.Cours->Parente = c.Parente;
    app.VerrouillesPermis = c.Permis;
    app.Planning = c.Planning;
    Ouvrir();
    EXPECT_EQ(recherche.EtatModule.RechercheSurCoursSelectionne, c.Mode) << int(c.Etat) << " " << c.Place;
    EXPECT_EQ(m.RechercherActif, c.Mode);
    EXPECT_EQ(m.PanelInfosVisible, !c.Mode);
  }
  // The sheet takes the course's week kind and duration.
  EXPECT_EQ(m.PeriodeFiche, 0);
  EXPECT_EQ(m.DureeFiche, 2u);
  EXPECT_EQ(m.CoursFiche, std::vector<std::uint32_t>{9});
  EXPECT_EQ(m.CaptionExtraites, TexteModele("FicAffRechercheSalleLibreSallesExtraites") + " (3)");
  EXPECT_EQ(m.CaptionToutes, TexteModele("FicAffRechercheSalleLibreToutesLesSalles") + " (10)");
  EXPECT_TRUE(m.BtnSallesExtraitesVisible);
  EXPECT_FALSE(m.SelectionneesVisible);
  EXPECT_FALSE(m.PanelsCreationVisibles);
  EXPECT_EQ(m.TitrePanel, TexteModele("FicAffRechercheSalleLibreRechercheLibres") + " - " +
                              TexteModele("FicAffRechercheSalleLibreTitreRessource"));

  // A course not divisible whose potential weeks go beyond its weeks on the active period.
  app.Cours->Semaines = TDH::Intervalle(1, 10);
  app.Cours->SemainesPotentielles = TDH::Intervalle(1, 12);
  m.Actualiser();
  EXPECT_FALSE(m.RechercherActif);
  EXPECT_TRUE(m.PanelInfosVisible);
  EXPECT_EQ(m.CaptionInfos, TexteModele("FicAffRechercheSalleLibreNonFractionnable"));
  app.Active = TDH::Intervalle(1, 10);
  m.Actualiser();
  EXPECT_TRUE(m.RechercherActif);
  app.Cloturee = true;
  m.Actualiser();
  EXPECT_FALSE(m.RechercherActif);
  EXPECT_EQ(m.CaptionInfos, TexteModele("FicAffRechercheSalleLibrePeriodeCloturee"));

  // Another display: the creation of a course, weekly, of one hour.
  app.Cloturee = false;
  app.Genre = 6;
  m.Actualiser();
  EXPECT_FALSE(recherche.EtatModule.RechercheSurCoursSelectionne);
  EXPECT_TRUE(m.RechercherActif);
  EXPECT_FALSE(m.PanelInfosVisible);
  EXPECT_EQ(m.CaptionExtraites, TexteModele("FicAffRechercheSalleLibreSallesExtraites") + " (4)");
  EXPECT_EQ(m.PeriodeFiche, 2);
  EXPECT_EQ(m.DureeFiche, 2u);
  EXPECT_EQ(m.Durees, (std::vector<std::string>{"30mn", "60mn", "90mn", "120mn"}));
  EXPECT_EQ(m.ItemDuree, 1);
  EXPECT_EQ(m.Matieres, (std::vector<std::string>{"M102", "M103"}));
  EXPECT_TRUE(m.PanelsCreationVisibles);
  // Weekly: one half a cell, holding the every-week table.
  EXPECT_EQ(m.NombreDemis(), 1);
  recherche.Resultat[0][0] = {4};
  recherche.Resultat[1][0] = {4};
  m.CliquerRechercher();
  EXPECT_EQ(m.DemiCellule(0, 1).Nombre, 1);
  EXPECT_FALSE(m.DemiCellule(0, 2).Nombre.has_value());
  // Leaving: the module's search ends and the course card is hidden.
  m.Sortir();
  EXPECT_FALSE(recherche.EtatModule.RechercheLibreActive);
  EXPECT_EQ(app.FichesMasquees, 1);
}

TEST_F(RechercheSalleLibre, HalfCellsCountsAndColours) {
  app.Genre = 6;
  Ouvrir();
  m.ChoisirHebdomadaire(false);
  m.ChoisirDuree(1);  // two steps
  // Room 5 belongs to group 50; group 50 is listed with its rooms 5 and 6 at place 1 (week A).
  app.Groupes = {{5, 50}, {6, 50}};
  recherche.Resultat[0][1] = {50, 5, 6, 8};
  recherche.Resultat[1][1] = {8};
  recherche.Resultat[1][6] = {3, 3};
  m.CliquerRechercher();
  EXPECT_EQ(recherche.Periode, 0);
  EXPECT_EQ(recherche.Duree, 2u);
  EXPECT_TRUE(m.GrilleActive);
  EXPECT_FALSE(m.PanelInfosVisible);
  // A fortnightly search: two numbers per cell; the group's rooms left out of the count.
  ASSERT_EQ(m.NombreDemis(), 2);
  EXPECT_EQ(m.DemiCellule(1, 1).Nombre, 2);
  EXPECT_EQ(m.DemiCellule(1, 2).Nombre, 1);
  EXPECT_EQ(m.DemiCellule(6, 2).Nombre, 2);
  EXPECT_EQ(m.DemiCellule(1, 1).Couleur, 0xFFFFFFu);
  // Place 2 lies within the span of the start 1; place 4 is another day.
  EXPECT_FALSE(m.DemiCellule(2, 1).Nombre.has_value());
  EXPECT_EQ(m.DemiCellule(2, 1).Couleur, 0xE3E3E3u);
  EXPECT_TRUE(m.EstCouvertParUnDebut(2, 1));
  EXPECT_FALSE(m.EstCouvertParUnDebut(3, 1));
  EXPECT_FALSE(m.EstCouvertParUnDebut(4, 1));
  EXPECT_FALSE(m.DemiCellule(4, 1).Couleur.has_value());
  EXPECT_FALSE(m.EstCouvertParUnDebut(4, 2));  // place 3 of day 0 does not reach day 1
  EXPECT_TRUE(m.EstCouvertParUnDebut(7, 2));

  // The chosen start, in week A: red with the number in bold.
  m.PresserGrille(0, 1, 10, 40);
  EXPECT_EQ(m.QuinzaineChoisie, 1);
  EXPECT_EQ(m.LignesListe, 4);
  EXPECT_EQ(m.DemiCellule(1, 1).Couleur, 0x0000FFu);
  EXPECT_TRUE(m.DemiCellule(1, 1).Gras);
  EXPECT_EQ(m.DemiCellule(2, 1).Couleur, 0x0000FFu);
  EXPECT_EQ(m.DemiCellule(1, 2).Couleur, 0xFFFFFFu);
  // The right half is week B; a start leaving the day gives no place.
  m.PresserGrille(1, 2, 30, 40);
  EXPECT_EQ(m.QuinzaineChoisie, 2);
  EXPECT_EQ(m.LignesListe, 2);
  m.PresserGrille(1, 3, 30, 40);
  EXPECT_EQ(recherche.EtatModule.PlaceRecherche, PlaceRechercheAucune);
  EXPECT_EQ(m.LignesListe, 0);
  // Dragging onto a place with free rooms in the half follows; elsewhere the list empties.
  m.PresserGrille(0, 0, 10, 40);
  m.DeplacerGrille(0, 1, 30, 40, true);
  EXPECT_EQ(recherche.EtatModule.PlaceRecherche, 1u);
  EXPECT_EQ(m.QuinzaineChoisie, 2);
  EXPECT_EQ(m.LignesListe, 1);
  m.DeplacerGrille(9, 9, 30, 40, true);  // clamped to the last place
  EXPECT_EQ(recherche.EtatModule.PlaceRecherche, 7u);
  EXPECT_EQ(m.LignesListe, 0);
  m.RelacherGrille();
  m.DeplacerGrille(0, 1, 30, 40, true);
  EXPECT_EQ(recherche.EtatModule.PlaceRecherche, 7u);

  // A new choice resets the result.
  m.ChoisirDuree(0);
  EXPECT_FALSE(m.GrilleActive);
  EXPECT_FALSE(m.DemiCellule(1, 1).Nombre.has_value());
  // Nothing found.
  recherche.Resultat = {TRechercheLibreEssai::TTable(8), TRechercheLibreEssai::TTable(8)};
  m.CliquerRechercher();
  EXPECT_TRUE(m.PanelInfosVisible);
  EXPECT_EQ(m.CaptionInfos, TexteModele("WinLibreAucunePlaceTrouvee"));
}

TEST_F(RechercheSalleLibre, ConstrainedPlacesInCourseMode) {
  app.Fiche = {9};
  app.Cours = CoursSimple(3, 2);
  Ouvrir();
  recherche.Resultat[0][0] = {4};
  recherche.Resultat[1][1] = {4};
  app.Causes = {{0, TypeDiagnostics::De({42})}, {1, TypeDiagnostics::De({20})}, {2, TypeDiagnostics::De({54})}};
  m.CliquerRechercher();
  EXPECT_EQ(m.DemiCellule(0, 1).Couleur, 0xFFFF80u);
  EXPECT_EQ(app.Semaines, TDH::Intervalle(1, 10));
  EXPECT_EQ(m.DemiCellule(1, 1).Couleur, 0xE3E3E3u);  // cause 20 does not count
  EXPECT_EQ(m.DemiCellule(2, 2).Couleur, 0xFFFFCCu);
  EXPECT_EQ(app.Semaines, TDH::Intervalle(20, 30));
}

TEST_F(RechercheSalleLibre, SelectingRoomsOfAGroupFreeOnce) {
  app.Genre = 6;
  Ouvrir();
  app.Groupes = {{5, 50}, {6, 50}};
  recherche.Resultat[0][0] = {50, 5, 6, 8};
  m.CliquerRechercher();
  m.PresserGrille(0, 0, 0, 40);
  // 5 was selected, then 6 is clicked: the group is free once, only 6 stays.
  m.DemanderSelection(2);
  m.Selectionner({1, 2, 3});
  EXPECT_EQ(m.SelectionListe, (std::vector<bool>{false, false, true, true}));
  m.DemanderSelection(1);
  m.Selectionner({1, 2});
  EXPECT_EQ(m.SelectionListe, (std::vector<bool>{false, true, false, false}));
  m.CliquerListe();
  EXPECT_TRUE(m.PlacerActif);
  app.LectureSeule = true;
  m.CliquerListe();
  EXPECT_FALSE(m.PlacerActif);
}

TEST_F(RechercheSalleLibre, PlacementLockStateAndWeekKind) {
  app.Fiche = {9};
  app.Cours = CoursSimple(2, 2);
  Ouvrir();
  recherche.Resultat[1][4] = {8, 5};
  app.Groupes = {{5, 50}};
  m.CliquerRechercher();
  m.PresserGrille(1, 0, 30, 40);
  // The room list: a room of another site than the course's in red, the group in the name.
  recherche.EtatModule.SiteCoursRecherche = 1;
  EXPECT_EQ(m.CelluleSalle(0, 1).Texte, "S8");
  EXPECT_TRUE(m.CelluleSalle(0, 1).Rouge);
  EXPECT_EQ(m.CelluleSalle(0, 2).Texte, "");
  EXPECT_EQ(m.CelluleSalle(1, 1).Texte, "S5 (S50)");
  EXPECT_FALSE(m.CelluleSalle(1, 1).Rouge);
  EXPECT_EQ(m.CelluleSalle(1, 2).Texte, "30");
  app.Sites = false;
  EXPECT_FALSE(m.CelluleSalle(0, 1).Rouge);
  // Room 5's group is not free there: only the row clicked may hold one of its rooms.
  m.DemanderSelection(1);
  m.Selectionner({0, 1});
  ASSERT_EQ(m.SelectionListe, (std::vector<bool>{true, true}));
  // The placement would split the course: No stops; the key names the non-closed periods.
  app.Fractionnable = true;
  m.CliquerPlacerCreer();
  EXPECT_TRUE(recherche.Placement.empty());
  EXPECT_EQ(reponses.Questions.back(), TexteModele("FicAffRechercheSalleLibreCoursPlaceUniquementSurPeriodesNonCloturees"));
  // With a shorter active period the question names it.
  reponses.Script.clear();
  m.Cours->SemainesAnnee = TDH::Intervalle(1, 30);
  app.Active = TDH::Intervalle(1, 30);
  m.CliquerPlacerCreer();
  EXPECT_EQ(reponses.Questions.back(), TexteModele("FicAffRechercheSalleLibreCoursPlaceUniquementSurPeriodeActive"));
  EXPECT_TRUE(recherche.Placement.empty());
  app.Active = TDH::AnneeEntiere();
  reponses.Script = {ReponseModeleOui};
  m.CliquerPlacerCreer();
  // Week B, the course's own lock state (2, below the preference 3), rooms in order, the group marked.
  EXPECT_EQ(recherche.Placement, (std::vector<std::uint32_t>{9, 4, 1, 2}));
  EXPECT_EQ(recherche.SallesPlacement, (std::vector<std::uint32_t>{5, 8}));
  EXPECT_EQ(app.Extraites, (std::vector<std::uint32_t>{8, 50}));
  EXPECT_EQ(app.Onglet, "COURS");
  EXPECT_TRUE(m.ModaleOk);

  struct Cas {
    std::uint8_t Etat, Preference, Verrou;
  } const verrous[] = {{3, 3, 0}, {1, 2, 1}, {2, 1, 1}, {3, 2, 2}, {4, 1, 1}, {1, 4, 1}};
  app.Fractionnable = false;
  for (const Cas& c : verrous) {
    m.Cours->Etat = c.Etat;
    app.EtatALaMain = c.Preference;
    m.CliquerPlacerCreer();
    EXPECT_EQ(recherche.Placement[3], c.Verrou) << int(c.Etat) << " " << int(c.Preference);
  }
  EXPECT_EQ(VerrouDeLEtat(3), 0);

  // Creation mode, fortnightly, no subject chosen: the subject at position 1 of the index.
  app.Genre = 6;
  app.EtatALaMain = 2;
  m.Actualiser();
  m.ChoisirHebdomadaire(false);
  m.CliquerRechercher();
  m.PresserGrille(1, 0, 30, 40);
  m.Selectionner({0});
  m.ItemMatiere = -1;
  m.CliquerPlacerCreer();
  EXPECT_EQ(recherche.Creation, (std::vector<std::uint32_t>{101, 2, 3, 7}));
  EXPECT_EQ(recherche.SallesCreation, std::vector<std::uint32_t>{8});
  EXPECT_EQ(recherche.Placement, (std::vector<std::uint32_t>{77, 4, 1, 2}));
  EXPECT_TRUE(recherche.SallesPlacement.empty());
  EXPECT_EQ(app.Onglet, "SALLE");
  EXPECT_EQ(app.Suivie, 8u);
}
