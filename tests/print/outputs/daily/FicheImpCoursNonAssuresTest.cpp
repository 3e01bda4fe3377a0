// The courses not held print dialog opened headless over a courses not held display of the
// tests: its refusal without a display or a shown row, its boxes by mode and right, and its
// runs to PDF read back with pdftotext: one document per selected teacher, named after it and
// holding its rows only, the saved one-resource-per-page option kept after the run, also after
// a run that raised (the dialog then stays open).
#include <gtest/gtest.h>

#include <QImage>
#include <QTest>
#include <filesystem>

#include "print/outputs/OutilsDialoguesListes.h"
#include "print/outputs/OutilsPDF.h"
#include "kernel/Traduire.h"
#include "print/daily/FauxQuotidiensImp.h"
#include "print/outputs/CiblesEcranPDF.h"
#include "print/outputs/daily/FicheImpCoursNonAssures.h"
#include "print/outputs/PanneauReglagesImpressionForme.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/models/Proprietes.h"

namespace brevanor::test {
namespace {

namespace fs = std::filesystem;

// The first page of a PDF as a picture.
QImage PremierePageCNA(const std::string& pdf, const std::filesystem::path& base) {
  (void)essai::Commande("pdftoppm -r 60 -f 1 -l 1 -singlefile -png '" + pdf + "' '" + base.string() + "'");
  return QImage((base.string() + ".png").c_str());
}

class TNomsCNA : public INomsRessourcesImp {
 public:
  std::string NomProfesseur(std::uint32_t p) override { return p == 1 ? "DUPONT Jean" : "MARTIN Anne"; }
  std::string NomGroupe(std::uint32_t) override { return {}; }
  std::string NomClasse(std::uint32_t c) override { return c == 1 ? "6A" : "6B"; }
  std::string NomPartie(std::uint32_t) override { return {}; }
  std::string NomPrenomEleve(std::uint32_t) override { return {}; }
  std::string DateNaissanceEleve(std::uint32_t) override { return {}; }
  std::string NomResponsable(std::uint32_t) override { return {}; }
  std::string PrenomsResponsable(std::uint32_t) override { return {}; }
};

class FicheImpCoursNonAssures : public essai::EssaiDialoguesListes {
 protected:
  void SetUp() override {
    Preparer("brevanor-cours-non-assures", essai::DescriptionEcoleSimple(1, 1, 1, 1, 1), 2);
    Fichier = Dossier / "cna.pdf";
    Affichage.ParRessource[1] = CoursNonAssuresEssai(1, "DUPONT", {{{2, "Maladie", 0x00FF00, {}}}});
    Affichage.ParRessource[2] = CoursNonAssuresEssai(2, "MARTIN", {{{1, "Stage", 0x0000FF, {}}}});
    Affichage.ReglagesModele.PremiereDate = 46027;
    Affichage.ReglagesModele.DerniereDate = 46031;
    Affichage.DefinirSelection({1, 2});
    Affichage.CalculerLignes();
  }
  std::unique_ptr<TFicheImpCoursNonAssures> Dialogue(bool voirMotifs = true, bool avecAffichage = true) {
    TEnvironnementCoursNonAssures e;
    e.Impression = EnvironnementImpression();
    if (avecAffichage) e.Affichage = &Affichage;
    e.VoirMotifs = voirMotifs;
    e.Noms = &Noms;
    e.Couleurs.Claire = 0xF5E6D2;
    e.Couleurs.Moyen2 = 0xD9B48C;
    e.Couleurs.Sombre = 0x6E4614;
    auto d = std::unique_ptr<TFicheImpCoursNonAssures>(TFicheImpCoursNonAssures::Creer(std::move(e)));
    d->Proprietes = Sac.get();
    return d;
  }
  // The run to PDF files, one document per resource.
  void ImprimerParRessource(TFicheImpCoursNonAssures& d) {
    TBVSkinImprimanteListe& panneau = *d.QRVCLImprimante1;
    QTest::mouseClick(panneau.ChoixCible(CibleImpPDF), Qt::LeftButton);
    auto* pdf = dynamic_cast<TCibleRapportPDF*>(panneau.Modele().Cibles.GetCible(CibleImpPDF));
    ASSERT_NE(pdf, nullptr);
    pdf->OptionsPDF().UnDocumentParRessource = true;
    QTest::mouseClick(panneau.BoutonImprimer(), Qt::LeftButton);
  }

  TFauxCoursNonAssures Affichage;
  TNomsCNA Noms;
  TPossede<TProprietes> Sac = CreerPossede<TProprietes>();
};

}  // namespace

TEST_F(FicheImpCoursNonAssures, WithoutADisplayOrAShownRowTheDialogRefusesToOpen) {
  EXPECT_EQ(Dialogue(true, false)->MessageImpressionImpossible, TraduireOuCle("WinImpressionAucuneDonneeAImprimer"));
  for (auto& l : Affichage.LignesModele) l.Visible = false;
  EXPECT_EQ(Dialogue()->MessageImpressionImpossible, TraduireOuCle("WinImpressionAucuneDonneeAImprimer"));
}

TEST_F(FicheImpCoursNonAssures, TheBoxesFollowTheModeTheRightAndWhatTheCoursesGaveRiseTo) {
  for (const std::uint8_t genre : {0, 1}) {
    SCOPED_TRACE(int(genre));
    Affichage.ReglagesModele.Genre = genre;
    Sac = CreerPossede<TProprietes>();
    auto d = Dialogue(genre == 0);
    ASSERT_TRUE(d->MessageImpressionImpossible.empty());
    d->show();
    EXPECT_EQ(d->width(), 553);
    EXPECT_EQ(d->height(), genre == 0 ? 545 : 565);
    EXPECT_EQ(d->CBAvecProfesseur->isHidden(), genre == 0);
    (void)Rendu(*d, genre == 0 ? "impression-cours-non-assures-professeurs" : "impression-cours-non-assures-classes");
    // Without the right to see the reasons both boxes are off and disabled.
    EXPECT_EQ(d->CBAvecMotif->isEnabled(), genre == 0);
    EXPECT_EQ(d->CBAvecStatut->Checked(), genre == 0);
    EXPECT_FALSE(d->CBAvecDetail->isEnabled() && !d->CBADonneLieu->Checked());
    QTest::mouseClick(d->CBADonneLieu, Qt::LeftButton);
    EXPECT_FALSE(d->Imprimable()->OptionsCNA().AvecADonneLieu);
    EXPECT_FALSE(d->CBAvecDetail->isEnabled());
    QTest::mouseClick(d->CBADonneLieu, Qt::LeftButton);
    EXPECT_TRUE(d->CBAvecDetail->isEnabled());
  }
}

TEST_F(FicheImpCoursNonAssures, OnePDFPerTeacherNamedAfterItTheSavedOptionKept) {
  {
    auto d = Dialogue();
    d->show();
    ImprimerParRessource(*d);
    EXPECT_EQ(d->ModalResult, 1);
    EXPECT_FALSE(d->Imprimable()->OptionsCNA().UneRessourceParPage);
  }
  const auto fichiers = FichiersPDF();
  ASSERT_EQ(fichiers.size(), 2u);
  for (const fs::path& f : fichiers) {
    const std::string texte = essai::Commande("pdftotext '" + f.string() + "' -");
    const bool dupont = f.filename().string().find("DUPONT") != std::string::npos;
    EXPECT_TRUE(dupont || f.filename().string().find("MARTIN") != std::string::npos) << f;
    EXPECT_NE(texte.find(dupont ? "DUPONT" : "MARTIN"), std::string::npos) << texte;
    EXPECT_EQ(texte.find(dupont ? "MARTIN" : "DUPONT"), std::string::npos) << texte;
    EXPECT_NE(texte.find(TextePeriodeListe(46027, 46031)), std::string::npos) << texte;
    if (dupont) Enregistrer(PremierePageCNA(f.string(), Dossier / "page"), "impression-cours-non-assures-page");
  }
  {
    // The saved option read back by the next opening.
    auto d = Dialogue();
    d->show();
    EXPECT_FALSE(d->CBParPage->Checked());
    EXPECT_FALSE(d->Imprimable()->OptionsCNA().UneRessourceParPage);
  }

  // A row higher than a page: the run fails, the dialog stays open, the option is back.
  std::vector<TMotifCoursNonAssure> motifs;
  for (int i = 0; i < 300; ++i) motifs.push_back({2, "Motif " + std::to_string(i), 0x00FF00, {}});
  Affichage.ParRessource[1] = CoursNonAssuresEssai(1, "DUPONT", {motifs});
  for (const fs::path& f : fichiers) fs::remove(f);
  std::vector<std::string> messages;
  Impression.AfficherMessage = [&messages](const std::string& texte, const std::string&) { messages.push_back(texte); };
  auto d = Dialogue();
  d->show();
  ImprimerParRessource(*d);
  EXPECT_NE(d->ModalResult, 1);
  EXPECT_TRUE(d->isVisible());
  EXPECT_FALSE(d->Imprimable()->OptionsCNA().UneRessourceParPage);
  EXPECT_EQ(messages.size(), 1u);
  Impression.AfficherMessage = nullptr;
}

}  // namespace brevanor::test
