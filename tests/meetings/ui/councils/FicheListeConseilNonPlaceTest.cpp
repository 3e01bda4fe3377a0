// The councils still to place of the chosen participant, in its own window and hosted under the
// sessions and councils list on the councils tab's planning display: the caption with the count,
// the rows painted, "Tout placer" placing them with the buttons switched during the run.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <memory>

#include "kernel/Traduire.h"
#include "meetings/councils/OrdresConseilsDeClasse.h"
#include "meetings/ui/councils/FicheConseils.h"
#include "meetings/ui/councils/FicheListeConseilNonPlace.h"
#include "meetings/ui/councils/FicheListeSessionsEtConseils.h"
#include "meetings/ui/councils/models/EssaiSessionsConseil.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/Commun.h"
#include "ui/kit/Kit.h"
#include "ui/kit/OutilsAffichages.h"
#include "ui/kit/Skin.h"
#include "ui/kit/controls/BoutonsPlats.h"
#include "ui/kit/controls/PagesSkin.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/displays/Composition.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/controls/Titres.h"
#include "ui/kit/lists/SkinListe.h"

namespace brevanor::test {
namespace {

class FicheListeConseilNonPlaceTest : public EssaiSessionsConseil {
 protected:
  void SetUp() override {
    EssaiSessionsConseil::SetUp();
    Kit = std::make_unique<TContexteKit>();
    InstallerApplicationKit(&Application);
    Skin.SetSkinJeuxCouleurs(JeuCouleursPredefini(3));
  }
  void TearDown() override {
    DetruireFicheConseils();
    Fiche.reset();
    Sessions.reset();
    Hote.reset();
    InstallerApplicationKit(nullptr);
    Kit.reset();
    EssaiSessionsConseil::TearDown();
  }
  std::uint32_t ConseilDuProfesseur(std::uint32_t s, std::uint32_t place, std::uint8_t etat) {
    const std::uint32_t k = Conseil(s, place, etat, 2);
    TTransactionCoursEtRelationPourConseil relations(Base);
    EXPECT_NE(relations.CreerRelation(TConseilDeClasse::CoursDe(Base, k), GenreProfesseur, Professeur, true), 0u);
    return k;
  }
  // The dark pixels inside a rectangle of the image.
  static int Sombres(const QImage& image, const QRect& r) {
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x) n += qGray(image.pixel(x, y)) < 110;
    return n;
  }
  QRect Cellule(TBVSkinListe& l, const char* colonne, int ligne) {
    const TRect rangee = l.RectangleDeCellule(0, ligne);
    const QRect r(l.XColonneNommee(colonne), rangee.Top, l.GetLargeurColonneNommee(colonne), rangee.Hauteur());
    return r.translated(l.ListeInterne()->mapTo(Hote.get(), QPoint(0, 0))).adjusted(1, 1, -1, -1);
  }

  std::unique_ptr<TContexteKit> Kit;
  TApplicationEssai Application;
  TBVbsSkinData Skin;
  std::unique_ptr<QWidget> Hote;
  std::unique_ptr<TFicheListeConseilNonPlace> Fiche;
  std::unique_ptr<TFicheListeSessionsEtConseils> Sessions;
};

// Places every listed council at step 0 of the session, stopping when asked.
struct TPlacementEssai : IServicesToutPlacer {
  TNetBase* Base = nullptr;
  TFicheListeConseilNonPlace* Fiche = nullptr;
  bool ArreterPendant = false, ArreterActif = false, CalculerActif = true;
  void Calculer(std::uint32_t session, IAvancementConseils& avancement) override {
    ArreterActif = Fiche->BtnArreter->isEnabled();
    CalculerActif = Fiche->BtnCalculer->isEnabled();
    for (const std::uint32_t k : TConseilDeClasse::DeSession(Base, session)) {
      TypeConseilDeClasse a;
      TypeCours c;
      if (avancement.EstInterrompu() || !TConseilDeClasse::Lire(Base, k, a) || a.EstExtrait == 0 ||
          !TCours::Lire(Base, a.Cours, c) || c.Etat != EC_NonPlace)
        continue;
      c.Etat = EC_Pose, c.Place = 0;
      ASSERT_TRUE(TypeQo::Modifier(TCours::Table(Base)->Curseur(), a.Cours, &c));
      if (ArreterPendant) Fiche->Arreter();
      avancement.SignalerAvancement();
    }
  }
};

TEST_F(FicheListeConseilNonPlaceTest, TheParticipantsUnplacedCouncilsArePaintedAndPlacedUntilStopped) {
  const std::uint32_t s = Session("Trimestre", Lundi, Lundi + 4);
  (void)ConseilDuProfesseur(s, 0, EC_Pose);
  const std::uint32_t a = ConseilDuProfesseur(s, PlaceConseilNonPlace, EC_NonPlace),
                      b = ConseilDuProfesseur(s, PlaceConseilNonPlace, EC_NonPlace);
  Hote = std::make_unique<QWidget>();
  Hote->resize(380, 240);
  Fiche = std::make_unique<TFicheListeConseilNonPlace>(Base, &Services);
  Fiche->ListeConseils->SetBVSkinData(&Skin);
  Fiche->Heberger(Hote.get());
  Hote->show();
  // Without participant: none, and nothing to place.
  EXPECT_EQ(Fiche->TabConseilsNonPlaces->Caption().toStdString(), TraduireOuCle("FicListeConseilNonPlaceAucun"));
  EXPECT_FALSE(Fiche->BtnCalculer->isEnabled());
  Fiche->ChangerSession(s);
  Fiche->DefinirParticipant(0, Professeur);
  EXPECT_EQ(Fiche->Conseils(), (std::vector<std::uint32_t>{a, b}));
  EXPECT_EQ(Fiche->TabConseilsNonPlaces->Caption().toStdString(), TitreConseilsNonPlaces(2));
  EXPECT_TRUE(Fiche->BtnCalculer->isEnabled());
  EXPECT_FALSE(Fiche->BtnArreter->isEnabled());
  TBVSkinListe& l = *Fiche->ListeConseils;
  ASSERT_EQ(l.RowCount(), 1 + 2);
  const QImage image = KitTest::Rendu(*Hote, "conseils-non-places");
  // Each row shows its duration; the row below the last is blank. The buttons sit at the right.
  EXPECT_GT(Sombres(image, Cellule(l, "6", 1)), 0);
  EXPECT_GT(Sombres(image, Cellule(l, "6", 2)), 0);
  // "Classe" and "President" share the spare width.
  EXPECT_GT(l.GetLargeurColonneNommee("2"), 30);
  EXPECT_LE(std::abs(l.GetLargeurColonneNommee("2") - l.GetLargeurColonneNommee("8")), 1);
  const QRect bouton = Fiche->BtnCalculer->geometry();
  EXPECT_EQ(Fiche->PanelBouton->width() - bouton.right() - 1, 6);
  EXPECT_EQ(bouton.left() - Fiche->BtnArreter->geometry().right() - 1, 6);

  // "Tout placer", stopped after the first council: the first stays placed, the second is left.
  auto placement = std::make_unique<TPlacementEssai>();
  TPlacementEssai& p = *placement;
  p.Base = Base, p.Fiche = Fiche.get(), p.ArreterPendant = true;
  Fiche->ServicesPlacement = std::move(placement);
  Fiche->Calculer();
  EXPECT_TRUE(p.ArreterActif);
  EXPECT_FALSE(p.CalculerActif);
  EXPECT_EQ(CoursDuConseil(a).Etat, EC_Pose);
  EXPECT_EQ(CoursDuConseil(b).Etat, EC_NonPlace);
  EXPECT_EQ(Fiche->Conseils(), (std::vector<std::uint32_t>{b}));
  EXPECT_EQ(Fiche->TabConseilsNonPlaces->Caption().toStdString(), TitreConseilsNonPlaces(1));
  EXPECT_FALSE(Fiche->BtnArreter->isEnabled());
  p.ArreterPendant = false;
  Fiche->Calculer();
  EXPECT_TRUE(Fiche->Conseils().empty());
  EXPECT_FALSE(Fiche->BtnCalculer->isEnabled());
}

TEST_F(FicheListeConseilNonPlaceTest, ThePlanningDisplayOfTheCouncilsTabHostsItForTheParticipantChosen) {
  const std::uint32_t s = Session("Trimestre", Lundi, Lundi + 4);
  const std::uint32_t a = ConseilDuProfesseur(s, PlaceConseilNonPlace, EC_NonPlace);
  ContexteSessionsConseil(Base).SessionConseilCourante = s;
  ContexteSessionsConseil(Base).GenreParticipantChoisi = 0;
  ContexteSessionsConseil(Base).ParticipantChoisi = Professeur;
  Services.Groupe = "CONS", Services.Onglet = "CONS", Services.Affichage = "PLANNING";
  Hote = std::make_unique<QWidget>();
  Hote->resize(420, 600);
  Sessions = std::make_unique<TFicheListeSessionsEtConseils>(Base, &Services);
  Sessions->Installer(Hote.get(), 0);
  Hote->show();
  ASSERT_NE(Sessions->NonPlaces, nullptr);
  EXPECT_EQ(Sessions->NonPlaces->Conseils(), (std::vector<std::uint32_t>{a}));
  const QRect bas = Sessions->NonPlaces->PageConseilsNonPlaces->geometry();
  EXPECT_GE(bas.top(), Sessions->ListeConseils->geometry().bottom());
  EXPECT_EQ(bas.bottom() + 1, Sessions->PanelFenetreSessionsEtConseils->height());
  (void)KitTest::Rendu(*Hote, "liste-sessions-conseils-non-places");
  // Hosted, it is the councils' list display: the councils given select their rows.
  TFicheListeConseilNonPlace& n = *Sessions->NonPlaces;
  EXPECT_EQ(SelectionsParGenre()[GenreSelectionConseils].ListeCourante.get(), static_cast<IAffichageListe*>(&n));
  TypeTableauIndices choisis;
  choisis.Initialiser();
  choisis.AjouterALaFin(a + 1000);
  choisis.AjouterALaFin(a);
  n.AppliquerSelection(choisis);
  ASSERT_EQ(n.ListeConseils->NombreLignesSelectionnees(), 1);
  EXPECT_EQ(n.ListeConseils->LigneSelectionnee(1), 1);
  // Selecting the row shows that council alone in the council card; no row, an empty card.
  ASSERT_TRUE(n.ListeConseils->SurSelection);
  n.ListeConseils->SurSelection(n.ListeConseils);
  EXPECT_EQ(FicheConseilsApplication().Contenu().Conseils, (std::vector<std::uint32_t>{a}));
  n.ListeConseils->ViderSelection();
  n.ListeConseils->SurSelection(n.ListeConseils);
  EXPECT_TRUE(FicheConseilsApplication().Contenu().Conseils.empty());
  n.AppliquerSelection(choisis);
  // Folded to its tab by its button, the councils list below the sessions takes the room back.
  const int hauteurListe = Sessions->ListeConseils->height();
  ASSERT_TRUE(n.PageConseilsNonPlaces->Deploye());
  ASSERT_TRUE(n.PageConseilsNonPlaces->Bouton()->isEnabled());
  n.PageConseilsNonPlaces->Bouton()->Click();
  EXPECT_FALSE(n.PageConseilsNonPlaces->Deploye());
  EXPECT_LT(n.HauteurPage(), 100);
  EXPECT_EQ(n.PageConseilsNonPlaces->height(), n.HauteurPage());
  EXPECT_EQ(Sessions->ListeConseils->height(), hauteurListe + 200 - n.HauteurPage());
  EXPECT_FALSE(n.ListeConseils->isVisible());
  QCoreApplication::processEvents();
  (void)KitTest::Rendu(*Hote, "liste-sessions-conseils-non-places-replie");
  n.PageConseilsNonPlaces->Bouton()->Click();
  EXPECT_TRUE(n.ListeConseils->isVisible());
  EXPECT_EQ(n.HauteurPage(), 200);
  // With nothing to place the page folds and its tab is disabled.
  n.DefinirParticipant(0, 0);
  EXPECT_FALSE(n.PageConseilsNonPlaces->Deploye());
  EXPECT_FALSE(n.PageConseilsNonPlaces->Bouton()->isEnabled());
  n.DefinirParticipant(0, Professeur);
  EXPECT_TRUE(n.PageConseilsNonPlaces->Deploye()) << "unfolded as it was left";
  // Another display: not hosted, and no longer the councils' list display.
  Services.Affichage = "LISTE";
  Sessions->Detacher();
  Sessions->Installer(Hote.get(), 0);
  EXPECT_NE(Sessions->NonPlaces->PageConseilsNonPlaces->parentWidget(), Sessions->PanelFenetreSessionsEtConseils);
  EXPECT_NE(SelectionsParGenre()[GenreSelectionConseils].ListeCourante.get(), static_cast<IAffichageListe*>(&n));
}

}  // namespace
}  // namespace brevanor::test
