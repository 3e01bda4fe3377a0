// The course list print dialog on a school built by the product's orders, opened headless with
// the program's printing side: its caption, its count and the merge check box read on the
// painted dialog, enabled only with the duration and day columns side by side, printed to PDF
// (pdftotext) with the merged column, and the option written back.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QImage>
#include <QTest>
#include <filesystem>

#include "OutilsDialoguesListes.h"
#include "OutilsPDF.h"
#include "engine/OutilsBaseProduit.h"
#include "engine/OutilsEcoleOrdres.h"
#include "kernel/Traduire.h"
#include "model/courses/Cours.h"
#include "model/timetable/MarquesExtraction.h"
#include "model/timetable/relations/DomaineAffiche.h"
#include "print/lists/ListeCoursImp.h"
#include "print/sorties/FicheImpRessourceListe.h"
#include "print/sorties/ImpressionDialoguesListes.h"
#include "print/sorties/OrganisateurColonnesForme.h"
#include "print/sorties/PanneauReglagesImpressionForme.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/Commun.h"
#include "ui/kit/controls/PagesSkin.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/models/Proprietes.h"

namespace brevanor::test {
namespace {

namespace fs = std::filesystem;
constexpr std::uint8_t ficMode = TypeGroupeZOK;

class FicheImpRessourceCoursListe : public essai::EssaiDialoguesListes {
 protected:
  void SetUp() override {
    Preparer("brevanor-fiche-cours", essai::DescriptionEcoleSimple(3, 2, 3, 1, 1), 2);
    ExtraireTousLesCours(Base, true, false);  // the course list shows every course
    RecalculerDansDomaineDesCours(Application, Base->GetNumero());
    Source = std::make_unique<TSourceColonnesCoursBase>(Base);
    Fichier = Dossier / "cours.pdf";
  }
  std::unique_ptr<TFicheImpRessourceListe> Dialogue() {
    auto contenu = std::make_unique<TContenuListeCoursImp>(Base, *Source, std::vector<std::uint32_t>{}, false);
    return std::unique_ptr<TFicheImpRessourceListe>(
        TFicheImpRessourceListe::Creer(DeclarationListeCours, std::move(contenu), Colonnes, ficMode, Base));
  }
  std::unique_ptr<TSourceColonnesCoursBase> Source;
};

}  // namespace

TEST_F(FicheImpRessourceCoursListe, TheMergeBoxFollowsTheColumnsAndTheCoursesPrintToPDF) {
  TPossede<TProprietes> options = CreerPossede<TProprietes>();  // outlives the dialog
  auto dialogue = Dialogue();
  ASSERT_TRUE(dialogue->MessageImpressionImpossible.empty());
  EXPECT_EQ(dialogue->NomClasse(), "TFicheImpRessourceCoursListe");
  dialogue->Proprietes = options.get();
  dialogue->show();
  TImpressionDialogueListeZOK* sortie = dialogue->SortieZOK();
  ASSERT_NE(sortie, nullptr);
  TBVSkinImprimanteListe& panneau = sortie->Forme();
  EXPECT_EQ(dialogue->Caption(), QString::fromStdString(TraduireOuCle("FicImpRessourceCoursListeTitreFenetre")));
  const std::size_t tous = CoursAImprimerListe(Base, 2, {}, false).size();
  ASSERT_EQ(tous, 3u);
  EXPECT_TRUE(panneau.ChoixDonnee(ChoixImpTout)->Caption().endsWith(QString(" (%1)").arg(tous)));
  // The merge box, ticked by default.
  ASSERT_NE(dialogue->CaseColonnes, nullptr);
  EXPECT_EQ(dialogue->CaseColonnes->objectName(), "CBFusionDate");
  EXPECT_TRUE(dialogue->CaseColonnes->Checked());
  EXPECT_EQ(dialogue->CaseColonnes->Caption(),
            QString::fromStdString(TraduireOuCle("FicImpRessourceCoursListeFusionDate")));
  (void)Rendu(*dialogue, "impression-ressource-liste-cours");
  // On the options page.
  panneau.Pages()->SetActivePage(panneau.Page(2));
  dialogue->ActualiserCaseColonnes();
  const QImage image = Rendu(*dialogue, "impression-ressource-liste-cours-options");
  const QPoint coin = dialogue->CaseColonnes->mapTo(dialogue.get(), QPoint(0, 0));
  EXPECT_TRUE(dialogue->rect().contains(coin));
  QWidget* sous = dialogue->childAt(coin + QPoint(4, 9));
  EXPECT_TRUE(sous == dialogue->CaseColonnes || dialogue->CaseColonnes->isAncestorOf(sous));
  EXPECT_NE(image.pixel(coin + QPoint(4, 9)), QColor(Qt::magenta).rgb());
  panneau.Pages()->SetActivePage(panneau.Page(0));
  // Enabled exactly when the organiser prints the two columns side by side.
  TBVSkinListeParametrable& organisateur = sortie->Organisateur();
  TListeParametrableOrganisateur liste(organisateur.Modele());
  dialogue->ActualiserCaseColonnes();
  EXPECT_EQ(dialogue->CaseColonnes->isEnabled(), ColonnesDateAdjacentes(liste));

  // Ticked again after a click away and back: the option follows the box.
  QTest::mouseClick(dialogue->CaseColonnes, Qt::LeftButton, {}, QPoint(4, 9));
  EXPECT_FALSE(dialogue->OptionCaseColonnes);
  QTest::mouseClick(dialogue->CaseColonnes, Qt::LeftButton, {}, QPoint(4, 9));
  EXPECT_TRUE(dialogue->OptionCaseColonnes);

  // Printed as PDF: the title and each course's subject are on the page.
  QTest::mouseClick(panneau.ChoixCible(CibleImpPDF), Qt::LeftButton);
  ASSERT_EQ(panneau.Modele().NumeroCible(), CibleImpPDF);
  QTest::mouseClick(panneau.BoutonImprimer(), Qt::LeftButton);
  ASSERT_TRUE(fs::exists(Fichier));
  const std::string texte = essai::Commande("pdftotext -layout '" + Fichier.string() + "' -");
  EXPECT_NE(texte.find(TraduireOuCle("FicImpRessourceCoursListeListeDesCours")), std::string::npos) << texte;
  if (ColonnesDateAdjacentes(liste))
    EXPECT_NE(texte.find(TraduireOuCle("FicImpRessourceCoursListeJourEtHoraires")), std::string::npos) << texte;
  EXPECT_NE(texte.find(TraduireOuCle("FicCoursNonPlace")), std::string::npos) << texte;
  (void)essai::Commande("pdftoppm -r 50 -f 1 -l 1 -png '" + Fichier.string() + "' '" + (Dossier / "page").string() + "'");
  QImage page((Dossier / "page-1.png").string().c_str());
  ASSERT_FALSE(page.isNull());
  Enregistrer(page, "impression-ressource-liste-cours-page");
  // The option went back into the bag.
  dialogue.reset();
  EXPECT_TRUE(options->LireBooleen(CleFusionDate, false));
}

}  // namespace brevanor::test
