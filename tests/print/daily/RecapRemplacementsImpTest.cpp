// The replacements summary print's rows over a summary of the tests: the column sets the
// options choose, the list with its grand total, the attestation blocks and their page rules,
// the empty duration cells, black and white, the signature rows, and the options' bag.
#include <gtest/gtest.h>

#include "kernel/Traduire.h"
#include "model/reference/OutilDuree.h"
#include "print/daily/FauxRecapRemplacement.h"
#include "ui/kit/models/Proprietes.h"

namespace brevanor::test {
namespace {

using G = TGenreLigneRemplacement;

class RecapRemplacementsImp : public ::testing::Test {
 protected:
  void SetUp() override {
    Recap.Remplacements[1] = {TFauxRecapRemplacement::Remplacement("02/09 de 8h00 à 9h00", {60, 0, 0, 0}, 60),
                              TFauxRecapRemplacement::Remplacement("03/09 de 10h00 à 11h00", {0, 0, 60, 0}, 90)};
    Recap.Remplacements[2] = {TFauxRecapRemplacement::Remplacement("04/09 de 8h00 à 8h30", {0, 30, 0, 0}, 30)};
    Contexte.LignesParPage = 40;
    Contexte.NomProfesseur = [](std::uint32_t p, std::int32_t format) {
      return (format == 6 ? "M. NOM" : "NOM") + std::to_string(p) + " P.";
    };
    Contexte.Duree = [](TDuree d) {
      std::string t;
      TOutilDuree::FormaterEnHeuresEtMinutes(d, t);
      return t;
    };
  }
  std::vector<TLigneRemplacementImp> Construire(const std::vector<std::uint32_t>& profs) {
    return ConstruireLignesRemplacement(Recap, profs, Contexte);
  }
  static std::vector<G> Genres(const std::vector<TLigneRemplacementImp>& lignes) {
    std::vector<G> g;
    for (const auto& l : lignes) g.push_back(l.Genre);
    return g;
  }
  static std::string Duree(int minutes) {
    std::string t;
    TOutilDuree::FormaterEnHeuresEtMinutes(TDuree(minutes / 1440.0), t);
    return t;
  }
  TFauxRecapRemplacement Recap;
  TContexteRecapRemplacement Contexte;
};

}  // namespace

TEST(RecapRemplacementsColonnes, TheOptionsChooseTheColumnSet) {
  struct {
    std::uint32_t choix;
    bool signature, ponderation, type, salle;
    std::uint16_t attendu;
  } const cas[] = {
      {ChoixRecapListe, false, false, false, false, 4215},
      {ChoixRecapAttestation, false, false, false, false, 4214},
      {ChoixRecapAttestation, true, false, false, false, 53366},
      {ChoixRecapListe, false, true, false, false, 4215 | 0x2008},
      {ChoixRecapListe, false, false, true, false, 4215 | 0xF00},
      {ChoixRecapAttestation, true, true, true, true, 53366 | 0x2008 | 0xF00 | 0x80},
  };
  for (const auto& c : cas) {
    TOptionsRecapRemplacement o;
    o.ChoixImp = c.choix;
    o.ImprimerSignature = c.signature;
    o.ImprimerPonderation = c.ponderation;
    o.ImprimerTypeRemplacement = c.type;
    o.ImprimerSalle = c.salle;
    EXPECT_EQ(ColonnesRecapRemplacement(o), c.attendu) << c.choix << c.signature << c.ponderation << c.type << c.salle;
  }
}

TEST(RecapRemplacementsOptions, TheListNeverKeepsOneTeacherPerPageNorTheSignature) {
  TPossede<TProprietes> sac = CreerPossede<TProprietes>();
  TOptionsRecapRemplacement o;
  o.ChoixImp = ChoixRecapAttestation;
  LireOptionsRecapRemplacement(*sac, o);  // an empty bag: the attestation's defaults
  EXPECT_FALSE(o.UnProfesseurParPage);
  EXPECT_TRUE(o.ImprimerSignature);
  EXPECT_FALSE(o.ImprimerTypeRemplacement);
  o.UnProfesseurParPage = true;
  o.ImprimerSalle = true;
  EcrireOptionsRecapRemplacement(*sac, o);
  TOptionsRecapRemplacement relue;
  relue.ChoixImp = ChoixRecapAttestation;
  LireOptionsRecapRemplacement(*sac, relue);
  EXPECT_TRUE(relue.UnProfesseurParPage);
  EXPECT_TRUE(relue.ImprimerSalle);
  // The same bag read by the list: both forced off, and the list writes neither.
  TOptionsRecapRemplacement liste;
  LireOptionsRecapRemplacement(*sac, liste);
  EXPECT_FALSE(liste.UnProfesseurParPage);
  EXPECT_FALSE(liste.ImprimerSignature);
  TPossede<TProprietes> sacListe = CreerPossede<TProprietes>();
  EcrireOptionsRecapRemplacement(*sacListe, liste);
  EXPECT_FALSE(sacListe->Existe("UnProfesseurParPage"));
  EXPECT_FALSE(sacListe->Existe("ImprimerSignature"));
  TOptionsRecapRemplacement vide;
  LireOptionsRecapRemplacement(*CreerPossede<TProprietes>(), vide);
  EXPECT_TRUE(vide.ImprimerTypeRemplacement);
}

TEST_F(RecapRemplacementsImp, TheListHasEachTeachersTotalAndReplacementsThenTheGrandTotalUnderItsColumns) {
  Recap.Niveau = 1;
  const auto lignes = Construire({1, 3, 2});  // teacher 3 replaced nobody
  ASSERT_EQ(Recap.Calculs.size(), 1u);
  EXPECT_EQ(Recap.Calculs[0].second, 1);  // at the display's level of detail
  EXPECT_EQ(Recap.Actualisations, 1);
  EXPECT_EQ(Genres(lignes), (std::vector<G>{G::EnTete1, G::EnTete2, G::TotalProfesseur, G::Remplacement,
                                            G::Remplacement, G::TotalProfesseur, G::Remplacement, G::TotalGeneral}));
  for (std::size_t i = 0; i < lignes.size(); ++i) EXPECT_EQ(lignes[i].Numero, static_cast<std::int32_t>(i) + 1);
  // A total line shows its six durations, zero ones included; a replacement only those above 0.
  const TLigneRemplacementImp& total1 = lignes[2];
  EXPECT_EQ(total1.Cellules[0], "NOM1 P.");
  EXPECT_EQ(total1.Cellules[9], Duree(0));
  EXPECT_EQ(total1.Cellules[8], Duree(60));
  const TLigneRemplacementImp& r = lignes[3];
  EXPECT_EQ(r.Cellules[0], "NOM1 P.");
  EXPECT_EQ(r.Cellules[1], "02/09 de 8h00 à 9h00");
  EXPECT_EQ(r.Cellules[8], Duree(60));
  EXPECT_TRUE(r.Cellules[9].empty());
  EXPECT_TRUE(r.Cellules[10].empty());
  EXPECT_EQ((std::array<std::string, 7>{r.Cellules[2], r.Cellules[3], r.Cellules[4], r.Cellules[5], r.Cellules[6],
                                        r.Cellules[7], r.Cellules[13]}),
            (std::array<std::string, 7>{"MATHS", "Normale", "FRANCAIS", "DURAND J.", "6A", "S12", Duree(60)}));
  // The grand total: P1, P2, Etab, Autre, total and weighted each under its own column.
  const TLigneRemplacementImp& g = lignes.back();
  EXPECT_EQ(g.Cellules[0], TraduireOuCle("FicAffRecapitulatifRemplacementTotaux"));
  EXPECT_EQ((std::array<std::string, 6>{g.Cellules[8], g.Cellules[9], g.Cellules[10], g.Cellules[11], g.Cellules[12],
                                        g.Cellules[13]}),
            (std::array<std::string, 6>{Duree(60), Duree(30), Duree(60), Duree(0), Duree(150), Duree(180)}));
  EXPECT_EQ(lignes[0].Cellules[12], TraduireOuCle("WinAffRecapitulatifRemplacementTotal"));
  // Nobody with a replacement: no row at all.
  Recap.Remplacements.clear();
  EXPECT_TRUE(Construire({1, 2}).empty());
}

TEST_F(RecapRemplacementsImp, AttestationsOneBlockPerTeacherSeparatedByABlankRowOrAPage) {
  Contexte.Options.ChoixImp = ChoixRecapAttestation;
  Contexte.Options.ImprimerTypeRemplacement = false;
  const auto lignes = Construire({1, 3, 2});
  // Each teacher computed alone with every teacher detailed; teacher 3 prints nothing.
  ASSERT_EQ(Recap.Calculs.size(), 3u);
  EXPECT_EQ(Recap.Calculs[1].first, std::vector<std::uint32_t>{3});
  EXPECT_EQ(Recap.Calculs[1].second, 2);
  EXPECT_EQ(Genres(lignes),
            (std::vector<G>{G::TitreProfesseur, G::Vide, G::EnTete1, G::EnTete2, G::Remplacement, G::Remplacement,
                            G::Vide, G::TitreProfesseur, G::Vide, G::EnTete1, G::EnTete2, G::Remplacement, G::Vide}));
  EXPECT_EQ(lignes[0].Cellules[1], "M. NOM1 P.");
  EXPECT_EQ(lignes[2].Cellules[12], TraduireOuCle("FicImpRecapitulatifRemplacementDuree"));

  // The page rules: teacher 1 takes rows 1 to 6 (title, blank, two headers, two replacements).
  struct {
    bool parPage, signature;
    std::int32_t lignesParPage;
    std::int32_t debutSecond;  // the row number teacher 2's title takes
  } const cas[] = {
      {true, false, 10, 11},   // one teacher per page
      {false, false, 11, 8},   // 5 rows left: one blank row
      {false, false, 10, 11},  // 4 rows left: a new page
      {false, false, 6, 7},    // the page is exactly full: no blank row
      {false, true, 14, 10},   // with the signature (two rows each, 8 rows): 6 left, one blank row
      {false, true, 13, 14},   // 5 left: a new page
  };
  for (const auto& c : cas) {
    Contexte.Options.UnProfesseurParPage = c.parPage;
    Contexte.Options.ImprimerSignature = c.signature;
    Contexte.LignesParPage = c.lignesParPage;
    const auto l = Construire({1, 2});
    std::int32_t second = 0;
    for (const auto& x : l)
      if (x.Genre == G::TitreProfesseur && x.Professeur == 2 && second == 0) second = x.Numero;
    EXPECT_EQ(second, c.debutSecond) << c.parPage << c.signature << c.lignesParPage;
  }
}

TEST_F(RecapRemplacementsImp, SignatureRowsBlackAndWhiteAndHeadersOnEveryPage) {
  Contexte.Options.ChoixImp = ChoixRecapAttestation;
  Contexte.Options.ImprimerSignature = true;
  Contexte.NoirEtBlanc = true;
  auto lignes = Construire({1});
  // Each replacement is followed by the blank row its cells span; in black and white the
  // teacher's name is not repeated on it.
  EXPECT_EQ(Genres(lignes), (std::vector<G>{G::TitreProfesseur, G::Vide, G::EnTete1, G::EnTete2, G::Remplacement,
                                            G::Vide, G::Remplacement, G::Vide, G::Vide}));
  EXPECT_TRUE(lignes[4].Cellules[0].empty());
  EXPECT_EQ(lignes[4].Cellules[1], "02/09 de 8h00 à 9h00");
  // The list on pages of 4 rows: the headers again where a row starts page 2.
  Contexte.Options = {};
  Contexte.NoirEtBlanc = false;
  Contexte.LignesParPage = 4;
  lignes = Construire({1});
  EXPECT_EQ(Genres(lignes), (std::vector<G>{G::EnTete1, G::EnTete2, G::TotalProfesseur, G::Remplacement, G::EnTete1,
                                            G::EnTete2, G::Remplacement, G::TotalGeneral}));
  EXPECT_EQ(lignes[3].Cellules[0], "NOM1 P.");
  // A text longer than its cell is cut to 100 characters.
  Recap.Remplacements[1][0].MatiereRemplacant = std::string(120, 'x');
  EXPECT_EQ(Construire({1})[3].Cellules[2].size(), 100u);
}

}  // namespace brevanor::test
