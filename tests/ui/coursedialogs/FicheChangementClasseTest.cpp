// The class change window, headless, on a school built through the product's orders.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

#include "model/courses/Eleves.h"
#include "model/people/RelationsRessourceEleve.h"
#include "ui/coursedialogs/FicheChangementClasse.h"
#include "ui/coursedialogs/models/EcolePrecisions.h"
#include "ui/kit/Commun.h"

namespace brevanor {
namespace {

class FicheChangementClasseEssai : public KitTest, public essai::EcolePrecisions {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    Construire();
    TypeEleve e = TEleve::Vierge(base);
    EcrireTexteCourt(&e.Nom, 25, "martin");
    EcrireTexteCourt(&e.Prenom, 25, "jean-luc");
    TResultatParCode* r = nullptr;
    ASSERT_TRUE(TEleve::CreerSurModele(base, e, &r));
    brevanor::Liberer(r);
    eleve = TypeQo::ArticleCourant(TEleve::Table(base)->Curseur());
    ASSERT_TRUE(AffecterEleveARessource(base, ecole.Classes[0], eleve, GenreClasse, true));
  }
  void TearDown() override {
    Liberer();
    KitTest::TearDown();
  }
  void Cliquer(TListeChangementClasse& liste, std::size_t ligne) {
    const QPointF p = liste.Ligne(ligne).center();
    QMouseEvent e(QEvent::MouseButtonRelease, p, liste.mapToGlobal(p), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&liste, &e);
  }
  std::uint32_t eleve = 0;
};

TEST_F(FicheChangementClasseEssai, ShowsStudentClassesAndTicksAPartOnClick) {
  TChangementClasse modele(base, eleve, ecole.Classes[1]);
  const std::uint32_t a = ecole.Parties[2], b = ecole.Parties[3];
  modele.Incompatibles = [&](std::uint32_t x, std::uint32_t y) { return (x == a && y == b) || (x == b && y == a); };
  TFicheChangementClasse fiche(base, modele);
  EXPECT_EQ(fiche.PanelNomEleve->text(), "MARTIN Jean-Luc");
  EXPECT_EQ(fiche.PanelAncienneClasse->text(), "C1");
  EXPECT_EQ(fiche.PanelNouvelleClasse->text(), "C2");
  TListeChangementClasse& liste = *fiche.ListePartiesAffectees;
  Cliquer(liste, 1);
  EXPECT_TRUE(modele.Lignes()[1].Coche);
  EXPECT_TRUE(liste.PoliceLigne(2).italic()) << "the part the ticked one excludes";
  EXPECT_TRUE(liste.PoliceLigne(1).bold());
  Cliquer(liste, 0);  // a partition row changes nothing
  EXPECT_FALSE(modele.Lignes()[0].Coche);
  (void)KitTest::Rendu(fiche, "changement-classe");
  const QImage image = KitTest::Rendu(liste, "changement-classe-liste");
  EXPECT_EQ(image.pixelColor(liste.Ligne(0).right() - 2, liste.Ligne(0).center().y()), QColor(0xE2, 0xE4, 0xE2));
  EXPECT_EQ(image.pixelColor(liste.Ligne(1).right() - 2, liste.Ligne(1).center().y()), QColor(Qt::white));
}

TEST_F(FicheChangementClasseEssai, ReadOnlyDisablesOkAndTicksNothing) {
  TChangementClasse modele(base, eleve, ecole.Classes[1]);
  modele.LectureSeule = true;
  TFicheChangementClasse fiche(base, modele);
  EXPECT_FALSE(fiche.BtnCreerValider->isEnabled());
  Cliquer(*fiche.ListePartiesAffectees, 1);
  EXPECT_FALSE(modele.Lignes()[1].Coche);
}

}  // namespace
}  // namespace brevanor
