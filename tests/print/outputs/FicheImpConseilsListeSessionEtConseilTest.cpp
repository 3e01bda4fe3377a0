// The sessions and councils print dialog, opened headless over council records and a councils
// display of the tests: its refusals, the three layouts with their own options, the list run
// giving the display back even when it fails, the table's bands, its line height factor read
// back from the pages pdfinfo counts, its refusal without a placed council, and the
// convocations, one page each, read back with pdftotext.
#include <gtest/gtest.h>

#include <QImage>
#include <QTest>
#include <filesystem>

#include "kernel/Traduire.h"
#include "print/framework/ImpressionBloc.h"
#include "print/lists/FauxConseilsImp.h"
#include "print/outputs/CiblesEcranPDF.h"
#include "print/outputs/councils/FicheImpConseilsListeSessionEtConseil.h"
#include "print/outputs/OutilsDialoguesListes.h"
#include "print/outputs/OutilsPDF.h"
#include "print/outputs/PanneauReglagesImpressionForme.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/PagesSkin.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/models/Proprietes.h"
#include "platform/Dates.h"

namespace brevanor::test {
namespace {

namespace fs = std::filesystem;

// A Monday, kept as a day count in a double, so adding a whole number gives a later day; the
// shrink test relies on this with lundi + i / 8.
const double lundi = platform::EncoderDate(2026, 9, 7);

// Holds the fake session, the fake display and the options bag that every dialog of a test points
// at. They are members so that they outlive the dialogs, which are locals of the test bodies and
// write to the bag as they are destroyed.
class FicheImpConseilsSession : public essai::EssaiDialoguesListes {
 protected:
  void SetUp() override {
    Preparer("brevanor-conseils-session", essai::DescriptionEcoleSimple(1, 1, 1, 1, 1), 2);
    Fichier = Dossier / "conseils.pdf";
    // Title and text are joined as "title|text", so one string comparison checks both. The hook is
    // set before Dialogue() takes its printing environment from EnvironnementImpression().
    Impression.AfficherMessage = [this](const std::string& texte, const std::string& titre) {
      Messages.push_back(titre + "|" + texte);
    };
    // Two councils on the same day, in slots 0 and 1, under presidents 1 and 2. The differing
    // classes, slots and presidents let a test tell from the printed text which council came out.
    Session.Conseils = {ConseilEssai(1, "6A", lundi, 0, 1, "S101"), ConseilEssai(2, "6B", lundi, 1, 2, "S102")};
    Session.Presidents[1] = {"M.", "PRES1", "Jean", ""};
    Session.Presidents[2] = {"Mme", "PRES2", "Anne", ""};
    for (TConseilSessionImp& c : Session.Conseils) c.Professeurs = {7, 8};
    // The president's civility and first name stand on the council as well as in
    // Session.Presidents, so both places must agree when a test changes one.
    Session.Conseils[0].Conseil.CivilitePresident = "M.";
    Session.Conseils[0].PrenomPresident = "Jean";
    Session.Conseils[1].Conseil.CivilitePresident = "Mme";
    Session.Conseils[1].PrenomPresident = "Anne";
    // Only the first council gets a head teacher; the convocations test needs the second to have
    // none.
    Session.Conseils[0].PremierProfPrincipal = 7;
  }
  // Builds a new dialog over the session as it stands at the call, so a test changes Session or
  // Sac first. With avecSession false the session and display pointers are left unset, which is
  // the refusal case.
  std::unique_ptr<TFicheImpConseilsListeSessionEtConseil> Dialogue(bool avecSession = true) {
    TEnvironnementConseilsSession e;
    e.Impression = EnvironnementImpression();
    if (avecSession) {
      e.Session = &Session;
      e.Affichage = &Affichage;
    }
    auto d = std::unique_ptr<TFicheImpConseilsListeSessionEtConseil>(
        TFicheImpConseilsListeSessionEtConseil::Creer(std::move(e)));
    // The bag stays owned by the fixture and is attached before the test calls show(). Successive
    // dialogs of one test share it, so what one saves the next can find.
    d->Proprietes = Sac.get();
    return d;
  }
  // All the councils, to the PDF target.
  void VersPDF(TFicheImpConseilsListeSessionEtConseil& d) {
    TBVSkinImprimanteListe& panneau = *d.QRVCLImprimante1;
    QTest::mouseClick(panneau.ChoixCible(CibleImpPDF), Qt::LeftButton);
    // One document per resource would not give the single file that the tests read back at
    // Fichier, so the option is switched off before printing.
    if (auto* pdf = dynamic_cast<TCibleRapportPDF*>(panneau.Modele().Cibles.GetCible(CibleImpPDF)))
      pdf->OptionsPDF().UnDocumentParRessource = false;
    QTest::mouseClick(panneau.ChoixDonnee(2), Qt::LeftButton);
  }
  // Returns the path whether or not a file was written, so callers check ModalResult or the file's
  // existence before they trust the text.
  std::string Imprimer(TFicheImpConseilsListeSessionEtConseil& d) {
    VersPDF(d);
    std::error_code e;
    // Removing the previous print first means that a file found afterwards comes from this run.
    // The error_code form keeps a failed removal from throwing.
    fs::remove(Fichier, e);
    QTest::mouseClick(d.QRVCLImprimante1->BoutonImprimer(), Qt::LeftButton);
    return Fichier.string();
  }
  // Page 0 reads the whole document; page 2, for example, adds " -f 2 -l 2" so that only that page
  // is read. The final "-" sends the text to standard output, where Commande collects it.
  static std::string Texte(const std::string& pdf, int page = 0) {
    const std::string pages = page > 0 ? " -f " + std::to_string(page) + " -l " + std::to_string(page) : "";
    return essai::Commande("pdftotext -layout" + pages + " '" + pdf + "' -");
  }
  // The first page as a picture, written with BREVANOR_IMAGES_TESTS=1.
  void Page1(const std::string& pdf, const char* nom) {
    (void)essai::Commande("pdftoppm -r 60 -f 1 -l 1 -singlefile -png '" + pdf + "' '" + (Dossier / "page1").string() + "'");
    Enregistrer(QImage((Dossier / "page1.png").string().c_str()), nom);
  }
  // The count stays text as pdfinfo gives it, hence the comparisons with "2" and not 2.
  static std::string Pages(const std::string& pdf) {
    return essai::ChampInfo(essai::Commande("pdfinfo '" + pdf + "'"), "Pages");
  }

  TFauxConseilsSession Session;
  TFauxAffichageConseils Affichage;
  TPossede<TProprietes> Sac = CreerPossede<TProprietes>();
  std::vector<std::string> Messages;
};

}  // namespace

TEST_F(FicheImpConseilsSession, WithoutASessionOrItsCouncilsTheDialogIsNotOffered) {
  EXPECT_EQ(Dialogue(false)->MessageImpressionImpossible, TraduireOuCle("FicAffCoursGenantSessionMessage"));
  // The councils are kept and put back for the third case, which shows that the empty list alone
  // caused the second refusal.
  const auto conseils = Session.Conseils;
  Session.Conseils.clear();
  EXPECT_EQ(Dialogue()->MessageImpressionImpossible,
            TraduireOuCle("FicImpConseilsListeSessionEtConseilAucunConseilSession"));
  Session.Conseils = conseils;
  EXPECT_TRUE(Dialogue()->MessageImpressionImpossible.empty());
}

TEST_F(FicheImpConseilsSession, EachLayoutKeepsItsOwnOptionsInItsOwnBag) {
  // A saved teacher name format outside 6, 7 and 9 reads as 9.
  TPossede<TProprietes> convocation = CreerPossede<TProprietes>();
  // The bag is filled before the dialog is built, because 5 must be met as a saved value and not
  // as a choice made on screen.
  convocation->Modifier("U_LibelleProfesseur", ValeurPropEntier(5));
  Sac->Modifier("ConvocationConseil", ValeurPropProprietes(std::move(convocation)));
  auto d = Dialogue();
  d->show();
  ASSERT_EQ(d->Genre(), GenreListeConseil);
  EXPECT_EQ(d->height(), 740);
  EXPECT_FALSE(d->GroupBoxListeConseil->isHidden());
  (void)Rendu(*d, "impression-conseils-liste");
  // Leaves the list on a value other than its default, so that the switch to the table and back
  // can show whether the two layouts share it.
  QTest::mouseClick(d->RadioButtonDateLettree, Qt::LeftButton);
  EXPECT_FALSE(d->Options().DateChiffree);
  QTest::mouseClick(d->RBChoixImpTableau, Qt::LeftButton);
  ASSERT_EQ(d->Genre(), GenreTableauConseil);
  EXPECT_EQ(d->height(), 567);
  EXPECT_TRUE(d->Options().DateChiffree) << "the table's own default";
  // Index 2 stands for 3 presidents per page, the choices starting at 1.
  d->ComboBoxNbrePresidentParPage->setCurrentIndex(2);
  EXPECT_EQ(d->Options().PresidentsParPage, 3);
  QTest::mouseClick(d->RBChoixImpListe, Qt::LeftButton);
  EXPECT_FALSE(d->Options().DateChiffree) << "the list's date format back";
  EXPECT_FALSE(d->RadioButtonDateChiffree->Checked());
  QTest::mouseClick(d->RBChoixImpTableau, Qt::LeftButton);
  EXPECT_EQ(d->Options().PresidentsParPage, 3);
  EXPECT_EQ(d->ComboBoxNbrePresidentParPage->currentIndex(), 2);
  QTest::mouseClick(d->RBChoixImpConvoc, Qt::LeftButton);
  EXPECT_EQ(d->Options().FormatProfesseur, 9);
  EXPECT_TRUE(d->RBCivPrenomNom->Checked());
  d->QRVCLImprimante1->Pages()->SetActivePage(d->QRVCLImprimante1->Page(1));
  (void)Rendu(*d, "impression-conseils-convocation");
  // The options reach the bag when the dialog is destroyed, so the reads below must come after
  // this reset.
  d.reset();
  // Closed on the convocations: the layout and each layout's bag saved.
  EXPECT_EQ(Sac->LireEntier("GenreImpressionConseil", -1), GenreImpressionConvocationsConseil);
  EXPECT_EQ(Sac->LireEntier("TableauConseil.Card_NbrePresidentParPageConseil", 0), 3);
  // The fallback is true, so a missing key would fail here: only a saved false passes. The other
  // reads also use fallbacks that differ from the value expected.
  EXPECT_FALSE(Sac->LireBooleen("ListeConseil.Bool_DateChiffree", true));
  EXPECT_EQ(Sac->LireEntier("ConvocationConseil.U_LibelleProfesseur", 0), 9);
  EXPECT_TRUE(Sac->Existe("ColonnesConseil.ColListeConseilClasse.Rang"));
}

TEST_F(FicheImpConseilsSession, TheListPrintsItsColumnsAndGivesTheDisplayBackEvenWhenItFails) {
  // Sort, selection and current council get recognisable values, so that any the print borrows and
  // does not give back shows up below.
  Affichage.Tri = "4";
  Affichage.Selection = {2};
  Affichage.Courant = 2;
  {
    // An empty selection: the report refuses, the window stays open.
    auto d = Dialogue();
    d->show();
    VersPDF(*d);
    // The selection is emptied after the dialog is shown, then set to a council that does not
    // exist. The dialog works on the fixture's own display, so the change reaches it without a
    // rebuild.
    Affichage.Selection = {};
    QTest::mouseClick(d->QRVCLImprimante1->ChoixDonnee(0), Qt::LeftButton);
    Affichage.Selection = {7};  // past the councils: nothing chosen
    QTest::mouseClick(d->QRVCLImprimante1->BoutonImprimer(), Qt::LeftButton);
    EXPECT_NE(d->ModalResult, 1);
    ASSERT_FALSE(Messages.empty());
    EXPECT_EQ(Affichage.Tri, "4");
    // The display gets back exactly what it held, even the 7 that matches no council.
    EXPECT_EQ(Affichage.Selection, std::vector<std::int32_t>{7});
    EXPECT_EQ(Affichage.Courant, 2u);
    EXPECT_GE(Affichage.Tris, 1) << "sorted again after the borrowed sort";
  }
  // Council 2 alone is selected, yet Imprimer asks for all councils, so 6A must be printed as well
  // as 6B.
  Affichage.Selection = {2};
  auto d = Dialogue();
  d->show();
  const std::string pdf = Imprimer(*d);
  EXPECT_EQ(d->ModalResult, 1);
  Page1(pdf, "impression-conseils-liste-page1");
  const std::string texte = Texte(pdf);
  for (const char* t : {"6A", "6B", "M. PRES1 Jean", "Mme PRES2 Anne", "S101"})
    EXPECT_NE(texte.find(t), std::string::npos) << t << "\n" << texte;
  EXPECT_NE(texte.find(TraduireOuCle("FicImpConseilsListeSessionEtConseilListeDesConseils")), std::string::npos);
  EXPECT_EQ(Affichage.Tri, "4");
  EXPECT_EQ(Affichage.Selection, std::vector<std::int32_t>{2});
}

TEST_F(FicheImpConseilsSession, OneListPerTeacherStartsEachTeachersListOnAPageUnderHisName) {
  // Teacher 7 keeps only 6A while teacher 8 has both, so the two lists differ and 6A must appear
  // twice, once under each name.
  Session.Conseils[1].Professeurs = {8};
  auto d = Dialogue();
  d->show();
  QTest::mouseClick(d->CheckBoxUneListeParProf, Qt::LeftButton);
  ASSERT_TRUE(d->Options().UneListeParProf);
  const std::string pdf = Imprimer(*d);
  ASSERT_EQ(d->ModalResult, 1);
  ASSERT_EQ(Pages(pdf), "2");
  const std::string page1 = Texte(pdf, 1), page2 = Texte(pdf, 2);
  EXPECT_NE(page1.find(Session.NomProfesseur(7, 9)), std::string::npos) << page1;
  EXPECT_NE(page1.find("6A"), std::string::npos) << page1;
  EXPECT_EQ(page1.find("6B"), std::string::npos) << "6B has no course of teacher 7\n" << page1;
  EXPECT_NE(page2.find(Session.NomProfesseur(8, 9)), std::string::npos) << page2;
  EXPECT_NE(page2.find("6A"), std::string::npos) << page2;
  EXPECT_NE(page2.find("6B"), std::string::npos) << page2;
}

TEST_F(FicheImpConseilsSession, TheTableBandsItsPresidentsAndListsEveryCouncilOfADoubleBookedOne) {
  Session.Conseils.clear();
  // Eight presidents in one slot need two bands: 1 to 6 on the first page, then 7 and 8 on the
  // second.
  for (std::uint32_t p = 1; p <= 8; ++p) {
    Session.Conseils.push_back(ConseilEssai(p, "C" + std::to_string(p), lundi, 0, p));
    Session.Presidents[p] = {"", "PRES" + std::to_string(p), "", ""};
  }
  // President 2 at two councils of the same slot.
  Session.Conseils.push_back(ConseilEssai(9, "DOUBLE", lundi, 0, 2));
  auto d = Dialogue();
  d->show();
  QTest::mouseClick(d->RBChoixImpTableau, Qt::LeftButton);
  const std::string pdf = Imprimer(*d);
  ASSERT_EQ(d->ModalResult, 1) << (Messages.empty() ? "" : Messages.front());
  ASSERT_EQ(Pages(pdf), "2");
  Page1(pdf, "impression-conseils-tableau-page1");
  const std::string page1 = Texte(pdf, 1), page2 = Texte(pdf, 2);
  for (const char* t : {"PRES1", "PRES6", "C2", "DOUBLE", "C6"}) EXPECT_NE(page1.find(t), std::string::npos) << t << page1;
  EXPECT_EQ(page1.find("PRES7"), std::string::npos) << page1;
  for (const char* t : {"PRES7", "PRES8", "C7", "C8"}) EXPECT_NE(page2.find(t), std::string::npos) << t << page2;
  EXPECT_EQ(page2.find("PRES1"), std::string::npos) << page2;
  EXPECT_EQ(page2.find("Hors tableau"), std::string::npos) << "the cells past the presidents stay empty";
}

TEST_F(FicheImpConseilsSession, WithoutAPlacedCouncilTheTableSaysSoAndStaysOpen) {
  // A date of 0 marks a council not yet placed. The councils still exist, so the dialog opens and
  // the refusal comes only at printing.
  for (TConseilSessionImp& c : Session.Conseils) c.Date = 0;
  auto d = Dialogue();
  d->show();
  QTest::mouseClick(d->RBChoixImpTableau, Qt::LeftButton);
  (void)Imprimer(*d);
  EXPECT_NE(d->ModalResult, 1);
  EXPECT_TRUE(d->isVisible());
  // Imprimer deleted any earlier file, so its absence proves that this attempt wrote nothing.
  EXPECT_FALSE(fs::exists(Fichier));
  ASSERT_EQ(Messages.size(), 1u);
  EXPECT_EQ(Messages[0], TraduireOuCle("WinImpressionImpressionImpossible") + "|" +
                             TraduireOuCle("FicImpConseilsListeSessionEtConseilMsgConseilsNonPlaces"));
}

// A table of exactly two pages at 1.8 is laid out again at a smaller factor when one fits; one
// still of two pages at 1.0 prints at 1.8; three pages are never shrunk.
TEST_F(FicheImpConseilsSession, TheTableShrinksItsRowsOnlyToSaveItsSecondPage) {
  auto d = Dialogue();
  d->show();
  QTest::mouseClick(d->RBChoixImpTableau, Qt::LeftButton);
  // The target is chosen before measuring, since the page size the rows are fitted to comes with
  // it. This dialog only measures; it is not printed.
  VersPDF(*d);
  // The pages a session of n slots (one council each) takes at a factor, measured on the
  // dialog's own report and target.
  const auto session = [](std::int32_t n) {
    std::vector<TConseilSessionImp> c;
    for (std::int32_t i = 0; i < n; ++i)
      c.push_back(ConseilEssai(static_cast<std::uint32_t>(i + 1), "K" + std::to_string(i), lundi + i / 8,
                               static_cast<std::uint32_t>(i % 8), 1));
    return c;
  };
  TDonneesImpressionConseils donnees;
  donnees.Session = &Session;
  donnees.Affichage = &Affichage;
  // A reference into d, which the pages lambda uses again in the last loop, so d must stay alive
  // until the end of the test.
  TImprimableConseilsSession& imprimable = *d->Imprimable();
  imprimable.Options.PresidentsParPage = 6;
  // Replaces Session.Conseils as a side effect, so the councils must be set again before anything
  // is printed.
  const auto pages = [&](std::int32_t n, double facteur) {
    Session.Conseils = session(n);
    std::vector<TLigneTableauConseil> lignes;
    const std::int32_t r = ConstruireTableauConseils(*d->Rapport(), imprimable, Session.Conseils, donnees, facteur, lignes);
    // Rows divided by rows per page: 80 rows at 40 a page give 2. Integer division drops a
    // remainder, so the count relies on the rows filling whole pages; the max avoids a division by
    // zero.
    return r / std::max(1, imprimable.GetOptionsOldListe().NombreLignesParPage);
  };
  std::int32_t reduit = 0, deuxPages = 0, troisPages = 0;
  // Searches for the sizes instead of fixing them, since they depend on fonts and page metrics.
  // Zero means not found, which is unambiguous as n starts at 2, and the bound of 400 ends a
  // search that would not succeed.
  for (std::int32_t n = 2; n < 400 && (reduit == 0 || deuxPages == 0 || troisPages == 0); ++n) {
    const std::int32_t a18 = pages(n, 1.8);
    // The second measure runs only when 1.8 gives two pages. Here 1.0 brings the table down to one
    // page, so some smaller factor can save the second.
    if (a18 == 2 && reduit == 0 && pages(n, 1.0) == 1) reduit = n;
    if (a18 == 2 && deuxPages == 0 && pages(n, 1.0) == 2) deuxPages = n;
    if (a18 == 3 && troisPages == 0) troisPages = n;
  }
  ASSERT_TRUE(reduit != 0 && deuxPages != 0 && troisPages != 0);
  struct TCas {
    std::int32_t Creneaux;
    const char* Pages;
    bool Reduit;
  };
  for (const TCas& cas : {TCas{reduit, "1", true}, TCas{deuxPages, "2", false}, TCas{troisPages, "3", false}}) {
    SCOPED_TRACE(cas.Creneaux);
    // Set before each print because the last call to pages, in the search or in the previous case,
    // left its own councils in the session.
    Session.Conseils = session(cas.Creneaux);
    auto f = Dialogue();
    f->show();
    QTest::mouseClick(f->RBChoixImpTableau, Qt::LeftButton);
    const std::string pdf = Imprimer(*f);
    ASSERT_EQ(f->ModalResult, 1);
    EXPECT_EQ(Pages(pdf), cas.Pages);
    if (cas.Reduit) {
      // The limits sit half a step of 0.1 below 1.8 and 1.0, so they accept factors from 1.7 down
      // to 1.0 despite rounding in the repeated decimals.
      EXPECT_LT(f->DernierTableau().Facteur, 1.75);
      EXPECT_GE(f->DernierTableau().Facteur, 0.95);
      // The largest factor that fits: 0.1 more takes two pages.
      EXPECT_EQ(pages(cas.Creneaux, f->DernierTableau().Facteur + 0.1), 2);
    } else {
      EXPECT_DOUBLE_EQ(f->DernierTableau().Facteur, 1.8);
    }
  }
}

TEST_F(FicheImpConseilsSession, EachConvocationStartsAPageAndNamesEveryoneInvited) {
  // Both the president's number and the name on the council are cleared, so neither can bring the
  // section back on page 2.
  Session.Conseils[1].President = 0;
  Session.Conseils[1].Conseil.NomPresident.clear();
  // The council holds only the delegate's number; the name expected on page 1 comes from
  // Session.Eleves.
  Session.Conseils[0].Delegues = {31};
  Session.Eleves[31] = "DELEGUE Paul";
  auto d = Dialogue();
  d->show();
  QTest::mouseClick(d->RBChoixImpConvoc, Qt::LeftButton);
  const std::string pdf = Imprimer(*d);
  ASSERT_EQ(d->ModalResult, 1);
  ASSERT_EQ(Pages(pdf), "2");
  Page1(pdf, "impression-conseils-convocation-page1");
  const std::string page1 = Texte(pdf, 1), page2 = Texte(pdf, 2);
  // The same caption is required on page 1 and refused on page 2, so its absence there cannot come
  // from a wrong key or unreadable text.
  const std::string president = TraduireOuCle("FicImpConseilsListeSessionEtConseilPresident2Point");
  for (const std::string& t : {std::string("6A"), std::string("M. PRES1"), std::string("DELEGUE Paul"), president,
                               Session.NomProfesseur(7, 9), Session.NomProfesseur(8, 9)})
    EXPECT_NE(page1.find(t), std::string::npos) << t << "\n" << page1;
  EXPECT_NE(page2.find("6B"), std::string::npos) << page2;
  EXPECT_EQ(page2.find(president), std::string::npos) << "no president, no president section";
  // The second council was given no head teacher in SetUp, so that caption must be missing from
  // its page too.
  EXPECT_EQ(page2.find(TraduireOuCle("FicImpConseilsListeSessionEtConseilProfesseurPrincipal")), std::string::npos);
}

}  // namespace brevanor::test
