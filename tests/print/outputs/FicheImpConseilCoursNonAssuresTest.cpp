// The print of the courses a council session cancels, opened headless over a session balance
// of the tests: its refusal without a session, its rows read back with pdftotext (a class
// heading and its two courses, an unplaced course, the session's title), the heading row's
// colour and the class part's bold underlined cell from the recorded page, and a title too
// wide for the page shortened.
#include <gtest/gtest.h>

#include <QTest>

#include "kernel/Traduire.h"
#include "print/outputs/CiblesEcranPDF.h"
#include "print/outputs/FicheApercu.h"
#include "print/outputs/councils/FicheImpConseilCoursNonAssures.h"
#include "print/outputs/OutilsDialoguesListes.h"
#include "print/outputs/OutilsPDF.h"
#include "platform/Dates.h"
#include "print/outputs/PanneauReglagesImpressionForme.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/models/Proprietes.h"

namespace brevanor::test {
namespace {

class TFauxBilanSession : public ISessionBilanConseilsImp {
 public:
  std::string NomSession() const override { return Nom; }
  double PremiereDateSession() const override { return platform::EncoderDate(2026, 12, 7); }
  double DerniereDateSession() const override { return platform::EncoderDate(2026, 12, 11); }
  std::string LibellePeriodeSession() const override { return "Trimestre 1"; }
  std::int32_t NombreLignesBilanSession() const override { return static_cast<std::int32_t>(Lignes.size()); }
  TLigneBilanSessionImp LigneBilanSession(std::int32_t p) const override {
    return Lignes.at(static_cast<std::size_t>(p) - 1);
  }
  std::string Nom = "Conseils du 1er trimestre";
  std::vector<TLigneBilanSessionImp> Lignes;
};

class FicheImpConseilCoursNonAssures : public essai::EssaiDialoguesListes {
 protected:
  void SetUp() override {
    Preparer("brevanor-conseil-cna", essai::DescriptionEcoleSimple(1, 1, 1, 1, 1), 2);
    Fichier = Dossier / "conseil-cna.pdf";
    // Class 3 (4A): its heading, a course of the class, an unplaced course of its part 9.
    Bilan.Lignes = {{"4A", "", "", "", "", "", "", 0, 3, 3},
                    {"4A", "lundi 07/12", "10h00", "1h00", "1h00", "DUPONT Marc", "MATHEMATIQUES", 21, 3, 3},
                    {"4A groupe 1", "", TraduireOuCle("FicAffBilanSessionNonPlace"), "2h00", "2h00", "MARTIN Zoé",
                     "PHYSIQUE", 22, 3, 9}};
  }
  std::unique_ptr<TFicheImpConseilCoursNonAssures> Dialogue(const ISessionBilanConseilsImp* bilan) {
    TEnvironnementConseilCoursNonAssures e;
    e.Impression = EnvironnementImpression();
    e.Bilan = bilan;
    e.Couleurs = JeuCouleursPredefini(0);
    auto d = std::unique_ptr<TFicheImpConseilCoursNonAssures>(TFicheImpConseilCoursNonAssures::Creer(std::move(e)));
    d->Proprietes = Sac.get();
    return d;
  }
  // The operations of the first page, seen in the preview.
  std::vector<TOperationImp> Apercevoir(TFicheImpConseilCoursNonAssures& d) {
    std::vector<TOperationImp> operations;
    Apercu = [&](TFicheApercuImp&) {
      if (const TPageEnregistree* page = d.Rapport() != nullptr ? d.Rapport()->GetPage(1) : nullptr)
        operations = page->Operations();
      return mrCancel;
    };
    QTest::mouseClick(d.QRVCLImprimante1->BoutonApercu(), Qt::LeftButton);
    Apercu = nullptr;
    return operations;
  }
  std::string Imprimer(TFicheImpConseilCoursNonAssures& d) {
    TBVSkinImprimanteListe& panneau = *d.QRVCLImprimante1;
    QTest::mouseClick(panneau.ChoixCible(CibleImpPDF), Qt::LeftButton);
    if (auto* pdf = dynamic_cast<TCibleRapportPDF*>(panneau.Modele().Cibles.GetCible(CibleImpPDF)))
      pdf->OptionsPDF().UnDocumentParRessource = false;
    QTest::mouseClick(panneau.BoutonImprimer(), Qt::LeftButton);
    return Fichier.string();
  }

  TFauxBilanSession Bilan;
  TPossede<TProprietes> Sac = CreerPossede<TProprietes>();
};

}  // namespace

TEST_F(FicheImpConseilCoursNonAssures, WithoutACurrentSessionTheDialogIsNotOffered) {
  EXPECT_EQ(Dialogue(nullptr)->MessageImpressionImpossible, TraduireOuCle("FicAffBilanSessionMessage"));
  EXPECT_TRUE(Dialogue(&Bilan)->MessageImpressionImpossible.empty());
}

TEST_F(FicheImpConseilCoursNonAssures, AClassAndItsTwoCoursesPrintThreeRowsUnderTheSessionsTitle) {
  auto d = Dialogue(&Bilan);
  d->show();
  EXPECT_EQ(d->width(), 553);
  EXPECT_EQ(d->height(), 395);
  const std::string pdf = Imprimer(*d);
  ASSERT_EQ(d->ModalResult, 1);
  const std::string texte = essai::Commande("pdftotext -layout '" + pdf + "' -");
  for (const std::string& t :
       {std::string("Conseils du 1er trimestre"), std::string("07/12/26"), std::string("11/12/26"),
        std::string("(Trimestre 1)"), std::string("lundi 07/12"), std::string("10h00"), std::string("MATHEMATIQUES"),
        std::string("DUPONT Marc"), std::string("4A groupe 1"), TraduireOuCle("FicAffBilanSessionNonPlace"),
        TraduireOuCle("FicAffBilanSessionNonAssure"), TraduireOuCle("FicImpConseilCoursNonAssuresTitre")})
    EXPECT_NE(texte.find(t), std::string::npos) << t << "\n" << texte;
  // The page as drawn: the heading row on the colour set's third colour, the class part's
  // cell bold underlined, the class's own course in the normal font.
  auto e = Dialogue(&Bilan);
  e->show();
  const std::vector<TOperationImp> operations = Apercevoir(*e);
  ASSERT_FALSE(operations.empty());
  bool fondEntete = false, partie = false, cours = false;
  for (const TOperationImp& op : operations) {
    fondEntete |= op.Genre == TOperationImp::Remplir && op.Couleur == JeuCouleursPredefini(0).Claire;
    if (op.Genre != TOperationImp::Texte) continue;
    if (op.Chaine == "4A groupe 1") partie = op.Police.Gras && op.Police.Souligne;
    if (op.Chaine == "MATHEMATIQUES") cours = !op.Police.Gras && !op.Police.Souligne;
  }
  EXPECT_TRUE(fondEntete);
  EXPECT_TRUE(partie);
  EXPECT_TRUE(cours);
}

TEST_F(FicheImpConseilCoursNonAssures, ATitleWiderThanThePageIsShortened) {
  Bilan.Nom = std::string(300, 'W');
  auto d = Dialogue(&Bilan);
  d->show();
  std::string titre;
  for (const TOperationImp& op : Apercevoir(*d))
    if (op.Genre == TOperationImp::Texte && op.Chaine.rfind(TraduireOuCle("FicImpConseilCoursNonAssuressession"), 0) == 0)
      titre = op.Chaine;
  ASSERT_FALSE(titre.empty());
  EXPECT_EQ(titre.back(), '.');
  EXPECT_EQ(titre.find("Trimestre 1"), std::string::npos) << titre;
}

TEST_F(FicheImpConseilCoursNonAssures, ABalanceWithoutRowsRefusesToPrint) {
  Bilan.Lignes.clear();
  std::vector<std::string> messages;
  Impression.AfficherMessage = [&messages](const std::string& texte, const std::string&) { messages.push_back(texte); };
  auto d = Dialogue(&Bilan);
  d->show();
  (void)Imprimer(*d);
  EXPECT_NE(d->ModalResult, 1);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], TraduireOuCle("ImpressionMecanismeAucuneDonneeAImprimer"));
}

}  // namespace brevanor::test
