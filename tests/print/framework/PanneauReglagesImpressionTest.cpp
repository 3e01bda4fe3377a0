/*
 * Drives the print settings panel's model without a window: the tests call its setters, clicks and
 * text entries, then read back its fields, its events and the objects wired to it. The fixture
 * gives the panel a report, a column organiser and one printer target before loading it. Tests
 * that need an e-mail target add it themselves, with options the fixture keeps, so they can see
 * what the panel wrote there. No page is laid out; the sheet size and the margins are what the
 * width given to the organiser is checked against.
 */
#include "print/framework/PanneauReglagesImpression.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "print/framework/ImpressionContexte.h"
#include "print/framework/OrganisateurColonnes.h"

using namespace brevanor;

namespace {

// A target on an A4 sheet (tenths of a millimetre).
class TCiblePanneauEssai : public TCibleRapport {
 public:
  using TCibleRapport::TCibleRapport;
  TPossede<TOptionsCible> CreerOptions() override { return CreerPossede<TOptionsCibleImprimante>(); }
  TTailleImp GetTaillePage() override { return {2100, 2970}; }
  void RestaurerParametres() override {}
  TTailleImp GetZoneImprimable() override { return {2100, 2970}; }
  TPossede<TConvertisseurUnitesImp> CreerConvertisseurUnites() override {
    return CreerPossede<TConvertisseurUnitesImp>(96, 96);
  }
  TPossede<TPageEnregistree> CreerPage() override { return nullptr; }
  bool LireParametres() override { return false; }
  // Gives the report the same 2100 x 2970 sheet as GetTaillePage, so both sources agree on the 210
  // mm the expected widths start from.
  void EcrireParametres() override {
    Rapport->TaillePapierX = 2100;
    Rapport->TaillePapierY = 2970;
  }
  bool Executer() override { return true; }
};

class PanneauReglagesImpression : public ::testing::Test {
 protected:
  void SetUp() override {
    rapport = CreerPossede<TRapport>(contexte);
    rapport->Options().Orientation = 0;
    p.Rapport = rapport.get();
    p.Organisateur = &organisateur;
    organisateur.Disposer(510);
    p.AjouterCible(CreerPossede<TCiblePanneauEssai>(rapport.get()), CibleImpImprimante);
    p.Charger();
  }
  // Registers an e-mail target with its own options.
  void AvecEmail() {
    // The panel works on this very object through the pointer: tests preset values in email and
    // read the panel's changes from it.
    p.AjouterCible(CreerPossede<TCiblePanneauEssai>(rapport.get()), CibleImpEmail, &email);
  }
  TContexteImpression contexte;
  TPossede<TRapport> rapport;
  TOrganisateurColonnes organisateur;
  TOptionsCibleEmail email;
  // Declared last, so destroyed first, while the report, the organiser and the e-mail options it
  // points to still exist.
  TPanneauReglagesImpression p;
};

}  // namespace

TEST_F(PanneauReglagesImpression, EmptiedChoiceMovesToExtractionWhenOfferedElseToAll) {
  p.SetNombreTout(30, true);
  p.SetNombreExtraction(5, true);
  p.SetNombreSelection(12, true);
  EXPECT_EQ(p.Choix[ChoixImpSelection].LibelleAffiche, "Sélection (12)");
  EXPECT_EQ(p.Choix[ChoixImpTout].LibelleAffiche, "Tout (30)");
  ASSERT_TRUE(p.EstSelection());
  // The extraction still counts 5, so it takes over from the emptied selection; otherwise the
  // choice would rest on a disabled entry.
  p.SetNombreSelection(0, true);
  EXPECT_TRUE(p.EstExtraction());
  EXPECT_FALSE(p.Choix[ChoixImpSelection].Actif);

  // Without an extraction on offer, an emptied selection goes to all.
  TPanneauReglagesImpression q;
  q.SetNombreTout(30, false);
  q.SetNombreExtraction(0, false);
  q.SetNombreSelection(0, false);
  EXPECT_EQ(q.ChoixDonnees(), ChoixImpTout);
  // A count of zero drops the brackets: "Sélection" here, against "Sélection (12)" above.
  EXPECT_EQ(q.Choix[ChoixImpSelection].LibelleAffiche, "Sélection");
  // Clicking a disabled choice does nothing; an enabled one raises its event.
  int clics = 0;
  q.OnChkSelectionClick = [&] { ++clics; };
  q.CliquerChoix(ChoixImpSelection);
  EXPECT_EQ(q.ChoixDonnees(), ChoixImpTout);
  q.SetNombreSelection(3, false);
  q.CliquerChoix(ChoixImpSelection);
  EXPECT_TRUE(q.EstSelection());
  // Two clicks but one event: the first came while the selection was empty, the second after its
  // count became 3.
  EXPECT_EQ(clics, 1);
}

TEST_F(PanneauReglagesImpression, SavedEmailTargetWithoutOneGivesThePrinter) {
  int noirEtBlanc = 0;
  p.NoirEtBlancOnClickButton = [&] { ++noirEtBlanc; };
  p.SetCible(CibleImpEmail);
  EXPECT_EQ(p.NumeroCible(), CibleImpImprimante);
  EXPECT_EQ(rapport->NumeroCible(), CibleImpImprimante);
  EXPECT_EQ(p.CleBoutonImprimer, "VclQrImprimanteImprimer");
  EXPECT_FALSE(p.PageEmailVisible);
  EXPECT_EQ(noirEtBlanc, 1);
  // Indexed by target number, with -1 for a target that is not registered. Adding the e-mail one
  // later fills index 2 with 170 and leaves the printer at 90.
  EXPECT_EQ(p.XChoixCible, (std::array<std::int32_t, 4>{-1, 90, -1, -1}));
  // A4 portrait: the printer's page less 1 cm each side.
  EXPECT_DOUBLE_EQ(organisateur.LargeurImprimee(), 190.0);

  AvecEmail();
  EXPECT_EQ(p.XChoixCible, (std::array<std::int32_t, 4>{-1, 90, 170, -1}));
  p.SetCible(CibleImpEmail);
  EXPECT_EQ(p.NumeroCible(), CibleImpEmail);
  EXPECT_EQ(p.CleBoutonImprimer, "VclQrImprimanteMailer");
  EXPECT_TRUE(p.PageEmailVisible);
}

TEST_F(PanneauReglagesImpression, CustomEmailPictureWiderThanHighTurnsLandscape) {
  AvecEmail();
  email.RenduImage.Format = 3;
  email.RenduImage.Unite = 1;
  email.RenduImage.Largeur = 300;
  email.RenduImage.Hauteur = 400;
  p.SetCible(CibleImpEmail);
  EXPECT_TRUE(p.EstPortrait());
  EXPECT_FALSE(p.OrientationActive);
  int paysage = 0, options = 0;
  p.PaysageOnClickButton = [&] { ++paysage; };
  p.OptionsMailOnClick = [&] { ++options; };
  // Text that is not a number is refused whole: the method answers false and the options event
  // stays silent.
  EXPECT_FALSE(p.SaisirTailleImage(CibleImpEmail, true, "9x"));
  EXPECT_EQ(options, 0);
  // A width of 900 against a height of 400 turns the page, so this one entry raises both the
  // landscape event and the options event.
  EXPECT_TRUE(p.SaisirTailleImage(CibleImpEmail, true, "900"));
  EXPECT_EQ(email.RenduImage.Largeur, 900);
  EXPECT_FALSE(p.EstPortrait());
  EXPECT_EQ(paysage, 1);
  EXPECT_EQ(options, 1);
  // In landscape the 297 mm side runs across: 297 - 10 - 10 = 277.
  EXPECT_DOUBLE_EQ(organisateur.LargeurImprimee(), 277.0);
  // Sizes are clamped to the picture's bounds.
  EXPECT_TRUE(p.SaisirTailleImage(CibleImpEmail, true, "5000"));
  EXPECT_EQ(email.RenduImage.Largeur, TRenduImage::LargeurMax);
  EXPECT_TRUE(p.SaisirTailleImage(CibleImpEmail, false, "10"));
  EXPECT_EQ(email.RenduImage.Hauteur, TRenduImage::HauteurMin);
}

TEST_F(PanneauReglagesImpression, AttachmentAndBodyPreviewAreNeverBothOff) {
  AvecEmail();
  email.ApercuDansEditeur = false;
  email.DocumentImprimable = true;
  // Switching off the one that is on switches the other on, in both directions, so the mail keeps
  // one form of the document.
  p.SetDocumentImprimable(false);
  EXPECT_FALSE(email.DocumentImprimable);
  EXPECT_TRUE(email.ApercuDansEditeur);
  p.SetApercuDansEditeur(false);
  EXPECT_TRUE(email.DocumentImprimable);
  EXPECT_FALSE(email.ApercuDansEditeur);
}

TEST_F(PanneauReglagesImpression, SecondPrintClickDuringAPrintIsIgnored) {
  int impressions = 0;
  p.OnClickButton = [&](std::int32_t bouton) {
    ++impressions;
    EXPECT_EQ(bouton, 2);
    // Clicks again from inside the handler. Without the guard this would call the handler without
    // end; with it the count stays at 1.
    p.CliquerBouton(2);
  };
  p.CliquerBouton(2);
  EXPECT_EQ(impressions, 1);
  EXPECT_TRUE(p.Libre());
  // A handler's print exception goes to the report's handler; the guard is released.
  p.OnClickButton = [](std::int32_t) { throw EExceptionImpressionAucuneDonnee("Aucune donnée"); };
  EXPECT_NO_THROW(p.CliquerBouton(1));
  EXPECT_TRUE(p.Libre());
  p.OnClickButton = [](std::int32_t) { throw std::runtime_error("autre"); };
  // An exception that is not a print one reaches the caller, yet the guard must be released as
  // well, or the panel would refuse every later click.
  EXPECT_THROW(p.CliquerBouton(1), std::runtime_error);
  EXPECT_TRUE(p.Libre());
}

TEST_F(PanneauReglagesImpression, MarginsAreClampedToTwoThirdsOfTheSmallerSide) {
  p.SetCible(CibleImpImprimante);
  rapport->Options().Marges.Bas() = 1.0;
  int sorties = 0;
  p.MargeOnExit[CoteMargeHaut] = [&] { ++sorties; };
  // Two thirds of the 21 cm side are 14 cm for top and bottom together; the bottom holds 1, so 30
  // is cut to 13.
  EXPECT_TRUE(p.SaisirMarge(CoteMargeHaut, "30"));
  EXPECT_EQ(p.TexteMarge(CoteMargeHaut), "13.00");
  EXPECT_EQ(sorties, 1);
  // A decimal comma is refused here, and the margin keeps its former value.
  EXPECT_FALSE(p.SaisirMarge(CoteMargeHaut, "1,5"));
  EXPECT_EQ(p.TexteMarge(CoteMargeHaut), "13.00");
  // Never below the device's border; the side margins give the organiser its width.
  p.CibleCourante()->Options->MargesPeripherique.Gauche() = 0.5;
  EXPECT_TRUE(p.SaisirMarge(CoteMargeGauche, "0.2"));
  EXPECT_EQ(p.TexteMarge(CoteMargeGauche), "0.50");
  EXPECT_DOUBLE_EQ(organisateur.LargeurImprimee(), 210.0 - 5.0 - 10.0);
}

TEST_F(PanneauReglagesImpression, FontSizeBoundsStayOrdered) {
  p.SetTailleFontMax(10);
  p.SetTailleFontMin(12);
  // The maximum of 10 caps the minimum asked as 12. Later entries of 40 and 0 leave it at 10, and
  // a maximum of 5 cannot pass below it.
  EXPECT_EQ(p.TailleFontMin(), 10);
  p.SetTailleFontMin(40);
  p.SetTailleFontMin(0);
  EXPECT_EQ(p.TailleFontMin(), 10);
  p.SetTailleFontMax(5);
  EXPECT_EQ(p.TailleFontMax(), 10);
}
