// The service preparation window built through its registration, entered offscreen over two
// classes whose services are made by the orders, and painted: the common header band with its
// white title, the shared mother row and its daughter, the activation mark, durations right in
// their cells; the selection rules and the creation button on the list; consultation.
#include <gtest/gtest.h>

#include <QImage>
#include <QTest>
#include <memory>

#include "forecast/windows/FichePreparationService.h"
#include "forecast/windows/models/EssaiPreparation.h"
#include "forecast/windows/models/SessionPrevision.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/Commun.h"
#include "ui/kit/Kit.h"
#include "ui/kit/OutilsAffichages.h"
#include "ui/kit/Skin.h"
#include "ui/kit/models/Couleurs.h"
#include "ui/kit/controls/BoutonsPlats.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/lists/SkinListe.h"

namespace brevanor::test {
namespace {

class FichePreparationServiceTest : public EssaiPreparation {
 protected:
  void SetUp() override {
    EssaiPreparation::SetUp();
    Kit = std::make_unique<TContexteKit>();
    InstallerApplicationKit(&Application);
    EnregistrerFichePreparationService([this] { return static_cast<TNetBase*>(Base); });
    A = Classe("2A"), B = Classe("2B");
    const std::uint32_t maths = Matiere("MATHS");
    MereA = Service(A, maths, 3 * Heure), MereB = Service(B, maths, 3 * Heure);
    FilleA = Fille(MereA, Heure, 1), FilleB = Fille(MereB, Heure, 1);
  }
  void TearDown() override {
    Fiche.reset();
    RetirerFichePreparationService();
    InstallerApplicationKit(nullptr);
    Kit.reset();
    EssaiPreparation::TearDown();
  }
  void Ouvrir() {
    Fiche.reset(dynamic_cast<TFichePreparationService*>(ConstruireFiche("TFichePreparationService")));
    ASSERT_NE(Fiche, nullptr);
    Fiche->ClassesSelectionnees = [this] { return std::vector<std::uint32_t>{A, B}; };
    Fiche->resize(640, 300);
    TInfosDisposition d;
    d.NiveauLargeur = 4;
    Fiche->Placer(d, Fiche->size(), TRect{0, 0, 640, 300});
    Fiche->Entrer();
    Fiche->show();
  }
  QRect Cellule(std::uint8_t colonne, int ligne) {
    TBVSkinListe& l = *Fiche->ListeServicesPRV;
    const char* nom = IdentifiantsColonnesPreparation[colonne];
    const TRect rangee = l.RectangleDeCellule(0, ligne);
    return QRect(l.XColonneNommee(nom), rangee.Top, l.GetLargeurColonneNommee(nom), rangee.Hauteur())
        .translated(l.ListeInterne()->mapTo(Fiche.get(), QPoint(0, 0)))
        .adjusted(1, 1, -1, -1);
  }
  static int Pixels(const QImage& image, const QRect& r, const std::function<bool(QColor)>& test) {
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x) n += test(image.pixelColor(x, y)) ? 1 : 0;
    return n;
  }
  void Cliquer(int ligne, Qt::KeyboardModifiers touches = {}) {
    QWidget* interne = Fiche->ListeServicesPRV->ListeInterne();
    QTest::mouseClick(interne, Qt::LeftButton, touches,
                      interne->mapFrom(Fiche.get(), Cellule(ColPrepMatiere, ligne).center()));
  }

  std::unique_ptr<TContexteKit> Kit;
  TApplicationEssai Application;
  std::unique_ptr<TFichePreparationService> Fiche;
  std::uint32_t A = 0, B = 0, MereA = 0, MereB = 0, FilleA = 0, FilleB = 0;
};

TEST_F(FichePreparationServiceTest, CommonBandSharedMotherAndItsDaughterArePainted) {
  Ouvrir();
  EXPECT_TRUE(SessionPrevision(Base).FenetrePreparationOuverte);
  TBVSkinListe& l = *Fiche->ListeServicesPRV;
  ASSERT_EQ(l.FixedRows(), 1);
  ASSERT_EQ(l.RowCount(), 1 + 3);  // the common header, the mother row, the daughter row
  ASSERT_NE(Fiche->LigneDe(1), nullptr);
  EXPECT_TRUE(Fiche->LigneDe(1)->EstEntete());
  EXPECT_EQ(Fiche->LigneDe(2)->Services, (std::set<std::uint32_t>{MereA, MereB}));
  EXPECT_EQ(Fiche->LigneDe(3)->Services, (std::set<std::uint32_t>{FilleA, FilleB}));
  const QImage image = KitTest::Rendu(*Fiche, "preparation-services");

  // The band in the skin's dark colour across the row, its title in white near its middle.
  TBVbsSkinData* d = l.GetBVSkinData();
  const QColor fonce = VersQColor((d != nullptr ? d->SkinJeuxCouleurs() : JeuCouleursPredefini(0)).Foncee);
  for (const std::uint8_t c : {ColPrepActivation, ColPrepMatiere, ColPrepDureeCours}) {
    const QRect bande = Cellule(c, 1);
    EXPECT_GT(Pixels(image, bande, [&](QColor p) { return p == fonce; }), bande.width() * bande.height() / 2) << int(c);
  }
  const QRect milieu = Cellule(ColPrepDureeClasse, 1).united(Cellule(ColPrepDureeDedoublee, 1));
  EXPECT_GT(Pixels(image, milieu, [](QColor c) { return c.lightness() > 230; }), 5);
  // The mother's activation mark (green), none on the daughter row.
  const auto vert = [](QColor c) { return c.green() > 120 && c.red() < 110 && c.blue() < 110; };
  EXPECT_GT(Pixels(image, Cellule(ColPrepActivation, 2), vert), 10);
  EXPECT_EQ(Pixels(image, Cellule(ColPrepActivation, 3), vert), 0);
  // The mother's class duration is written against the cell's right edge.
  const auto encre = [](QColor c) { return c.lightness() < 90; };
  const QRect duree = Cellule(ColPrepDureeClasse, 2);
  const QRect gauche(duree.left(), duree.top(), duree.width() / 4, duree.height());
  const QRect droite(duree.right() - duree.width() / 2, duree.top(), duree.width() / 2, duree.height());
  EXPECT_GT(Pixels(image, droite, encre), 5);
  EXPECT_EQ(Pixels(image, gauche, encre), 0);
  // The daughter's split hours are written, its subject indented.
  EXPECT_GT(Pixels(image, Cellule(ColPrepDureeDedoublee, 3), encre), 5);
  EXPECT_EQ(Fiche->Table()->TexteMatiere(*Fiche->LigneDe(3)), "  MATHS");
  // Nothing selected: both buttons off.
  EXPECT_FALSE(Fiche->BtnCreer->isEnabled());
  EXPECT_FALSE(Fiche->BtnSupprimer->isEnabled());
}

// The mother alone turns the creation on; with the daughter row too the selection empties. The
// creation gives each mother a second daughter and selects the mother row again.
TEST_F(FichePreparationServiceTest, SelectionRulesAndTheCreationButton) {
  Ouvrir();
  TBVSkinListe& l = *Fiche->ListeServicesPRV;
  Cliquer(2);
  ASSERT_EQ(l.NombreLignesSelectionnees(), 1);
  EXPECT_TRUE(Fiche->BtnCreer->isEnabled());
  EXPECT_EQ(Fiche->ServicesSelectionnes(), (std::set<std::uint32_t>{MereA, MereB}));
  Cliquer(3, Qt::ControlModifier);
  EXPECT_EQ(l.NombreLignesSelectionnees(), 0);
  EXPECT_FALSE(Fiche->BtnCreer->isEnabled());
  Cliquer(3);
  EXPECT_TRUE(Fiche->BtnSupprimer->isEnabled());
  Cliquer(2);
  QTest::mouseClick(Fiche->BtnCreer, Qt::LeftButton);
  EXPECT_EQ(ServicesPrevisionnelsFils(Base, MereA).size(), 2u);
  EXPECT_EQ(ServicesPrevisionnelsFils(Base, MereB).size(), 2u);
  ASSERT_EQ(l.RowCount(), 1 + 4);
  ASSERT_EQ(l.NombreLignesSelectionnees(), 1);
  EXPECT_EQ(Fiche->LignesChoisies().front()->Services, (std::set<std::uint32_t>{MereA, MereB}));
}

// While the button pressed on a row is held the list tracks a mouse selection: the switch's edit
// does nothing then, and switches the row once the button is released.
TEST_F(FichePreparationServiceTest, TheSwitchWaitsForTheMouseSelectionToEnd) {
  Ouvrir();
  TBVSkinListe& l = *Fiche->ListeServicesPRV;
  TZoKStringList* interne = l.ListeInterne();
  const QPoint p = interne->mapFrom(Fiche.get(), Cellule(ColPrepActivation, 2).center());
  const int c = l.NumeroColonneAffichee(l.GetRangColonneNommee(IdentifiantsColonnesPreparation[ColPrepActivation]));
  QTest::mousePress(interne, Qt::LeftButton, {}, p);
  ASSERT_TRUE(interne->SuitSelectionSouris());
  ASSERT_TRUE(interne->EditerCelluleCourante(TListCoord{c - 1, 2}));  // grid columns from 0
  EXPECT_EQ(Lu(MereA).Desactive, 0);
  QTest::mouseRelease(interne, Qt::LeftButton, {}, p);
  ASSERT_TRUE(interne->EditerCelluleCourante(TListCoord{c - 1, 2}));
  EXPECT_NE(Lu(MereA).Desactive, 0);
}

// In consultation the buttons stay off and the list edits nothing; width class 3 asks 460.
TEST_F(FichePreparationServiceTest, ConsultationChangesNothingAndTheNeededWidth) {
  Application.Consultation = true;
  Ouvrir();
  Cliquer(2);
  EXPECT_FALSE(Fiche->BtnCreer->isEnabled());
  QTest::mouseClick(Fiche->ListeServicesPRV->ListeInterne(), Qt::LeftButton, {},
                    Fiche->ListeServicesPRV->ListeInterne()->mapFrom(Fiche.get(), Cellule(ColPrepActivation, 2).center()));
  EXPECT_EQ(Lu(MereA).Desactive, 0);
  TInfosDisposition d;
  d.NiveauLargeur = 3;
  QSize taille;
  Fiche->GetTailleNecessaire(d, taille);
  EXPECT_EQ(taille.width(), 460);
  Fiche->Sortir();
  EXPECT_FALSE(SessionPrevision(Base).FenetrePreparationOuverte);
  EXPECT_EQ(Fiche->Table(), nullptr);
}

// The title's button hides the switched-off services and shows them again; the session keeps
// the choice.
TEST_F(FichePreparationServiceTest, TheTitleButtonHidesSwitchedOffServices) {
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(ExecuterSurArticleGenre(GenreServicePrevisionnel, Base, "TOrdreModifierDesactiveServicePrevisionnel", MereB,
                                      &r, 0, [](TOrdreDBReseauModal* o) { o->SetBooleen(0, true); }))
      << Texte(r);
  Ouvrir();
  TBVSkinListe& l = *Fiche->ListeServicesPRV;
  ASSERT_EQ(l.RowCount(), 1 + 4);  // no longer alike: two mothers with their daughters
  const QString montrer = Fiche->BtnMasquer->toolTip();
  Fiche->BtnMasquer->Click();
  EXPECT_FALSE(SessionPrevision(Base).AfficherServicesDesactives);
  EXPECT_EQ(l.RowCount(), 1 + 2);
  EXPECT_NE(Fiche->BtnMasquer->toolTip(), montrer);
  (void)KitTest::Rendu(*Fiche, "preparation-services-masques");
  Fiche->BtnMasquer->Click();
  EXPECT_EQ(l.RowCount(), 1 + 4);
}

}  // namespace
}  // namespace brevanor::test
