// The time limits' panels of the constraints window, offscreen, on a school built through the
// product's orders: the lists filled from the teachers shown, a choice in a list or a click on
// the check box written into the base at once (and the lists filled again by the displays'
// refresh that follows; refused on a base opened for consultation), one transaction rolled
// back whole when its work raises, the free slots' rows shown by tab; painted, the enabled
// lists in black and the disabled ones in grey.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <stdexcept>

#include "model/timetable/relations/GrilleOuvree.h"
#include "netbase/FichierReseau.h"
#include "ui/displays/CadreLimitesHoraires.h"
#include "ui/grid/OutilsEcolePlacee.h"
#include "ui/kit/controls/CasesTitres.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/Kit.h"

namespace brevanor {
namespace {

using L = ListeLimitesHoraires;

class CadreLimitesHorairesTest : public EcolePlaceeTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    PreparerEcole(essai::DescriptionEcoleSimple(12, 3, 3, 2, 3));
    if (HasFatalFailure()) return;
    ASSERT_GE(ecole.Professeurs.size(), 2u);
    P1 = ecole.Professeurs[0];
    P2 = ecole.Professeurs[1];
    Ressources = std::make_unique<TRessourcesTempsTravailBase>(contexte, 0);
    Cadre.reset(CreerCadreSkin<TCadreLimitesHoraires>(nullptr));
    Cadre->Brancher(contexte, *Ressources);
    // The displays' refresh after each change fills the lists again from the base.
    Ressources->RafraichirAffichages = [this] { Cadre->Actualiser(Genre, Selection); };
  }
  void TearDown() override {
    Cadre.reset();
    Ressources.reset();
    EcolePlaceeTest::TearDown();
  }
  void Montrer(std::vector<TRessourceSelectionnee> selection) {
    Selection = std::move(selection);
    Cadre->Actualiser(0, Selection);
    Cadre->resize(760, Cadre->HauteurNecessaire());
    Cadre->show();
    QApplication::processEvents();
  }
  // The user picks the entry of the list.
  void Choisir(L liste, int index) {
    TBVbsSkinComboBox* c = Cadre->Liste(liste);
    c->setCurrentIndex(index);
    emit c->activated(index);
  }
  TTempsTravailRessource Lu(std::uint32_t professeur) {
    TTempsTravailRessource v;
    EXPECT_TRUE(Ressources->Lire({0, professeur}, v));
    return v;
  }
  // Whether the rectangle of the control holds a pixel darker than the bound on every channel.
  static bool PixelSombre(const QImage& image, const QWidget* w, int borne) {
    const QRect r(w->mapTo(w->window(), QPoint(0, 0)), w->size());
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x) {
        const QColor c = image.pixelColor(x, y);
        if (c.red() < borne && c.green() < borne && c.blue() < borne) return true;
      }
    return false;
  }

  std::uint32_t P1 = 0, P2 = 0;
  std::uint8_t Genre = 0;
  std::vector<TRessourceSelectionnee> Selection;
  std::unique_ptr<TRessourcesTempsTravailBase> Ressources;
  std::unique_ptr<TCadreLimitesHoraires> Cadre;
};

TEST_F(CadreLimitesHorairesTest, UnChoixEstEcritAussitotPuisLesListesSontRemplies) {
  Montrer({{0, P1}});
  const TGrilleSemaine g = GrilleDeBase(base);
  ASSERT_GT(g.PasParJour, 3u);
  TBVbsSkinComboBox* jour = Cadre->Liste(L::MaxJournee);
  EXPECT_EQ(jour->count(), static_cast<int>(g.PasParJour) + 1);
  EXPECT_EQ(jour->itemText(0).toStdString(), "Sans");
  EXPECT_EQ(Cadre->Liste(L::DemiJourneesLibres)->count(), 2 * static_cast<int>(g.NombreJours));
  EXPECT_FALSE(Cadre->Liste(L::HeuresEcourteesMatin)->isEnabled());  // no shortened morning
  // The hours lists: the grid's start times, then for the afternoon the day's end first.
  EXPECT_EQ(Cadre->Liste(L::HeuresEcourteesMatin)->itemText(0).toStdString(), "08h00");
  EXPECT_EQ(Cadre->Liste(L::HeuresEcourteesApresMidi)->itemText(1).toStdString(),
            base->Infos().LibellesHoraires[0][g.PasParJour - 1].Libelle);

  Choisir(L::MaxJournee, 3);
  EXPECT_EQ(Lu(P1).MaxHeuresParJour, 3u);
  EXPECT_EQ(Cadre->Liste(L::MaxMatin)->count(), 4);  // refilled: none, 1 to 3 steps
  EXPECT_EQ(jour->currentIndex(), 3);

  Choisir(L::JoursEcourtesMatin, 2);
  EXPECT_EQ(Lu(P1).JoursEcourtesMatin, 2u);
  EXPECT_TRUE(Cadre->Liste(L::HeuresEcourteesMatin)->isEnabled());
  EXPECT_EQ(Lu(P2).JoursEcourtesMatin, 0u);

  TBVSkinCheckBoxTitre* caseDJ = Cadre->CheckBoxUneDemiJourneeParJour;
  QTest::mouseClick(caseDJ, Qt::LeftButton, {}, QPoint(5, caseDJ->height() / 2));
  EXPECT_TRUE(Lu(P1).TravailEnDemiJournee);
  EXPECT_EQ(caseDJ->State(), cbChecked);
}

TEST_F(CadreLimitesHorairesTest, DeuxProfesseursRecoiventLeTableauDeFinDApresMidi) {
  Montrer({{0, P1}, {0, P2}});
  TBVbsSkinComboBox* fin = Cadre->Liste(L::HeuresEcourteesApresMidi);
  EXPECT_EQ(fin->itemText(0).toStdString(), "Tel quel");
  Choisir(L::HeuresEcourteesApresMidi, 3);  // keep as is, then the day's end and 1, 2 steps cut
  EXPECT_EQ(Lu(P1).HeuresEcourteesApresMidi, 2u);
  EXPECT_EQ(Lu(P2).HeuresEcourteesApresMidi, 2u);
  EXPECT_EQ(fin->currentIndex(), 3);

  // A base opened for consultation: the order path refuses the change, the lists show the base.
  base->DefinirModeOuverture(GOF_LectureSeule);
  Choisir(L::HeuresEcourteesApresMidi, 1);
  EXPECT_EQ(Lu(P1).HeuresEcourteesApresMidi, 2u);
  EXPECT_EQ(fin->currentIndex(), 3);
}

TEST_F(CadreLimitesHorairesTest, UneClasseRecoitSesOrdresUnitaires) {
  ASSERT_FALSE(ecole.Classes.empty());
  const std::uint32_t classe = ecole.Classes[0];
  Selection = {{2, classe}};
  Genre = 2;
  Cadre->Actualiser(Genre, Selection);
  Cadre->MontrerPlagesLibres(true, false);
  Choisir(L::MatinsTravailles, 2);  // none, 0, 1
  Choisir(L::MaxApresMidi, 1);
  TTempsTravailRessource v;
  ASSERT_TRUE(Ressources->Lire({2, classe}, v));
  EXPECT_EQ(v.MaxMatinsTravailles, 1u);
  EXPECT_EQ(v.MaxHeuresApresMidi, 1u);
  EXPECT_EQ(Cadre->Liste(L::MatinsTravailles)->currentIndex(), 2);
}

TEST_F(CadreLimitesHorairesTest, UneTransactionQuiLeveEstAnnuleeEntiere) {
  const std::uint32_t avant = Lu(P1).MaxHeuresParJour;
  EXPECT_THROW(Ressources->EnUneTransaction([&] {
    EXPECT_TRUE(Ressources->EcrireUn(0, ChampTempsTravail::MaxHeuresParJour, P1, avant + 2));
    EXPECT_EQ(Lu(P1).MaxHeuresParJour, avant + 2);
    throw std::runtime_error("échec");
  }),
               std::runtime_error);
  EXPECT_EQ(Lu(P1).MaxHeuresParJour, avant);
  Ressources->EnUneTransaction(
      [&] { EXPECT_TRUE(Ressources->EcrireUn(0, ChampTempsTravail::MaxHeuresParJour, P1, avant + 1)); });
  EXPECT_EQ(Lu(P1).MaxHeuresParJour, avant + 1);
}

TEST_F(CadreLimitesHorairesTest, LesPanneauxSEmpilentEtSePeignent) {
  Montrer({{0, P1}});
  const int complet = Cadre->HauteurNecessaire();
  EXPECT_EQ(Cadre->PanelJoursEcourtesGarantis->y(), Cadre->PanelMaximumHoraire->height());
  EXPECT_EQ(Cadre->PanelPlagesLibresGaranties->y(),
            Cadre->PanelMaximumHoraire->height() + Cadre->PanelJoursEcourtesGarantis->height());
  // The lists do not overlap their labels; the afternoon's worked half-days not left of the free half-days.
  EXPECT_GE(Cadre->Liste(L::MaxJournee)->x(), Cadre->LabelMaxJournee->geometry().right() + 1);
  EXPECT_GE(Cadre->Liste(L::ApresMidisTravailles)->x(), Cadre->Liste(L::DemiJourneesLibres)->x());
  EXPECT_EQ(Cadre->Liste(L::HeuresEcourteesMatin)->x(), Cadre->Liste(L::HeuresEcourteesApresMidi)->x());

  const QImage image = KitTest::Rendu(*Cadre, "CadreLimitesHoraires");
  // The lists' texts: black where enabled, grey where disabled.
  EXPECT_TRUE(PixelSombre(image, Cadre->Liste(L::MaxJournee), 60));
  EXPECT_FALSE(PixelSombre(image, Cadre->Liste(L::HeuresEcourteesMatin), 60));
  EXPECT_TRUE(PixelSombre(image, Cadre->Liste(L::HeuresEcourteesMatin), 200));
  // Between the panels' controls, the frame's colour.
  const QColor fond = image.pixelColor(Cadre->width() - 3, Cadre->PanelJoursEcourtesGarantis->y() + 2);
  EXPECT_EQ(fond, VersQColor(Cadre->Color));

  // The classes' tab without free days: the worked half-days' row at the top of its panel.
  Cadre->MontrerPlagesLibres(true, false);
  EXPECT_EQ(Cadre->PanelDJT->y(), 0);
  EXPECT_LT(Cadre->HauteurNecessaire(), complet);
  Cadre->MontrerPlagesLibres(false, false);
  EXPECT_EQ(Cadre->HauteurNecessaire(),
            Cadre->PanelMaximumHoraire->height() + Cadre->PanelJoursEcourtesGarantis->height());
}

}  // namespace
}  // namespace brevanor
