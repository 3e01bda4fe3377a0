// The resource preferences page, headless, on a school built through the product's orders:
// the name pattern laid out as one, "_x" stored as "_#", the two part-name boxes, the
// contribution shown, the groups' option hidden without the feature, and the teachers' group
// gone in consultation; painted and checked at computed points.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <functional>
#include <filesystem>
#include <memory>
#include <unistd.h>

#include "engine/OutilsBaseProduit.h"
#include "engine/OutilsEcoleOrdres.h"
#include "model/settings/ReglagesBase.h"
#include "ui/kit/Commun.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/Edition.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/OutilsAffichages.h"
#include "ui/kit/displays/Onglets.h"
#include "ui/parameters/FicheParametrePreferencesRessources.h"
#include "ui/parameters/FicheParametresPrincipale.h"
#include "ui/parameters/models/OutilsParametres.h"
#include "FenetreParametresEssai.h"

namespace brevanor {
namespace {

class TServicesRessourcesFiche : public IServicesPageRessources {
 public:
  bool ImportGEP() override { return Import; }
  void SignalerModification() override { ++Modifications; }
  bool Import = false;
  int Modifications = 0;
};

class FicheRessourcesTest : public essai::EcoleParOrdresEssai {
 protected:
  void TearDown() override {
    Page.reset();
    EXPECT_TRUE(Erreurs.empty()) << Erreurs.front();
    essai::EcoleParOrdresEssai::TearDown();
  }
  TFicheParametrePreferencesRessources& Ouvrir(bool consultation = false) {
    Page = std::make_unique<TFicheParametrePreferencesRessources>(nullptr, contexte, Services, consultation);
    Page->show();
    return *Page;
  }

  // A double click on the contribution, the text typed and the key pressed once the entry is
  // open, the loop turned until it ends.
  void SaisirQuotite(const char* texte, Qt::Key touche) {
    bool fini = false;
    std::function<void(int)> attendre = [&](int essais) {
      Ensuite([&, essais] {
        if (QLineEdit* e = Kit->SaisieDureeEnCours) {
          e->setText(texte);
          QTest::keyClick(e, touche);
          fini = true;
        } else if (essais > 0) {
          attendre(essais - 1);
        } else {
          ADD_FAILURE() << "no entry opened";
          fini = true;
        }
      });
    };
    attendre(50);
    QTest::mouseDClick(Page->PanelSaisieQuotite, Qt::LeftButton);
    for (int i = 0; i < 200 && !fini; ++i) QCoreApplication::processEvents();
    for (int i = 0; i < 10; ++i) QCoreApplication::processEvents();
  }

  TServicesRessourcesFiche Services;
  std::unique_ptr<TFicheParametrePreferencesRessources> Page;
};

TEST_F(FicheRessourcesTest, NamePatternReadsAsOneAndItsSuffixIsStoredWithHash) {
  TFicheParametrePreferencesRessources& p = Ouvrir();
  // The subject box right after the class box, the list one pixel over the subject box's end.
  const QRect classe = p.CheckNomPartieClasse->geometry(), matiere = p.CheckNomPartieMat->geometry();
  EXPECT_EQ(matiere.x(), classe.x() + classe.width());
  EXPECT_EQ(p.ComboNomPartieSuffixe->x(), matiere.x() + matiere.width() - 1);
  // A new base's pattern is none of the three items: shown as a fourth, its last letter "x".
  const std::string stocke = LireChamp<ChampSuffixePartie>(base->Infos());
  ASSERT_FALSE(stocke.empty());
  EXPECT_EQ(p.ComboNomPartieSuffixe->count(), 4);
  EXPECT_EQ(p.ComboNomPartieSuffixe->currentText().toStdString(), SuffixeAffiche(stocke));
  EXPECT_EQ(p.ComboNomPartieSuffixe->itemText(2), "_x");
  EXPECT_FALSE(p.CheckOptionNommerGroupesZoK->isVisible());
  EXPECT_LE(p.GroupBox4->height(), p.CheckOptionNommerGroupesZoK->y() + 12);
  EXPECT_TRUE(p.GroupBox5->isVisible());
  EXPECT_FALSE(p.PanelSaisieQuotite->Caption.isEmpty());
  const QImage image = Rendu(p, "ParametresPreferencesRessources");
  // The teachers' group is painted between the parts' group and the titles' group.
  const QPoint dansGroupe = p.GroupBox5->geometry().center();
  EXPECT_NE(image.pixelColor(dansGroupe), QColor(Qt::magenta));
  EXPECT_LT(p.GroupBox4->geometry().bottom(), p.GroupBox5->y());
  EXPECT_LT(p.GroupBox5->geometry().bottom(), p.GroupBoxInfosTitre->y());

  emit p.ComboNomPartieSuffixe->activated(2);
  EXPECT_EQ(LireChamp<ChampSuffixePartie>(base->Infos()), "_#");
  EXPECT_EQ(p.ComboNomPartieSuffixe->currentIndex(), 2);
  EXPECT_EQ(p.ComboNomPartieSuffixe->count(), 3);
  // Ticking the second part-name box unticks the first and sets 2.
  p.CheckBoxNomParties->Click();
  EXPECT_EQ(PreferencesSessionParties(contexte).AffichageNomParties, 1);
  EXPECT_TRUE(p.CheckBoxNomParties->Checked());
  EXPECT_FALSE(p.CheckBoxNomPartiesPartiel->Checked());
  p.CheckBoxNomPartiesPartiel->Click();
  EXPECT_EQ(PreferencesSessionParties(contexte).AffichageNomParties, 2);
  EXPECT_FALSE(p.CheckBoxNomParties->Checked());
  EXPECT_TRUE(p.CheckBoxNomPartiesPartiel->Checked());
  EXPECT_GE(Services.Modifications, 3);
  // The discipline in titles, through its setter.
  const bool discipline = base->Infos().AfficherDiscipline() != 0;
  p.CheckBoxDiscipline->Click();
  EXPECT_EQ(base->Infos().AfficherDiscipline() != 0, !discipline);
}

TEST_F(FicheRessourcesTest, ContributionIsTypedInPlaceAndEscapeKeepsIt) {
  TFicheParametrePreferencesRessources& p = Ouvrir();
  const QString avant = p.PanelSaisieQuotite->Caption;
  SaisirQuotite("20h00", Qt::Key_Return);
  EXPECT_DOUBLE_EQ(base->Infos().DureeQuotite(), 20.0 / 24);
  EXPECT_NE(p.PanelSaisieQuotite->Caption, avant);
  const QString vingt = p.PanelSaisieQuotite->Caption;
  SaisirQuotite("30h00", Qt::Key_Escape);
  EXPECT_DOUBLE_EQ(base->Infos().DureeQuotite(), 20.0 / 24);
  EXPECT_EQ(p.PanelSaisieQuotite->Caption, vingt);
  EXPECT_EQ(Kit->SaisieDureeEnCours, nullptr);
  EXPECT_TRUE(p.isVisible());
}

TEST_F(FicheRessourcesTest, ConsultationHidesTheTeachersAndKeepsTheDisplayChoices) {
  Services.Import = true;
  TFicheParametrePreferencesRessources& p = Ouvrir(true);
  EXPECT_FALSE(p.GroupBox5->isVisible());
  EXPECT_EQ(p.GroupBoxInfosTitre->y(), p.GroupBox5->y());
  EXPECT_TRUE(p.CheckOptionNommerGroupesZoK->isVisible());
  EXPECT_FALSE(p.CheckOptionNommerGroupesZoK->isEnabled());
  EXPECT_FALSE(p.CheckNomPartieClasse->isEnabled());
  EXPECT_FALSE(p.ComboNomPartieSuffixe->isEnabled());
  EXPECT_TRUE(p.CheckBoxNomParties->isEnabled());
  EXPECT_TRUE(p.CheckBoxDiscipline->isEnabled());
  const QImage image = Rendu(p, "ParametresPreferencesRessourcesConsultation");
  // Where the teachers' group was, the titles' group is painted.
  EXPECT_NE(image.pixelColor(p.GroupBoxInfosTitre->geometry().center()), QColor(Qt::magenta));
}

// The program's two pages in the parameters window, opened on their tabs of "PREF".
class FenetrePreferencesRessourcesTest : public FicheRessourcesTest {
 protected:
  void SetUp() override {
    FicheRessourcesTest::SetUp();
    InstallerApplicationKit(&Application);
    EnregistrerPageParametres("PAGERESS", &TFicheParametrePreferencesRessources::Creer);
    EnregistrerPageParametres("SAUVARCH", &TFicheParametreSauvegarde::Creer);
    Groupes = std::make_unique<TGroupesParametresClientZOK>(Parametres, Conditions, ServicesFenetre);
    Groupes->Application = &contexte;
    Groupes->CreerGroupesDeTravail();
  }
  void TearDown() override {
    Fiche.reset();
    Groupes.reset();
    EnregistrerPageParametres("PAGERESS", {});
    EnregistrerPageParametres("SAUVARCH", {});
    InstallerApplicationKit(nullptr);
    FicheRessourcesTest::TearDown();
  }
  TBVSkinFrame* OuvrirOnglet(const char* code) {
    auto* onglet = Groupes->Chercher("PREF")->Onglets()->Chercher(code);
    EXPECT_TRUE(onglet != nullptr && Groupes->Chercher("PREF")->Activer(false, 0) && onglet->Activer(true, 0));
    if (!Fiche) {
      Fiche.reset(TFicheParametresPrincipale::Creer());
      Fiche->SetGroupesDeTravail(Groupes.get());
      Fiche->SetRestreint(false);
      Fiche->show();
    } else {
      Fiche->AfficherPage(onglet, Fiche->SkinPanelArrondi);
    }
    return Fiche->Cadre();
  }
  TApplicationEssai Application;
  TContexteParametres Parametres;
  essai::TConditionsParametresEssai Conditions;
  essai::TServicesParametresEssai ServicesFenetre;
  std::unique_ptr<TGroupesParametresClientZOK> Groupes;
  std::unique_ptr<TFicheParametresPrincipale> Fiche;
};

TEST_F(FenetrePreferencesRessourcesTest, BothPagesOpenOnTheirTabsWithinThePanel) {
  auto* ressources = dynamic_cast<TFicheParametrePreferencesRessources*>(OuvrirOnglet("PAGERESS"));
  ASSERT_NE(ressources, nullptr);
  EXPECT_LE(TFicheParametrePreferencesRessources::LargeurPage + 2 * TFicheParametrePreferencesRessources::Marge,
            ressources->width());
  EXPECT_FALSE(ressources->CheckOptionNommerGroupesZoK->isVisible());  // no ImportGEP among the features
  const QImage image = KitTest::Rendu(*Fiche, "FenetreParametresPreferencesRessources");
  const QPoint titre = ressources->PanelTitre->mapTo(Fiche.get(), QPoint(4, ressources->PanelTitre->height() / 2));
  EXPECT_NE(image.pixelColor(titre), QColor(Qt::magenta));
  // The backup page of a single-user program (no tasks here: both parts left empty).
  auto* sauvegarde = dynamic_cast<TFicheParametreSauvegardeVedaderir*>(OuvrirOnglet("SAUVARCH"));
  ASSERT_NE(sauvegarde, nullptr);
  EXPECT_FALSE(sauvegarde->Page().SauvegardePresente);
  KitTest::Rendu(*Fiche, "FenetreParametresSauvegardeSansTaches");
}

}  // namespace
}  // namespace brevanor
