// The courses not held print without its window: its options in their bag, the columns of
// each mode, and its pages on recorded pages: the display's expansion followed without touching
// the display, occurrences as high as their reasons and statuses, the detail lines only with
// both options, the cause line, one list per resource starting its page with the option put
// back after the run, also after a run that raised.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/objects/Traduction.h"
#include "kernel/Traduire.h"
#include "print/daily/CoursNonAssuresImp.h"
#include "print/daily/FauxQuotidiensImp.h"
#include "print/lists/OutilsListesImp.h"
#include "ui/kit/models/Proprietes.h"

namespace brevanor::test {
namespace {

using TIds = std::vector<std::int32_t>;

TEST(OptionsCNA, TheSixKeysAndTheReasonsRight) {
  TOptionsCNA o;
  o.AutoriserMotifs(false);
  EXPECT_FALSE(o.AvecMotifs);
  EXPECT_FALSE(o.AvecStatuts);
  o.AvecProfesseurs = false;
  o.AvecDetailsSubstitution = o.UneRessourceParPage = true;
  auto sac = CreerPossede<TProprietes>();
  o.Echanger(*sac, seEcrire);
  TOptionsCNA lu;
  lu.Echanger(*sac, seLire);
  EXPECT_FALSE(lu.AvecMotifs);
  EXPECT_FALSE(lu.AvecProfesseurs);
  EXPECT_TRUE(lu.AvecADonneLieu);
  EXPECT_TRUE(lu.AvecDetailsSubstitution && lu.UneRessourceParPage);
  // A bag without the keys keeps the defaults.
  TOptionsCNA vide;
  auto rien = CreerPossede<TProprietes>();
  vide.Echanger(*rien, seLire);
  EXPECT_TRUE(vide.AvecMotifs && vide.AvecStatuts && vide.AvecProfesseurs && vide.AvecADonneLieu);
  EXPECT_FALSE(vide.AvecDetailsSubstitution || vide.UneRessourceParPage);
}

TEST(ColonnesCNA, EachModeAndRightKeepsItsColumns) {
  struct TCas {
    bool Classes, Motifs, Professeurs, DonneLieu;
    TIds Attendues;
  };
  const TCas cas[] = {
      // Teachers: never a room; statuses before reasons.
      {false, true, true, true, {0, 1, 2, 4, 5, 6, 8, 7, 9}},
      // Classes: never a weighted duration; the teachers only with their option.
      {true, true, true, true, {2, 1, 0, 3, 4, 6, 8, 7, 9}},
      {true, true, false, false, {2, 1, 3, 4, 6, 8, 7}},
      // Without the right neither reasons nor statuses, whatever the options ask.
      {false, false, true, true, {0, 1, 2, 4, 5, 6, 9}},
  };
  for (const TCas& c : cas) {
    TOptionsCNA o;
    o.MotifsAutorises = c.Motifs;
    o.AvecProfesseurs = c.Professeurs;
    o.AvecADonneLieu = c.DonneLieu;
    EXPECT_EQ(ColonnesCoursNonAssures(c.Classes, o), c.Attendues) << c.Classes << c.Motifs << c.Professeurs;
  }
}

TEST(TextesCNA, CauseLineAndReasons) {
  const std::string tete = TraduireOuCle("impZOK_CoursNonAssures_RS_CoursNonAssures");
  EXPECT_EQ(TexteCauseCoursNonAssures(31), tete + " : tous (annulations + absences)");
  EXPECT_EQ(TexteCauseCoursNonAssures(14), tete + " : liés aux absences des professeurs");
  EXPECT_EQ(TexteCauseCoursNonAssures(24), tete + " : liés aux absences des classes");
  EXPECT_EQ(TexteCauseCoursNonAssures(7), tete + " : ");
  EXPECT_EQ(TexteMotifCoursNonAssure({2, "Maladie", 0, {"DUPONT", "MARTIN"}}), "Maladie (DUPONT, MARTIN)");
  EXPECT_EQ(TexteMotifCoursNonAssure({0, "Ignoré", 0, {}}), "Manuel");
  EXPECT_STREQ(ImageStatutCoursNonAssure(0), "AbsAnnulation");
  EXPECT_STREQ(ImageStatutCoursNonAssure(9), "AbsClasse");
}

// Characters half as wide as the font is high.
class TMesureCNA : public IMesureTexte {
 public:
  std::int32_t Largeur(const TPoliceImp& police, std::string_view texte) const override {
    return static_cast<std::int32_t>(platform::NombreCaracteres(texte)) * std::max(1, std::abs(police.Hauteur) / 2);
  }
  std::int32_t Hauteur(const TPoliceImp& police, std::string_view) const override { return std::abs(police.Hauteur); }
};

// Teachers 1 (DUPONT: one occurrence with two reasons of two statuses, one with one reason)
// and 2 (MARTIN: one occurrence), both selected.
class CoursNonAssuresImp : public ::testing::Test {
 protected:
  void SetUp() override {
    Affichage.ParRessource[1] = CoursNonAssuresEssai(
        1, "DUPONT", {{{1, "Stage", 0x0000FF, {"DUPONT"}}, {2, "Maladie", 0x00FF00, {"DUPONT"}}},
                      {{2, "Maladie", 0x00FF00, {}}}});
    Affichage.ParRessource[2] = CoursNonAssuresEssai(2, "MARTIN", {{{3, "Sortie", 0xFF0000, {}}}});
    Affichage.ReglagesModele.PremiereDate = 46027;
    Affichage.ReglagesModele.DerniereDate = 46031;
    Affichage.DefinirSelection({1, 2});
    Affichage.CalculerLignes();
  }
  TImprimableCoursNonAssures& Rapport() {
    panneau = std::make_unique<TPanneauReglagesImpression>();
    rapport = CreerPossede<TRapportListeZOK>(Impression, TTextesEnTeteRapport{}, Services);
    essai::CorpsPageEntiere(rapport->Options());
    auto* i = Creer<TImprimableCoursNonAssures>(*rapport);
    i->Image = [this](std::string_view nom) -> const IImageImp* {
      Images.emplace_back(nom);
      return &Image;
    };
    rapport->AssocierImprimanteListe(*panneau);
    Services.Imprimante->MesureEssai = &Mesure;
    Services.Imprimante->ZoneEssai = {4000, 2000};
    rapport->GetOptionsListe().AvecTitre = false;
    return *i;
  }
  std::vector<TTexteLp> Textes(std::size_t page) const {
    std::vector<TTexteLp> t = Services.Pages.at(page).Libres;
    const auto& d = Services.Pages.at(page).Textes;
    t.insert(t.end(), d.begin(), d.end());
    return t;
  }
  const TTexteLp* Trouver(std::size_t page, const std::string& texte) const {
    for (const auto& t : Services.Pages.at(page).Libres)
      if (t.Chaine == texte) return &t;
    for (const auto& t : Services.Pages.at(page).Textes)
      if (t.Chaine == texte) return &t;
    return nullptr;
  }
  bool Contient(std::size_t page, const std::string& texte) const { return Trouver(page, texte) != nullptr; }

  TFauxCoursNonAssures Affichage;
  TContexteImpression Impression;
  TServicesRapportLp Services;
  std::unique_ptr<TPanneauReglagesImpression> panneau;
  TPossede<TRapportListeZOK> rapport;
  TImageLp Image;
  std::vector<std::string> Images;
  TMesureCNA Mesure;
};

TEST_F(CoursNonAssuresImp, ThePrintFollowsTheDisplaysExpansionAndLeavesTheDisplayAsItWas) {
  // DUPONT collapsed in the display: its row alone; MARTIN expanded.
  Affichage.LignesModele[0].Deploye = false;
  for (std::size_t i = 1; i < 4; ++i) Affichage.LignesModele[i].Visible = false;
  const auto avant = Affichage.LignesModele;
  const auto selection = Affichage.SelectionModele;
  auto& imprimable = Rapport();
  ASSERT_TRUE(ImprimerCoursNonAssures(*rapport, imprimable, Affichage, false));
  ASSERT_EQ(Services.Pages.size(), 1u);
  EXPECT_TRUE(Contient(0, "DUPONT"));
  EXPECT_FALSE(Contient(0, "   DUPONT"));
  EXPECT_FALSE(Contient(0, "Stage (DUPONT)"));
  EXPECT_TRUE(Contient(0, "   MARTIN"));
  EXPECT_TRUE(Contient(0, "Sortie"));
  EXPECT_TRUE(Contient(0, TextePeriodeListe(46027, 46031)));
  EXPECT_EQ(*Affichage.Calculs, 2);  // the display's own computation and the print's
  EXPECT_EQ(Affichage.SelectionModele, selection);
  ASSERT_EQ(Affichage.LignesModele.size(), avant.size());
  for (std::size_t i = 0; i < avant.size(); ++i) {
    EXPECT_EQ(Affichage.LignesModele[i].Visible, avant[i].Visible) << i;
    EXPECT_EQ(Affichage.LignesModele[i].Deploye, avant[i].Deploye) << i;
  }
}

TEST_F(CoursNonAssuresImp, AnOccurrenceIsAsHighAsItsDistinctReasonsAndStatuses) {
  auto& imprimable = Rapport();
  ASSERT_TRUE(ImprimerCoursNonAssures(*rapport, imprimable, Affichage, false));
  // Two reasons on two lines of DUPONT's first occurrence, the next occurrence two lines lower.
  const TTexteLp* stage = Trouver(0, "Stage (DUPONT)");
  const TTexteLp* maladie = Trouver(0, "Maladie (DUPONT)");
  const TTexteLp* premiere = Trouver(0, "05/01/27 de 08h00 à 09h00");
  const TTexteLp* seconde = Trouver(0, "06/01/27 de 08h00 à 09h00");
  ASSERT_TRUE(stage && maladie && premiere && seconde);
  const std::int32_t ligne = maladie->Clip.Top - stage->Clip.Top;
  EXPECT_GT(ligne, 0);
  EXPECT_EQ(seconde->Clip.Top - premiere->Clip.Top, 2 * ligne);
  // The statuses' pictures, one per status, and the reason squares in their colours.
  EXPECT_EQ(std::count(Images.begin(), Images.end(), "AbsProfMotifAdministratif"), 1);
  EXPECT_EQ(std::count(Images.begin(), Images.end(), "AbsProfMotifPersonnel"), 2);
  const auto& fonds = Services.Pages.at(0).Fonds;
  EXPECT_TRUE(std::any_of(fonds.begin(), fonds.end(), [](const auto& f) { return f.second == 0x0000FF; }));
  // The cause line of the default filter.
  EXPECT_TRUE(Contient(0, TexteCauseCoursNonAssures(14)));
}

TEST_F(CoursNonAssuresImp, DetailLinesOnlyWithWhatTheCourseGaveRiseTo) {
  Affichage.DetailsParCours[100] = {{"SUBSTITUT", "05/01/2027 de 08h00 à 09h00", "1h00", "FRANCAIS", "MARTIN", "3A", "S2"}};
  for (const bool donneLieu : {false, true}) {
    SCOPED_TRACE(donneLieu);
    auto& imprimable = Rapport();
    imprimable.OptionsCNA().AvecADonneLieu = donneLieu;
    imprimable.OptionsCNA().AvecDetailsSubstitution = true;
    ASSERT_TRUE(ImprimerCoursNonAssures(*rapport, imprimable, Affichage, false));
    EXPECT_EQ(Contient(0, "SUBSTITUT : 05/01/2027 de 08h00 à 09h00 - 1h00"), donneLieu);
    EXPECT_EQ(Contient(0, "FRANCAIS - MARTIN - 3A - S2"), donneLieu);
    EXPECT_EQ(Contient(0, TraduireOuCle("impZOK_CoursNonAssures_RS_Issues")), donneLieu);
  }
}

TEST_F(CoursNonAssuresImp, OneResourcePerPageStartsEachListOnItsPageAndTheOptionIsPutBack) {
  auto& imprimable = Rapport();
  imprimable.OptionsCNA().UneRessourceParPage = true;
  ASSERT_TRUE(ImprimerCoursNonAssures(*rapport, imprimable, Affichage, false));
  ASSERT_EQ(Services.Pages.size(), 2u);
  EXPECT_TRUE(Contient(0, "DUPONT"));
  EXPECT_FALSE(Contient(0, "MARTIN"));
  EXPECT_TRUE(Contient(1, "MARTIN"));
  EXPECT_FALSE(Contient(1, "DUPONT"));
  EXPECT_TRUE(Contient(1, TextePeriodeListe(46027, 46031)));
  EXPECT_TRUE(imprimable.OptionsCNA().UneRessourceParPage);

  // A row higher than an empty page's body ends the run with its error; the option is back.
  std::vector<TMotifCoursNonAssure> motifs;
  for (int i = 0; i < 400; ++i) motifs.push_back({2, "Motif " + std::to_string(i), 0x00FF00, {}});
  Affichage.ParRessource[1] = CoursNonAssuresEssai(1, "DUPONT", {motifs});
  Affichage.ViderLignes();
  Affichage.CalculerLignes();
  auto& autre = Rapport();
  autre.OptionsCNA().UneRessourceParPage = false;
  EXPECT_THROW((void)ImprimerCoursNonAssures(*rapport, autre, Affichage, false), EExceptionImpressionImpossibleEspace);
  EXPECT_FALSE(autre.OptionsCNA().UneRessourceParPage);
}

}  // namespace
}  // namespace brevanor::test
