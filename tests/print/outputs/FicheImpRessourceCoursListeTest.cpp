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
#include "print/framework/RapportListe.h"
#include "print/lists/ListeCoursImp.h"
#include "print/lists/OutilsCalendriersImp.h"
#include "print/outputs/FicheImpRessourceListe.h"
#include "print/outputs/ImpressionDialoguesListes.h"
#include "print/outputs/OrganisateurColonnesForme.h"
#include "print/outputs/PanneauReglagesImpressionForme.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/Commun.h"
#include "ui/kit/controls/PagesSkin.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/lists/Transfert.h"
#include "ui/kit/models/Proprietes.h"

namespace brevanor::test {
namespace {

namespace fs = std::filesystem;
constexpr std::uint8_t ficMode = TypeGroupeZOK;
// The two options in the printable's node of the dialog's bag.
constexpr const char* ficFusionImprimable = "Imprimable1.OptionsImprimable.FusionDate";
constexpr const char* ficPeriodeImprimable = "Imprimable1.OptionsImprimable.PeriodeDansLeTitre";

class FicheImpRessourceCoursListe : public essai::EssaiDialoguesListes {
 protected:
  void SetUp() override {
    Preparer("brevanor-fiche-cours", essai::DescriptionEcoleSimple(3, 2, 3, 1, 1), 2);
    ExtraireTousLesCours(Base, true, false);  // the course list shows every course
    RecalculerDansDomaineDesCours(Application, Base->GetNumero());
    Source = std::make_unique<TSourceColonnesCoursBase>(Base);
    Fichier = Dossier / "cours.pdf";
  }
  std::unique_ptr<TFicheImpRessourceListe> Dialogue(std::vector<std::uint32_t> selection = {}) {
    auto contenu = std::make_unique<TContenuListeCoursImp>(Base, *Source, std::move(selection), false);
    contenu->Periode = PeriodeTitreListe(Base);
    contenu->PlusieursPeriodes = PlusieursPeriodesListe(Base);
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
  // In the column area, 198 pixels high, under the transfer list 157 pixels high at its top,
  // at 20, 173; a single period: no options page.
  panneau.Pages()->SetActivePage(panneau.Page(1));
  EXPECT_FALSE(panneau.Options_Affichage);
  EXPECT_EQ(dialogue->height(), 649);
  QWidget* zone = dialogue->CaseColonnes->parentWidget();
  ASSERT_NE(zone, nullptr);
  EXPECT_TRUE(zone->isAncestorOf(panneau.Transfert()));
  EXPECT_EQ(zone->height(), 198);
  EXPECT_EQ(panneau.Transfert()->height(), 157);
  EXPECT_EQ(panneau.Transfert()->y(), zone->contentsRect().top());
  EXPECT_EQ(dialogue->CaseColonnes->pos(), QPoint(20, 173));
  const QImage image = Rendu(*dialogue, "impression-ressource-liste-cours-colonnes");
  const QPoint coin = dialogue->CaseColonnes->mapTo(dialogue.get(), QPoint(0, 0));
  EXPECT_TRUE(dialogue->rect().contains(coin));
  QWidget* sous = dialogue->childAt(coin + QPoint(4, 9));
  EXPECT_TRUE(sous == dialogue->CaseColonnes || dialogue->CaseColonnes->isAncestorOf(sous));
  EXPECT_NE(image.pixel(coin + QPoint(4, 9)), QColor(Qt::magenta).rgb());
  // The caption reads whole beside the box: dark text pixels past its middle.
  const QRect legende(coin + QPoint(20, 2), QSize(dialogue->CaseColonnes->width() - 24, 14));
  std::int32_t sombres = 0;
  for (int x = legende.center().x(); x < legende.right(); ++x)
    for (int y = legende.top(); y < legende.bottom(); ++y) sombres += QColor(image.pixel(x, y)).lightness() < 100;
  EXPECT_GT(sombres, 10);
  // The transfer list ends above the box.
  EXPECT_LE(panneau.Transfert()->mapTo(dialogue.get(), QPoint(0, panneau.Transfert()->height())).y(), coin.y());
  panneau.Pages()->SetActivePage(panneau.Page(0));
  // Enabled exactly when the organiser prints the two columns side by side, after each move
  // of a column in the organiser.
  TBVSkinListeParametrable& organisateur = sortie->Organisateur();
  TListeParametrableOrganisateur liste(organisateur.Modele());
  EXPECT_EQ(dialogue->CaseColonnes->isEnabled(), ColonnesDateAdjacentes(liste));
  TOrganisateurColonnes& modele = organisateur.Modele();
  const auto position = [&modele](const char* id) {
    for (std::int32_t p = 1; p <= modele.NombreColonnesAffichees(); ++p)
      if (modele.NomColonneAffichee(p) == id) return p;
    return 0;
  };
  ASSERT_GE(modele.NombreColonnesAffichees(), 3);
  ASSERT_GT(position("ColCoursDuree"), 0);
  ASSERT_GT(position("ColCoursJourHeure"), 0);
  // The day column moved right after the duration, then to the other end.
  modele.DeplacerColonne(position("ColCoursJourHeure"), position("ColCoursDuree") +
                                                           (position("ColCoursJourHeure") > position("ColCoursDuree") ? 1 : 0));
  EXPECT_TRUE(ColonnesDateAdjacentes(liste));
  EXPECT_TRUE(dialogue->CaseColonnes->isEnabled());
  modele.DeplacerColonne(position("ColCoursJourHeure"), position("ColCoursDuree") == 1 ? modele.NombreColonnesAffichees() : 1);
  EXPECT_FALSE(ColonnesDateAdjacentes(liste));
  EXPECT_FALSE(dialogue->CaseColonnes->isEnabled());
  modele.DeplacerColonne(position("ColCoursJourHeure"), position("ColCoursDuree") +
                                                           (position("ColCoursJourHeure") > position("ColCoursDuree") ? 1 : 0));
  EXPECT_TRUE(dialogue->CaseColonnes->isEnabled());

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
  // The option went back with the printable's options, not beside them.
  dialogue.reset();
  EXPECT_TRUE(options->LireBooleen(ficFusionImprimable, false));
  EXPECT_FALSE(options->Existe(CleFusionDate));
}

// With several periods the dialog is 654 pixels high and shows its options page: the group
// " Options " with the box of the period in the title. The selection is the course display's:
// its count beside the choice, and only its courses printed.
TEST_F(FicheImpRessourceCoursListe, SeveralPeriodsShowTheOptionsAndTheSelectionPrints) {
  ASSERT_NE(essai::CreerCalendrierAvecPeriodes(Application, Base, "Trimestres", MC_Trimestriel), 0u);
  ASSERT_TRUE(PlusieursPeriodesListe(Base));
  ASSERT_EQ(Ecole.Cours.size(), 3u);
  // Both options unticked in a first dialog and saved with the printable's options.
  TPossede<TProprietes> options = CreerPossede<TProprietes>();  // outlives the dialogs
  {
    auto premier = Dialogue();
    premier->Proprietes = options.get();
    premier->show();
    ASSERT_NE(premier->CheckBoxPeriodeDansLeTitre, nullptr);
    ASSERT_NE(premier->CaseColonnes, nullptr);
    EXPECT_TRUE(premier->CheckBoxPeriodeDansLeTitre->Checked());
    premier->CheckBoxPeriodeDansLeTitre->SetCoche(false);
    premier->CheckBoxPeriodeDansLeTitreClick();
    premier->CaseColonnes->SetCoche(false);
    premier->CaseColonnes->OnClick(premier->CaseColonnes);
  }
  EXPECT_FALSE(options->LireBooleen(ficPeriodeImprimable, true));
  EXPECT_FALSE(options->LireBooleen(ficFusionImprimable, true));
  auto dialogue = Dialogue({Ecole.Cours[0], Ecole.Cours[2]});
  ASSERT_TRUE(dialogue->MessageImpressionImpossible.empty());
  dialogue->Proprietes = options.get();
  dialogue->show();
  TImpressionDialogueListeZOK* sortie = dialogue->SortieZOK();
  ASSERT_NE(sortie, nullptr);
  TBVSkinImprimanteListe& panneau = sortie->Forme();
  EXPECT_EQ(dialogue->size(), QSize(585, 654));
  EXPECT_TRUE(panneau.Options_Affichage);
  ASSERT_NE(dialogue->GroupBoxOptions, nullptr);
  ASSERT_NE(dialogue->CheckBoxPeriodeDansLeTitre, nullptr);
  EXPECT_EQ(dialogue->GroupBoxOptions->Caption(),
            QString::fromStdString(" " + TraduireOuCle("FicImpRessourceCoursListeOption") + " "));
  EXPECT_EQ(dialogue->CheckBoxPeriodeDansLeTitre->Caption(),
            QString::fromStdString(TraduireOuCle("FicImpRessourceCoursListePeriodeDansLeTitre")));
  ASSERT_NE(dialogue->CaseColonnes, nullptr);
  EXPECT_FALSE(dialogue->CaseColonnes->Checked());
  EXPECT_FALSE(dialogue->CheckBoxPeriodeDansLeTitre->Checked());
  panneau.Pages()->SetActivePage(panneau.Page(2));
  QTest::mouseClick(dialogue->CheckBoxPeriodeDansLeTitre, Qt::LeftButton, {}, QPoint(4, 9));
  EXPECT_TRUE(dialogue->CheckBoxPeriodeDansLeTitre->Checked());
  EXPECT_TRUE(dialogue->PeriodeDansLeTitre);
  const QImage image = Rendu(*dialogue, "impression-ressource-liste-cours-periodes");
  const QPoint coin = dialogue->CheckBoxPeriodeDansLeTitre->mapTo(dialogue.get(), QPoint(0, 0));
  ASSERT_TRUE(dialogue->rect().contains(coin + QPoint(4, 9)));
  EXPECT_EQ(dialogue->childAt(coin + QPoint(4, 9)), dialogue->CheckBoxPeriodeDansLeTitre);
  EXPECT_NE(image.pixel(coin + QPoint(4, 9)), QColor(Qt::magenta).rgb());
  panneau.Pages()->SetActivePage(panneau.Page(0));
  // The selection of two courses: its count, and its two courses on the page.
  EXPECT_TRUE(panneau.ChoixDonnee(ChoixImpSelection)->Caption().endsWith(" (2)"))
      << panneau.ChoixDonnee(ChoixImpSelection)->Caption().toStdString();
  QTest::mouseClick(panneau.ChoixDonnee(ChoixImpSelection), Qt::LeftButton);
  ASSERT_EQ(panneau.Modele().ChoixDonnees(), ChoixImpSelection);
  QTest::mouseClick(panneau.ChoixCible(CibleImpPDF), Qt::LeftButton);
  QTest::mouseClick(panneau.BoutonImprimer(), Qt::LeftButton);
  ASSERT_TRUE(fs::exists(Fichier));
  const std::string texte = essai::Commande("pdftotext -layout '" + Fichier.string() + "' -");
  const std::string nonPlace = TraduireOuCle("FicCoursNonPlace");
  std::size_t n = 0;
  for (std::size_t p = texte.find(nonPlace); p != std::string::npos; p = texte.find(nonPlace, p + 1)) ++n;
  EXPECT_EQ(n, 2u) << texte;
  // The period named in the title; the options written back with the printable's.
  ASSERT_TRUE(PeriodeTitreListe(Base).has_value());
  EXPECT_NE(texte.find(TOutilsListe::TitreAvecPeriode(TraduireOuCle("FicImpRessourceCoursListeListeDesCours"),
                                                       PeriodeTitreListe(Base))),
            std::string::npos)
      << texte;
  dialogue.reset();
  EXPECT_TRUE(options->LireBooleen(ficPeriodeImprimable, false));
  EXPECT_FALSE(options->LireBooleen(ficFusionImprimable, true));
}

}  // namespace brevanor::test
