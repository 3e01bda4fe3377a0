// The identity print dialogs of teachers and students on a school built by the product's
// orders, opened headless: size, caption and counts read on the painted dialog; the sheets of
// every teacher printed to PDF with one document per teacher; a saved title never printed.
#include <gtest/gtest.h>

#include <QImage>
#include <QTest>
#include <algorithm>
#include <filesystem>

#include "OutilsDialoguesListes.h"
#include "OutilsPDF.h"
#include "kernel/Traduire.h"
#include "model/courses/Eleves.h"
#include "model/courses/Professeurs.h"
#include "model/people/RelationsRessourceEleve.h"
#include "print/lists/SourcesRessourcesBaseImp.h"
#include "print/outputs/CiblesEcranPDF.h"
#include "print/outputs/FicheImpFicheIdentite.h"
#include "print/outputs/PanneauReglagesImpressionForme.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/models/Proprietes.h"
#include "ui/kit/windows/Messages.h"

namespace brevanor::test {
namespace {

namespace fs = std::filesystem;

// Shared ground for the identity sheet tests: a school base made in SetUp, an output file in the
// test's folder, and one resource source that the dialogs borrow. Each test opens its dialogs
// through Dialogue(), and the student test adds its own students first through Eleve().
class FicheImpFicheIdentite : public essai::EssaiDialoguesListes {
 protected:
  void SetUp() override {
    // Comes first because the next two lines read Dossier and Base.
    Preparer("brevanor-fiche-identite", essai::DescriptionEcoleSimple(4, 2, 3, 2, 2), 2);
    Fichier = Dossier / "fiches.pdf";
    Sources = std::make_unique<TSourcesRessourcesBaseImp>(Base);
  }
  // Opens a dialog for one declaration. Without a second argument it lists the fixture's own
  // Sources. A caller's source is passed as a raw pointer and stays the caller's, so it has to be
  // declared before the dialog and outlive it.
  std::unique_ptr<TFicheImpFicheIdentite> Dialogue(const TDeclarationFicheIdentite& d,
                                                   ISourcesRessourcesImp* sources = nullptr) {
    TEnvironnementFicheIdentite e;
    e.Impression = EnvironnementImpression();
    e.Base = Base;
    e.Sources = sources != nullptr ? sources : Sources.get();
    return std::unique_ptr<TFicheImpFicheIdentite>(TFicheImpFicheIdentite::Creer(d, std::move(e)));
  }
  // Creates a student from a blank record with only the two names filled in, then attaches him to
  // the school's first class, and returns his record number. The EXPECTs don't stop the run, so a
  // failed creation shows up here and again in the counts of the calling test.
  std::uint32_t Eleve(const std::string& nom, const std::string& prenom) {
    TypeEleve e = TEleve::Vierge(Base);
    EcrireTexteCourt(&e.Nom, LongueurNomEleve, nom);
    EcrireTexteCourt(&e.Prenom, LongueurNomEleve, prenom);
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(TEleve::CreerSurModele(Base, e, &r));
    Liberer(r);
    // The number is taken from the table's cursor, which stands on the new record just after its
    // creation. Read it before the relation is created, or another operation could have moved the
    // cursor.
    const std::uint32_t n = TypeQo::ArticleCourant(TEleve::Table(Base)->Curseur());
    r = nullptr;
    EXPECT_TRUE(CreerRelationRessourceEleve(Base, Ecole.Classes[0], n, GenreClasse, &r));
    Liberer(r);
    return n;
  }
  std::unique_ptr<TSourcesRessourcesBaseImp> Sources;
};

// Centre of a child control in the dialog's coordinates, the ones that both childAt() and the
// rendered image are read with.
QPoint centreFicheIdentite(QWidget& w, QWidget& dialogue) { return w.mapTo(&dialogue, w.rect().center()); }

}  // namespace

TEST_F(FicheImpFicheIdentite, TheTeacherDialogCountsItsTeachersAndDropsTheSavedTitle) {
  // A saved title with the title on: it never reaches a sheet.
  TPossede<TProprietes> options = CreerPossede<TProprietes>();
  {
    // This first dialog exists only to fill the options bag: by the end of the block it has left
    // the "Imprimable1" node that the test then alters. The bag is declared outside the block so
    // that it outlives both dialogs.
    auto premier = Dialogue(DeclarationFicheIdentiteProfesseur);
    premier->Proprietes = options.get();
    premier->show();
  }
  ASSERT_TRUE(options->Existe("Imprimable1"));
  // The title is written straight into the saved node with its switch on, so that a dialog which
  // honoured either value would fail the two title checks below.
  options->Lire("Imprimable1").Proprietes()->Modifier("TitrePage.Titre", ValeurPropChaine("TITRE SAUVE"));
  options->Lire("Imprimable1").Proprietes()->Modifier("TitrePage.AvecTitre", ValeurPropBooleen(true));
  auto dialogue = Dialogue(DeclarationFicheIdentiteProfesseur);
  ASSERT_TRUE(dialogue->MessageImpressionImpossible.empty());
  EXPECT_EQ(dialogue->NomClasse(), "TFicheImpProfesseurFicheIdent");
  // The bag is attached before show(), as for the first dialog, so that the altered options are
  // there when the dialog opens.
  dialogue->Proprietes = options.get();
  dialogue->show();
  ASSERT_NE(dialogue->Rapport(), nullptr);
  EXPECT_EQ(dialogue->width(), 553);
  EXPECT_EQ(dialogue->height(), 435);
  EXPECT_EQ(dialogue->Caption(), QString::fromStdString(TraduireOuCle("FicImpProfesseurFicheIdentTitreFenetre")));
  EXPECT_FALSE(dialogue->Rapport()->GetOptionsListe().AvecTitre);
  EXPECT_TRUE(dialogue->Rapport()->GetOptionsListe().Titre.empty());
  TBVSkinImprimanteListe& panneau = *dialogue->QRVCLImprimante1;
  const std::int32_t tous = static_cast<std::int32_t>(Ecole.Professeurs.size());
  EXPECT_EQ(dialogue->Comptes()[ChoixImpTout], tous);
  EXPECT_TRUE(panneau.ChoixDonnee(ChoixImpTout)->Caption().endsWith(QString(" (%1)").arg(tous)));
  // Nothing selected: the selection's choice is disabled.
  EXPECT_EQ(dialogue->Comptes()[ChoixImpSelection], 0);
  EXPECT_FALSE(panneau.ChoixDonnee(ChoixImpSelection)->isEnabled());
  // The painted dialog: the "all" choice stands where it is drawn.
  const QImage image = Rendu(*dialogue, "impression-fiches-identite-professeurs");
  const QPoint tout = centreFicheIdentite(*panneau.ChoixDonnee(ChoixImpTout), *dialogue);
  // childAt() returns the deepest widget at that point, which may be a part inside the choice,
  // hence the ancestor test beside the plain equality.
  QWidget* sous = dialogue->childAt(tout);
  ASSERT_NE(sous, nullptr);
  EXPECT_TRUE(sous == panneau.ChoixDonnee(ChoixImpTout) || panneau.ChoixDonnee(ChoixImpTout)->isAncestorOf(sous));
  EXPECT_NE(image.pixel(tout), QColor(Qt::magenta).rgb());
}

// The school's teachers have no administrative record yet (it is made when a teacher's own
// sheet opens): their sheets print all the same.
TEST_F(FicheImpFicheIdentite, TheTeachersSheetsPrintToPDF) {
  auto dialogue = Dialogue(DeclarationFicheIdentiteProfesseur);
  dialogue->show();
  TBVSkinImprimanteListe& panneau = *dialogue->QRVCLImprimante1;
  // To PDF: every teacher's sheet, never the saved title.
  QTest::mouseClick(panneau.ChoixDonnee(ChoixImpTout), Qt::LeftButton);
  QTest::mouseClick(panneau.ChoixCible(CibleImpPDF), Qt::LeftButton);
  // Makes sure the click really selected the PDF target before its options are changed.
  ASSERT_EQ(panneau.Modele().NumeroCible(), CibleImpPDF);
  auto* pdf = dynamic_cast<TCibleRapportPDF*>(panneau.Modele().Cibles.GetCible(CibleImpPDF));
  ASSERT_NE(pdf, nullptr);
  // With this off the whole run goes into a single file, hence the one path expected below.
  pdf->OptionsPDF().UnDocumentParRessource = false;
  QTest::mouseClick(panneau.BoutonImprimer(), Qt::LeftButton);
  EXPECT_EQ(dialogue->ModalResult, 1);
  const std::vector<fs::path> fichiers = FichiersPDF();
  ASSERT_EQ(fichiers.size(), 1u);
  for (std::uint32_t p : Ecole.Professeurs) {
    const std::string nom = TAccesProfesseurs::GetNom(Base, p);
    std::int32_t avecNom = 0;
    for (const fs::path& f : fichiers) {
      // The final dash sends the extracted text to standard output, where Commande() picks it up.
      const std::string texte = essai::Commande("pdftotext '" + f.string() + "' -");
      EXPECT_EQ(texte.find("TITRE SAUVE"), std::string::npos) << texte;
      if (texte.find(nom) != std::string::npos) ++avecNom;
    }
    EXPECT_GE(avecNom, 1) << nom;
  }
}

// A run that prints nothing says so and why: the one teacher gathered is gone from the base
// (the print context has no message hook here: the kit's box says it).
TEST_F(FicheImpFicheIdentite, ARunThatPrintsNothingSaysWhy) {
  // Always answers with one teacher, number 99999, whatever the choice asked for. The list is
  // therefore not empty and the run can start, but no sheet can be made from the entry.
  class TSourcesDisparu : public TSourcesRessourcesBaseImp {
   public:
    using TSourcesRessourcesBaseImp::TSourcesRessourcesBaseImp;
    std::vector<TEntreeRessourceImp> Liste(std::int32_t, std::uint8_t) override {
      return {{99999, GenreImpProfesseur, 0}};
    }
  } disparu(Base);
  auto dialogue = Dialogue(DeclarationFicheIdentiteProfesseur, &disparu);
  dialogue->show();
  TBVSkinImprimanteListe& panneau = *dialogue->QRVCLImprimante1;
  QTest::mouseClick(panneau.ChoixDonnee(ChoixImpTout), Qt::LeftButton);
  QTest::mouseClick(panneau.ChoixCible(CibleImpPDF), Qt::LeftButton);
  // Set up before the click, since the box is raised while the run is going on.
  TEnregistreurMessages messages;
  QTest::mouseClick(panneau.BoutonImprimer(), Qt::LeftButton);
  EXPECT_EQ(dialogue->ModalResult, 0);
  EXPECT_TRUE(FichiersPDF().empty());
  ASSERT_EQ(messages.Messages.size(), 1u);
  const std::string& texte = messages.Messages[0].Texte;
  EXPECT_NE(texte.find(TraduireOuCle("ImpressionMecanismeAucuneDonneeAImprimer")), std::string::npos) << texte;
  // The expected wording is built with a count of 1, the same number that FichesOmises() must
  // report.
  std::string omise;
  TraduireFormat("WinImprimableFicheRenseignementFichesOmises", {1}, omise);
  EXPECT_NE(texte.find(omise), std::string::npos) << texte;
  EXPECT_EQ(dialogue->Imprimable()->FichesOmises(), 1);
}

TEST_F(FicheImpFicheIdentite, TheStudentDialogRefusesWithoutStudentsAndPrintsTheirSheetsInOneFile) {
  {
    // With no student the dialog is still created, but carries a refusal message; it is read here
    // without being shown.
    auto vide = Dialogue(DeclarationFicheIdentiteEleve);
    EXPECT_EQ(vide->NomClasse(), "TFicheImpInfosEleveIdent");
    EXPECT_EQ(vide->Comptes()[ChoixImpTout], 0);
    EXPECT_EQ(vide->MessageImpressionImpossible, TraduireOuCle("WinImpressionAucuneDonneeAImprimer"));
  }
  (void)Eleve("ARNAUD", "Paul");
  (void)Eleve("BLANC", "Zoé");
  auto dialogue = Dialogue(DeclarationFicheIdentiteEleve);
  ASSERT_TRUE(dialogue->MessageImpressionImpossible.empty());
  dialogue->show();
  EXPECT_EQ(dialogue->width(), 560);
  EXPECT_EQ(dialogue->height(), 430);
  EXPECT_EQ(dialogue->Caption(), QString::fromStdString(TraduireOuCle("FicImpInfosEleveIdentBarTitreFenetre")));
  TBVSkinImprimanteListe& panneau = *dialogue->QRVCLImprimante1;
  EXPECT_EQ(dialogue->Comptes()[ChoixImpTout], 2);
  EXPECT_TRUE(panneau.ChoixDonnee(ChoixImpTout)->Caption().endsWith(QStringLiteral(" (2)")));
  const QImage image = Rendu(*dialogue, "impression-fiches-identite-eleves");
  EXPECT_FALSE(image.isNull());
  // One file for both: a sheet each, a page each.
  QTest::mouseClick(panneau.ChoixDonnee(ChoixImpTout), Qt::LeftButton);
  QTest::mouseClick(panneau.ChoixCible(CibleImpPDF), Qt::LeftButton);
  auto* pdf = dynamic_cast<TCibleRapportPDF*>(panneau.Modele().Cibles.GetCible(CibleImpPDF));
  ASSERT_NE(pdf, nullptr);
  pdf->OptionsPDF().UnDocumentParRessource = false;
  QTest::mouseClick(panneau.BoutonImprimer(), Qt::LeftButton);
  EXPECT_EQ(dialogue->ModalResult, 1);
  ASSERT_TRUE(fs::exists(Fichier));
  // grep keeps the page count line and tr deletes all but its digits, the line break included, so
  // two pages compare equal to exactly "2".
  EXPECT_EQ(essai::Commande("pdfinfo '" + Fichier.string() + "' | grep '^Pages:' | tr -dc 0-9"), "2");
  const std::string texte = essai::Commande("pdftotext '" + Fichier.string() + "' -");
  // The sheet prints the surname first: "ARNAUD" and "Paul" must be found as "ARNAUD Paul".
  const auto a = texte.find("ARNAUD Paul"), b = texte.find("BLANC Zoé");
  ASSERT_NE(a, std::string::npos) << texte;
  ASSERT_NE(b, std::string::npos) << texte;
  EXPECT_NE(texte.find(TraduireOuCle("FicAffInfosEleveIdentiteEleve")), std::string::npos) << texte;
}

}  // namespace brevanor::test
