// "Nouveau" by sub-kind (what it opens, when it does nothing, the rows after), the class-part
// picker's ticks and selectable rows, and the course-period chooser's cycle of a clicked period.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "ui/coursedialogs/models/ListeSelection.h"
#include "ui/coursedialogs/models/NouveauSelection.h"

namespace brevanor {

namespace {

// Records what was opened; each opening adds one record to the list's table.
class TApplicationNouveauEssai : public IApplicationNouveau {
 public:
  bool ParametresOuverts = false;
  std::vector<std::string> Ouvertures;
  std::map<std::string, std::uint32_t> Nombres;
  std::string DerniereTable;
  bool FenetreParametresOuverte() override { return ParametresOuverts; }
  void ModifierParametre(std::string_view groupe, std::string_view page) override {
    Ouvertures.push_back(std::string(groupe) + "/" + std::string(page));
  }
  void EditerListe(std::string_view cle) override { Ouvertures.emplace_back(cle); }
  std::uint32_t NombreElements(std::string_view table) override {
    DerniereTable = table;
    return Nombres[std::string(table)];
  }
};

struct TCasNouveau {
  std::uint8_t SousGenre;
  bool AvecVide;
  const char* Ouverture;  // empty: nothing opens
  const char* Table;
  std::uint32_t Nombre;   // the table's count after the creation
  std::uint32_t Lignes;
  bool Masquer;
};

}  // namespace

TEST(NouveauSelection, ChaqueSousGenreOuvreSaPageOuSonEditeurEtCompteSesLignes) {
  const TCasNouveau cas[] = {
      {1, false, "GEN/ALT", "ALTERNANCE", 5, 4, false},
      {2, false, "GEN/DISC", "DISCIPLINE", 5, 4, false},
      {2, true, "GEN/DISC", "DISCIPLINE", 5, 5, false},
      {3, false, "GEN/SITE", "SITE", 3, 4, false},
      {5, false, "GEN/NIV", "NIVEAU", 0, 1, false},
      {9, false, "GEN/LIBCOURS", "LIBELLECOURS", 4, 4, false},
      {9, true, "GEN/LIBCOURS", "LIBELLECOURS", 4, 5, false},
      {10, false, "FicLstEditionGrades", "GRADE", 2, 3, false},
      {13, false, "FicLstEditionFonctions", "FONCTIONPROF", 6, 7, false},
      {15, false, "FicLstEditionTypesEtablissement", "GENREETABLISSEMENT", 3, 3, true},
      {16, false, "FicLstEditionStatuts", "STATUT", 3, 3, true},
      {17, false, "FicLstEditionEtablissementVS", "ETABLISSEMENTVS", 3, 4, true},
      {18, false, "FicLstEditionRegimes", "REGIME", 3, 3, false},
      {19, false, "FicLstEditionRegimesSortie", "REGIMESORTIE", 2, 2, false},
  };
  for (const TCasNouveau& c : cas) {
    TApplicationNouveauEssai a;
    a.Nombres[c.Table] = c.Nombre;
    const TResultatNouveau r = CreerElementSelection(c.SousGenre, c.AvecVide, a);
    SCOPED_TRACE(static_cast<int>(c.SousGenre));
    ASSERT_EQ(a.Ouvertures, std::vector<std::string>{c.Ouverture});
    EXPECT_TRUE(r.Ouvert);
    EXPECT_FALSE(r.Repreparer);
    EXPECT_EQ(a.DerniereTable, c.Table);
    EXPECT_EQ(r.NombreLignes, c.Lignes);
    EXPECT_EQ(r.LigneCourante, 2u);
    EXPECT_EQ(r.Masquer, c.Masquer);
    EXPECT_EQ(NouveauMasqueLeDialogue(c.SousGenre, a), c.Masquer);
  }
}

TEST(NouveauSelection, ModalitesEtPonderationsPrepareesDeNouveau) {
  TApplicationNouveauEssai a;
  TResultatNouveau r = CreerElementSelection(4, true, a);
  EXPECT_EQ(a.Ouvertures, std::vector<std::string>{"GEN/MODALITE"});
  EXPECT_TRUE(r.Repreparer);
  EXPECT_EQ(r.Genre, 15);
  r = CreerElementSelection(6, false, a);
  EXPECT_EQ(a.Ouvertures.back(), "GEN/POND");
  EXPECT_TRUE(r.Repreparer);
  EXPECT_EQ(r.Genre, 14);
}

TEST(NouveauSelection, FenetreDeParametresOuverteSeulsLesTypesDEtablissement) {
  TApplicationNouveauEssai a;
  a.ParametresOuverts = true;
  a.Nombres["GENREETABLISSEMENT"] = 4;
  // Alternations: nothing opens, the rows stay.
  TResultatNouveau r = CreerElementSelection(1, false, a);
  EXPECT_FALSE(r.Ouvert);
  EXPECT_TRUE(a.Ouvertures.empty());
  EXPECT_FALSE(CreerElementSelection(10, false, a).Ouvert);
  EXPECT_FALSE(NouveauMasqueLeDialogue(16, a));
  // The establishment kinds' editor still opens, the dialog hidden meanwhile.
  r = CreerElementSelection(15, false, a);
  EXPECT_TRUE(r.Ouvert);
  EXPECT_TRUE(r.Masquer);
  EXPECT_EQ(a.Ouvertures, std::vector<std::string>{"FicLstEditionTypesEtablissement"});
  EXPECT_EQ(r.NombreLignes, 4u);
  // The other free lists open nothing, the parameters window closed or not.
  a.ParametresOuverts = false;
  for (const std::uint8_t s : {0, 7, 8, 20})
    EXPECT_FALSE(CreerElementSelection(s, true, a).Ouvert) << static_cast<int>(s);
  EXPECT_EQ(a.Ouvertures.size(), 1u);
}

namespace {

// Two partitions of a class: parts 11, 12 (partition 1) and 21, 22 (partition 2), the
// partitions' headings first; parts of one partition cannot hold the same student.
class PartiesSelectionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Liste.Creer();
    for (const std::uint32_t partition : {1u, 2u}) {
      TypeLigneSelection e;
      e.Disponible = e.Selectionnable = e.Liste = 1;
      e.EstPartition = 1;
      e.Genre = 3;
      e.Numero = partition;
      e.Cle2 = static_cast<std::int32_t>(partition);
      ASSERT_TRUE(Liste.Inserer(e));
      for (std::int32_t k = 1; k <= 2; ++k) {
        TypeLigneSelection p = e;
        p.EstPartition = 0;
        p.Numero = partition * 10 + static_cast<std::uint32_t>(k);
        p.Cle3 = k;
        ASSERT_TRUE(Liste.Inserer(p));
      }
    }
  }
  // The selectable flag of each row, in list order.
  std::vector<int> Selectionnables() {
    std::vector<int> s;
    for (std::uint32_t r = 1; r <= Liste.NombreElementsSelectionnes(); ++r)
      if (Liste.AllerALigne(r)) s.push_back(Liste.Courante()->Selectionnable);
    return s;
  }
  TListeSelection Liste;
  TPartiesIncompatibles Incompatibles = [](std::uint32_t a, std::uint32_t b) { return a / 10 == b / 10; };
};

}  // namespace

TEST_F(PartiesSelectionTest, CocherRendLesAutresPartiesDeLaPartitionNonSelectionnables) {
  // Rows: partition 1, 11, 12, partition 2, 21, 22.
  ASSERT_EQ(Liste.NombreElementsSelectionnes(), 6u);
  EXPECT_TRUE(BasculerPartieSelection(Liste, 2, Incompatibles));  // 11 ticked
  EXPECT_EQ(Selectionnables(), (std::vector<int>{1, 1, 0, 1, 1, 1}));
  EXPECT_EQ(PartiesCocheesSelection(Liste), std::vector<std::uint32_t>{11});
  // A part not selectable does not change; a partition heading is no part.
  EXPECT_FALSE(BasculerPartieSelection(Liste, 3, Incompatibles));
  EXPECT_FALSE(BasculerPartieSelection(Liste, 4, Incompatibles));
  EXPECT_TRUE(BasculerPartieSelection(Liste, 6, Incompatibles));  // 22 ticked
  EXPECT_EQ(Selectionnables(), (std::vector<int>{1, 1, 0, 1, 0, 1}));
  EXPECT_EQ(PartiesCocheesSelection(Liste), (std::vector<std::uint32_t>{11, 22}));
  // Unticking 11 makes 12 selectable again.
  EXPECT_TRUE(BasculerPartieSelection(Liste, 2, Incompatibles));
  EXPECT_EQ(Selectionnables(), (std::vector<int>{1, 1, 1, 1, 0, 1}));
  EXPECT_EQ(PartiesCocheesSelection(Liste), std::vector<std::uint32_t>{22});
  EXPECT_FALSE(BasculerPartieSelection(Liste, 40, Incompatibles));
}

TEST_F(PartiesSelectionTest, LesCochesDuRemplissageFixentLesSelectionnables) {
  ASSERT_TRUE(Liste.AllerALigne(5));  // 21, ticked by the fill
  TypeLigneSelection l = *Liste.Courante();
  l.Coche = 1;
  Liste.ModifierCourante(l);
  CalculerPartiesSelectionnables(Liste, Incompatibles);
  EXPECT_EQ(Selectionnables(), (std::vector<int>{1, 1, 1, 1, 1, 0}));
}

namespace {

using TS = TSemainesPeriode;

// Two calendars: the first with periods T1 (weeks 1-12), an unusable one and T2 (13-24); the
// second with one period (30-40), its reference set weeks 50-52. The school year: weeks 1-45.
TEtatPeriodesCours etatPeriodesEssai() {
  TEtatPeriodesCours e;
  e.AnneeScolaire = TS::Intervalle(1, 45);
  e.Calendriers[0].Affiche = true;
  e.Calendriers[0].Periodes = {{TS::Intervalle(1, 12), false}, {TS::Intervalle(20, 22), true},
                               {TS::Intervalle(13, 24), false}};
  e.Calendriers[1].Affiche = true;
  e.Calendriers[1].Reference = TS::Intervalle(50, 52);
  e.Calendriers[1].Periodes = {{TS::Intervalle(30, 40), false}};
  return e;
}

}  // namespace

TEST(ChoixPeriodesCours, UnePeriodeCliqueeTroisFoisSansCoursQuiLaiAPourSemaines) {
  TEtatPeriodesCours e = etatPeriodesEssai();
  int appels = 0;
  const TEtatSemainesCours aucun = [&](int calendrier, const TS& s) {
    ++appels;
    EXPECT_EQ(calendrier, 0);
    EXPECT_EQ(s, TS::Intervalle(1, 12));
    return std::uint8_t{0};
  };
  const TS t1 = TS::Intervalle(1, 12);
  ASSERT_TRUE(AjouterEnleverPeriode(e, 1, aucun));
  EXPECT_EQ(e.Calendriers[0].ADonner, t1);  // to give, without the weeks outside the year
  EXPECT_TRUE(e.Calendriers[0].ARetirer.EstVide());
  ASSERT_TRUE(AjouterEnleverPeriode(e, 1, aucun));
  EXPECT_TRUE(e.Calendriers[0].ADonner.EstVide());  // out
  ASSERT_TRUE(AjouterEnleverPeriode(e, 1, aucun));
  EXPECT_EQ(e.Calendriers[0].ADonner, t1);  // back
  EXPECT_EQ(appels, 2);
  EXPECT_TRUE(e.Calendriers[1].ADonner.EstVide());
}

TEST(ChoixPeriodesCours, CertainsCoursLOntRetireeDAbordPuisDonneePuisRien) {
  TEtatPeriodesCours e = etatPeriodesEssai();
  const TEtatSemainesCours certains = [](int, const TS&) { return std::uint8_t{1}; };
  const TS p = TS::Intervalle(30, 40);
  // The second calendar's period is row 5 (rows 0-3 the first calendar, 4 its whole year).
  ASSERT_TRUE(AjouterEnleverPeriode(e, 5, certains));
  EXPECT_EQ(e.Calendriers[1].ARetirer, p);
  EXPECT_TRUE(e.Calendriers[1].ADonner.EstVide());
  ASSERT_TRUE(AjouterEnleverPeriode(e, 5, certains));
  EXPECT_TRUE(e.Calendriers[1].ARetirer.EstVide());
  EXPECT_EQ(e.Calendriers[1].ADonner, p);
  ASSERT_TRUE(AjouterEnleverPeriode(e, 5, certains));
  EXPECT_TRUE(e.Calendriers[1].ADonner.EstVide());
  EXPECT_TRUE(e.Calendriers[1].ARetirer.EstVide());
}

TEST(ChoixPeriodesCours, LignesDesCalendriersEtAnneeEntiere) {
  TEtatPeriodesCours e = etatPeriodesEssai();
  int c = -1;
  TS s;
  ASSERT_TRUE(SemainesDeLignePeriodes(e, 0, c, s));
  EXPECT_EQ(c, 0);
  EXPECT_EQ(s, TS::AnneeEntiere());
  EXPECT_FALSE(SemainesDeLignePeriodes(e, 2, c, s));  // the unusable period
  ASSERT_TRUE(SemainesDeLignePeriodes(e, 3, c, s));
  EXPECT_EQ(s, TS::Intervalle(13, 24));
  ASSERT_TRUE(SemainesDeLignePeriodes(e, 4, c, s));
  EXPECT_EQ(c, 1);
  EXPECT_EQ(s, TS::Intervalle(1, 49));  // the second calendar's year less its reference set
  EXPECT_FALSE(SemainesDeLignePeriodes(e, 6, c, s));  // beyond the periods
  EXPECT_FALSE(AjouterEnleverPeriode(e, 6, {}));
  // One calendar shown: row 0 its year, then its periods.
  e.Calendriers[0].Affiche = false;
  ASSERT_TRUE(SemainesDeLignePeriodes(e, 1, c, s));
  EXPECT_EQ(c, 1);
  EXPECT_EQ(s, TS::Intervalle(30, 40));
  // The whole year given keeps the weeks outside the school year; a period taken out of it
  // leaves the set short of the year, which then drops them.
  ASSERT_TRUE(AjouterEnleverPeriode(e, 0, {}));
  EXPECT_EQ(e.Calendriers[1].ADonner, TS::AnneeEntiere());
  ASSERT_TRUE(AjouterEnleverPeriode(e, 1, {}));
  EXPECT_EQ(e.Calendriers[1].ADonner, TS::Intervalle(1, 29) | TS::Intervalle(41, 45));
}

}  // namespace brevanor
