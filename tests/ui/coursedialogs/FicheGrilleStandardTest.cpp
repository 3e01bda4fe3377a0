// The standard grid dialog offscreen on a school built through the product's orders: drags
// painted into the base and read back as cell colours at computed points (solid, hatched),
// the labels acting as their tools, Annuler giving the opening back, consultation read-only;
// and the placement help panel widened by a longer translation.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QTest>
#include <set>

#include "model/reference/TypesDispo.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "ui/coursedialogs/FicheGrilleStandard.h"
#include "ui/coursedialogs/PanneauAidePlacement.h"
#include "ui/coursedialogs/models/AidePlacement.h"
#include "ui/coursedialogs/models/EcoleGrilleStandard.h"
#include "ui/grid/ContexteGrilles.h"
#include "ui/kit/Commun.h"
#include "ui/kit/controls/BoutonsPlats.h"
#include "ui/kit/controls/Controles.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/grid/GrilleSkin.h"

namespace brevanor {
namespace {

class FicheGrilleStandardTest : public KitTest, public essai::EcoleGrilleStandard {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    ConstruireEcole();
    Grilles = std::make_unique<TContexteGrilles>();
    Grilles->Base = base;
  }
  void TearDown() override {
    Fiche.reset();
    Grilles.reset();
    DetruireEcole();
    KitTest::TearDown();
  }
  TFicheStandard& Ouvrir(bool consultation = false) {
    Fiche.reset(TFicheStandard::Creer(base, 0, Outil, consultation));
    Fiche->show();
    return *Fiche;
  }
  // A drag of the mouse on the grid's surface from one cell to another.
  void Glisser(int c1, int l1, int c2, int l2) {
    QWidget* s = Fiche->GrilleStandard->Surface();
    QTest::mousePress(s, Qt::LeftButton, {}, VersQPoint(c1, l1));
    QMouseEvent deplacement(QEvent::MouseMove, QPointF(VersQPoint(c2, l2)), s->mapToGlobal(QPointF(VersQPoint(c2, l2))),
                            Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(s, &deplacement);
    QTest::mouseRelease(s, Qt::LeftButton, {}, VersQPoint(c2, l2));
  }
  QPoint VersQPoint(int colonne, int ligne) {
    const TRect r = Fiche->GrilleStandard->RectangleCase({colonne, ligne});
    return QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
  }
  QRgb Couleur(std::uint32_t (*c)(TContexteApplication&)) {
    return VersQColor(static_cast<TColor>(c(*base->Contexte()))).rgb();
  }
  // The pixels inside a cell in the painted dialog, as a set of colours (a cell's rectangle
  // reaches over the line below it).
  std::set<QRgb> Couleurs(const QImage& image, int colonne, int ligne) {
    std::set<QRgb> v;
    const QRect r = Fiche->RectangleCellule(colonne, ligne).adjusted(2, 2, -2, -4);
    for (int x = r.left(); x <= r.right(); ++x)
      for (int y = r.top(); y <= r.bottom(); ++y) v.insert(image.pixel(x, y) | 0xFF000000u);
    return v;
  }
  QRgb Pixel(const QImage& image, int colonne, int ligne) {
    return image.pixel(Fiche->RectangleCellule(colonne, ligne).center()) | 0xFF000000u;
  }

  std::unique_ptr<TContexteGrilles> Grilles;
  std::unique_ptr<TFicheStandard> Fiche;
  std::uint32_t Outil = OutilVoeu;
};

TEST_F(FicheGrilleStandardTest, LesGlissementsSePeignentPleinsEtLesSemainesPartiellesHachurees) {
  const TypeDomaineHebdomadaire semaines = TypeDomaineHebdomadaire::Intervalle(1, 10);
  ASSERT_TRUE(AjouterDisponibilite(base, 0, NumeroRessourceVide(base, 0), 0, semaines, 8, 9));  // day 0, steps 8-9
  Ouvrir();
  EXPECT_EQ(Fiche->Caption().toStdString(), "Grille standard des professeurs");
  EXPECT_TRUE(Fiche->Boutons[0]->Enfonce());
  Glisser(0, 0, 1, 2);  // unavailability over days 0 and 1, steps 0 to 2
  // The wish tool by its label; a drag on day 2.
  QTest::mouseClick(Fiche->Labels[2], Qt::LeftButton);
  EXPECT_EQ(Fiche->Modele().Outil(), OutilVoeu);
  EXPECT_TRUE(Fiche->Boutons[2]->Enfonce());
  EXPECT_FALSE(Fiche->Boutons[0]->Enfonce());
  Glisser(2, 4, 2, 5);
  // The optional tool by its button; a drag on day 3.
  Fiche->Boutons[1]->Click();
  Glisser(3, 1, 3, 1);
  EXPECT_EQ(Dispos(0, Fiche->Modele().Semaines()).size(), 5u);

  const QImage image = Rendu(*Fiche, "GrilleStandard");
  EXPECT_EQ(Pixel(image, 0, 0), Couleur(&CouleurTypeDispoRouge));
  EXPECT_EQ(Pixel(image, 1, 2), Couleur(&CouleurTypeDispoRouge));
  EXPECT_EQ(Pixel(image, 2, 5), Couleur(&CouleurTypeDispoVert));
  EXPECT_EQ(Pixel(image, 3, 1), Couleur(&CouleurTypeDispoOrange));
  const QRgb neutre = VersQColor(static_cast<TColor>(Grilles->CouleurNeutreGrille)).rgb();  // gray
  EXPECT_EQ(Couleurs(image, 1, 3), std::set<QRgb>{neutre});  // below the rectangle: empty
  // A wish on some weeks only: neutral with green lines.
  const std::set<QRgb> hachee = Couleurs(image, 0, 8);
  EXPECT_TRUE(hachee.count(neutre) == 1 && hachee.count(Couleur(&CouleurTypeDispoVert)) == 1);
  // The step lines: full on the hour, a dash in the middle of the cells on the half hour; the
  // rows titled by the base's hours.
  const QRgb ligne = VersQColor(Fiche->GrilleStandard->LinesColor()).rgb();
  const QRect heure = Fiche->RectangleCellule(2, 2), demi = Fiche->RectangleCellule(2, 1);
  EXPECT_EQ(image.pixel(heure.left() + 2, heure.top() - 1) | 0xFF000000u, ligne);
  EXPECT_EQ(image.pixel(demi.left() + 2, demi.top() - 1) | 0xFF000000u, neutre);
  EXPECT_EQ(image.pixel(demi.center().x(), demi.top() - 1) | 0xFF000000u, ligne);
  EXPECT_EQ(Fiche->GrilleStandard->TitreLignes().value(2).toStdString(), "09h00");
  // The tools' brushes show their colour: red, orange and green bristles on their buttons.
  const auto teinte = [&](std::size_t outil, auto&& test) {
    const QRect r(Fiche->Boutons[outil]->mapTo(Fiche.get(), QPoint(0, 0)), Fiche->Boutons[outil]->size());
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x) n += test(image.pixelColor(x, y));
    return n;
  };
  const auto rouge = [](const QColor& c) { return c.red() > 200 && c.green() < 60 && c.blue() < 60; };
  const auto orange = [](const QColor& c) { return c.red() > 200 && c.green() > 120 && c.green() < 180 && c.blue() < 60; };
  const auto vert = [](const QColor& c) { return c.green() > 150 && c.red() < 80 && c.blue() < 80; };
  EXPECT_GT(teinte(0, rouge), 20);
  EXPECT_GT(teinte(1, orange), 20);
  EXPECT_GT(teinte(2, vert), 20);
  EXPECT_EQ(teinte(0, vert), 0);
}

TEST_F(FicheGrilleStandardTest, AnnulerRendLOuvertureEtUneConsultationNePeintRien) {
  const std::string fichier = OctetsFichier();
  Ouvrir();
  Glisser(0, 0, 2, 3);
  Glisser(1, 1, 1, 1);  // from a cell of the tool: erased, day 1 left in two
  EXPECT_EQ(Dispos(0, Fiche->Modele().Semaines()).size(), 4u);
  Fiche->BtnFermer->OnClick(Fiche->BtnFermer);
  EXPECT_EQ(Fiche->ModalResult, 2);
  EXPECT_TRUE(Dispos(0, Fiche->Modele().Semaines()).empty());
  EXPECT_FALSE(base->GetModifiee());
  EXPECT_EQ(OctetsFichier(), fichier);
  Fiche.reset();
  EXPECT_EQ(Outil, OutilVoeu);

  Ouvrir(true);
  EXPECT_FALSE(Fiche->BtnValider->isEnabled());
  Glisser(0, 0, 1, 1);
  EXPECT_TRUE(Dispos(0, Fiche->Modele().Semaines()).empty());
  const QImage image = Rendu(*Fiche, "GrilleStandardConsultation");
  EXPECT_EQ(Pixel(image, 0, 0), VersQColor(static_cast<TColor>(Grilles->CouleurNeutreGrille)).rgb());
}

TEST_F(FicheGrilleStandardTest, ValiderGardeLaGrilleDesClasses) {
  Fiche.reset(TFicheStandard::Creer(base, 2, Outil, false));
  Fiche->show();
  EXPECT_EQ(Fiche->LabelCommentaire->Caption().toStdString(),
            "Cette grille sera appliquée par défaut à la création d'une nouvelle classe");
  Glisser(0, 0, 0, 1);
  Fiche->BtnValider->OnClick(Fiche->BtnValider);
  EXPECT_EQ(Fiche->ModalResult, 1);
  Fiche.reset();
  EXPECT_EQ(Dispos(2, TypeDomaineHebdomadaire::AnneeEntiere() & DomaineFrequence(GrilleDeBase(base), 0)).size(), 1u);
  EXPECT_TRUE(base->GetModifiee());
}

// The comment of each kind's grid and the tools' captions keep their whole text, measured
// from their fonts, clear of the buttons beside them.
TEST_F(FicheGrilleStandardTest, LesLegendesTiennentLeurTexte) {
  for (const std::uint8_t genre : {0, 2}) {
    Fiche.reset(TFicheStandard::Creer(base, genre, Outil, true));
    Fiche->show();
    QCoreApplication::processEvents();
    const auto tient = [](TBVLabel& l) {
      return l.width() >= QFontMetrics(l.font()).horizontalAdvance(l.Caption());
    };
    TBVLabel& commentaire = *Fiche->LabelCommentaire;
    EXPECT_TRUE(tient(commentaire)) << commentaire.Caption().toStdString();
    EXPECT_LT(commentaire.geometry().right(), Fiche->BtnFermer->geometry().left()) << int(genre);
    for (std::size_t i = 0; i < Fiche->Labels.size(); ++i) {
      EXPECT_TRUE(tient(*Fiche->Labels[i])) << Fiche->Labels[i]->Caption().toStdString();
      EXPECT_LE(Fiche->Labels[i]->geometry().right(), Fiche->PanelOptionStandard->width());
    }
    if (genre == 2) (void)Rendu(*Fiche, "GrilleStandardClasses");
    Fiche.reset();
  }
}

using PanneauAidePlacementTest = KitTest;

TEST_F(PanneauAidePlacementTest, UneTraductionPlusLongueElargitLePanneauEnGardant20PixelsADroite) {
  EXPECT_EQ(LargeurPanneauAidePlacement(337, std::array<int, 2>{100, 200}), 337);
  EXPECT_EQ(LargeurPanneauAidePlacement(337, std::array<int, 2>{300, 200}), 352);
  EXPECT_EQ(LargeurPanneauAidePlacement(337, std::array<int, 2>{100, 400}), 452);

  TFicheAidePlacementCours fiche;
  EXPECT_EQ(fiche.Titres[1]->Caption().toStdString(), "Place variable");
  EXPECT_EQ(fiche.Explications[1]->y(), 80);
  // The French texts fit the designed width.
  EXPECT_EQ(fiche.PanelAidePlacementCours->width(), AideLargeurPanneau);
  TBVLabel* explication = fiche.Explications[1];
  explication->SetCaption(QString::fromUtf8(
      "ZOK peut modifier la place du cours selon les périodes de l'année, et même d'une semaine à l'autre"));
  fiche.AjusterLargeur();
  EXPECT_GT(AideGaucheTexte + explication->width() + AideMargeDroite, AideLargeurPanneau);
  EXPECT_EQ(fiche.PanelAidePlacementCours->width(), explication->x() + explication->width() + AideMargeDroite);
  EXPECT_GE(fiche.width(), fiche.PanelAidePlacementCours->width() + 2 * AideMarge);
}

}  // namespace
}  // namespace brevanor
