// The column sets of the teachers' and classes' lists, the statistics button and the groups'
// headcount columns, over a column catalogue in memory.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "ui/kit/models/CatalogueColonnes.h"
#include "ui/resources/models/ColonnesListes.h"

namespace brevanor::test {

// Each test runs the column manager against an in-memory catalogue and a context whose settings
// are plain fields, then reads back the presence bit of chosen columns. The fixture fills the
// lists with known bits, a test changes settings or the work kind, and the manager rewrites rows
// through the catalogue interface. Since the catalogue persists within a test, expectations build
// on the calls before them, so the order of calls matters. A bit that differs from its starting
// value proves a write, while one that equals it may mean the column was left alone.
constexpr std::uint8_t colonnesMode = 4;

// The catalogue's rows by key (exact searches only), so that a test runs every column of the
// lists many times over quickly.
class TCatalogueColonnesParCle : public ICatalogueColonnes {
 public:
  // Lookups here go by key and keep no cursor, so there is no position to save or restore.
  void EmpilerPosition() override {}
  void DepilerPosition() override {}
  // A miss leaves numero as the caller passed it, so the status must be tested before the number
  // is used.
  TStatutCatalogue Chercher(const TLigneCatalogueColonne& cle, std::uint32_t& numero) override {
    auto i = Cles.find(Cle(cle));
    if (i == Cles.end()) return TStatutCatalogue::Absent;
    numero = i->second;
    return TStatutCatalogue::Exact;
  }
  // Reporting Absent at once ends a walk over neighbouring rows, so code run over this catalogue
  // has to find its rows by full key.
  TStatutCatalogue Suivant(std::uint32_t&) override { return TStatutCatalogue::Absent; }
  // Row numbers start at 1, so row 1 is Lignes[0]. Number 0 wraps round on the subtraction and
  // at() throws, which makes a bad number fail the test.
  TLigneCatalogueColonne Lire(std::uint32_t numero) const override { return Lignes.at(numero - 1); }
  // The index is not rebuilt here: a row written back must keep its kind, list and identifier, or
  // it would still be found under its old key.
  void Ecrire(std::uint32_t numero, const TLigneCatalogueColonne& ligne) override {
    Lignes.at(numero - 1) = ligne;
    ++Ecritures;
  }
  bool Ajouter(const TLigneCatalogueColonne& ligne) override {
    // The number is taken before the row is pushed, so the first row gets 1. A duplicate key makes
    // emplace fail, and the catalogue stays unchanged.
    if (!Cles.emplace(Cle(ligne), static_cast<std::uint32_t>(Lignes.size() + 1)).second) return false;
    Lignes.push_back(ligne);
    return true;
  }
  void Supprimer(std::uint32_t) override {}
  std::size_t Nombre() const { return Lignes.size(); }
  int Ecritures = 0;

 private:
  // The same column name may appear in several lists, so the list number is part of the key.
  static std::tuple<int, int, std::string> Cle(const TLigneCatalogueColonne& l) {
    return {l.Genre, l.NumeroListe, l.Identifiant};
  }
  std::map<std::tuple<int, int, std::string>, std::uint32_t> Cles;
  std::vector<TLigneCatalogueColonne> Lignes;
};

// Settings are public fields read again at each call, so a test can change one between two calls
// on the same manager. The three display callbacks are just counted.
class TFauxContexteColonnes : public IContexteColonnesListes {
 public:
  TCatalogueColonnesParCle Memoire;
  std::uint32_t AHE = 3;
  bool Niveau = true, ProfPrincipal = true, Prevision = true, Etablissements = false, Eleves = false,
       VieScolaireActive = true, Debug = false;
  std::int32_t Mode = 1, Email = 0;
  std::string AffichageCourant;  // "groupe/onglet/affichage"
  int Reactivations = 0, ListesCourantes = 0, Redispositions = 0;

  ICatalogueColonnes& Catalogue() override { return Memoire; }
  std::uint8_t ModeAffichageListes() override { return colonnesMode; }
  std::uint32_t GestionAHE() override { return AHE; }
  bool GestionNiveauClasse() override { return Niveau; }
  bool GestionProfPrincipal() override { return ProfPrincipal; }
  bool PrevisionServices() override { return Prevision; }
  bool PlusieursEtablissements() override { return Etablissements; }
  bool GestionEleves() override { return Eleves; }
  bool VieScolaire() override { return VieScolaireActive; }
  std::int32_t ModeBase() override { return Mode; }
  std::int32_t DrapeauEmail() override { return Email; }
  bool OptionDebug() override { return Debug; }
  // The three parts are joined with slashes and compared whole, so a display that differs in one
  // part does not match.
  bool EstAffichageCourant(std::string_view g, std::string_view o, std::string_view a) override {
    return AffichageCourant == std::string(g) + "/" + std::string(o) + "/" + std::string(a);
  }
  void ReactiverAffichageCourant() override { ++Reactivations; }
  void AppliquerColonnesListeCourante() override { ++ListesCourantes; }
  void RedisposerAffichage() override { ++Redispositions; }

  // Every column of the list, its presence bit as given.
  template <std::size_t N>
  void Remplir(std::uint8_t liste, const std::array<const char*, N>& ids, bool present) {
    for (const char* id : ids) {
      TLigneCatalogueColonne l;
      l.Genre = colonnesMode;
      l.NumeroListe = liste;
      l.Identifiant = id;
      l.Options = present ? 0x81 : 0x80;  // other option bits are kept
      ASSERT_TRUE(Memoire.Ajouter(l));
    }
  }
  // The presence bit of a column; -1 when it has no row.
  int Bit(std::uint8_t liste, const char* id) {
    TLigneCatalogueColonne l;
    // Returning -1 keeps a missing row distinct from a column whose bit is 0.
    if (!TrouverColonne(Memoire, colonnesMode, liste, id, l)) return -1;
    // Remplir sets 0x80 on every row, so this check fails if the manager overwrites the options
    // instead of changing the presence bit alone.
    EXPECT_EQ(l.Options & 0x80, 0x80) << id;
    return l.Options & BitPresenceColonne;
  }
};


struct ColonnesListesTest : ::testing::Test {
  // The main lists start with the bit clear and the secondary ones with it set. A column expected
  // to be equal in both therefore needs a write in at least one of them.
  void SetUp() override {
    contexte.Remplir(ListeProfesseurs, ColonnesProfesseurs, false);
    contexte.Remplir(ListeProfesseursSecondaire, ColonnesProfesseurs, true);
    contexte.Remplir(ListeClasses, ColonnesClasses, false);
    contexte.Remplir(ListeClassesSecondaire, ColonnesClasses, true);
    contexte.Remplir(ListeGroupes, ColonnesGroupes, false);
  }
  // Must stay declared before the manager, which is constructed from it.
  TFauxContexteColonnes contexte;
  TColonnesListes colonnes{contexte};
};

TEST_F(ColonnesListesTest, StatisticsButtonSwapsTheTeachersSets) {
  EXPECT_FALSE(colonnes.ModeStatistiques(GenreListeProfesseurs));
  // With true, both the teachers' and the classes' lists are updated, whatever the work kind.
  colonnes.AppliquerColonnesListes(true);
  for (std::uint8_t liste : {ListeProfesseurs, ListeProfesseursSecondaire}) {
    EXPECT_EQ(contexte.Bit(liste, "ColProfTrouGlobal"), 0);
    EXPECT_EQ(contexte.Bit(liste, "ColProfPond"), 1);
  }
  // In no set: each list keeps its own bit.
  EXPECT_EQ(contexte.Bit(ListeProfesseurs, "ColProfNom"), 0);
  EXPECT_EQ(contexte.Bit(ListeProfesseursSecondaire, "ColProfNom"), 1);

  colonnes.SetGenreTravail(GenreListeProfesseurs);
  colonnes.BasculerStatistiquesListe();
  EXPECT_TRUE(colonnes.ModeStatistiques(GenreListeProfesseurs));
  EXPECT_FALSE(colonnes.ModeStatistiques(GenreListeClasses));
  // These totals also cover the earlier direct call, so the two calls together notify the display
  // once.
  EXPECT_EQ(contexte.ListesCourantes, 1);
  EXPECT_EQ(contexte.Redispositions, 1);
  for (std::uint8_t liste : {ListeProfesseurs, ListeProfesseursSecondaire}) {
    EXPECT_EQ(contexte.Bit(liste, "ColProfTrouGlobal"), 1);
    EXPECT_EQ(contexte.Bit(liste, "ColProfPond"), 0);
  }
  EXPECT_EQ(contexte.Bit(ListeProfesseurs, "ColProfNom"), 0);
  EXPECT_EQ(contexte.Bit(ListeProfesseursSecondaire, "ColProfNom"), 1);
  // The classes were not worked on: left as they were.
  EXPECT_EQ(contexte.Bit(ListeClasses, "ColClasseTrouGlobal"), 0);
  // This bit is still the one set by the fixture, since ColClasseNiv would be cleared if the
  // classes had switched to statistics.
  EXPECT_EQ(contexte.Bit(ListeClassesSecondaire, "ColClasseNiv"), 1);
}

TEST_F(ColonnesListesTest, EvaluationColumnsNeedTheDebugOptionAndListFour) {
  colonnes.SetGenreTravail(GenreListeProfesseurs);
  colonnes.BasculerStatistiquesListe();  // statistics on
  EXPECT_EQ(contexte.Bit(ListeProfesseurs, "ColProfEvaluationZOK"), 0);
  // The secondary list started at 1, so this 0 shows the column is actively cleared.
  EXPECT_EQ(contexte.Bit(ListeProfesseursSecondaire, "ColProfEvaluationZOK"), 0);
  contexte.Debug = true;
  colonnes.AppliquerColonnesListes(false);
  EXPECT_EQ(contexte.Bit(ListeProfesseurs, "ColProfEvaluationZOK"), 1);
  EXPECT_EQ(contexte.Bit(ListeProfesseurs, "ColProfCritere2AvOptim"), 1);
  EXPECT_EQ(contexte.Bit(ListeProfesseursSecondaire, "ColProfEvaluationZOK"), 0);
  colonnes.BasculerStatistiquesListe();  // statistics off: lost again
  EXPECT_EQ(contexte.Bit(ListeProfesseurs, "ColProfEvaluationZOK"), 0);
}

TEST_F(ColonnesListesTest, FeatureSettingsAndBaseModeAdjustTheTeachersNormalSet) {
  contexte.AHE = 0;
  colonnes.AppliquerColonnesListes(true);
  // AHE and discharge leave the set: their bits stay as they were.
  EXPECT_EQ(contexte.Bit(ListeProfesseurs, "ColProfAHE"), 0);
  EXPECT_EQ(contexte.Bit(ListeProfesseurs, "ColProfDecharge"), 0);
  EXPECT_EQ(contexte.Bit(ListeProfesseurs, "ColProfPublicationImp"), 1);
  EXPECT_EQ(contexte.Bit(ListeProfesseursSecondaire, "ColProfPublicationImp"), 1);  // list 5: in no set
  // At 1 the discharge column joins the set but the AHE column still does not.
  contexte.AHE = 1;
  colonnes.AppliquerColonnesListes(true);
  EXPECT_EQ(contexte.Bit(ListeProfesseurs, "ColProfDecharge"), 1);
  EXPECT_EQ(contexte.Bit(ListeProfesseurs, "ColProfAHE"), 0);

  // Base mode 2: publication left alone, e-mail by its flag.
  TFauxContexteColonnes mode2;
  mode2.Mode = 2;
  // Just one list is filled, so the manager also has to pass over the lists without rows.
  mode2.Remplir(ListeProfesseurs, ColonnesProfesseurs, false);
  TColonnesListes c2{mode2};
  c2.AppliquerColonnesListes(true);
  EXPECT_EQ(mode2.Bit(ListeProfesseurs, "ColProfPublicationImp"), 0);
  EXPECT_EQ(mode2.Bit(ListeProfesseurs, "ColProfEmail"), 0);
  mode2.Email = 1;
  c2.AppliquerColonnesListes(true);
  EXPECT_EQ(mode2.Bit(ListeProfesseurs, "ColProfEmail"), 1);
  // Going back to 0 after a 1 shows that the flag clears the column too; a column merely left
  // alone would still read 1.
  mode2.Email = 0;
  c2.AppliquerColonnesListes(true);
  EXPECT_EQ(mode2.Bit(ListeProfesseurs, "ColProfEmail"), 0);
}

TEST_F(ColonnesListesTest, ClassesHeadcountsFollowPupilManagementAndSchoolLife) {
  struct Cas {
    bool eleves, vieScolaire;
    int eff, saisi, calcule;
  };
  // Entered and computed headcounts replace the plain one when both settings are on. The rows
  // share one catalogue, so the second must undo the first: 0, 1, 1 becomes 1, 0, 0.
  for (const Cas& c : {Cas{true, true, 0, 1, 1}, Cas{true, false, 1, 0, 0}, Cas{false, true, 1, 0, 0}}) {
    contexte.Eleves = c.eleves;
    contexte.VieScolaireActive = c.vieScolaire;
    colonnes.AppliquerColonnesListes(true);
    EXPECT_EQ(contexte.Bit(ListeClasses, "ColClasseEff"), c.eff) << c.eleves << c.vieScolaire;
    EXPECT_EQ(contexte.Bit(ListeClasses, "ColClasseEffSaisi"), c.saisi) << c.eleves << c.vieScolaire;
    EXPECT_EQ(contexte.Bit(ListeClasses, "ColClasseEffCalcule"), c.calcule) << c.eleves << c.vieScolaire;
  }
}

TEST_F(ColonnesListesTest, ClassesSetsFollowTheFeatureSettings) {
  contexte.Niveau = contexte.ProfPrincipal = contexte.Prevision = false;
  colonnes.AppliquerColonnesListes(true);
  EXPECT_EQ(contexte.Bit(ListeClasses, "ColClasseNiv"), 0);           // out of the set: as it was
  EXPECT_EQ(contexte.Bit(ListeClassesSecondaire, "ColClasseNiv"), 1);
  EXPECT_EQ(contexte.Bit(ListeClasses, "ColClasseProfPrincipal"), 0);
  EXPECT_EQ(contexte.Bit(ListeClasses, "ColClasseMEF"), 0);
  EXPECT_EQ(contexte.Bit(ListeClasses, "ColClasseFamille"), 1);
  EXPECT_EQ(contexte.Bit(ListeClasses, "ColClassePublicationImp"), 1);
  EXPECT_EQ(contexte.Bit(ListeClassesSecondaire, "ColClassePublicationImp"), 1);  // list 9: no set, as it was
  EXPECT_EQ(contexte.Bit(ListeClasses, "ColClasseEtablissement"), 0);  // one establishment: untouched
  EXPECT_EQ(contexte.Bit(ListeClasses, "ColClasseTrouGlobal"), 0);
  // This list started at 1, so the normal set has cleared the statistics column here.
  EXPECT_EQ(contexte.Bit(ListeClassesSecondaire, "ColClasseTrouGlobal"), 0);
  contexte.Etablissements = true;
  contexte.Niveau = true;
  colonnes.AppliquerColonnesListes(true);
  EXPECT_EQ(contexte.Bit(ListeClasses, "ColClasseEtablissement"), 1);
  EXPECT_EQ(contexte.Bit(ListeClasses, "ColClasseNiv"), 1);

  colonnes.SetGenreTravail(GenreListeClasses);
  contexte.Debug = true;
  colonnes.BasculerStatistiquesListe();
  EXPECT_TRUE(colonnes.ModeStatistiques(GenreListeClasses));
  EXPECT_EQ(contexte.Bit(ListeClasses, "ColClasseTrouGlobal"), 1);
  EXPECT_EQ(contexte.Bit(ListeClasses, "ColClasseEvaluationZOK"), 1);
  EXPECT_EQ(contexte.Bit(ListeClassesSecondaire, "ColClasseEvaluationZOK"), 0);
  // ColClasseNiv was 1 just above, so switching to statistics removes it even though the level
  // setting is on.
  EXPECT_EQ(contexte.Bit(ListeClasses, "ColClasseNiv"), 0);
}

TEST_F(ColonnesListesTest, GroupsHeadcountsAndTheCurrentDisplayActivatedAgain) {
  contexte.AffichageCourant = "ZOKANNUEL/CLA/GROUPE";
  // Pupil management is off by default here, yet the groups get the entered and computed
  // headcounts: unlike the classes, they need school life alone.
  colonnes.AppliquerColonnesEffectifs();
  EXPECT_EQ(contexte.Bit(ListeGroupes, "ColGroupeEffSaisi"), 1);
  EXPECT_EQ(contexte.Bit(ListeGroupes, "ColGroupeEffCalcule"), 1);
  EXPECT_EQ(contexte.Bit(ListeGroupes, "ColGroupeEff"), 0);
  EXPECT_EQ(contexte.Reactivations, 1);
  // The teachers' list, worked on by default, got its columns.
  EXPECT_EQ(contexte.Bit(ListeProfesseurs, "ColProfPond"), 1);

  contexte.VieScolaireActive = false;
  contexte.AffichageCourant = "ZOK/GROUPE/PARTIE";
  colonnes.AppliquerColonnesEffectifs();
  EXPECT_EQ(contexte.Bit(ListeGroupes, "ColGroupeEffSaisi"), 0);
  EXPECT_EQ(contexte.Bit(ListeGroupes, "ColGroupeEff"), 1);
  // The counter is cumulative: the second matching display takes it from 1 to 2, and the third,
  // which does not match, leaves it at 2.
  EXPECT_EQ(contexte.Reactivations, 2);
  contexte.AffichageCourant = "ZOK/CLA/PARTIE";
  colonnes.AppliquerColonnesEffectifs();
  EXPECT_EQ(contexte.Reactivations, 2);
}

TEST_F(ColonnesListesTest, AColumnWithoutRowOrOutOfRangeIsLeft) {
  TFauxContexteColonnes vide;
  TColonnesListes c{vide};
  c.AppliquerColonnesListes(true);
  // Applying the sets updates existing rows and does not create missing ones.
  EXPECT_EQ(vide.Memoire.Nombre(), 0u);
  // An index past the end or below zero has to be ignored; an exception would fail the test.
  colonnes.AppliquerColonneProfesseur(60, ListeProfesseurs);
  colonnes.AppliquerColonneClasse(-1, ListeClasses);
  colonnes.AppliquerColonneProfesseur(10, ListeClasses);  // no teachers' row in that list
  // The -1 confirms that no teachers' row was added to the classes' list.
  EXPECT_EQ(contexte.Bit(ListeClasses, "ColProfTrouGlobal"), -1);
}

}  // namespace brevanor::test
