/*
 * Drives three frames of a grid print dialog: the data choice, the target and the page. The data
 * choice reads its lists from a scripted source and turns them into a choice, counts and detail
 * texts. The other two edit options held by a report and its targets, so the checks look at those
 * options as well as at the frame. Changes come back through callbacks that the tests log or
 * count. A frame is initialised before its edits are tried, and the target frame also has a target
 * set and shown first.
 */
#include "print/timetables/models/CadresImpressionGrille.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>

#include "print/framework/CiblesRapport.h"
#include "print/framework/ImpressionContexte.h"
#include "print/framework/ImpressionOptions.h"
#include "print/framework/ImpressionRapport.h"
#include "print/timetables/OutilsCiblesCadres.h"

using namespace brevanor;

namespace {

// The lists of a data choice: by (genre, choice).
struct TSourcesCadreEssai : ISourcesRessourcesImp {
  // A pair that was not filled gets an empty list from operator[], so an unprepared choice counts
  // 0 instead of failing.
  std::map<std::pair<std::int32_t, std::uint8_t>, std::vector<TEntreeRessourceImp>> Listes;
  std::vector<TEntreeRessourceImp> Liste(std::int32_t genre, std::uint8_t choix) override { return Listes[{genre, choix}]; }
  bool RessourcesAffichage(std::vector<TEntreeRessourceImp>&) override { return false; }
  // Gives one fixed teacher. The single-resource frame below finds its count of 1 although the
  // test fills no list for that kind.
  bool RessourceCourante(TEntreeRessourceImp& r) override {
    r = {1, GenreImpProfesseur, 0};
    return true;
  }
  // Appends, so several calls can mix kinds in one list. The numbers restart at each call: choice
  // 2 filled with 2 then 5 rooms holds 201, 202, then 201 to 205. A count made on such a list is
  // therefore a count of entries, not of distinct numbers.
  void Remplir(std::int32_t genre, std::uint8_t choix, std::uint32_t n, std::uint8_t kind = GenreImpProfesseur,
               std::uint8_t marques = 0) {
    for (std::uint32_t i = 0; i < n; ++i) Listes[{genre, choix}].push_back({100 * choix + i + 1, kind, marques});
  }
};

using essai::TCibleCadreEssai;
using TCibleImprimanteCadre = TCibleCadreEssai<TOptionsCibleImprimante>;
// The e-mail target lays out through printer options and keeps its e-mail options apart.
class TCibleEmailCadre : public TCibleCadreEssai<TOptionsCibleImprimante> {
 public:
  using TCibleCadreEssai::TCibleCadreEssai;
  // The target keeps ownership, so the pointer is good for as long as the target lives.
  TOptionsCibleEmail* OptionsEmail() const override { return email_.get(); }

 private:
  TPossede<TOptionsCibleEmail> email_ = CreerPossede<TOptionsCibleEmail>();
};
using TCiblePDFCadre = TCibleCadreEssai<TOptionsCiblePDF>;
using TCibleImageCadre = TCibleCadreEssai<TOptionsCibleImage>;

}  // namespace

// ---- Data choice

TEST(CadreChoixDonneesGrille, InitialChoiceGivesWayToAChoiceWithResources) {
  // Choices are 0 for the selection, 1 for the extraction and 2 for everything. In the first case
  // the saved choice 1 has 0 entries and ends as 2, although the selection holds 2 resources: the
  // fallback goes to the wider choice, not back to the narrower one.
  const struct {
    std::uint8_t Sauve;
    std::uint32_t Selection, Extraction, Tout;
    std::uint8_t Attendu;
  } cas[] = {
      {1, 2, 0, 9, 2},  // saved extraction, empty extraction: all
      {0, 0, 3, 9, 1},  // saved selection, empty selection: the extraction
      {0, 0, 0, 9, 2},  // nothing chosen: all
      {0, 2, 3, 9, 0},  // the selection stays
      {1, 0, 3, 9, 1},  // the extraction stays
      {2, 2, 3, 0, 2},  // all whatever its count
  };
  for (const auto& c : cas) {
    // Built anew for every case, because Remplir adds to what a source already holds.
    TSourcesCadreEssai s;
    s.Remplir(ChoixListeImpProfesseurs, 0, c.Selection);
    s.Remplir(ChoixListeImpProfesseurs, 1, c.Extraction);
    s.Remplir(ChoixListeImpProfesseurs, 2, c.Tout);
    TCadreChoixDonneesGrille f;
    // Set before Initialiser, which takes it as the saved choice and may replace it.
    f.Choix = c.Sauve;
    f.Initialiser(s, ChoixListeImpProfesseurs, false, nullptr, nullptr);
    // The cast prints the saved choice as a number; a std::uint8_t would be streamed as a
    // character.
    EXPECT_EQ(f.Choix, c.Attendu) << int(c.Sauve) << " " << c.Selection << " " << c.Extraction;
    EXPECT_EQ(f.ChoixActifs[0], c.Selection > 0);
    EXPECT_EQ(f.ChoixActifs[1], c.Extraction > 0);
    EXPECT_EQ(f.TextesNombres[2], "(" + std::to_string(c.Tout) + ")");
  }
}

TEST(CadreChoixDonneesGrille, GuardiansDisableTheThreeChoicesAndOneResourceHidesTheFrame) {
  TSourcesCadreEssai s;
  // Four guardians in each list, so that the "(0)" below comes from the kind of list and not from
  // an empty source.
  for (std::uint8_t c = 0; c < 3; ++c) s.Remplir(ChoixListeImpResponsables, c, 4, GenreImpResponsable);
  TCadreChoixDonneesGrille f;
  f.Initialiser(s, ChoixListeImpResponsables, false, nullptr, nullptr);
  EXPECT_EQ(f.ChoixActifs, (std::array<bool, 3>{false, false, false}));
  EXPECT_EQ(f.TextesNombres[0], "(0)");
  EXPECT_FALSE(f.Masque);

  TCadreChoixDonneesGrille un;
  un.Initialiser(s, ChoixListeImpAffichageBis, false, nullptr, nullptr);
  EXPECT_TRUE(un.Masque);
  EXPECT_EQ(un.NombreDuChoix(0), 1);
}

// The total of 10 is 2 groups, 5 members and 3 isolated rooms; the marks only decide which detail
// text an entry goes to.
TEST(CadreChoixDonneesGrille, RoomsCountEveryKindAndPutIsolatedRoomsOnASecondLine) {
  TSourcesCadreEssai s;
  s.Remplir(ChoixListeImpSalles, 2, 2, GenreImpSalle, SalleImpGroupe);
  s.Remplir(ChoixListeImpSalles, 2, 5, GenreImpSalle, SalleImpMembre);
  s.Remplir(ChoixListeImpSalles, 2, 3, GenreImpSalle, 0);
  TCadreChoixDonneesGrille f;
  f.Choix = 2;
  f.Initialiser(s, ChoixListeImpSalles, false, nullptr, nullptr);
  EXPECT_EQ(f.NombreDuChoix(2), 10);
  EXPECT_EQ(f.TextesNombres[2], "(10)");
  EXPECT_EQ(f.Details[0], "2 groupes");
  EXPECT_FALSE(f.Details[1].empty());
  EXPECT_FALSE(f.Details[2].empty());
  EXPECT_TRUE(f.DetailSurDeuxLignes);
  EXPECT_EQ(f.DetailsVisibles, (std::array<bool, 3>{true, true, true}));
}

TEST(CadreChoixDonneesGrille, ClassPartsCountOnlyWhenShownAndClicksAnnounceTheWiderChoices) {
  TSourcesCadreEssai s;
  for (std::uint8_t c = 0; c < 3; ++c) {
    s.Remplir(ChoixListeImpClasses, c, 3, GenreImpClasse);
    s.Remplir(ChoixListeImpClasses, c, 2, GenreImpPartie);
  }
  std::vector<std::string> journal;
  TCadreChoixDonneesGrille f;
  // Stands for the clicked control. Its address alone is compared, to show that the sender reaches
  // the first callback unchanged.
  int expediteur = 0;
  // With true, the 3 classes and 2 parts of a choice get separate detail texts. The second
  // callback reads f.Choix, so its log entry also shows that the choice was already updated when
  // it was called.
  f.Initialiser(
      s, ChoixListeImpClasses, true, [&](void* e) { journal.push_back(e == &expediteur ? "avant" : "?"); },
      [&] { journal.push_back("choix " + std::to_string(f.Choix)); });
  EXPECT_EQ(f.NombreDuChoix(0), 5);
  EXPECT_EQ(f.Details[0], "3 classes");
  EXPECT_EQ(f.Details[1], "2 parties");
  EXPECT_TRUE(journal.empty());  // the initial state is set without notifications
  f.CliquerChoix(2, &expediteur);
  f.CliquerChoix(0, &expediteur);
  // Going up to choice 2 calls both callbacks, the sender's one first. Going back to 0 calls the
  // second one alone.
  EXPECT_EQ(journal, (std::vector<std::string>{"avant", "choix 2", "choix 0"}));

  TCadreChoixDonneesGrille sans;
  sans.Initialiser(s, ChoixListeImpClasses, false, nullptr, nullptr);
  EXPECT_EQ(sans.NombreDuChoix(0), 5);  // the parts are counted among the classes
  EXPECT_TRUE(sans.Details[0].empty());
}

// ---- Target and page

namespace {
// Builds a report and a list with printer, e-mail and PDF targets. The list owns the targets, and
// the raw pointers kept beside it serve to check what the frames wrote into them.
class CadresCiblePage : public ::testing::Test {
 protected:
  void SetUp() override {
    rapport = CreerPossede<TRapport>(contexte);
    auto imprimante = CreerPossede<TCibleImprimanteCadre>(rapport.get());
    // Taken before the target is moved into the list, since the local owner is empty afterwards.
    cibleImprimante = imprimante.get();
    auto* o = dynamic_cast<TOptionsCibleImprimante*>(imprimante->Options.get());
    // Each paper pairs a name with a code. The saved code 8 is the second entry, so the frame must
    // show index 1 and not the code.
    o->FormatsPapier = {{"A4", 9}, {"A3", 8}};
    o->FormatPapier = 8;
    liste.SetCible(std::move(imprimante), CibleGrilleImprimante);
    auto email = CreerPossede<TCibleEmailCadre>(rapport.get());
    optionsEmail = email->OptionsEmail();
    liste.SetCible(std::move(email), CibleGrilleEmail);
    liste.SetCible(CreerPossede<TCiblePDFCadre>(rapport.get()), CibleGrillePDF);
    rapport->SetCible(cibleImprimante, CibleGrilleImprimante);
    // Counts as a write already made, so a test on Ecritures compares with a number read just
    // before its own step.
    cibleImprimante->EcrireParametres();
  }
  // Members are destroyed in reverse order: the target list goes before the report its targets
  // were built with, and the report before its context.
  TContexteImpression contexte;
  TPossede<TRapport> rapport;
  TListeCibleRapport liste;
  TCibleImprimanteCadre* cibleImprimante = nullptr;
  TOptionsCibleEmail* optionsEmail = nullptr;  // the e-mail target's own
};
}  // namespace

TEST_F(CadresCiblePage, TargetButtonsShareThePrinterOptionsAndShowTheirPanels) {
  TCadreCibleGrille f;
  std::vector<std::string> journal;
  // Given before the frame knows the list. After Initialiser the current target must be the
  // printer.
  f.SetCible(0);
  f.Initialiser(liste, [&] { journal.push_back("cible"); }, [&] { journal.push_back("page"); });
  EXPECT_EQ(f.Cible, CibleGrilleImprimante);
  EXPECT_EQ(f.CleTypeSortie, "VclQrImprimanteTypeDeSortie");
  EXPECT_EQ(f.BoutonsVisibles, (std::array<bool, 3>{true, true, true}));
  EXPECT_EQ(f.XBoutons, (std::array<std::int32_t, 3>{0, 110, 220}));
  // The mailed document follows the printer settings; the e-mail options stay its own.
  EXPECT_EQ(liste.GetCible(CibleGrilleEmail)->Options, cibleImprimante->Options);
  EXPECT_EQ(f.OptionsEmail(), optionsEmail);

  f.AfficherCible();
  EXPECT_TRUE(f.PanneauImprimante);
  EXPECT_EQ(f.Papiers, (std::vector<std::string>{"A4", "A3"}));
  EXPECT_EQ(f.IndexPapier, 1);
  // The log covers everything since Initialiser. The page callback has to come both before and
  // after the target one, so the order is checked and not just the number of calls.
  EXPECT_EQ(journal, (std::vector<std::string>{"page", "cible", "page"}));

  f.CliquerCible(CibleGrillePDF);
  EXPECT_TRUE(f.PanneauPDF && f.PanneauFormat && f.PanneauTaille);
  EXPECT_FALSE(f.PanneauImprimante);
  EXPECT_EQ(f.YOuvertureDossier, 28);
  EXPECT_FALSE(f.TailleActive);  // A4
  bool portrait = false;
  // The return value tells whether the orientation is imposed, and the argument receives the
  // orientation itself. A4 imposes nothing yet still sets portrait to true.
  EXPECT_FALSE(f.OrientationImposee(portrait));
  EXPECT_TRUE(portrait);
  f.ChoisirFormat(3);
  EXPECT_TRUE(f.TailleActive);
  // 800 mm is 800 / 25.4 * 96, about 3024 pixels. The entry is accepted and the width brought down
  // to 1600, unlike text that is no number, which is refused.
  ASSERT_TRUE(f.SaisirTaille(true, "800"));  // in mm at 96 dpi: beyond the width bound
  EXPECT_EQ(f.RenduCourant()->Largeur, 1600);
  EXPECT_TRUE(f.OrientationImposee(portrait));
  EXPECT_FALSE(portrait);
}

TEST_F(CadresCiblePage, CustomSizeTypedWithLettersChangesNothingAndMillimetresComeBack) {
  TCadreCibleGrille f;
  f.Initialiser(liste, nullptr, nullptr);
  f.SetCible(CibleGrilleEmail);
  f.AfficherCible();
  f.ChoisirFormat(3);
  TRenduImage& r = *f.RenduCourant();
  // Comparing addresses shows that the frame edits the e-mail target's own options, not a copy to
  // be written back later.
  EXPECT_EQ(&r, &optionsEmail->RenduImage);
  const TRenduImage avant = r;
  // The text begins with valid digits, so this also checks that 12 is not taken from it.
  EXPECT_FALSE(f.SaisirTaille(true, "12a"));
  EXPECT_FALSE(f.SaisirTaille(false, "abc"));
  EXPECT_EQ(r.Largeur, avant.Largeur);
  EXPECT_EQ(r.Hauteur, avant.Hauteur);
  ASSERT_EQ(r.Unite, 0);
  ASSERT_TRUE(f.SaisirTaille(true, "200"));
  EXPECT_EQ(r.Largeur, 756);  // 200 mm at 96 dpi
  // The size is stored in pixels, and 756 pixels give back 200.025 mm. The text must show the
  // typed 200, without the rounding residue.
  EXPECT_EQ(f.TexteTaille(true), "200");
  ASSERT_TRUE(f.SaisirTaille(false, "100"));
  EXPECT_EQ(r.Hauteur, 378);
  // Changing the unit changes the text and not the stored size: 100 mm was kept as 378 pixels,
  // which now shows as it is.
  f.ChoisirUnite(1);
  EXPECT_EQ(f.TexteTaille(false), "378");
}

TEST_F(CadresCiblePage, PrintableVersionAndPictureInTheMailAreNeverBothUnticked) {
  TCadreCibleGrille f;
  f.Initialiser(liste, nullptr, nullptr);
  f.SetCible(CibleGrilleEmail);
  f.AfficherCible();
  ASSERT_TRUE(optionsEmail->DocumentImprimable);
  ASSERT_FALSE(optionsEmail->ApercuDansEditeur);
  // Unticking one box ticks the other, and the controls that depend on them follow: document types
  // with the printable version, the fit option with the picture.
  f.CocherVersionImprimable(false);
  EXPECT_TRUE(optionsEmail->ApercuDansEditeur);
  EXPECT_FALSE(f.TypesDocumentActifs);
  EXPECT_TRUE(f.AjusterActif);
  f.CocherImageEmail(false);
  EXPECT_TRUE(optionsEmail->DocumentImprimable);
  EXPECT_FALSE(f.AjusterActif);
  EXPECT_TRUE(f.TypesDocumentActifs);
  f.ChoisirTypeDocument(0);
  EXPECT_EQ(optionsEmail->TypeDocument, 0);
}

TEST_F(CadresCiblePage, CopiesAndPaperOfThePrinter) {
  TCadreCibleGrille f;
  std::int32_t imprimante = 0;
  f.Initialiser(liste, nullptr, nullptr);
  f.SurChangementImprimante = [&] { ++imprimante; };
  f.SetCible(CibleGrilleImprimante);
  f.AfficherCible();
  auto* o = f.OptionsImprimante();
  // The accepted range is 1 to 999: both neighbours of the range are tried, then a letter and an
  // empty text.
  for (const char* refus : {"0", "1000", "x", ""}) EXPECT_FALSE(f.SaisirCopies(refus)) << refus;
  EXPECT_TRUE(f.SaisirCopies("999"));
  EXPECT_EQ(o->Copies, 999);
  // A preview's own set-up changed the copies: the edit follows and the printer is written.
  o->Copies = 3;
  const std::int32_t ecritures = cibleImprimante->Ecritures;
  f.SynchroniserCopies();
  EXPECT_EQ(f.TexteCopies, "3");
  EXPECT_EQ(cibleImprimante->Ecritures, ecritures + 1);
  f.ChoisirPapier(1);  // the paper already chosen
  EXPECT_EQ(imprimante, 0);
  f.ChoisirPapier(0);
  EXPECT_EQ(o->FormatPapier, 9);
  EXPECT_EQ(imprimante, 1);

  // The set-up dialog: the paper changed, the border is read again in every case.
  std::int32_t marges = 0;
  f.LireMargesPhysiques = [&] { ++marges; };
  cibleImprimante->PapierChange = true;
  // The dialog is cancelled: the physical margins are read again, but no printer change is
  // announced. Accepting it below does both, hence 2 readings for 1 more announcement.
  f.DialogueConfiguration = [] { return false; };
  f.ConfigurerImprimante();
  EXPECT_EQ(imprimante, 1);
  f.DialogueConfiguration = [] { return true; };
  f.ConfigurerImprimante();
  EXPECT_EQ(imprimante, 2);
  EXPECT_EQ(marges, 2);
}

TEST_F(CadresCiblePage, MarginsStayWithinTwoThirdsOfTheShortSideAndAboveTheDevice) {
  TCadrePageGrille p;
  std::vector<TApercuPageGrille> apercus;
  p.Initialiser(*rapport, [&](const TApercuPageGrille& a) { apercus.push_back(a); }, false, nullptr);
  TMarges& m = rapport->Options().Marges;
  // A4: 21 cm short side, limit 14 cm.
  p.SaisirMarge(2, 1.0);
  // Sides are numbered left 0, top 1, right 2, bottom 3. With 1 cm on the right, 15 would make 16
  // in all, so the left margin is cut to 14 - 1 = 13.
  p.SaisirMarge(0, 15.0);
  EXPECT_DOUBLE_EQ(m.Gauche(), 13.0);
  p.SaisirMarge(0, 12.0);
  EXPECT_DOUBLE_EQ(m.Gauche(), 12.0);
  p.SaisirMarge(0, 0.2);  // under the printer's border
  EXPECT_DOUBLE_EQ(m.Gauche(), 0.5);
  // A comma is accepted as decimal separator and the text comes back with a point.
  EXPECT_TRUE(p.SaisirMargeTexte(1, "2,25"));
  EXPECT_EQ(p.TexteMarge(1), "2.25");
  EXPECT_FALSE(p.SaisirMargeTexte(1, "2,2x"));
  // Refused outright, whereas the 15 entered above was brought back within the limit.
  EXPECT_FALSE(p.SaisirMargeTexte(1, "123456"));
  EXPECT_EQ(p.TexteMarge(1), "2.25");
  // 2.25 cm is 22.5 mm, and the half goes up.
  EXPECT_EQ(apercus.back().MargeHaut, 23);  // whole millimetres, to the nearest
  EXPECT_TRUE(apercus.back().AfficheLaDate);
  EXPECT_FALSE(apercus.back().AfficheNomDeLabase);
  // Focus order: top, bottom, left, right, then the date box.
  EXPECT_EQ(TCadrePageGrille::CoteSuivant(1), 3);
  EXPECT_EQ(TCadrePageGrille::CoteSuivant(3), 0);
  EXPECT_EQ(TCadrePageGrille::CoteSuivant(0), 2);
  EXPECT_EQ(TCadrePageGrille::CoteSuivant(2), -1);
}

TEST_F(CadresCiblePage, PublicationClearsTheHeaderAndTakesTheTargetMinimumOfAtLeastOneCentimetre) {
  dynamic_cast<TOptionsCibleImprimante*>(cibleImprimante->Options.get())->MargesPeripherique = TMarges(1.5, 0.2, 1.5, 0.2);
  // Wider than the minimum on all sides, so the result below shows that the margins are replaced
  // and not merely raised.
  rapport->Options().Marges = TMarges(4, 4, 4, 4);
  TCadrePageGrille p;
  TApercuPageGrille dernier;
  std::int32_t changements = 0;
  p.Initialiser(*rapport, [&](const TApercuPageGrille& a) { dernier = a; }, true, [&] { ++changements; });
  const TOptionsRapport& o = rapport->Options();
  EXPECT_FALSE(o.EnteteDate || o.EnteteNumPage || o.EnteteNomBase || o.EnteteNomEtablissement);
  // Each side takes the larger of the device's margin and 1 cm: 1.5 stays, 0.2 becomes 1.0.
  EXPECT_EQ(o.Marges, TMarges(1.5, 1.0, 1.5, 1.0));
  EXPECT_FALSE(p.MargesVisibles || p.EnteteVisible);
  EXPECT_EQ(changements, 1);
  // The option itself is still stored; it is the preview that leaves the date out.
  p.CocherEntete(0, true);
  EXPECT_TRUE(p.Entete(0));
  EXPECT_FALSE(dernier.AfficheLaDate);  // never shown in publication
}

TEST_F(CadresCiblePage, FooterKeepsThirteenLinesOfAHundredAndFiftyCharacters) {
  TCadrePageGrille p;
  TApercuPageGrille dernier;
  p.Initialiser(*rapport, [&](const TApercuPageGrille& a) { dernier = a; }, false, nullptr);
  EXPECT_EQ(p.LibellePied(), "Pied de page (max. 13 lignes) :");
  EXPECT_TRUE(p.SaisirPied({"Collège é", "deux"}));
  // Two lines were entered, and the preview gets the first.
  EXPECT_EQ(dernier.LibellePiedDePage, "Collège é");
  EXPECT_FALSE(p.SaisirPied(std::vector<std::string>(14, "x")));
  EXPECT_FALSE(p.SaisirPied({std::string(151, 'x')}));
  EXPECT_TRUE(p.SaisirPied({std::string(75 * 2, 'x')}));
  // In UTF-8 each "é" takes two bytes, so this line has 150 characters in 300 bytes.
  std::string accents;
  for (int i = 0; i < 150; ++i) accents += "é";
  EXPECT_TRUE(p.SaisirPied({accents}));  // characters, not bytes
  // The last accepted entry replaced the earlier two lines instead of adding to them.
  EXPECT_EQ(rapport->Options().LignesPied.size(), 1u);
}
