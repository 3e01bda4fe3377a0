/*
 * Checks how a print report places blocks on pages, and the exceptions, options, progress and
 * small helpers around that layout. A scripted printable answers the report's block requests from
 * a list of elements and records the page and rectangle of the blocks it draws, while a target
 * with a fixed zone stands for the output. At 100 pixels to the centimetre with a 1 cm gutter, the
 * expected coordinates can be worked out by hand. Fixture tests queue printables, run the layout,
 * then compare the records; those that lay out twice call Terminer in between. Messages meant for
 * the user land in a list.
 */
#include <gtest/gtest.h>

#include "OutilsImpression.h"
#include "print/framework/ImpressionRapport.h"

using namespace brevanor;

namespace {

// A target laying pages of 1000 x 1000 device pixels out at 254 dpi (1 cm is 100 pixels).
class TCibleRapportEssai : public TCibleRapport {
 public:
  using TCibleRapport::TCibleRapport;
  TTailleImp ZoneEssai{1000, 1000};
  TPossede<TOptionsCible> CreerOptions() override { return CreerPossede<TOptionsCiblePDF>(); }
  TTailleImp GetTaillePage() override {
    // Asking for the page size also sets the report's zone, so a test that changes ZoneEssai must
    // do so before the layout runs.
    Rapport->Zone = ZoneEssai;
    return ZoneEssai;
  }
  void RestaurerParametres() override {}
  TTailleImp GetZoneImprimable() override { return ZoneEssai; }
  TPossede<TConvertisseurUnitesImp> CreerConvertisseurUnites() override {
    // 254 dots per inch over 2.54 cm gives 100 pixels per centimetre on both axes.
    return CreerPossede<TConvertisseurUnitesImp>(254, 254);
  }
  TPossede<TPageEnregistree> CreerPage() override { return essai::PageUnitaire(ZoneEssai.Largeur, ZoneEssai.Hauteur); }
  bool LireParametres() override { return false; }
  void EcrireParametres() override {}
  bool Executer() override { return true; }
};

// One element of the scripted printable: the block it asks, what it draws and answers.
struct TElementEssai {
  TTailleImp Taille;
  std::uint8_t Drapeaux = BlocHauteurEntiere;
  // False makes DessinerBloc refuse the block after drawing it: the report takes the space back
  // and goes on to the next element.
  bool Fini = true;
  // 0 means the full height of the block received, so a test cannot script a block that used
  // nothing.
  std::int32_t Utilise = 0;  // height used in the block
  bool Erreur = false;
  bool RedemanderBloc = false;
};
struct TTraceBloc {
  // Page is the report's page count when the block is drawn, hence the number of the current page,
  // counted from 1.
  std::int32_t Element, Page;
  TRect Rect;
};

// Courant is the single cursor: DemanderBloc and DessinerBloc read the element it points at,
// Suivant moves it, and Reinitialiser rewinds it so that the same report can be laid out again.
// The recorded blocks survive a rewind, so a test that runs twice clears them itself.
class TImprimableEssai : public TImprimable {
 public:
  TImprimableEssai(TRapport& r, std::vector<TElementEssai> elements) : TImprimable(r), Elements(std::move(elements)) {}
  std::vector<TElementEssai> Elements;
  std::vector<TTraceBloc> Blocs;
  std::size_t Courant = 0;
  // The first flag says cross-references are waiting now; the second makes each finished element
  // leave some waiting.
  bool RenvoisEnAttente = false, RenvoisApres = false;
  std::vector<TTraceBloc> BlocsRenvois;

  bool ARenvois() override { return RenvoisEnAttente; }
  void DessinerRenvois(TBlocImpression& bloc, bool) override {
    BlocsRenvois.push_back({static_cast<std::int32_t>(Courant), Rapport.NombrePages(), bloc.Rect});
    // Clearing the flag here is what keeps the same cross-references from being asked for a second
    // time.
    RenvoisEnAttente = false;
  }

  void DemanderBloc(bool debut, bool renvois, std::uint8_t& drapeaux, TTailleImp& taille) override {
    if (renvois) {
      drapeaux = BlocHauteurEntiere, taille = {1000, 100};
      return;
    }
    // Past the last element there is no entry to read, so the base class answers.
    if (EstFini()) return TImprimable::DemanderBloc(debut, renvois, drapeaux, taille);
    drapeaux = Elements[Courant].Drapeaux;
    taille = Elements[Courant].Taille;
  }
  bool DessinerBloc(TBlocImpression& bloc, bool) override {
    const TElementEssai& e = Elements[Courant];
    // Asks for a block while the current one is still being drawn, which the report must refuse
    // with an exception.
    if (e.RedemanderBloc) (void)Rapport.ReserverBloc({1, 1}, nullptr, false);
    // Thrown before the block is recorded, so an element in error leaves no entry in Blocs.
    if (e.Erreur) throw EExceptionImpressionErreur("donnée");
    Blocs.push_back({static_cast<std::int32_t>(Courant), Rapport.NombrePages(), bloc.Rect});
    TDessinImp::Remplir(*bloc.Canevas, bloc.Rect, 0);
    bloc.HauteurUtilisee = e.Utilise ? e.Utilise : bloc.Hauteur;
    // An element that is refused adds no cross-references, but those already waiting stay.
    if (e.Fini) RenvoisEnAttente = RenvoisEnAttente || RenvoisApres;
    return e.Fini;
  }
  void Suivant() override { ++Courant; }
  bool EstFini() override { return Courant >= Elements.size(); }
  void Reinitialiser() override { Courant = 0; }
};

struct TMessageImp {
  std::string Texte, Titre;
};

class RapportImpression : public ::testing::Test {
 protected:
  RapportImpression() {
    // Messages are collected instead of shown, so a test can check both their text and how many
    // there were.
    contexte.AfficherMessage = [this](const std::string& t, const std::string& c) { messages.push_back({t, c}); };
    rapport = CreerPossede<TRapport>(contexte);
    essai::CorpsPageEntiere(rapport->Options());
    cible = CreerPossede<TCibleRapportEssai>(rapport.get());
    rapport->SetCible(cible.get(), 3);
  }
  // Printables join the report in call order. The reference is valid as long as the report lives.
  TImprimableEssai& Imprimable(std::vector<TElementEssai> elements) {
    return *Creer<TImprimableEssai>(*rapport, std::move(elements));  // the report frees it
  }
  // Lays the report out; the exception of a failed run is handled as a print command does.
  bool Preparer() { return essai::PreparerRapport(*rapport, traite); }
  // Members are destroyed in reverse order: the target goes first, then the report, and last the
  // context the report was built on.
  TContexteImpression contexte;
  std::vector<TMessageImp> messages;
  TPossede<TRapport> rapport;
  TPossede<TCibleRapportEssai> cible;
  bool traite = false;
};

TEST_F(RapportImpression, NothingToPrintIsReportedAndHandled) {
  Imprimable({});
  EXPECT_FALSE(Preparer());
  EXPECT_TRUE(traite);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].Texte, "Aucune donnée à imprimer.");
  EXPECT_EQ(messages[0].Titre, "");
  EXPECT_FALSE(contexte.Convertisseur);  // the failed run freed it
  EXPECT_EQ(rapport->NombrePages(), 0);
}

TEST(GestionnaireExceptionImpression, EachClassShownAndHandledAsRuled) {
  std::vector<TMessageImp> messages;
  const TAfficherMessageImp afficher = [&](const std::string& t, const std::string& c) { messages.push_back({t, c}); };
  const TGestionnaireExceptionImpression g;
  // Traiter receives no exception, only the message function: it works on the one being handled,
  // so it has to be called inside the catch. The auto parameter keeps the exact class of what is
  // thrown.
  const auto traiter = [&](auto e) {
    try {
      throw e;
    } catch (...) {
      return g.Traiter(afficher);
    }
  };
  EXPECT_TRUE(traiter(EExceptionImpressionInterruption("stop")));
  EXPECT_TRUE(traiter(EExceptionImpressionErreur("x")));
  // A user interruption and a data error count as handled without a word to the user.
  EXPECT_TRUE(messages.empty());
  EXPECT_TRUE(traiter(EExceptionImpressionImpossibleEspace("Colonne trop large")));
  EXPECT_TRUE(traiter(EExceptionImpressionImpossibleEspace("")));
  EXPECT_TRUE(traiter(EExceptionImpressionAnnoncee("Annonce")));
  ASSERT_EQ(messages.size(), 3u);
  EXPECT_EQ(messages[0].Titre, "Impression impossible");
  EXPECT_EQ(messages[0].Texte, "L'espace disponible sur la page est insuffisant :\r\nColonne trop large");
  // With no detail the introductory sentence is dropped too, leaving an empty text instead of a
  // heading with nothing under it.
  EXPECT_EQ(messages[1].Texte, "");
  EXPECT_EQ(messages[2].Texte, "Annonce");
  EXPECT_EQ(messages[2].Titre, "");
  // The base class, the abort class and foreign exceptions are left to the caller: false is
  // returned and no message is added, as the final count of 3 confirms.
  EXPECT_FALSE(traiter(EExceptionImpression("Bloc verrouillé demandé pour impression")));
  EXPECT_FALSE(traiter(EAbortImpression("")));
  EXPECT_FALSE(traiter(std::runtime_error("autre")));
  EXPECT_FALSE(g.Traiter(afficher));  // nothing being handled
  EXPECT_EQ(messages.size(), 3u);
}

TEST_F(RapportImpression, BlocksShareALineOnlyWhenTheyFitWithTheGutter) {
  // Gutters of 1 cm are 100 pixels: 200 + 100 + 250 fits the line, 550 more does not
  // (widths adding to the zone plus the gutter), so it goes below the tallest block plus the gutter.
  auto& i = Imprimable({{.Taille = {200, 400}}, {.Taille = {250, 300}}, {.Taille = {550, 100}},
                        {.Taille = {450, 100}}, {.Taille = {450, 100}}});
  ASSERT_TRUE(Preparer());
  ASSERT_EQ(i.Blocs.size(), 5u);
  // Left is 200 + 100 = 300 and right 300 + 250 = 550. The block keeps its own height of 300
  // beside a neighbour of 400.
  EXPECT_EQ(i.Blocs[1].Rect, (TRect{300, 0, 550, 300}));
  EXPECT_EQ(i.Blocs[2].Rect, (TRect{0, 500, 550, 600}));
  // 550 + 100 + 450 is the zone plus the gutter: a new line.
  EXPECT_EQ(i.Blocs[3].Rect, (TRect{0, 700, 450, 800}));
  // 450 + 100 + 450 fits exactly.
  EXPECT_EQ(i.Blocs[4].Rect, (TRect{550, 700, 1000, 800}));
  // The last line ends at 800 of the 1000 pixels, so one page is enough.
  EXPECT_EQ(rapport->NombrePages(), 1);
}

TEST_F(RapportImpression, SpaceGivenBackAndErrorsSkipped) {
  auto& i = Imprimable({{.Taille = {1000, 200}},
                        {.Taille = {1000, 300}, .Fini = false},
                        {.Taille = {1000, 300}, .Erreur = true},
                        {.Taille = {1000, 100}}});
  // An element in error does not fail the run; the report skips it and carries on.
  ASSERT_TRUE(Preparer());
  // Four elements but three records: element 1 was drawn and then refused, element 2 threw before
  // being recorded.
  ASSERT_EQ(i.Blocs.size(), 3u);
  EXPECT_EQ(i.Blocs[1].Rect.Top, 300);  // under the first block and the gutter
  EXPECT_EQ(i.Blocs[2].Element, 3);
  EXPECT_EQ(i.Blocs[2].Rect.Top, 300);  // where the elements not drawn started
}

TEST_F(RapportImpression, WholeHeightOrWhatWasDrawn) {
  // Without flag 4 the next line starts under what was drawn; with it, under the whole block.
  auto& i = Imprimable({{.Taille = {1000, 300}, .Drapeaux = 0, .Utilise = 100},
                        {.Taille = {1000, 300}, .Drapeaux = BlocHauteurEntiere, .Utilise = 100},
                        {.Taille = {1000, 100}}});
  ASSERT_TRUE(Preparer());
  // 100 drawn plus the gutter of 100 gives 200. The second block then counts for its full 300, so
  // the third starts at 200 + 300 + 100 = 600.
  EXPECT_EQ(i.Blocs[1].Rect.Top, 200);
  EXPECT_EQ(i.Blocs[2].Rect.Top, 600);
}

TEST_F(RapportImpression, NewPagesForBlocksThatFindNoRoom) {
  // Flag 1 on the first block of the run opens no empty page; a block taller than what is
  // left opens a new page; one taller than a page gets the whole body.
  auto& i = Imprimable({{.Taille = {1000, 600}, .Drapeaux = BlocNouvellePage | BlocHauteurEntiere},
                        {.Taille = {1000, 600}},
                        {.Taille = {1000, 5000}},
                        {.Taille = {100, 100}, .Drapeaux = BlocNouvellePage | BlocHauteurEntiere}});
  ASSERT_TRUE(Preparer());
  ASSERT_EQ(i.Blocs.size(), 4u);
  EXPECT_EQ(i.Blocs[0].Page, 1);
  // 600 + 100 + 600 = 1300 exceeds the 1000 of the page.
  EXPECT_EQ(i.Blocs[1].Page, 2);
  EXPECT_EQ(i.Blocs[2].Page, 3);
  // The 5000 asked is cut to the 1000 of the body, so a printable must draw by the block it gets
  // and not by the size it requested.
  EXPECT_EQ(i.Blocs[2].Rect, (TRect{0, 0, 1000, 1000}));
  EXPECT_EQ(i.Blocs[3].Page, 4);
  EXPECT_EQ(rapport->NombrePages(), 4);
  // Each finished page went to the target's one document.
  EXPECT_EQ(cible->Documents.NombrePagesTotal(), 4);
}

// Printables follow one another on the same page when they can. Here 700 + 100 + 500 = 1300 does
// not fit, so the second one starts page 2; its next block is at 500 + 100 = 600.
TEST_F(RapportImpression, LaterPrintableWithoutRoomStartsANewPage) {
  auto& premier = Imprimable({{.Taille = {1000, 700}}});
  auto& second = Imprimable({{.Taille = {1000, 500}}, {.Taille = {1000, 200}}});
  ASSERT_TRUE(Preparer());
  ASSERT_EQ(premier.Blocs.size(), 1u);
  ASSERT_EQ(second.Blocs.size(), 2u);
  EXPECT_EQ(second.Blocs[0].Page, 2);
  EXPECT_EQ(second.Blocs[0].Rect.Top, 0);
  EXPECT_EQ(second.Blocs[1].Rect.Top, 600);
  EXPECT_EQ(rapport->NombrePages(), 2);
}

TEST_F(RapportImpression, TrailingEmptyPageGoes) {
  auto& premier = Imprimable({{.Taille = {1000, 700}}, {.Taille = {1000, 700}, .Fini = false}});
  ASSERT_TRUE(Preparer());
  // The second block did not fit under the first, 700 + 100 + 700 = 1500, so it opened page 2. Its
  // refusal left that page empty and the page was removed, though the record of the drawing stays.
  EXPECT_EQ(premier.Blocs.size(), 2u);
  EXPECT_EQ(rapport->NombrePages(), 1);
  // A later printable that draws nothing never takes away the page holding another's blocks.
  rapport->Terminer();
  // The first printable is still in the report and is laid out again before this one.
  auto& second = Imprimable({{.Taille = {1000, 100}, .Fini = false}});
  ASSERT_TRUE(Preparer());
  EXPECT_EQ(second.Blocs.size(), 1u);
  EXPECT_EQ(rapport->NombrePages(), 1);
  EXPECT_NE(rapport->GetPage(1), nullptr);
  // Pages are numbered from 1, and a number outside the range gives null rather than an error. The
  // same holds for printables: with two of them, 2 is past the last.
  EXPECT_EQ(rapport->GetPage(2), nullptr);
  EXPECT_EQ(rapport->GetPage(0), nullptr);
  EXPECT_EQ(rapport->GetImprimable(2), nullptr);
}

TEST_F(RapportImpression, CrossReferenceBlockAtTheTopOfANewPageOrAtTheEnd) {
  // Mode 1: pending cross-references make the first block of the next page theirs, once.
  auto& i = Imprimable({{.Taille = {1000, 700}}, {.Taille = {1000, 700}}});
  i.Options().GestionRenvois = 1;
  i.RenvoisApres = true;
  ASSERT_TRUE(Preparer());
  // Two elements, each leaving cross-references: one block opens page 2. The other finds no room
  // under element 1, since 900 + 100 + 100 = 1100, and goes to page 3.
  ASSERT_EQ(i.BlocsRenvois.size(), 2u);
  EXPECT_EQ(i.BlocsRenvois[0].Page, 2);
  EXPECT_EQ(i.BlocsRenvois[0].Rect.Top, 0);
  EXPECT_EQ(i.Blocs[1].Page, 2);
  EXPECT_EQ(i.Blocs[1].Rect.Top, 200);  // under the cross-references and the gutter
  // The ones the last element left: a block of their own at the end.
  EXPECT_EQ(i.BlocsRenvois[1].Page, 3);

  // Mode 3: once, after every element; suspended: never.
  rapport->Terminer();
  i.Options().GestionRenvois = 3;
  // Rewinding the printable resets only its cursor, so the records of the previous run have to be
  // emptied here.
  i.BlocsRenvois.clear(), i.Blocs.clear();
  ASSERT_TRUE(Preparer());
  ASSERT_EQ(i.BlocsRenvois.size(), 1u);
  // The block would fit under element 1, as 700 + 100 + 100 = 900, yet page 3 is expected: in mode
  // 3 the cross-references start a page of their own.
  EXPECT_EQ(i.BlocsRenvois[0].Page, 3);
  rapport->Terminer();
  // Mode 3 is still set, so this shows that the suspension wins over the mode.
  i.Options().SansRenvois = true;
  i.BlocsRenvois.clear();
  ASSERT_TRUE(Preparer());
  EXPECT_TRUE(i.BlocsRenvois.empty());
}

TEST_F(RapportImpression, LockedBlockAskedAgain) {
  Imprimable({{.Taille = {100, 100}, .RedemanderBloc = true}});
  try {
    // Called directly rather than through the fixture's helper, which would handle the exception
    // before its text could be checked.
    rapport->Preparer();
    FAIL();
  } catch (const EExceptionImpression& e) {
    EXPECT_STREQ(e.what(), "Bloc verrouillé demandé pour impression");
    EXPECT_FALSE(rapport->TraiterException());
  }
  // The failed run must release the lock, or later requests for a block would be refused as well.
  EXPECT_FALSE(rapport->BlocVerrouille());
  EXPECT_TRUE(messages.empty());
}

TEST_F(RapportImpression, OptionsWrittenIntoTheirNodesAndReadBack) {
  auto& i = Imprimable({});
  Imprimable({});
  rapport->Options().Orientation = 0;
  i.Options().GestionRenvois = 2;
  auto sac = CreerPossede<TProprietes>();
  EXPECT_TRUE(rapport->EcrireOptions(*sac));
  // Nodes are numbered from 1 in the order of the printables, so the second one, added just for
  // this, is Imprimable2.
  EXPECT_TRUE(sac->Existe("Imprimable2.OptionsImprimable.Police.Nom"));
  rapport->Options().Orientation = 1;
  EXPECT_TRUE(rapport->EcrireOptions(*sac));  // written again into the same bag
  EXPECT_EQ(sac->Lire("OptionsRapport.Orientation").Entier(), 1);
  // The values in memory are changed first, so that the checks below can pass only if the bag was
  // really read.
  rapport->Options().Orientation = 0;
  i.Options().GestionRenvois = 0;
  rapport->LireOptions(*sac);
  EXPECT_EQ(rapport->Options().Orientation, 1);
  EXPECT_EQ(i.Options().GestionRenvois, 2);
  // A node missing raises the bag's error.
  auto vide = CreerPossede<TProprietes>();
  EXPECT_THROW(rapport->LireOptions(*vide), EExceptionProprieteInexistante);
}

TEST_F(RapportImpression, ProgressStepsAndStops) {
  struct TProgressionEssai : IProgressionImpression {
    bool Stop = false;
    // Max starts at a value other than 5 to prove that InitialiserProgression sets it.
    std::uint32_t Valeur = 0, Max = 99, Pompes = 0;
    bool EstInterrompu() override { return Stop; }
    void SetMessage(const std::string&) override {}
    void SetTexteInfoProgression(const std::string&) override {}
    void SetValeur(std::uint32_t v) override { Valeur = v; }
    void SetValeurMin(std::uint32_t) override {}
    void SetValeurMax(std::uint32_t v) override { Max = v; }
    void Avancer(std::uint32_t pas) override { Valeur += pas; }
    void Afficher() override {}
    void Masquer() override {}
    void TraiterMessagesEnAttente() override { ++Pompes; }
  } progression;
  rapport->AvancerProgression();  // without a wait box: nothing
  rapport->Progression = &progression;
  rapport->InitialiserProgression(5);
  rapport->AvancerProgression();
  rapport->AvancerProgression();
  EXPECT_EQ(progression.Max, 5u);
  EXPECT_EQ(progression.Valeur, 2u);
  // Each step also lets waiting messages through once, which gives a click on a stop button the
  // chance to be seen.
  EXPECT_EQ(progression.Pompes, 2u);
  progression.Stop = true;
  try {
    rapport->AvancerProgression();
    FAIL();
  } catch (const EExceptionImpressionInterruption& e) {
    EXPECT_STREQ(e.what(), "Interruption impression utilisateur");
    EXPECT_TRUE(rapport->TraiterException());
  }
  EXPECT_TRUE(messages.empty());
  // The report holds a plain pointer and outlives this local object, so the pointer is cleared
  // before the object goes.
  rapport->Progression = nullptr;
}

TEST(Imprimable, MarginsAndShrinking) {
  TRect r{0, 0, 100, 40};
  // Half the size around the same centre: 100 x 40 becomes 50 x 20, which takes 25 off each side
  // and 10 off the top and bottom.
  TImprimable::Reduire(r, 0.5);
  EXPECT_EQ(r, (TRect{25, 10, 75, 30}));
  r = {0, 0, 10, 10};
  TImprimable::Reduire(r, -2);  // sides that would cross stop on each other
  EXPECT_EQ(r.Left, r.Right);

  TContexteImpression contexte;
  auto rapport = CreerPossede<TRapport>(contexte);
  auto& i = *Creer<TImprimableEssai>(*rapport, std::vector<TElementEssai>{});
  // Outside a run the context has no converter, and margins in centimetres need one to become
  // pixels.
  contexte.Convertisseur = CreerPossede<TConvertisseurUnitesImp>(254, 254);  // 0.04 cm: 4 px, 0.05 cm: 5 px
  TRect sans;
  // A height of 6 cannot hold two margins of 5: the top moves to 5 and the bottom, which would be
  // at 1, stops there too.
  i.RetirerMarges({0, 0, 100, 6}, true, sans, true);
  EXPECT_EQ(sans, (TRect{4, 5, 96, 5}));
  r = {0, 0, 100, 100};
  i.AppliquerMarges(r);
  EXPECT_EQ(r, (TRect{4, 5, 96, 95}));
  TBlocImpression& b = *CreerPossede<TBlocImpression>().release();
  // After release the block has no owner until this line; garde frees it at the end of the test.
  TPossede<TBlocImpression> garde(&b);
  auto page = essai::PageUnitaire();
  page->Police.Hauteur = -20;
  b.Initialiser(page.get(), {0, 0, 100, 100});
  i.SetHauteurLigneTexte(b, 1.5);
  EXPECT_EQ(b.HauteurLigne, 45);  // 1.5 x (20 + 5 + 5)
}

TEST(ListeDocuments, NamesAndPages) {
  TListeDocuments d;
  d.AjouterDocument("   ");
  d.AjouterDocument(" 3/A:B ");
  d.AjouterDocument("Élève \"*,<>?\\|~");
  EXPECT_EQ(d.GetNomDocument(0), "Document sans nom");
  EXPECT_EQ(d.GetNomDocument(1), "3AB");
  // Accents are removed and forbidden characters dropped. The final space stays because it was
  // inside the name, not at its edge, when outer spaces were trimmed.
  EXPECT_EQ(d.GetNomDocument(2), "Eleve ");
  EXPECT_EQ(d.PremierePage, 1);
  d.AjouterPage(4);
  // A page already recorded is not counted twice: 4, 4 and 5 make two pages.
  d.AjouterPage(4);
  d.AjouterPage(5);
  EXPECT_EQ(d.NombrePagesDocumentCourant(), 2);
  EXPECT_EQ(d.NombrePagesTotal(), 2);
  EXPECT_EQ(d.DernierePage, 5);
  d.Vider();
  EXPECT_EQ(d.NombrePagesDocumentCourant(), 0);
  EXPECT_EQ(d.PremierePage + d.DernierePage, 0);
}

TEST_F(RapportImpression, CopiesPerSheetArrangement) {
  struct Cas {
    std::int32_t N;
    // Columns by rows, the grid being allowed empty cells: 5 copies get 2 x 3 and 17 get 3 x 6.
    // Counts outside 1 to 64 fall back to a single copy.
    TTailleImp Portrait;
  } cas[] = {{1, {1, 1}}, {3, {1, 3}}, {4, {2, 2}}, {5, {2, 3}}, {10, {2, 5}}, {17, {3, 6}}, {64, {8, 8}},
             {0, {1, 1}}, {65, {1, 1}}};
  for (const Cas& c : cas) {
    EXPECT_EQ(rapport->CalculerDisposition(c.N, false), c.Portrait) << c.N;
    EXPECT_EQ(rapport->CalculerDisposition(c.N, true), (TTailleImp{c.Portrait.Hauteur, c.Portrait.Largeur})) << c.N;
  }
}

TEST(BlocImpression, CellsAndFrames) {
  auto page = essai::PageUnitaire();
  TBlocImpression& b = *CreerPossede<TBlocImpression>().release();
  TPossede<TBlocImpression> garde(&b);
  b.Initialiser(page.get(), {100, 200, 600, 700});
  b.HauteurReservee = 50;
  b.SetHauteurLigne(20);
  b.AvancerLignes(3, true);
  // The reserved 50 lifts the usable bottom to 650, and three lines of 20 move the position to
  // 260: 650 - 260 = 390. Only whole lines count, so 390 / 20 gives 19.
  EXPECT_EQ(b.HauteurLibre(), 390);
  EXPECT_EQ(b.NombreLignesRestantes(), 19);
  // Rows count from 0 at the top of the block, whatever the current position: 200 + 4 x 20 = 280.
  EXPECT_EQ(b.RectangleCellule(4, 0), (TRect{100, 280, 600, 300}));
  b.RepartirLignes(3);
  // The free height of 390 is shared between 3 lines.
  EXPECT_EQ(b.HauteurLigne, 130);
  b.AllerAuPied();
  EXPECT_EQ(b.BasUtilise(), 650);
  // At the foot the line takes the reserved height, from 650 down to the block's bottom at 700.
  EXPECT_EQ(b.HauteurLigne, 50);
  try {
    b.DessinerCadre({90, 200, 600, 700}, CoteContour);
    FAIL();
  } catch (const EExceptionImpressionAnnoncee& e) {
    // rfind starting at position 0 can match only there, so this tests the beginning of the
    // message.
    EXPECT_EQ(std::string(e.what()).rfind("La zone d'impression déterminée par les paramètres", 0), 0u);
  }
  b.DessinerCadre({90, 200, 600, 700}, 0);
  b.DessinerCadre({100, 200, 600, 700}, CoteHaut);
  // One operation, from the top side alone: the frame sticking out on the left threw before
  // drawing, and with no side requested the same rectangle neither throws nor draws.
  EXPECT_EQ(page->Operations().size(), 1u);
}

}  // namespace
