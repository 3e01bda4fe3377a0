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
    grille_ = &Imprimable({{"Cadre", std::move(cours), {}}});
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
