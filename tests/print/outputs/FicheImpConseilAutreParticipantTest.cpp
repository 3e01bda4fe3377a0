// The council participants print dialog opened headless over an in-memory staff display on a
// school built by the product's orders: the refusal without rows, the two choices with their own
// options and no choice of all, the list printed to PDF in the print's sort with the display's
// sort given back, and one sheet a person in PDF files.
#include <gtest/gtest.h>

#include <QTest>
#include <filesystem>

#include "OutilsDialoguesListes.h"
#include "OutilsPDF.h"
#include "kernel/Traduire.h"
#include "print/lists/FauxParticipantsConseilImp.h"
#include "print/outputs/councils/FicheImpConseilAutreParticipant.h"
#include "print/outputs/PanneauReglagesImpressionForme.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/models/Proprietes.h"

namespace brevanor::test {
namespace {

namespace fs = std::filesystem;

// Rows, selection and staff records must agree: persons 1 and 2 exist in Personnels under the same
// numbers that the rows of Infos and its selection use. A person added to one has to be added to
// the others.
class FicheImpConseilAutreParticipant : public essai::EssaiDialoguesListes {
 protected:
  void SetUp() override {
    Preparer("brevanor-participants-conseil", essai::DescriptionEcoleSimple(0, 1, 2, 1, 1), 18);
    Fichier = Dossier / "participants.pdf";
    for (std::uint32_t n : {1u, 2u}) {
      TFichePersonnel f;
      f.Nom = n == 1 ? "ARNAUD" : "BLANC";
      f.Prenom = "Paul";
      Personnels.Presidents[n] = f;
    }
    // The service receives the address of a fixture member, so TearDown installs nullptr before
    // that member is destroyed; otherwise later tests would find a dangling pointer.
    InstallerServicesFichesPersonnels(&Personnels);
    Infos.Ajouter(31, essai::personne(ParticipantPresidentImp, 1, "ARNAUD", "Proviseur"));
    Infos.Ajouter(32, essai::personne(ParticipantPresidentImp, 2, "BLANC", "Adjoint"));
    // These are the person numbers passed to personne, not the row identifiers 31 and 32.
    Infos.Selection = {1, 2};
  }
  void TearDown() override {
    InstallerServicesFichesPersonnels(nullptr);
    essai::EssaiDialoguesListes::TearDown();
  }
  // The dialog keeps a raw pointer to sac, so the caller's bag must outlive it. A null infos is
  // accepted and leads to the same refusal as an empty display.
  std::unique_ptr<TFicheImpConseilAutreParticipant> Ouvrir(TProprietes& sac, IParticipantsConseilImp* infos) {
    TEnvironnementFicheParticipants e;
    e.Impression = EnvironnementImpression();
    e.Base = Base;
    e.Participants = infos;
    e.Colonnes = &Colonnes;
    e.Mode = TypeGroupeZOK;
    auto d = std::unique_ptr<TFicheImpConseilAutreParticipant>(TFicheImpConseilAutreParticipant::Creer(std::move(e)));
    d->Proprietes = &sac;
    return d;
  }
  // With unParPersonne false the test reads one document at Fichier; with true it collects the
  // files through FichiersPDF.
  void ImprimerPDF(TFicheImpConseilAutreParticipant& d, bool unParPersonne) {
    TBVSkinImprimanteListe& panneau = *d.QRVCLImprimante1;
    QTest::mouseClick(panneau.ChoixCible(CibleImpPDF), Qt::LeftButton);
    panneau.Modele().SetChoixDonnees(0);
    panneau.Modele().OptionsDuPDF()->UnDocumentParRessource = unParPersonne;
    QTest::mouseClick(panneau.BoutonImprimer(), Qt::LeftButton);
  }
  essai::TFauxParticipants Infos;
  essai::TPersonnelsEssai Personnels;
};

}  // namespace

TEST_F(FicheImpConseilAutreParticipant, WithoutRowsTheDialogRefusesToOpen) {
  TPossede<TProprietes> sac = CreerPossede<TProprietes>();
  essai::TFauxParticipants vide;
  // The message is read without calling show, so the refusal is already decided once Ouvrir
  // returns. Each temporary dialog dies at the end of its statement.
  EXPECT_EQ(Ouvrir(*sac, &vide)->MessageImpressionImpossible, TraduireOuCle("WinImpressionAucuneDonneeAImprimer"));
  EXPECT_EQ(Ouvrir(*sac, nullptr)->MessageImpressionImpossible, TraduireOuCle("WinImpressionAucuneDonneeAImprimer"));
  EXPECT_TRUE(Ouvrir(*sac, &Infos)->MessageImpressionImpossible.empty());
}

// The list printed in the function's order (the print's sort) while the display stays sorted by
// name; each choice keeps its own options; the sheets give one PDF document a person.
TEST_F(FicheImpConseilAutreParticipant, TheListAndTheSheetsPrintWithTheirOwnOptions) {
  TPossede<TProprietes> sac = CreerPossede<TProprietes>();
  {
    // Declared in an inner block so that the dialog is destroyed before the display's sort and the
    // bag are checked.
    auto d = Ouvrir(*sac, &Infos);
    d->show();
    EXPECT_EQ(d->width(), TFicheImpConseilAutreParticipant::Largeur);
    ASSERT_EQ(d->Choix(), 0);
    ASSERT_NE(d->Gestionnaire(), nullptr);
    EXPECT_TRUE(d->QRVCLImprimante1->ChoixDonnee(ChoixImpTout)->isHidden());
    (void)Rendu(*d, "participants-conseil-liste");
    // 12 goes into the list's options only: the sheet must show another size, and returning to the
    // list must bring 12 back.
    d->Rapport()->GetOptionsListe().Police.TailleSouhaitee = 12;
    QTest::mouseClick(d->RBChoixFiche, Qt::LeftButton);
    ASSERT_EQ(d->Choix(), 1);
    EXPECT_EQ(d->Gestionnaire(), nullptr);
    EXPECT_NE(d->Rapport()->GetOptionsListe().Police.TailleSouhaitee, 12);
    // The list has to be chosen again before the sort is set, because Gestionnaire() is null while
    // the sheet is chosen.
    QTest::mouseClick(d->RBChoixListe, Qt::LeftButton);
    EXPECT_EQ(d->Rapport()->GetOptionsListe().Police.TailleSouhaitee, 12);
    // The function column reverses the name order: "Adjoint" (BLANC) sorts before "Proviseur"
    // (ARNAUD), so the positions found in the text tell which sort was used.
    d->Gestionnaire()->ColonneTri = essai::colFonctionPc;
    ImprimerPDF(*d, false);
    EXPECT_EQ(d->ModalResult, 1);
  }
  EXPECT_EQ(Infos.ColonneTri(), essai::colNomPc);
  // Still 31 then 32, the order by name, although the print used the other one.
  EXPECT_EQ(Infos.Lignes(), (std::vector<std::uint32_t>{31, 32}));
  ASSERT_TRUE(fs::exists(Fichier));
  const std::string texte = essai::Commande("pdftotext -layout '" + Fichier.string() + "' -");
  // Four letters are enough, so the search still succeeds if the printed name is cut after them.
  const auto a = texte.find("ARNA"), b = texte.find("BLANC");
  ASSERT_NE(a, std::string::npos) << texte;
  ASSERT_NE(b, std::string::npos) << texte;
  EXPECT_LT(b, a) << "Adjoint before Proviseur";
  EXPECT_NE(texte.find(TraduireOuCle("FicImpConseilAutreParticipantListe")), std::string::npos) << texte;
  // Removed so that the list's document cannot be counted among the two sheets expected below.
  fs::remove(Fichier);
  // The default of -1 tells a missing entry from the stored choice 0.
  EXPECT_EQ(sac->LireEntier("ChoixImp", -1), 0);

  auto d = Ouvrir(*sac, &Infos);
  d->show();
  QTest::mouseClick(d->RBChoixFiche, Qt::LeftButton);
  ImprimerPDF(*d, true);
  EXPECT_EQ(d->ModalResult, 1);
  const std::vector<fs::path> fichiers = FichiersPDF();
  ASSERT_EQ(fichiers.size(), 2u);
  std::vector<std::string> noms;
  for (const fs::path& f : fichiers) {
    const std::string t = essai::Commande("pdftotext '" + f.string() + "' -");
    EXPECT_NE(t.find(TraduireOuCle("FicAffInfosEleveIdentiteEleve")), std::string::npos) << t;
    // A document naming neither person yields an empty string, and two documents for one person
    // yield a duplicate; both fail the comparison below.
    noms.push_back(t.find("ARNAUD") != std::string::npos ? "ARNAUD" : t.find("BLANC") != std::string::npos ? "BLANC" : "");
  }
  // Sorted because the order in which the files are listed is not part of what is tested.
  std::sort(noms.begin(), noms.end());
  EXPECT_EQ(noms, (std::vector<std::string>{"ARNAUD", "BLANC"}));
}

}  // namespace brevanor::test
