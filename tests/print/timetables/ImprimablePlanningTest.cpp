// The planning printable on recorded pages measured one unit a character: the grid title, the
// holiday mention over the days it concerns, the footer lines with the priority legend and the
// subject legend.
#include "print/timetables/ImprimablePlanning.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "OutilsBlocsEssai.h"
#include "model/reference/year/JoursFeries.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "print/framework/ImpressionBloc.h"
#include "print/timetables/GlobalesAffichage.h"

namespace brevanor {
namespace {

// The display seen by the subject legend test. Matieres is returned afresh at each call, so
// clearing it in a test changes what a later reading gets.
class AffichagePlanningEssai : public IAffichageCourantImp {
 public:
  bool AvecSousRessources() const override { return false; }
  std::vector<std::uint32_t> MatieresSelectionnees() const override { return Matieres; }
  std::vector<std::uint32_t> Matieres;
};

// Texts measured 0 wide.
class MesureNulleEssai : public IMesureTexte {
 public:
  std::int32_t Largeur(const TPoliceImp&, std::string_view) const override { return 0; }
  // Only the width is zero. The height is the absolute value of the font's height, so a negative
  // one still gives a positive size.
  std::int32_t Hauteur(const TPoliceImp& police, std::string_view) const override { return std::abs(police.Hauteur); }
};

class ImprimablePlanningEcole : public essai::TEcoleBlocsEssai {
 protected:
  // The base set-up has to come first, since it belongs to the fixture that builds the school; the
  // converter is then put in place before any printable is made.
  void SetUp() override {
    essai::TEcoleBlocsEssai::SetUp();
    essai.Impression.Convertisseur = CreerPossede<TConvertisseurUnitesImp>(254, 254);
  }
  void TearDown() override {
    // The context may still hold the address of a display local to the test body, which is gone by
    // now, so the entry for this base is put back to null. Without a base there is no number to
    // look up.
    if (base != nullptr) InstallerAffichageCourantImp(contexte, base->GetNumero(), nullptr);
  }
  // A printable of these resources on the test report (which owns it).
  TImprimablePlanning* Imprimable(std::uint8_t genre, std::vector<std::pair<std::uint32_t, std::uint8_t>> ressources) {
    // The resources go into the source of grids before it is moved into the printable. The caller
    // gets a plain pointer and must not delete it.
    auto s = CreerPossede<TJoursGrilles>(base, genre);
    TTableRessourcesImp t;
    for (const auto& [n, g] : ressources) t.Ajouter(n, g);
    s->SetRessources(t);
    auto* i = Creer<TImprimablePlanning>(*essai.Rapport, std::move(s), ReglagesGrilleEcole(contexte));
    TOptionsImprimablePlanning& o = i->OptionsPlanning();
    o.Semaines = annee;
    o.Periode = TPeriode::NumeroAnneeComplete(base);
    // With no inner margin, the widths and positions expected by the tests have nothing to add for
    // it.
    o.MargesInternes = TMarges(0, 0, 0, 0);
    return i;
  }
  // The footer lines of the first grid on a block of that width; the columns out.
  std::int32_t LignesPied(TImprimablePlanning& i, std::int32_t largeur, std::int32_t& colonnes) {
    // The sources must be started with the current options before a grid's courses are created and
    // filled, and the count needs those courses. Everything is redone at each call, so a test may
    // change an option between two calls and count again.
    i.Sources->Debuter(i.Options());
    cours_ = i.Sources->CreerCours(i.Options());
    cours_->Remplir(i.Options(), false);
    Bloc(largeur);
    return i.NombreLignesPied(*bloc_, *cours_, colonnes);
  }
  // Gives a new block on a new page, so the used height and the recorded operations start from
  // nothing. The block keeps the page's address, which is why both live in the fixture. The next
  // call destroys them, and a reference from an earlier call must not be used after it.
  TBlocImpression& Bloc(std::int32_t largeur) {
    page_ = essai::PageUnitaire(1000, 1000);
    bloc_ = CreerPossede<TBlocImpression>();
    bloc_->Initialiser(page_.get(), {0, 0, largeur, 1000});
    return *bloc_;
  }
  // An empty text selects all the texts of the page; otherwise the whole string must match. The
  // operations are copied, so the result stays usable once the page is gone.
  std::vector<TOperationImp> Textes(const TPageEnregistree& page, std::string_view texte = {}) const {
    std::vector<TOperationImp> t;
    for (const auto& o : page.Operations())
      if (o.Genre == TOperationImp::Texte && (texte.empty() || o.Chaine == texte)) t.push_back(o);
    return t;
  }
  // Tuesday of week 3 a public holiday.
  void MardiFerie() {
    const TGrilleSemaine g = GrilleDeBase(base);
    // Two full weeks after the start of the year lead to week 3, then the offset of open day 1,
    // counted from 0, leads to Tuesday. The same date serves as both ends of the holiday, which
    // lasts one day.
    const double mardi = g.DebutAnnee + 7.0 * 2 + JourOuvreNumero(g, 1);
    ASSERT_TRUE(CreerJourFerie(base, mardi, mardi));
  }

  essai::RapportGrilleEssai essai;
  TPossede<TCoursDansGrille> cours_;
  // Declared before the block so that it is destroyed after it: the block points to this page.
  TPossede<TPageEnregistree> page_;
  TPossede<TBlocImpression> bloc_;
};

TEST_F(ImprimablePlanningEcole, UnTitreVideNePrendAucuneLigne) {
  const std::uint32_t p1 = ecole.Professeurs[0];
  TImprimablePlanning* i = Imprimable(PlanningProfesseurs, {{p1, ProfesseurImp}});
  TOptionsImprimablePlanning& o = i->OptionsPlanning();
  o.ContenuTitre = 0;
  // Both days share one grid here, so no day name is needed in the title and, with no content
  // asked for, nothing is left to write.
  o.JoursPlanning = {0, 1};
  i->Sources->Debuter(o);
  TBlocImpression& b = Bloc(1000);
  i->DessinerTitreGrille(b);
  EXPECT_EQ(b.HauteurUtilisee, 0);
  EXPECT_TRUE(Textes(*page_).empty());
  // One day per grid: its name, on a line of the title font.
  o.GrilleAImprimer = 1;
  // The sources are started again because the way days are split into grids has just changed; the
  // title is then read from them for grid 0.
  i->Sources->Debuter(o);
  TBlocImpression& c = Bloc(1000);
  i->DessinerTitreGrille(c);
  EXPECT_GE(c.HauteurUtilisee, o.RenduTitre.Police.GetTaillePixels(essai.Rapport->Convertisseur()));
  const auto t = Textes(*page_);
  ASSERT_EQ(t.size(), 1u);
  EXPECT_EQ(t[0].Chaine, i->Sources->TitreGrille(o, 0));
  EXPECT_TRUE(t[0].Police.Gras);
}

TEST_F(ImprimablePlanningEcole, LaMentionDuJourFerieSurLeSeulMardi) {
  const std::uint32_t p1 = ecole.Professeurs[0];
  MardiFerie();
  const std::string ferie = TraduireOuCle("WinImpressionRessourceGrilleFerie");
  place = 2;
  Cours(rouge, {p1});
  TImprimablePlanning* i = Imprimable(PlanningProfesseurs, {{p1, ProfesseurImp}});
  TOptionsImprimablePlanning& o = i->OptionsPlanning();
  o.Semaines = TypeDomaineHebdomadaire::Intervalle(3, 3);
  o.Periode = 0;
  o.JoursPlanning = {0, 1};
  // Hours run across the page, so the days follow one another from left to right and Tuesday is a
  // range of columns.
  o.RenduGrille->HorairesEnLignes = false;
  essai.Rapport->Preparer();
  ASSERT_EQ(essai.Rapport->NombrePages(), 1);
  const auto mentions = Textes(*essai.Rapport->GetPage(1), ferie);
  ASSERT_FALSE(mentions.empty());
  // The mention starts at Tuesday's first column and never passes its rectangle.
  const std::int32_t parJour = static_cast<std::int32_t>(o.RenduGrille->HeureFin - o.RenduGrille->HeureDebut + 1);
  // Columns count from 1. With 10 columns a day, for example, Monday has 1 to 10 and Tuesday 11 to
  // 20, so column 11 gives its left edge and column 21 its right edge.
  const std::int32_t mardi = i->Colonnes.PositionColonne(parJour + 1), fin = i->Colonnes.PositionColonne(2 * parJour + 1);
  // Starts beyond any position on the page, so the first mention replaces it and the loop ends
  // with the leftmost clip.
  std::int32_t gauche = 1 << 30;
  for (const TOperationImp& m : mentions) {
    EXPECT_EQ(m.Police.Orientation, 450);
    EXPECT_TRUE(m.Police.Gras);
    EXPECT_EQ(m.Police.Couleur, 0xC0C0C0u);
    // The clip rectangle has a meaning only when clipping is on, hence the stop here before its
    // edges are read.
    ASSERT_TRUE(m.Decoupe);
    EXPECT_LE(m.Clip.Right, fin);
    gauche = std::min(gauche, m.Clip.Left);
  }
  EXPECT_EQ(gauche, mardi);
  // Repeated across and up the day.
  EXPECT_GT(mentions.size(), 4u);
  // Without the holiday's week nothing is written.
  o.Semaines = TypeDomaineHebdomadaire::Intervalle(3, 4);
  // The earlier run is ended before preparing again, so that the pages are made from the changed
  // options. Here the grid covers weeks 3 and 4, and a holiday in just one of them is expected to
  // give no mention.
  essai.Rapport->Terminer();
  essai.Rapport->Preparer();
  EXPECT_TRUE(Textes(*essai.Rapport->GetPage(1), ferie).empty());
  // One grid per day: the whole of Tuesday's body, Monday's grid untouched.
  o.Semaines = TypeDomaineHebdomadaire::Intervalle(3, 3);
  o.SansEnchainementDesJours = true;
  // Two days, one grid a day and one grid a page give two pages: Monday on the first, Tuesday on
  // the second.
  o.NbGrillesMaxParPage = 1;
  essai.Rapport->Terminer();
  essai.Rapport->Preparer();
  ASSERT_EQ(essai.Rapport->NombrePages(), 2);
  EXPECT_TRUE(Textes(*essai.Rapport->GetPage(1), ferie).empty());
  EXPECT_FALSE(Textes(*essai.Rapport->GetPage(2), ferie).empty());
}

TEST_F(ImprimablePlanningEcole, UneMentionMesureeNulleAvanceQuandMeme) {
  TImprimablePlanning* i = Imprimable(PlanningProfesseurs, {{ecole.Professeurs[0], ProfesseurImp}});
  // With a width of 0, a step taken from the text alone would not move forward and the drawing
  // would not end; the count below shows that the step has a minimum.
  MesureNulleEssai mesure;
  TPageEnregistree page(mesure, 200, 200);
  TBlocImpression b;
  b.Initialiser(&page, {0, 0, 100, 100});
  i->DessinerMention(b, {0, 0, 100, 100}, "Férié", false);
  // A step of one pixel: a column a pixel across, each holding a text a pixel up.
  EXPECT_EQ(Textes(page).size(), 101u * 100u);
}

TEST_F(ImprimablePlanningEcole, LaLegendeDesPrioritesEtLePiedDesPlanningsDeProfesseurs) {
  const std::uint32_t p1 = ecole.Professeurs[0], c1 = ecole.Classes[0];
  struct Cas {
    std::uint8_t genre;
    std::string pied;
    std::int32_t largeur, lignes;
  };
  // The priority legend takes a line on teachers' plannings and none on classes'. A short footer
  // shares that line, so the count stays at 1, while 100 characters do not fit beside the legend
  // in 150 and need a second line. For a class the footer is alone: 0 lines without it, 1 with it.
  for (const Cas& k : {Cas{PlanningProfesseurs, "", 1000, 1}, Cas{PlanningProfesseurs, "Pied", 1000, 1},
                       Cas{PlanningProfesseurs, std::string(100, 'p'), 150, 2}, Cas{PlanningClasses, "", 1000, 0},
                       Cas{PlanningClasses, "Pied", 1000, 1}}) {
    TImprimablePlanning* i =
        Imprimable(k.genre, {{k.genre == PlanningClasses ? c1 : p1, k.genre == PlanningClasses ? ClasseImp : ProfesseurImp}});
    TOptionsImprimablePlanning& o = i->OptionsPlanning();
    o.LegendePriorite = true;
    o.RenduGrille->Disponibilites = MarquePriorite1;
    o.PiedGrilles = k.pied;
    std::int32_t colonnes = 0;
    EXPECT_EQ(LignesPied(*i, k.largeur, colonnes), k.lignes) << int(k.genre) << " " << k.pied << " " << k.largeur;
    // Without a subject legend the column count still comes out as 1, whatever the number of
    // lines.
    EXPECT_EQ(colonnes, 1);
  }
}

TEST_F(ImprimablePlanningEcole, UnPiedTropLongPasseSousLaLegendeDesPriorites) {
  const std::uint32_t p1 = ecole.Professeurs[0];
  TImprimablePlanning* i = Imprimable(PlanningProfesseurs, {{p1, ProfesseurImp}});
  TOptionsImprimablePlanning& o = i->OptionsPlanning();
  o.LegendePriorite = true;
  o.RenduGrille->Disponibilites = MarquePriorite1 | MarquePriorite2;
  const std::string legende = TraduireOuCle("WinImprimableEmploiPlageRemplacement");
  // On a width of 1000, a footer of 10 leaves 990 for the legend and stays beside it; one of 990
  // leaves 10, too little for the legend's text, and goes below.
  for (const std::int32_t longueur : {10, 990}) {
    o.PiedGrilles = std::string(static_cast<std::size_t>(longueur), 'p');
    // Also called on the first pass, before anything has been prepared.
    essai.Rapport->Terminer();
    essai.Rapport->Preparer();
    ASSERT_EQ(essai.Rapport->NombrePages(), 1);
    const auto l = Textes(*essai.Rapport->GetPage(1), legende);
    const auto pied = Textes(*essai.Rapport->GetPage(1), o.PiedGrilles);
    ASSERT_EQ(l.size(), 1u) << longueur;
    ASSERT_EQ(pied.size(), 1u) << longueur;
    // Right-aligned after the legend on its line, or on the next line.
    if (longueur == 10) EXPECT_EQ(pied[0].Rect.Top, l[0].Rect.Top);
    else EXPECT_GT(pied[0].Rect.Top, l[0].Rect.Top);
    // One unit a character makes the length the width: the left edge is 990 for 10 characters and
    // 10 for 990.
    EXPECT_EQ(pied[0].Rect.Left + longueur, 1000);
  }
}

TEST_F(ImprimablePlanningEcole, LaLegendeDesMatieresEnColonnes) {
  AffichagePlanningEssai affichage;
  affichage.Matieres = {rouge, blanche};
  for (const char* code : {"C1", "C2", "C3", "C4", "C5"}) affichage.Matieres.push_back(Matiere(code, code, 0x00FF00));
  // The context receives the address of a local object, so the display must stay alive through all
  // the runs below; TearDown removes it.
  InstallerAffichageCourantImp(contexte, base->GetNumero(), &affichage);
  const std::uint32_t p1 = ecole.Professeurs[0];
  place = 2;
  Cours(rouge, {p1});
  TImprimablePlanning* i = Imprimable(PlanningGeneral, {{p1, ProfesseurImp}});
  TOptionsImprimablePlanning& o = i->OptionsPlanning();
  o.EstPlanningMatieres = true;
  // The height of a comment line is also the room for the coloured square. A column is then this
  // side plus 3 characters, a space and a code of two letters.
  const std::int32_t cote = o.HauteurLigneCommentaire(essai.Rapport->Convertisseur());
  // Room for three columns: rows of 3, 3 and 1; the footer a line more.
  std::int32_t colonnes = 0;
  // Seven subjects in three columns need three rows, the last holding one subject. The class of
  // planning has no priority legend asked for here, so no other line is counted.
  EXPECT_EQ(LignesPied(*i, 3 * (3 + cote) + 1, colonnes), 3);
  EXPECT_EQ(colonnes, 3);
  ASSERT_NE(i->LegendeMatieres(), nullptr);
  EXPECT_EQ(i->LegendeMatieres()->Nombre(), 7);
  EXPECT_EQ(i->LegendeMatieres()->GetCode(6), "C5");
  EXPECT_EQ(i->LegendeMatieres()->GetCouleur(0), 0x0000FFu);
  // Valid indexes go from 0 to 6; the one just past the end gives white.
  EXPECT_EQ(i->LegendeMatieres()->GetCouleur(7), 0xFFFFFFu);
  o.PiedGrilles = "Pied";
  EXPECT_EQ(LignesPied(*i, 3 * (3 + cote) + 1, colonnes), 4);
  // A column wider than the block: none, no row.
  o.PiedGrilles.clear();
  // One unit less than a single column needs, so no column fits and the subjects take no line at
  // all.
  EXPECT_EQ(LignesPied(*i, 2 + cote, colonnes), 0);
  // Drawn under the grid: a square of the subject's colour and its code, each.
  essai.Rapport->Preparer();
  ASSERT_EQ(essai.Rapport->NombrePages(), 1);
  TPageEnregistree& page = *essai.Rapport->GetPage(1);
  // The width test keeps the legend's squares and leaves out wider fills of the same colour. The
  // five subjects added with this green should give one square each.
  const auto verts = std::ranges::count_if(page.Operations(), [&](const TOperationImp& op) {
    return op.Genre == TOperationImp::Remplir && op.Couleur == 0x00FF00u && op.Rect.Largeur() < cote;
  });
  EXPECT_EQ(verts, 5);
  for (const char* code : {" MA", " FR", " C1", " C5"}) EXPECT_EQ(Textes(page, code).size(), 1u) << code;
  // Under the footer's line when there is a footer.
  const std::int32_t hautSansPied = Textes(page, " MA").at(0).Rect.Top;
  o.PiedGrilles = "Pied";
  essai.Rapport->Terminer();
  essai.Rapport->Preparer();
  const TPageEnregistree& avecPied = *essai.Rapport->GetPage(1);
  ASSERT_EQ(Textes(avecPied, " MA").size(), 1u);
  ASSERT_EQ(Textes(avecPied, "Pied").size(), 1u);
  EXPECT_GT(Textes(avecPied, " MA")[0].Rect.Top, Textes(avecPied, "Pied")[0].Rect.Top);
  // The footer's line sits higher than the legend did without it: the extra line is gained
  // upwards, not below the legend.
  EXPECT_LT(Textes(avecPied, "Pied")[0].Rect.Top, hautSansPied);
  o.PiedGrilles.clear();
  // From another display the legend is empty: no line.
  affichage.Matieres.clear();
  TImprimablePlanning* j = Imprimable(PlanningGeneral, {{p1, ProfesseurImp}});
  j->OptionsPlanning().EstPlanningMatieres = true;
  // A new printable reads the emptied list. The block is wide enough for columns, so the 0 comes
  // from the lack of subjects and not from the width.
  EXPECT_EQ(LignesPied(*j, 1000, colonnes), 0);
}

}  // namespace
}  // namespace brevanor
