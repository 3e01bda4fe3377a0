// The identity page in the parameters window, headless, on a school built through the
// product's orders: its fields read at computed points, the second school's page beside the
// first, the transfer button's run, the school entry dialog, and one screenshot.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "kernel/Traduire.h"
#include "ui/kit/Commun.h"
#include "ui/kit/OutilsAffichages.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/controls/Titres.h"
#include "ui/kit/displays/Onglets.h"
#include "ui/kit/lists/EditeursCellule.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/kit/windows/MessagesOptions.h"
#include "ui/kit/windows/Selec.h"
#include "ui/parameters/FicheIdentiteEtablissement.h"
#include "ui/parameters/FicheParametresPrincipale.h"
#include "ui/parameters/FicheSecondEtablissement.h"
#include "ui/parameters/models/EcoleIdentite.h"
#include "ui/parameters/models/OutilsParametres.h"

namespace brevanor {
namespace {

class FicheIdentiteTest : public essai::EcoleIdentiteDe<KitTest> {
 protected:
  void SetUp() override {
    essai::EcoleIdentiteDe<KitTest>::SetUp();
    InstallerApplicationKit(&Application);
    Conditions.Fonctionnalites.insert("GestionAcademie");
    Groupes = std::make_unique<TGroupesParametresClientZOK>(Parametres, Conditions, Fenetre);
    Groupes->Application = &contexte;
    Groupes->CreerGroupesDeTravail();
    EnregistrerPagesParametresProgramme();
    TypeEtablissement e = Lu(Principal);
    EcrireTexteCourt(&e.CP, 5, "13001");
    EcrireTexteCourt(&e.Ville, 30, "Marseille");
    EcrireTexteCourt(&e.Departement, 40, "13");
    EcrireTexteCourt(&e.Academie, 30, "Aix-Marseille");
    ASSERT_TRUE(TEtablissement::ModifierSurModele(base, Principal, e));
  }
  void TearDown() override {
    Fiche.reset();
    Groupes.reset();
    EnregistrerPageParametres("IDENT", {});
    InstallerApplicationKit(nullptr);
    essai::EcoleIdentiteDe<KitTest>::TearDown();
  }
  TFrameParametreContainerEtablissementIdentite* Ouvrir() {
    Fiche.reset(TFicheParametresPrincipale::Creer());
    Fiche->SetGroupesDeTravail(Groupes.get());
    Fiche->show();
    TGraphicTab* onglet = Fiche->ControleOnglets->OngletDe(Groupes->Chercher("ETAB")->Onglets()->Chercher("IDENT"));
    if (onglet == nullptr) return nullptr;
    onglet->Cliquer();
    return dynamic_cast<TFrameParametreContainerEtablissementIdentite*>(Fiche->Cadre());
  }
  // Dark pixels of the text inside a field, in the window's image.
  int Encre(const QImage& image, const QWidget& champ) const {
    int n = 0;
    for (int y = 2; y < champ.height() - 2; ++y)
      for (int x = 2; x < champ.width() - 2; ++x)
        if (image.pixelColor(champ.mapTo(Fiche.get(), QPoint(x, y))).lightness() < 100) ++n;
    return n;
  }

  TApplicationEssai Application;
  essai::TConditionsParametresEssai Conditions;
  essai::TServicesParametresEssai Fenetre;
  TContexteParametres Parametres;
  std::unique_ptr<TGroupesParametresClientZOK> Groupes;
  std::unique_ptr<TFicheParametresPrincipale> Fiche;
};

TEST_F(FicheIdentiteTest, OneSchoolShowsItsFieldsWithoutTransfer) {
  auto* cadre = Ouvrir();
  ASSERT_NE(cadre, nullptr);
  ASSERT_EQ(cadre->Pages.size(), 1u);
  TFicheParametreEtablissementIdentite* page = cadre->Pages[0];
  EXPECT_EQ(page->pos(), QPoint(0, 0));
  EXPECT_TRUE(page->BtnTransfert->isHidden());
  EXPECT_EQ(page->ZoKPanelTitre->Caption(), QString::fromStdString(TraduireOuCle("FicParametreEtablissementIdentiteTitreUnSeul")));
  EXPECT_EQ(page->Champ(TChampIdentite::Departement)->Caption, "13");
  EXPECT_EQ(page->Champ(TChampIdentite::Zone)->Caption, "B");
  EXPECT_EQ(page->ComboBoxAcademie->currentText(), "Aix-Marseille");
  EXPECT_EQ(page->ComboBoxAcademie->count(), 35);
  EXPECT_FALSE(page->ComboBoxAcademie->isHidden());
  EXPECT_TRUE(page->Champ(TChampIdentite::Nom)->isEnabled());
  EXPECT_FALSE(page->Champ(TChampIdentite::Zone)->isEnabled());

  const QImage image = KitTest::Rendu(*Fiche, "FrameParametreContainerEtablissementIdentite");
  // The department's and the town's texts are painted in their fields; the empty fax is not.
  EXPECT_GT(Encre(image, *page->Champ(TChampIdentite::Departement)), 0);
  EXPECT_GT(Encre(image, *page->Champ(TChampIdentite::Ville)), Encre(image, *page->Champ(TChampIdentite::Departement)));
  EXPECT_EQ(Encre(image, *page->Champ(TChampIdentite::Fax)), 0);
  // The field's text starts at its left edge: its first dark column is within 6 pixels.
  const QWidget& d = *page->Champ(TChampIdentite::Departement);
  int premiere = -1;
  for (int x = 2; x < d.width() && premiere < 0; ++x)
    for (int y = 2; y < d.height() - 2; ++y)
      if (image.pixelColor(d.mapTo(Fiche.get(), QPoint(x, y))).lightness() < 100) {
        premiere = x;
        break;
      }
  EXPECT_GE(premiere, 2);
  EXPECT_LE(premiere, 6);
}

TEST_F(FicheIdentiteTest, TwoSchoolsSideBySideAndTheTransferButton) {
  const std::uint32_t second = CreerSecond();
  auto* cadre = Ouvrir();
  ASSERT_NE(cadre, nullptr);
  ASSERT_EQ(cadre->Pages.size(), 2u);
  EXPECT_EQ(cadre->Pages[1]->pos(), QPoint(cadre->Pages[0]->width(), 0));
  // Both pages fit in the window's page area.
  EXPECT_LE(cadre->Pages[1]->x() + cadre->Pages[1]->width(), cadre->width());
  EXPECT_EQ(cadre->Pages[1]->Page().NumeroEtablissement, second);
  for (auto* p : cadre->Pages) EXPECT_FALSE(p->BtnTransfert->isHidden());
  EXPECT_EQ(cadre->Pages[1]->BtnTransfert->Caption(),
            QString::fromStdString(TraduireOuCle("FicParametreEtablissementIdentiteTransfertSecond")));
  (void)KitTest::Rendu(*Fiche, "FrameParametreContainerEtablissementIdentiteDeux");
  // The second school transferred into the main one; the window shows its page again after the
  // click.
  Reponses = {6};
  QTest::mouseClick(cadre->Pages[1]->BtnTransfert, Qt::LeftButton);
  EXPECT_EQ(TEtablissement::NombreArticles(base), 1u);
  QApplication::processEvents();
  auto* nouveau = dynamic_cast<TFrameParametreContainerEtablissementIdentite*>(Fiche->Cadre());
  ASSERT_NE(nouveau, nullptr);
  EXPECT_EQ(nouveau->Pages.size(), 1u);
}

TEST_F(FicheIdentiteTest, PostalCodeTypedInPlaceFillsTheDepartmentAndMovesOn) {
  auto* cadre = Ouvrir();
  ASSERT_NE(cadre, nullptr);
  TFicheParametreEtablissementIdentite* page = cadre->Pages[0];
  QApplication::setActiveWindow(Fiche.get());
  // Enter in the postal code opens the town's editor, Escape there ends.
  Ensuite([&] {
    auto* editeur = static_cast<QLineEdit*>(ContexteKit()->EditeurTexte);
    ASSERT_EQ(editeur->parentWidget(), page->Champ(TChampIdentite::CodePostal));
    EXPECT_EQ(editeur->text(), "13001");
    Ensuite([&] {
      auto* suivant = static_cast<QLineEdit*>(ContexteKit()->EditeurTexte);
      ASSERT_EQ(suivant->parentWidget(), page->Champ(TChampIdentite::Ville));
      QTest::keyClick(suivant, Qt::Key_Escape);
    });
    editeur->clear();
    QTest::keyClicks(editeur, "97100");
    QTest::keyClick(editeur, Qt::Key_Return);
  });
  QTest::mouseClick(page->Champ(TChampIdentite::CodePostal), Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_FALSE(SaisieOuverte());
  EXPECT_EQ(page->Champ(TChampIdentite::CodePostal)->Caption, "97100");
  EXPECT_EQ(page->Champ(TChampIdentite::Departement)->Caption, "971");
  EXPECT_EQ(page->Champ(TChampIdentite::Zone)->Caption, "Guadeloupe");
  EXPECT_EQ(page->ComboBoxAcademie->currentText(), "Guadeloupe");
  EXPECT_EQ(LireTexteCourt(&Lu(Principal).Academie), "Guadeloupe");
}

TEST_F(FicheIdentiteTest, ConsultationDisablesThePage) {
  Conditions.Consultation = true;
  // Without the academies' feature their list, the zone and both labels are hidden.
  Conditions.Fonctionnalites.erase("GestionAcademie");
  (void)CreerSecond();
  auto* cadre = Ouvrir();
  ASSERT_NE(cadre, nullptr);
  TFicheParametreEtablissementIdentite* page = cadre->Pages[0];
  EXPECT_FALSE(page->Champ(TChampIdentite::Nom)->isEnabled());
  EXPECT_FALSE(page->CBTypeEtablissement->isEnabled());
  EXPECT_FALSE(page->ComboBoxAcademie->isEnabled());
  EXPECT_FALSE(page->BtnTransfert->isEnabled());
  EXPECT_TRUE(page->ComboBoxAcademie->isHidden());
  EXPECT_TRUE(page->Champ(TChampIdentite::Zone)->isHidden());
  EXPECT_TRUE(page->Libelles[9]->isHidden() && page->Libelles[12]->isHidden());
  EXPECT_FALSE(page->Champ(TChampIdentite::Departement)->isHidden());
}

TEST_F(FicheIdentiteTest, SchoolEntryDialogEnablesValidationWithNameAndNumber) {
  std::unique_ptr<TFicheSaisieEtablissement> f(TFicheSaisieEtablissement::Creer(contexte));
  f->Preparer(Principal);
  EXPECT_EQ(f->LabelTitre->Caption(), QString::fromStdString(TraduireOuCle("FicSaisieEtablissementLabelTitreModif")));
  EXPECT_EQ(f->EditNomEtab->Caption, "Lycée Mistral");
  EXPECT_FALSE(f->BtnValider->isEnabled());
  f->Modele().SaisirNumero("0130009Z");
  f->Montrer();
  EXPECT_TRUE(f->BtnValider->isEnabled());
  f->show();
  (void)KitTest::Rendu(*f, "FicheSaisieEtablissement");
  // Cancel writes nothing.
  QTest::mouseClick(f->BtnAnnuler, Qt::LeftButton);
  EXPECT_EQ(LireTexteCourt(&Lu(Principal).NumeroRNE), "0130001A");
  EXPECT_TRUE(f->isHidden());
}

TEST_F(FicheIdentiteTest, ModalEntryKindWindowAndTheChoiceBox) {
  // A new school: the kind picked in the selection window, the name and number typed, validated.
  AgirSurProchaineFenetreModale([this](QWidget* w) {
    auto* f = dynamic_cast<TFicheSaisieEtablissement*>(w);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->LabelTitre->Caption(), QString::fromStdString(TraduireOuCle("FicSaisieEtablissementLabelTitre")));
    AgirSurProchaineFenetreModale([](QWidget* s) {
      auto* selec = dynamic_cast<TBVSelec*>(s);
      ASSERT_NE(selec, nullptr);
      selec->ListeChoix->CliquerLigne(2);
      selec->DoubleCliquer(1, 0, Qt::NoModifier);
    });
    f->BtnTypeEtablissement->OnClick(f->BtnTypeEtablissement);
    EXPECT_EQ(f->CBTypeEtablissement->currentIndex(), 1);
    f->Modele().SaisirNom("Collège Daudet");
    f->Modele().SaisirNumero("0130002B");
    f->Montrer();
    f->BtnValider->OnClick(f->BtnValider);
  });
  std::string nom, numero;
  std::uint32_t genre = 0;
  ASSERT_TRUE(SaisirEtablissement(contexte, 0, nom, numero, genre));
  EXPECT_EQ(nom, "Collège Daudet");
  EXPECT_EQ(numero, "0130002B");
  EXPECT_EQ(genre, GenresEtablissementParLibelle(base).Numeros.at(1));
  EXPECT_EQ(TEtablissement::NombreArticles(base), 1u);

  // The choice of the school kept: the second one ticked instead of the main one.
  (void)CreerSecond();
  AgirSurProchaineFenetreModale([](QWidget* w) {
    INCheckBox& n = CommeNCheckBox(w);
    EXPECT_TRUE(n.EstCoche("1"));
    EXPECT_FALSE(n.EstCoche("2"));
    n.SetCoche("1", false);
    n.SetCoche("2", true);
    auto* boite = dynamic_cast<TBVCustomBoiteDeDialogue*>(w);
    ASSERT_NE(boite, nullptr);
    ASSERT_NE(boite->Bouton(BVBOK), nullptr);
    boite->Bouton(BVBOK)->Cliquer();
  });
  TConfirmationEtablissementAConserverKit boite;
  TTransfertEtablissements t(contexte);
  std::uint32_t destination = 0;
  std::vector<std::uint32_t> sources;
  ASSERT_TRUE(t.ChoisirEtablissementAConserver(boite, destination, sources));
  EXPECT_NE(destination, Principal);
  EXPECT_EQ(sources, std::vector<std::uint32_t>{Principal});
}

}  // namespace
}  // namespace brevanor
