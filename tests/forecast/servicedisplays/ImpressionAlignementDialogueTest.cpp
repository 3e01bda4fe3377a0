// The alignment print: its cells recorded on the pages of a run (slices of classes, the total
// column on the first only, the sub-cells filled with the alignments' colours, the footnote
// numbers and lines), then the dialog opened headless over the alignment list of a school and
// its run to PDF read back with pdftotext.
#include "forecast/servicedisplays/FicheImpPreparationAlignement.h"

#include <gtest/gtest.h>

#include <QTest>
#include <algorithm>

#include "forecast/preparation/AlignementsPreparation.h"
#include "forecast/servicedisplays/models/ListeAlignement.h"
#include "kernel/Traduire.h"
#include "model/forecast/ServicesPrevisionnels.h"
#include "model/orders/ProceduresGenres.h"
#include "print/framework/OutilsImprimableListe.h"
#include "print/framework/PanneauReglagesImpression.h"
#include "print/lists/OutilsListesImp.h"
#include "print/outputs/OutilsDialoguesListes.h"
#include "print/outputs/OutilsPDF.h"
#include "print/outputs/PanneauReglagesImpressionForme.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/models/Proprietes.h"

namespace brevanor::test {
namespace {

bool contient(const TPageLp& page, const std::string& texte) {
  return std::any_of(page.Textes.begin(), page.Textes.end(), [&](const TTexteLp& t) { return t.Chaine == texte; });
}

}  // namespace

TEST(ImpressionAlignementRun, TheCellsOfEachSliceAreDrawnOnPagesOfTheirOwn) {
  TDonneesImpAlignement d;
  d.Titre = "6EME";
  for (int c = 1; c <= 12; ++c) d.Classes.push_back("CL" + std::to_string(c));
  TMatiereImpAlignement& m = d.Matieres.emplace_back();
  m.Libelle = "MATHS";
  m.Total = "36h00";
  for (int c = 1; c <= 12; ++c) m.Classes.push_back({TContenuSousCase{"3h00", {}, 0, c <= 2 ? 0x00CCFFu : 0xFFFFFFu}});
  // The first class's three boxes take a third of its column each (the test target measures a
  // character as one unit): the long name is too wide for its box, a footnote.
  const std::string nom(60, 'N');
  m.Classes[0][0].Noms = {nom};
  m.Classes[0].push_back(TContenuSousCase{"1h00"});
  m.Classes[0].push_back(TContenuSousCase{"1h00"});
  TContexteImpression contexte;
  TServicesRapportLp services;
  TPanneauReglagesImpression panneau;
  TPossede<TRapportOldListeZOK> rapport = CreerPossede<TRapportOldListeZOK>(contexte, TTextesEnTeteRapport{}, services);
  essai::CorpsPageEntiere(rapport->Options());
  auto* imprimable = Creer<TImprimableAlignement>(*rapport);
  rapport->AssocierImprimanteListe(panneau);
  ASSERT_TRUE(ImprimerAlignement(d, {}, *rapport, *imprimable, false));
  // Three slices, then the footnotes on a page of their own (more classes than a page holds).
  ASSERT_EQ(services.Pages.size(), 4u);
  EXPECT_FALSE(contient(services.Pages[3], "MATHS"));
  const std::string total = TraduireOuCle("WinConstTotal");
  EXPECT_TRUE(contient(services.Pages[0], total));
  EXPECT_TRUE(contient(services.Pages[0], "36h00"));
  for (std::size_t p = 1; p < 3; ++p) {
    EXPECT_FALSE(contient(services.Pages[p], total)) << p;
    EXPECT_FALSE(contient(services.Pages[p], "36h00")) << p;
    EXPECT_TRUE(contient(services.Pages[p], "MATHS")) << p;
  }
  EXPECT_TRUE(contient(services.Pages[0], "CL5"));
  EXPECT_FALSE(contient(services.Pages[0], "CL6"));
  EXPECT_TRUE(contient(services.Pages[1], "CL10"));
  EXPECT_TRUE(contient(services.Pages[2], "CL12"));
  EXPECT_TRUE(contient(services.Pages[0], TraduireOuCle("FicImpPreparationAlignementNiveau") + " : 6EME"));
  // The footnote in place of the first class's content, its line after the table
  // page, its colour square; the second class's box on the alignment's colour.
  EXPECT_TRUE(contient(services.Pages[0], "(1)"));
  EXPECT_TRUE(contient(services.Pages[3], "(1)  3h00 " + nom));
  const auto couleurs = [](const TPageLp& page, TColor c) {
    return std::count_if(page.Fonds.begin(), page.Fonds.end(), [&](const auto& f) { return f.second == c; });
  };
  EXPECT_EQ(couleurs(services.Pages[0], static_cast<TColor>(0x00CCFF)), 2);
  EXPECT_EQ(couleurs(services.Pages[1], static_cast<TColor>(0x00CCFF)), 0);
  EXPECT_EQ(couleurs(services.Pages[3], static_cast<TColor>(0x00CCFF)), 1);  // the footnote's square
  // Nothing to print without a subject.
  d.Matieres.clear();
  EXPECT_FALSE(ImprimerAlignement(d, {}, *rapport, *imprimable, false));
}

class ImpressionAlignementDialogue : public essai::EssaiDialoguesListes {
 protected:
  void SetUp() override {
    Preparer("brevanor-impression-alignement", essai::DescriptionEcoleSimple(0, 1, 2, 3, 1), 3);
    Fichier = Dossier / "alignements.pdf";
    // Every class 3 h of the subject; the first also 1 h 30 in reduced groups.
    for (std::size_t c = 0; c < Ecole.Classes.size(); ++c) Services.push_back(Service(Ecole.Classes[c], 3.0 / 24, 0));
    Services.push_back(Service(Ecole.Classes[0], 0, 1.5 / 24));
  }
  void TearDown() override {
    ListeAlignementAffichee() = nullptr;
    essai::EssaiDialoguesListes::TearDown();
  }
  std::uint32_t Service(std::uint32_t classe, double classeEntiere, double reduite) {
    TypeServicePrevisionnel s;
    ArticleParDefautServicePrevisionnel(Base, s);
    s.Classe = classe;
    s.Matiere = Ecole.Matieres[0];
    s.DureeClasse = classeEntiere;
    s.DureeReduite = reduite;
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(CreerSurModeleGenre(GenreServicePrevisionnel, Base, "TOrdreCreerServicePrevisionnelSurModele", &s, &r, 0));
    return NumeroCourantTable(TableServicesPrevisionnels(Base));
  }
  std::vector<std::uint32_t> Services;
};

TEST_F(ImpressionAlignementDialogue, TheListShownPrintsToPDFWithTheOptionsKept) {
  {
    std::unique_ptr<TFicheImpPreparationAlignement> sans(TFicheImpPreparationAlignement::Creer(Base, EnvironnementImpression()));
    EXPECT_EQ(sans->MessageImpressionImpossible, TraduireOuCle("WinImpressionAucuneDonneeAImprimer"));
  }
  ASSERT_TRUE(AffecterProfesseursAuService(Base, Services[0], {Ecole.Professeurs[0]}));
  TDialogueAlignement alignement(Base, {Services[1], Services[2]}, 0x00FFCCFF);
  alignement.Matiere = Ecole.Matieres[0];
  std::string erreur;
  ASSERT_TRUE(alignement.Valider(erreur)) << erreur;
  TListeAlignement liste(Base, TModeListeAlignement::Services, false);
  liste.Entrer();
  ASSERT_EQ(liste.Grille().Lignes.size(), 1u);

  ListeAlignementAffichee() = &liste;
  std::unique_ptr<TFicheImpPreparationAlignement> dialogue(
      TFicheImpPreparationAlignement::Creer(Base, EnvironnementImpression()));
  EXPECT_TRUE(dialogue->MessageImpressionImpossible.empty());
  TPossede<TProprietes> options = CreerPossede<TProprietes>();
  dialogue->Proprietes = options.get();
  dialogue->show();
  ASSERT_NE(dialogue->CBHeuresEffReduit, nullptr);
  EXPECT_TRUE(dialogue->CBNomProfesseur->Checked());
  EXPECT_EQ(dialogue->ComboBoxNombreClassesPage->currentIndex(), 4);  // 5 classes a page
  dialogue->ComboBoxNombreClassesPage->setCurrentIndex(1);
  EXPECT_EQ(dialogue->Options.NombreMaxClassesParPage, 2);
  TBVSkinImprimanteListe& panneau = *dialogue->QRVCLImprimante1;
  QTest::mouseClick(panneau.ChoixCible(CibleImpPDF), Qt::LeftButton);
  QTest::mouseClick(panneau.BoutonImprimer(), Qt::LeftButton);
  ASSERT_TRUE(std::filesystem::exists(Fichier));
  EXPECT_EQ(essai::ChampInfo(essai::Commande("pdfinfo '" + Fichier.string() + "'"), "Pages"), "2");  // 2 + 1 classes
  const std::string texte = essai::Commande("pdftotext -layout '" + Fichier.string() + "' -");
  for (const std::string& attendu :
       {TraduireOuCle("FicImpPreparationAlignementNiveau") + " : " + TraduireOuCle("FicAffPreparationAlignementTousLesNiveaux"),
        TraduireOuCle("WinConstMatiere"), TraduireOuCle("WinConstTotal"), std::string("10h30"), std::string("R")})
    EXPECT_NE(texte.find(attendu), std::string::npos) << attendu << "\n" << texte;
  const std::string png = (Dossier / "page").string();
  (void)essai::Commande("pdftoppm -r 70 -f 1 -l 1 -singlefile -png '" + Fichier.string() + "' '" + png + "'");
  Enregistrer(QImage((png + ".png").c_str()), "impression-alignements-page");
  dialogue.reset();
  EXPECT_EQ(options->LireEntier("NombreMaxClassesParPage", 0), 2);  // the options kept
}

}  // namespace brevanor::test
