// The sessions and councils list built through its registration on a product base whose
// sessions are made by the orders, installed offscreen and painted: the sessions in name order
// with their name at the cell's left and their start date at its right, the creation row's
// invitation, the buttons off until a session is chosen, the extraction count; in
// consultation no button row. And the session dialog opened from the creation row: a name
// already used keeps it open with the user's entries, a free one creates the session.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <memory>

#include "kernel/Traduire.h"
#include "meetings/ui/councils/DialoguesPeriodesSession.h"
#include "meetings/ui/councils/FicheAffichageBilanSession.h"
#include "meetings/ui/councils/FicheChoixSessionConseil.h"
#include "meetings/ui/councils/FicheDupliquerSessionConseil.h"
#include "app/OutilsEtatMenus.h"
#include "app/application/menus/EtatMenusBase.h"
#include "model/councils/PeriodesSessionConseil.h"
#include "ui/kit/controls/Calendrier.h"
#include "meetings/ui/councils/FicheListeSessionsEtConseils.h"
#include "meetings/ui/councils/FicheSession.h"
#include "meetings/ui/councils/models/EssaiSessionsConseil.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/Commun.h"
#include "ui/kit/Kit.h"
#include "ui/kit/OutilsAffichages.h"
#include "ui/kit/Skin.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/kit/windows/Dialogues.h"

namespace brevanor::test {
namespace {

// Fixture shared by the list and the dialogs of the councils screens. The base class supplies the
// helpers that create sessions and councils, and Ouvrir is left to each test, because several of
// them open a dialog or a frame directly and need no list.
class FicheListeSessionsEtConseilsTest : public EssaiSessionsConseil {
 protected:
  void SetUp() override {
    EssaiSessionsConseil::SetUp();
    Kit = std::make_unique<TContexteKit>();
    InstallerApplicationKit(&Application);
    // The registration receives a function instead of the base itself, so Base is read when the
    // list asks for it.
    EnregistrerFicheListeSessionsEtConseils([this] { return Base; });
    Skin.SetSkinJeuxCouleurs(JeuCouleursPredefini(3));
  }
  // Widgets go first, then the registration, the application and the kit, and the base last, so
  // that nothing is destroyed while a form that was built on it still exists.
  void TearDown() override {
    Fiche.reset();
    Hote.reset();
    RetirerFichesConseils();
    // The kit was given the address of a fixture member, which dies with the fixture, so the
    // pointer is withdrawn here.
    InstallerApplicationKit(nullptr);
    Kit.reset();
    EssaiSessionsConseil::TearDown();
  }
  // Builds the form by its registered name, as the program would, and shows it in a host of fixed
  // size. Tests create their sessions and set Application.Consultation before calling it, since
  // the rows and the button row are checked right after opening.
  void Ouvrir() {
    Hote = std::make_unique<QWidget>();
    Hote->resize(520, 420);
    // The cast checks that the name gives the expected class; any other class leaves Fiche null
    // and the next line reports it.
    Fiche.reset(dynamic_cast<TFicheListeSessionsEtConseils*>(ConstruireFiche("TFicheListeSessionsEtConseils")));
    ASSERT_NE(Fiche, nullptr);
    Fiche->ListeSessions->SetBVSkinData(&Skin);
    Fiche->ListeConseils->SetBVSkinData(&Skin);
    Fiche->Installer(Hote.get(), 0);
    Hote->show();
  }
  TBVSkinListe& Liste() { return *Fiche->ListeSessions; }
  // Rectangle of a cell in the coordinates of Hote, which is the widget the tests paint. The
  // vertical extent comes from column 0 of the row and the horizontal one from the named column,
  // so columns are found by name wherever they stand. The inset of one pixel on each side keeps
  // the cell's borders out of the pixel measures.
  QRect Cellule(const char* colonne, int ligne) {
    const TRect rangee = Liste().RectangleDeCellule(0, ligne);
    const QRect r(Liste().XColonneNommee(colonne), rangee.Top, Liste().GetLargeurColonneNommee(colonne),
                  rangee.Hauteur());
    return r.translated(Liste().ListeInterne()->mapTo(Hote.get(), QPoint(0, 0))).adjusted(1, 1, -1, -1);
  }
  // The dark pixels' horizontal extent inside a rectangle (none: right edge, then left).
  static std::pair<int, int> Etendue(const QImage& image, const QRect& r, int seuil = 110) {
    // The right bound is exclusive, so the second value minus the first is the width: a single
    // dark pixel at x = 12 gives {12, 13}. With no dark pixel the start values remain; a rectangle
    // from 10 to 19 gives {20, 10}, a negative width that fails the width checks instead of
    // passing as an empty text.
    int g = r.right() + 1, d = r.left();
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x)
        if (qGray(image.pixel(x, y)) < seuil) {
          g = std::min(g, x);
          d = std::max(d, x + 1);
        }
    return {g, d};
  }

  std::unique_ptr<TContexteKit> Kit;
  TApplicationEssai Application;
  TBVbsSkinData Skin;
  // Declared before Fiche: members are destroyed in reverse order, so the form goes before its
  // host here too.
  std::unique_ptr<QWidget> Hote;
  std::unique_ptr<TFicheListeSessionsEtConseils> Fiche;
};

TEST_F(FicheListeSessionsEtConseilsTest, SessionsInNameOrderWithTheirCellsAndTheButtonsOffWithoutSession) {
  // Printemps is created before Hiver, so the order of creation is the reverse of the name order
  // and the row checks below can tell the two apart.
  const std::uint32_t p = Session("Printemps", Lundi + 7, Lundi + 11), h = Session("Hiver", Lundi, Lundi + 4);
  Ouvrir();
  // Row 0 is the header and row 1 the creation row, so the first session stands on row 2 and two
  // sessions make four rows.
  ASSERT_EQ(Liste().FixedRows(), 2);
  ASSERT_EQ(Liste().RowCount(), 2 + 2);
  EXPECT_EQ(Fiche->SessionDeLigne(2), h);
  EXPECT_EQ(Fiche->SessionDeLigne(3), p);
  EXPECT_FALSE(Fiche->BtnModifier->isEnabled());
  EXPECT_FALSE(Fiche->BtnDupliquer->isEnabled());
  EXPECT_FALSE(Fiche->BtnCreer->isEnabled());
  EXPECT_EQ(Fiche->LabelExtraction->text().toStdString(), "0 / 0");
  const QImage image = KitTest::Rendu(*Hote, "liste-sessions-conseils");
  const QFontMetrics m(Liste().ListeInterne()->font());
  const QRect nom = Cellule("1", 2);
  const auto [gn, dn] = Etendue(image, nom);
  // The ink of a text is not exactly as wide as its advance, which includes the blank at the
  // glyphs' sides, hence the tolerance of three pixels.
  EXPECT_NEAR(dn - gn, m.horizontalAdvance("Hiver"), 3);
  EXPECT_LT(gn - nom.left(), 8);
  const QRect debut = Cellule("2", 3);
  const auto [gd, dd] = Etendue(image, debut);
  EXPECT_NEAR(dd - gd, m.horizontalAdvance(QString::fromStdString(platform::FormaterDate("dd/mm/yy", Lundi + 7))), 3);
  EXPECT_LT(debut.right() - dd, 8);  // right-aligned
  // The creation row's invitation is written across the row.
  QRect creation = Cellule("1", 1);
  // The rectangle is stretched from column "1" to column "8" because the invitation is not
  // confined to one cell. The threshold of 140 on the next line also counts greys too light for
  // the default of 110.
  creation.setRight(Cellule("8", 1).right());
  const auto [gc, dc] = Etendue(image, creation, 140);
  EXPECT_GT(dc - gc, m.horizontalAdvance(QString::fromStdString(TraduireOuCle("FicListeSessionEtConseilnouvelleSession"))));

  // The choice is given straight to the model, without a click in the list; the refresh that
  // follows is what must bring the buttons and the councils title in line with it.
  Fiche->Modele().SelectionChangee({p});
  Fiche->Actualiser(0);
  EXPECT_TRUE(Fiche->BtnModifier->isEnabled());
  EXPECT_TRUE(Fiche->BtnDupliquer->isEnabled());
  EXPECT_EQ(Fiche->TitreConseils->Caption().toStdString(), "Printemps - " + TraduireOuCle("FicListeSessionEtConseilTitreListeConseils"));
}

TEST_F(FicheListeSessionsEtConseilsTest, BesideTheOpenBalanceTheSessionsTakeTheHeightAndTheChoiceGoesToIt) {
  const std::uint32_t p = Session("Printemps", Lundi + 7, Lundi + 11), h = Session("Hiver", Lundi, Lundi + 4);
  Ouvrir();
  const int tiers = Liste().height();
  // The list form is never handed this balance: it has to find it by itself. Its mere existence
  // changes both the layout and the place where a choice goes, and destroying it further down must
  // undo both.
  auto bilan = std::make_unique<TFicheAffichageBilanSession>(Base, &Services);
  Fiche->Disposer();
  EXPECT_GT(Liste().height(), 2 * tiers);
  TBVSkinListe& l = Liste();
  // Hiver comes last on purpose for what follows: it is still the selected row when the balance is
  // closed.
  for (const std::uint32_t s : {p, h}) {
    l.ViderSelection();
    // SelectionnerLigne counts from 1 after the fixed rows, while SessionDeLigne takes the row of
    // the grid. With two fixed rows, Printemps on row 3 is selected as 3 - 2 + 1 = 2.
    for (int r = l.FixedRows(); r < l.RowCount(); ++r)
      if (Fiche->SessionDeLigne(r) == s) l.SelectionnerLigne(r - l.FixedRows() + 1);
    ASSERT_TRUE(l.SurSelection);
    l.SurSelection(&l);
    EXPECT_EQ(bilan->Session(), s);
    // The councils list is left as it was while the balance is shown.
    EXPECT_EQ(Fiche->TitreConseils->Caption().toStdString(), TraduireOuCle("FicListeSessionEtConseilTitreListeConseils"));
  }
  bilan.reset();
  // The same selection is announced again with no balance left: now the councils title takes the
  // session's name and the list gives back the height, without a call to Disposer from here.
  l.SurSelection(&l);
  EXPECT_EQ(Fiche->TitreConseils->Caption().toStdString(), "Hiver - " + TraduireOuCle("FicListeSessionEtConseilTitreListeConseils"));
  EXPECT_LT(Liste().height(), 2 * tiers);
}

TEST_F(FicheListeSessionsEtConseilsTest, TheSessionGridShowsItsRowsAndHoursAndADragOfItsBottomLengthensIt) {
  TModeleDialogueSession modele(Base, &Services, 0);
  modele.ChoisirDebut(1);  // half-hour slots from 9:00 for two course hours: rows 2 to 6
  // F is the first row covered and E the row after the last, so 2 and 6 cover rows 2, 3, 4 and 5.
  // The colours below rely on this: row 5 is grey and row 6 white.
  ASSERT_EQ(std::make_pair(modele.F, modele.E), std::make_pair(2u, 6u));
  TFicheSession fiche;
  fiche.Configurer(&modele);
  fiche.show();
  TGrilleSessionConseil& g = *fiche.GrilleSession;
  using G = TGrilleSessionConseil;
  // Ten pixels inside the grid, past the strip of titles; with the middle of a row as the height,
  // a sample falls on the row's fill and not on its lines.
  const int x = G::LargeurBandeau + 10;
  const auto centre = [&](std::uint32_t ligne) { return g.YLigne(ligne) + G::HauteurLigne / 2; };
  const QColor gris(192, 192, 192), jaune(255, 255, 0), blanc(255, 255, 255);
  // Dark pixels of a text in a band of the image.
  const auto encre = [](const QImage& image, const QRect& r) {
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x2 = r.left(); x2 <= r.right(); ++x2) n += qGray(image.pixel(x2, y)) < 110 ? 1 : 0;
    return n;
  };
  QImage image = KitTest::Rendu(g, "fiche-session-grille");
  EXPECT_EQ(image.pixelColor(x, centre(1)), blanc);
  EXPECT_EQ(image.pixelColor(x, centre(2)), gris);
  EXPECT_EQ(image.pixelColor(x, centre(5)), gris);
  EXPECT_EQ(image.pixelColor(x, centre(6)), blanc);
  EXPECT_EQ(image.pixelColor(G::LargeurBandeau + G::LargeurGrille - 3, centre(4)), gris);
  // The strip is titled on the line of each course hour (every second row), not in between.
  EXPECT_GT(encre(image, QRect(0, g.YLigne(2) - 3, G::LargeurBandeau - 3, 6)), 5);
  EXPECT_EQ(encre(image, QRect(0, g.YLigne(3) - 2, G::LargeurBandeau - 3, 4)), 0);
  // The session's hours beside it: one per course hour and its end.
  const int xh = G::LargeurBandeau + G::LargeurGrille + 4;
  for (const std::uint32_t ligne : {2u, 4u, 6u})
    EXPECT_GT(encre(image, QRect(xh, g.YLigne(ligne) - 4, G::LargeurHeures, 8)), 5) << ligne;
  EXPECT_EQ(encre(image, QRect(xh, g.YLigne(8) - 4, G::LargeurHeures, 8)), 0);

  // The bottom handle dragged two course hours down: the rows it would add are yellow until the
  // release, then the session covers them and the dialog has their time editors.
  const QPoint depart = g.PanelFin().center();
  // A course hour is two rows, so two of them are four row heights, and the release must take E
  // from 6 to 10.
  const QPoint arrivee = depart + QPoint(0, 4 * G::HauteurLigne);
  QTest::mousePress(&g, Qt::LeftButton, {}, depart);
  QTest::mouseMove(&g, arrivee);
  image = KitTest::Rendu(g, "fiche-session-grille-glissement");
  EXPECT_EQ(image.pixelColor(x, centre(5)), gris);
  EXPECT_EQ(image.pixelColor(x, centre(7)), jaune);
  EXPECT_EQ(image.pixelColor(x, centre(9) - 2), jaune);
  EXPECT_EQ(image.pixelColor(x, centre(10)), blanc);
  // During the drag only the drawing changes; the model keeps its old end until the button is
  // released.
  EXPECT_EQ(modele.E, 6u);
  QTest::mouseRelease(&g, Qt::LeftButton, {}, arrivee);
  EXPECT_EQ(std::make_pair(modele.F, modele.E), std::make_pair(2u, 10u));
  // There is one entry of editors per covered row, 10 - 2 = 8, while the duration box counts
  // course hours, 8 / 2 = 4.
  EXPECT_EQ(fiche.Editeurs.size(), 8u);
  EXPECT_EQ(fiche.ComboDureeSession->currentText().toStdString(), "4");
  image = KitTest::Rendu(g, "fiche-session-grille-apres");
  EXPECT_EQ(image.pixelColor(x, centre(9)), gris);
  EXPECT_EQ(image.pixelColor(x, centre(10)), blanc);
  // The session dragged whole one course hour up starts at 8:00.
  QTest::mousePress(&g, Qt::LeftButton, {}, QPoint(x, centre(5)));
  // A press inside the session moves it whole: two rows up takes 2 and 10 to 0 and 8, so its
  // length stays at eight rows. No move event is sent, so the release position alone must be
  // enough.
  QTest::mouseRelease(&g, Qt::LeftButton, {}, QPoint(x, centre(5) - 2 * G::HauteurLigne));
  EXPECT_EQ(std::make_pair(modele.F, modele.E), std::make_pair(0u, 8u));
  EXPECT_EQ(fiche.ComboDebutSession->currentIndex(), 0);
  // Another button than the left one drags nothing.
  QTest::mousePress(&g, Qt::RightButton, {}, g.PanelFin().center());
  QTest::mouseRelease(&g, Qt::RightButton, {}, g.PanelFin().center() + QPoint(0, 40));
  EXPECT_EQ(modele.E, 8u);
}

TEST_F(FicheListeSessionsEtConseilsTest, InConsultationTheButtonRowIsHiddenAndNoCreationRow) {
  (void)Session("Hiver", Lundi, Lundi + 4);
  // Set before the opening, since the form must come up already without its buttons and its
  // creation row.
  Application.Consultation = true;
  Ouvrir();
  EXPECT_TRUE(Fiche->PanelBoutonSession->isHidden());
  EXPECT_EQ(Liste().FixedRows(), 1);
  EXPECT_EQ(Liste().ZoKOptions() & AvecCreation, 0);
  (void)KitTest::Rendu(*Hote, "liste-sessions-conseils-consultation");
}

TEST_F(FicheListeSessionsEtConseilsTest, TheDialogStaysOpenOnARefusedNameAndThenCreatesTheSession) {
  (void)Session("Hiver", Lundi, Lundi + 4);
  TServicesEssai services;
  int montrees = 0;
  // Held in a named std::function and captured by reference so that it can arm itself again for
  // the second showing of the dialog. The count of showings selects what it does.
  std::function<void(QWidget*)> agir = [&](QWidget* w) {
    auto* d = dynamic_cast<TBVCustomBoiteDeDialogue*>(w);
    ASSERT_NE(d, nullptr);
    auto* fiche = dynamic_cast<TFicheSession*>(d->Cadre());
    ASSERT_NE(fiche, nullptr);
    ++montrees;
    if (montrees == 1) {
      fiche->EditLibelleSessionConseil->setText("Hiver");
      fiche->DateEditDebut->SetDate(Lundi);
      fiche->DateEditFin->SetDate(Lundi + 4);
      const QImage image = KitTest::Rendu(*d, "dialogue-session-conseil");
      // The name is written in its editor, the time editors stand one slot a row below.
      const QRect nom(fiche->EditLibelleSessionConseil->mapTo(d, QPoint(0, 0)), fiche->EditLibelleSessionConseil->size());
      // The inset of two pixels keeps the editor's frame out of the measure, which must see the
      // text alone.
      const auto [g, dr] = Etendue(image, nom.adjusted(2, 2, -2, -2));
      EXPECT_GT(dr - g, 10);
      EXPECT_GT(fiche->Editeurs[1].first->mapTo(d, QPoint(0, 0)).y(), fiche->Editeurs[0].first->mapTo(d, QPoint(0, 0)).y());
      EXPECT_EQ(fiche->Editeurs.size(), 4u);
      EXPECT_TRUE(fiche->Btn2Places->Checked());
    } else {
      // Shown again as the user left it.
      EXPECT_EQ(fiche->EditLibelleSessionConseil->text().toStdString(), "Hiver");
      EXPECT_EQ(fiche->DateEditFin->Date(), Lundi + 4);
      fiche->EditLibelleSessionConseil->setText("Printemps");
    }
    // Armed before the click, because the refused name brings the dialog back as a consequence of
    // that click and the action must already be waiting. It is not armed on the second pass, where
    // the free name ends the exchange.
    if (montrees == 1) AgirSurProchaineFenetreModale(agir);
    d->Bouton(BVBOK)->Cliquer();
  };
  AgirSurProchaineFenetreModale(agir);
  services.Reponse = false;  // the missing times are left empty
  std::uint32_t cree = 0;
  ASSERT_TRUE(EditerSessionConseilParDialogue(Base, services, 0, 0, &cree));
  EXPECT_EQ(montrees, 2);
  ASSERT_FALSE(services.Messages.empty());
  // The refusal must be the first message recorded, ahead of anything said while the session is
  // created on the second pass.
  EXPECT_EQ(services.Messages[0], TraduireOuCle("FicRessoNomDejaDansListe"));
  EXPECT_EQ(TSessionConseil::GetLibelle(Base, cree), "Printemps");
}

TEST_F(FicheListeSessionsEtConseilsTest, TheChooserFrameShowsTheSessionsAndOffersEverybodyOnAListDisplay) {
  const std::uint32_t h = Session("Hiver", Lundi, Lundi + 4);
  (void)Session("Printemps", Lundi + 7, Lundi + 11);
  (void)EcrireSelectionSessions(Base, {h});
  TServicesEssai services;
  services.Groupe = "CONS", services.Onglet = "PROF", services.Affichage = "PLANNING";
  TFicheChoixSessionConseil cadre(Base, &services);
  cadre.DefinirTexteSession("Participants de la session");
  cadre.DefinirTexteTous("Tous les participants");
  cadre.resize(420, 44);
  cadre.show();
  ASSERT_EQ(cadre.ComboSession->count(), 2);
  EXPECT_EQ(cadre.ComboSession->currentIndex(), 0);
  // On a planning display everybody is not offered: the session's participants are shown.
  EXPECT_FALSE(cadre.RadioButtonTous->isEnabled());
  EXPECT_FALSE(cadre.RadioButtonTous->Checked());
  EXPECT_TRUE(cadre.RadioButtonSessionNumero->Checked());
  const QImage image = KitTest::Rendu(cadre, "choix-session-conseil");
  // The list 5 to the right of the session button, on the first row; everybody below.
  EXPECT_EQ(cadre.ComboSession->x(), cadre.RadioButtonSessionNumero->x() + cadre.RadioButtonSessionNumero->width() + 5);
  EXPECT_LE(cadre.ComboSession->width(), 200);
  EXPECT_EQ(cadre.RadioButtonTous->x(), 5);
  EXPECT_GT(cadre.RadioButtonTous->y(), cadre.RadioButtonSessionNumero->y());
  // The 20 pixels taken off at the right leave the list's drop-down arrow out, so that only the
  // text can make up the width.
  const QRect texte(cadre.ComboSession->geometry().adjusted(3, 3, -20, -3));
  const auto [g, d] = Etendue(image, texte);
  EXPECT_GT(d - g, 40) << "the chosen session's text";
}

TEST_F(FicheListeSessionsEtConseilsTest, ThePeriodsDialogChoosesTheSelectedPeriodAndTheClosingDateHidesNoDate) {
  TServicesEssai services;
  std::uint32_t choisie = 0;
  const std::uint32_t t1 = TPeriodeSessionConseil::Chercher(Base, TraduireOuCle("WinPeriodeSessionConseilTrimestre1"));
  AgirSurProchaineFenetreModale([&](QWidget* w) {
    auto* d = dynamic_cast<TBVCustomBoiteDeDialogue*>(w);
    auto* fiche = d != nullptr ? dynamic_cast<TFicheEditionPeriodesSession*>(d->Cadre()) : nullptr;
    ASSERT_NE(fiche, nullptr);
    TBVSkinListe& l = *fiche->ListePeriodesSession;
    // Nothing chosen yet: no validation.
    EXPECT_FALSE(d->Bouton(BVBOK)->isEnabled());
    // Stays at -1 when the period is not listed, which the assertion after the loop turns into a
    // clear failure before a row is selected.
    int ligne = -1;
    for (int r = l.FixedRows(); r < l.RowCount(); ++r)
      if (fiche->PeriodeDeLigne(r) == t1) ligne = r;
    ASSERT_GE(ligne, 0);
    l.SelectionnerLigne(ligne - l.FixedRows() + 1);
    if (l.SurSelection) l.SurSelection(&l);
    EXPECT_TRUE(d->Bouton(BVBOK)->isEnabled());
    (void)KitTest::Rendu(*d, "periodes-sessions-conseil");
    d->Bouton(BVBOK)->Cliquer();
  });
  ASSERT_TRUE(ChoisirPeriodeSessionConseil(Base, services, choisie));
  EXPECT_EQ(choisie, t1);

  double date = Lundi;
  AgirSurProchaineFenetreModale([&](QWidget* w) {
    auto* d = dynamic_cast<TBVCustomBoiteDeDialogue*>(w);
    auto* fiche = d != nullptr ? dynamic_cast<TFicheChoixDateClotureConseil*>(d->Cadre()) : nullptr;
    ASSERT_NE(fiche, nullptr);
    EXPECT_TRUE(fiche->BtnAucuneDate->isHidden()) << "a council without date cannot be given none";
    EXPECT_EQ(fiche->Calendrier->Date(), Lundi);
    (void)KitTest::Rendu(*d, "date-cloture-conseil");
    // Cancelling must make the call return false and leave the caller's date as it was, which is
    // checked after the call.
    d->Bouton(BVBCancel)->Cliquer();
  });
  EXPECT_FALSE(ChoisirDateClotureConseil(QPoint(5000, 5000), date, false, Grille.DebutAnnee, Grille.FinAnnee));
  EXPECT_EQ(date, Lundi);
}

TEST_F(FicheListeSessionsEtConseilsTest, TheDuplicationDialogForcesItsOptionsOnAnotherWeekdayAndCopies) {
  const std::uint32_t h = Session("Hiver", Lundi, Lundi + 4);
  TServicesEssai services;
  // On a read-only base no dialog opens.
  services.Consulte = true;
  // No action is armed for a modal window at this point, so the call has to return by itself.
  EXPECT_FALSE(DupliquerSessionAvecFiche(Base, services, h));
  services.Consulte = false;
  AgirSurProchaineFenetreModale([&](QWidget* w) {
    auto* d = dynamic_cast<TBVCustomBoiteDeDialogue*>(w);
    auto* fiche = d != nullptr ? dynamic_cast<TFicheDupliquerSessionConseil*>(d->Cadre()) : nullptr;
    ASSERT_NE(fiche, nullptr);
    EXPECT_FALSE(fiche->CBDepositionnerConseils->Checked());
    EXPECT_TRUE(fiche->CBDepositionnerConseils->isEnabled());
    // The session starts on a Monday, so a start eight days later changes the weekday. Setting the
    // date is enough to force the options: the box for unplacing the councils becomes ticked and
    // is disabled, so the user cannot untick it.
    fiche->SaisieDateDebutSession->SetDate(Lundi + 8);  // a Tuesday
    EXPECT_TRUE(fiche->CBSupprimerIndispos->Checked());
    EXPECT_TRUE(fiche->CBDepositionnerConseils->Checked());
    EXPECT_FALSE(fiche->CBDepositionnerConseils->isEnabled());
    const QImage image = KitTest::Rendu(*d, "dupliquer-session-conseil");
    const QRect explication(fiche->Label1->mapTo(d, QPoint(0, 0)), fiche->Label1->size());
    const auto [g, dr] = Etendue(image, explication);
    EXPECT_GT(dr - g, fiche->Label1->width() / 2) << "the explanation is written";
    EXPECT_FALSE(fiche->CBPermuterConseils->isEnabled() || fiche->LabelExpPermuterConseils->isEnabled());
    // Seven days later is a Monday again, so the tick that was forced is taken back and not kept
    // as if the user had chosen it.
    fiche->SaisieDateDebutSession->SetDate(Lundi + 7);
    EXPECT_FALSE(fiche->CBDepositionnerConseils->Checked());
    // Back on the session's weekday the rotation is offered; ticking it asks for it.
    EXPECT_TRUE(fiche->CBPermuterConseils->isEnabled() && fiche->LabelExpPermuterConseils->isEnabled());
    fiche->CBPermuterConseils->SetChecked(true);
    EXPECT_TRUE(fiche->CBPermuterConseils->Checked());
    (void)KitTest::Rendu(*d, "dupliquer-session-conseil-permuter");
    // The label's bottom edge is mapped to the dialog, so that it can be compared with the top of
    // the button, which has another parent.
    const int basExplication = fiche->LabelExpPermuterConseils->mapTo(d, QPoint(0, fiche->LabelExpPermuterConseils->height())).y();
    EXPECT_LE(basExplication, d->Bouton(BVBOK)->mapTo(d, QPoint(0, 0)).y()) << "the rotation's explanation is above the buttons";
    d->Bouton(BVBOK)->Cliquer();
  });
  ASSERT_TRUE(DupliquerSessionAvecFiche(Base, services, h));
  // The call only tells whether it succeeded; the number of the copy is read from the context of
  // the base.
  const std::uint32_t copie = ContexteSessionsConseil(Base).DerniereSessionDupliquee;
  ASSERT_NE(copie, 0u);
  // The expected name goes through the same cut at 20 characters, so the check holds whatever the
  // length of the translated prefix.
  EXPECT_EQ(TSessionConseil::GetLibelle(Base, copie), TexteCoupe(TraduireOuCle("FicDupliquerSessionConseilCopieDe") + " Hiver", 20));
  EXPECT_EQ(Article(copie).DateDebut, Lundi + 7);
}

// The program's menu state reads the current council session through what the list's
// registration installs, and reads nothing once the list is taken away.
TEST_F(FicheListeSessionsEtConseilsTest, TheMenuStateAsksTheCurrentSessionOfTheBase) {
  const std::uint32_t h = Session("Hiver", Lundi, Lundi + 4);
  (void)Conseil(h, PlaceConseilNonPlace, EC_NonPlace);
  // Gives the menu state a base that the test can choose; Lue is null until it is set below.
  struct TEtat : TEtatMenusSurBase<TEtatMenusEssai> {
    TNetBase* Lue = nullptr;
    TNetBase* BaseLue() const override { return Lue; }
  } etat;
  etat.Lue = Base;
  // A base alone is not enough: without a current session both answers are false, although an
  // unplaced council exists.
  EXPECT_FALSE(etat.SessionConseilCourante() || etat.ConseilsAPlacer());
  ContexteSessionsConseil(Base).SessionConseilCourante = h;
  EXPECT_TRUE(etat.SessionConseilCourante() && etat.ConseilsAPlacer());
  EXPECT_FALSE(etat.ConseilsSessionNonExtraits());
  // The current session is still set in the base here, so the false answers that follow can only
  // come from the registration being withdrawn. TearDown calls this function again, so a second
  // call must be harmless.
  RetirerFichesConseils();
  EXPECT_FALSE(etat.SessionConseilCourante() || etat.ConseilsAPlacer());
}

}  // namespace
}  // namespace brevanor::test
