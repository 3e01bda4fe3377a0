// The timetable modifications print on recorded pages: the columns in the model's positions,
// the resources its own model is computed for, exceptional and cancelled sides, a planned
// course written once over the rows it shares (again at a page top), rows as high as their
// most numerous resources, the held side's headings of the held sort, an empty choice, and
// headings and totals on white in black and white.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "kernel/Traduire.h"
#include "print/daily/FauxQuotidiensImp.h"
#include "print/daily/ModificationsImp.h"
#include "print/lists/OutilsListesImp.h"

namespace brevanor::test {
namespace {

// Two values that no other test data uses, so that finding one among the backgrounds shows which
// theme colour was painted.
constexpr TColor mdMoyen = 0xAA0002, mdSombre = 0xAA0003;

class ModificationsImp : public ::testing::Test {
 protected:
  // Planned course 1 has three teachers while the held courses have one each; this difference is
  // what makes the row heights measurable. Courses 11 to 14 are held by REMPL0 to REMPL3, so each
  // held row can be found by its teacher.
  void SetUp() override {
    Modele.ReglagesModele = {1, 1, 46027, 46031};
    Modele.CoursModele[1] = {"05/01 de 08h00 à 09h00", "1h00", "ALLEMAND", {"3A"}, {"DUPONT", "MARTIN", "DURAND"}, {"S1"}};
    Modele.CoursModele[2] = {"06/01 de 08h00 à 09h00", "1h00", "ANGLAIS", {"3B"}, {"LEROY"}, {"S2"}};
    for (int k = 0; k < 4; ++k)
      Modele.CoursModele[11 + k] = {"07/01 de 1" + std::to_string(k) + "h00", "1h00", "ALLEMAND", {"3A"},
                                    {"REMPL" + std::to_string(k)}, {"S9"}};
    TLigneModification tete;
    tete.Genre = 1;
    tete.EnTete[0] = "Lundi";
    tete.EnTete[1] = "Annulations de cours";
    // After the heading come three held courses sharing planned course 1, then a row without a
    // planned side and a row without a held side.
    Modele.LignesCalculees = {tete, Modification(1, 11), Modification(1, 12), Modification(1, 13),
                              Modification(-1, 14), Modification(2, -1)};
    Modele.Totaux[0] = "2h00";
    Modele.Totaux[1] = "4h00";
    Table.Ajouter(1, GenreImpProfesseur);
  }
  // -1 on a side means that it has no course: (-1, 14) is exceptional, (2, -1) is cancelled.
  static TLigneModification Modification(std::int32_t initial, std::int32_t assure) {
    TLigneModification l;
    l.CoursInitial = initial;
    l.CoursAssure = assure;
    return l;
  }
  // A smaller height forces page breaks. Each call makes a new panel, report and printable, so
  // settings on these are made after it and before Lancer, whereas changes to Modele persist from
  // one call to the next.
  TImprimableModifications& Rapport(std::int32_t hauteur = 2000) {
    panneau = std::make_unique<TPanneauReglagesImpression>();
    rapport = CreerPossede<TRapportListeZOK>(Impression, TTextesEnTeteRapport{}, Services);
    essai::CorpsPageEntiere(rapport->Options());
    auto* i = Creer<TImprimableModifications>(*rapport);
    i->Couleurs.Moyen2 = mdMoyen;
    i->Couleurs.Sombre = mdSombre;
    i->Initialiser(Table, Modele);
    rapport->AssocierImprimanteListe(*panneau);
    Services.Imprimante->ZoneEssai = {4000, hauteur};
    rapport->GetOptionsListe().AvecTitre = false;
    return *i;
  }
  // The pointers lead into the recorded pages themselves, so use them before printing again.
  std::vector<const TTexteLp*> Tous(std::size_t page, const std::string& t) const {
    std::vector<const TTexteLp*> r;
    for (const auto* v : {&Services.Pages.at(page).Libres, &Services.Pages.at(page).Textes})
      for (const auto& x : *v)
        if (x.Chaine == t) r.push_back(&x);
    return r;
  }
  // Gives the first match, or null when the page lacks the text; the tests assert on it before
  // reading a position.
  const TTexteLp* Texte(const std::string& t, std::size_t page = 0) const {
    const auto r = Tous(page, t);
    return r.empty() ? nullptr : r.front();
  }
  bool Fond(TColor couleur) const {
    const auto& f = Services.Pages.at(0).Fonds;
    return std::any_of(f.begin(), f.end(), [&](const auto& r) { return r.second == couleur; });
  }

  TFaussesModifications Modele;
  TTableRessourcesImp Table{16};
  TContexteImpression Impression;
  TServicesRapportLp Services;
  std::unique_ptr<TPanneauReglagesImpression> panneau;
  TPossede<TRapportListeZOK> rapport;
};

TEST_F(ModificationsImp, ColumnsFollowTheModelsPositionsAndTheModelIsComputedForTheResources) {
  EXPECT_EQ(ColonnesModifications(Modele), (std::vector<std::int32_t>{0, 1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 12}));
  // The pairs are a column and its position. Column 6 is left out even though it has position 7,
  // so column 11, at position 8, comes right after column 5.
  Modele.Positions = {{4, 1}, {0, 2}, {1, 3}, {2, 4}, {3, 5}, {5, 6}, {6, 7},
                      {11, 8}, {7, 9}, {8, 10}, {9, 11}, {10, 12}, {12, 13}};
  EXPECT_EQ(ColonnesModifications(Modele), (std::vector<std::int32_t>{4, 0, 1, 2, 3, 5, 11, 7, 8, 9, 10, 12}));
  struct TCas {
    std::uint8_t Genre;
    bool Deployee;
    std::size_t Ressources;
    bool Elargies;
  };
  // Only genre 2 with its class list folded asks for the widened computation. Genre 0 passes no
  // resource at all, although the table holds one.
  for (const TCas& c : {TCas{2, false, 1, true}, TCas{2, true, 1, false}, TCas{1, false, 1, false}, TCas{0, false, 0, false}}) {
    Modele.ReglagesModele.Genre = c.Genre;
    // The requests add up over the loop, and exactly one is expected for each print.
    Modele.Demandes->clear();
    auto& imprimable = Rapport();
    imprimable.ListeClassesDeployee = c.Deployee;
    ASSERT_TRUE(rapport->Lancer(false));
    ASSERT_EQ(Modele.Demandes->size(), 1u);
    EXPECT_EQ(Modele.Demandes->front().first.size(), c.Ressources) << int(c.Genre);
    EXPECT_EQ(Modele.Demandes->front().second, c.Elargies) << int(c.Genre) << c.Deployee;
  }
  EXPECT_TRUE(Modele.LignesModele.empty());  // the display's own lines stay as they were
}

TEST_F(ModificationsImp, SidesWithoutCourseSharedPlannedCoursesAndRowHeights) {
  (void)Rapport();
  ASSERT_TRUE(rapport->Lancer(false));
  ASSERT_EQ(Services.Pages.size(), 1u);
  // The planned course shared by three held ones is written once, three teachers high.
  EXPECT_EQ(Tous(0, "DUPONT").size(), 1u);
  const TTexteLp* dupont = Texte("DUPONT");
  const TTexteLp* martin = Texte("MARTIN");
  const TTexteLp* r0 = Texte("REMPL0");
  const TTexteLp* r1 = Texte("REMPL1");
  ASSERT_TRUE(dupont && martin && r0 && r1);
  // Two teachers of the same cell are one text line apart, which gives the unit for measuring the
  // rows without knowing the font.
  const std::int32_t ligne = martin->Clip.Top - dupont->Clip.Top;
  EXPECT_GT(ligne, 0);
  // REMPL0 is alone in its cell, yet the next row starts three lines lower: the planned side's
  // three teachers set the height.
  EXPECT_EQ(r1->Clip.Top - r0->Clip.Top, 3 * ligne);
  // "Cours exceptionnel" right-aligned over the planned side, "Cours annulé" left-aligned over
  // the held side.
  const TTexteLp* exceptionnel = Texte(TraduireOuCle("ImpZOK_ModificationZOK_RS_CoursExceptionnel"));
  const TTexteLp* annule = Texte(TraduireOuCle("ImpZOK_ModificationZOK_RS_CoursAnnule"));
  const TTexteLp* leroy = Texte("LEROY");
  ASSERT_TRUE(exceptionnel && annule && leroy);
  EXPECT_GT(exceptionnel->X, leroy->X);  // ends at the planned side's right edge
  EXPECT_LT(annule->X, r0->X);           // begins at the held side's left edge
  EXPECT_GT(annule->X, leroy->X);
  EXPECT_NE(Texte("Lundi"), nullptr);
  EXPECT_NE(Texte("2h00"), nullptr);
  EXPECT_NE(Texte("4h00"), nullptr);
}

TEST_F(ModificationsImp, ASharedPlannedCourseIsWrittenAgainAtThePageTop) {
  // Keeps the heading alone, then adds 40 rows of the same planned course, held in turn by REMPL0
  // to REMPL3, so that the shared course runs across the page breaks.
  Modele.LignesCalculees.resize(1);
  for (int k = 0; k < 40; ++k) Modele.LignesCalculees.push_back(Modification(1, 11 + k % 4));
  (void)Rapport(600);
  ASSERT_TRUE(rapport->Lancer(false));
  ASSERT_GE(Services.Pages.size(), 2u);
  for (std::size_t p = 0; p < Services.Pages.size(); ++p) {
    const bool lignes = !Tous(p, "REMPL0").empty() || !Tous(p, "REMPL1").empty();
    // None would mean that the course was not repeated at the page top, two that it was written
    // again within the page. A page without these teachers, such as one holding just the totals,
    // is not checked.
    if (lignes) EXPECT_EQ(Tous(p, "DUPONT").size(), 1u) << p;
  }
}

TEST_F(ModificationsImp, HeldSortHeadingsAnEmptyChoiceAndBlackAndWhite) {
  // Under this sort the heading's second text is printed, over the held side, and its first one,
  // "Lundi", is not.
  Modele.ReglagesModele.Tri = 2;
  (void)Rapport();
  ASSERT_TRUE(rapport->Lancer(false));
  const TTexteLp* annulations = Texte("Annulations de cours");
  const TTexteLp* planifie = Texte("DUPONT");
  ASSERT_TRUE(annulations && planifie);
  EXPECT_EQ(Texte("Lundi"), nullptr);
  EXPECT_GE(annulations->Clip.Left, planifie->Clip.Right);
  EXPECT_TRUE(Fond(mdMoyen));

  // No modification: the header, the titles and the totals.
  Modele.LignesCalculees.clear();
  // Both totals get the same text, so finding it twice proves that an empty choice still prints
  // the planned and the held total.
  Modele.Totaux[0] = Modele.Totaux[1] = "0h00";
  (void)Rapport();
  dynamic_cast<TOptionsCibleImprimante&>(*panneau->CibleCourante()->Options).NoirEtBlanc = true;
  ASSERT_TRUE(rapport->Lancer(false));
  EXPECT_NE(Texte(TextePeriodeListe(46027, 46031)), nullptr);
  EXPECT_NE(Texte(TraduireOuCle("ImpZOK_ModificationZOK_RS_CoursInitial")), nullptr);
  // The title is expected twice, once for each side of the table, even with no row below.
  EXPECT_EQ(Tous(0, TraduireOuCle("ImpZOK_ModificationZOK_RS_Place")).size(), 2u);
  const auto totaux = Tous(0, "0h00");
  ASSERT_EQ(totaux.size(), 2u);
  EXPECT_EQ(totaux.front()->Couleur, clBlack);
  EXPECT_FALSE(Fond(mdMoyen));
}

}  // namespace
}  // namespace brevanor::test
