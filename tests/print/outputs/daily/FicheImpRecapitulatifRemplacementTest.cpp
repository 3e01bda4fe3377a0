// The replacements summary print dialog opened headless over a summary of the tests and the
// teachers of a school built by orders: its refusal, the list read back with pdftotext (the
// period, the teachers, the grand total), the attestations with one PDF document per teacher
// forcing one teacher per page for that run only, the date column measured on its sample,
// and each choice keeping its options in its own node.
#include <gtest/gtest.h>

#include <QImage>
#include <QTest>
#include <filesystem>

#include "print/outputs/OutilsDialoguesListes.h"
#include "print/outputs/OutilsPDF.h"
#include "kernel/Traduire.h"
#include "model/courses/Professeurs.h"
#include "model/reference/OutilDuree.h"
#include "platform/Dates.h"
#include "print/daily/FauxRecapRemplacement.h"
#include "print/outputs/CiblesEcranPDF.h"
#include "print/outputs/daily/FicheImpRecapitulatifRemplacement.h"
#include "print/outputs/PanneauReglagesImpressionForme.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/models/Proprietes.h"

namespace brevanor::test {
namespace {

// The first page of a PDF as a picture.
QImage PremierePage(const std::filesystem::path& pdf, const std::filesystem::path& base) {
  (void)essai::Commande("pdftoppm -r 70 -f 1 -l 1 -singlefile -png '" + pdf.string() + "' '" + base.string() + "'");
  // The extension is added by pdftoppm itself, so base is passed without it and completed only for
  // loading.
  return QImage((base.string() + ".png").c_str());
}

// Stands in for the application's resource lists, so a test decides which teachers the dialog
// finds by editing one vector.
class TSourcesProfesseursRecap : public ISourcesRessourcesImp {
 public:
  std::vector<TEntreeRessourceImp> Liste(std::int32_t genre, std::uint8_t) override {
    std::vector<TEntreeRessourceImp> l;
    // Only the teachers' list is answered. A request for another genre gets an empty list, so a
    // dialog asking for the wrong one would find nothing to print.
    if (genre == ChoixListeImpProfesseurs)
      for (std::uint32_t p : Professeurs) l.push_back({p, GenreImpProfesseur, 0});
    return l;
  }
  // Returns false without touching the vector: there is no displayed selection to offer, nor a
  // current resource in the method below.
  bool RessourcesAffichage(std::vector<TEntreeRessourceImp>&) override { return false; }
  bool RessourceCourante(TEntreeRessourceImp&) override { return false; }
  std::vector<std::uint32_t> Professeurs;
};

class FicheImpRecapitulatifRemplacement : public essai::EssaiDialoguesListes {
 protected:
  // Preparer has to run first, since the lines after it read the school and the base it builds.
  void SetUp() override {
    Preparer("brevanor-recap-remplacements", essai::DescriptionEcoleSimple(1, 1, 2, 1, 1), 2);
    // Guards the indexes 0 and 1 used below. A fatal failure in SetUp also keeps Google Test from
    // running the test body.
    ASSERT_EQ(Ecole.Professeurs.size(), 2u);
    Fichier = Dossier / "remplacements.pdf";
    Sources.Professeurs = Ecole.Professeurs;
    // The member was built on a null base because no base exists at construction, so it is
    // replaced once Base is ready.
    Noms = TNomsRessourcesBase(Base);
    Recap.Premiere = platform::EncoderDate(2025, 9, 1);
    Recap.Derniere = platform::EncoderDate(2025, 9, 30);
    // Each teacher gets one replacement with a subject of its own, so finding ALLEMAND or ANGLAIS
    // in a PDF tells whose block was printed. The durations also sit in different slots: 60 in the
    // first here, 30 in the second for the other teacher.
    Recap.Remplacements[Ecole.Professeurs[0]] = {
        TFauxRecapRemplacement::Remplacement("02/09 de 8h00 à 9h00", {60, 0, 0, 0}, 60, "ALLEMAND")};
    Recap.Remplacements[Ecole.Professeurs[1]] = {
        TFauxRecapRemplacement::Remplacement("04/09 de 8h00 à 8h30", {0, 30, 0, 0}, 45, "ANGLAIS")};
  }
  std::unique_ptr<TFicheImpRecapitulatifRemplacement> Dialogue(bool avecRecap = true) {
    TEnvironnementRecapRemplacement e;
    e.Impression = EnvironnementImpression();
    if (avecRecap) e.Recapitulatif = &Recap;
    e.Sources = &Sources;
    e.Noms = &Noms;
    // The local copy lets the lambda capture the pointer by value instead of capturing the
    // fixture.
    TNetBase* base = Base;
    e.NomProfesseur = [base](std::uint32_t p, std::int32_t f) { return TAccesProfesseurs::GetNomFormate(base, p, f); };
    // Turns a formatter that fills an output parameter into a callback that returns its text.
    e.Duree = [](TDuree d) {
      std::string t;
      TOutilDuree::FormaterEnHeuresEtMinutes(d, t);
      return t;
    };
    e.Couleurs.Claire = 0xF5E6D2;
    e.Couleurs.Sombre = 0x6E4614;
    auto d = std::unique_ptr<TFicheImpRecapitulatifRemplacement>(TFicheImpRecapitulatifRemplacement::Creer(std::move(e)));
    d->Proprietes = Sac.get();
    return d;
  }
  // Returns void because ASSERT_NE needs it. A fatal failure leaves only this helper and the
  // caller carries on, so the callers check the number of files themselves.
  void ImprimerEnPDF(TFicheImpRecapitulatifRemplacement& d, bool unParProfesseur) {
    TBVSkinImprimanteListe& panneau = *d.QRVCLImprimante1;
    QTest::mouseClick(panneau.ChoixCible(CibleImpPDF), Qt::LeftButton);
    auto* pdf = dynamic_cast<TCibleRapportPDF*>(panneau.Modele().Cibles.GetCible(CibleImpPDF));
    ASSERT_NE(pdf, nullptr);
    // This choice decides the number of files: with two teachers, false leads to one PDF and true
    // to two.
    pdf->OptionsPDF().UnDocumentParRessource = unParProfesseur;
    QTest::mouseClick(panneau.BoutonImprimer(), Qt::LeftButton);
    EXPECT_EQ(d.ModalResult, 1);
  }
  // Uses the same formatter as the dialog's NomProfesseur callback, so the expected names follow
  // the name formats. The list is checked with format 3 and the attestation with format 6.
  std::string Nom(std::size_t i, std::int32_t format) {
    return TAccesProfesseurs::GetNomFormate(Base, Ecole.Professeurs[i], format);
  }

  TFauxRecapRemplacement Recap;
  TSourcesProfesseursRecap Sources;
  TNomsRessourcesBase Noms{nullptr};  // set on the base in SetUp
  TPossede<TProprietes> Sac = CreerPossede<TProprietes>();
};

}  // namespace

TEST_F(FicheImpRecapitulatifRemplacement, RefusesWithoutTheSummaryOrWithoutATeacher) {
  EXPECT_EQ(Dialogue(false)->MessageImpressionImpossible, TraduireOuCle("WinImpressionAucuneDonneeAImprimer"));
  // The middle case shows that a summary with teachers is enough to lift the refusal, so the next
  // one is down to the emptied list alone.
  EXPECT_TRUE(Dialogue()->MessageImpressionImpossible.empty());
  Sources.Professeurs.clear();
  EXPECT_EQ(Dialogue()->MessageImpressionImpossible, TraduireOuCle("WinImpressionAucuneDonneeAImprimer"));
}

TEST_F(FicheImpRecapitulatifRemplacement, TheListPrintsThePeriodTheTeachersAndTheGrandTotal) {
  auto d = Dialogue();
  d->show();
  EXPECT_EQ(d->width(), 553);
  EXPECT_EQ(d->height(), 630);
  EXPECT_TRUE(d->RBChoixImpListe->Checked());
  // isHidden reads the widget's own hidden state. It does not depend on whether a parent or a tab
  // page is on screen.
  EXPECT_TRUE(d->GroupBoxDisposition->isHidden());
  ImprimerEnPDF(*d, false);
  const auto fichiers = FichiersPDF();
  ASSERT_EQ(fichiers.size(), 1u);
  // The -layout option keeps the text of one printed line together, which the search for the whole
  // period on one line relies on.
  const std::string texte = essai::Commande("pdftotext -layout '" + fichiers.front().string() + "' -");
  EXPECT_NE(texte.find(TraduireOuCle("WinConstDu") + " 01/09/25 " + TraduireOuCle("WinConstAu") + " 30/09/25"),
            std::string::npos)
      << texte;
  EXPECT_NE(texte.find(Nom(0, 3)), std::string::npos) << texte;
  EXPECT_NE(texte.find("ALLEMAND"), std::string::npos) << texte;
  EXPECT_NE(texte.find("ANGLAIS"), std::string::npos) << texte;
  EXPECT_NE(texte.find(TraduireOuCle("FicAffRecapitulatifRemplacementTotaux")), std::string::npos) << texte;
  Enregistrer(PremierePage(fichiers.front(), Dossier / "liste"), "impression-liste-remplacements-page");
  // The display was refreshed after the print's computation.
  EXPECT_EQ(Recap.Actualisations, 1);
  // The date column took the measured width of its sample.
  ASSERT_NE(d->Imprimable(), nullptr);
  d->Rapport()->PreparerMesure();
  // The width is compared with a fresh measure of the same sample, not with a fixed number, so the
  // check holds whatever font is in use. The measure has to be taken between PreparerMesure and
  // LibererMesure.
  EXPECT_EQ(d->Imprimable()->LargeurDate, d->Rapport()->LargeurTexteCible(TexteMesureDateRemplacement(false)));
  d->Rapport()->LibererMesure();
}

TEST_F(FicheImpRecapitulatifRemplacement, OnePDFPerTeacherForcesOneTeacherPerPageForThatRunOnly) {
  auto d = Dialogue();
  d->show();
  QTest::mouseClick(d->RBChoixImpAttestation, Qt::LeftButton);
  ASSERT_TRUE(d->Options().Attestation());
  EXPECT_FALSE(d->GroupBoxDisposition->isHidden());
  EXPECT_TRUE(d->CheckBoxSignature->Checked());  // the attestation's default
  EXPECT_FALSE(d->CheckBoxUnProfesseurParPage->Checked());
  ImprimerEnPDF(*d, true);
  // One document per teacher: each teacher's block on pages of its own.
  const auto fichiers = FichiersPDF();
  ASSERT_EQ(fichiers.size(), 2u);
  std::string tous;
  for (const auto& f : fichiers) {
    const std::string t = essai::Commande("pdftotext '" + f.string() + "' -");
    // Comparing the two results with != is an exclusive or: a file passes when it holds exactly
    // one of the two subjects. Both together, as in a shared document, or neither would fail.
    EXPECT_TRUE((t.find("ALLEMAND") != std::string::npos) != (t.find("ANGLAIS") != std::string::npos)) << t;
    tous += t;
  }
  Enregistrer(PremierePage(fichiers.back(), Dossier / "attestation"), "impression-attestation-remplacement-page");
  // The second teacher's name is searched in the joined texts, so the check does not depend on the
  // order in which the files are listed.
  EXPECT_NE(tous.find(Nom(1, 6)), std::string::npos) << tous;
  // The run separates the teachers, yet the option must still read false afterwards: the forced
  // value may not leak into what is saved.
  EXPECT_FALSE(d->Options().UnProfesseurParPage);
  // The dialog is destroyed before the bag is read, so the checks below see what it left in Sac
  // and not its live state.
  d.reset();
  // The attestation's node keeps its options, the list's node its own.
  ASSERT_TRUE(Sac->Existe("Attestation"));
  // Each default given here and in the Boolean reads below is the opposite of, or differs from,
  // the expected value, so a missing key fails instead of passing by accident. For instance an
  // absent ChoixImp would read -1, not 1.
  EXPECT_EQ(Sac->LireEntier("ChoixImp", -1), 1);
  EXPECT_FALSE(Sac->Lire("Attestation").Proprietes()->LireBooleen("UnProfesseurParPage", true));
  EXPECT_TRUE(Sac->Lire("Attestation").Proprietes()->LireBooleen("ImprimerSignature", false));
  // The signature belongs to the attestation only. Finding it under the list's node would mean
  // that the two choices share their options.
  EXPECT_FALSE(Sac->Lire("Liste").Proprietes()->Existe("ImprimerSignature"));
  EXPECT_TRUE(Sac->Lire("Liste").Proprietes()->LireBooleen("ImprimerTypeRemplacement", false));
}

}  // namespace brevanor::test
