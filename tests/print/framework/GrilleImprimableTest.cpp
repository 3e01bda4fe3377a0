#include "print/framework/GrilleImprimable.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "OutilsGrilleImprimable.h"
#include "print/framework/GrillesPubliees.h"

namespace brevanor {
namespace {

using essai::CoursGrille;
using essai::TGrilleEssai;

TEST(ColonnesImprimableGrille, PositionsWidthsAndTheDivisor) {
  TColonnesImprimableGrille c;
  c.LargeurGauche = 100, c.LargeurDroite = 50;
  c.SetLargeurDisponible(850);
  c.SetNombre(7, 5);  // 5 tranches at the width of 7
  EXPECT_EQ(c.NombreColonnes(), 5);
  EXPECT_EQ(c.LargeurTranche, 100);
  const std::vector<std::pair<std::int32_t, std::int32_t>> positions{{-3, 0}, {0, 0},   {1, 100}, {3, 300},
                                                                     {6, 600}, {7, 600}, {8, 650}};
  for (const auto& [col, x] : positions) EXPECT_EQ(c.PositionColonne(col), x) << col;
  EXPECT_EQ(c.LargeurColonne(0), 100);
  EXPECT_EQ(c.LargeurColonne(5), 100);
  EXPECT_EQ(c.LargeurColonne(7), 50);
  c.SetNombre(4, 0);
  EXPECT_EQ(c.NombreColonnes(), 4);
  EXPECT_EQ(c.LargeurTranche, 175);
  c.NbColonnes = 0;
  c.SetLargeurDisponible(150);  // at least one column
  EXPECT_EQ(c.NombreColonnes(), 1);
  EXPECT_EQ(c.LargeurTranche, 0);
}

class ImprimableGrille : public ::testing::Test {
 protected:
  ImprimableGrille() {
    contexte.AfficherMessage = [this](const std::string& t, const std::string&) { messages.push_back(t); };
    rapport = CreerPossede<TRapport>(contexte);
    essai::CorpsEntier(rapport->Options());
    cible = CreerPossede<essai::TCibleGrilleEssai>(rapport.get());
    rapport->SetCible(cible.get(), 3);
  }
  essai::TImprimableGrilleEssai2& Imprimable(std::vector<TGrilleEssai> grilles) {
    auto* i = Creer<essai::TImprimableGrilleEssai2>(*rapport, std::move(grilles));  // freed by the report
    essai::OptionsEssai(i->Options());
    return *i;
  }
  static std::vector<TGrilleEssai> Grilles(std::int32_t n) {
    std::vector<TGrilleEssai> g;
    for (std::int32_t i = 0; i < n; ++i) g.push_back({"Grille " + std::to_string(i + 1), {CoursGrille(1, 1, 2, 2)}, {}});
    return g;
  }
  bool Preparer() {
    bool traite = false;
    return essai::PreparerRapport(*rapport, traite);
  }
  std::vector<std::string> Textes(std::int32_t page) const {
    std::vector<std::string> t;
    for (const auto& o : rapport->GetPage(page)->Operations())
      if (o.Genre == TOperationImp::Texte) t.push_back(o.Chaine);
    return t;
  }
  // The reference blocks' titles, in bold.
  std::int32_t TitresGras() const {
    std::int32_t n = 0;
    for (std::int32_t p = 1; p <= rapport->NombrePages(); ++p)
      for (const auto& o : rapport->GetPage(p)->Operations())
        n += o.Genre == TOperationImp::Texte && o.Police.Gras && o.Chaine.rfind("Grille", 0) == 0 ? 1 : 0;
    return n;
  }
  static bool Contient(const std::vector<std::string>& t, const std::string& s) {
    return std::find(t.begin(), t.end(), s) != t.end();
  }
  TContexteImpression contexte;
  std::vector<std::string> messages;
  TPossede<TRapport> rapport;
  TPossede<essai::TCibleGrilleEssai> cible;
};

TEST_F(ImprimableGrille, GridsPerPageOptimisedForTheLastPage) {
  for (const bool optimiser : {true, false}) {
    SCOPED_TRACE(optimiser);
    rapport = CreerPossede<TRapport>(contexte);
    essai::CorpsEntier(rapport->Options());
    cible = CreerPossede<essai::TCibleGrilleEssai>(rapport.get());
    rapport->SetCible(cible.get(), 3);
    auto& g = Imprimable(Grilles(7));
    g.Options().NbGrillesMaxParPage = 4;
    g.Options().OptimiserNbGrillesParPage = optimiser;
    ASSERT_TRUE(Preparer()) << (messages.empty() ? "" : messages.back());
    ASSERT_EQ(rapport->NombrePages(), 2);
    ASSERT_EQ(g.Blocs.size(), 7u);
    // Gutters of 1 cm: 2 x 2 cells of 450 x 450; 3 in portrait are 1 x 3 of 1000 x 266.
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(g.Blocs[i].Rect.Largeur(), 450) << i;
    for (std::size_t i = 4; i < 7; ++i) {
      EXPECT_EQ(g.Blocs[i].Page, 2);
      EXPECT_EQ(g.Blocs[i].Rect.Largeur(), optimiser ? 1000 : 450) << i;
      EXPECT_EQ(g.Blocs[i].Rect.Hauteur(), optimiser ? 266 : 450) << i;
    }
    EXPECT_EQ(g.SourcesEssai().Pages, (std::vector<std::int32_t>{1, 1, 1, 1, 2, 2, 2}));
  }
}

TEST_F(ImprimableGrille, EachResourceStartsAPageWhenAsked) {
  for (const bool optimiser : {false, true}) {
    SCOPED_TRACE(optimiser);
    rapport = CreerPossede<TRapport>(contexte);
    essai::CorpsEntier(rapport->Options());
    cible = CreerPossede<essai::TCibleGrilleEssai>(rapport.get());
    rapport->SetCible(cible.get(), 3);
    auto grilles = Grilles(4);
    grilles[2].Groupe = grilles[3].Groupe = 1;
    auto& g = Imprimable(grilles);
    g.Options().NbGrillesMaxParPage = 4;
    g.Options().AutoriserSautPageAnticipe = true;
    g.Options().OptimiserNbGrillesParPage = optimiser;
    ASSERT_TRUE(Preparer());
    EXPECT_EQ(g.SourcesEssai().Pages, (std::vector<std::int32_t>{1, 1, 2, 2}));
    // Portrait: 2 grids are 1 x 2 blocks of 1000 x 450.
    EXPECT_EQ(g.Blocs.at(2).Rect.Largeur(), optimiser ? 1000 : 450);
  }
}

TEST_F(ImprimableGrille, GridOptionsReadFromTheirNestedBagFirstWhenThere) {
  auto& g = Imprimable(Grilles(1));
  TPossede<TProprietes> possede = CreerPossede<TProprietes>();
  TProprietes& sac = *possede;
  g.Options().NbGrillesMaxParPage = 6;
  g.EcrireOptions(sac);
  g.Options().NbGrillesMaxParPage = 2;
  g.LireOptions(sac);  // no "OptionsGrille": only the printable's node
  EXPECT_EQ(g.Options().NbGrillesMaxParPage, 6);
  sac.Modifier("OptionsGrille", ValeurPropProprietes(CreerPossede<TProprietes>()));
  g.Options().NbGrillesMaxParPage = 9, g.Options().PiedGrilles = "Pied";
  g.Options().EcrireProprietes(*sac.Lire("OptionsGrille").Proprietes());
  g.Options().NbGrillesMaxParPage = 2, g.Options().PiedGrilles.clear();
  g.LireOptions(sac);
  EXPECT_EQ(g.Options().NbGrillesMaxParPage, 6);  // the printable's node is read last
  EXPECT_EQ(g.Options().PiedGrilles, "");
}

TEST_F(ImprimableGrille, EmptyGridsLeaveNoHole) {
  auto grilles = Grilles(3);
  grilles[1].Cours.clear();
  auto& g = Imprimable(grilles);
  g.Options().NbGrillesMaxParPage = 2;
  g.Options().IgnorerGrillesVides = true;
  ASSERT_TRUE(Preparer());
  std::vector<std::pair<std::uint32_t, TRect>> dessines;
  for (const auto& b : g.Blocs)
    if (b.Dessine) dessines.push_back({b.Grille, b.Rect});
  ASSERT_EQ(dessines.size(), 2u);
  EXPECT_EQ(dessines[0].first, 0u);
  EXPECT_EQ(dessines[1].first, 2u);
  EXPECT_NE(dessines[0].second, dessines[1].second);  // the third grid took the second block
  EXPECT_EQ(rapport->NombrePages(), 1);
}

TEST_F(ImprimableGrille, ReferencesTriedUnderTheGridThenGatheredInABlock) {
  TGrilleEssai grille{"Grille longue", {}, {}};
  for (std::uint32_t i = 0; i < 5; ++i) {
    grille.Cours.push_back(CoursGrille(i + 1, static_cast<std::int32_t>(i), 1, 2));
    grille.Textes.push_back(std::string(600, static_cast<char>('a' + i)));  // wider than any cell
  }
  auto& g = Imprimable({grille});
  g.Options().GestionRenvois = 1;
  g.Options().PiedGrilles = "Pied de page";
  ASSERT_TRUE(Preparer()) << (messages.empty() ? "" : messages.back());
  // p = 3 - 1 footer line: attempts with 0, 1 and 2 lines, then one without: 1 + 4 titles.
  EXPECT_EQ(g.TitresDessines, 5);
  const auto t = Textes(1);
  for (int n = 1; n <= 5; ++n) EXPECT_TRUE(Contient(t, "(" + std::to_string(n) + ")")) << n;
  EXPECT_TRUE(Contient(t, "Pied de page"));
  // The reference block after the grid: the title, then each reference's number and text.
  std::vector<std::string> tout;
  for (std::int32_t p = 1; p <= rapport->NombrePages(); ++p)
    for (const auto& s : Textes(p)) tout.push_back(s);
  EXPECT_EQ(TitresGras(), 1);  // the reference block's title
  EXPECT_TRUE(Contient(tout, "(5) "));
  EXPECT_TRUE(std::any_of(tout.begin(), tout.end(), [](const std::string& s) { return s.find("eeee") != std::string::npos; }));
  EXPECT_FALSE(g.ARenvois());
}

TEST_F(ImprimableGrille, ReferencesThatFitStayUnderTheGrid) {
  TGrilleEssai grille{"Grille courte", {CoursGrille(1, 0, 1, 2)}, {std::string(300, 'x')}};
  auto& g = Imprimable({grille});
  g.Options().GestionRenvois = 1;
  ASSERT_TRUE(Preparer());
  EXPECT_EQ(g.TitresDessines, 3);  // the title, the attempt without a line and the one with one line
  EXPECT_EQ(rapport->NombrePages(), 1);
  const auto t = Textes(1);
  EXPECT_TRUE(Contient(t, "(1)"));
  EXPECT_EQ(TitresGras(), 0);  // no reference block
}

TEST_F(ImprimableGrille, LongReferencesContinueInTheNextBlock) {
  TGrilleEssai grille{"Suite", {}, {}};
  for (std::uint32_t i = 0; i < 40; ++i) {
    grille.Cours.push_back(CoursGrille(i + 1, static_cast<std::int32_t>(i % 5), i / 5, 1));
    grille.Textes.push_back("T" + std::to_string(i) + std::string(300, 'z'));
  }
  auto& g = Imprimable({grille});
  g.Options().GestionRenvois = 2;
  ASSERT_TRUE(Preparer()) << (messages.empty() ? "" : messages.back());
  ASSERT_GE(rapport->NombrePages(), 3);
  bool suite = false;
  for (std::int32_t p = 3; p <= rapport->NombrePages(); ++p)
    for (const auto& s : Textes(p)) suite = suite || s == "Suite (suite)";
  EXPECT_TRUE(suite);
  EXPECT_FALSE(g.ARenvois());
}

// The frame of one grid on a page of its own.
class CadreGrille : public ImprimableGrille {
 protected:
  const TPageEnregistree& Imprimer(std::vector<TypeCoursDansGrille> cours, void (*reglage)(TOptionsImprimableGrille&)) {
    return ImprimerGrille(TGrilleEssai{"Cadre", std::move(cours), {}}, reglage);
  }
  const TPageEnregistree& ImprimerGrille(TGrilleEssai grille, void (*reglage)(TOptionsImprimableGrille&)) {
    grille_ = &Imprimable({std::move(grille)});
    reglage(grille_->Options());
    EXPECT_TRUE(Preparer()) << (messages.empty() ? "" : messages.back());
    return *rapport->GetPage(1);
  }
  // The horizontal lines over the grid's whole width.
  std::vector<std::int32_t> LignesTravers(const TPageEnregistree& p) const {
    std::vector<std::int32_t> y;
    const TRect b = grille_->Blocs.at(0).Rect;
    for (const auto& o : p.Operations())
      if (o.Genre == TOperationImp::Ligne && o.Rect.Top == o.Rect.Bottom && o.Rect.Left == b.Left + 100 &&
          o.Rect.Right > b.Left + 900)
        y.push_back(o.Rect.Top);
    return y;
  }
  essai::TImprimableGrilleEssai2* grille_ = nullptr;
};

TEST_F(CadreGrille, StepLinesOnlyAtSequencesWhenAsked) {
  struct TCas {
    const char* Nom;
    bool Quadriller;
    std::int32_t Pas;
    std::size_t Lignes;
  };
  for (const TCas& c : {TCas{"without background lines", false, 2, 2}, TCas{"every 2 steps", true, 2, 6},
                        TCas{"sequence length 0", true, 0, 2}}) {
    SCOPED_TRACE(c.Nom);
    static bool quadriller;
    static std::int32_t pas;
    quadriller = c.Quadriller, pas = c.Pas;
    rapport = CreerPossede<TRapport>(contexte);
    essai::CorpsEntier(rapport->Options());
    cible = CreerPossede<essai::TCibleGrilleEssai>(rapport.get());
    rapport->SetCible(cible.get(), 3);
    const auto& p = Imprimer({CoursGrille(1, 0, 0, 10)}, [](TOptionsImprimableGrille& o) {
      o.RenduGrille->QuadrillerFond = quadriller, o.RenduGrille->PasParSequence = pas;
      o.HorairesAffiches = 2;
    });
    EXPECT_EQ(LignesTravers(p).size(), c.Lignes);
  }
}

TEST_F(CadreGrille, CourseCellAtItsRowsAndColumn) {
  const auto& p = Imprimer({CoursGrille(1, 2, 3, 2)}, [](TOptionsImprimableGrille&) {});
  // Block 1000 x 1000, title 30, header line round(1.2 x 25) = 30; 1 cm of labels, 5 columns of 180;
  // rows of (1000 - 60) / 10 = 94.
  const TRect attendu{100 + 2 * 180, 60 + 3 * 94, 100 + 3 * 180, 60 + 5 * 94};
  bool trouve = false;
  for (const auto& o : p.Operations()) {
    if (o.Genre == TOperationImp::Remplir && o.Couleur == essai::FondCoursEssai) trouve = trouve || o.Rect == attendu;
  }
  EXPECT_TRUE(trouve);
  EXPECT_TRUE(Contient(Textes(1), "Maths"));
  EXPECT_TRUE(Contient(Textes(1), "Mercredi"));
}

TEST_F(CadreGrille, GridWithoutPositionShowsNoCourseUpwardsInSilver) {
  const auto& p = Imprimer({}, [](TOptionsImprimableGrille& o) { o.RenduGrille->SeulementHorairesUtiles = o.RenduGrille->SansHoraireSiAucunCours = true; });
  std::int32_t n = 0;
  for (const auto& o : p.Operations())
    if (o.Genre == TOperationImp::Texte && o.Chaine == "Aucun cours") {
      ++n;
      EXPECT_EQ(o.Police.Couleur, 0xC0C0C0u);
      EXPECT_EQ(o.Police.Orientation, 900);
    }
  EXPECT_EQ(n, 5);
}

TEST_F(CadreGrille, NarrowLabelShowsADash) {
  Imprimer({CoursGrille(1, 0, 0, 10)}, [](TOptionsImprimableGrille& o) {
    o.HorairesAffiches = 0;  // one label in each row of 94 pixels
    o.PoliceHoraires.TailleSouhaitee = o.PoliceHoraires.TailleMin = 30;  // 106 pixels
  });
  const auto t = Textes(1);
  EXPECT_EQ(std::count(t.begin(), t.end(), " - "), 11);  // ten starts and the last end
  EXPECT_FALSE(Contient(t, "9h"));
}

// The texts drawn, by their text (the first one drawn).
const essai::TTexteDessine* Trouver(const std::vector<essai::TTexteDessine>& t, const std::string& s) {
  const auto i = std::find_if(t.begin(), t.end(), [&](const essai::TTexteDessine& d) { return d.Texte == s; });
  return i == t.end() ? nullptr : &*i;
}
bool AvecLigne(const TPageEnregistree& p, const TRect& r) {
  return std::any_of(p.Operations().begin(), p.Operations().end(),
                     [&](const TOperationImp& o) { return o.Genre == TOperationImp::Ligne && o.Rect == r; });
}

TEST_F(CadreGrille, LabelsMoveToANeighbourWhereTheyStandHigher) {
  // Boundaries at 8h (start), 12h (start) and 13h (end): segments rows 0-3 (8h), row 4 (12h and
  // 13h), rows 5-9 (the last end, 18h). A row of 94 pixels cannot hold a 106-pixel label.
  TGrilleEssai g{"Cadre", {CoursGrille(1, 0, 0, 10)}, {}};
  g.Bornes = {{0, 4}, {4}};
  const auto& p = ImprimerGrille(g, [](TOptionsImprimableGrille& o) {
    o.HorairesAffiches = 0;
    o.PoliceHoraires.TailleSouhaitee = 30;  // 106 pixels
  });
  const auto t = essai::TextesDessines(p);
  // Grid from 60 (title 30, headers 30), rows of 94; the gap g is 1 pixel. 12h goes to the end
  // of the first segment (its lower half, rows 0-3), 13h to the start of the last (upper half).
  const auto* douze = Trouver(t, "12h");
  const auto* treize = Trouver(t, "13h");
  ASSERT_NE(douze, nullptr);
  ASSERT_NE(treize, nullptr);
  EXPECT_EQ(douze->Y, 60 + 4 * 94 - 1 - 106);
  EXPECT_EQ(treize->Y, 60 + 5 * 94 + 1);
  for (const auto* d : {douze, treize, Trouver(t, "8h"), Trouver(t, "18h")}) {
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->Hauteur, 106);
  }
  EXPECT_EQ(Trouver(t, " - "), nullptr);
}

TEST_F(CadreGrille, StepsAcrossLabelRowAndDayBandsAboveOrBelow) {
  // Five days of ten steps across, extremes of each day; five tranche rows. Label column 8
  // (the widest name, one unit a character), 50 columns of 19; header lines of 30.
  struct TCas {
    const char* Nom;
    std::uint8_t Place;
    std::int32_t HautBande, BasBande, HautLibelles, YNom, YLibelle;
  };
  for (const TCas& k : {TCas{"above", PlaceAvantGrille, 30, 1000, 60, 30, 90 - 25},
                        TCas{"below", PlaceApresGrille, 970, 1000, 940, 1000 - 25, 940}}) {
    SCOPED_TRACE(k.Nom);
    rapport = CreerPossede<TRapport>(contexte);
    essai::CorpsEntier(rapport->Options());
    cible = CreerPossede<essai::TCibleGrilleEssai>(rapport.get());
    rapport->SetCible(cible.get(), 3);
    static std::uint8_t place;
    place = k.Place;
    TGrilleEssai g{"Cadre", {CoursGrille(1, 0, 12, 3)}, {}};
    g.PasParJour = 10;
    const auto& p = ImprimerGrille(g, [](TOptionsImprimableGrille& o) {
      o.RenduGrille->HorairesEnLignes = false;
      o.PositionsHoraire = place;
      o.HorairesAffiches = 1;
    });
    ASSERT_EQ(grille_->BandesJours.size(), 5u);
    const auto t = essai::TextesDessines(p);
    const std::int32_t epaisseur = grille_->Options().RenduGrille->GetEpaisseurJours(*contexte.Convertisseur);
    for (std::int32_t j = 0; j < 5; ++j) {
      SCOPED_TRACE(j);
      const std::int32_t gauche = 8 + j * 190, droite = gauche + 190;
      EXPECT_EQ(grille_->BandesJours[static_cast<std::size_t>(j)].Rect, (TRect{gauche, k.HautBande, droite, k.BasBande}));
      // The band outlined in the days' pen, its name at its top or bottom.
      bool cadre = false;
      for (const auto& o : p.Operations())
        cadre = cadre || (o.Genre == TOperationImp::Ligne && o.Rect == TRect{gauche, k.HautBande, droite, k.HautBande} &&
                          o.Stylo.Epaisseur == epaisseur);
      EXPECT_TRUE(cadre);
      std::int32_t noms = 0, debuts = 0, fins = 0;
      for (const auto& d : t) {
        noms += d.Texte == essai::JoursEssai[j] && d.Y == k.YNom ? 1 : 0;
        // Each day's first start at its left and last end at its right, toward the grid.
        debuts += d.Texte == "8h" && d.X == gauche && d.Y == k.YLibelle ? 1 : 0;
        fins += d.Texte == "18h" && d.X == droite - 3 && d.Y == k.YLibelle ? 1 : 0;
      }
      EXPECT_EQ(noms, 1);
      EXPECT_EQ(debuts, 1);
      EXPECT_EQ(fins, 1);
      // The day's left side in the label row.
      EXPECT_TRUE(AvecLigne(p, {gauche, k.HautLibelles + 30, gauche, k.HautLibelles})) << gauche;
    }
    // The course in its tranche row, in its columns (day 1, steps 2 to 4).
    const std::int32_t grille = k.Place == PlaceAvantGrille ? 90 : 30, rangee = (1000 - 90) / 5;
    bool cours = false;
    for (const auto& o : p.Operations())
      cours = cours || (o.Genre == TOperationImp::Remplir && o.Couleur == essai::FondCoursEssai &&
                        o.Rect == TRect{8 + 12 * 19, grille, 8 + 15 * 19, grille + rangee});
    EXPECT_TRUE(cours);
  }
}

TEST_F(CadreGrille, StartLabelsAcrossClimbALevelPerNarrowSegment) {
  // Ten columns of 1 pixel (the label column takes 9.9 cm): every start label is wider than
  // its cell, so each climbs one level, up to 3.
  const auto& p = Imprimer({CoursGrille(1, 0, 0, 10)}, [](TOptionsImprimableGrille& o) {
    o.RenduGrille->HorairesEnLignes = false;
    o.HorairesAffiches = 0;
    o.LargeurMaxTranche = 9.9;
    o.NbLignesMaxLibelles = 3;
    o.PoliceHoraires.TailleMin = o.PoliceHoraires.TailleSouhaitee;  // 25 pixels
  });
  // The row grows from 30 by tenths until 3 lines of 25 and 2 gaps of 1 fit: 79.
  const auto t = essai::TextesDessines(p);
  const std::int32_t h = 79;
  const std::vector<std::pair<const char*, std::int32_t>> niveaux{
      {"8h", 30}, {"9h", 30 + h / 3}, {"10h", 30 + 2 * h / 3}, {"11h", 30 + 2 * h / 3}};
  for (const auto& [texte, y] : niveaux) {
    const auto* d = Trouver(t, texte);
    ASSERT_NE(d, nullptr) << texte;
    EXPECT_EQ(d->Y, y) << texte;
  }
  // The second segment's left side from its level down to the grid.
  EXPECT_TRUE(AvecLigne(p, {990 + 1, 30 + h / 3, 990 + 1, 30 + h + 1}));
  // The grid starts under the grown row.
  bool grille = false;
  for (const auto& o : p.Operations())
    grille = grille || (o.Genre == TOperationImp::Ligne && o.Rect.Top == 30 + h && o.Rect.Bottom == 30 + h &&
                        o.Rect.Left == 990);
  EXPECT_TRUE(grille);
}

TEST_F(CadreGrille, SequenceLabelsAcrossOnlyOnFullSequences) {
  // Sequences of 4 from the afternoon at step 6: 0-3 (S0), 4-5 cut short, 6-9 (S1). Label
  // column 8, ten columns of 99, the label row 30 to 60 under the title.
  const auto& p = Imprimer({CoursGrille(1, 0, 0, 10)}, [](TOptionsImprimableGrille& o) {
    o.RenduGrille->HorairesEnLignes = false;
    o.HorairesAffiches = 2;
    o.RenduGrille->PasParSequence = 4, o.RenduGrille->DebutApresMidi = 6;
    o.RenduGrille->SequencesDepuisApresMidi = true;
  });
  std::vector<essai::TTexteDessine> sequences;
  for (const auto& d : essai::TextesDessines(p))
    if (d.Texte.rfind("S", 0) == 0) sequences.push_back(d);
  EXPECT_EQ(sequences, (std::vector<essai::TTexteDessine>{{"S0", (8 + 404 - 2) / 2, 31, 25}, {"S1", (602 + 998 - 2) / 2, 31, 25}}));
  // Each cell's left side (drawn upwards) and right side (downwards).
  for (const std::int32_t x : {8, 8 + 4 * 99, 8 + 6 * 99}) EXPECT_TRUE(AvecLigne(p, {x, 60, x, 30})) << x;
  for (const std::int32_t x : {8 + 4 * 99, 8 + 6 * 99, 998}) EXPECT_TRUE(AvecLigne(p, {x, 30, x, 60})) << x;
}

TEST_F(CadreGrille, ReferenceTextPastTheBlocksLastLineIsClipped) {
  // One reference of 80 pieces, each a line of its own: more lines than a page holds.
  std::string texte = "Debut";
  for (int i = 0; i < 80; ++i) texte += "|" + std::string(900, static_cast<char>('a' + i % 26));
  TGrilleEssai g{"Cadre", {CoursGrille(1, 0, 0, 1)}, {texte}};
  ImprimerGrille(g, [](TOptionsImprimableGrille& o) { o.GestionRenvois = 2; });
  ASSERT_EQ(rapport->NombrePages(), 2);
  const std::int32_t ligne = grille_->Options().HauteurLigne(*contexte.Convertisseur);
  const std::int32_t bas = 1000 / ligne * ligne;  // the last whole line's bottom
  ASSERT_LT(bas, 1000);
  std::int32_t passes = 0, textes = 0;
  for (const auto& o : rapport->GetPage(2)->Operations()) {
    if (o.Genre != TOperationImp::Texte) continue;
    ++textes;
    EXPECT_TRUE(o.Decoupe) << o.Chaine;
    EXPECT_LE(o.Clip.Bottom, bas) << o.Chaine;
    passes += o.Rect.Top >= bas ? 1 : 0;
  }
  EXPECT_GT(textes, 10);
  EXPECT_GT(passes, 0);  // drawn on, and clipped away
  EXPECT_FALSE(grille_->ARenvois());
}

TEST_F(CadreGrille, LayoutTraceOutlineIsDashDotAfterTheAttemptsFill) {
  rapport->Options().TraceDebug = true;
  const auto& p = Imprimer({CoursGrille(1, 0, 0, 2)}, [](TOptionsImprimableGrille&) {});
  const TRect b = grille_->Blocs.at(0).Rect;
  const auto& o = p.Operations();
  std::size_t remplissage = 0, cadre = 0;
  for (std::size_t i = 0; i < o.size(); ++i) {
    if (o[i].Genre == TOperationImp::Remplir && o[i].Couleur == 0xFFFFFF && o[i].Rect.Left == b.Left &&
        o[i].Rect.Top == b.Top)
      remplissage = i;
    if (o[i].Genre == TOperationImp::Ligne && o[i].Rect == TRect{b.Left, b.Top, b.Right, b.Top} &&
        o[i].Stylo.Couleur == 0xFF00FF) {
      cadre = i;
      EXPECT_EQ(o[i].Stylo.Style, TStyleStylo::TiretPoint);
    }
  }
  ASSERT_GT(cadre, 0u);
  EXPECT_GT(cadre, remplissage);
}

}  // namespace
}  // namespace brevanor

namespace brevanor {
namespace {

class GrillesPubliees : public ::testing::Test {
 protected:
  GrillesPubliees() {
    contexte.Convertisseur = CreerPossede<TConvertisseurUnitesImp>(254, 254);
    rapport = CreerPossede<TRapport>(contexte);
    imprimable = Creer<essai::TImprimableGrilleEssai2>(*rapport, std::vector<essai::TGrilleEssai>{});
  }
  TRenvoisCoursGrille& Grille(std::uint32_t cle, const std::string& titre, std::vector<TypeInfosCours> renvois) {
    TRenvoisCoursGrille& g = imprimable->Renvois.CreerRenvoisGrille(cle, titre);
    for (const auto& r : renvois) (void)g.NumeroPour(r);
    return g;
  }
  TContexteImpression contexte;
  TPossede<TRapport> rapport;
  essai::TImprimableGrilleEssai2* imprimable = nullptr;
};

TEST_F(GrillesPubliees, SimpleTextsOpenStylesInOrderAndEscape) {
  const auto& g = Grille(3, "6A", {{{"Maths", StyleGras, 0}, {"M. <Dupont> & 'co'", 0, 2}},
                                   {{"Été", StyleGras | StyleItalique, 0}, {"salle", 0, 3}}});
  EXPECT_EQ(TexteRenvoiHTML(g, 1), "<b>Maths</b> - M. &lt;Dupont&gt; &amp; &#39;co&#39;;");
  EXPECT_EQ(TexteRenvoiHTML(g, 2), "<b><i>&Eacute;t&eacute;</i></b>, salle;");
  std::string html;
  RenvoiHTML(g, 2, html);
  EXPECT_EQ(html,
            "\r\n<tr><td width=\"20px\" valign=\"top\">(2)</td>\r\n<td>\r\n\r\n<font style=\"font-weight:bold; "
            "font-style:italic; \">\r\n&Eacute;t&eacute;\r\n</font>\r\n, salle ; \r\n</td></tr>");
}

TEST_F(GrillesPubliees, KeysWalkedInRangeAndRemovedOnceWritten) {
  Grille(2, "Grille <2>", {{{"a", 0, 0}}});
  Grille(4000000000u, "Loin", {{{"b", 0, 0}}});
  Grille(9, "Hors", {{{"c", 0, 0}}});
  TypePublicationRenvois r;
  PublierRenvois(*imprimable, {1, 5}, r);
  ASSERT_EQ(r.Nombre(), 1);
  EXPECT_EQ(r.Blocs[0], (TypeInfosContenuBlocRenvois{"Grille &lt;2&gt;", {"a;"}}));
  EXPECT_EQ(imprimable->Renvois.RenvoisGrille(2), nullptr);
  imprimable->Options().Police = TPoliceImpression(8, 3, "Arial\"><script>");
  const std::string html = RenvoisHTML(*imprimable, {3, 4000000000u}, true);
  EXPECT_EQ(html.rfind("\r\n<table style=\"font-family:Arial;font-size:8px\">", 0), 0u) << html;
  EXPECT_NE(html.find("Loin"), std::string::npos);
  EXPECT_NE(html.find("Hors"), std::string::npos);
  EXPECT_EQ(RenvoisHTML(*imprimable, {0, 4000000000u}, true), "");  // all written already
  TypePublicationRenvois vide;
  PublierRenvois(*imprimable, {5, 1}, vide);
  EXPECT_EQ(vide.Nombre(), 0);
}

}  // namespace
}  // namespace brevanor
