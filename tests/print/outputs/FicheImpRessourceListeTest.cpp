// The teacher list print dialog on a school built by the product's orders, opened headless
// with the program's printing side: its caption, counts, option and column organiser read on
// the painted dialog, the PDF target chosen and printed (pdftotext), the first page rendered
// by pdftoppm and read at points computed in centimetres, the option written back.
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
#include "model/courses/ProceduresProfesseur.h"
#include "model/courses/Professeurs.h"
#include "print/lists/ListeProfesseursImp.h"
#include "print/outputs/FicheApercu.h"
#include "print/outputs/FicheImpRessourceListe.h"
#include "print/outputs/ImpressionDialoguesListes.h"
#include "print/outputs/OrganisateurColonnesForme.h"
#include "print/outputs/PanneauReglagesImpressionForme.h"
#include "print/outputs/ServicesImpression.h"
#include "ui/kit/Commun.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/PagesSkin.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/models/Proprietes.h"
#include "ui/resources/models/CatalogueListes.h"
#include "ui/resources/models/ContexteListes.h"
#include "ui/resources/models/LibellesColonnes.h"
#include "ui/resources/models/ListeProfesseurs.h"

namespace brevanor::test {
namespace {

namespace fs = std::filesystem;
constexpr std::uint8_t firMode = TypeGroupeZOK;

class FicheImpRessourceListe : public essai::EssaiDialoguesListes {
 protected:
  void SetUp() override {
    Preparer("brevanor-fiche-ressource", essai::DescriptionEcoleSimple(2, 2, 3, 1, 1), 2);
    ASSERT_TRUE(CreerProfesseur(Base, "ÉLUARD", "Paul", true));
    Genre = std::make_unique<TGenreListeProfesseurs>(Base, nullptr, DescriptionsColonnesProfesseurs);
    Fichier = Dossier / "professeurs.pdf";
  }
  std::unique_ptr<TFicheImpRessourceListe> Dialogue(bool plusieursPeriodes) {
    const std::uint32_t tous = TAccesProfesseurs::Nombre(Base) - 2;
    auto contenu = std::make_unique<TContenuListeProfesseursImp>(*Genre, Colonnes, nullptr,
                                                                 std::array<std::uint32_t, 3>{0, 0, tous}, false, false,
                                                                 TEnTetesListeProfesseurs{});
    contenu->PlusieursPeriodes = plusieursPeriodes;
    contenu->Periode = TPeriodeTitreImp{false, "Trimestre 1"};
    return std::unique_ptr<TFicheImpRessourceListe>(TFicheImpRessourceListe::Creer(
        DeclarationListeProfesseurs, std::move(contenu), Colonnes, firMode, Base));
  }

  std::unique_ptr<TGenreListeProfesseurs> Genre;
};

}  // namespace

TEST_F(FicheImpRessourceListe, TheTeacherListPrintsItsChosenColumnsToPDFWithThePeriodInTheTitle) {
  TPossede<TProprietes> options = CreerPossede<TProprietes>();  // outlives the dialog
  auto dialogue = Dialogue(true);
  ASSERT_TRUE(dialogue->MessageImpressionImpossible.empty());
  EXPECT_EQ(dialogue->NomClasse(), "TFicheImpRessourceProfesseurListe");
  dialogue->Proprietes = options.get();
  dialogue->show();
  TImpressionDialogueListeZOK* sortie = dialogue->SortieZOK();
  ASSERT_NE(sortie, nullptr);
  ASSERT_NE(dialogue->Imprimable(), nullptr);
  TBVSkinImprimanteListe& panneau = sortie->Forme();
  EXPECT_EQ(dialogue->width(), 585);
  EXPECT_EQ(dialogue->height(), 650);
  EXPECT_EQ(dialogue->Caption(),
            QString::fromStdString(TraduireOuCle("FicImpRessourceProfesseurListeListeTitreFenetre")));
  const std::uint32_t tous = TAccesProfesseurs::Nombre(Base) - 2;
  EXPECT_EQ(panneau.Modele().ChoixDonnees(), ChoixImpTout);
  EXPECT_TRUE(panneau.ChoixDonnee(ChoixImpTout)->Caption().endsWith(QString(" (%1)").arg(tous)));
  // The option shown, ticked by default, in its group on the options page.
  ASSERT_NE(dialogue->CheckBoxPeriodeDansLeTitre, nullptr);
  EXPECT_TRUE(dialogue->CheckBoxPeriodeDansLeTitre->Checked());
  EXPECT_EQ(dialogue->CheckBoxPeriodeDansLeTitre->Caption(),
            QString::fromStdString(TraduireOuCle("FicImpRessourceProfesseurListePeriodeDansLeTitre")));
  EXPECT_FALSE(dialogue->GroupBoxOptions->isHidden());

  // The painted dialog: the data choice with its count, and the organiser's first printed
  // column where the organiser lies.
  const QImage image = Rendu(*dialogue, "impression-ressource-liste-professeurs");
  TBVSkinListeParametrable& organisateur = sortie->Organisateur();
  ASSERT_GT(organisateur.Modele().NombreColonnesImprimees(), 0);
  EXPECT_EQ(organisateur.Modele().NiveauxTri(), DeclarationListeProfesseurs.NombreTris);
  EXPECT_FALSE(panneau.B_DetailRessources);
  const QPoint coinOrganisateur = organisateur.mapTo(dialogue.get(), QPoint(0, 0));
  EXPECT_TRUE(dialogue->rect().contains(coinOrganisateur));
  const QPoint choix = panneau.ChoixDonnee(ChoixImpTout)->mapTo(dialogue.get(), QPoint(4, 4));
  EXPECT_NE(image.pixel(choix), QColor(Qt::magenta).rgb());  // painted
  // At the middle of the "all" choice stands the choice that shows the count.
  const QRect tout = panneau.ChoixDonnee(ChoixImpTout)->geometry();
  const QPoint milieu = panneau.ChoixDonnee(ChoixImpTout)->parentWidget()->mapTo(dialogue.get(), tout.center());
  QWidget* sous = dialogue->childAt(milieu);
  ASSERT_NE(sous, nullptr);
  EXPECT_TRUE(sous == panneau.ChoixDonnee(ChoixImpTout) || panneau.ChoixDonnee(ChoixImpTout)->isAncestorOf(sous));
  // The organiser's first column is the catalogue's first printed teacher column, captioned
  // with its long caption.
  const std::string premiere = organisateur.Modele().NomColonneAffichee(1);
  std::uint32_t ligne = 0;
  ASSERT_TRUE(TrouverColonneImprimee(Colonnes.Catalogue(), firMode, ListeImpProfesseurs, premiere, ligne)) << premiere;
  EXPECT_EQ(organisateur.TitreColonne(premiere), Colonnes.Catalogue().Lire(ligne).TitreLong);
  // The options page holds the group and its check box inside the dialog.
  panneau.Pages()->SetActivePage(panneau.Page(2));
  const QRect caseOptions(dialogue->CheckBoxPeriodeDansLeTitre->mapTo(dialogue.get(), QPoint(0, 0)),
                          dialogue->CheckBoxPeriodeDansLeTitre->size());
  EXPECT_TRUE(dialogue->rect().contains(caseOptions));
  EXPECT_EQ(dialogue->childAt(caseOptions.center()), dialogue->CheckBoxPeriodeDansLeTitre);
  Rendu(*dialogue, "impression-ressource-liste-professeurs-options");
  panneau.Pages()->SetActivePage(panneau.Page(0));

  // Printed as PDF: the page title holds the period; the name and first-name captions and
  // every teacher's name are on the page.
  QTest::mouseClick(panneau.ChoixCible(CibleImpPDF), Qt::LeftButton);
  ASSERT_EQ(panneau.Modele().NumeroCible(), CibleImpPDF);
  const std::string titreAvant = sortie->RapportListe().GetOptionsListe().Titre;
  QTest::mouseClick(panneau.BoutonImprimer(), Qt::LeftButton);
  ASSERT_TRUE(fs::exists(Fichier));
  EXPECT_EQ(dialogue->ModalResult, 1);
  EXPECT_EQ(sortie->RapportListe().GetOptionsListe().Titre, titreAvant);
  const std::string texte = essai::Commande("pdftotext -layout '" + Fichier.string() + "' -");
  EXPECT_NE(texte.find(TraduireOuCle("FicImpRessourceProfesseurListeListe") + " (Trimestre 1)"), std::string::npos)
      << texte;
  for (std::uint32_t p : Ecole.Professeurs)
    EXPECT_NE(texte.find(TAccesProfesseurs::GetNom(Base, p)), std::string::npos) << TAccesProfesseurs::GetNom(Base, p);
  EXPECT_NE(texte.find("ÉLUARD"), std::string::npos) << texte;

  // The first page at 50 dpi: the caption row silver from the left margin of 1 cm.
  (void)essai::Commande("pdftoppm -r 50 -f 1 -l 1 -png '" + Fichier.string() + "' '" + (Dossier / "page").string() + "'");
  QImage page((Dossier / "page-1.png").string().c_str());
  ASSERT_FALSE(page.isNull());
  Enregistrer(page, "impression-ressource-liste-professeurs-page");
  const double cmEnPixel = 50.0 / 2.54;
  const int gauche = static_cast<int>(1.0 * cmEnPixel + 0.5);
  bool argent = false;
  for (int y = 0; y < page.height() / 3 && !argent; ++y) argent = (page.pixel(gauche + 3, y) & 0xFFFFFF) == 0xC0C0C0u;
  EXPECT_TRUE(argent);
  dialogue.reset();
  // The option went back into the bag with the report's.
  EXPECT_TRUE(options->LireBooleen("PeriodeDansLeTitre", false));
  EXPECT_EQ(options->LireEntier("OptionsInterface.CibleImpression", 0), CibleImpPDF);
}

TEST_F(FicheImpRessourceListe, WithOnePeriodTheOptionIsHiddenAndAnUntickedOptionIsKept) {
  TPossede<TProprietes> options = CreerPossede<TProprietes>();
  EcrirePeriodeDansLeTitre(*options, false);
  auto dialogue = Dialogue(false);
  dialogue->Proprietes = options.get();
  dialogue->show();
  ASSERT_NE(dialogue->GroupBoxOptions, nullptr);
  EXPECT_TRUE(dialogue->GroupBoxOptions->isHidden());
  EXPECT_FALSE(dialogue->CheckBoxPeriodeDansLeTitre->Checked());
  EXPECT_FALSE(dialogue->PeriodeDansLeTitre);
  dialogue->close();
  EXPECT_FALSE(options->LireBooleen("PeriodeDansLeTitre", true));
}

}  // namespace brevanor::test
