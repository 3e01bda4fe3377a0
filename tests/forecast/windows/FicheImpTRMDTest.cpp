// The needs against means print dialog opened headless: its refusal while the table is not
// computed, and a run to PDF read back with pdftotext (the titles, a discipline, the totals,
// the allotment and the gaps lines) and pdfimages (the detail picture).
#include <gtest/gtest.h>

#include <QTest>
#include <sstream>

#include "forecast/windows/FicheImpCout.h"
#include "forecast/windows/FicheImpTRMD.h"
#include "forecast/windows/models/CoutStructures.h"
#include "model/establishment/StructuresPRV.h"
#include "model/forecast/NiveauxPrevision.h"
#include "model/reference/Matieres.h"
#include "model/reference/Ponderations.h"
#include "model/reference/ProceduresMatiere.h"
#include "forecast/windows/models/BesoinsMoyens.h"
#include "forecast/windows/models/SessionPrevision.h"
#include "kernel/Traduire.h"
#include "core/services/Qo.h"
#include "model/courses/ProceduresProfesseur.h"
#include "model/reference/Disciplines.h"
#include "model/orders/TableGenre.h"
#include "print/outputs/CiblesEcranPDF.h"
#include "print/outputs/OutilsDialoguesListes.h"
#include "print/outputs/OutilsPDF.h"
#include "print/outputs/PanneauReglagesImpressionForme.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/models/Proprietes.h"

namespace brevanor::test {
namespace {

class FicheImpTRMDTest : public essai::EssaiDialoguesListes {
 protected:
  void SetUp() override {
    Preparer("brevanor-trmd", essai::DescriptionEcoleSimple(1, 1, 1, 1, 1), 2);
    Fichier = Dossier / "trmd.pdf";
  }
  std::unique_ptr<TFicheImpTRMD> Dialogue() {
    TEnvironnementTRMD e;
    e.Impression = EnvironnementImpression();
    e.Base = Base;
    auto d = std::unique_ptr<TFicheImpTRMD>(TFicheImpTRMD::Creer(std::move(e)));
    d->Proprietes = Sac.get();
    return d;
  }
  // A run to one PDF file, the dialog shown.
  static void ImprimerEnPDF(TFicheImpQuotidienne& d) {
    d.show();
    TBVSkinImprimanteListe& panneau = *d.QRVCLImprimante1;
    QTest::mouseClick(panneau.ChoixCible(CibleImpPDF), Qt::LeftButton);
    auto* pdf = dynamic_cast<TCibleRapportPDF*>(panneau.Modele().Cibles.GetCible(CibleImpPDF));
    ASSERT_NE(pdf, nullptr);
    pdf->OptionsPDF().UnDocumentParRessource = false;
    QTest::mouseClick(panneau.BoutonImprimer(), Qt::LeftButton);
  }
  // The text of the one PDF file written, and its first page kept as the picture of that name.
  std::string TextePDF() {
    const auto fichiers = FichiersPDF();
    EXPECT_EQ(fichiers.size(), 1u);
    if (fichiers.empty()) return {};
    return essai::Commande("pdftotext -layout '" + fichiers.front().string() + "' -");
  }
  void Page(const std::string& nom) {
    const auto fichiers = FichiersPDF();
    if (fichiers.empty()) return;
    (void)essai::Commande("pdftoppm -r 70 -f 1 -l 1 -singlefile -png '" + fichiers.front().string() + "' '" +
                          (Dossier / nom).string() + "'");
    Enregistrer(QImage((Dossier / (nom + ".png")).string().c_str()), nom.c_str());
  }
  TPossede<TProprietes> Sac = CreerPossede<TProprietes>();
};

}  // namespace

TEST_F(FicheImpTRMDTest, PrintsTheComputedTableOnlyWhileTheWindowHoldsIt) {
  EXPECT_EQ(Dialogue()->MessageImpressionImpossible, TraduireOuCle("WinImpressionAucuneDonneeAImprimer"));
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(CreerDiscipline(Base, "PHILO", &r));
  ASSERT_TRUE(ModifierHSADisciplineCourante(Base, TDuree(3.0 / 24), &r));
  const std::uint32_t philo = TypeQo::ArticleCourant(TDiscipline::Table(Base)->Curseur());
  ASSERT_TRUE(CreerProfesseur(Base, "SOCRATE", "", true, &r));
  ASSERT_TRUE(ModifierDisciplineProfesseur(Base, philo, &r));
  TSessionPrevision& s = SessionPrevision(Base);
  s.TableTRMD = std::make_shared<TTableTRMD>();
  s.TableTRMD->Calculer(Base, false);
  ASSERT_GT(s.TableTRMD->Nombre(), 0u);
  auto d = Dialogue();
  ASSERT_TRUE(d->MessageImpressionImpossible.empty());
  ImprimerEnPDF(*d);
  EXPECT_EQ(d->ModalResult, 1);
  EXPECT_EQ(d->NombreLignesImprimees(), s.TableTRMD->Nombre() + 5);
  const std::string texte = TextePDF();
  for (const std::string& attendu : {TraduireOuCle("FicTRMDDisciplines"), std::string("PHILO"),
                                     TraduireOuCle("FicTRMDTotaux"), TraduireOuCle("FicTRMDDotation"),
                                     TraduireOuCle("FicTRMDEcarts"), TexteDureeTRMD(Base, TDuree(3.0 / 24))})
    EXPECT_NE(texte.find(attendu), std::string::npos) << attendu << "\n" << texte;
  // The skin's detail picture, drawn by the print itself in the cells that show a figure (the
  // listing's two title lines, then one line per picture).
  ASSERT_FALSE(FichiersPDF().empty());
  std::istringstream images(essai::Commande("pdfimages -list '" + FichiersPDF().front().string() + "'"));
  int lignes = 0;
  for (std::string l; std::getline(images, l);) ++lignes;
  EXPECT_GE(lignes, 3) << "no picture in the PDF";
  Page("impression-trmd-page");
  s.TableTRMD.reset();
}

}  // namespace brevanor::test

namespace brevanor::test {

// The cost print: refused without a computed cost context, then a run to PDF (the total column,
// the level and its figures, the subject line).
TEST_F(FicheImpTRMDTest, TheCostPrintsTheContextTheCostWindowHolds) {
  TEnvironnementCout e;
  e.Impression = EnvironnementImpression();
  e.Base = Base;
  auto refus = std::unique_ptr<TFicheImpCout>(TFicheImpCout::Creer(e));
  EXPECT_EQ(refus->MessageImpressionImpossible, TraduireOuCle("WinImpressionAucuneDonneeAImprimer"));
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(CreerNiveau(Base, "NIVSIX", &r));
  const std::uint32_t niveau = NumeroCourantTable(TableDuGenre(Base, "NIVEAU"));
  ASSERT_TRUE(CreerMatiere(TMatiere::Table(Base), "GEOLOGIE", "GEOLOGIE", &r));
  TypeStructurePRV st = TStructurePRV::Vierge(Base);
  st.Niveau = niveau;
  st.Matiere = st.SousMatiere = TypeQo::ArticleCourant(TMatiere::Table(Base)->Curseur());
  st.Ponderation = TPonderation::NumeroNeutre(Base);
  st.DureeMEF = 3.0 / 24;
  st.NombreClasses = 2;
  ASSERT_TRUE(CreerStructurePRVSurModele(Base, st, &r));
  TSessionPrevision& s = SessionPrevision(Base);
  s.CoutStructures = std::make_shared<TCoutStructures>();
  s.CoutStructures->Niveaux = {niveau};
  s.CoutStructures->Calculer(Base, false);
  auto d = std::unique_ptr<TFicheImpCout>(TFicheImpCout::Creer(e));
  d->Proprietes = Sac.get();
  ASSERT_TRUE(d->MessageImpressionImpossible.empty());
  ImprimerEnPDF(*d);
  EXPECT_EQ(d->ModalResult, 1);
  EXPECT_GT(d->NombreLignesImprimees(), 6u);
  const std::string texte = TextePDF();
  for (const std::string& attendu : {TraduireOuCle("FicCoutStructurePRVTotal"), std::string("NIVSIX"),
                                     std::string("GEOLOGIE"), TraduireOuCle("FicCoutStructurePRVNbClasses"),
                                     TexteDureeTRMD(Base, TDuree(6.0 / 24))})
    EXPECT_NE(texte.find(attendu), std::string::npos) << attendu << "\n" << texte;
  Page("impression-cout-page");
  s.CoutStructures.reset();
}

}  // namespace brevanor::test
