// The class change window, headless, on a school built through the product's orders: real
// clicks in its list, the rows painted and read at computed points.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "kernel/Traduire.h"
#include "model/courses/Eleves.h"
#include "model/people/RelationsRessourceEleve.h"
#include "ui/coursedialogs/ApplicationConsultationEssai.h"
#include "ui/coursedialogs/FicheChangementClasse.h"
#include "ui/coursedialogs/models/EcolePrecisions.h"
#include "ui/kit/Commun.h"
#include "ui/kit/Kit.h"
#include "ui/kit/controls/Controles.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/lists/ListeChaines.h"
#include "ui/kit/lists/SkinListe.h"

namespace brevanor {
namespace {

// Adds to the school a student who belongs to its first class, and offers clicks on the rows of
// the window's list. The tests work on the model or the window and then read the class back from
// the base.
class FicheChangementClasseEssai : public KitTest, public essai::EcolePrecisions {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    Construire();
    TypeEleve e = TEleve::Vierge(base);
    // Written in lower case on purpose: the window is expected to show " MARTIN Jean-Luc", so the
    // capitals come from the display and not from the stored name.
    EcrireTexteCourt(&e.Nom, 25, "martin");
    EcrireTexteCourt(&e.Prenom, 25, "jean-luc");
    TResultatParCode* r = nullptr;
    ASSERT_TRUE(TEleve::CreerSurModele(base, e, &r));
    // Qualified because the fixture's own Liberer() member would otherwise hide the free function.
    brevanor::Liberer(r);
    // The new student's number is taken from the table's current record, so nothing may move that
    // cursor between the creation and this line.
    eleve = TypeQo::ArticleCourant(TEleve::Table(base)->Curseur());
    ASSERT_TRUE(AffecterEleveARessource(base, ecole.Classes[0], eleve, GenreClasse, true));
  }
  void TearDown() override {
    Liberer();
    KitTest::TearDown();
  }
  // Row i of the table (0-based) in the window's coordinates.
  static QRect Ligne(TFicheAffChangementClasse& f, std::size_t i) {
    TZoKStringList* l = f.ListePartiesAffectees->ListeInterne();
    return VersQRect(l->RectangleDeCellule(0, 1 + static_cast<int>(i))).translated(l->mapTo(&f, QPoint(0, 0)));
  }
  static void Cliquer(TFicheAffChangementClasse& f, std::size_t i) {
    TZoKStringList* l = f.ListePartiesAffectees->ListeInterne();
    // Ligne gives window coordinates, but the mouse events are sent to the inner list, so the
    // list's offset is taken away again.
    const QPoint p = Ligne(f, i).center() - l->mapTo(&f, QPoint(0, 0));
    QTest::mousePress(l, Qt::LeftButton, {}, p);
    QTest::mouseRelease(l, Qt::LeftButton, {}, p);
  }
  std::uint32_t eleve = 0;
};

TEST_F(FicheChangementClasseEssai, ShowsStudentClassesAndTicksAPartOnClick) {
  TChangementClasse modele(base, eleve, ecole.Classes[1]);
  // Row 0 is a partition heading and rows 1 and 2 are parts. The test indexes all three, so fewer
  // rows must stop it here.
  ASSERT_GE(modele.Lignes().size(), 3u);
  const std::uint32_t a = modele.Lignes()[1].Partie, b = modele.Lignes()[2].Partie;
  // The exclusion is declared in both directions, so it holds whichever of the two parts is ticked
  // first.
  modele.Incompatibles = [&](std::uint32_t x, std::uint32_t y) { return (x == a && y == b) || (x == b && y == a); };
  std::unique_ptr<TFicheAffChangementClasse> f(TFicheAffChangementClasse::Creer(base, modele));
  EXPECT_EQ(f->PanelNomEleve->Caption, " MARTIN Jean-Luc");
  EXPECT_EQ(f->PanelAncienneClasse->Caption, " C1");
  EXPECT_EQ(f->PanelNouvelleClasse->Caption, " C2");
  EXPECT_EQ(f->Caption(), QString::fromStdString(TraduireOuCle("FicAffChangementClasseChangerEleveDeClasse")));
  f->show();
  Cliquer(*f, 1);
  EXPECT_TRUE(modele.Lignes()[1].Coche);
  EXPECT_TRUE(f->PoliceLigne(2).italic()) << "the part the ticked one excludes";
  EXPECT_TRUE(f->PoliceLigne(1).bold());
  Cliquer(*f, 2);  // an excluded part cannot be ticked
  EXPECT_FALSE(modele.Lignes()[2].Coche);
  Cliquer(*f, 0);  // a partition row changes nothing
  EXPECT_FALSE(modele.Lignes()[0].Coche);
  const QImage image = KitTest::Rendu(*f, "FicheAffChangementClasse");
  const QRect partition = Ligne(*f, 0), cochee = Ligne(*f, 1);
  // Sampled close to the right end of the row, away from the caption and the tick, to read the
  // background: grey for a partition, white for a part.
  EXPECT_EQ(image.pixelColor(partition.right() - 3, partition.center().y()), QColor(0xE2, 0xE2, 0xE2));
  EXPECT_EQ(image.pixelColor(cochee.right() - 3, cochee.center().y()), QColor(Qt::white));
  // The green tick in the row's square.
  int verts = 0;
  // Looks at a square as wide as the row is high, at its left end. A pixel counts as green when
  // that channel exceeds both others by more than 60.
  for (int x = cochee.left(); x < cochee.left() + cochee.height(); ++x)
    for (int y = cochee.top(); y <= cochee.bottom(); ++y) {
      const QColor c = image.pixelColor(x, y);
      if (c.green() > c.red() + 60 && c.green() > c.blue() + 60) ++verts;
    }
  EXPECT_GT(verts, 5);
  // Unticking clears the italics.
  Cliquer(*f, 1);
  EXPECT_FALSE(f->PoliceLigne(2).italic());
}

TEST_F(FicheChangementClasseEssai, OkMovesTheStudentIntoTheTickedPart) {
  bool ouverte = false;
  std::uint32_t partie = 0;
  ASSERT_TRUE(ChangerClasseEleve(
      base, eleve, ecole.Classes[1], true,
      [&](TChangementClasse& m) {
        std::unique_ptr<TFicheAffChangementClasse> f(TFicheAffChangementClasse::Creer(base, m));
        ouverte = true;
        partie = m.Lignes()[1].Partie;
        // Queued before Executer, which does not return until the window is closed. The clicks run
        // while it waits, and the one on OK ends it.
        Ensuite([&] {
          Cliquer(*f, 1);
          QTest::mouseClick(f->BtnCreerValider, Qt::LeftButton);
        });
        return f->Executer() == 1;
      },
      nullptr));
  EXPECT_TRUE(ouverte);
  EXPECT_EQ(TRelationRessourceEleve::ClasseDEleve(base, eleve), ecole.Classes[1]);
  // A relation number other than 0 means that the student is now linked to the ticked part, in
  // addition to the class.
  EXPECT_NE(TRelationRessourceEleve::Numero(base, GenrePartieDeClasse, partie, eleve), 0u);
}

TEST_F(FicheChangementClasseEssai, ReadOnlyDisablesOkTicksNothingAndChangesNothing) {
  TChangementClasse modele(base, eleve, ecole.Classes[1]);
  modele.LectureSeule = true;
  std::unique_ptr<TFicheAffChangementClasse> f(TFicheAffChangementClasse::Creer(base, modele));
  f->show();
  EXPECT_FALSE(f->BtnCreerValider->isEnabled());
  Cliquer(*f, 1);
  EXPECT_FALSE(modele.Lignes()[1].Coche);
  // Without the window, a consulted base keeps the student's class.
  EXPECT_FALSE(ChangerClasseEleve(base, eleve, ecole.Classes[1], false, nullptr, nullptr, true));
  EXPECT_EQ(TRelationRessourceEleve::ClasseDEleve(base, eleve), ecole.Classes[0]);
  // The student list's entry routine takes the consultation state of the application.
  {
    // The consultation state lasts as long as this object. The same call made after the block
    // succeeds, so the refusal comes from that state alone.
    const essai::TApplicationConsultation consultation;
    EXPECT_FALSE(ChangerClasseEleveAvecFiche(base, eleve, ecole.Classes[1], false));
    EXPECT_EQ(TRelationRessourceEleve::ClasseDEleve(base, eleve), ecole.Classes[0]);
  }
  EXPECT_TRUE(ChangerClasseEleveAvecFiche(base, eleve, ecole.Classes[1], false));
  EXPECT_EQ(TRelationRessourceEleve::ClasseDEleve(base, eleve), ecole.Classes[1]);
}

}  // namespace
}  // namespace brevanor
