// Message boxes with options: the frame's layout, the delegate's operations, the entry functions
// and the skinned message procedure's boxes.
#include <QApplication>
#include <QTest>
#include <typeinfo>

#include "ui/kit/Commun.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/windows/MessagesOptions.h"

namespace brevanor {
namespace {

// Builds message boxes that carry options and checks their pixel geometry, their answers to the
// delegate and the values handed back to callers. The delegate's tests act through N() and read
// the resulting widgets through F(), on a confirmation box created for each test; the last test
// also shows it to read painted pixels. The entry functions' tests leave that box aside: they
// register an action for the next modal window, then make the blocking call, and the action clicks
// inside the box and closes it.
class MessagesOptionsTest : public KitTest {
 protected:
  void SetUp() override {
    // The base's setup comes first and its teardown last, so the box lives entirely within the
    // kit's setup.
    KitTest::SetUp();
    Boite.reset(TBVConfirmationNCheckBox::Creer(nullptr));
  }
  void TearDown() override {
    Boite.reset();
    KitTest::TearDown();
  }
  // N() and F() dereference without a check, so they hold only while Boite is set and its delegate
  // has a frame, never after Boite.reset().
  TBVCustomNCheckBox& N() { return *Boite->NCheckBox; }
  TFrameNCheckBox& F() { return *N().Cadre(); }
  // A long text that wraps over several lines.
  static QString Long(int mots) { return QString("mot ").repeated(mots).trimmed(); }
  std::unique_ptr<TBVConfirmationNCheckBox> Boite;
};

// Crosses from the widget to the options interface with dynamic_cast, so a box without options
// gives nullptr, where CommeNCheckBox() throws std::bad_cast.
TFrameNCheckBox* CadreOptions(QWidget* boite) {
  auto* avec = dynamic_cast<TAvecNCheckBox*>(boite);
  return avec ? avec->NCheckBox->Cadre() : nullptr;
}

TEST_F(MessagesOptionsTest, AnEmptyBoxIsAtItsMinimumHeightAndShowsNothingButItsButtons) {
  ASSERT_NE(N().Cadre(), nullptr);
  EXPECT_EQ(F().width(), 418);
  EXPECT_EQ(F().HauteurCadre(), 118);
  EXPECT_EQ(Boite->ClientHeight(), 118);
  EXPECT_EQ(Boite->ClientWidth(), 418);
  // isHidden() is asked because the box is not shown here: isVisible() would be false for each
  // child, even one laid out and ready to appear.
  for (QWidget* w : std::initializer_list<QWidget*>{F().FLabelTitreMessage, F().FLabelMessage, F().FLabelTitreQuestion,
                                                    F().FLabelMessageQuestion, F().FPanelCheckBox, F().FCheckBoxBas,
                                                    F().FScrollBar})
    EXPECT_TRUE(w->isHidden());
  EXPECT_EQ(Boite->Boutons(), BoutonBD(BVBYes) | BoutonBD(BVBNo));
}

// Margins of 15 on both sides leave a text 418 - 2 * 15 = 388 pixels.
TEST_F(MessagesOptionsTest, TextsStackFifteenApartAndTheBottomBoxSitsAtTheMinimumHeight) {
  N().SetMessage("Supprimer le cours ?");
  EXPECT_EQ(F().FLabelMessage->y(), 0);
  EXPECT_EQ(F().FLabelMessage->width(), 388);
  EXPECT_EQ(F().FLabelMessage->x(), 15);
  EXPECT_EQ(F().HauteurCadre(), 118);
  N().SetLibelleCheckBoxBas("Ne plus demander");
  // While the contents fit in the minimum height, the bottom box hangs from the frame's lower edge
  // with 4 pixels under it: a box 20 high would start at 118 - 20 - 4 = 94.
  EXPECT_EQ(F().FCheckBoxBas->y(), 118 - F().FCheckBoxBas->height() - 4);
  EXPECT_EQ(F().FCheckBoxBas->x(), 7);
  EXPECT_EQ(F().FCheckBoxBas->font().pixelSize(), PoliceKit("Arial", 9).pixelSize());
  N().SetTitreMessage("Cours");
  EXPECT_EQ(F().FLabelTitreMessage->y(), 0);
  EXPECT_TRUE(F().FLabelTitreMessage->font().bold());
  // The first text present starts at 0, so a title set later pushes the message down by its height
  // and the gap: a title 16 high puts the message at 31.
  EXPECT_EQ(F().FLabelMessage->y(), F().FLabelTitreMessage->height() + 15);
  // A long question pushes the bottom box down and the box grows with the frame.
  N().SetMessageQuestion(Long(120));
  const QWidget* q = F().FLabelMessageQuestion;
  EXPECT_EQ(F().FCheckBoxBas->y(), q->y() + q->height() + 15);
  // Past the minimum height the frame ends right at the bottom box's lower edge; the 4 pixels of
  // the minimum case no longer apply.
  EXPECT_EQ(F().HauteurCadre(), F().FCheckBoxBas->y() + F().FCheckBoxBas->height());
  EXPECT_EQ(Boite->ClientHeight(), F().HauteurCadre());
  EXPECT_EQ(N().GetMessageQuestion(), Long(120));
}

// The panel starts at 30 and keeps 15 at its right: 418 - 30 - 15 = 373. An indent is taken from
// the option's width, so the right edges stay aligned: level 2 gives x = 16 and a width of 357.
TEST_F(MessagesOptionsTest, OptionsStackUnderTheTextsAndALevelIndentsEightPixels) {
  N().SetMessage("Choisir");
  N().AjouterCheckBox("Premier", 0, "a", -1, true);
  N().AjouterCheckBox("Second, au niveau 2", 2, "b", -1, false);
  const QWidget* panneau = F().FPanelCheckBox;
  const QWidget* a = F().Controle("A");  // names compare without regard to case
  const QWidget* b = F().Controle("b");
  ASSERT_TRUE(a && b);
  EXPECT_FALSE(panneau->isHidden());
  EXPECT_EQ(panneau->x(), 30);
  // The panel is raised by 7, so only 8 pixels separate it from the message.
  EXPECT_EQ(panneau->y(), F().FLabelMessage->height() + 15 - 7);
  EXPECT_EQ(panneau->width(), 373);
  // A gap of 4 separates two options and 2 pixels close the panel: two options 20 high make 20 + 4
  // + 20 + 2 = 46.
  EXPECT_EQ(panneau->height(), a->height() + 4 + b->height() + 2);
  EXPECT_EQ(b->y(), a->height() + 4);
  EXPECT_EQ(a->x(), 0);
  EXPECT_EQ(a->width(), 373);
  EXPECT_EQ(b->x(), 16);
  EXPECT_EQ(b->width(), 373 - 16);
  EXPECT_TRUE(N().EstCoche("a"));
  EXPECT_FALSE(N().EstCoche("B"));
}

// SetLargeur() sets the width used for the layout, not that of the frame or the box. From 320 come
// 320 - 30 = 290 for the texts and the bottom box, and 320 - 45 = 275 for the options.
TEST_F(MessagesOptionsTest, ANarrowerWidthLaysTheContentsOutWhileTheBoxKeepsItsWidth) {
  N().SetMessage("Texte");
  N().SetLibelleCheckBoxBas("Case du bas");
  N().AjouterRadioButton("Option", 0, "o", -1, false);
  N().SetLargeur(320);
  EXPECT_EQ(N().GetLargeur(), 320);
  EXPECT_EQ(F().FLabelMessage->width(), 290);
  EXPECT_EQ(F().FCheckBoxBas->width(), 290);
  EXPECT_EQ(F().FPanelCheckBox->width(), 275);
  EXPECT_EQ(F().Controle("o")->width(), 275);
  EXPECT_EQ(F().FPanelMessages->width(), 320);
  EXPECT_EQ(F().width(), 418);
  EXPECT_EQ(Boite->ClientWidth(), 418);
}

// The frame and the box stop growing at 418. The bar's range is what exceeds it: a message panel
// 700 high would give 700 - 418 = 282.
TEST_F(MessagesOptionsTest, ContentsOverTheMaximumShowTheBarAndShrinkingHidesItAgain) {
  N().SetLargeur(320);
  N().SetMessage("Plusieurs options");
  for (int i = 0; i < 30; ++i) N().AjouterCheckBox(QString("Option %1").arg(i), 0, QString::number(i), -1, false);
  const TBVbsSkinScrollBar* barre = F().FScrollBar;
  ASSERT_FALSE(barre->isHidden());
  // The bar is placed from the layout width of 320, not from the box's 418.
  EXPECT_EQ(barre->x(), 320 - 18);
  EXPECT_EQ(barre->y(), 0);
  EXPECT_EQ(barre->width(), 19);
  EXPECT_EQ(barre->height(), 418);
  EXPECT_EQ(barre->Max(), F().FPanelMessages->height() - 418);
  EXPECT_GT(barre->Max(), 0);
  EXPECT_EQ(F().HauteurCadre(), 418);
  EXPECT_EQ(Boite->ClientHeight(), 418);
  // The texts become narrower by the bar's width + 2.
  EXPECT_EQ(F().FLabelMessage->width(), 290 - 21);
  EXPECT_EQ(F().FPanelMessages->width(), 320 - 21);
  // Scrolling moves the message panel up.
  F().FScrollBar->SetPosition(40);
  // The handler is called directly with the bar as its sender, so the check does not depend on
  // SetPosition() notifying by itself.
  F().FScrollBar->OnChange(F().FScrollBar);
  EXPECT_EQ(F().FPanelMessages->y(), -40);
  // The options are removed while the panel is still scrolled by 40. The offset must go back to 0
  // with the bar, or the top of the message would stay out of reach.
  for (int i = 0; i < 30; ++i) N().SupprimerCheckBox(QString::number(i));
  EXPECT_TRUE(barre->isHidden());
  EXPECT_TRUE(F().FPanelCheckBox->isHidden());
  EXPECT_TRUE(F().Controles().empty());
  EXPECT_EQ(F().FLabelMessage->width(), 290);
  EXPECT_EQ(F().FPanelMessages->y(), 0);
  EXPECT_EQ(Boite->ClientHeight(), 118);
}

// A rank of -1 or past the end appends; another rank inserts at that place. The list goes from
// deux to deux, trois, then un, deux, trois; "Sans nom" enters at 1 and the second "un" at the
// end.
TEST_F(MessagesOptionsTest, RanksNamesAndHiddenOptions) {
  N().AjouterCheckBox("Deux", 0, "deux", -1, false);
  N().AjouterCheckBox("Trois", 0, "trois", 99, false);
  N().AjouterCheckBox("Un", 0, "un", 0, true);
  N().AjouterCheckBox("Sans nom", 0, "", 1, false);
  N().AjouterCheckBox("Double", 0, "un", -1, false);
  std::vector<QString> noms;
  for (const auto& o : F().Controles()) noms.push_back(o.Nom);
  EXPECT_EQ(noms, (std::vector<QString>{"un", "Sans nom", "deux", "trois", "un"}));
  EXPECT_TRUE(N().EstCoche("UN"));  // the first of that name
  const int yTrois = F().Controle("trois")->y();
  N().SetVisible("deux", false);
  EXPECT_EQ(F().Controle("trois")->y(), yTrois);  // a hidden option keeps its slot
  // Visible ranks count from 1 and skip hidden options: un, Sans nom, trois, un. Ranks 0 and 5
  // therefore fall outside 1 to 4.
  EXPECT_EQ(N().NombreVisibles(), 4);
  EXPECT_EQ(N().NomVisible(2), "Sans nom");
  EXPECT_EQ(N().NomVisible(3), "trois");
  EXPECT_EQ(N().NomVisible(0), "");
  EXPECT_EQ(N().NomVisible(5), "");
  N().SupprimerRadioButton("un");  // removes the first "un", whatever its kind
  EXPECT_EQ(F().Controles().front().Nom, "Sans nom");
  // The "un" that remains is the unchecked one added last, so the same question now gets the
  // opposite answer.
  EXPECT_FALSE(N().EstCoche("un"));
}

// An operation that does not suit the option's kind is ignored, and reading then gives a neutral
// value: the check box keeps group 0 after being given 3, and the button stays unchecked. An
// unknown name reads as inactive and unchecked.
TEST_F(MessagesOptionsTest, StatesOfCheckBoxesRadioButtonsAndButtons) {
  int clics = 0;
  const TSurClicOption compter = [&](QWidget*) { ++clics; };
  N().AjouterCheckBox("Case", 0, "case", -1, false, compter);
  N().AjouterRadioButton("Radio", 1, "radio", -1, false);
  N().AjouterBouton("Bouton", "bouton", -1, compter);
  EXPECT_EQ(dynamic_cast<TBVbsSkinButton*>(F().Controle("bouton"))->GroupeAlignement(), gaJustifieGauche);
  EXPECT_TRUE(N().GetSurClic("case"));
  EXPECT_FALSE(N().GetSurClic("bouton"));
  N().SetCoche("case", true);
  EXPECT_TRUE(N().EstCoche("case"));
  // Setting the state from code runs the click handler too, so callers must expect it to be called
  // here.
  EXPECT_EQ(clics, 1);
  N().SetAllowGrayed("case", true);
  N().SetEtat("case", cbGrayed);
  EXPECT_EQ(N().GetEtat("case"), cbGrayed);
  N().SetGroupeIndex("radio", 3);
  N().SetGroupeIndex("case", 3);
  EXPECT_EQ(N().GetGroupeIndex("radio"), 3);
  EXPECT_EQ(N().GetGroupeIndex("case"), 0);
  N().SetCoche("bouton", true);
  EXPECT_FALSE(N().EstCoche("bouton"));
  EXPECT_EQ(N().GetEtat("bouton"), cbUnchecked);
  N().SetActif("bouton", false);
  EXPECT_FALSE(N().EstActif("bouton"));
  EXPECT_TRUE(N().EstActif("radio"));
  EXPECT_FALSE(N().EstActif("aucun"));
  EXPECT_FALSE(N().EstCoche("aucun"));
  N().SetCheckBoxBasCochee(true);
  EXPECT_TRUE(N().GetCheckBoxBasCochee());
  // Options are owned by the frame; a state change moves nothing.
  const int passes = F().PassesVerticales();
  N().SetCoche("radio", true);
  EXPECT_EQ(F().PassesVerticales(), passes);
}

// PassesVerticales() counts the vertical layouts, so an unchanged count shows that the same text
// and the width already in force were dropped before any layout.
TEST_F(MessagesOptionsTest, AnEqualTextRunsNoLayoutAndAMinimumOfZeroFitsTheContents) {
  N().SetMessage("Texte");
  const int passes = F().PassesVerticales();
  N().SetMessage("Texte");
  N().SetLargeur(418);
  EXPECT_EQ(F().PassesVerticales(), passes);
  N().SetHauteurMin(0);
  // The gap under the last text still counts when no minimum applies: a text 16 high gives a frame
  // of 31.
  EXPECT_EQ(F().HauteurCadre(), F().FLabelMessage->height() + 15);
  EXPECT_EQ(Boite->ClientHeight(), F().HauteurCadre());
}

// A delegate can lack a frame because its box has no options or because the box was destroyed
// first. In both cases writing is ignored and reading gives a neutral value, so callers need no
// test beforehand.
TEST_F(MessagesOptionsTest, ADelegateWithoutItsFrameOrBoxDoesNothing) {
  std::unique_ptr<TBVConfirmation> simple(TBVConfirmation::Creer(nullptr));
  TBVCustomNCheckBox sansCadre(simple.get());
  sansCadre.SetMessage("x");
  sansCadre.AjouterCheckBox("c", 0, "c", -1, true);
  EXPECT_EQ(sansCadre.GetMessage(), "");
  EXPECT_FALSE(sansCadre.EstCoche("c"));
  EXPECT_EQ(sansCadre.GetLargeur(), 0);
  EXPECT_THROW(CommeNCheckBox(simple.get()), std::bad_cast);
  // This second delegate on the fixture's box outlives it on purpose. Cadre() must become null
  // when the box dies, or the calls below would reach a destroyed frame.
  TBVCustomNCheckBox orphelin(Boite.get());
  Boite.reset();
  orphelin.SetTitreMessage("x");
  EXPECT_EQ(orphelin.GetTitreMessage(), "");
  EXPECT_EQ(orphelin.Cadre(), nullptr);
}

// Four classes are built here; the fifth is the fixture's box. Information, interne and
// confirmation make their title from their kind and the application's title, while the other two
// take the one given to Creer().
TEST_F(MessagesOptionsTest, TheFiveClassesAnswerTheInterfaceWithTheirTitles) {
  std::unique_ptr<TBVInformationNCheckBox> info(TBVInformationNCheckBox::Creer(nullptr));
  std::unique_ptr<TBVInterneNCheckBox> interne(TBVInterneNCheckBox::Creer(nullptr));
  std::unique_ptr<TBVMrFicheNCheckBox> fiche(TBVMrFicheNCheckBox::Creer(nullptr, "Fiche"));
  std::unique_ptr<TBVSkinBoiteDeDialogueNCheckBox> dialogue(
      TBVSkinBoiteDeDialogueNCheckBox::Creer(nullptr, nullptr, BoutonBD(BVBCancel) | BoutonBD(BVBOK), "Titre"));
  const std::string application = " - " + Kit->TitreApplicationMessage;
  EXPECT_EQ(info->Caption().toStdString(), "Information" + application);
  EXPECT_EQ(info->Boutons(), BoutonBD(BVBFermer));
  EXPECT_EQ(interne->Caption().toStdString(), "Interne" + application);
  EXPECT_EQ(Boite->Caption().toStdString(), "Confirmation" + application);
  EXPECT_EQ(fiche->Caption(), "Fiche");
  EXPECT_EQ(dialogue->Caption(), "Titre");
  for (QWidget* b : std::initializer_list<QWidget*>{info.get(), interne.get(), fiche.get(), dialogue.get()}) {
    CommeNCheckBox(b).SetMessage("Texte");
    EXPECT_EQ(CommeNCheckBox(b).GetMessage(), "Texte");
    EXPECT_NE(CadreOptions(b), nullptr);
  }
}

// No modal action is registered, since with the ask flag false no box may open. The kind decides
// the answer, not the buttons: MDBOk gives mrYes with kind 1 and mrOk with kind 3.
TEST_F(MessagesOptionsTest, NotAskedTheEntryFunctionsAnswerAtOnceAndChangeNothing) {
  bool coche = true;
  EXPECT_EQ(ConfirmationAvecCheckBox("m", "c", false, coche), mrYes);
  EXPECT_EQ(ConfirmationTitreAvecCheckBox("t", "m", "c", false, coche), mrYes);
  EXPECT_EQ(ConfirmationQuestionAvecCheckBox("t", "m", "tq", "q", "c", false, coche), mrYes);
  EXPECT_EQ(InformationAvecCheckBox("m", "c", false, coche), mrOk);
  EXPECT_EQ(ConfirmationVraiFaux("t", "m", "tq", "q", "v", "f", false, coche), mrYes);
  EXPECT_TRUE(coche);
  TypeTableauCheckBox table{};
  table[0].Coche = true;
  EXPECT_EQ(AfficherMessageNCheckBox("t", "m", table, 1, false, MDBOk, 3), mrOk);
  EXPECT_EQ(AfficherMessageNRadioButton("t", "m", table, 1, false, MDBOk, 1), mrYes);
  EXPECT_TRUE(table[0].Coche);
}

// The count is checked before the ask flag: the radio button calls pass false and still throw
// instead of answering at once.
TEST_F(MessagesOptionsTest, ATableCountOutsideZeroToTenIsRefusedBeforeAnyBox) {
  TypeTableauCheckBox table{};
  const auto fenetres = QApplication::topLevelWidgets().size();
  for (int nombre : {11, -1, 1000}) {
    EXPECT_THROW(AfficherMessageNCheckBox("t", "m", table, nombre, true, MDBOk, 2), std::out_of_range) << nombre;
    EXPECT_THROW(AfficherMessageNRadioButton("t", "m", table, nombre, false, MDBOk, 2), std::out_of_range) << nombre;
  }
  EXPECT_EQ(QApplication::topLevelWidgets().size(), fenetres);
}

// Options are named by their rank from 1, so "2" is table[1], Mardi. The action is registered
// first because the call returns only once the box is closed.
TEST_F(MessagesOptionsTest, ATableOfCheckBoxesIsShownAndItsStatesComeBackOnValidate) {
  TypeTableauCheckBox table{};
  table[0] = {"Lundi", {}, true};
  table[1] = {"Mardi", {}, false};
  table[2] = {"Mercredi", {}, false};
  QStringList boutons;
  QString titre;
  AgirSurProchaineFenetreModale([&](QWidget* w) {
    auto* d = dynamic_cast<TBVSkinBoiteDeDialogueNCheckBox*>(w);
    ASSERT_NE(d, nullptr);
    // A button the box lacks comes back null, so probing the three codes also shows that there is
    // no Fermer.
    for (int code : {BVBCancel, BVBOK, BVBFermer})
      if (d->Bouton(code)) boutons << d->Bouton(code)->Caption();
    titre = d->NCheckBox->GetTitreMessage();
    EXPECT_EQ(d->NCheckBox->NomVisible(3), "3");
    dynamic_cast<TBVCustomCBRB*>(CadreOptions(w)->Controle("2"))->Click();
    d->Bouton(BVBOK)->Cliquer();
  });
  EXPECT_EQ(AfficherMessageNCheckBox("Jours", "Cocher les jours", table, 3, true, MDBOk | MDBCancel, 2), mrOk);
  EXPECT_EQ(boutons, (QStringList{"&Annuler", "&Valider"}));
  EXPECT_EQ(titre, "Jours");
  EXPECT_TRUE(table[0].Coche);
  EXPECT_TRUE(table[1].Coche);
  EXPECT_FALSE(table[2].Coche);
}

// No leaves the table as it was although Remplacer was clicked. Fermer stands for the single OK:
// it answers mrOk and writes the choice back, with Garder cleared because the radio buttons
// exclude each other.
TEST_F(MessagesOptionsTest, RadioButtonsOfAConfirmationAndAnOkAloneShownAsClose) {
  TypeTableauCheckBox table{};
  table[0] = {"Garder", {}, true};
  table[1] = {"Remplacer", {}, false};
  AgirSurProchaineFenetreModale([&](QWidget* w) {
    EXPECT_NE(dynamic_cast<TBVConfirmationNCheckBox*>(w), nullptr);
    dynamic_cast<TBVCustomCBRB*>(CadreOptions(w)->Controle("2"))->Click();
    dynamic_cast<TBVCustomBoiteDeDialogue*>(w)->Bouton(BVBNo)->Cliquer();
  });
  EXPECT_EQ(AfficherMessageNRadioButton("", "Le fichier existe", table, 2, true, MDBYes | MDBNo, 1), mrNo);
  EXPECT_TRUE(table[0].Coche);  // not written back after No
  AgirSurProchaineFenetreModale([&](QWidget* w) {
    auto* d = dynamic_cast<TBVCustomBoiteDeDialogue*>(w);
    EXPECT_EQ(d->Boutons(), BoutonBD(BVBFermer));
    dynamic_cast<TBVCustomCBRB*>(CadreOptions(w)->Controle("2"))->Click();
    d->Bouton(BVBFermer)->Cliquer();
  });
  EXPECT_EQ(AfficherMessageNRadioButton("", "Le fichier existe", table, 2, true, MDBOk, 2), mrOk);
  EXPECT_FALSE(table[0].Coche);
  EXPECT_TRUE(table[1].Coche);
}

TEST_F(MessagesOptionsTest, TheBottomBoxComesBackAfterYesForConfirmationsAndAlwaysForAnInformation) {
  bool coche = false;
  auto cocherPuis = [](int code) {
    // The code is captured by value: the action runs after cocherPuis() has returned, when a
    // reference to its parameter would dangle.
    AgirSurProchaineFenetreModale([code](QWidget* w) {
      CadreOptions(w)->FCheckBoxBas->Click();
      dynamic_cast<TBVCustomBoiteDeDialogue*>(w)->Bouton(code)->Cliquer();
    });
  };
  cocherPuis(BVBNo);
  EXPECT_EQ(ConfirmationAvecCheckBox("Continuer ?", "Ne plus demander", true, coche), mrNo);
  EXPECT_FALSE(coche);
  cocherPuis(BVBYes);
  EXPECT_EQ(ConfirmationQuestionAvecCheckBox("T", "M", "TQ", "Q", "Ne plus demander", true, coche), mrYes);
  EXPECT_TRUE(coche);
  // coche enters as true and ticks the box, so this one click unticks it and false comes back,
  // even though the box is closed with Escape.
  AgirSurProchaineFenetreModale([](QWidget* w) {
    CadreOptions(w)->FCheckBoxBas->Click();
    QTest::keyClick(w->focusWidget() ? w->focusWidget() : w, Qt::Key_Escape);
  });
  EXPECT_EQ(InformationAvecCheckBox("Terminé", "Ne plus afficher", true, coche), mrOk);
  EXPECT_FALSE(coche);
}

// The starting value true checks VRAI. Clicking FAUX clears it, so reading VRAI after Yes gives
// false.
TEST_F(MessagesOptionsTest, TrueOrFalseReadsTheTrueRadioButtonAfterYes) {
  bool valeur = true;
  AgirSurProchaineFenetreModale([](QWidget* w) {
    TFrameNCheckBox* f = CadreOptions(w);
    EXPECT_TRUE(dynamic_cast<TBVCustomCBRB*>(f->Controle("VRAI"))->Checked());
    EXPECT_FALSE(dynamic_cast<TBVCustomCBRB*>(f->Controle("FAUX"))->Checked());
    dynamic_cast<TBVCustomCBRB*>(f->Controle("FAUX"))->Click();
    dynamic_cast<TBVCustomBoiteDeDialogue*>(w)->Bouton(BVBYes)->Cliquer();
  });
  EXPECT_EQ(ConfirmationVraiFaux("T", "M", "", "", "Oui", "Non", true, valeur), mrYes);
  EXPECT_FALSE(valeur);
}

// The kind decides the class and the title's place: kind 1 gives a confirmation with the title as
// a label in the frame, kind 2 a dialog with the title as its caption.
TEST_F(MessagesOptionsTest, TheSkinnedMessageProcedureLaysItsTextsOutInTheOptionsFrame) {
  CrochetAfficherMessage = &AfficherMessageSkin;
  QString titre, message, legende;
  AgirSurProchaineFenetreModale([&](QWidget* w) {
    EXPECT_NE(dynamic_cast<TBVConfirmationNCheckBox*>(w), nullptr);
    TFrameNCheckBox* f = CadreOptions(w);
    titre = f->FLabelTitreMessage->text();
    message = f->FLabelMessage->text();
    EXPECT_TRUE(f->Controles().empty());
    dynamic_cast<TBVCustomBoiteDeDialogue*>(w)->Bouton(BVBYes)->Cliquer();
  });
  // The doubled backslashes are C++ escapes: the text holds the mark \crlf\, which becomes one
  // line break in the label.
  EXPECT_EQ(AfficherMessage(true, "Ligne 1\\crlf\\Ligne 2", "Question", 1, MDBYes | MDBNo), mrYes);
  EXPECT_EQ(titre, "Question");
  EXPECT_EQ(message, "Ligne 1\nLigne 2");
  // Another kind: the plain dialog carries the title in its title bar.
  AgirSurProchaineFenetreModale([&](QWidget* w) {
    auto* d = dynamic_cast<TBVSkinBoiteDeDialogueNCheckBox*>(w);
    ASSERT_NE(d, nullptr);
    legende = d->Caption();
    EXPECT_EQ(d->NCheckBox->GetTitreMessage(), "");
    EXPECT_EQ(d->NCheckBox->GetMessage(), "<b>Texte</b>");
    d->Bouton(BVBCancel)->Cliquer();
  });
  EXPECT_EQ(AfficherMessage(true, "<b>Texte</b>", "Choix", 2, MDBOk | MDBCancel), mrCancel);
  EXPECT_EQ(legende, "Choix");
}

// The box is shown and its exposure awaited before pixels are read. At level 1 the option starts 8
// pixels in, which leaves bare panel to sample at x = 2.
TEST_F(MessagesOptionsTest, AShownBoxPaintsItsOptionsOverTheContentColour) {
  N().SetMessage("Texte");
  N().AjouterCheckBox("Cochée", 1, "c", -1, true);
  Boite->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(Boite.get()));
  auto* c = dynamic_cast<TBVCustomCBRB*>(F().Controle("c"));
  // The image covers FPanelMessages, so points of the option and of its panel are mapped to that
  // widget before being read.
  const QImage image = Rendu(*F().FPanelMessages, "options-case-cochee");
  const QPoint origine = c->mapTo(F().FPanelMessages, QPoint(0, 0));
  // The mark of the checked box and the panel's colour (the content panel's) beside the option.
  EXPECT_EQ(image.pixel(origine + QPoint(3 + 3, c->HautBoite() + 2 + 3)), VersQColor(c->CouleurCoche()).rgb());
  const QPoint marge = F().FPanelCheckBox->mapTo(F().FPanelMessages, QPoint(2, c->y() + 2));
  EXPECT_EQ(image.pixel(marge), VersQColor(Boite->PanneauContenu()->Color).rgb());
  Boite->hide();
}

}  // namespace
}  // namespace brevanor
