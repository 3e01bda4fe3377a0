// The program's grid printable base: the availability marks of a cell as the records set
// them, their drawing on a recorded page (fills, symbols, hatching that joins), the priority
// legend, the fonts aligned on the main font and the page title.
#include <gtest/gtest.h>

#include <algorithm>

#include "print/framework/OutilsImpression.h"
#include "print/timetables/ImprimableGrilleProgramme.h"
#include "print/timetables/OptionsGrilleProgramme.h"
#include "print/timetables/RessourcesGrille.h"

namespace brevanor {
namespace {

// Exercises the grid printable from a single cell up to the report. Record types are first turned
// into marks on one cell, where half 0 stands for the whole cell and 1 and 2 for its halves. A
// fixture then puts marks in a small matrix, has them drawn on a page that records its operations,
// and compares the recorded fills, texts and lines with expected pixels. The later tests cover the
// priority legend, fonts, page title, typed access through the report and the message box. The
// fixture tests depend on its set-up, where the unit converter and the options come before any
// drawing.
TEST(DisponibilitesImp, LesEnregistrementsMarquentSelonLeurOrdreDePriorite) {
  struct TCas {
    const char* Nom;
    std::vector<std::uint8_t> Genres;  // availability record types, in order
    // Marques must be found in both halves, Absentes must not be found for the whole cell. A mark
    // in neither list is left unchecked: the first row says nothing about what becomes of the "+".
    std::vector<std::uint8_t> Marques, Absentes;
  } cas[] = {
      {"plus puis moins", {0, 2}, {GenreMarqueMoins}, {}},
      {"moins puis plus", {2, 0}, {GenreMarqueMoins}, {GenreMarquePlus}},
      {"etoile puis plus", {1, 0}, {GenreMarqueEtoile}, {GenreMarquePlus}},
      {"moins puis etoile", {2, 1}, {GenreMarqueMoins}, {GenreMarqueEtoile}},
      {"priorite 1 puis 2", {3, 4}, {GenreMarquePriorite1}, {GenreMarquePriorite2}},
      {"priorite 2 puis 1", {4, 3}, {GenreMarquePriorite1, GenreMarquePriorite2}, {}},
  };
  // A new cell for each row, since the result depends on the marks already there. Types 3 then 4
  // leave priority 1 alone, while 4 then 3 keep both: a stronger priority does not erase a weaker
  // one set before it.
  for (const TCas& c : cas) {
    auto d = CreerPossede<TDisponibilitesImp>();
    for (std::uint8_t g : c.Genres) MarquerDepuisDisponibilite(*d, g, true, 0);
    for (std::uint8_t m : c.Marques) EXPECT_TRUE(d->EstMarque(m, 1) && d->EstMarque(m, 2)) << c.Nom << " " << int(m);
    for (std::uint8_t m : c.Absentes) EXPECT_FALSE(d->EstMarque(m, 0)) << c.Nom << " " << int(m);
  }
  // Halves: half 0 reads a mark only present in both with one value.
  auto d = CreerPossede<TDisponibilitesImp>();
  MarquerDepuisDisponibilite(*d, 2, true, 1);
  EXPECT_TRUE(d->EstMarque(GenreMarqueMoins, 1));
  EXPECT_FALSE(d->EstMarque(GenreMarqueMoins, 2));
  EXPECT_FALSE(d->EstMarque(GenreMarqueMoins, 0));
  // Both halves now hold the mark, but with true in half 1 and false in half 2, so the whole cell
  // still does not read as marked.
  d->Marquer(GenreMarqueMoins, 2, false);
  EXPECT_FALSE(d->EstMarque(GenreMarqueMoins, 0));
  // Writing half 0 replaces the values of both halves. They agree again, so Lire succeeds and
  // gives false, which differs from a mark that was not set.
  d->Marquer(GenreMarqueMoins, 0, false);
  // Starts at true so that the false expected below can come only from Lire.
  bool v = true;
  EXPECT_TRUE(d->Lire(GenreMarqueMoins, 0, v));
  EXPECT_FALSE(v);
  EXPECT_FALSE(d->EstMarque(GenreMarqueMoins, 3));
  d->Marquer(GenreMarqueMoins, 3, true);  // ignored
  // A "-" of value false (not every period) does not stop a "+".
  auto e = CreerPossede<TDisponibilitesImp>();
  MarquerDepuisDisponibilite(*e, 2, false, 0);
  MarquerDepuisDisponibilite(*e, 0, true, 0);
  EXPECT_TRUE(e->EstMarque(GenreMarquePlus, 0));
}

// Turns a mask of marks into the record types to look for. The hatching bit has no record type:
// combined with the "-" bit it gives type 2 alone. An empty set of weeks counts as closed
// throughout, and this answer needs no object behind the null first argument.
TEST(SourcesGrillesZOK, GenresDisponibilitesEtJoursFeriesDUnEnsembleVide) {
  EXPECT_EQ(TSourcesGrillesZOK::GenresDisponibilites(0x7F), (std::set<std::uint8_t>{0, 1, 2, 3, 4}));
  EXPECT_EQ(TSourcesGrillesZOK::GenresDisponibilites(MarqueMoins | MarqueHachure), (std::set<std::uint8_t>{2}));
  EXPECT_EQ(TSourcesGrillesZOK::GenresDisponibilites(MarquePriorite2), (std::set<std::uint8_t>{4}));
  EXPECT_TRUE(TSourcesGrillesZOK::EstJourFerieToutesSemaines(nullptr, 0, TypeDomaineHebdomadaire{}));
}

// ---- Drawing on a recorded page

class SourcesMarquesEssai : public TSourcesGrillesZOK {
 public:
  // The sources are stubs that announce no grid and create neither courses nor matrix. The tests
  // fill their own matrix and hand it straight to the drawing methods.
  std::int32_t Debuter(const TOptionsImprimableGrille&) override { return 0; }
  void Terminer() override {}
  TPossede<TCoursDansGrille> CreerCours(const TOptionsImprimableGrille&) override { return {}; }
  std::uint32_t Courante() override { return 0; }
  void Suivante() override {}
  void AllerA(std::uint32_t) override {}
  TPossede<TMatriceDisponibilites> CreerDisponibilites(const TOptionsImprimableGrille&, TCoordsUtilesGrille&) override {
    return {};
  }
  std::string TexteTravers(std::int32_t, std::uint32_t, const TOptionsImprimableGrille&) override { return {}; }
  std::string LibelleTranche(std::int32_t, bool, const TOptionsImprimableGrille&) override { return {}; }
  std::string TitreGrille(const TOptionsImprimableGrille&, std::int32_t) override { return {}; }
  void NoterPage(std::int32_t) override {}
  TypeDomaineHebdomadaire GetSemaines() override { return TypeDomaineHebdomadaire::AnneeEntiere(); }
};

// Adds nothing: it exists as a type that the fixture's sources do not have, so that the typed
// access can be seen to refuse it.
class TSourcesGrillesEssaiAutre : public SourcesMarquesEssai {};

class ImprimableMarquesEssai : public TImprimableGrilleZOK {
 public:
  explicit ImprimableMarquesEssai(TRapport& r) : TImprimableGrilleZOK(r, CreerPossede<SourcesMarquesEssai>()) {}
  void DessinerTitreGrille(TBlocImpression&) override {}
};

// Columns of 100 pixels.
class ColonnesEssai : public TColonnesImprimable {
 public:
  // Eight columns of 100 pixels fill the 800 pixels of the fixture's block. Changing either figure
  // shifts the 50-pixel halves and the hatching pitch expected below.
  std::int32_t NombreColonnes() const override { return 8; }
  std::int32_t PositionColonne(std::int32_t n) const override { return 100 * n; }
  std::int32_t LargeurColonne(std::int32_t) const override { return 100; }
};

class MarquesDessinees : public ::testing::Test {
 protected:
  void SetUp() override {
    // 254 dots an inch make 100 pixels a centimetre, which keeps the expected sizes whole. The
    // converter goes into the context before the report is built on it.
    contexte.Convertisseur = CreerPossede<TConvertisseurUnitesImp>(254, 254);  // 0.4 cm = 40 pixels
    rapport = CreerPossede<TRapport>(contexte);
    imprimable = Creer<ImprimableMarquesEssai>(*rapport);
    // Must come before the first call to Options(), which casts whatever options the printable
    // holds.
    imprimable->SetOptions(CreerPossede<TOptionsImprimableGrilleZOK>());
    Options().RenduGrille->Disponibilites = 0x77;
    page = essai::PageUnitaire(1000, 1000);
    bloc = CreerPossede<TBlocImpression>();
    bloc->Initialiser(page.get(), {0, 0, 800, 600});
    bloc->SetColonnes(&colonnes);
    bloc->SetHauteurLigne(60);
    // Elements are addressed as (band, place). With rows of 60 pixels, each cell of the block
    // measures 100 x 60.
    matrice = CreerPossede<TMatriceDisponibilitesZOK>(1, 4);  // one band, four places
  }
  // The cast is unchecked, so it holds only while the printable has options of this derived type.
  // A test that installs the base options must not call it afterwards.
  TOptionsImprimableGrilleZOK& Options() { return static_cast<TOptionsImprimableGrilleZOK&>(imprimable->Options()); }
  // Keeps the order of drawing, which lets the tests take the first and second fill by index.
  std::vector<TOperationImp> Operations(TOperationImp::TGenre genre) const {
    std::vector<TOperationImp> o;
    std::ranges::copy_if(page->Operations(), std::back_inserter(o), [&](const TOperationImp& op) { return op.Genre == genre; });
    return o;
  }
  // Place n is expected in row n, and the matrix's band 0 in column 1 of the block.
  TRect Cellule(std::int32_t place) const { return bloc->RectangleCellule(place, 1); }  // bands in columns

  // Declared before the report, therefore destroyed after it.
  TContexteImpression contexte;
  TPossede<TRapport> rapport;
  ImprimableMarquesEssai* imprimable = nullptr;  // the report frees it
  TPossede<TPageEnregistree> page;
  TPossede<TBlocImpression> bloc;
  ColonnesEssai colonnes;
  TPossede<TMatriceDisponibilitesZOK> matrice;
};

TEST_F(MarquesDessinees, MoinsSeulementEtCouleurDePriorite1Seulement) {
  MarquerDepuisDisponibilite(*matrice->Element(0, 0), 0, true, 0);
  MarquerDepuisDisponibilite(*matrice->Element(0, 0), 2, true, 0);
  MarquerDepuisDisponibilite(*matrice->Element(0, 1), 3, true, 0);
  MarquerDepuisDisponibilite(*matrice->Element(0, 1), 4, true, 0);
  // The first argument puts the bands in columns; the second picks the pass, 1 drawing the marks
  // and the hatching, 0 the hatching alone.
  imprimable->DessinerDisponibilites(true, 1, *matrice, *bloc);

  const auto textes = Operations(TOperationImp::Texte);
  ASSERT_FALSE(textes.empty());
  const TRect c0 = Cellule(0);
  for (const TOperationImp& t : textes) {
    EXPECT_EQ(t.Chaine, "-");
    EXPECT_EQ(t.Police.Couleur, 0x808080u);
    EXPECT_TRUE(c0.Contient(t.Rect.Left, t.Rect.Top)) << t.Rect.Left << "," << t.Rect.Top;
  }
  // Two halves of 50 x 60, the font of 11 pixels: 50 div 22 = 2 copies a half.
  EXPECT_EQ(textes.size(), 4u);
  const auto remplis = Operations(TOperationImp::Remplir);
  ASSERT_EQ(remplis.size(), 2u);  // the two halves of the second place
  const TRect c1 = Cellule(1);
  for (const TOperationImp& r : remplis) EXPECT_EQ(r.Couleur, CouleurPriorite1Imp);
  // The halves meet at Left + 50 without overlapping, as a rectangle's right edge is excluded.
  EXPECT_EQ(remplis[0].Rect, (TRect{c1.Left, c1.Top, c1.Left + 50, c1.Bottom}));
  EXPECT_EQ(remplis[1].Rect, (TRect{c1.Left + 50, c1.Top, c1.Right, c1.Bottom}));
  EXPECT_TRUE(Operations(TOperationImp::Ligne).empty());
}

TEST_F(MarquesDessinees, UneSeuleMoitieEtMarquesNonDemandees) {
  MarquerDepuisDisponibilite(*matrice->Element(0, 0), 3, true, 2);
  // The "-" is in the matrix, but the mask set next lacks its bit. The option filters at drawing
  // time and leaves the marks alone.
  MarquerDepuisDisponibilite(*matrice->Element(0, 1), 2, true, 1);
  Options().RenduGrille->Disponibilites = MarquePriorite1;  // no symbol asked
  imprimable->DessinerDisponibilites(true, 1, *matrice, *bloc);
  EXPECT_TRUE(Operations(TOperationImp::Texte).empty());
  const auto remplis = Operations(TOperationImp::Remplir);
  ASSERT_EQ(remplis.size(), 1u);
  const TRect c0 = Cellule(0);
  // With bands in columns a cell is cut into left and right, so half 2 is the right one. Half 0
  // gives back the whole cell, as the last check shows.
  EXPECT_EQ(remplis[0].Rect, (TRect{c0.Left + 50, c0.Top, c0.Right, c0.Bottom}));
  // Bands along the rows: half 1 is the top half.
  EXPECT_EQ(TImprimableGrilleZOK::DemiCellule(false, 1, {0, 0, 100, 60}), (TRect{0, 0, 100, 30}));
  EXPECT_EQ(TImprimableGrilleZOK::DemiCellule(false, 2, {0, 0, 100, 60}), (TRect{0, 30, 100, 60}));
  EXPECT_EQ(TImprimableGrilleZOK::DemiCellule(true, 0, {0, 0, 100, 60}), (TRect{0, 0, 100, 60}));
}

TEST_F(MarquesDessinees, DemiJourneesFermeesHachureesEnLignesQuiSeRejoignent) {
  for (std::int32_t p : {1, 2}) matrice->Element(0, p)->Marquer(GenreMarqueFerme, 0, true);
  MarquerDepuisDisponibilite(*matrice->Element(0, 1), 2, true, 0);  // hatched: no symbol
  imprimable->DessinerDisponibilites(true, 1, *matrice, *bloc);
  EXPECT_TRUE(Operations(TOperationImp::Texte).empty());
  const auto lignes = Operations(TOperationImp::Ligne);
  ASSERT_FALSE(lignes.empty());
  // Cells of 100 x 60: pitch 100 / 2 = 50 (100 / 3 is below 40 pixels).
  EXPECT_EQ(imprimable->PasHachures(100), 50);
  const TRect c1 = Cellule(1), c2 = Cellule(2);
  std::vector<std::int32_t> fins1, debuts2;
  // Left and Top hold a line's starting point, not the corner of an ordered box. Since x + y is
  // constant along a line, their sum identifies it: two segments with equal sums lie on the same
  // diagonal.
  for (const TOperationImp& l : lignes) {
    EXPECT_EQ(l.Stylo.Couleur, 0u);
    // Every line lies on x + y = k x 50 of the page.
    EXPECT_EQ((l.Rect.Left + l.Rect.Top) % 50, 0);
    const bool dans1 = c1.Contient(l.Rect.Left, l.Rect.Top), dans2 = c2.Contient(l.Rect.Left, l.Rect.Top);
    EXPECT_TRUE(dans1 || dans2);
    // Places run down the rows: the second cell is under the first. A line starts at its
    // upper right and ends (excluded) past its lower left.
    if (dans1 && l.Rect.Bottom == c1.Bottom) fins1.push_back(l.Rect.Left + l.Rect.Top);
    if (dans2 && l.Rect.Top == c2.Top) debuts2.push_back(l.Rect.Left + l.Rect.Top);
  }
  // The cells must touch for the comparison of sums to mean that the lines join.
  ASSERT_EQ(c2.Top, c1.Bottom);
  // The lines leaving the first cell by its lower edge go on in the second.
  ASSERT_FALSE(fins1.empty());
  // Checked in one direction only, since the second cell may also have lines that start on its
  // right edge.
  for (std::int32_t s : fins1) EXPECT_NE(std::ranges::find(debuts2, s), debuts2.end()) << s;

  // The second pass draws the hatching alone; without its bit nothing.
  const std::size_t avant = page->Operations().size();
  imprimable->DessinerDisponibilites(true, 0, *matrice, *bloc);
  EXPECT_EQ(page->Operations().size() - avant, lignes.size());
  // 0x77 without 0x40, the hatching bit.
  Options().RenduGrille->Disponibilites = 0x37;
  const std::size_t apres = page->Operations().size();
  imprimable->DessinerDisponibilites(true, 0, *matrice, *bloc);
  EXPECT_EQ(page->Operations().size(), apres);

  // The phase comes from the block's corner, wherever the block stands on the page.
  auto autre = essai::PageUnitaire();
  // Pitch 50 and phase 10. In this rectangle x + y runs from 33 to just under 193, so the lines
  // fall on the sums 60, 110 and 160.
  TImprimableGrilleZOK::Hachurer(*autre, {13, 20, 113, 80}, 50, 10);
  ASSERT_FALSE(autre->Operations().empty());
  for (const TOperationImp& l : autre->Operations()) EXPECT_EQ((l.Rect.Left + l.Rect.Top - 10) % 50, 0);
}

TEST_F(MarquesDessinees, LegendeDesPriorites) {
  Options().RenduGrille->Disponibilites = MarquePriorite1;
  TRect mesure{10, 100, 790, 130};
  // The measuring call draws nothing but moves Left past the legend exactly as the drawing call
  // does. A caller can thus reserve the width first.
  imprimable->DessinerLegendePriorites(*page, mesure, true);
  EXPECT_TRUE(page->Operations().empty());
  TRect r{10, 100, 790, 130};
  imprimable->DessinerLegendePriorites(*page, r, false);
  EXPECT_EQ(r.Left, mesure.Left);
  EXPECT_GT(r.Left, 10);
  const auto remplis = Operations(TOperationImp::Remplir);
  ASSERT_EQ(remplis.size(), 1u);
  EXPECT_EQ(remplis[0].Couleur, CouleurPriorite1Imp);
  const auto textes = Operations(TOperationImp::Texte);
  ASSERT_EQ(textes.size(), 2u);
  EXPECT_EQ(textes[0].Chaine, "Plages de remplacement :");
  EXPECT_EQ(textes[1].Chaine, " Priorité 1");
  // The label starts at or after the right edge of its coloured square, so the fill never covers
  // the text.
  EXPECT_GE(textes[1].Rect.Left, remplis[0].Rect.Right);
  // A narrow rectangle: the edge stops at its right.
  TRect etroit{10, 100, 20, 130};
  Options().RenduGrille->Disponibilites = MarquePriorite1 | MarquePriorite2;
  imprimable->DessinerLegendePriorites(*page, etroit, false);
  EXPECT_EQ(etroit.Left, 20);
}

TEST_F(MarquesDessinees, PolicesAligneesSurLaPrincipaleEtTitreDePage) {
  TOptionsImprimableGrilleZOK& o = Options();
  o.Police = TPoliceImpression(12, 6, "Verdana");
  imprimable->AppliquerPolices();
  EXPECT_EQ(o.PoliceHoraires.TailleSouhaitee, 11);
  EXPECT_EQ(o.PoliceHoraires.TailleMin, 4);
  // The main font's name reaches five fonts, including the footer's, which belongs to the report's
  // options and not to the printable's.
  for (const TPoliceImpression* p : {&o.RenduTitre.Police, &o.PoliceCommentaire, &rapport->Options().PolicePied,
                                     &o.PoliceHoraires, &o.PoliceTranches})
    EXPECT_EQ(p->Nom, "Verdana");
  // Applied again on the same options with a smaller main font: the hour font stood at 11 and 4,
  // and now comes down to 8 and 3 with it.
  o.Police = TPoliceImpression(8, 3, "Arial");
  imprimable->AppliquerPolices();
  EXPECT_EQ(o.PoliceHoraires.TailleSouhaitee, 8);
  EXPECT_EQ(o.PoliceHoraires.TailleMin, 3);

  std::vector<std::string> lignes;
  // A title made of spaces counts as no title and adds no heading line.
  imprimable->SetTitrePage("   ");
  imprimable->LignesEnTetePage(lignes);
  EXPECT_TRUE(lignes.empty());
  imprimable->SetTitrePage("Emplois du temps");
  imprimable->LignesEnTetePage(lignes);
  EXPECT_EQ(lignes, (std::vector<std::string>{"Emplois du temps"}));
}

TEST_F(MarquesDessinees, VuesTypeesDuRapport) {
  // Addresses are compared because the views must give the report's own objects, so that a change
  // made through them is seen by the printable.
  EXPECT_EQ(&TRapportGrilleZOK::GetImprimableGrille(*rapport), imprimable);
  EXPECT_EQ(&TRapportGrilleZOK::GetOptionsGrilleZOK(*rapport), &Options());
  EXPECT_EQ(&TRapportGrilleZOK::GetRenduGrille(*rapport), Options().RenduGrille.get());
  EXPECT_NO_THROW((void)TRapportGrilleZOK::GetSources<SourcesMarquesEssai>(*rapport));
  EXPECT_THROW((void)TRapportGrilleZOK::GetSources<TSourcesGrillesEssaiAutre>(*rapport), platform::EConversionInvalide);
  // From here the options are of the base type: the general view still works, the derived one
  // throws. The fixture's Options() is no longer valid.
  imprimable->SetOptions(CreerPossede<TOptionsImprimableGrille>());
  EXPECT_NO_THROW((void)TRapportGrilleZOK::GetOptionsGrille(*rapport));
  EXPECT_THROW((void)TRapportGrilleZOK::GetOptionsGrilleZOK(*rapport), platform::EConversionInvalide);
  TContexteImpression autre;
  // A report without a printable throws the same conversion error instead of giving a null result.
  TRapport vide(autre);
  EXPECT_THROW((void)TRapportGrilleZOK::GetImprimableGrille(vide), platform::EConversionInvalide);
  EXPECT_THROW((void)TRapportGrilleZOK::GetOptions(vide), platform::EConversionInvalide);
}

TEST(MessageGrille, OptionsIncompatibles) {
  std::vector<std::pair<std::string, std::string>> boites;
  // Stands in for the display of the box, recording text and title so the number of boxes can be
  // counted.
  const TAfficherMessageImp afficher = [&](const std::string& t, const std::string& titre) { boites.emplace_back(t, titre); };
  TMessageGrille::AfficherOptionsIncompatibles(0, afficher);
  EXPECT_TRUE(boites.empty());
  // Three bits give two lines, so bits and lines do not pair one to one. The text ends without a
  // line break.
  TMessageGrille::AfficherOptionsIncompatibles(0x01 | 0x04 | 0x20, afficher);
  ASSERT_EQ(boites.size(), 1u);
  EXPECT_EQ(boites[0].first,
            "Les options choisies suspendent :\n  - les renvois sous chaque grille\n  - le regroupement des cours");
  EXPECT_EQ(boites[0].second, "Options incompatibles");
  TMessageGrille::AfficherOptionsIncompatibles(0x80, afficher);  // no line, the box all the same
  ASSERT_EQ(boites.size(), 2u);
  EXPECT_EQ(boites[1].first, "Les options choisies suspendent :\n");
}

}  // namespace
}  // namespace brevanor
