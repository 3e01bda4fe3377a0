// The sites page and the meeting placement page in the parameters window, headless, on a
// school built through the product's orders: the travel rows and their direction pictures read
// at computed points of the painted window, a travel switched by a click on its picture, the
// creation of a site started by ticking site management and cancelled, one screenshot of the
// sites page.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>

#include "kernel/Traduire.h"
#include "model/establishment/TrajetsSites.h"
#include "model/reference/Sites.h"
#include "ui/kit/Commun.h"
#include "ui/kit/Kit.h"
#include "ui/kit/OutilsAffichages.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/displays/Onglets.h"
#include "ui/kit/lists/EditeursCellule.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/parameters/FicheParamPrefGenerales.h"
#include "ui/parameters/FicheParametreEtablissementSites.h"
#include "ui/parameters/FicheParametreRencontre.h"
#include "ui/parameters/FicheParametresPrincipale.h"
#include "ui/parameters/FicheSaisieParametresEnListe.h"
#include "ui/parameters/models/EcolePauses.h"
#include "ui/parameters/models/ListesParametres.h"
#include "ui/parameters/models/OutilsParametres.h"
#include "FenetreParametresEssai.h"

namespace brevanor {
namespace {

// The colours of the direction pictures: the allowed arrow, the forbidden bar.
const QColor fspVert(30, 150, 50), fspRouge(210, 30, 30);

class FichesSitesTest : public essai::FenetreParametresSur<essai::EcolePausesDe<KitTest>> {
 protected:
  TContexteParametres& ParametresArbre() override { return Parametres; }
  IServicesFenetreParametres& ServicesArbre() override { return Fenetre; }
  void ApresEcole() override { EnregistrerPagesParametresProgramme(); }
  std::vector<const char*> Onglets() const override { return {"SITE", "PLACRENC", "PAGEGEN"}; }
  template <class T>
  T* Ouvrir(const char* groupe, const char* code) {
    if (std::string(groupe) != "ETAB") return OuvrirPage<T>(groupe, code);
    OuvrirFenetre();
    TGraphicTab* onglet = Fiche->ControleOnglets->OngletDe(Groupes->Chercher(groupe)->Onglets()->Chercher(code));
    if (onglet == nullptr) return nullptr;
    onglet->Cliquer();
    return dynamic_cast<T*>(Fiche->Cadre());
  }
  // Whether a pixel of that colour lies in a cell of the list.
  bool CouleurDansCellule(const QImage& image, TBVSkinListe* liste, int colonne, int rangee, const QColor& c) const {
    const TRect r = liste->RectangleDeCellule(colonne, rangee);
    for (int y = r.Top; y < r.Bottom; ++y)
      for (int x = r.Left; x < r.Right; ++x)
        if (image.pixelColor(liste->ListeInterne()->mapTo(Fiche.get(), QPoint(x, y))) == c) return true;
    return false;
  }
  void Cliquer(TBVSkinListe* liste, int colonne, int rangee) {
    const TRect r = liste->RectangleDeCellule(colonne, rangee);
    const QPoint p((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    QTest::mousePress(liste->ListeInterne(), Qt::LeftButton, {}, p);
    QTest::mouseRelease(liste->ListeInterne(), Qt::LeftButton, {}, p);
  }

  essai::TServicesParametresEssai Fenetre;
};

TEST_F(FichesSitesTest, TheTravelRowsShowTheirDirectionAndAClickOnItSwitchesTheTravel) {
  ASSERT_EQ(TOperationsSites::CreerSiteAvecTrajets(contexte, base, "Annexe", 0xFF), TOperationsSites::Reussie);
  ASSERT_TRUE(ReglageReussi(SetModeChangementSite(contexte, Infos(), 2)));
  auto* page = Ouvrir<TFicheParametreEtablissementSites>("ETAB", "SITE");
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(page->ActiveSite->Checked());
  EXPECT_TRUE(page->RBSurPauses->Checked());
  EXPECT_FALSE(page->ComboBoxPause[0]->isHidden());
  EXPECT_TRUE(page->ComboBoxPause[1]->isHidden());
  EXPECT_EQ(page->ComboMaxProfs->count(), 4);
  TBVSkinListe* l = page->ListeTrajetSite;
  ASSERT_EQ(page->Page().Trajets.size(), 2u);
  EXPECT_EQ(l->RowCount(), 3);
  EXPECT_EQ(l->GetLargeurColonneNommee("2"), 24);

  QImage image = KitTest::Rendu(*Fiche, "FicheParametreEtablissementSites");
  for (int rangee : {1, 2}) {
    EXPECT_TRUE(CouleurDansCellule(image, l, 1, rangee, fspVert)) << rangee;
    EXPECT_FALSE(CouleurDansCellule(image, l, 1, rangee, fspRouge)) << rangee;
  }
  // The names and the duration are written in the cells.
  EXPECT_TRUE(CouleurDansCellule(image, l, 0, 1, QColor(Qt::black)));
  EXPECT_TRUE(CouleurDansCellule(image, l, 3, 1, QColor(Qt::black)));

  Cliquer(l, 1, 1);
  const TLigneTrajet t = page->Page().Trajets[0];
  EXPECT_FALSE(t.Existe);
  EXPECT_FALSE(ChercherTrajetSite(base, t.SiteDepart, t.SiteArrivee));
  image = KitTest::Rendu(*Fiche, "FicheParametreEtablissementSitesInterdit");
  EXPECT_TRUE(CouleurDansCellule(image, l, 1, 1, fspRouge));
  EXPECT_FALSE(CouleurDansCellule(image, l, 3, 1, QColor(Qt::black)));  // no duration without a travel
  EXPECT_TRUE(CouleurDansCellule(image, l, 1, 2, fspVert));
  Cliquer(l, 1, 1);
  EXPECT_TRUE(page->Page().Trajets[0].Existe);
  EXPECT_TRUE(ChercherTrajetSite(base, t.SiteDepart, t.SiteArrivee));
}

TEST_F(FichesSitesTest, CancellingTheSiteCreationStartedByTickingManagementLeavesItOff) {
  auto* page = Ouvrir<TFicheParametreEtablissementSites>("ETAB", "SITE");
  ASSERT_NE(page, nullptr);
  ASSERT_EQ(TSite::Nombre(base), 1u);
  EXPECT_FALSE(page->ActiveSite->Checked());
  EXPECT_FALSE(page->ComboMaxProfs->isEnabled());
  QApplication::setActiveWindow(Fiche.get());
  bool editeur = false;
  Ensuite([&] {
    auto* e = dynamic_cast<QLineEdit*>(Kit->EditeurTexte);
    editeur = e != nullptr;
    if (e != nullptr) QTest::keyClick(e, Qt::Key_Escape);
  });
  page->ActiveSite->SetChecked(true);
  EXPECT_TRUE(editeur);
  EXPECT_FALSE(SaisieOuverte());
  EXPECT_EQ(TSite::Nombre(base), 1u);
  EXPECT_FALSE(page->ActiveSite->Checked());
  EXPECT_EQ(LireChamp<ChampModeChangementSite>(Infos()), 0);
  EXPECT_EQ(page->PanelGestionSite->Caption(), QString::fromStdString(TraduireOuCle("FicEtatGestionSiteInactive")));
}

TEST_F(FichesSitesTest, InConsultationTheSitesPageDisablesItsSwitches) {
  Conditions.Consultation = true;
  auto* page = Ouvrir<TFicheParametreEtablissementSites>("ETAB", "SITE");
  ASSERT_NE(page, nullptr);
  for (QWidget* w : std::initializer_list<QWidget*>{page->ActiveSite, page->RBToutMoment, page->RBSurPauses,
                                                    page->ComboMaxProfs, page->ComboMaxEleves})
    EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
}

TEST_F(FichesSitesTest, TheMeetingPageStoresTheCompactionInTheBaseFromItsBoxes) {
  Conditions.Fonctionnalites.insert("GestionRencontre");
  ASSERT_TRUE(ReglageReussi(ModifierOptionsRencontres(contexte, Infos(), 3, 1)));
  auto* page = Ouvrir<TFicheParametreRencontre>("PLAC", "PLACRENC");
  ASSERT_NE(page, nullptr);
  EXPECT_FALSE(page->CheckBoxCompacterPourProfs->Checked());
  page->CheckBoxCompacterPourProfs->SetChecked(true);
  page->CheckBoxCompacterPourParents->SetChecked(true);
  EXPECT_EQ(Infos().OptionsRencontres(), 3);
  // Without a session's preferences the manual boxes show the session start.
  EXPECT_FALSE(page->CheckVerrouillage->Checked());
  EXPECT_TRUE(page->CheckDeplacement->Checked());
  EXPECT_FALSE(page->CheckDeplacement->isEnabled());
}

TEST_F(FichesSitesTest, TheGeneralPageHidesTheMEFGroupWithoutItsFeaturesAndStacksTheOthers) {
  ASSERT_TRUE(ReglageReussi(SetConformiteMEF(contexte, Infos(), true)));
  ASSERT_TRUE(ReglageReussi(SetNomSemaineQ1(contexte, Infos(), "Paire")));
  auto* page = Ouvrir<TFicheParamPrefGenerales>("PREF", "PAGEGEN");
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(page->GroupBoxMEF->isHidden());
  EXPECT_TRUE(page->GroupBoxRepartitionService->isHidden());
  EXPECT_FALSE(Infos().ConformiteMEF());
  EXPECT_TRUE(page->RBZoZ->Checked());
  EXPECT_FALSE(page->RBGEP->isEnabled());
  EXPECT_EQ(page->EditSemaineA->text(), "Paire");
  // The student group under the time entry, the accessibility 5 pixels under it.
  EXPECT_EQ(page->GroupBoxGestionEleve->y(), page->GroupBoxModeDuree->geometry().bottom() + 1 + 5);
  EXPECT_EQ(page->GroupBoxAccessibilite->y(), page->GroupBoxGestionEleve->geometry().bottom() + 1 + 5);
  // The page limit right after the alert's box, its pages 5 pixels after it.
  EXPECT_EQ(page->EditLimiteImpression->x(),
            page->CheckBoxAlerteImpression->x() + page->CheckBoxAlerteImpression->width());
  EXPECT_EQ(page->LabelPages->x(), page->EditLimiteImpression->x() + page->EditLimiteImpression->width() + 5);
  // A week name typed is written at once.
  page->EditSemaineB->end(false);  // typed after the name shown
  QTest::keyClicks(page->EditSemaineB, "bis");
  EXPECT_EQ(Infos().NomSemaineQ2(), page->Page().SemaineB);
  EXPECT_TRUE(Infos().NomSemaineQ2().ends_with("bis"));
  (void)KitTest::Rendu(*Fiche, "FicheParamPrefGenerales");
}

}  // namespace
}  // namespace brevanor
