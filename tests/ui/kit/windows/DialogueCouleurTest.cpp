// The colour choice dialog: fields kept in step, custom colours, the picker.
#include <QTest>

#include "ui/kit/Commun.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/windows/DialogueCouleur.h"
#include "ui/kit/windows/FenetresArrondies.h"

namespace brevanor {
namespace {

class DialogueCouleurTest : public KitTest {
 protected:
  // Executes the dialog, acting on its window once shown; the action ends it.
  bool ExecuterAvec(TBVbsSkinColorDialog& d, std::function<void(const TBVbsSkinColorDialog::TControles&)> action) {
    AgirSurProchaineFenetreModale([&d, action](QWidget*) { action(d.Controles()); });
    return d.Executer(nullptr);
  }
  static std::array<int, 3> Tsv(const TBVbsSkinColorDialog::TControles& c) {
    return {c.H->value(), c.S->value(), c.L->value()};
  }
};

TEST_F(DialogueCouleurTest, UnGrisMontreSaturationEtTeinteNulles) {
  TBVbsSkinColorDialog d;
  d.Color = 0x808080;
  std::array<int, 3> vu{};
  TColor apercu = 0;
  EXPECT_TRUE(ExecuterAvec(d, [&](const TBVbsSkinColorDialog::TControles& c) {
    EXPECT_EQ(c.Fenetre->ClientWidth(), 378);
    EXPECT_EQ(c.Fenetre->Caption(), QStringLiteral("Choix de la couleur"));
    vu = Tsv(c);
    // The picker sits 5 pixels right of the base grid, its top 5 pixels into the client area.
    EXPECT_EQ(c.Selecteur->mapTo(c.Fenetre, QPoint(0, 0)) - c.Fenetre->contentsRect().topLeft(),
              QPoint(c.GrilleBase->x() + c.GrilleBase->width() + 5, 5));
    EXPECT_EQ(c.Fenetre->ClientHeight(), c.Valider->y() + c.Valider->height() + 5);
    Rendu(*c.Fenetre, "DialogueCouleur_Fenetre");
    // A grey typed in the fields.
    c.R->setValue(77);
    c.G->setValue(77);
    c.B->setValue(77);
    EXPECT_EQ(Tsv(c), (std::array<int, 3>{0, 0, 30}));
    apercu = c.Apercu->Couleur();
    c.Valider->Cliquer();
  }));
  EXPECT_EQ(vu, (std::array<int, 3>{0, 0, 50}));
  EXPECT_EQ(apercu, 0x4D4D4Du);
  EXPECT_EQ(d.Color, 0x4D4D4Du);
}

TEST_F(DialogueCouleurTest, LesChampsTSVEtLesGrillesMenentLesAutres) {
  TBVbsSkinColorDialog d;
  EXPECT_TRUE(ExecuterAvec(d, [&](const TBVbsSkinColorDialog::TControles& c) {
    c.H->setValue(120);
    c.S->setValue(100);
    c.L->setValue(100);
    EXPECT_EQ(c.G->value(), 255);
    EXPECT_EQ(c.R->value() + c.B->value(), 0);
    EXPECT_EQ(d.CouleurSelecteur().OctetH, 85);  // the picker followed
    // A base cell: every field and the preview take its colour.
    const TRect r = c.GrilleBase->Cellule(47);
    QTest::mouseClick(c.GrilleBase, Qt::LeftButton, {}, QPoint(r.Left + 2, r.Top + 2));
    EXPECT_EQ(c.Apercu->Couleur(), 0xFFFFFFu);
    EXPECT_EQ(Tsv(c), (std::array<int, 3>{0, 0, 100}));
    EXPECT_EQ(c.B->value(), 255);
    c.Valider->Cliquer();
  }));
  EXPECT_EQ(d.Color, 0xFFFFFFu);
}

TEST_F(DialogueCouleurTest, UnTreiziemeAjoutRemplaceLaPremiereCaseEtAnnulerOublie) {
  TBVbsSkinColorDialog d;
  EXPECT_TRUE(ExecuterAvec(d, [&](const TBVbsSkinColorDialog::TControles& c) {
    for (int i = 1; i <= 12; ++i) {
      c.R->setValue(i);
      c.Ajouter->Cliquer();
    }
    c.Valider->Cliquer();
  }));
  EXPECT_EQ(d.CouleursPerso().Couleurs[11], 12u);
  EXPECT_EQ(d.CouleursPerso().Index, 12);
  // The next execution continues where the previous one stopped: the first slot goes.
  EXPECT_TRUE(ExecuterAvec(d, [&](const TBVbsSkinColorDialog::TControles& c) {
    EXPECT_EQ(c.GrillePerso->Couleurs[11], 12u);
    c.R->setValue(13);
    c.Ajouter->Cliquer();
    c.Valider->Cliquer();
  }));
  EXPECT_EQ(d.CouleursPerso().Couleurs[0], 13u);
  EXPECT_EQ(d.CouleursPerso().Couleurs[1], 2u);
  EXPECT_EQ(d.CouleursPerso().Index, 1);
  // Cancelling forgets the colours added and the colour chosen.
  const TColor avant = d.Color;
  EXPECT_FALSE(ExecuterAvec(d, [&](const TBVbsSkinColorDialog::TControles& c) {
    c.R->setValue(200);
    c.Ajouter->Cliquer();
    c.Ajouter->Cliquer();
    c.Annuler->Cliquer();
  }));
  EXPECT_EQ(d.CouleursPerso().Couleurs[1], 2u);
  EXPECT_EQ(d.CouleursPerso().Index, 1);
  EXPECT_EQ(d.Color, avant);
  // Closing the window (Escape) cancels too.
  EXPECT_FALSE(ExecuterAvec(d, [&](const TBVbsSkinColorDialog::TControles& c) {
    c.Ajouter->Cliquer();
    QTest::keyClick(c.Fenetre, Qt::Key_Escape);
  }));
  EXPECT_EQ(d.CouleursPerso().Index, 1);
}

TEST_F(DialogueCouleurTest, LeSelecteurAnneauEtCarre) {
  TBVbsSkinColorDialog d;
  d.Color = 0x0000FF;  // red
  EXPECT_TRUE(ExecuterAvec(d, [&](const TBVbsSkinColorDialog::TControles& c) {
    TSelecteurCouleur* s = c.Selecteur;
    const QImage avant = s->Image;
    Enregistrer(avant, "DialogueCouleur_Selecteur");
    // The ring's marker at the top for hue 0: its XOR circle turned a ring pixel.
    const choixcouleur::TPointPicker m = choixcouleur::MarqueurAnneau(d.CouleurSelecteur());
    EXPECT_EQ(m.Y, 10);
    std::vector<std::uint32_t> nu;
    choixcouleur::DessinerSelecteur(nu, clBtnFace, 0.0);
    EXPECT_EQ(avant.pixel(m.X, m.Y - 5) & 0xFFFFFF, (nu[static_cast<std::size_t>(m.Y - 5) * 195 + m.X] ^ 0xFFFFFF) & 0xFFFFFF);
    EXPECT_EQ(avant.pixel(m.X, m.Y - 3), nu[static_cast<std::size_t>(m.Y - 3) * 195 + m.X]);
    // A click on the ring at the current hue changes nothing and draws nothing.
    const int dessins = d.DessinsSelecteur;
    QTest::mouseClick(s, Qt::LeftButton, {}, QPoint(95, 5));  // 359 degrees: hue byte 0
    EXPECT_EQ(d.DessinsSelecteur, dessins);
    EXPECT_EQ(c.R->value(), 255);
    // On the left of the ring: a quarter round, green-yellow side; the fields follow.
    QTest::mouseClick(s, Qt::LeftButton, {}, QPoint(5, 97));
    EXPECT_EQ(d.CouleurSelecteur().OctetH, 63);
    EXPECT_EQ(d.DessinsSelecteur, dessins + 1);
    EXPECT_EQ(c.H->value(), choixcouleur::VersTSV(c.Apercu->Couleur()).H);
    EXPECT_GT(c.G->value(), c.B->value());
    // Dragging from the square out of it keeps the marker on the square's border.
    QTest::mousePress(s, Qt::LeftButton, {}, QPoint(100, 100));
    QMouseEvent deplacement(QEvent::MouseMove, QPointF(190, 30), QPointF(190, 30), QPointF(190, 30), Qt::NoButton,
                            Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(s, &deplacement);
    EXPECT_EQ(d.ZoneEnCours(), choixcouleur::TZone::Carre);
    QTest::mouseRelease(s, Qt::LeftButton, {}, QPoint(190, 30));
    EXPECT_EQ(d.CouleurSelecteur().OctetS, 255);
    EXPECT_EQ(d.CouleurSelecteur().OctetL, 0);
    EXPECT_EQ(choixcouleur::MarqueurCarre(d.CouleurSelecteur()), (choixcouleur::TPointPicker{150, 44}));
    EXPECT_EQ(d.ZoneEnCours(), choixcouleur::TZone::Aucune);
    EXPECT_EQ(c.Apercu->Couleur(), 0u);  // lightness 0: black
    // From outside both zones nothing changes.
    const TColor couleur = c.Apercu->Couleur();
    QTest::mousePress(s, Qt::LeftButton, {}, QPoint(2, 2));
    QTest::mouseRelease(s, Qt::LeftButton, {}, QPoint(100, 100));
    EXPECT_EQ(c.Apercu->Couleur(), couleur);
    c.Valider->Cliquer();
  }));
}

}  // namespace
}  // namespace brevanor
