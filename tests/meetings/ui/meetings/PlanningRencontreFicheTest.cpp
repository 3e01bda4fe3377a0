// The teachers' meeting planning opened offscreen on a base made by the orders, painted and
// checked at computed cells: one column per teacher grouped by room under one title per room,
// the meetings' blocks, the teacher's unavailability and the red line closing each clock hour.
#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <algorithm>
#include <memory>

#include "kernel/Traduire.h"
#include "meetings/ui/meetings/PlanningRencontreFiche.h"
#include "meetings/ui/meetings/FicheGrilleRencontre.h"
#include "meetings/ui/meetings/FicheRencontre.h"
#include "meetings/ui/meetings/PeintureBlocRencontre.h"
#include "meetings/ui/meetings/models/EditionRencontres.h"
#include "model/meetings/Rencontres.h"
#include "print/lists/meetings/ImpressionsRencontresImp.h"
#include "meetings/ui/meetings/EssaiFenetresRencontres.h"
#include "model/courses/TablesComposition.h"
#include "model/meetings/DisponibilitesRencontre.h"
#include "model/meetings/SelectionRencontres.h"
#include "model/meetings/SallesProfesseursSession.h"
#include "ui/displays/InterfaceursFicheZOK.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/Commun.h"
#include "ui/kit/Kit.h"
#include "ui/kit/Images.h"
#include "ui/kit/OutilsAffichages.h"
#include "ui/kit/Ressources.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/BoutonsPlats.h"
#include "ui/kit/grid/Grille.h"
#include "ui/kit/windows/Dialogues.h"
#include "ui/kit/windows/Patience.h"

namespace brevanor::test {
namespace {

class PlanningRencontreFicheTest : public EssaiFenetresRencontres {
 protected:
  void Fermer() override {
    Fiche.reset();
    RegrouperPlanningParSalle() = true;
  }
  // Near the left edge of cell (c, r), clear of the separators' marks: at its bottom (the
  // hour line) or in its middle.
  QColor Pixel(const QImage& image, int c, int r) const {
    const TRect rect = Fiche->Grille->RectangleCase({c, r});
    return image.pixelColor(
        Fiche->Grille->Surface()->mapTo(Fiche.get(), QPoint(rect.Left + 4, (rect.Top + rect.Bottom) / 2 - 1)));
  }
  // Some pixel of the cell's left edge column is of the hour line's red.
  bool LigneRouge(const QImage& image, int c, int r) const {
    const TRect rect = Fiche->Grille->RectangleCase({c, r});
    for (int y = rect.Top; y < rect.Bottom; ++y)
      if (image.pixelColor(Fiche->Grille->Surface()->mapTo(Fiche.get(), QPoint(rect.Left + 4, y))) == QColor(255, 0, 0))
        return true;
    return false;
  }

  std::unique_ptr<TFichePlanningRencontre> Fiche;
};

TEST_F(PlanningRencontreFicheTest, TeachersGroupedByRoomUnderOneTitleEachWithTheirBlocksAndHourLines) {
  const std::uint32_t s = Session("Octobre", 1010, 70);  // 16:50 - 18:00
  ChoisirSessionRencontre(Base, s);
  const std::uint32_t p1 = Ecole.Professeurs[0], p2 = Ecole.Professeurs[1], p3 = Ecole.Professeurs[2];
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(AffecterSalleDuProfesseurPourSessionRencontre(Base, p1, s, Ecole.Salles[0], &r, 0));
  ASSERT_TRUE(AffecterSalleDuProfesseurPourSessionRencontre(Base, p3, s, Ecole.Salles[0], &r, 0));
  ASSERT_TRUE(AffecterSalleDuProfesseurPourSessionRencontre(Base, p2, s, Ecole.Salles[1], &r, 0));
  TIndisponibiliteRencontre e{};
  for (std::uint16_t m = 1020; m < 1030; ++m) TMethodesIndisponibiliteRencontre::DefinirIndisponible(e, m, true);
  ASSERT_TRUE(CreerDisponibiliteRencontre(Base, s, p2, GER_Professeur, e, &r, 0));
  delete r;
  const std::uint32_t a = Rencontre(s, Ecole.Eleves[0], p1, 1015, 10);
  (void)Rencontre(s, Ecole.Eleves[1], p2, 1040, 5);
  (void)Rencontre(s, Ecole.Eleves[2], p3);  // not placed

  Fiche = std::make_unique<TFichePlanningRencontre>(Base, &Services);
  Fiche->resize(689, 900);
  Fiche->Entrer();
  Fiche->show();
  EXPECT_TRUE(FicheAffPlanningRencontreOuverte());
  EXPECT_EQ(ContexteRencontres(Base).TypeGrilleRencontreCourant, 2);
  ASSERT_NE(Fiche->Grille, nullptr);
  TCustomGrille& g = *Fiche->Grille;
  ASSERT_EQ(g.ColCount(), 3);
  EXPECT_EQ(g.RowCount(), 70);
  EXPECT_EQ(g.TitreLignes().value(5), "16h55");
  // Room A's two teachers share one title, room B's one.
  ASSERT_EQ(Fiche->ListeTitrePlanning->TitresSalles.size(), 2u);
  EXPECT_EQ(Fiche->ListeTitrePlanning->TitresSalles[0].Nombre + Fiche->ListeTitrePlanning->TitresSalles[1].Nombre, 3u);
  const std::size_t colonneA = Fiche->Colonnes()[0].Salle == Ecole.Salles[0] ? 0 : 1;
  EXPECT_EQ(Fiche->ListeTitrePlanning->TitresSalles[colonneA == 0 ? 0 : 1].Nombre, 2u);
  std::size_t c1 = 0, c2 = 0;
  for (std::size_t c = 0; c < 3; ++c) {
    if (Fiche->Colonnes()[c].Professeur == p1) c1 = c;
    if (Fiche->Colonnes()[c].Professeur == p2) c2 = c;
  }
  // p1's meeting 16:55-17:05 is one block of rows 5 to 14.
  ASSERT_EQ(Fiche->Journee(c1).Blocs().size(), 1u);
  EXPECT_EQ(Fiche->Journee(c1).Blocs()[0], (TBlocJourneeRencontre{5, 10, {a}}));
  EXPECT_EQ(Fiche->Blocs().size(), 2u);

  const QImage image = KitTest::Rendu(*Fiche, "planning-rencontres");
  const QColor gris = VersQColor(clGray);
  const int libre = static_cast<int>(3 - c1 - c2);  // the teacher without placed meeting
  EXPECT_TRUE(LigneRouge(image, libre, 9));  // under 16:59
  EXPECT_EQ(Pixel(image, libre, 9), gris);
  EXPECT_FALSE(LigneRouge(image, libre, 8));
  EXPECT_FALSE(LigneRouge(image, libre, 10));  // 17:00
  EXPECT_EQ(Pixel(image, static_cast<int>(c2), 15), VersQColor(CouleurIndisponibleRencontre));  // 17:05
  EXPECT_EQ(Pixel(image, static_cast<int>(c2), 20), gris);                                      // 17:10
  // The blocks lie over their rows: p1's from 16:55 to 17:04.
  const TBlocPlanningRencontre* bloc = nullptr;
  for (const TBlocPlanningRencontre* b : Fiche->Blocs())
    if (b->Colonne == static_cast<int>(c1)) bloc = b;
  ASSERT_NE(bloc, nullptr);
  EXPECT_EQ(bloc->y(), g.RectangleCase({static_cast<int>(c1), 5}).Top + 1);
  EXPECT_GT(bloc->height(), 8 * g.RowHeight());
  EXPECT_EQ(Fiche->ListeTitrePlanning->LargeurColonne, g.ColWidth());

  // A click selects the meeting, a second one shows its moving block in its teacher's column,
  // the minutes it could take in cream; dragged to 17:20 and dropped, the meeting moves there.
  Fiche->CliquerBloc(a);
  EXPECT_EQ(SelectionRencontres(Base), std::vector<std::uint32_t>{a});
  EXPECT_FALSE(Fiche->BlocDeplacementVisible());
  Fiche->CliquerBloc(a);
  ASSERT_TRUE(Fiche->BlocDeplacementVisible());
  TBlocPlanningRencontre& deplacement = *Fiche->BlocDeplacement();
  EXPECT_EQ(deplacement.Colonne, static_cast<int>(c1));
  EXPECT_EQ(deplacement.Place, 5);
  EXPECT_EQ(Pixel(KitTest::Rendu(*Fiche, "planning-rencontres-deplacement"), static_cast<int>(c1), 40),
            VersQColor(CouleurLibreDeplacement));
  Fiche->GlisserBloc(30, 0);
  EXPECT_EQ(deplacement.Place, 30);
  // A 10-minute meeting dragged to 17:55 would cross 18:00, the session's end: it ends there.
  Fiche->GlisserBloc(65, 0);
  EXPECT_EQ(deplacement.Place, 60);
  Fiche->GlisserBloc(30, 0);
  Fiche->ConfirmerPlacement();
  EXPECT_EQ(ArticleRencontre(a).Place, 1040u);
  EXPECT_FALSE(Fiche->BlocDeplacementVisible());
  ASSERT_NE(Fiche->Journee(c1).BlocDe(a), nullptr);
  EXPECT_EQ(Fiche->Journee(c1).BlocDe(a)->Place, 30);

  // Its bottom edge stretched by 5 rows: 15 minutes from 17:20; by 30 more it stops at 30
  // minutes (17:20 - 17:50, free to the clock hour's end).
  Fiche->CliquerBloc(a);
  ASSERT_TRUE(Fiche->BlocDeplacementVisible());
  Fiche->EtirerBloc(false, 30);
  EXPECT_EQ(Fiche->BlocDeplacement()->Longueur, 30);
  Fiche->BlocDeplacement()->Longueur = 10;
  Fiche->EtirerBloc(false, 5);
  EXPECT_EQ(Fiche->BlocDeplacement()->Longueur, 15);
  Fiche->ConfirmerNouvelleDuree();
  EXPECT_EQ(ArticleRencontre(a).Duree, 15u);
  EXPECT_EQ(ArticleRencontre(a).Place, 1040u);
  EXPECT_EQ(Fiche->Journee(c1).BlocDe(a)->Longueur, 15);

  // In consultation the second click shows no moving block.
  Services.Consulte = true;
  Fiche->CliquerBloc(a);
  EXPECT_FALSE(Fiche->BlocDeplacementVisible());
  Services.Consulte = false;

  // Ungrouped: one row of titles, the teachers in name order.
  Fiche->BasculerRegroupement();
  EXPECT_FALSE(RegrouperPlanningParSalle());
  EXPECT_TRUE(Fiche->ListeTitrePlanning->TitresSalles.empty());
  EXPECT_EQ(Fiche->ListeTitrePlanning->Lignes(), 1);
  // Without session the message replaces the planning.
  ChoisirSessionRencontre(Base, 0);
  Fiche->Actualiser(0);
  EXPECT_EQ(Fiche->Grille, nullptr);
  EXPECT_FALSE(Fiche->LabelMessage->isHidden());
  Fiche->Sortir();
  EXPECT_FALSE(FicheAffPlanningRencontreOuverte());
}

}  // namespace
}  // namespace brevanor::test

namespace brevanor::test {
namespace {

TEST_F(PlanningRencontreFicheTest, SelectAllAddsThePlacedMeetingsOfTheClassAndAClickSelectsAColumn) {
  const std::uint32_t s = Session("Octobre", 1020, 60);
  ChoisirSessionRencontre(Base, s);
  const std::uint32_t p1 = Ecole.Professeurs[0], p2 = Ecole.Professeurs[1];
  const std::uint32_t a = Rencontre(s, Ecole.Eleves[0], p1, 1030), b = Rencontre(s, Ecole.Eleves[1], p2, 1040);
  const std::uint32_t nonPlacee = Rencontre(s, Ecole.Eleves[2], p1);
  Fiche = std::make_unique<TFichePlanningRencontre>(Base, &Services);
  Fiche->resize(689, 700);
  Fiche->Entrer();
  Fiche->show();
  ASSERT_NE(Fiche->Grille, nullptr);
  IFicheAffRencontre& affichage = *Fiche;
  EXPECT_TRUE(affichage.MarqueSelection());
  // A meeting already chosen stays; every placed one is added, the unplaced one is not.
  SelectionnerRencontres(Base, {a});
  const int actualisations = Services.Actualisations;
  affichage.ToutSelectionner();
  std::vector<std::uint32_t> choisies = SelectionRencontres(Base);
  std::ranges::sort(choisies);
  EXPECT_EQ(choisies, (std::vector<std::uint32_t>{std::min(a, b), std::max(a, b)}));
  EXPECT_EQ(std::ranges::count(choisies, nonPlacee), 0);
  EXPECT_GT(Services.Actualisations, actualisations) << "the displays are shown again";
  // With a class chosen only that class's meetings are added.
  TypeRencontre ra;
  ASSERT_TRUE(TRencontre::LireArticle(Base, a, ra));
  SelectionnerRencontres(Base, {});
  ContexteRencontres(Base).ClasseRencontreCourante = ra.PointeurClasse + 1000;
  affichage.ToutSelectionner();
  EXPECT_TRUE(SelectionRencontres(Base).empty()) << "no meeting of another class";
  ContexteRencontres(Base).ClasseRencontreCourante = ra.PointeurClasse;
  affichage.ToutSelectionner();
  EXPECT_EQ(std::ranges::count(SelectionRencontres(Base), a), 1);
  ContexteRencontres(Base).ClasseRencontreCourante = 0;
  // A press in the second column selects that column.
  TCustomGrille& g = *Fiche->Grille;
  const TRect c = g.RectangleCase({1, 5});
  g.SourisBas(Qt::LeftButton, {Qt::LeftButton, Qt::NoModifier}, (c.Left + c.Right) / 2, (c.Top + c.Bottom) / 2);
  g.SourisHaut(Qt::LeftButton, {Qt::NoButton, Qt::NoModifier}, (c.Left + c.Right) / 2, (c.Top + c.Bottom) / 2);
  EXPECT_EQ(g.ColonneSelectionnee(), 2) << "columns count from 1";
  MasquerFicheRencontreProgramme();
}

// The dark pixels of rows [debut, fin) of a block, its frame left out.
int Encre(const QImage& image, const QWidget& bloc, const QWidget& fiche, int h, int debut, int fin) {
  int n = 0;
  const QPoint o = bloc.mapTo(&fiche, QPoint(0, 0));
  for (int y = std::max(debut * h, 2); y < std::min(fin * h, bloc.height() - 2); ++y)
    for (int x = 3; x < bloc.width() - 3; ++x)
      if (const QColor c = image.pixelColor(o + QPoint(x, y)); c.red() + c.green() + c.blue() < 250) ++n;
  return n;
}

TEST_F(PlanningRencontreFicheTest, BlocksShowTheirLinesInRankOrderTheLegendHidesOneAndTheProposalMarksTheBestPlace) {
  const std::uint32_t s = Session("Octobre", 1020, 60);
  ChoisirSessionRencontre(Base, s);
  const std::uint32_t p1 = Ecole.Professeurs[0];
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(AffecterSalleDuProfesseurPourSessionRencontre(Base, p1, s, Ecole.Salles[0], &r, 0));
  delete r;
  const std::uint32_t a = Rencontre(s, Ecole.Eleves[0], p1, 1030, 20);  // 17:10 - 17:30
  const std::uint32_t b = Rencontre(s, Ecole.Eleves[1], p1);            // not placed
  Fiche = std::make_unique<TFichePlanningRencontre>(Base, &Services);
  Fiche->resize(689, 900);
  // The strips are built under the waiting window.
  std::vector<QString> attentes;
  const TCrochetExecuterAvecPatience avant = CrochetExecuterAvecPatience;
  CrochetExecuterAvecPatience = [&](const QString& texte, const TTravail& travail) {
    attentes.push_back(texte);
    travail();
  };
  Fiche->Entrer();
  CrochetExecuterAvecPatience = avant;
  EXPECT_EQ(attentes, std::vector<QString>{QString::fromStdString(TraduireOuCle("FicAffPlanningRencontreTrtEnCrs"))});
  Fiche->show();
  ASSERT_NE(Fiche->Grille, nullptr);
  EXPECT_TRUE(Fiche->BoutonConfiguration->isVisible()) << "the legend is reached from the title";
  ASSERT_EQ(Fiche->Blocs().size(), 1u);
  const TBlocPlanningRencontre& bloc = *Fiche->Blocs().front();
  const int h = Fiche->Grille->RowHeight();
  ASSERT_GT(h, 4);
  // The teachers' lines by rank: the meeting has a room, so four lines are wanted and the
  // first sits 8 rows down its 20; the ranks with a text follow one another from there.
  const auto lignes = [&] {
    std::array<std::optional<std::size_t>, 5> infos;
    for (int k = 0; k < 5; ++k) infos[static_cast<std::size_t>(k)] = InfoDeRang(Fiche->Options(), 2, k);
    const TLignesBlocRencontre l = LignesBlocRencontre(Base, a, 2, 0, infos);
    EXPECT_EQ(l.Voulues, 4);
    return static_cast<int>(std::ranges::count_if(l.Textes, [](const std::string& t) { return !t.empty(); }));
  };
  const int k = lignes();
  ASSERT_GE(k, 2) << "the student and the room at least";
  QImage image = KitTest::Rendu(*Fiche, "planning-rencontres-lignes");
  EXPECT_EQ(Encre(image, bloc, *Fiche, h, 0, 8), 0) << "nothing above the lines";
  for (int j = 0; j < k; ++j) EXPECT_GT(Encre(image, bloc, *Fiche, h, 8 + j, 9 + j), 0) << "line " << j;
  EXPECT_EQ(Encre(image, bloc, *Fiche, h, 8 + k, 20), 0) << "nothing below them";

  // The title's button opens the teachers' legend; the student's line hidden there, the block
  // shows one line less.
  int montrees = 0;
  AgirSurProchaineFenetreModale([&](QWidget* w) {
    auto* d = dynamic_cast<TBVCustomBoiteDeDialogue*>(w);
    ASSERT_NE(d, nullptr);
    auto* legende = dynamic_cast<TFrameLegendeGrilleRencontre*>(d->Cadre());
    ASSERT_NE(legende, nullptr);
    ++montrees;
    legende->Cliquer(1, true);
    d->Bouton(BVBFermer)->Cliquer();
  });
  Fiche->BoutonConfiguration->Click();
  EXPECT_EQ(montrees, 1);
  EXPECT_EQ(Fiche->Options().Professeurs[TOptionsAffichageRencontre::InfoEleve].Affichee, 0);
  ASSERT_EQ(lignes(), k - 1);
  image = KitTest::Rendu(*Fiche, "planning-rencontres-legende");
  EXPECT_GT(Encre(image, bloc, *Fiche, h, 8 + k - 2, 9 + k - 2), 0);
  EXPECT_EQ(Encre(image, bloc, *Fiche, h, 8 + k - 1, 20), 0) << "the last line is gone";

  // A second click on the meeting not placed shows the moving block and, under it, the
  // proposal at the scheduler's best place in its teacher's column, hatched in blue.
  SelectionnerRencontres(Base, {b});
  Fiche->CliquerBloc(b);
  ASSERT_TRUE(Fiche->BlocDeplacementVisible());
  ASSERT_TRUE(Fiche->BlocPropositionVisible());
  const std::uint32_t meilleure = ArticleRencontre(b).MeilleurePlace;
  ASSERT_LT(meilleure, 1440u);
  const TBlocPlanningRencontre& proposition = *Fiche->BlocProposition();
  EXPECT_EQ(proposition.Place, static_cast<std::int32_t>(meilleure - 1020));
  EXPECT_EQ(proposition.Colonne, Fiche->BlocDeplacement()->Colonne);
  EXPECT_EQ(proposition.y(), Fiche->Grille->RectangleCase({proposition.Colonne, proposition.Place}).Top + 1);
  image = KitTest::Rendu(*Fiche, "planning-rencontres-proposition");
  int bleus = 0, verts = 0;
  const QPoint o = proposition.mapTo(Fiche.get(), QPoint(0, 0));
  for (int y = 0; y < proposition.height(); ++y)
    for (int x = 0; x < proposition.width(); ++x) {
      const QColor c = image.pixelColor(o + QPoint(x, y));
      bleus += c == QColor(0, 0, 255) ? 1 : 0;
      verts += c == VersQColor(VertBlocDeplacementRencontre()) ? 1 : 0;
    }
  EXPECT_GT(bleus, 0) << "the proposal shows through the moving block's frame";
  EXPECT_GT(verts, 0) << "the moving block's green frame";
  // Dropped, both floating blocks go.
  Fiche->ConfirmerPlacement();
  EXPECT_FALSE(Fiche->BlocDeplacementVisible());
  EXPECT_FALSE(Fiche->BlocPropositionVisible());
  MasquerFicheRencontreProgramme();
}

TEST_F(PlanningRencontreFicheTest, ALockedSelectedBlockShowsItsLockItsSelectionFrameAndTheOtherWishInItsCorner) {
  const std::uint32_t s = Session("Octobre", 1020, 60);
  ChoisirSessionRencontre(Base, s);
  const std::uint32_t a = Rencontre(s, Ecole.Eleves[0], Ecole.Professeurs[0], 1030, 20);
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(ModifierRencontreNumero(Base, a, "VoeuProfesseur", 1, &r, 0));
  ASSERT_TRUE(ModifierRencontreNumero(Base, a, "VoeuEleve", 2, &r, 0));
  ASSERT_TRUE(ModifierRencontreNumero(Base, a, "Etat", EtatRencontreVerrouilleSouple, &r, 0));
  delete r;
  DefinirSelectionRencontres(Base, {a});
  Fiche = std::make_unique<TFichePlanningRencontre>(Base, &Services);
  Fiche->resize(689, 900);
  Fiche->Entrer();
  Fiche->show();
  ASSERT_EQ(Fiche->Blocs().size(), 1u);
  const TBlocPlanningRencontre& bloc = *Fiche->Blocs().front();
  const int w = BordBlocRencontre(Fiche->Grille->ColWidth(), Fiche->Grille->RowHeight());
  const auto pixel = [&](const QImage& image, int x, int y) {
    return image.pixelColor(bloc.mapTo(Fiche.get(), QPoint(x, y)));
  };
  const QColor souhait = VersQColor(CouleurVoeuRencontre(1, false));
  QImage image = KitTest::Rendu(*Fiche, "planning-rencontres-verrou");
  EXPECT_EQ(pixel(image, 8, 8), souhait) << "the teacher's wish";
  EXPECT_EQ(pixel(image, bloc.width() - 12, bloc.height() - 8), VersQColor(CouleurVoeuRencontre(2, false)))
      << "the guardians' wish in the corner";
  EXPECT_EQ(pixel(image, 1, bloc.height() / 2), VersQColor(clHighlight)) << "the selection frame";
  if (RessourcePresente("VerrouRougePetit", TGenreRessource::Image)) {
    // The lock in the top right corner, inside the selection frame.
    const QImage verrou = ImageParNom("VerrouRougePetit");
    const int o = 2 + w + 2 * (w / 2), gauche = bloc.width() - verrou.width() - o - 2;
    int autres = 0;
    for (int y = o + 2; y < o + 2 + verrou.height(); ++y)
      for (int x = gauche; x < gauche + verrou.width(); ++x) autres += pixel(image, x, y) != souhait ? 1 : 0;
    EXPECT_GT(autres, 0);
  }
  // Not selected: no frame.
  DefinirSelectionRencontres(Base, {});
  image = KitTest::Rendu(*Fiche, "planning-rencontres-verrou-libre");
  EXPECT_EQ(pixel(image, 1, bloc.height() / 2), souhait);
}

}  // namespace
}  // namespace brevanor::test
