// The lines of a course drawn on a card's canvas over a school built by orders: each line's
// band painted as its text alone would be (a teacher's card without teacher line, the
// underlined line of a class's parts, the one line of the class-councils work group, a
// council card with its president), a narrow line of the single-information mode left
// blank, a text wider than its line drawn from the left inset by 3 pixels; and the card of a
// placed course painted by a teacher's and a room's week grid.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "engine/constraints/MoteurBase.h"
#include "ui/grid/Bloc.h"
#include "ui/grid/BlocShape.h"
#include "ui/grid/ContenuCartes.h"
#include "ui/grid/ContexteGrilles.h"
#include "ui/grid/GrilleInteractive.h"
#include "ui/grid/models/OutilsContenu.h"
#include "ui/kit/Kit.h"
#include "ui/kit/Commun.h"
#include "ui/kit/lists/Cellules.h"

using namespace brevanor;

namespace {

struct TShellContenuEssai : IShellGrilles {
  std::string Groupe;
  std::string GroupeDeTravailCourant() override { return Groupe; }
};

struct TConseilsContenuEssai : IConseilsGrilles {
  std::uint32_t PresidentConseil(std::uint32_t) override { return 7; }
  std::string NomPresidentConseil(std::uint32_t president) override {
    return president == 7 ? "M. Président" : std::string();
  }
};

class ContenuCartesCanevas : public test::BaseContenuEssai {
 protected:
  static constexpr int Largeur = 90, Hauteur = 80, Marge = 2, HauteurLigne = 12;
  void SetUp() override {
    test::BaseContenuEssai::SetUp();
    Kit = std::make_unique<TContexteKit>();
    grilles.Base = Base;
    grilles.Shell = &shell;
    grilles.Conseils = &conseils;
    surface = std::make_unique<QWidget>();
    forme = new TBlocShape(surface.get(), 0, 0, 0, GenreBlocCours, nullptr);
  }
  void TearDown() override {
    surface.reset();
    Kit.reset();
    test::BaseContenuEssai::TearDown();
  }
  static QImage Vide() {
    QImage image(Largeur, Hauteur, QImage::Format_ARGB32);
    image.fill(Qt::white);
    return image;
  }
  // The course's lines drawn on a white card, as the card's drawing runs them.
  QImage Dessiner(std::uint32_t cours, std::uint8_t genre, std::uint32_t ressource, TLignesCoursCarte& lignes,
                  bool conseil = false, int hauteur = Hauteur) {
    QImage image = Vide();
    QPainter p(&image);
    p.setFont(forme->font());
    forme->GenreRessource = genre;
    forme->GenreGrille = genre == GenrePartieDeClasse ? std::uint8_t{GenreClasse} : genre;
    CreerTableContenu();
    const TRect r{0, 0, Largeur, hauteur};
    const int disponibles = (hauteur - 2 * Marge) / HauteurLigne;
    if (conseil)
      (void)RemplirContenuConseil(*forme, cours, disponibles, lignes);  // the lines are in `lignes`
    else
      (void)PreparerContenu(*forme, cours, genre, ressource, disponibles, lignes);  // the same
    PlacerLignes(*forme, p, r, Marge, HauteurLigne, lignes);
    DessinerEtatSemaine(*forme, p, lignes);
    DessinerLignes(*forme, p, 0xFFFFFF, lignes);
    LibererTableContenu();
    forme->PartiesAffichees.Vider();
    return image;
  }
  // A text drawn alone in that band, as a line is (centred, or from the left inset by 3).
  QImage Seul(const std::string& texte, const TRect& bande, bool souligne = false) {
    QImage image = Vide();
    QPainter p(&image);
    QFont police = forme->font();
    if (souligne) {
      police.setPixelSize(police.pixelSize() - PointsEnPixels(2));
      police.setUnderline(true);
    }
    p.setFont(police);
    p.setPen(Qt::black);
    DessinerTexte(p, bande, QString::fromStdString(texte), DT_CENTER | DT_VCENTER);
    return image;
  }
  static bool MemeBande(const QImage& a, const QImage& b, const TRect& bande) {
    for (int y = bande.Top; y < bande.Bottom; ++y)
      for (int x = bande.Left; x < bande.Right; ++x)
        if (a.pixel(x, y) != b.pixel(x, y)) return false;
    return true;
  }
  static int Sombres(const QImage& image, const TRect& bande) {
    int n = 0;
    for (int y = std::max(bande.Top, 0); y < std::min(bande.Bottom, image.height()); ++y)
      for (int x = std::max(bande.Left, 0); x < std::min(bande.Right, image.width()); ++x)
        n += qGray(image.pixel(x, y)) < 128;
    return n;
  }
  static TRect Decaler(TRect r, int lignes) {
    r.Top += lignes * HauteurLigne;
    r.Bottom += lignes * HauteurLigne;
    return r;
  }
  // Each band holds its text as drawn alone; the band after the last is blank.
  void VerifierLignes(const QImage& image, const TLignesCoursCarte& lignes, const std::vector<std::string>& textes) {
    for (std::size_t i = 0; i < textes.size(); ++i) {
      const TRect bande = Decaler(lignes.Ligne, static_cast<int>(i));
      EXPECT_TRUE(MemeBande(image, Seul(textes[i], bande), bande)) << textes[i];
      EXPECT_GT(Sombres(image, bande), 0) << textes[i];
    }
    EXPECT_EQ(Sombres(image, Decaler(lignes.Ligne, static_cast<int>(textes.size()))), 0);
  }

  std::unique_ptr<TContexteKit> Kit;
  TContexteGrilles grilles;
  TShellContenuEssai shell;
  TConseilsContenuEssai conseils;
  std::unique_ptr<QWidget> surface;
  TBlocShape* forme = nullptr;  // owned by the surface
};

TEST_F(ContenuCartesCanevas, UneCarteDeProfesseurSansLigneDeProfesseur) {
  const std::uint32_t p1 = Ecole.Professeurs[0];
  const std::uint32_t cours = CreerCoursContenu(Ecole.Matieres[0], {p1, Ecole.Professeurs[1]},
                                                {{GenreClasse, {Ecole.Classes[0]}}, {GenreSalle, {Ecole.Salles[0]}}});
  TLignesCoursCarte lignes;
  const QImage image = Dessiner(cours, GenreProfesseur, p1, lignes);
  KitTest::Enregistrer(image, "ContenuCartes_Professeur");
  EXPECT_EQ(lignes.LignesUtilisees, 3);
  EXPECT_FALSE(lignes.LigneParties);
  EXPECT_EQ(lignes.Matiere, Ecole.Matieres[0]);
  EXPECT_EQ(forme->MatiereAffichee, Ecole.Matieres[0]);
  // Three lines centred in the 76 pixels inside the margins.
  EXPECT_EQ(lignes.Ligne.Top, Marge + (Hauteur - 2 * Marge - 3 * HauteurLigne) / 2);
  VerifierLignes(image, lignes, {"Matière 1", "C1", "S1"});
  EXPECT_EQ(TableContenu(), nullptr);
}

TEST_F(ContenuCartesCanevas, PlusDElementsQueDeLignesLesPremiersDuParcours) {
  const std::uint32_t p1 = Ecole.Professeurs[0];
  const std::uint32_t cours = CreerCoursContenu(Ecole.Matieres[0], {p1},
                                                {{GenreClasse, Ecole.Classes}, {GenreSalle, {Ecole.Salles[0]}}});
  // Two lines in 2 x 12 + 2 x 2 pixels: the subject and the first class; nothing below.
  TLignesCoursCarte lignes;
  const QImage image = Dessiner(cours, GenreProfesseur, p1, lignes, false, 2 * HauteurLigne + 2 * Marge);
  EXPECT_EQ(lignes.LignesNecessaires, 4);
  EXPECT_EQ(lignes.LignesUtilisees, 2);
  VerifierLignes(image, lignes, {"Matière 1", "C1"});
}

TEST_F(ContenuCartesCanevas, LesPartiesDeLaClasseSurUnePremiereLigneSoulignee) {
  const std::uint32_t c1 = Ecole.Classes[0];
  const std::uint32_t cours =
      CreerCoursContenu(Ecole.Matieres[1], {Ecole.Professeurs[0]}, {{GenrePartieDeClasse, {Ecole.Parties[0]}}});
  TLignesCoursCarte lignes;
  const QImage image = Dessiner(cours, GenreClasse, c1, lignes);
  KitTest::Enregistrer(image, "ContenuCartes_PartiesDeClasse");
  ASSERT_TRUE(lignes.LigneParties);
  // The parts, the subject, the teacher and the course's alternation (the class's items).
  EXPECT_EQ(lignes.LignesUtilisees, 4);
  // The parts' band: from the top margin to the bottom of the first line, underlined.
  EXPECT_EQ(lignes.LigneDesParties.Top, Marge);
  EXPECT_EQ(lignes.LigneDesParties.Bottom, lignes.Ligne.Top);
  EXPECT_TRUE(MemeBande(image, Seul("C1a", lignes.LigneDesParties, true), lignes.LigneDesParties));
  // The ordinary lines: no class line; the classes' kind is the strip's own.
  VerifierLignes(image, lignes, {"Matière 2", "Professeur 1", "H (36/36)"});
  // With room for three lines, the parts take one of them: two ordinary lines, nothing drawn
  // past the course's height.
  TLignesCoursCarte trois;
  const QImage petite = Dessiner(cours, GenreClasse, c1, trois, false, 3 * HauteurLigne + 2 * Marge);
  EXPECT_EQ(trois.LignesUtilisees, 3);
  EXPECT_TRUE(MemeBande(petite, Seul("C1a", trois.LigneDesParties, true), trois.LigneDesParties));
  VerifierLignes(petite, trois, {"Matière 2", "Professeur 1"});
}

TEST_F(ContenuCartesCanevas, LeGroupeDesConseilsDeClasseMontreUneLigneLaMatiere) {
  shell.Groupe = "CONS";
  const std::uint32_t p1 = Ecole.Professeurs[0];
  const std::uint32_t cours = CreerCoursContenu(Ecole.Matieres[0], {p1},
                                                {{GenreClasse, {Ecole.Classes[0]}}, {GenreSalle, {Ecole.Salles[0]}}});
  TLignesCoursCarte lignes;
  const QImage image = Dessiner(cours, GenreProfesseur, p1, lignes);
  EXPECT_EQ(lignes.LignesUtilisees, 1);
  VerifierLignes(image, lignes, {"Matière 1"});
}

TEST_F(ContenuCartesCanevas, UneCarteDuPlanningDesConseils) {
  const std::uint32_t cours =
      CreerCoursContenu(Ecole.Matieres[0], {Ecole.Professeurs[0]},
                        {{GenreClasse, {Ecole.Classes[0]}}, {GenreSalle, {Ecole.Salles[1]}}});
  TLignesCoursCarte lignes;
  const QImage image = Dessiner(cours, GenreProfesseur, Ecole.Professeurs[0], lignes, true);
  EXPECT_TRUE(lignes.Conseil);
  EXPECT_EQ(lignes.LignesUtilisees, 3);
  VerifierLignes(image, lignes, {"M. Président", "C1", "S2"});
}

TEST_F(ContenuCartesCanevas, LaBandeDEtatEnBlancEtSonTexteEnRougePourUnCoursNormal) {
  const std::uint32_t cours = CreerCoursContenu(Ecole.Matieres[0], {Ecole.Professeurs[0]}, {});
  QImage image(Largeur, Hauteur, QImage::Format_ARGB32);
  image.fill(Qt::black);
  QPainter p(&image);
  p.setFont(forme->font());
  TLignesCoursCarte lignes;
  lignes.Cours = cours;
  lignes.Bande = {2, 2, 88, 14};
  DessinerEtatSemaine(*forme, p, lignes);  // no text: no band
  EXPECT_EQ(image.pixel(5, 5), qRgb(0, 0, 0));
  lignes.TexteBande = "Cours annulé";
  DessinerEtatSemaine(*forme, p, lignes);
  EXPECT_EQ(image.pixel(2, 2), qRgb(255, 255, 255));
  EXPECT_EQ(image.pixel(87, 13), qRgb(255, 255, 255));
  EXPECT_EQ(image.pixel(88, 14), qRgb(0, 0, 0));
  int rouges = 0;
  for (int y = 2; y < 14; ++y)
    for (int x = 2; x < 88; ++x) rouges += qRed(image.pixel(x, y)) > 200 && qGreen(image.pixel(x, y)) < 60;
  EXPECT_GT(rouges, 0);
}

TEST_F(ContenuCartesCanevas, LAjustementDesLignesEtroites) {
  QImage image = Vide();
  QPainter p(&image);
  p.setFont(forme->font());
  p.setPen(Qt::black);
  // Wider than its line: from the left, inset by 3 pixels; the pixels left of it stay white.
  const TRect etroite{10, 10, 40, 22};
  EXPECT_TRUE(TexteLigneBloc(*forme, p, "Matière très longue", etroite, false));
  EXPECT_EQ(Sombres(image, {10, 10, 13, 22}), 0);
  EXPECT_GT(Sombres(image, {13, 10, 20, 22}), 0);
  // In single-information mode a line narrower than 24 pixels is not drawn.
  forme->SetUneSeuleInfo(1);
  EXPECT_FALSE(TexteLigneBloc(*forme, p, "C1", {50, 40, 73, 52}, false));
  EXPECT_EQ(Sombres(image, {50, 40, 73, 52}), 0);
  EXPECT_TRUE(TexteLigneBloc(*forme, p, "C1", {50, 60, 74, 72}, false));
  EXPECT_GT(Sombres(image, {50, 60, 74, 72}), 0);
}

}  // namespace

namespace {

// The card of a placed course painted by a week grid: its lines are the bands of text rows
// inside its frame.
class ContenuCartesGrille : public test::BaseContenuEssai {
 protected:
  void SetUp() override {
    test::BaseContenuEssai::SetUp();
    std::string erreur;
    ASSERT_NE(InstallerMoteurBase(Contexte, 0, &erreur), nullptr) << erreur;
    Kit = std::make_unique<TContexteKit>();
    grilles.Base = Base;
  }
  void TearDown() override {
    grille.reset();
    Kit.reset();
    LibererMoteurBase(Contexte, 0);
    test::BaseContenuEssai::TearDown();
  }
  // The number of runs of rows holding text inside the card (its frame left out).
  int BandesDeTexte(std::uint32_t cours, std::uint8_t genreGrille, std::uint32_t ressource, const char* nom) {
    grille.reset(TCustomGrilleZoom::CreerGrilleZoom<TGrilleZoom>());
    grille->SetGenreJournees(genreGrille);
    grille->SetRessourceJournees(ressource);
    grille->SetQuinzaineJournees(2);
    for (int i = 0; i < grille->NombreJournees(); ++i)
      grille->SetSemainesJournee(i, TypeDomaineHebdomadaire::AnneeEntiere());
    grille->SetSemainesAffichees(TypeDomaineHebdomadaire::AnneeEntiere());
    grille->resize(700, 520);
    grille->show();
    QApplication::processEvents();
    grille->ActualiserJournees();
    QApplication::processEvents();
    const QImage image = KitTest::Rendu(*grille, nom);
    TBloc* bloc = grille->BlocDuCours(cours);
    EXPECT_NE(bloc, nullptr);
    if (bloc == nullptr) return -1;
    const QRect carte(bloc->Forme()->mapTo(grille.get(), QPoint(0, 0)), bloc->Forme()->size());
    int bandes = 0;
    bool avant = false;
    for (int y = carte.top() + 4; y < carte.top() + carte.height() - 4; ++y) {
      bool texte = false;
      for (int x = carte.left() + 4; x < carte.left() + carte.width() - 4 && !texte; ++x)
        texte = qGray(image.pixel(x, y)) < 100;
      bandes += texte && !avant;
      avant = texte;
    }
    return bandes;
  }

  std::unique_ptr<TContexteKit> Kit;
  TContexteGrilles grilles;
  std::unique_ptr<TGrilleZoom> grille;
};

TEST_F(ContenuCartesGrille, LaCarteDUnProfesseurNaPasDeLigneDeProfesseur) {
  const std::uint32_t p1 = Ecole.Professeurs[0], s1 = Ecole.Salles[0];
  const std::uint32_t cours = CreerCoursContenu(Ecole.Matieres[0], {p1, Ecole.Professeurs[1]},
                                                {{GenreClasse, {Ecole.Classes[0]}}, {GenreSalle, {s1}}}, 4);
  const TypeRefusPlacement refus =
      PlacerCours(*Edt, cours, 0, 2, TypeDomaineHebdomadaire::AnneeEntiere(), 0, 3);
  ASSERT_FALSE(TEmploiDuTemps::EstRefuse(refus));
  // The teacher's card: the subject, the class and the room; the room's card: the subject,
  // the two teachers and the class (the course's alternation is the standard weekly one over
  // the whole year, which no card shows; a teacher's relation carries none of its own).
  EXPECT_EQ(BandesDeTexte(cours, GenreProfesseur + 1, p1, "ContenuCartes_GrilleProfesseur"), 3);
  EXPECT_EQ(BandesDeTexte(cours, GenreSalle + 1, s1, "ContenuCartes_GrilleSalle"), 4);
}

}  // namespace
