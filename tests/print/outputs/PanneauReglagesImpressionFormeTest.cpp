#include "print/outputs/PanneauReglagesImpressionForme.h"

#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QLabel>
#include <QTest>

#include "print/framework/ImpressionContexte.h"
#include "print/outputs/OrganisateurColonnesForme.h"
#include "ui/kit/Commun.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/lists/Transfert.h"

using namespace brevanor;

namespace {

// A printer on an A4 sheet (tenths of a millimetre).
class TCibleFormePanneau : public TCibleRapport {
 public:
  using TCibleRapport::TCibleRapport;
  TPossede<TOptionsCible> CreerOptions() override { return CreerPossede<TOptionsCibleImprimante>(); }
  TTailleImp GetTaillePage() override { return {2100, 2970}; }
  void RestaurerParametres() override {}
  TTailleImp GetZoneImprimable() override { return {2100, 2970}; }
  TPossede<TConvertisseurUnitesImp> CreerConvertisseurUnites() override {
    return CreerPossede<TConvertisseurUnitesImp>(96, 96);
  }
  // No page can be recorded on this target, so a real print must not run through it; the test that
  // clicks the print button sets its own handler first.
  TPossede<TPageEnregistree> CreerPage() override { return nullptr; }
  bool LireParametres() override { return false; }
  // Puts the sheet's size into the report itself. The 2100 tenths are the 210 mm from which the
  // first test expects a printed width of 190 mm, once 10 mm are taken off on each side.
  void EcrireParametres() override {
    Rapport->TaillePapierX = 2100;
    Rapport->TaillePapierY = 2970;
  }
  bool Executer() override { return true; }
};

// A PDF target on the same sheet.
class TCiblePDFFormePanneau : public TCibleFormePanneau {
 public:
  using TCibleFormePanneau::TCibleFormePanneau;
  // The kind of options is all that sets this target apart from the printer's; sheet, units and
  // zone are inherited.
  TPossede<TOptionsCible> CreerOptions() override { return CreerPossede<TOptionsCiblePDF>(); }
};

class PanneauReglagesImpressionForme : public KitTest {};

TEST_F(PanneauReglagesImpressionForme, OpenedHeadlessShowsCountsTargetAndPrintsOnce) {
  TContexteImpression contexte;
  auto rapport = CreerPossede<TRapport>(contexte);
  rapport->Options().Orientation = 0;
  TBVSkinImprimanteListe f;
  TBVSkinListeParametrable organisateur;
  organisateur.resize(510, 150);
  f.SetListeParametrable(&organisateur);
  f.resize(620, 520);
  f.Modele().Rapport = rapport.get();
  f.Modele().AjouterCible(CreerPossede<TCibleFormePanneau>(rapport.get()), CibleImpImprimante);
  bool defini = false;
  // The callback has to receive the panel's own transfer control; being called with another widget
  // would leave the flag false.
  f.OnDefinirContenuListe = [&](TBVSkinTransfert* t) { defini = t == f.Transfert(); };
  f.Charger();
  EXPECT_TRUE(defini);
  f.SetCible(CibleImpEmail);  // none registered: the printer
  f.SetNombreTout(30, true);
  // A count of zero leaves the extraction choice disabled, while the 12 of the selection appears
  // in its caption.
  f.SetNombreExtraction(0, true);
  f.SetNombreSelection(12, true);
  f.show();
  EXPECT_EQ(f.Modele().NumeroCible(), CibleImpImprimante);
  EXPECT_EQ(f.ChoixDonnee(ChoixImpSelection)->Caption(), QString::fromUtf8("Sélection (12)"));
  EXPECT_FALSE(f.ChoixDonnee(ChoixImpExtraction)->isEnabled());
  EXPECT_EQ(f.BoutonImprimer()->Caption(), "Imprimer");
  EXPECT_EQ(f.ChoixCible(CibleImpImprimante)->x(), 90);
  // isHidden reads the widget's own flag. The PDF choice is hidden because no target was
  // registered under its number.
  EXPECT_TRUE(f.ChoixCible(CibleImpPDF)->isHidden());
  EXPECT_FALSE(f.ReglagesImprimante()->isHidden());
  EXPECT_TRUE(f.ReglagesEmail()->isHidden());
  // Compared with Qt's own list of families, so the check holds whatever fonts the machine has.
  EXPECT_EQ(f.ListePolices()->count(), QFontDatabase::families().size());
  EXPECT_EQ(f.ListeTailles()->count(), 40);
  EXPECT_EQ(f.ListeTailles()->currentText(), "8");
  // The organiser gets the printed width of the A4 portrait page less 1 cm each side.
  EXPECT_DOUBLE_EQ(organisateur.Modele().LargeurImprimee(), 190.0);
  // The entry is accepted, but the field then shows 13.00 and not 30: a margin that is too large
  // is corrected instead of being refused, and rewritten with two decimals.
  EXPECT_TRUE(f.SaisirMarge(CoteMargeHaut, "30"));
  EXPECT_EQ(f.Marge(CoteMargeHaut)->text(), "13.00");

  const QImage image = Rendu(f, "panneau-reglages-impression");
  // The target band in the fifth colour, right of its choices.
  const int yBande = 4 + TBVSkinImprimanteListe::HauteurBandeDonnees + 2;
  EXPECT_EQ(image.pixelColor(f.width() - 10, yBande), VersQColor(f.Couleurs().Moyen2));
  // The panel's background in the first colour between the bands and the pages.
  EXPECT_EQ(image.pixelColor(1, yBande), VersQColor(f.Couleurs().Light));

  int impressions = 0;
  // The handler clicks again from inside the first click. The model has to ignore that nested
  // call: if it let it through, the handler would call itself without end.
  f.Modele().OnClickButton = [&](std::int32_t bouton) {
    ++impressions;
    EXPECT_EQ(bouton, 2);
    f.Modele().CliquerBouton(2);  // a second click while the first runs
  };
  QTest::mouseClick(f.BoutonImprimer(), Qt::LeftButton);
  EXPECT_EQ(impressions, 1);
}

TEST_F(PanneauReglagesImpressionForme, PdfCustomSizeAndPrinterSetup) {
  TContexteImpression contexte;
  auto rapport = CreerPossede<TRapport>(contexte);
  // The page starts upright, so that the landscape found after the size entry can come only from
  // that entry.
  rapport->Options().Orientation = 0;
  TBVSkinImprimanteListe f;
  f.resize(620, 520);
  f.Modele().Rapport = rapport.get();
  f.Modele().AjouterCible(CreerPossede<TCibleFormePanneau>(rapport.get()), CibleImpImprimante);
  f.Modele().AjouterCible(CreerPossede<TCiblePDFFormePanneau>(rapport.get()), CibleImpPDF);
  f.Charger();
  f.show();
  // Without an e-mail target the PDF choice stands 80 pixels after the printer's.
  EXPECT_EQ(f.ChoixCible(CibleImpPDF)->x(), 170);
  f.ChoixCible(CibleImpPDF)->SetChecked(true);
  ASSERT_EQ(f.Modele().NumeroCible(), CibleImpPDF);
  EXPECT_FALSE(f.ReglagesPDF()->isHidden());
  EXPECT_EQ(f.BoutonImprimer()->Caption(), QString::fromUtf8("Générer un PDF"));
  const auto& image = f.ReglagesImage(CibleImpPDF);
  // Format 1 is the one checked at the start and keeps the size fields closed; format 3 opens
  // them, which the size entry below relies on.
  EXPECT_TRUE(image.Formats[1]->Checked());
  EXPECT_FALSE(image.Tailles[0]->isEnabled());
  image.Formats[3]->SetChecked(true);
  EXPECT_TRUE(image.Tailles[0]->isEnabled());
  // 300 mm are 1,134 screen pixels: wider than high, the page turns landscape.
  EXPECT_TRUE(f.SaisirTailleImage(CibleImpPDF, true, "300"));
  // At 96 dots per inch, 300 / 25.4 x 96 gives 1133.9, hence the 1,134 pixels; the field still
  // shows the millimetres as typed.
  EXPECT_EQ(image.Tailles[0]->text(), "300");
  EXPECT_FALSE(f.Modele().EstPortrait());
  Rendu(f, "panneau-reglages-impression-pdf");

  int configurations = 0, dialogues = 0;
  f.Modele().ConfigurationOnClickButton = [&] { ++configurations; };
  // Answers true the first time and false the second, like a dialog accepted and then cancelled.
  // Both calls open it, but only the accepted one may reach ConfigurationOnClickButton, hence two
  // dialogues for one configuration.
  f.DialogueImpression = [&](TCibleRapport&) { return ++dialogues == 1; };
  f.ConfigurerImprimante();
  f.ConfigurerImprimante();
  EXPECT_EQ(dialogues, 2);
  EXPECT_EQ(configurations, 1);
}

// An e-mail target with its own e-mail options (it prints through the printer's).
TEST_F(PanneauReglagesImpressionForme, EmailSettingsDetailsAndTheColumnManagerHandedOn) {
  TContexteImpression contexte;
  auto rapport = CreerPossede<TRapport>(contexte);
  // Passed by address when the target is registered, so it is declared before the panel and
  // destroyed after it.
  TOptionsCibleEmail email;
  email.ApercuDansEditeur = false;
  TBVSkinImprimanteListe f;
  TBVSkinListeParametrable organisateur;
  f.SetListeParametrable(&organisateur);
  f.B_DetailRessources = true;
  f.resize(620, 520);
  f.Modele().Rapport = rapport.get();
  f.Modele().AjouterCible(CreerPossede<TCibleFormePanneau>(rapport.get()), CibleImpImprimante);
  f.Modele().AjouterCible(CreerPossede<TCibleFormePanneau>(rapport.get()), CibleImpEmail, &email);
  f.Charger();
  // The first text shows at the start, the second once the extraction is chosen further down.
  f.SetDetails("3 professeurs", "2 professeurs", "40 professeurs", 7);
  f.SetCible(CibleImpEmail);
  f.show();
  EXPECT_EQ(f.Detail()->text(), "3 professeurs");
  EXPECT_EQ(f.Detail()->pos(), QPoint(15, 22));
  EXPECT_EQ(f.BoutonImprimer()->Caption(), "Envoyer");
  EXPECT_TRUE(f.Modele().PageEmailVisible);
  // The place right after the printer's, which the PDF choice takes when no e-mail target is
  // registered.
  EXPECT_EQ(f.ChoixCible(CibleImpEmail)->x(), 170);
  EXPECT_TRUE(f.ListeGenrePieceJointe()->isEnabled());
  // The count comes before the choice: with zero, the extraction would be disabled, as the first
  // test checks.
  f.SetNombreExtraction(2, false);
  f.ChoixDonnee(ChoixImpExtraction)->SetChecked(true);
  EXPECT_EQ(f.Detail()->text(), "2 professeurs");
  Rendu(f, "panneau-reglages-impression-email");

  // Counts the refreshes it is asked for and refuses the bottom button, so that its answer can be
  // told from the true given by the dialog's handler below.
  struct TGestionnaireMuet : IGestionnaireColonnesImp {
    void ActualiserInfosColonnes() override { ++Appels; }
    void ColonneDeplacee() override {}
    void TrierColonnes(std::int32_t) override {}
    void ClicBoutonBas(std::uint32_t, std::uint32_t) override {}
    void ClicBoutonHaut(std::uint32_t, std::uint32_t) override {}
    bool AutoriserBoutonBas() override { return false; }
    bool AutoriserBoutonHaut() override { return true; }
    void ListeModifiee() override {}
    bool AutoriserPassage(std::uint32_t) override { return true; }
    int Appels = 0;
  } gestionnaire;
  f.SetGestionnaireColonnes(&gestionnaire);
  EXPECT_EQ(organisateur.Modele().Gestionnaire, &gestionnaire);
  // Moving this position has to reach the manager through the organiser, exactly once.
  organisateur.Modele().SetRapportPositionHorsZone(0.5);
  EXPECT_EQ(gestionnaire.Appels, 1);
  // The transfer list asks the dialog first, then the manager.
  EXPECT_FALSE(f.Transfert()->SurAutoriserBoutonBas(f.Transfert()));
  f.OnZokSelectionSurAutoriserBoutonBas = [](QWidget*) { return true; };
  EXPECT_TRUE(f.Transfert()->SurAutoriserBoutonBas(f.Transfert()));
  // The manager is declared after the panel and destroyed before it, so the panel is made to let
  // go of the pointer while it is still valid.
  f.SetGestionnaireColonnes(nullptr);
}

}  // namespace
