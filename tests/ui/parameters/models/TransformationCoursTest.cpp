// The course transformation: the table and its stored form, the dialog's totals and service
// match, the question before the dialog, the cutting of courses (each in its own
// transaction) and the distribution of forecast class services (one transaction, 12 slots).
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/objects/Traduction.h"
#include "engine/constraints/MoteurBase.h"
#include "model/courses/Cours.h"
#include "model/timetable/EmploiDuTemps.h"
#include "netbase/FichierReseau.h"
#include "netbase/NetBaseZoK.h"
#include "ui/grid/models/OutilsContenu.h"
#include "ui/parameters/models/TableTransformation.h"
#include "ui/parameters/models/TransformationCours.h"

using namespace brevanor;

namespace {

using TDH = TypeDomaineHebdomadaire;

// The default table with two rows ticked: 2 steps weekly, and 1 step fortnightly twice.
TTableTransformation tableDeuxLignes() {
  TTableTransformation t = TableTransformationParDefaut();
  TModeleTransformation m(t, 10);
  m.DefinirNombre(2, 1);  // row 2: 2 steps weekly (rows go 1W, 1Q, 2W, 2Q...)
  m.DefinirNombre(1, 2);           // row 1: 1 step fortnightly, twice
  return t;
}

TEST(TableTransformationTest, DefautEtFormeStockee) {
  const TTableTransformation t = TableTransformationParDefaut();
  ASSERT_EQ(t.Nombre(), 16u);
  EXPECT_EQ(t.Ligne(0), (TLigneTransformation{1, 1, RythmeHebdomadaire, 0}));
  EXPECT_EQ(t.Ligne(15), (TLigneTransformation{8, 1, RythmeQuinzaine, 0}));
  const std::vector<std::uint8_t> octets = EcrireTableTransformation(tableDeuxLignes());
  EXPECT_EQ(octets.size(), 4u + 16u * TailleLigneTransformation);
  EXPECT_EQ(LireTableTransformation(octets, 10), tableDeuxLignes());
  // No bytes: an empty table.
  EXPECT_TRUE(LireTableTransformation({}, 10).Vide());
}

TEST(TableTransformationTest, LectureBorneeEtLignesHorsLimitesEcartees) {
  TTableTransformation t;
  t.Ajouter({3, 1, 0, 0});
  t.Ajouter({11, 1, 0, 0});  // longer than a day of 10 steps
  t.Ajouter({2, 100, 0, 0});  // count above 99
  t.Ajouter({2, 5, 2, 0});   // rhythm 2
  t.Ajouter({2, 5, 1, 7});   // tick 7
  t.Ajouter({0, 5, 1, 1});   // duration 0
  t.Ajouter({4, 99, 1, 1});
  std::vector<std::uint8_t> octets = EcrireTableTransformation(t);
  const TTableTransformation lue = LireTableTransformation(octets, 10);
  ASSERT_EQ(lue.Nombre(), 2u);
  EXPECT_EQ(lue.Ligne(1), (TLigneTransformation{4, 99, 1, 1}));
  // A count far above the bytes left: only the whole rows there are read.
  octets[0] = octets[1] = octets[2] = 0xFF;
  octets[3] = 0x7F;
  octets.resize(4 + TailleLigneTransformation + 5);
  EXPECT_EQ(LireTableTransformation(octets, 10).Nombre(), 1u);
  // A negative count reads nothing; a repeated row is read once.
  octets[3] = 0xFF;
  EXPECT_TRUE(LireTableTransformation(octets, 10).Vide());
  TTableTransformation deux;
  deux.Ajouter({3, 1, 0, 0});
  std::vector<std::uint8_t> double_ = EcrireTableTransformation(deux);
  double_.insert(double_.end(), double_.begin() + 4, double_.end());
  double_[0] = 2;
  EXPECT_EQ(LireTableTransformation(double_, 10).Nombre(), 1u);
}

TEST(ModeleTransformationTest, TotauxEtBornesDesLignes) {
  TTableTransformation t = tableDeuxLignes();
  TModeleTransformation m(t, 10);
  TTotauxTransformation tot = m.Totaux();
  EXPECT_EQ(tot.Cours, 3);
  EXPECT_EQ(tot.DemiPas, 6);  // 3 steps
  EXPECT_TRUE(tot.TransformationPermise);
  // Counts stay within 1 to 99, durations within 1 to the steps of a day.
  m.ChangerNombre(5, -1);
  EXPECT_EQ(m.Ligne(5).Nombre, 1);
  EXPECT_EQ(m.Ligne(5).Selectionnee, 1);  // an edit ticks the row
  m.DefinirNombre(5, 250);
  EXPECT_EQ(m.Ligne(5).Nombre, 99);
  m.ChangerDuree(0, -1);
  EXPECT_EQ(m.Ligne(0).Duree, 1u);
  m.DefinirDuree(0, 40);
  EXPECT_EQ(m.Ligne(0).Duree, 10u);
  // Nothing ticked: the button is off.
  TTableTransformation vide = TableTransformationParDefaut();
  EXPECT_FALSE(TModeleTransformation(vide, 10).Totaux().TransformationPermise);
  // The rhythm switches and ticks; a tick click unticks.
  m.BasculerRythme(6);
  EXPECT_EQ(m.Ligne(6).Rythme, RythmeQuinzaine);
  m.BasculerSelection(6);
  EXPECT_EQ(m.Ligne(6).Selectionnee, 0);
  // The split column is a service mode's.
  m.BasculerDedoublement(1);
  EXPECT_FALSE(m.EstDedoublee(1));
}

TEST(ModeleTransformationTest, ModeServiceDedoublementEtCorrespondance) {
  TTableTransformation t = TableTransformationParDefaut();
  // B 0, U 1 step (split), V 2 steps.
  TModeleTransformation m(t, 10, TDureesServicePrevision{0, 1, 2});
  ASSERT_TRUE(m.ColonneDedoublement());
  m.BasculerDedoublement(0);  // 1 step weekly, split: two courses
  TTotauxTransformation tot = m.Totaux();
  EXPECT_EQ(tot.Cours, 2);
  EXPECT_EQ(tot.DemiPas, 4);
  EXPECT_FALSE(tot.Correspond);  // 2 steps = d × 1 + e × 2 needs d ≥ 1, e ≥ 1: 3 at least
  EXPECT_FALSE(tot.TransformationPermise);
  m.DefinirNombre(0, 2);  // 4 steps: d 2, e 1
  EXPECT_TRUE(m.Totaux().Correspond);
  m.DefinirNombre(0, 1);
  m.DefinirNombre(3, 1);  // plus 2 steps fortnightly: 2 + 1 = 3 steps, d 1, e 1
  tot = m.Totaux();
  EXPECT_EQ(tot.Cours, 3);
  EXPECT_EQ(tot.DemiPas, 6);
  EXPECT_TRUE(tot.TransformationPermise);
  // U 0: the split column is not offered.
  TTableTransformation t2 = TableTransformationParDefaut();
  EXPECT_FALSE(TModeleTransformation(t2, 10, TDureesServicePrevision{1, 0, 2}).ColonneDedoublement());
}

TEST(ModeleTransformationTest, CorrespondanceService) {
  struct Cas {
    std::int64_t T, B, U, V;
    bool attendu;
  };
  const Cas cas[] = {
      {6, 0, 2, 4, true},    // 2 + 4
      {4, 0, 2, 4, false},   // e ≥ 1 and d ≥ 1: 6 at least
      {10, 2, 0, 4, true},   // U 0: d fixed at 0, 8 = 2 × 4
      {10, 2, 0, 3, false},  // U 0 and 8 not a multiple of 3: the search ends
      {1000000, 1, 0, 2, false},
      {9, 1, 4, 0, true},  // V 0
      {5, 5, 0, 0, true},
      {6, 5, 0, 0, false},
      {3, 5, 2, 2, false},  // below B
  };
  for (const Cas& c : cas)
    EXPECT_EQ(ServiceCorrespond(c.T, c.B, c.U, c.V), c.attendu) << c.T << " " << c.B << " " << c.U << " " << c.V;
}

TEST(TableTransformationTest, DistributionDouzeCasesEtChargement) {
  TTableTransformation t = TableTransformationParDefaut();
  TModeleTransformation m(t, 10, TDureesServicePrevision{0, 2, 2});
  m.DefinirNombre(2, 2);     // 2 steps weekly × 2
  m.BasculerSelection(4);    // 3 steps weekly
  m.BasculerDedoublement(4);
  m.DefinirNombre(1, 3);     // 1 step fortnightly × 3
  std::optional<TDistributionService> d = ConstruireDistribution(t, m.LignesDedoublees());
  ASSERT_TRUE(d);
  // By duration then rhythm.
  EXPECT_EQ((*d)[0], (TCaseDistribution{1, 3, PeriodeDistributionQuinzaine, 0}));
  EXPECT_EQ((*d)[1], (TCaseDistribution{2, 2, PeriodeDistributionHebdomadaire, 0}));
  EXPECT_EQ((*d)[2], (TCaseDistribution{3, 1, PeriodeDistributionHebdomadaire, 1}));
  EXPECT_EQ((*d)[3].Nombre, 0);
  // Loaded back: the same rows ticked, the split one marked.
  TTableTransformation relue;
  std::set<std::size_t> dedoublees;
  ChargerTableTransformation(relue, dedoublees, *d);
  EXPECT_EQ(relue.Ligne(1), (TLigneTransformation{1, 3, RythmeQuinzaine, 1}));
  EXPECT_EQ(relue.Ligne(2), (TLigneTransformation{2, 2, RythmeHebdomadaire, 1}));
  EXPECT_EQ(relue.Ligne(4), (TLigneTransformation{3, 1, RythmeHebdomadaire, 1}));
  EXPECT_EQ(dedoublees, (std::set<std::size_t>{4}));
  // Restored from the copy taken before: the default rows, then the copy's others.
  const TTableTransformation avant = relue;
  ChargerTableTransformation(relue, dedoublees, {});
  RestaurerTableTransformation(relue, avant);
  EXPECT_EQ(relue.Nombre(), 19u);
  EXPECT_EQ(relue.Ligne(0), TableTransformationParDefaut().Ligne(0));
  EXPECT_EQ(relue.Ligne(16), (TLigneTransformation{1, 3, RythmeQuinzaine, 1}));
  // Two rows of the same duration, rhythm and split state share a slot.
  TTableTransformation meme;
  meme.Ajouter({2, 1, 0, 1});
  meme.Ajouter({2, 4, 0, 1});
  d = ConstruireDistribution(meme, {});
  ASSERT_TRUE(d);
  EXPECT_EQ((*d)[0].Nombre, 5);
  // All 16 default rows ticked: 16 distinct slots do not fit in 12.
  TTableTransformation toutes = TableTransformationParDefaut();
  for (std::size_t i = 0; i < toutes.Nombre(); ++i) toutes.Ligne(i).Selectionnee = 1;
  EXPECT_FALSE(ConstruireDistribution(toutes, {}));
}

TEST(QuestionTransformationTest, PeriodeActiveClotureesEtCoursFixes) {
  TSituationTransformation s;
  s.Nombre = 3;
  s.Transformables = 2;
  EXPECT_FALSE(QuestionTransformation(s));
  s.PeriodeActive = true;
  s.NomPeriodeActive = "Trimestre 1";
  EXPECT_FALSE(QuestionTransformation(s));  // every course inside the period
  s.HorsPeriodeActive = true;
  s.NonFractionnables = 1;
  std::optional<TQuestionTransformation> q = QuestionTransformation(s);
  ASSERT_TRUE(q);
  EXPECT_EQ(q->Titre, TexteTraduit("WinAffCoursPeriodeActive") + " Trimestre 1\r\n" +
                          TexteTraduit("WinAffCoursAttentionCoursFixe"));
  EXPECT_EQ(q->Texte, TexteTraduit("WinTransCoursTransformesUniquementSurPeriodeActive") + "\r\n" +
                          TexteTraduit("WinTransConfirmezTransformation"));
  s = {};
  s.Nombre = s.Transformables = 1;
  s.Cloturees = {"T1", "T2"};
  q = QuestionTransformation(s);
  ASSERT_TRUE(q);
  EXPECT_EQ(q->Titre, TexteTraduit("WinAffCoursPeriodesCloturees") + " T1, T2");
  EXPECT_EQ(q->Texte.substr(0, q->Texte.find('\r')),
            TexteTraduit("WinTransCoursTransformeUniquementSurPeriodesNonCloturees"));
}

// ---- On a base built by the product's orders.

class TransformationCoursBaseTest : public test::BaseContenuEssai {
 protected:
  void SetUp() override {
    BaseContenuEssai::SetUp();
    std::string erreur;
    ASSERT_NE(InstallerMoteurBase(Contexte, 0, &erreur), nullptr) << erreur;
  }
  void TearDown() override { LibererMoteurBase(Contexte, 0); }
  std::uint32_t Cours(std::uint32_t duree) {
    return CreerCoursContenu(Ecole.Matieres[0], {Ecole.Professeurs[0]}, {{GenreClasse, {Ecole.Classes[0]}}}, duree);
  }
  std::size_t NombreCours() { return TCours::Table(Base)->NombreArticles(); }
};

TEST_F(TransformationCoursBaseTest, DeuxHebdomadairesEtQuinzainesDonnentTroisCours) {
  const std::uint32_t c = Cours(3);
  ASSERT_NE(c, 0u);
  const std::size_t avant = NombreCours();
  const TBilanTransformation b = TransformerCoursSelectionnes(*Edt, {c}, tableDeuxLignes(), TDH::AnneeEntiere());
  EXPECT_EQ(b.Transformes, 1);
  ASSERT_EQ(b.Nouveaux.size(), 3u);
  EXPECT_EQ(NombreCours(), avant + 3);
  TypeCours hebdo, quinzaine;
  ASSERT_TRUE(TCours::Lire(Base, b.Nouveaux[0], quinzaine));  // table order: 1 step fortnightly first
  ASSERT_TRUE(TCours::Lire(Base, b.Nouveaux[2], hebdo));
  EXPECT_EQ(quinzaine.Duree, 1u);
  EXPECT_EQ(quinzaine.Periode, PS_SemaineQ);
  EXPECT_EQ(hebdo.Duree, 2u);
  EXPECT_EQ(hebdo.Periode, PS_SemaineAB);
  EXPECT_EQ(hebdo.ChoixSemaine, 3);
  EXPECT_NE(hebdo.Etat, EC_Pose);
}

TEST_F(TransformationCoursBaseTest, CoursPlaceNonTransformeEtRefusAnnuleLeCours) {
  const std::uint32_t place = Cours(2);
  const std::uint32_t libre = Cours(2);
  ASSERT_FALSE(TEmploiDuTemps::EstRefuse(PlacerCours(*Edt, place, 0, PS_SemaineAB, TDH::AnneeEntiere(), 0, 3)));
  ASSERT_FALSE(CoursTransformable(Base, place));
  const std::size_t avant = NombreCours();
  TBilanTransformation b = TransformerCoursSelectionnes(*Edt, {place, libre}, tableDeuxLignes(), TDH::AnneeEntiere());
  EXPECT_EQ(b.Transformes, 1);
  EXPECT_EQ(b.Nouveaux.size(), 3u);
  EXPECT_EQ(NombreCours(), avant + 3);
  // The base read-only: the course's changes are refused when they are written, so that
  // course rolls back whole, its split and the copies made before included.
  const std::size_t ensuite = NombreCours();
  const std::uint8_t mode = Base->GetModeOuverture();
  Base->DefinirModeOuverture(GOF_LectureSeule);
  b = TransformerCoursSelectionnes(*Edt, {libre}, tableDeuxLignes(), TDH::AnneeEntiere());
  Base->DefinirModeOuverture(mode);
  EXPECT_EQ(b.Transformes, 0);
  EXPECT_TRUE(b.Nouveaux.empty());
  EXPECT_EQ(NombreCours(), ensuite);
}

// The forecast model's recording stand-in.
struct TPrevisionEnregistree : IPrevisionDistribution {
  std::map<std::uint32_t, TDistributionService> Distributions;
  std::map<std::uint32_t, std::vector<std::uint32_t>> Semblables;
  std::vector<std::string> Journal;
  std::uint32_t Refuser = 0;
  TDureesServicePrevision Durees(std::uint32_t) override { return {1, 2, 3}; }
  std::vector<std::uint32_t> ServicesSemblablesDuMEF(std::uint32_t s) override { return Semblables[s]; }
  bool LireDistribution(std::uint32_t s, TDistributionService& d) override {
    const auto it = Distributions.find(s);
    if (it == Distributions.end()) return false;
    d = it->second;
    return true;
  }
  bool ModifierDistribution(std::uint32_t s, const TDistributionService& d) override {
    Journal.push_back("modifier " + std::to_string(s));
    if (s == Refuser) return false;
    Distributions[s] = d;
    return true;
  }
  bool CreerDistribution(std::uint32_t s, const TDistributionService& d) override {
    Journal.push_back("creer " + std::to_string(s));
    if (s == Refuser) return false;
    Distributions[s] = d;
    return true;
  }
};

TEST(DistribuerServiceTest, ServicesDuMEFTropDeCasesEtRefus) {
  TPrevisionEnregistree p;
  EXPECT_EQ(p.Durees(7).B, 1u);
  EXPECT_EQ(p.Durees(7).U, 2u);
  EXPECT_EQ(p.Durees(7).V, 3u);
  p.Distributions[5] = {};
  p.Semblables[5] = {6, 5};
  TTableTransformation t = TableTransformationParDefaut();
  t.Ligne(2).Selectionnee = 1;
  EXPECT_EQ(DistribuerService(nullptr, p, {5}, true, t, {}), TResultatDistribution::Faite);
  EXPECT_EQ(p.Journal, (std::vector<std::string>{"modifier 5", "creer 6"}));
  EXPECT_EQ(p.Distributions[6][0], (TCaseDistribution{2, 1, PeriodeDistributionHebdomadaire, 0}));
  // More than 12 slots: nothing written.
  p.Journal.clear();
  TTableTransformation toutes = TableTransformationParDefaut();
  for (std::size_t i = 0; i < toutes.Nombre(); ++i) toutes.Ligne(i).Selectionnee = 1;
  EXPECT_EQ(DistribuerService(nullptr, p, {5}, false, toutes, {}), TResultatDistribution::TropDeCases);
  EXPECT_TRUE(p.Journal.empty());
  // A refused write answers the refusal.
  p.Refuser = 6;
  EXPECT_EQ(DistribuerService(nullptr, p, {5}, true, t, {}), TResultatDistribution::Refusee);
}

}  // namespace
