// The student identity, school-year and schooling frames in their skinned dialogs, opened
// offscreen on a school built through the product's orders and painted: Validate disabled
// until a change; Enter in an unchanged first name enables it without marking the values; a
// date of birth of 0 shows an empty edit; a national number another student holds is refused
// with its message; a cancelled dialog leaves the base as saved; the rows of each year kind;
// an option chosen through the list's modification gesture stored with the record in one
// transaction; Delete in an empty leaving date marks the record.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>
#include <cstdlib>
#include <functional>

#include "kernel/Traduire.h"
#include "model/establishment/RelationsMatiereEleve.h"
#include "model/reference/Matieres.h"
#include "ui/kit/Commun.h"
#include "ui/kit/OutilsAffichages.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/identity/Telephones.h"
#include "ui/kit/lists/EditeursCellule.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/kit/windows/Messages.h"
#include "ui/sheets/students/CadreAnneeEleve.h"
#include "ui/sheets/students/CadreIdentiteEleve.h"
#include "ui/sheets/students/CadreScolariteEleve.h"
#include "ui/sheets/students/models/EcoleFichesEleves.h"

namespace brevanor::test {
namespace {

std::vector<std::string> cefMessages;
int cefMessage(bool, const std::string& texte, const std::string&, std::uint8_t, std::uint8_t, QWidget*, int, int, int,
               bool) {
  cefMessages.push_back(texte);
  return mrOk;
}

class CadresEleveFormeTest : public KitTest, protected TEcoleFichesEleves {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    InstallerApplicationKit(&application);
    Monter();
    cefMessages.clear();
    CrochetAfficherMessage = &cefMessage;
  }
  void TearDown() override {
    Demonter();
    InstallerApplicationKit(nullptr);
    KitTest::TearDown();
  }
  template <class T>
  void SurDialogue(std::function<void(TBVCustomBoiteDeDialogue&, T&)> action, int bouton) {
    AgirSurProchaineFenetreModale([action, bouton](QWidget* w) {
      auto* boite = dynamic_cast<TBVCustomBoiteDeDialogue*>(w);
      ASSERT_NE(boite, nullptr);
      auto* cadre = dynamic_cast<T*>(boite->Cadre());
      ASSERT_NE(cadre, nullptr);
      action(*boite, *cadre);
      boite->Bouton(bouton)->Cliquer();
    });
  }
  // Types the text into the editor the next action opens, validated by Enter; the editor the
  // move to the next field opens is closed by Escape.
  static void Taper(const QString& texte) {
    Ensuite([texte] {
      auto* editeur = static_cast<QLineEdit*>(ContexteKit()->EditeurTexte);
      ASSERT_NE(editeur, nullptr);
      editeur->selectAll();
      editeur->insert(texte);  // as typed (accented letters included)
      Ensuite([] {
        if (auto* suivant = static_cast<QLineEdit*>(ContexteKit()->EditeurTexte)) QTest::keyClick(suivant, Qt::Key_Escape);
      });
      QTest::keyClick(editeur, Qt::Key_Return);
    });
  }
  // The pixels of text inside the control's rectangle of the frame's picture.
  static int PixelsSombres(const QImage& image, const QWidget* cadre, const QWidget* controle) {
    const QRect r = QRect(controle->mapTo(cadre, QPoint(2, 2)), controle->size() - QSize(4, 4)) & image.rect();
    if (r.isEmpty()) return 0;
    const int fond = qGray(image.pixel(r.topLeft()));
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x)
        if (std::abs(qGray(image.pixel(x, y)) - fond) > 40) ++n;
    return n;
  }
  TApplicationEssai application;
};

TEST_F(CadresEleveFormeTest, IdentitePrenomInchangeNumeroNationalRefuseEtAnnulation) {
  ASSERT_TRUE(Ordre([&](TResultatParCode** r) {
    TypeEleve e = Fiche(1);
    EcrireTexteCourt(&e.NumeroNational, LongueurNumeroNationalEleve, "070707");
    TNetGenre* t = TEleve::Table(base);
    return t->AllerA(Eleves[1]) && TEleve::ModifierSurModele(base, e, r);
  }));
  Sauver();
  TypeIdentiteEleve valeurs = IdentiteDeEleve(Fiche(0));
  bool modifie = false;
  SurDialogue<TCadreEditIdentiteEleve>(
      [&](TBVCustomBoiteDeDialogue& boite, TCadreEditIdentiteEleve& cadre) {
        EXPECT_EQ(boite.Caption(), QString::fromUtf8("Identité de MARTIN Léa Anne"));
        EXPECT_FALSE(boite.Bouton(BVBOK)->isEnabled());
        EXPECT_EQ(cadre.ZoKPanelNom->Caption, "MARTIN");
        EXPECT_EQ(cadre.ZoKPanelDateNaissance->text().trimmed().remove('/'), "");
        EXPECT_EQ(cadre.CBPaysNaissance->currentText(), "Aucun");
        // With the SMS setting on, the consent box is offered.
        EXPECT_TRUE(cadre.Paneltelephone->GestionSMS());
        Taper(QString::fromUtf8("Léa Anne"));
        cadre.ZoKPanelPrenoms->SurRelache();
        EXPECT_TRUE(boite.Bouton(BVBOK)->isEnabled());
        EXPECT_FALSE(cadre.ModeleCadre().Modifie);
        Taper("070707");
        cadre.ZoKPanelNumeroNational->SurRelache();
        ASSERT_EQ(cefMessages.size(), 1u);
        EXPECT_EQ(cefMessages[0], TraduireOuCle("FicAffInfosEleveIdentEleveNumeroNationalExisteDeja"));
        EXPECT_EQ(cadre.ZoKPanelNumeroNational->Caption, "");
        const QImage image = Rendu(cadre, "CadreIdentiteEleve");
        EXPECT_GT(PixelsSombres(image, &cadre, cadre.ZoKPanelNom), 20);
        EXPECT_GT(PixelsSombres(image, &cadre, cadre.ZoKPanelPrenoms), 20);
        EXPECT_EQ(PixelsSombres(image, &cadre, cadre.ZokPanelPrenom2), 0);
        EXPECT_EQ(PixelsSombres(image, &cadre, cadre.ZoKPanelNumeroNational), 0);
      },
      BVBCancel);
  EXPECT_FALSE(EditerIdentiteEleve(base, Eleves[0], valeurs, ControleNumeroNationalBase(base), modifie));
  AttendreBaseInchangee();

  SurDialogue<TCadreEditIdentiteEleve>(
      [&](TBVCustomBoiteDeDialogue&, TCadreEditIdentiteEleve& cadre) {
        Taper("LEROY");
        cadre.ZoKPanelNom->SurRelache();
        cadre.CBPaysNaissance->setCurrentIndex(2);
        cadre.RBFeminin->SetChecked(true);
      },
      BVBOK);
  EXPECT_TRUE(EditerIdentiteEleve(base, Eleves[0], valeurs, ControleNumeroNationalBase(base), modifie));
  EXPECT_TRUE(modifie);
  const TypeEleve e = Fiche(0);
  EXPECT_EQ(LireTexteCourt(&e.Nom), "LEROY");
  EXPECT_EQ(e.PaysNaissance, Pays[1]);
  EXPECT_EQ(e.Sexe, 1);
  EXPECT_EQ(valeurs.Nom, "LEROY");
}

TEST_F(CadresEleveFormeTest, AnneeLignesSelonLeGenreEtOptionParLaListe) {
  TypeEleve copie;
  bool modifie = false;
  TChangementsOptions changements;
  SurDialogue<TCadreEditAnneeEleve>(
      [&](TBVCustomBoiteDeDialogue& boite, TCadreEditAnneeEleve& cadre) {
        EXPECT_EQ(boite.Caption(), QString::fromUtf8("Année précédente de Hugo DUPONT"));
        EXPECT_TRUE(cadre.PanelInfosAnneeClasse->isVisibleTo(&cadre));
        EXPECT_FALSE(cadre.PanelRegime->isVisibleTo(&cadre));
        EXPECT_FALSE(cadre.CBEleveRedoublant->isVisibleTo(&cadre));
        EXPECT_FALSE(cadre.CBEleveAdhereTransport->isVisibleTo(&cadre));
      },
      BVBCancel);
  EXPECT_FALSE(EditerAnneeEleve(base, Eleves[1], {}, 1, 12, copie, modifie, changements));

  services.Matiere = ecole.Matieres.at(2);
  SurDialogue<TCadreEditAnneeEleve>(
      [&](TBVCustomBoiteDeDialogue& boite, TCadreEditAnneeEleve& cadre) {
        EXPECT_FALSE(cadre.PanelInfosAnneeClasse->isVisibleTo(&cadre));
        EXPECT_TRUE(cadre.PanelRegime->isVisibleTo(&cadre));
        EXPECT_TRUE(cadre.CBEleveRedoublant->isVisibleTo(&cadre));
        // The rows are stacked: the repeat box under the training row.
        EXPECT_GT(cadre.CBEleveRedoublant->y(), cadre.PanelFormation->y());
        EXPECT_FALSE(boite.Bouton(BVBOK)->isEnabled());
        cadre.ModifierOption(3);
        EXPECT_TRUE(boite.Bouton(BVBOK)->isEnabled());
        EXPECT_EQ(cadre.ModeleCadre().OptionDuRang(3), ecole.Matieres.at(2));
        cadre.CBEleveRedoublant->SetChecked(true);
        EXPECT_TRUE(cadre.ModeleCadre().Modifie);
        const QImage image = Rendu(cadre, "CadreAnneeEleve");
        // The code of rank 3's subject drawn in its cell.
        TBVSkinListe* l = cadre.BVListeOptions;
        const TRect cellule = l->RectangleDeCellule(l->NumeroColonneDeRang(2), 3);
        QWidget* interne = l->ListeInterne();
        const QRect r(interne->mapTo(&cadre, QPoint(cellule.Left + 2, cellule.Top + 2)),
                      QSize(cellule.Right - cellule.Left - 4, cellule.Bottom - cellule.Top - 4));
        int sombres = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
          for (int x = r.left(); x <= r.right(); ++x)
            if (qGray(image.pixel(x, y)) < 100) ++sombres;
        EXPECT_GT(sombres, 5);
      },
      BVBOK);
  EXPECT_TRUE(EditerAnneeEleve(base, Eleves[1], {}, 0, 12, copie, modifie, changements));
  EXPECT_TRUE(modifie);
  EXPECT_EQ(changements.Ajoutees, (TOptionsEleve{{3, ecole.Matieres.at(2)}}));
  EXPECT_EQ(TRelationMatiereEleve::MatieresParOrdre(base, Eleves[1], 0).at(3), ecole.Matieres.at(2));
  EXPECT_EQ(Fiche(1).InfosScolarite[0].Redoublant, 1);
}

TEST_F(CadresEleveFormeTest, ScolariteSupprDansUneDateVideEtSansLeReglage) {
  TypeEleve copie;
  bool modifie = false;
  SurDialogue<TCadreEditScolariteEleve>(
      [&](TBVCustomBoiteDeDialogue& boite, TCadreEditScolariteEleve& cadre) {
        EXPECT_EQ(boite.Caption(), QString::fromUtf8("Information de scolarité pour Inès BERNARD"));
        EXPECT_EQ(cadre.CBMotifSortieEtab->currentText(), "Aucun motif de sortie");
        EXPECT_EQ(cadre.DateSortieEtab->text().trimmed().remove('/'), "");
        EXPECT_FALSE(boite.Bouton(BVBOK)->isEnabled());
        QTest::keyClick(cadre.DateSortieEtab, Qt::Key_Delete);
        EXPECT_TRUE(boite.Bouton(BVBOK)->isEnabled());
        EXPECT_TRUE(cadre.ModeleCadre().Modifie);
        cadre.CBProvenance->setCurrentIndex(1);
        const QImage image = Rendu(cadre, "CadreScolariteEleve");
        EXPECT_GT(PixelsSombres(image, &cadre, cadre.LabelMotifSortieEtab), 20);
      },
      BVBOK);
  EXPECT_TRUE(EditerScolariteEleve(base, Eleves[2], copie, modifie));
  EXPECT_TRUE(modifie);
  EXPECT_EQ(Fiche(2).Provenance, copie.Provenance);
  EXPECT_NE(copie.Provenance, 0u);
  EXPECT_FALSE(EditerScolariteEleve(base, 4242, copie, modifie));

  services.Scolarite = false;
  SurDialogue<TCadreEditScolariteEleve>(
      [&](TBVCustomBoiteDeDialogue&, TCadreEditScolariteEleve& cadre) {
        EXPECT_FALSE(cadre.PanelDateSortieEtab->isVisibleTo(&cadre));
        EXPECT_FALSE(cadre.PanelProvenance->isVisibleTo(&cadre));
      },
      BVBCancel);
  EXPECT_FALSE(EditerScolariteEleve(base, Eleves[2], copie, modifie));
}

}  // namespace
}  // namespace brevanor::test
