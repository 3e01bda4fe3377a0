// The course sheet's information panel on a school built through the product's orders (its
// courses read as placed where a case needs it), its layout, the widths and heights of the
// window, the resize rule, the frame's hit codes and the placement beside the first course.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <map>

#include "core/objects/Traduction.h"
#include "engine/OutilsBaseProduit.h"
#include "engine/OutilsEcoleOrdres.h"
#include "engine/constraints/SemainesMoteur.h"
#include "engine/constraints/SourceCoursBase.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "ui/coursedialogs/models/ContexteDialoguesCours.h"
#include "ui/coursedialogs/models/FicheCours.h"
#include "ui/coursedialogs/models/InformationsFicheCours.h"

namespace brevanor {

namespace {

using TDH = TypeDomaineHebdomadaire;

// The base's courses, some read with another state, place or weeks.
class TSourceEtatsEssai : public TSourceCoursBase {
 public:
  using TSourceCoursBase::TSourceCoursBase;
  struct TLecture {
    std::uint8_t Etat = EtatPose;
    std::uint32_t Place = 0;
    std::uint32_t Calendrier = 0;
    TMotSemaines Potentiel = MotAnnee;
  };
  std::map<std::uint32_t, TLecture> Lectures;
  bool LireCours(std::uint32_t cours, TCoursMoteur& lu) override {
    if (!TSourceCoursBase::LireCours(cours, lu)) return false;
    if (auto i = Lectures.find(cours); i != Lectures.end()) {
      lu.Etat = i->second.Etat;
      lu.Place = i->second.Place;
      lu.Calendrier = i->second.Calendrier;
      lu.DomainePotentiel = i->second.Potentiel;
    }
    return true;
  }
};

class TApplicationFicheEssai : public IApplicationFicheCours {
 public:
  std::uint32_t Periodes = 0, Libres = 5, Effectif = 0;
  std::uint8_t Groupe = 0;
  bool NonModifiable = false;
  std::vector<TColor> PeriodesVues{0x0000FF, 0xFFFFFF, 0x00FF00};
  std::uint32_t NombrePeriodesBase() override { return Periodes; }
  std::vector<TColor> CouleursPeriodes(std::uint32_t, const TypeDomaineHebdomadaire&) override { return PeriodesVues; }
  std::uint8_t TypeGroupeTravail() override { return Groupe; }
  bool NonModifiableSurPeriodeActive(std::uint32_t) override { return NonModifiable; }
  std::uint32_t EffectifCours(std::uint32_t) override { return Effectif; }
  std::string LibelleFrequence(std::uint32_t, bool& souligne) override {
    souligne = false;
    return "Hebdo";
  }
  std::optional<std::uint32_t> NombrePlacesLibres(std::uint32_t) override { return Libres; }
  std::uint32_t PasParJour() override { return 10; }
  std::string NomJourOuvert(std::uint32_t jour) override { return "J" + std::to_string(jour); }
  std::string TexteHeurePlace(std::uint32_t pas) override { return pas == 0 ? "" : "H" + std::to_string(pas); }
  std::string FormaterDuree(std::uint32_t pas) override { return std::to_string(pas) + "p"; }
};

class InformationsFicheCoursTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Dossier = std::filesystem::path(::testing::TempDir()) /
              ("brevanor-infosfiche-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(Dossier);
    base = essai::OuvrirBaseProduitEssai(contexte, Dossier / "ecole.ZOK");
    essai::TDescriptionEcole d = essai::DescriptionEcoleSimple(8, 4, 6, 3, 5);
    d.PourcentPeres = 50;
    ASSERT_TRUE(essai::ConstruireEcoleParOrdres(base, d, ecole)) << ecole.Erreur;
    ASSERT_FALSE(ecole.Fils.empty());
    Source = std::make_unique<TSourceEtatsEssai>(base);
    Dialogues.Base = base;
    Dialogues.SourceDonnee = Source.get();
    InitialiserTypeFicheCours(Dialogues, Fiche);
  }
  void TearDown() override {
    Source.reset();
    std::filesystem::remove_all(Dossier);
  }
  void Ajouter(std::uint32_t c) { AjouterCoursFicheCours(Dialogues, c, true, Fiche, TDH::AnneeEntiere()); }
  TInformationsFicheCours Infos(bool diagnostics = false) {
    return CalculerInformationsFicheCours(Dialogues, Fiche, Application, diagnostics);
  }
  std::uint32_t CoursSimple() const {
    for (std::uint32_t c : ecole.Cours)
      if (std::find(ecole.Peres.begin(), ecole.Peres.end(), c) == ecole.Peres.end() &&
          std::find(ecole.Fils.begin(), ecole.Fils.end(), c) == ecole.Fils.end())
        return c;
    return 0;
  }

  std::filesystem::path Dossier;
  TContexteApplication contexte{&essai::CreerBaseProduitEssai};
  TNetBaseZoK* base = nullptr;
  essai::TEcoleConstruite ecole;
  std::unique_ptr<TSourceEtatsEssai> Source;
  TContexteDialoguesCours Dialogues;
  TypeFicheCours Fiche;
  TApplicationFicheEssai Application;
};

}  // namespace

TEST_F(InformationsFicheCoursTest, SansCoursLeTitreSeulEtRienDAffiche) {
  ASSERT_FALSE(TexteTraduit("FicRubriCoursMinuscules").empty());
  const TInformationsFicheCours i = Infos();
  EXPECT_EQ(i.Titre, TexteTraduit("FicRubriCoursMinuscules"));
  for (const TValeurFicheCours* v : {&i.Duree, &i.Place, &i.Frequence, &i.NonModifiable, &i.PlacesLibres, &i.Site,
                                     &i.Effectif})
    EXPECT_FALSE(v->Visible);
  EXPECT_TRUE(i.ImageEtat.empty());
  EXPECT_FALSE(i.Periodes);
  EXPECT_FALSE(i.CoEnseignement);
}

TEST_F(InformationsFicheCoursTest, PlusieursCoursDureeCumuleeSansValeurs) {
  const std::uint32_t a = CoursSimple();
  std::uint32_t b = 0;
  for (std::uint32_t c : ecole.Cours)
    if (c != a && std::find(ecole.Fils.begin(), ecole.Fils.end(), c) == ecole.Fils.end()) b = c;
  Ajouter(a);
  Ajouter(b);
  const TInformationsFicheCours i = Infos();
  EXPECT_EQ(i.Titre, "2 " + TexteTraduit("FicRubriCoursMinuscules"));
  EXPECT_TRUE(i.Duree.Visible);
  EXPECT_EQ(i.Duree.Texte, TexteTraduit("FicRubriDureeCumulee") + " " + std::to_string(Fiche.Duree) + "p");
  EXPECT_FALSE(i.Place.Visible);
  EXPECT_FALSE(i.PlacesLibres.Visible);
  EXPECT_TRUE(i.ImageEtat.empty());
  // Without the duration option the duration hides too.
  Dialogues.ConfigFicheCours.AfficherDuree = 0;
  EXPECT_FALSE(Infos().Duree.Visible);
}

TEST_F(InformationsFicheCoursTest, UnCoursPlaceSonEtatSaPlaceEtSesPlacesLibres) {
  const std::uint32_t c = CoursSimple();
  Source->Lectures[c] = {EtatToujoursPose, 23};
  Ajouter(c);
  Application.Effectif = 27;
  TInformationsFicheCours i = Infos();
  EXPECT_EQ(i.Titre, "1 " + TexteTraduit("FicRubriCoursMinuscule"));
  EXPECT_EQ(i.ImageEtat, "VerrouVert");
  EXPECT_TRUE(i.Place.Visible);
  EXPECT_EQ(i.Place.Texte, "J2 " + TexteTraduit("FicRubriA") + " H3");
  EXPECT_TRUE(i.Frequence.Visible);
  EXPECT_EQ(i.Frequence.Texte, "Hebdo");
  EXPECT_TRUE(i.Effectif.Visible);
  EXPECT_EQ(i.Effectif.Texte, "27 " + TexteTraduit("FicRubriEleves"));
  // Free places: 0 and 1 singular, others plural; 0 red only while a place is tried.
  struct {
    std::uint32_t Libres;
    bool Diagnostics;
    const char* Cle;
    bool Rouge;
  } const cas[] = {{0, false, "FicRubriPlaceLibre", false}, {0, true, "FicRubriPlaceLibre", true},
                   {1, true, "FicRubriPlaceLibre", false},  {2, true, "FicRubriPlaceLibres", false},
                   {17, false, "FicRubriPlaceLibres", false}};
  for (const auto& k : cas) {
    Application.Libres = k.Libres;
    i = Infos(k.Diagnostics);
    EXPECT_TRUE(i.PlacesLibres.Visible);
    EXPECT_EQ(i.PlacesLibres.Texte, std::to_string(k.Libres) + " " + TexteTraduit(k.Cle)) << k.Libres;
    EXPECT_EQ(i.PlacesLibresRouge, k.Rouge) << k.Libres << k.Diagnostics;
  }
  // A course not placed shows no place; each state its picture.
  const char* images[] = {"EtatEnEchec", "VerrouRouge", "VerrouVert", "EtatPlace", "EtatNonPlace"};
  for (std::uint8_t e = 0; e < 5; ++e) {
    Source->Lectures[c].Etat = e;
    i = Infos();
    EXPECT_EQ(i.ImageEtat, images[e]);
    EXPECT_EQ(i.Place.Visible, e >= 1 && e <= 3) << int(e);
  }
}

TEST_F(InformationsFicheCoursTest, UnFilsMontreLEtatDeSonPereEtLaPlaceCumulee) {
  const std::uint32_t fils = ecole.Fils.front();
  TCoursMoteur lu;
  ASSERT_TRUE(Source->LireCours(fils, lu));
  ASSERT_EQ(lu.Parente, 2);
  Source->Lectures[lu.CoursPere] = {EtatImpose, 31};
  Source->Lectures[fils] = {EtatPose, 2};
  Ajouter(fils);
  const TInformationsFicheCours i = Infos();
  EXPECT_EQ(i.Titre, "1 " + TexteTraduit("FicRubriSeanceMinuscule"));
  EXPECT_EQ(i.ImageEtat, "VerrouRouge");
  EXPECT_EQ(i.Place.Texte, "J3 " + TexteTraduit("FicRubriA") + " H3");
  EXPECT_FALSE(i.PlacesLibres.Visible);

  // The father alone counts its sessions.
  InitialiserTypeFicheCours(Dialogues, Fiche);
  Ajouter(lu.CoursPere);
  const TInformationsFicheCours p = Infos();
  EXPECT_EQ(p.Duree.Texte, std::to_string(Source->CoursFils(lu.CoursPere).size()) + " " + TexteTraduit("FicRubriSeances"));
}

TEST_F(InformationsFicheCoursTest, PeriodesEtPeriodeActive) {
  EXPECT_EQ(LargeurPeriodesFicheCours(8), 36);
  EXPECT_EQ(LargeurPeriodesFicheCours(5), 29);
  EXPECT_EQ(LargeurPeriodesFicheCours(2), 31);
  EXPECT_EQ(LargeurPeriodesFicheCours(1), 1);
  EXPECT_EQ(LargeurPeriodesFicheCours(0), 1);
  EXPECT_EQ(LargeurPeriodesFicheCours(60), 261);

  const std::uint32_t c = CoursSimple();
  Source->Lectures[c] = {EtatPose, 0, 0, MotAnnee & ~MotSemaine(40)};
  Ajouter(c);
  Application.Periodes = 3;
  TInformationsFicheCours i = Infos();
  EXPECT_TRUE(i.Periodes);
  EXPECT_EQ(i.PeriodesAffichees, Application.PeriodesVues);
  EXPECT_FALSE(i.NonModifiable.Visible);
  // The whole year draws no stripe; nor does a base of one period.
  Source->Lectures[c].Potentiel = MotAnnee;
  EXPECT_FALSE(Infos().Periodes);
  Source->Lectures[c].Potentiel = MotSemaine(3);
  Application.Periodes = 1;
  EXPECT_FALSE(Infos().Periodes);
  // In the data work group, a course closed in the active period is not modifiable.
  Application.Periodes = 3;
  Application.Groupe = 4;
  Application.NonModifiable = true;
  i = Infos();
  EXPECT_FALSE(i.Modifiable);
  EXPECT_TRUE(i.NonModifiable.Visible);
  EXPECT_EQ(i.NonModifiable.Texte, TexteTraduit("FicRubriNonModifiables"));
  Application.Groupe = 10;
  Application.NonModifiable = false;
  i = Infos();
  EXPECT_FALSE(i.Modifiable);
  EXPECT_FALSE(i.NonModifiable.Visible);
}

TEST(DispositionFicheCours, LignesTiretsEtTailles) {
  TMesuresFicheCours m;
  m.LargeurTexte = [](const std::string& t) { return static_cast<int>(t.size()) * 6; };
  m.HauteurLigne = 13;
  m.LargeurPeriodes = 29;
  m.LargeurTitre = 60;
  TInformationsFicheCours i;
  i.Duree = {true, "1h00"};
  i.Place = {true, "Lundi"};
  i.Frequence = {true, "Hebdo"};
  i.Periodes = true;
  i.PlacesLibres = {true, "3 pl"};
  i.Effectif = {true, "27"};
  i.CoEnseignement = true;
  i.ImageEtat = "EtatPlace";
  TDispositionFicheCours d = DisposerInformationsFicheCours(i, m, 8);
  EXPECT_EQ(d.Duree, (TRect{8, 2, 8 + 24, 15}));
  EXPECT_EQ(d.TextePlace, std::string(TiretFicheCours) + "Lundi");
  EXPECT_EQ(d.Place.Left, 32);
  EXPECT_TRUE(d.Tiret1Visible);
  EXPECT_TRUE(d.Tiret2Visible);
  EXPECT_EQ(d.Periodes.Left, d.Tiret2.Right);
  EXPECT_EQ(d.Periodes.Largeur(), 29);
  EXPECT_EQ(d.Periodes.Hauteur(), d.Frequence.Hauteur());
  // The second line, one pixel under the first; the headcount after a separator, the picture
  // 10 pixels further, bottom-aligned.
  EXPECT_EQ(d.PlacesLibres, (TRect{8, 16, 8 + 24, 29}));
  EXPECT_EQ(d.TexteEffectif, std::string(TiretFicheCours) + "27");
  EXPECT_EQ(d.CoEnseignement, (TRect{d.Effectif.Right + 10, 29 - 16, d.Effectif.Right + 26, 29}));
  EXPECT_EQ(d.ImageEtat.Left, 8 + 60 + 4);
  EXPECT_EQ(d.HauteurInformations, 2 * 14 + 13 + 4 + 10);
  EXPECT_EQ(d.LargeurInformations, d.Periodes.Right + 8);

  // The closed-period line comes first; a line starting with the headcount has no separator.
  i.NonModifiable = {true, "Cours non modifiable"};
  i.Duree.Visible = i.Place.Visible = i.Frequence.Visible = i.Periodes = false;
  i.PlacesLibres.Visible = false;
  d = DisposerInformationsFicheCours(i, m, 8);
  EXPECT_EQ(d.NonModifiable, (TRect{8, 2, 8 + 20 * 6, 15}));
  EXPECT_FALSE(d.Tiret1Visible);
  EXPECT_EQ(d.TexteEffectif, "27");
  EXPECT_EQ(d.Effectif.Top, 2 + 2 * 14);
  EXPECT_EQ(d.HauteurInformations, 3 * 14 + 13 + 4 + 10);
  EXPECT_EQ(d.LargeurInformations, 8 + 120 + 8);
}

TEST(DispositionFicheCours, LargeursHauteursEtRetaillement) {
  EXPECT_EQ(LargeurColonne1FicheCours({}, false, 8, 29), 106);
  // A resource row takes the stripes, a subject row the swatch; the lock picture with the grid.
  EXPECT_EQ(LargeurColonne1FicheCours({{100, false}}, false, 8, 29), 100 + 12 + 29);
  EXPECT_EQ(LargeurColonne1FicheCours({{100, true}, {50, false}}, true, 8, 1), 100 + 10 + 15);
  EXPECT_EQ(LargeurColonne2FicheCours(false, 20), 30);
  EXPECT_EQ(LargeurColonne2FicheCours(true, 20), 42);
  // The information panel wider than the lists: column 1 takes what is left.
  TLargeursFicheCours l = LargeursFicheCours(4, 250, 106, 30, 15, 1);
  EXPECT_EQ(l.LargeurMinimale, 8 + 271 + 10);
  EXPECT_EQ(l.Colonne1, 289 - 8 - 30 - 15 - 2 - 2 - 10);
  l = LargeursFicheCours(4, 50, 106, 30, 15, 1);
  EXPECT_EQ(l.LargeurMinimale, 8 + 30 + 106 + 15 + 2 + 2 + 10);
  EXPECT_EQ(l.Colonne1, 106);
  EXPECT_EQ(HauteurMinimaleFicheCours({31, 31, 46, 31, 31, 46}, 55, 9), 216 - 5 + 1 + 55 + 9 + 4);

  int w = 500, h = 100;
  EXPECT_TRUE(RetaillerFicheCours(289, 300, 0, 0, w, h, 500, 400));
  EXPECT_EQ(w, 289);
  EXPECT_EQ(h, 300);
  w = 289;
  h = 450;
  EXPECT_TRUE(RetaillerFicheCours(289, 300, 2, 2, w, h, 291, 302));
  EXPECT_EQ(h, 450);
  w = 100;
  h = 302;
  EXPECT_FALSE(RetaillerFicheCours(289, 300, 2, 2, w, h, 291, 302));
}

TEST(CadreFicheCours, CodesHitEtPoignee) {
  const TRect p = ZonePoigneeFicheCours(289, 400, 21, 9);
  EXPECT_EQ(p, (TRect{134, 389, 155, 398}));
  struct {
    int X, Y, Code;
  } const cas[] = {{140, 390, HitFicheBas}, {5, 393, HitFicheBas}, {5, 392, HitFicheDefaut},
                   {5, 3, HitFicheHaut},    {5, 0, HitFicheHaut},  {5, 4, HitFicheDefaut},
                   {140, 388, HitFicheDefaut}};
  for (const auto& k : cas) EXPECT_EQ(CodeHitFicheCours(k.X, k.Y, 400, p), k.Code) << k.X << "," << k.Y;
}

TEST(CadreFicheCours, PlacementAcoteDuPremierCours) {
  // A course of 2 steps at day 1, step 3 on a grid of 10 steps a day.
  const TRect c = RectangleCoursGrilleFicheCours(13, 2, 10, 80, 20, 40, 25, 5);
  EXPECT_EQ(c, (TRect{120, 5 + 25 + 60, 200, 5 + 25 + 100}));
  // A course that ends with the day keeps its height.
  const TRect fin = RectangleCoursGrilleFicheCours(8, 2, 10, 80, 20, 40, 25, 0);
  EXPECT_EQ(fin.Bottom, 25 + 200);
  EXPECT_GT(fin.Hauteur(), 0);

  const TRect cours{400, 100, 480, 160};
  // Far from the course: stays.
  EXPECT_EQ(PlacerFicheCours({600, 50, 880, 500}, cours, 0), 600);
  // Over it: goes to its left.
  EXPECT_EQ(PlacerFicheCours({300, 50, 580, 500}, cours, 0), 400 - 280);
  // No room on its left: to the desktop's left + 15.
  EXPECT_EQ(PlacerFicheCours({150, 50, 550, 500}, cours, 0), 15);
  // Within 10 pixels of the desktop's left, even without overlapping.
  EXPECT_EQ(PlacerFicheCours({105, 50, 385, 500}, cours, 100), 115);
  EXPECT_EQ(PlacerFicheCours({110, 50, 390, 500}, cours, 100), 120);
}

}  // namespace brevanor

namespace brevanor {

TEST_F(InformationsFicheCoursTest, ReponsesDeLaBase) {
  TApplicationFicheCoursBase lue(contexte, 0);
  const std::uint32_t c = CoursSimple();
  EXPECT_EQ(lue.PasParJour(), GrilleDeBase(base).PasParJour);
  EXPECT_FALSE(lue.FormaterDuree(2).empty());
  bool souligne = true;
  EXPECT_FALSE(lue.LibelleFrequence(c, souligne).empty());
  EXPECT_FALSE(lue.NomJourOuvert(0).empty());
  // The engine counts no free places: the value is not shown.
  EXPECT_FALSE(lue.NombrePlacesLibres(c).has_value());
  Ajouter(c);
  EXPECT_FALSE(CalculerInformationsFicheCours(Dialogues, Fiche, lue, false).PlacesLibres.Visible);
  EXPECT_TRUE(CalculerInformationsFicheCours(Dialogues, Fiche, Application, false).PlacesLibres.Visible);
}

}  // namespace brevanor
