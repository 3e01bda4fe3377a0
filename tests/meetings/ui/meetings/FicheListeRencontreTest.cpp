// The meeting list built through its registration on a product base whose meetings are made by
// the orders, installed offscreen and painted: the rows in the order of their starts, a not
// placed meeting last with its text centred and in blue, a failed one in red; selecting rows
// fills the meeting card's contents.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QFontMetrics>
#include <QImage>
#include <QMouseEvent>
#include <QLineEdit>
#include <QTest>
#include <algorithm>
#include <memory>

#include "core/objects/Format.h"
#include "meetings/parentmeetings/CalculateurRencontres.h"
#include "meetings/parentmeetings/RencontresSession.h"
#include "meetings/ui/meetings/models/EditionRencontres.h"
#include "meetings/ui/meetings/models/RaisonsEchecRencontre.h"
#include "kernel/Traduire.h"
#include "model/timetable/relations/ServicesRemplacement.h"
#include "meetings/ui/meetings/CommandesRencontres.h"
#include "app/application/menus/MenusModele.h"
#include "meetings/ui/meetings/FicheChoixSessionRencontre.h"
#include "meetings/ui/meetings/FicheListeRencontre.h"
#include "meetings/ui/meetings/FicheListeSessionRencontre.h"
#include "meetings/ui/meetings/FicheRencontre.h"
#include "meetings/ui/meetings/FicheRencontresNonPlacees.h"
#include "meetings/ui/meetings/FicheListesPersonnesRencontre.h"
#include "meetings/ui/meetings/FicheGrilleRencontre.h"
#include "meetings/ui/meetings/OngletsResponsable.h"
#include "model/courses/Eleves.h"
#include "model/people/RelationsRessourceEleve.h"
#include "ui/kit/displays/Composition.h"
#include "meetings/ui/meetings/FicheTableRencontre.h"
#include "ui/kit/controls/Titres.h"
#include "meetings/ui/meetings/LignesListeRencontres.h"
#include "model/forecast/LiensPrevision.h"
#include "model/meetings/RelationsRencontre.h"
#include "model/meetings/SallesProfesseursSession.h"
#include "model/people/Salles.h"
#include "model/administration/Civilites.h"
#include "model/administration/ResponsablesEleve.h"
#include "model/orders/ProceduresGenres.h"
#include "model/people/Responsables.h"
#include "meetings/ui/meetings/models/EssaiRencontres.h"
#include "meetings/ui/meetings/models/ListeSessionsRencontre.h"
#include "model/meetings/SelectionRencontres.h"
#include "print/lists/meetings/ImpressionsRencontresImp.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/Commun.h"
#include "ui/kit/Kit.h"
#include "ui/kit/OutilsAffichages.h"
#include "ui/kit/Skin.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/BoutonsPlats.h"
#include "ui/kit/controls/PagesSkin.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/parameters/FicheSaisieNombre.h"
#include "ui/kit/controls/Titres.h"
#include "ui/kit/lists/Cellules.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/kit/windows/Dialogues.h"
#include "ui/kit/windows/Messages.h"
#include "ui/kit/windows/Selec.h"
#include "ui/kit/windows/PlacementEcran.h"
#include "ui/coursedialogs/models/SelectionDialogue.h"
#include "ui/sheets/students/models/ServicesFichesEleves.h"
#include "meetings/ui/meetings/FramePrioriteRencontre.h"
#include "ui/kit/displays/Composition.h"
#include "ui/kit/displays/FichesListes.h"
#include "ui/resources/ModificationsListes.h"

namespace brevanor::test {
namespace {

// A fixture that builds a fresh kit context, application double and meeting-list display for each
// test. SetUp registers the display, Ouvrir builds it by its class name and installs it in an
// offscreen host, and Cellule and Encre then turn a column name and a grid row into pixels that
// can be checked. The card, the per-genre selections and some sort columns live outside the
// fixture, so tests that change them put them back themselves.
class FicheListeRencontreTest : public EssaiRencontres {
 protected:
  // The parent's SetUp runs first because it prepares the Base that the registration hands out.
  // The lambda keeps this and reads Base when a display is built, not when it is registered, so
  // the value in force at the time of Ouvrir is the one used.
  void SetUp() override {
    EssaiRencontres::SetUp();
    Kit = std::make_unique<TContexteKit>();
    InstallerApplicationKit(&Application);
    EnregistrerFicheListeRencontre([this] { return Base; });
    Skin.SetSkinJeuxCouleurs(JeuCouleursPredefini(3));
  }
  // Takes things down in the reverse order of their making: the display before the widget that
  // hosts it, the registration while the fixture its lambda points to still exists, then the
  // application and the kit context, and the parent's part last.
  void TearDown() override {
    Fiche.reset();
    Hote.reset();
    RetirerFicheListeRencontre();
    InstallerApplicationKit(nullptr);
    Kit.reset();
    EssaiRencontres::TearDown();
  }
  // Gives the test a new 860 by 300 host and a display made through the registration. Assigning
  // Hote destroys the previous host, so a test that opens twice detaches the first display before
  // calling this again.
  void Ouvrir(std::uint16_t options = 0) {
    Hote = std::make_unique<QWidget>();
    Hote->resize(860, 300);
    // The display is built by name, as the program does it, and the cast gives null when the name
    // is not registered or stands for another type; the next line then reports it.
    Fiche.reset(dynamic_cast<TFicheListeRencontre*>(ConstruireFiche("TFicheListeRencontre")));
    ASSERT_NE(Fiche, nullptr);
    Fiche->ListeRencontres->SetBVSkinData(&Skin);
    Fiche->Installer(Hote.get(), options);
    Hote->show();
  }
  // The rectangle of a cell in the host's coordinates, which are also those of an image painted
  // from the host. The line counts the header rows, so 0 is the first title row. One pixel is
  // taken off each side to leave the grid's lines out: a cell at x 100 and 50 wide gives 101 to
  // 148.
  QRect Cellule(const char* colonne, int ligne) {
    TBVSkinListe& l = *Fiche->ListeRencontres;
    // Column 0 serves for the row's top and height alone; the horizontal extent comes from the
    // column's name, so the tests hold whatever the order of the columns.
    const TRect rangee = l.RectangleDeCellule(0, ligne);
    const QRect r(l.XColonneNommee(colonne), rangee.Top, l.GetLargeurColonneNommee(colonne), rangee.Hauteur());
    return r.translated(l.ListeInterne()->mapTo(Hote.get(), QPoint(0, 0))).adjusted(1, 1, -1, -1);
  }
  // A mouse event at a point of a widget, with the button held but at the release.
  static void Souris(QWidget* w, QEvent::Type t, QPoint q, Qt::MouseButton b = Qt::LeftButton,
                     Qt::KeyboardModifiers m = {}) {
    // Qt reports the buttons still down apart from the one that caused the event. At a release
    // that button is no longer down, so the held set must be empty, or the widget would believe
    // the drag goes on.
    const Qt::MouseButtons tenus = t == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(b);
    QMouseEvent e(t, q, w->mapToGlobal(q), b, tenus, m);
    // sendEvent delivers the event before it returns, so the tests can look at the selection or
    // the ghost on the very next line.
    QApplication::sendEvent(w, &e);
  }
  // The pixels of the text (far from the background) inside a rectangle: their extent and
  // whether one of them is mostly blue or mostly red.
  struct TEncre {
    // Starting values for an empty result: Gauche lies beyond the images painted here and Droite
    // stays at -1. Tests that ask whether something is written therefore check that Droite is
    // above 0.
    int Gauche = 1 << 20, Droite = -1;
    bool Bleu = false, Rouge = false;
  };
  // Scans the rectangle and keeps the pixels whose grey is under 150. Pure blue has a grey of 39
  // and pure red 87 by Qt's weights, so coloured text counts as ink as black text does, while a
  // white ground does not.
  static TEncre Encre(const QImage& image, const QRect& r) {
    TEncre e;
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x) {
        const QColor c = image.pixelColor(x, y);
        if (qGray(c.rgb()) >= 150) continue;
        // Droite is one past the last inked column, so Droite minus Gauche is the width: ink from
        // x 10 to 12 gives 10 and 13, a width of 3.
        e.Gauche = std::min(e.Gauche, x), e.Droite = std::max(e.Droite, x + 1);
        // One clearly blue pixel is enough to set the mark. A glyph's edge half blended with
        // white, such as (128, 128, 255), has a grey of 147 and so widens the extent, but its red
        // of 128 keeps it from counting as blue.
        e.Bleu = e.Bleu || (c.blue() > 150 && c.red() < 90 && c.green() < 90);
        e.Rouge = e.Rouge || (c.red() > 150 && c.blue() < 90 && c.green() < 90);
      }
    return e;
  }

  std::unique_ptr<TContexteKit> Kit;
  TApplicationEssai Application;
  TBVbsSkinData Skin;
  std::unique_ptr<QWidget> Hote;
  // Declared after its host, so it would be destroyed before it even without TearDown, which
  // releases both in that order explicitly.
  std::unique_ptr<TFicheListeRencontre> Fiche;
};

// Three meetings of one teacher cover the three looks of a row: placed at 1030 minutes, failed but
// still holding its start of 1100, and without a place. They are created in the opposite order to
// the one expected, so the sort has to do the work.
TEST_F(FicheListeRencontreTest, TheRowsByStartTheUnplacedLastInBlueAndTheFailedInRed) {
  const std::uint32_t s = Session("Octobre");
  ChoisirSessionRencontre(Base, s);
  const std::uint32_t p = Ecole.Professeurs[0];
  const std::uint32_t nonPlacee = Rencontre(s, Ecole.Eleves[0], p);
  const std::uint32_t tard = Rencontre(s, Ecole.Eleves[1], p, 1100);
  const std::uint32_t tot = Rencontre(s, Ecole.Eleves[2], p, 1030);
  TResultatParCode* r = nullptr;
  // The failed state is set on a meeting that has a start, which shows that the failure alone does
  // not send a row to the end: it stays between the placed one and the one without a place.
  ASSERT_TRUE(ModifierRencontreNumero(Base, tard, "Etat", EtatRencontreEchec, &r, 0));
  // The orders hand their result back through the pointer and the test owns it. Deleting a null
  // pointer does nothing, so no check is needed when an order left none.
  delete r;
  // Set before the display opens, so the first fill already sorts on the start and the order can
  // be read without a click.
  ContexteRencontres(Base).ColonneTriRencontres = "ColDebutRencontre";
  Ouvrir();
  TBVSkinListe& l = *Fiche->ListeRencontres;
  // LigneRencontre turns a meeting's index, from 0, into its grid row below the titles. Index 3 is
  // one past the last of three meetings, so its row is the grid's whole row count: 5 with two
  // header rows.
  ASSERT_EQ(l.RowCount(), LigneRencontre(l, 3));
  const std::vector<std::uint32_t> ordre = ContexteRencontres(Base).LignesRencontres.RencontresTriees();
  EXPECT_EQ(ordre, (std::vector<std::uint32_t>{tot, tard, nonPlacee}));
  // The counter: the rows out of the session's meetings to place; one no longer extracted
  // leaves the list but still counts.
  EXPECT_EQ(l.LibelleExtraction.Libelle->text().toStdString(), "3 / 3");
  ASSERT_TRUE(MarquerRencontreExtraite(Base, nonPlacee, false));
  Fiche->Actualiser(0);
  EXPECT_EQ(l.LibelleExtraction.Libelle->text().toStdString(), "2 / 3");
  // The meeting is marked as extracted again and the list refreshed, since the checks further down
  // count on its row being the last of three.
  ASSERT_TRUE(MarquerRencontreExtraite(Base, nonPlacee, true));
  Fiche->Actualiser(0);
  ASSERT_EQ(l.RowCount(), LigneRencontre(l, 3));
  // The priority's hint gives both wishes.
  const TModeleListeRencontres& modele = Fiche->Modele();
  EXPECT_FALSE(modele.Hint(0, "ColVoeuProfesseur").empty());
  EXPECT_EQ(modele.Hint(0, "ColPrioriteRencontre"),
            Formater(TraduireOuCle("FicListeRencontreVoeuProfResp"),
                     {modele.Hint(0, "ColVoeuProfesseur"), modele.Hint(0, "ColVoeuEleve")}));
  // The guardians' hint: the civility, first names and name of each, joined by ", ".
  {
    TypeResponsablesEleve re;
    TResultatParCode* r2 = nullptr;
    // Row 0 is the meeting of the third student, the earliest one, so his are the guardians whose
    // hint is read below.
    ASSERT_NE(TResponsablesEleve::PourEleve(Base, Ecole.Eleves[2], &re), 0u);
    ASSERT_TRUE(ChercherCiviliteParLibelle(Base, "Mme"));
    // The number is that of the table's current row, so it must be read straight after the search
    // that placed the table on "Mme".
    const std::uint32_t madame = NumeroCourantTable(TableCivilite(Base));
    // The civility is given to the second guardian alone. The expected hint then shows both cases,
    // a name without civility and one with it: "père E2-1, Mme mère E2-1".
    ASSERT_TRUE(ModifierChampResponsableNumero(Base, re.Responsable2, "TOrdreModifierCiviliteResponsable", madame, &r2));
    for (const std::uint32_t g : {re.Responsable1, re.Responsable2})
      ASSERT_TRUE(CreerLien(GenreRelationRencontreResponsable, Base, tot, g, 0, &r2, 0));
    delete r2;
    Fiche->Actualiser(0);
    EXPECT_EQ(Fiche->Modele().Hint(0, "ColResponsable"), "père E2-1, Mme mère E2-1");
  }
  // The list's own short title; the long one with option 2. The fill runs under the waiting
  // window.
  EXPECT_EQ(Fiche->PanelTitreListeRencontre->Caption().toStdString(), TraduireOuCle("FicListeRencontreTitreCourt"));
  {
    std::vector<std::string> patiences;
    std::size_t lignesDansLaPatience = 0;
    TDialoguesDonnees& dialogues = DialoguesDonnees(Contexte);
    // Replaces the waiting window by a function that notes its title, runs the work at once and
    // then counts the model's rows. Finding three rows there proves that the fill took place
    // inside the work handed over, not before or after it.
    dialogues.ExecuterAvecPatience = [&](const std::string& titre, const std::function<void()>& travail) {
      patiences.push_back(titre);
      travail();
      lignesDansLaPatience = Fiche->Modele().Nombre();
    };
    Fiche->Installer(Hote.get(), 2);
    // The function refers to variables of this block, so it is taken away before they go out of
    // scope.
    dialogues.ExecuterAvecPatience = nullptr;
    EXPECT_EQ(patiences, (std::vector<std::string>{TraduireOuCle("FicListeRencontreTraitementEnCours")}));
    EXPECT_EQ(lignesDansLaPatience, 3u);
    EXPECT_EQ(Fiche->PanelTitreListeRencontre->Caption().toStdString(), TraduireOuCle("FicListeRencontreTitreLong"));
  }
  // The session chooser above the title, on the current session.
  ASSERT_NE(Fiche->ChoixSession, nullptr);
  EXPECT_TRUE(Fiche->ChoixSession->isVisible());
  EXPECT_LE(Fiche->ChoixSession->geometry().bottom(), Fiche->PanelTitreListeRencontre->geometry().top());
  ASSERT_EQ(Fiche->ChoixSession->ComboSession->count(), 1);
  EXPECT_EQ(Fiche->ChoixSession->ComboSession->currentIndex(), 0);

  // One picture of the host serves the checks of the normal colours. Cellule gives host
  // coordinates, so its rectangles index the image without another conversion.
  const QImage image = KitTest::Rendu(*Hote, "liste-rencontres");
  // Measured with the list's own font, so the expected width of the start follows the font in use;
  // 3 pixels are allowed for the edges of the glyphs.
  const QFontMetrics m(l.ListeInterne()->font());
  // The start right-aligned in black; the failed one's in red; the not placed text centred in blue.
  const QRect debut = Cellule("ColDebutRencontre", LigneRencontre(l, 0));
  const TEncre e1 = Encre(image, debut);
  EXPECT_NEAR(e1.Droite - e1.Gauche, m.horizontalAdvance(QString::fromStdString(TexteMinutes(1030))), 3);
  // The text ends less than 8 pixels from the cell's right edge, which tells right alignment from
  // centring in a column wider than the text.
  EXPECT_LT(debut.right() - e1.Droite, 8);
  EXPECT_FALSE(e1.Bleu || e1.Rouge);
  EXPECT_TRUE(Encre(image, Cellule("ColNomProfesseur", LigneRencontre(l, 1))).Rouge);
  // The failed row's red: pure, darker in the colour-blind mode.
  const auto rougeLePlusVif = [&](const QImage& i) {
    int plus = 0;
    // Looks for the brightest red among the pixels with little green and blue. Glyph edges blended
    // with a light ground have more of both and are passed over, and black pixels count as 0, so
    // the result is the colour of the text itself, or 0 when there is no red.
    const QRect q = Cellule("ColNomProfesseur", LigneRencontre(l, 1));
    for (int y = q.top(); y <= q.bottom(); ++y)
      for (int x = q.left(); x <= q.right(); ++x)
        if (const QColor c = i.pixelColor(x, y); c.green() < 60 && c.blue() < 60) plus = std::max(plus, c.red());
    return plus;
  };
  EXPECT_EQ(rougeLePlusVif(image), 255);
  Kit->ModeDaltonien = true;
  // The host is painted again because the first image was made before the mode changed. The same
  // cell must then give a red of 153 in place of 255.
  EXPECT_EQ(rougeLePlusVif(KitTest::Rendu(*Hote, "liste-rencontres-daltonien")), 153);
  Kit->ModeDaltonien = false;
  const QRect aucune = Cellule("ColDebutRencontre", LigneRencontre(l, 2));
  const TEncre e3 = Encre(image, aucune);
  EXPECT_TRUE(e3.Bleu);
  // The middle of the ink is compared with the middle of the cell, with 3 pixels of tolerance. A
  // text set against either side of a column clearly wider than it would miss by more.
  EXPECT_NEAR((e3.Gauche + e3.Droite) / 2.0, aucune.center().x(), 3) << "centred";

  // Selecting two rows fills the card and the meetings selected.
  l.SelectionnerLigne(1);
  // The selection counts the data rows from 1, without the titles, unlike the grid rows given to
  // Cellule. Rows 1 and 3 are here the placed meeting and the one without a place.
  l.SelectionnerLigne(3);
  // The test calls the selection handler itself after choosing the rows, and it is this call that
  // fills the card's contents. The guard avoids calling a handler that has not been set.
  if (l.SurSelection) l.SurSelection(&l);
  EXPECT_EQ(ContexteRencontres(Base).ContenuFicheRencontre.Rencontres().size(), 2u);
  // Both selected meetings are with the same teacher, so the contents hold him once with a count
  // of 2, and not as two entries.
  EXPECT_EQ(ContexteRencontres(Base).ContenuFicheRencontre.Nombre(1, p), 2u);
  EXPECT_EQ(SelectionRencontres(Base).size(), 2u);
  // The card shows them: the title, the teacher once with 2, both students.
  ASSERT_TRUE(FicheRencontreExisteProgramme());
  TFicheRencontre& carte = FicheRencontreProgramme();
  EXPECT_TRUE(carte.isVisible());
  EXPECT_EQ(carte.Titre, "2 " + TraduireOuCle("FicRubriqueRencontreRencontres"));
  const auto& lignes = carte.Lignes();
  // The lines are indexed just below, so a shorter list must stop the test here.
  ASSERT_GE(lignes.size(), 4u);
  EXPECT_EQ(lignes[0].Texte, TraduireOuCle("FicRubriqueRencontreMatieres"));
  bool professeur = false;
  for (const auto& ligne : lignes) professeur = professeur || (!ligne.EnTete && ligne.Nombre == "2");
  EXPECT_TRUE(professeur) << "the teacher of both meetings counted twice";
  const QImage dessin = KitTest::Rendu(carte, "fiche-rencontre");
  int encre = 0;  // the lists' texts across the card's middle band
  // Counts darker pixels in a band 15 rows high around the middle of the card, 8 pixels in from
  // both sides, so that the border and the title do not pass for the lists' texts.
  for (int y = carte.height() / 2 - 7; y <= carte.height() / 2 + 7; ++y)
    for (int x = 8; x < carte.width() - 8; ++x) encre += qGray(dessin.pixel(x, y)) < 200 ? 1 : 0;
  EXPECT_GT(encre, 5) << "painted";
  // Its close button sits at the top right, drawn, and hides it.
  const QRect fermer = carte.BoutonFermer->geometry();
  EXPECT_TRUE(carte.BoutonFermer->isVisible());
  EXPECT_GE(fermer.left(), carte.width() - fermer.width() - 6);
  EXPECT_LE(fermer.top(), 6);
  int croix = 0;
  // Whatever differs from the pale yellow (255, 255, 238) within the button's rectangle counts as
  // part of the cross. The rectangle is taken in the card's coordinates, those of the image.
  for (int x = fermer.left(); x < fermer.left() + fermer.width(); ++x)
    for (int y = fermer.top(); y < fermer.top() + fermer.height(); ++y)
      if (dessin.pixelColor(x, y) != QColor(255, 255, 238)) ++croix;
  EXPECT_GT(croix, 10) << "the cross is drawn";
  // Here the point is relative to the button itself, unlike the rectangle used for the image.
  QTest::mouseClick(carte.BoutonFermer, Qt::LeftButton, {}, QPoint(fermer.width() / 2, fermer.height() / 2));
  EXPECT_FALSE(carte.isVisible());
  // Shown again so that the program's own hiding function has a visible card to act on.
  carte.show();
  MasquerFicheRencontreProgramme();
  EXPECT_FALSE(carte.isVisible());

  // A click on the students' title sorts on that column and keeps it; one on a row does not.
  QWidget* interne = l.ListeInterne();
  // Cellule answers in host coordinates while the click wants those of the inner widget, so the
  // centre is mapped back. The row is tried before the title, so the sort column is still the
  // start when it is checked.
  QTest::mouseClick(interne, Qt::LeftButton, {}, interne->mapFrom(Hote.get(), Cellule("ColNomEleve", LigneRencontre(l, 1)).center()));
  EXPECT_EQ(ContexteRencontres(Base).ColonneTriRencontres, "ColDebutRencontre");
  QTest::mouseClick(interne, Qt::LeftButton, {}, interne->mapFrom(Hote.get(), Cellule("ColNomEleve", 0).center()));
  EXPECT_EQ(ContexteRencontres(Base).ColonneTriRencontres, "ColNomEleve");
  // The students were given to the meetings in the reverse order of the starts, so sorting by
  // student turns the list exactly around; a list left as it was would fail.
  EXPECT_EQ(ContexteRencontres(Base).LignesRencontres.RencontresTriees(),
            (std::vector<std::uint32_t>{nonPlacee, tard, tot}));
  EXPECT_EQ(l.RowCount(), LigneRencontre(l, 3));
}

// Two header rows: a one-row text is drawn across both; the teacher's upper text spans his
// name and wish columns above their own lower texts. A row dragged out carries the first
// selected meeting's teacher, then each of its guardians.
TEST_F(FicheListeRencontreTest, TwoHeaderRowsJoinTheirCellsAndADraggedRowNamesItsTeacherAndGuardians) {
  const std::uint32_t s = Session("Octobre");
  ChoisirSessionRencontre(Base, s);
  TypeResponsablesEleve re;
  // Returns the student and fills re with his guardians; 0 means that no student has two, which
  // the next line rules out.
  const std::uint32_t eleve = EleveAvecDeuxResponsables(re);
  ASSERT_NE(eleve, 0u);
  const std::uint32_t p = Ecole.Professeurs[0];
  (void)Rencontre(s, Ecole.Eleves[0], Ecole.Professeurs[1], 1000);
  // This meeting starts at 17h10, after another teacher's at 16h40, so it is on the second row. A
  // ghost built from the first row, and not from the meeting dragged, would name the wrong
  // teacher.
  const std::uint32_t m = Rencontre(s, eleve, p, 1030);
  TResultatParCode* r = nullptr;
  // The guardians are linked in this order, the meeting being the first end of the link. Without
  // the links the ghost would have the teacher's name alone.
  ASSERT_TRUE(CreerLien(GenreRelationRencontreResponsable, Base, m, re.Responsable1, 0, &r, 0));
  ASSERT_TRUE(CreerLien(GenreRelationRencontreResponsable, Base, m, re.Responsable2, 0, &r, 0));
  delete r;
  ContexteRencontres(Base).ColonneTriRencontres = "ColDebutRencontre";
  Ouvrir();
  TBVSkinListe& l = *Fiche->ListeRencontres;
  ASSERT_EQ(l.FixedRows(), 2);
  ASSERT_EQ(l.RowCount(), LigneRencontre(l, 2));
  const QImage image = KitTest::Rendu(*Hote, "liste-rencontres-en-tetes");
  const auto encre = [&](const char* colonne, int rangee) {
    // Cellule has already removed one pixel from each side and this removes another, so the lines
    // around the titles cannot pass for ink.
    return Encre(image, Cellule(colonne, rangee).adjusted(1, 1, -1, -1));
  };
  // A text centred on the boundary between the two header rows leaves ink in the upper cell and in
  // the lower one. Written in one row alone, it would leave the other with Droite at -1.
  for (const char* c : {"ColDebutRencontre", "ColNomEleve"})
    EXPECT_TRUE(encre(c, 0).Droite > 0 && encre(c, 1).Droite > 0) << c << ": one text across both rows";
  // The teacher's and the guardians' upper texts centred over their name and wish columns.
  for (const auto& [nom, voeu] : {std::pair{"ColNomProfesseur", "ColVoeuProfesseur"}, std::pair{"ColResponsable", "ColVoeuEleve"}}) {
    // The two cells are joined before measuring, since the text may cross the line between them
    // and its middle has to be compared with that of the pair, not of one column.
    const QRect joint = Cellule(nom, 0).united(Cellule(voeu, 0)).adjusted(1, 1, -1, -1);
    const TEncre e = Encre(image, joint);
    ASSERT_GT(e.Droite, 0) << nom;
    EXPECT_NEAR((e.Gauche + e.Droite) / 2.0, joint.center().x(), 3) << nom;
  }
  for (const char* c : {"ColNomProfesseur", "ColVoeuProfesseur", "ColResponsable", "ColVoeuEleve"})
    EXPECT_GT(encre(c, 1).Droite, 0) << c << ": its own lower text";
  const TTitreRencontre haut = TitreColonneRencontre("ColVoeuProfesseur", 0, false);
  EXPECT_STREQ(haut.Cle, "FicListeRencontreProfesseur");
  // Asked on the wish column, the upper title answers that it begins one column earlier, on the
  // name column: this is how both cells come to share one text.
  EXPECT_EQ(haut.Avant, 1);
  // The lower row has its own text, and the last argument, true here, selects among its variants.
  EXPECT_STREQ(TitreColonneRencontre("ColVoeuProfesseur", 1, true).Cle, "FicAffListeRencontreDes");

  // The drag of the meeting's row: pressed, it becomes the selection; moved, its ghost shows.
  QWidget* interne = l.ListeInterne();
  // The row is found from the meeting's position in the sorted lines, so the test does not assume
  // where the sort has put it.
  const auto rang = static_cast<std::size_t>(ContexteRencontres(Base).LignesRencontres.Position(m));
  const QPoint point = interne->mapFrom(Hote.get(), Cellule("ColNomEleve", LigneRencontre(l, rang)).center());
  const auto souris = [&](QEvent::Type t, QPoint q) {
    const Qt::MouseButtons tenus = t == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(t, q, interne->mapToGlobal(q), Qt::LeftButton, tenus, {});
    QApplication::sendEvent(interne, &e);
  };
  // The press is sent on a row that is not yet selected; the selection must follow it, because the
  // ghost's text is made from the selected meetings.
  souris(QEvent::MouseButtonPress, point);
  souris(QEvent::MouseMove, point + QPoint(0, 10));
  EXPECT_EQ(SelectionRencontres(Base), std::vector<std::uint32_t>{m});
  ASSERT_NE(Kit->FantomeCourant, nullptr);
  // The text is copied while the button is held: after the release the kit has no current ghost to
  // read it from.
  const std::string fantome = Kit->FantomeCourant->Texte.toStdString();
  // Searching backwards from position 0 can match at the start alone, so a result of 0 means that
  // the text begins with the teacher's name.
  EXPECT_EQ(fantome.rfind(NomProfesseurRencontre(Base, p, 7), 0), 0u) << fantome;
  for (const std::uint32_t g : {re.Responsable1, re.Responsable2})
    EXPECT_NE(fantome.find(" - " + CiviliteNomResponsable(Base, g)), std::string::npos) << fantome;
  // Released at the point where it was pressed, within the list. The reading of the record below
  // shows that the drag changed nothing in the base.
  souris(QEvent::MouseButtonRelease, point);
  EXPECT_EQ(Kit->FantomeCourant, nullptr);
  TypeRencontre gardee;
  EXPECT_TRUE(TRencontre::LireArticle(Base, m, gardee)) << "released inside: kept";
  // Without a meeting there is no teacher to name, and the ghost's text is empty.
  EXPECT_EQ(TexteFantomeRencontre(Base, {}), "");
}

// Rows are selected together with Ctrl; a right press on a title with a hint shows that hint
// in a bubble until the button is released, a title without one shows none.
TEST_F(FicheListeRencontreTest, RowsAreSelectedTogetherAndARightPressOnATitleShowsItsHint) {
  const std::uint32_t s = Session("Octobre");
  ChoisirSessionRencontre(Base, s);
  const std::uint32_t tot = Rencontre(s, Ecole.Eleves[0], Ecole.Professeurs[0], 1000);
  const std::uint32_t tard = Rencontre(s, Ecole.Eleves[1], Ecole.Professeurs[1], 1030);
  ContexteRencontres(Base).ColonneTriRencontres = "ColDebutRencontre";
  Ouvrir();
  TBVSkinListe& l = *Fiche->ListeRencontres;
  QWidget* interne = l.ListeInterne();
  const auto point = [&](const char* colonne, int ligne) {
    return interne->mapFrom(Hote.get(), Cellule(colonne, ligne).center());
  };
  // The plain click leaves one row selected and the next one, with Ctrl, adds to it. Without the
  // modifier the second click would replace the first row.
  QTest::mouseClick(interne, Qt::LeftButton, {}, point("ColNomEleve", LigneRencontre(l, 0)));
  QTest::mouseClick(interne, Qt::LeftButton, Qt::ControlModifier, point("ColNomEleve", LigneRencontre(l, 1)));
  std::vector<std::uint32_t> choisies = SelectionRencontres(Base);
  // Sorted so that the check does not depend on the order in which the rows were chosen.
  std::ranges::sort(choisies);
  EXPECT_EQ(choisies, (std::vector<std::uint32_t>{tot, tard}));
  EXPECT_EQ(ContexteRencontres(Base).ContenuFicheRencontre.Rencontres().size(), 2u);
  // The same choice must reach three places: the meetings' selection, the card's contents and the
  // selection the program keeps for the genre.
  EXPECT_EQ(SelectionsParGenre()[GenreRencontres].Selection.Nombre(), 2u) << "the meetings genre's selection";
  // The selection brought up the program's card; it is put away because it does not belong to this
  // test's display and would outlive it.
  MasquerFicheRencontreProgramme();

  // A title to press with the right button: its column, its header row (0 the upper one, 1 the
  // lower one) and the text expected in the bubble.
  struct Cas {
    const char* Colonne;
    int Rangee;
    const char* Cle;  // none: no bubble
  };
  const Cas cas[] = {
      {"ColPrioriteRencontre", 0, "FicListeRencontreHintPriorite"},
      {"ColVoeuProfesseur", 1, "FicListeRencontreHintDesProf"},
      {"ColVoeuEleve", 1, "FicListeRencontreHintDesResp"},
      {"ColNomEleve", 0, nullptr},
  };
  for (const Cas& c : cas) {
    const QPoint q = point(c.Colonne, c.Rangee);
    Souris(interne, QEvent::MouseButtonPress, q, Qt::RightButton);
    if (c.Cle == nullptr) {
      // The press is checked before the release, so a bubble that came up and went away again
      // could not go unnoticed.
      EXPECT_EQ(Kit->FantomeCourant, nullptr) << c.Colonne;
    } else {
      ASSERT_NE(Kit->FantomeCourant, nullptr) << c.Colonne;
      EXPECT_EQ(Kit->FantomeCourant->Texte.toStdString(), TraduireOuCle(c.Cle));
      EXPECT_TRUE(Kit->FantomeCourant->isVisible());
    }
    Souris(interne, QEvent::MouseButtonRelease, q, Qt::RightButton);
    EXPECT_EQ(Kit->FantomeCourant, nullptr) << c.Colonne << ": released, the bubble goes";
  }
  // The presses fell on titles, where a left click would sort; the sort column must be the one set
  // before opening.
  EXPECT_EQ(ContexteRencontres(Base).ColonneTriRencontres, "ColDebutRencontre") << "a right press sorts nothing";
}

// The kit's calls on the meetings' display: a replaced selection selects the rows of the
// meetings listed, select-all reads every row's meeting back, a listed meeting is found; the
// counts.
TEST_F(FicheListeRencontreTest, TheKitsSelectionCallsReadAndApplyTheMeetingsRows) {
  // Two sessions are made and the first is current. The meeting of the second one is there to be
  // refused by the calls that look for a listed meeting.
  const std::uint32_t s = Session("Octobre"), autre = Session("Mars");
  ChoisirSessionRencontre(Base, s);
  const std::uint32_t r0 = Rencontre(s, Ecole.Eleves[0], Ecole.Professeurs[0], 1000);
  const std::uint32_t r1 = Rencontre(s, Ecole.Eleves[1], Ecole.Professeurs[1], 1030);
  const std::uint32_t r2 = Rencontre(s, Ecole.Eleves[2], Ecole.Professeurs[0], 1060);
  const std::uint32_t ailleurs = Rencontre(autre, Ecole.Eleves[0], Ecole.Professeurs[0]);
  ContexteRencontres(Base).ColonneTriRencontres = "ColDebutRencontre";
  Ouvrir();
  // The fixture owns the display through its unique_ptr, while the genre's entry takes a counted
  // reference to it. The extra count stands for the fixture, so letting go of the entry does not
  // bring the count down to zero.
  Fiche->_AddRef();
  // This entry belongs to the program, not to the test. It points to the display for a while and
  // is set back at the end, before the display is destroyed.
  TypeInfosListe& infos = SelectionsParGenre()[GenreRencontres];
  infos.ListeCourante = ReferenceListe(Fiche.get());
  TServicesModificationsListesKit kit;
  // The meetings are given out of row order and with one of another session in the middle, so the
  // selection must look each one up and pass over the one without a row.
  kit.RemplacerSelection(GenreRencontres, {r2, ailleurs, r0});
  TBVSkinListe& l = *Fiche->ListeRencontres;
  ASSERT_EQ(l.NombreLignesSelectionnees(), 2) << "the meeting of another session has no row";
  // The selected rows are those of the meetings given.
  std::vector<std::uint32_t> lignes;
  for (int i = 1; i <= l.NombreLignesSelectionnees(); ++i) lignes.push_back(Fiche->Modele().Ligne(l.LigneSelectionnee(i) - 1).Rencontre);
  // A copy in row order is kept before the sort; the reading of the selection below is compared
  // with it, order included.
  const std::vector<std::uint32_t> enOrdre = lignes;
  std::ranges::sort(lignes);
  EXPECT_EQ(lignes, (std::vector<std::uint32_t>{r0, r2}));
  TypeTableauIndices lus;
  // The array is initialised before it is passed on, as it is also done for the teachers' array
  // further down; the call then fills it with the selected meetings.
  lus.Initialiser();
  ASSERT_EQ(Fiche->ElementsSelectionnes(lus), 2);
  EXPECT_EQ(std::vector<std::uint32_t>(lus.Elements(), lus.Elements() + lus.Nombre()), enOrdre) << "in row order";
  kit.SelectionnerToutesLesLignes(GenreRencontres);
  std::vector<std::uint32_t> toutes = kit.ElementsSelectionnes(GenreRencontres);
  std::ranges::sort(toutes);
  EXPECT_EQ(toutes, (std::vector<std::uint32_t>{r0, r1, r2}));
  const TComptesListe comptes = Fiche->Compter();
  // The total takes in the meeting of the other session, so it is 4 against 3 rows listed; the 3
  // selected come from the select-all just above.
  EXPECT_EQ(comptes.Total, 4u);
  EXPECT_EQ(comptes.Lignes, 3u);
  EXPECT_EQ(comptes.Selectionnees, 3u);
  // The numbers start at 9, a value that is neither a result nor 0, so the checks see what the
  // call has written and not what was there before.
  std::uint32_t n = 9, n2 = 9;
  std::uint8_t g = 0, g2 = 0;
  EXPECT_TRUE(Fiche->RessourceDElement(r1, n, g, n2, g2));
  EXPECT_EQ(n, r1);
  EXPECT_EQ(n2, r1);
  EXPECT_FALSE(Fiche->RessourceDElement(ailleurs, n, g, n2, g2));
  // A meeting that is not listed gives false and also resets the number, which held r1 from the
  // previous call.
  EXPECT_EQ(n, 0u);
  // A teachers' page of meetings holds teachers for its genre's selection: it reads and
  // applies no meeting.
  TFicheListeRencontre page(Base, nullptr, nullptr, GenreProfesseursRencontre);
  page.Installer(Hote.get(), 0);
  TypeTableauIndices professeurs;
  professeurs.Initialiser();
  professeurs.Ajouter(Ecole.Professeurs[0]);
  // The array goes in holding a teacher and must come out unchanged: reading his number as a
  // meeting's would mix two kinds of number.
  page.LireSelection(professeurs);
  ASSERT_EQ(professeurs.Nombre(), 1u);
  // Elements are counted from 1, so this is the first one.
  EXPECT_EQ(professeurs.Element(1), Ecole.Professeurs[0]);
  page.Detacher();
  // The entry goes back to its default list and its selection is emptied, so the next test does
  // not meet this display or these meetings.
  infos.ListeCourante = infos.ListeParDefaut;
  infos.Selection.Liberer();
}

// The session exists but is not chosen, which is different from a base without sessions. The row
// of index 0 is the first one below the titles, so a row count equal to it means that there are
// titles and nothing else.
TEST_F(FicheListeRencontreTest, WithoutCurrentSessionTheTitleSaysSoAndNoRowIsShown) {
  Session("Octobre");
  Ouvrir();
  EXPECT_EQ(Fiche->ListeRencontres->RowCount(), LigneRencontre(*Fiche->ListeRencontres, 0));
  EXPECT_EQ(Fiche->PanelTitreListeRencontre->Caption().toStdString(),
            TraduireOuCle("FicAffRencontreAucuneSessionSelectionnee"));
}

TEST_F(FicheListeRencontreTest, TheTableSplitsACellIntoTheTeachersWishAboveTheDiagonalAndTheFamilysBelow) {
  const std::uint32_t s = Session("Octobre");
  ChoisirSessionRencontre(Base, s);
  const std::uint32_t m = Rencontre(s, Ecole.Eleves[0], Ecole.Professeurs[0], 1030);
  TypeResponsablesEleve re;
  ASSERT_NE(TResponsablesEleve::PourEleve(Base, Ecole.Eleves[0], &re), 0u);
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(CreerLien(GenreRelationRencontreResponsable, Base, m, re.Responsable1, 0, &r, 0));
  // The meeting was created at 1030, but this wish takes its place away, as the check on its Place
  // further down shows. The cell therefore has the wish's colour and no time.
  ASSERT_TRUE(ModifierRencontreNumero(Base, m, "VoeuProfesseur", VoeuAucuneRencontre, &r, 0));
  ASSERT_TRUE(ModifierRencontreNumero(Base, m, "VoeuEleve", VoeuFacultatif, &r, 0));
  // The same family meets the second teacher at 17:10, indispensable for the teacher.
  const std::uint32_t placee = Rencontre(s, Ecole.Eleves[0], Ecole.Professeurs[1]);
  ASSERT_TRUE(CreerLien(GenreRelationRencontreResponsable, Base, placee, re.Responsable1, 0, &r, 0));
  ASSERT_TRUE(ModifierRencontreNumero(Base, placee, "VoeuProfesseur", VoeuIndispensable, &r, 0));
  ASSERT_TRUE(ModifierRencontreNumero(Base, placee, "Duree", 5, &r, 0));
  // 1030 minutes after midnight is 17 times 60 plus 10, the 17h10 looked for in the cell.
  ASSERT_TRUE(ModifierRencontreNumero(Base, placee, "Place", 1030, &r, 0));
  ASSERT_TRUE(ModifierRencontreNumero(Base, placee, "Etat", EtatRencontrePlacee, &r, 0));
  delete r;
  // A meeting without guardian fills no cell.
  Rencontre(s, Ecole.Eleves[1], Ecole.Professeurs[1], 1040);
  TFicheTableRencontre table(Base);
  table.TableRencontre->SetBVSkinData(&Skin);
  table.resize(600, 300);
  table.show();
  // Entering fills the table from the current session; the counts and the picture below depend on
  // it.
  table.Entrer();
  // The table is two by two, which the test relies on later: "the other column" is 1 minus the
  // column found, and the other row is the one left.
  ASSERT_EQ(table.Table().Lignes().size(), 2u);
  ASSERT_EQ(table.Table().Colonnes().size(), 2u);
  const QImage image = KitTest::Rendu(table, "table-rencontres");
  TBVSkinListe& l = *table.TableRencontre;
  const auto cellule = [&](int colonne, int ligne) {
    const TRect rangee = l.RectangleDeCellule(0, ligne);
    // The grid names its columns by numbers from "1", which is the column of the row titles, so
    // the teacher of index 0 is in column "2".
    const std::string nom = std::to_string(colonne + 2);
    const QRect q(l.XColonneNommee(nom.c_str()), rangee.Top, l.GetLargeurColonneNommee(nom.c_str()), rangee.Hauteur());
    return q.translated(l.ListeInterne()->mapTo(&table, QPoint(0, 0)));
  };
  int ligneM = -1;
  // The student's row is searched for, since the rows have an order of their own, and the header
  // rows are added to make a grid row of it. The -1 left when he is missing fails the next check.
  for (std::size_t i = 0; i < table.Table().Lignes().size(); ++i)
    if (table.Table().Lignes()[i].Eleve == Ecole.Eleves[0]) ligneM = static_cast<int>(i) + l.FixedRows();
  ASSERT_GE(ligneM, 0);
  // With two teachers, if the first column is not his the second one must be.
  const int colonneM = table.Table().Colonnes()[0].Professeur == Ecole.Professeurs[0] ? 0 : 1;
  const QRect c = cellule(colonneM, ligneM);
  // A point above the diagonal near the top right, one below near the bottom left.
  EXPECT_EQ(image.pixelColor(c.right() - 6, c.top() + 5), QColor(249, 89, 89));
  EXPECT_EQ(image.pixelColor(c.left() + 6, c.bottom() - 5), QColor(255, 255, 255));
  // A placed meeting's start time is written at the top centre of its cell, an unplaced one's
  // is not; a cell without a meeting takes the list's background.
  const auto encre = [&](const QRect& q) {
    int n = 0;
    // Counts the dark pixels in a box 31 wide and 15 high near the top of the cell. The limit of
    // 80 leaves the wish's colour out: the red (249, 89, 89) has a grey of 144, so a count of 0
    // does mean no writing.
    for (int x = q.center().x() - 15; x <= q.center().x() + 15; ++x)
      for (int y = q.top() + 4; y <= q.top() + 18; ++y)
        if (qGray(image.pixel(x, y)) < 80) ++n;
    return n;
  };
  EXPECT_EQ(ArticleRencontre(m).Place, PlaceRencontreAucune) << "a meeting not to be held is not placed";
  EXPECT_EQ(encre(c), 0);
  EXPECT_GT(encre(cellule(1 - colonneM, ligneM)), 10) << "17h10 is written in the cell";
  // The same teacher's cell in the other row: the next row when the student has the first one,
  // otherwise the first one.
  const QRect vide = cellule(colonneM, ligneM == l.FixedRows() ? ligneM + 1 : l.FixedRows());
  // The expected colour is asked of the list and not written here, so the check follows the skin
  // in use.
  EXPECT_EQ(image.pixelColor(vide.center()),
            VersQColor(TBVSkinListe::CouleurFondSkinListe(l.ListeInterne())));
  // The title over the chooser, and the table no wider than its columns.
  EXPECT_TRUE(table.PanelTitreTableau->isVisible());
  EXPECT_EQ(table.PanelTitreTableau->Caption().toStdString(), "Tableau Rencontre");
  EXPECT_LE(table.PanelTitreTableau->geometry().bottom(), table.ChoixSession->geometry().top());
  EXPECT_EQ(l.width(), std::min(table.width(), l.LargeurNecessaire()));
  // The layout's width level sets the columns' widths, kept across a rebuild.
  TInfosDisposition disposition;
  disposition.NiveauLargeur = 7;
  disposition.TaillePolice = 10;
  QSize taille;
  // Asking for the needed size also applies the columns' widths and the font; the size returned is
  // not looked at here. The refresh that follows rebuilds the table, which must not bring back
  // other widths.
  table.GetTailleNecessaire(disposition, taille);
  table.Actualiser(0);
  EXPECT_EQ(l.GetLargeurColonneNommee("1"), 200);
  EXPECT_EQ(l.GetLargeurColonneNommee("2"), 130);
  EXPECT_EQ(l.ListeInterne()->font().pointSize(), 10);
  disposition.NiveauLargeur = 1;
  // From level 7 to level 1 the title column goes from 200 to 90 and the teachers' from 130 to 80.
  // This time it is checked without a refresh, since the widths change with the call itself.
  table.GetTailleNecessaire(disposition, taille);
  EXPECT_EQ(l.GetLargeurColonneNommee("1"), 90);
  EXPECT_EQ(l.GetLargeurColonneNommee("3"), 80);
  // "Regrouper par salle" groups the columns under a header row of their rooms, and back.
  ASSERT_TRUE(table.ChoixSession->isVisible());
  EXPECT_EQ(table.ChoixSession->ComboSession->currentIndex(), 0) << "the current session chosen";
  EXPECT_LE(table.ChoixSession->geometry().bottom(), table.TableRencontre->geometry().top());
  ASSERT_TRUE(table.CheckBoxRegroupement->isVisible());
  EXPECT_FALSE(table.CheckBoxRegroupement->Checked());
  EXPECT_EQ(l.FixedRows(), 1);
  // Ticking the box by code runs its handler: the option is written in the context and the table
  // is rebuilt with a second header row for the rooms.
  table.CheckBoxRegroupement->SetChecked(true);
  EXPECT_TRUE(ContexteRencontres(Base).RegrouperParSalle);
  EXPECT_EQ(l.FixedRows(), 2);
  table.CheckBoxRegroupement->SetChecked(false);
  EXPECT_FALSE(ContexteRencontres(Base).RegrouperParSalle);
  EXPECT_EQ(l.FixedRows(), 1);
  // The context knows that the table is on display from Entrer to Sortir; the two checks around
  // the call show both states.
  EXPECT_TRUE(ContexteRencontres(Base).TableRencontreAffichee);
  table.Sortir();
  EXPECT_FALSE(ContexteRencontres(Base).TableRencontreAffichee);
}

TEST_F(FicheListeRencontreTest, TheTablesRowsArePaintedInTheStudentsNameOrder) {
  const std::uint32_t s = Session("Octobre");
  ChoisirSessionRencontre(Base, s);
  // The second student ("E1-2") meets first, not wished by the teacher; the first ("E1-1")
  // then, indispensable for the teacher.
  TResultatParCode* r = nullptr;
  const auto rencontre = [&](std::uint32_t eleve, std::uint8_t voeu) {
    const std::uint32_t m = Rencontre(s, eleve, Ecole.Professeurs[0]);
    TypeResponsablesEleve re;
    EXPECT_NE(TResponsablesEleve::PourEleve(Base, eleve, &re), 0u);
    EXPECT_TRUE(CreerLien(GenreRelationRencontreResponsable, Base, m, re.Responsable1, 0, &r, 0));
    EXPECT_TRUE(ModifierRencontreNumero(Base, m, "VoeuProfesseur", voeu, &r, 0));
  };
  // The later student by name is created first, so rows left in the order of creation would come
  // out upside down.
  rencontre(Ecole.Eleves[1], VoeuAucuneRencontre);
  rencontre(Ecole.Eleves[0], VoeuIndispensable);
  delete r;
  TFicheTableRencontre table(Base);
  table.TableRencontre->SetBVSkinData(&Skin);
  table.resize(600, 300);
  table.show();
  table.Entrer();
  ASSERT_EQ(table.Table().Lignes().size(), 2u);
  // The model's order is checked first; the colours below then tell whether the painting follows
  // it or pairs a cell with the wrong row.
  EXPECT_EQ(table.Table().Lignes()[0].Eleve, Ecole.Eleves[0]);
  const QImage image = KitTest::Rendu(table, "table-rencontres-ordre");
  TBVSkinListe& l = *table.TableRencontre;
  // The colour of the teacher's half of a row's first teacher cell, taken at the same distance
  // from the corner as in the previous test.
  const auto hautDroite = [&](int ligne) {
    const TRect rangee = l.RectangleDeCellule(0, ligne);
    const QRect q(l.XColonneNommee("2"), rangee.Top, l.GetLargeurColonneNommee("2"), rangee.Hauteur());
    const QRect c = q.translated(l.ListeInterne()->mapTo(&table, QPoint(0, 0)));
    return image.pixelColor(c.right() - 6, c.top() + 5);
  };
  // The two wishes differ so that each row can be known by its colour: green for the indispensable
  // meeting of the first student, red for the one not wished of the second.
  EXPECT_EQ(hautDroite(l.FixedRows()), QColor(126, 236, 170)) << "the first student's row on top";
  EXPECT_EQ(hautDroite(l.FixedRows() + 1), QColor(249, 89, 89));
  table.Sortir();
}

// Follows the page of the meetings to place through its states: not hosted, hosted with nobody
// shown, filled for a teacher, folded and unfolded, then emptied by placing. The teacher has one
// waiting, one failed and one placed meeting, and the first two are to place.
TEST_F(FicheListeRencontreTest, TheUnplacedPageListsATeachersMeetingsToPlaceAndToutPlacerPlacesThem) {
  const std::uint32_t s = Session("Octobre");
  ChoisirSessionRencontre(Base, s);
  const std::uint32_t p = Ecole.Professeurs[0];
  const std::uint32_t attente = Rencontre(s, Ecole.Eleves[0], p), echec = Rencontre(s, Ecole.Eleves[1], p);
  const std::uint32_t placee = Rencontre(s, Ecole.Eleves[2], p, 1030);
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(ModifierRencontreNumero(Base, echec, "Etat", EtatRencontreEchec, &r, 0));
  delete r;
  // The list alone has no unplaced page; beside the grid it has.
  Ouvrir(2);
  EXPECT_FALSE(Fiche->NonPlacees()->Heberge());
  EXPECT_FALSE(Fiche->PanelNonPlaces->isVisible());
  // The next Ouvrir destroys the host, so the display leaves it first.
  Fiche->Detacher();
  Ouvrir(OptionListeNonPlacees | 4);
  // Taken after the second opening: the page belongs to the display, and the first display has
  // been replaced.
  TFicheRencontresNonPlacees& page = *Fiche->NonPlacees();
  ASSERT_TRUE(page.Heberge());
  EXPECT_TRUE(page.PageNonPlaces->isVisibleTo(Hote.get()));
  // Without the meeting grid no person is shown: nothing to place, the tab disabled and folded.
  EXPECT_TRUE(page.Rencontres().empty());
  EXPECT_FALSE(page.BtnCalculer->isEnabled());
  EXPECT_EQ(page.OngletNonPlaces->Caption().toStdString(), TraduireOuCle("FicRencontreNonPlaceAucuneRencontreNonPlace"));
  EXPECT_FALSE(page.OngletNonPlaces->isEnabled());
  EXPECT_FALSE(page.PageNonPlaces->Deploye());
  // The height with the page folded, kept as the reference for the unfolded page, which must be
  // taller, and for the second folding, which must come back to it.
  const int replie = Fiche->PanelNonPlaces->height();
  page.DefinirRessource(GenreProfesseursRencontre, p);
  EXPECT_EQ(page.Rencontres(), (std::vector<std::uint32_t>{attente, echec}));
  // Two to place: the count in the caption, the page unfolded and the list made shorter for it;
  // its panel 20 taller than the page control needs, the control 2 pixels in and 10 down.
  EXPECT_EQ(page.OngletNonPlaces->Caption().toStdString(), TraduireOuCle("FicRencontreNonPlaceRencontreNonPlace") + ": 2");
  EXPECT_TRUE(page.OngletNonPlaces->isEnabled());
  EXPECT_TRUE(page.PageNonPlaces->Deploye());
  EXPECT_TRUE(page.PanelPere->isVisibleTo(Hote.get()));
  EXPECT_GT(Fiche->PanelNonPlaces->height(), replie);
  EXPECT_EQ(page.PageNonPlaces->geometry(),
            QRect(2, 10, Fiche->PanelNonPlaces->width() - 4, Fiche->PanelNonPlaces->height() - 10));
  // With a page control that needs 100 pixels, the panel is 120 high and the control, starting at
  // 10, gets 110 of them.
  EXPECT_EQ(Fiche->PanelNonPlaces->height(), page.PageNonPlaces->HauteurNecessaire() + 20);
  // QRect's bottom is the last row inside, so 1 is added to reach the first one below; a gap of 5
  // pixels then separates the list from the panel. A list ending at 199 puts the panel at 205.
  EXPECT_EQ(Fiche->ListeRencontres->geometry().bottom() + 1 + 5, Fiche->PanelNonPlaces->y());
  // Folded by its button, it stays folded on the next refresh and for every other list,
  // until unfolded again.
  page.PageNonPlaces->Bouton()->OnClick();
  EXPECT_FALSE(page.PageNonPlaces->Deploye());
  // The state is kept for the group of lists and not in the page, which is why a refresh leaves
  // the page folded. It also outlives this display, and the second click brings it back to
  // unfolded.
  EXPECT_FALSE(RencontresNonPlaceesDeployees(TGroupeDeploiementNonPlacees::Rencontres));
  EXPECT_EQ(Fiche->PanelNonPlaces->height(), replie);
  page.Actualiser();
  EXPECT_FALSE(page.PageNonPlaces->Deploye());
  page.PageNonPlaces->Bouton()->OnClick();
  EXPECT_TRUE(page.PageNonPlaces->Deploye());
  EXPECT_TRUE(RencontresNonPlaceesDeployees(TGroupeDeploiementNonPlacees::Rencontres));
  EXPECT_EQ(page.PanelTitre->Caption().toStdString(), NomProfesseurRencontre(Base, p, 6));
  EXPECT_TRUE(page.BtnCalculer->isEnabled());
  EXPECT_FALSE(page.BtnArreter->isEnabled());
  EXPECT_EQ(page.HauteurListe(), 19 * 4 + 10);
  // Lays the display out again before the painting, so that the cells' rectangles and the image
  // agree.
  Fiche->Disposer();

  // The waiting one in blue, the failed one in red; the length with its unit.
  TBVSkinListe& l = *page.ListeRctNP;
  l.SetBVSkinData(&Skin);
  const QImage image = KitTest::Rendu(*Hote, "rencontres-non-placees");
  const auto cellule = [&](const char* colonne, int ligne) {
    const TRect rangee = l.RectangleDeCellule(0, ligne);
    const QRect q(l.XColonneNommee(colonne), rangee.Top, l.GetLargeurColonneNommee(colonne), rangee.Hauteur());
    return q.translated(l.ListeInterne()->mapTo(Hote.get(), QPoint(0, 0))).adjusted(1, 1, -1, -1);
  };
  // This list has a single title row, so its rows 1 and 2 are the waiting and the failed meeting,
  // and the text looked at in column "3" is the student's name.
  EXPECT_TRUE(Encre(image, cellule("3", 1)).Bleu);
  EXPECT_TRUE(Encre(image, cellule("3", 2)).Rouge);
  EXPECT_EQ(TexteRencontreNonPlacee(Base, attente, "1"), "5 " + TraduireOuCle("FicRencontreNonPlaceAbrevMinute"));
  EXPECT_EQ(TexteRencontreNonPlacee(Base, attente, "3"), NomPrenomEleve(Base, Ecole.Eleves[0]));

  // In consultation "Tout placer" stays disabled.
  Services.Consulte = true;
  TFicheRencontresNonPlacees consultee(Base, &Services);
  consultee.DefinirRessource(GenreProfesseursRencontre, p);
  EXPECT_EQ(consultee.Rencontres().size(), 2u);
  EXPECT_FALSE(consultee.BtnCalculer->isEnabled());

  // "Tout placer" through the button: both placed, the list empty, the placed ones selected.
  page.BtnCalculer->OnClick(page.BtnCalculer);
  EXPECT_TRUE(TRencontre::EstPlacee(ArticleRencontre(attente)));
  EXPECT_TRUE(TRencontre::EstPlacee(ArticleRencontre(echec)));
  EXPECT_EQ(ArticleRencontre(placee).Place, 1030u);
  EXPECT_TRUE(page.Rencontres().empty());
  EXPECT_FALSE(page.BtnCalculer->isEnabled());
  EXPECT_FALSE(page.BtnArreter->isEnabled());
  EXPECT_EQ(ContexteRencontres(Base).ContenuFicheRencontre.Rencontres().size(), 2u);
  MasquerFicheRencontreProgramme();
  // Leaving the display gives the page back to its window.
  Fiche->Detacher();
  EXPECT_FALSE(page.Heberge());
}

// A row of the unplaced list pressed and dragged shows a yellow ghost with black text; on the
// guardians' cell of a failed meeting the ghost is taller and tells why the solver failed.
// Dropped outside the list, it deletes nothing.
TEST_F(FicheListeRencontreTest, AnUnplacedRowsGhostIsYellowAndTellsAFailedMeetingsReasonOnItsGuardians) {
  const std::uint32_t s = Session("Octobre");
  ChoisirSessionRencontre(Base, s);
  const std::uint32_t p = Ecole.Professeurs[0];
  const std::uint32_t attente = Rencontre(s, Ecole.Eleves[0], p), echec = Rencontre(s, Ecole.Eleves[1], p);
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(ModifierRencontreNumero(Base, echec, "Etat", EtatRencontreEchec, &r, 0));
  delete r;
  // The reason is written straight into the session's data, as a run of the solver would be needed
  // to obtain it otherwise. The failed state above is set separately; the ghost's text depends on
  // both being there.
  TRencontresResoluteurSession(*CalculateurRencontres(Base), s)
      .EcrireRaisonEchec(echec, TRaisonEchecRencontreParIndispoCroisee::CodeIndispoCroisee);
  const std::string raison = TRaisonEchecRencontreParIndispoCroisee().Texte();
  Ouvrir(OptionListeNonPlacees | 4);
  TFicheRencontresNonPlacees& page = *Fiche->NonPlacees();
  page.DefinirRessource(GenreProfesseursRencontre, p);
  ASSERT_EQ(page.Rencontres(), (std::vector<std::uint32_t>{attente, echec}));
  TBVSkinListe& l = *page.ListeRctNP;
  l.SetBVSkinData(&Skin);
  Fiche->Disposer();
  QWidget* interne = l.ListeInterne();
  // The usual height of a ghost, that of a row; a ghost that gives a reason is 30 high whatever
  // the row's height.
  const int hauteurLigne = l.HauteurLigne(LigneRencontre(l, 0));
  // A cell to drag from: the column, the meeting's rank from 0 in the page's list, and whether the
  // ghost must give the reason.
  struct Cas {
    const char* Colonne;
    std::size_t Rang;
    bool Raison;
  };
  // The reason needs both conditions, so each is taken away in turn: the guardians' column on the
  // failed meeting gives it, another column of the same row does not, nor the guardians' column of
  // the waiting one.
  const Cas cas[] = {{"4", 1, true}, {"3", 1, false}, {"4", 0, false}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::string(c.Colonne) + " of row " + std::to_string(c.Rang));
    const TRect rangee = l.RectangleDeCellule(0, LigneRencontre(l, c.Rang));
    const QPoint q(l.XColonneNommee(c.Colonne) + l.GetLargeurColonneNommee(c.Colonne) / 2,
                   (rangee.Top + rangee.Bottom) / 2);
    Souris(interne, QEvent::MouseButtonPress, q);
    Souris(interne, QEvent::MouseMove, q + QPoint(0, 10));
    ASSERT_NE(Kit->FantomeCourant, nullptr);
    TFantome& fantome = *Kit->FantomeCourant;
    // The colour has red in its lowest byte: 0x00FFFF is red 255, green 255 and blue 0, the yellow
    // (255, 255, 0) read in the picture below.
    EXPECT_EQ(fantome.Couleur, 0x00FFFFu);
    EXPECT_EQ(fantome.CouleurPolice, 0u);
    EXPECT_EQ(fantome.height(), c.Raison ? 30 : hauteurLigne);
    // Trimmed, so spaces around the text do not matter and a ghost without a reason compares as
    // empty.
    EXPECT_EQ(fantome.Texte.trimmed().toStdString(), c.Raison ? raison : std::string());
    if (c.Raison) {
      // Painted: yellow above the text, black ink across its middle.
      const QImage image = KitTest::Rendu(fantome, "fantome-raison-non-placee");
      EXPECT_EQ(image.pixelColor(4, image.height() / 2), QColor(255, 255, 0));
      EXPECT_GT(Encre(image, QRect(6, 10, image.width() - 12, 10)).Droite, 0);
    }
    // Still yellow out of the list, and released there nothing is deleted.
    const QPoint dehors(q.x(), interne->height() + 40);
    Souris(interne, QEvent::MouseMove, dehors);
    ASSERT_NE(Kit->FantomeCourant, nullptr);
    EXPECT_EQ(Kit->FantomeCourant->Couleur, 0x00FFFFu);
    Souris(interne, QEvent::MouseButtonRelease, dehors);
    EXPECT_EQ(Kit->FantomeCourant, nullptr);
    // Dropping outside could be taken for a removal; the two meetings must still be there, in
    // their order, which the next case also relies on.
    EXPECT_EQ(page.Rencontres(), (std::vector<std::uint32_t>{attente, echec}));
  }
  MasquerFicheRencontreProgramme();
}

TEST_F(FicheListeRencontreTest, ThePeopleListsShowTheSessionsPeopleAndTheirSelectionBecomesTheGenres) {
  const std::uint32_t s = Session("Octobre");
  ChoisirSessionRencontre(Base, s);
  const std::uint32_t c0 = Ecole.Classes[0];
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(CreerLien(GenreRelationClasseSessionRencontre, Base, c0, s, 0, &r, 0));
  // A student of the class without guardian and without meeting, after one met.
  TypeEleve el = TEleve::Vierge(Base);
  // The name is written into the record's field with its maximum length, before the record is
  // created from it.
  EcrireTexteCourt(&el.Nom, LongueurNomEleve, "Seul");
  ASSERT_TRUE(TEleve::CreerSurModele(Base, el, &r, 0));
  delete r;
  // Creating the student leaves the table's cursor on him, so his number is read here, before
  // another reading moves it.
  const std::uint32_t seul = TypeQo::ArticleCourant(TEleve::Table(Base)->Curseur());
  ASSERT_TRUE(AffecterEleveARessource(Base, c0, seul, GenreClasse, false));
  const std::uint32_t p = Ecole.Professeurs[2];
  (void)Rencontre(s, Ecole.Eleves[0], p);
  (void)Rencontre(s, Ecole.Eleves[1], p);

  Hote = std::make_unique<QWidget>();
  Hote->resize(360, 420);
  TFicheListePersonnesRencontre eleves(Base, GenreElevesRencontre, &Services);
  eleves.ListePersonnes->SetBVSkinData(&Skin);
  eleves.Installer(Hote.get(), 0);
  Hote->show();
  // A reference to the display's own list, not a copy: after the click on the title below it shows
  // the new order.
  const std::vector<std::uint32_t>& lignes = eleves.Personnes();
  ASSERT_EQ(lignes.size(), 3u);
  EXPECT_EQ(lignes.back(), seul);
  EXPECT_TRUE(eleves.EstRouge(2));
  EXPECT_FALSE(eleves.EstRouge(0));
  const QImage image = KitTest::Rendu(*Hote, "eleves-rencontres");
  TBVSkinListe& l = *eleves.ListePersonnes;
  const auto cellule = [&](const char* colonne, int ligne) {
    const TRect rangee = l.RectangleDeCellule(0, ligne);
    const QRect q(l.XColonneNommee(colonne), rangee.Top, l.GetLargeurColonneNommee(colonne), rangee.Hauteur());
    return q.translated(l.ListeInterne()->mapTo(Hote.get(), QPoint(0, 0))).adjusted(1, 1, -1, -1);
  };
  // The list has one title row, so grid row 3 is the person of index 2, the one that EstRouge has
  // just named.
  EXPECT_TRUE(Encre(image, cellule("ColEleveNom", 3)).Rouge) << "no guardian: red";
  EXPECT_FALSE(Encre(image, cellule("ColEleveNom", 1)).Rouge);
  // Two students selected: both guardians; their selection is the students' genre's.
  ContexteRencontres(Base).OptionResponsablesRencontre = 1;
  l.SelectionnerLigne(1);
  l.SelectionnerLigne(2);
  if (l.SurSelection) l.SurSelection(&l);
  // The option was set to 1 beforehand, so the 3 comes from selecting two students. 3 stands for
  // both guardians; 1 and 2 are the first and the second alone, as the guardians' pages use them.
  EXPECT_EQ(ContexteRencontres(Base).OptionResponsablesRencontre, 3);
  EXPECT_EQ(SelectionsParGenre()[GenreElevesRencontre].Selection.Nombre(), 2u);
  // A click on the class title sorts the students by class, the red mark kept with its row.
  const TRect titre = l.RectangleDeCellule(0, 0);
  QTest::mouseClick(l.ListeInterne(), Qt::LeftButton, {},
                    QPoint(l.XColonneNommee("ColEleveClasse") + 5, (titre.Top + titre.Bottom) / 2));
  EXPECT_EQ(ColonneTriElevesRencontre(), "ColEleveClasse");
  // Compares neighbours, equal classes being allowed; the loop starts at 1 because it looks back
  // by one.
  for (std::size_t i = 1; i < lignes.size(); ++i)
    EXPECT_LE(TextePersonneRencontre(Base, s, lignes[i - 1], "ColEleveClasse"),
              TextePersonneRencontre(Base, s, lignes[i], "ColEleveClasse"));
  const auto rang = std::ranges::find(lignes, seul) - lignes.begin();
  // The student has moved with the sort, so the red mark is asked for at his new rank; a mark tied
  // to the old rank would now colour someone else.
  EXPECT_TRUE(eleves.EstRouge(static_cast<std::size_t>(rang)));
  // The sort column is shared by the students' lists of the program, not kept in this one; it is
  // emptied so that later lists start unsorted.
  ColonneTriElevesRencontre().clear();

  // The teachers met in the session; the one selected is the teachers' genre's, and the
  // unplaced page hosted under the list shows his meetings to place.
  TFicheListePersonnesRencontre professeurs(Base, GenreProfesseursRencontre, &Services);
  professeurs.Installer(Hote.get(), 16);
  ASSERT_EQ(professeurs.Personnes(), std::vector<std::uint32_t>{p});
  TBVSkinListe& lp = *professeurs.ListePersonnes;
  lp.SelectionnerLigne(1);
  if (lp.SurSelection) lp.SurSelection(&lp);
  ASSERT_EQ(SelectionsParGenre()[GenreProfesseursRencontre].Selection.Nombre(), 1u);
  EXPECT_EQ(SelectionsParGenre()[GenreProfesseursRencontre].Selection.Element(1), p);
  ASSERT_NE(professeurs.NonPlacees(), nullptr);
  EXPECT_TRUE(professeurs.NonPlacees()->Heberge());
  // Both of his meetings were created without a start, so both are to place.
  EXPECT_EQ(professeurs.NonPlacees()->Rencontres().size(), 2u);
  // His meeting occupation is written in its column.
  lp.SetBVSkinData(&Skin);
  // The selection is emptied so that the row is painted in its ordinary colours, on which the
  // search for ink relies.
  lp.ViderSelection();
  const QImage dessin = KitTest::Rendu(*Hote, "professeurs-rencontres-top");
  const TRect rangee = lp.RectangleDeCellule(0, 1);
  const QRect top = QRect(lp.XColonneNommee("ColProfTOPRencontre"), rangee.Top, lp.GetLargeurColonneNommee("ColProfTOPRencontre"),
                          rangee.Hauteur())
                        .translated(lp.ListeInterne()->mapTo(Hote.get(), QPoint(0, 0)))
                        .adjusted(1, 1, -1, -1);
  EXPECT_GT(Encre(dessin, top).Droite, 0) << TextePersonneRencontre(Base, s, p, "ColProfTOPRencontre");
  professeurs.Detacher();
  // Editing his room cell gives him the room chosen; the name cell edits nothing.
  struct : TServicesRencontresEssai {
    std::uint32_t Salle = 0;
    // Answers as a chooser would: the room goes into x and the result says whether there is one,
    // so a Salle of 0 acts as a cancelled choice.
    bool ChoisirSalleRencontre(std::uint32_t& x) override { return x = Salle, x != 0; }
  } salles;
  salles.Salle = Ecole.Salles[1];
  TFicheListePersonnesRencontre avecSalles(Base, GenreProfesseursRencontre, &salles);
  avecSalles.Installer(Hote.get(), 0);
  TBVSkinListe& ls = *avecSalles.ListePersonnes;
  // A cell's column is the grid's: the shown column at that position from 1.
  const auto colonne = [&](std::string_view nom) {
    for (int i = 0; i < ls.ColCount(); ++i)
      if (ls.GetNomColonneAffichee(i + 1) == nom) return i;
    return -1;
  };
  ASSERT_TRUE(ls.SurRequeteModification);
  // The room before the edits, whatever it is; the name cell must leave it as it was.
  const std::uint32_t aucune = TRelationSessionRencontreProfSalle::SalleDuProfesseur(Base, p, s);
  EXPECT_FALSE(ls.SurRequeteModification(&ls, {colonne("ColProfCivPrenomNom"), 1}));
  EXPECT_EQ(TRelationSessionRencontreProfSalle::SalleDuProfesseur(Base, p, s), aucune);
  EXPECT_FALSE(ls.SurRequeteModification(&ls, {colonne("ColProfSalleRencontre"), 1})) << "the list's own edit is not done";
  // The handler has written the room itself, which is why it answered false: the list must not go
  // on to edit the cell on its own.
  EXPECT_EQ(TRelationSessionRencontreProfSalle::SalleDuProfesseur(Base, p, s), Ecole.Salles[1]);
  EXPECT_EQ(TextePersonneRencontre(Base, s, p, "ColProfSalleRencontre"), TAccesSalles::GetNom(Base, Ecole.Salles[1]));
  // Placed by the composition, the columns take the widths of the display's size.
  TInfosDisposition d;
  d.IndexNiveau = 3;
  TRect zone{0, 0, 300, 400};
  // Being placed in a zone changes the columns as well as the position: this size gives 160 to the
  // name and 45 to the occupation.
  avecSalles.Placer(d, zone);
  EXPECT_EQ(ls.GetLargeurColonneNommee("ColProfCivPrenomNom"), 160);
  EXPECT_EQ(ls.GetLargeurColonneNommee("ColProfTOPRencontre"), 45);
  // These displays are local and go before the fixture's host, so they leave it first.
  avecSalles.Detacher();
  eleves.Detacher();
}

}  // namespace
}  // namespace brevanor::test

namespace brevanor::test {
namespace {

// The genre shown and its selection.
struct TServicesPage : TServicesRencontresEssai {
  std::uint8_t Genre = GenreProfesseursRencontre;
  std::vector<std::uint32_t> Selection;
  std::uint8_t GenreAffichageCourant() override { return Genre; }
  // Hands the selection over for the genre on display and an empty list for another one, so a page
  // that asks for the wrong genre shows no meetings.
  std::vector<std::uint32_t> ElementsSelectionnesGenre(std::uint8_t g) override {
    return g == Genre ? Selection : std::vector<std::uint32_t>{};
  }
};

TEST_F(FicheListeRencontreTest, ATeachersPageListsTheSelectedTeachersMeetingsSortedByTheirTitles) {
  const std::uint32_t s = Session("Octobre");
  ChoisirSessionRencontre(Base, s);
  const std::uint32_t p0 = Ecole.Professeurs[0], p1 = Ecole.Professeurs[1];
  // The later meeting goes to the first student and the earlier one to the second, so the order by
  // student and the order by start are opposite and a click on a title has a visible effect.
  const std::uint32_t tard = Rencontre(s, Ecole.Eleves[0], p0, 1100), tot = Rencontre(s, Ecole.Eleves[1], p0, 1030);
  (void)Rencontre(s, Ecole.Eleves[2], p1, 1040);
  TServicesPage services;
  services.Selection = {p0};
  TFicheAffichageListeRencontre page(Base, &services);
  page.resize(860, 300);
  page.show();
  // Entering builds the inner list for the genre on display, so Liste() is asked for after it.
  page.Entrer();
  ASSERT_NE(page.Liste(), nullptr);
  TFicheListeRencontre& liste = *page.Liste();
  liste.ListeRencontres->SetBVSkinData(&Skin);
  EXPECT_EQ(liste.Modele().GenreLignes(), GenreProfesseursRencontre);
  // Only the selected teacher's meetings, by student first; the unplaced page is not shown.
  EXPECT_EQ(ContexteRencontres(Base).LignesRencontres.RencontresTriees(), (std::vector<std::uint32_t>{tard, tot}));
  EXPECT_FALSE(liste.PanelNonPlaces->isVisible());
  // The people's displays hint neither the priority nor the state.
  EXPECT_TRUE(liste.Modele().Hint(0, "ColPrioriteRencontre").empty());
  EXPECT_FALSE(liste.Modele().Hint(0, "ColVoeuProfesseur").empty());
  EXPECT_EQ(liste.ChoixSession, nullptr) << "a people's page has no chooser";
  EXPECT_TRUE(page.BtnAjouterRencontre->isEnabled()) << "a teacher is selected";
  EXPECT_EQ(liste.PanelTitreListeRencontre->Caption().toStdString().rfind(NomProfesseurRencontre(Base, p0, 2), 0), 0u)
      << "the title names the teacher: " << liste.PanelTitreListeRencontre->Caption().toStdString();
  EXPECT_FALSE(page.LabelMessage->isVisible());
  EXPECT_GE(page.BtnAjouterRencontre->geometry().top(), liste.PanelListeRencontre->geometry().bottom());
  TBVSkinListe& l = *liste.ListeRencontres;
  ASSERT_EQ(l.RowCount(), LigneRencontre(l, 2));
  // The middle of a title in its upper row, in the inner widget's own coordinates, to which the
  // click is sent directly.
  const auto titre = [&](const char* colonne) {
    const TRect rangee = l.RectangleDeCellule(0, 0);
    return QPoint(l.XColonneNommee(colonne) + l.GetLargeurColonneNommee(colonne) / 2, rangee.Top + rangee.Hauteur() / 2);
  };
  QTest::mouseClick(l.ListeInterne(), Qt::LeftButton, {}, titre("ColDebutRencontre"));
  // The teachers' pages and the meetings' list have separate sort columns in the context, so
  // sorting one must leave the other empty.
  EXPECT_EQ(ContexteRencontres(Base).ColonneTriProfesseurs, "ColDebutRencontre");
  EXPECT_TRUE(ContexteRencontres(Base).ColonneTriRencontres.empty()) << "the meetings' list keeps its own";
  EXPECT_EQ(ContexteRencontres(Base).LignesRencontres.RencontresTriees(), (std::vector<std::uint32_t>{tot, tard}));
  // Painted: the first row's start in the start column.
  const QImage image = KitTest::Rendu(page, "rencontres-professeur");
  const TRect rangee = l.RectangleDeCellule(0, LigneRencontre(l, 0));
  const QRect debut = QRect(l.XColonneNommee("ColDebutRencontre"), rangee.Top, l.GetLargeurColonneNommee("ColDebutRencontre"),
                            rangee.Hauteur())
                          .translated(l.ListeInterne()->mapTo(&page, QPoint(0, 0)))
                          .adjusted(1, 1, -1, -1);
  EXPECT_GT(Encre(image, debut).Droite, 0) << "the start is written";
  // Select all: both meetings, both rows.
  static_cast<IFicheAffRencontre&>(page).ToutSelectionner();
  std::vector<std::uint32_t> choisies = ContexteRencontres(Base).ContenuFicheRencontre.Rencontres();
  std::ranges::sort(choisies);
  // Both sides are put in ascending order, as the selection follows the rows and the meetings'
  // numbers need not.
  EXPECT_EQ(choisies, (std::vector<std::uint32_t>{std::min(tot, tard), std::max(tot, tard)}));
  EXPECT_EQ(l.NombreLignesSelectionnees(), 2);
  MasquerFicheRencontreProgramme();
  // The width asked of the composition leaves the people list its room, by the width level.
  const struct {
    std::uint8_t Niveau;
    int Professeurs, Autres;
  } largeurs[] = {{1, 435, 345}, {4, 820, 740}, {7, 1190, 1140}, {9, 1190, 1140}};
  for (const auto& k : largeurs) {
    // The size goes in as 2000 by 500 and its width is replaced by the page's, so the result is
    // not the width that was offered.
    QSize taille(2000, 500);
    TInfosDisposition d;
    d.NiveauLargeur = k.Niveau;
    page.GetTailleNecessaire(d, taille);
    EXPECT_EQ(taille.width(), k.Professeurs) << int(k.Niveau);
    EXPECT_EQ(LargeurPageRencontres(GenreResponsablesRencontre, k.Niveau), k.Autres) << int(k.Niveau);
  }
  // The columns take the widths of the width level, the list the font size of the layout.
  {
    QSize taille;
    TInfosDisposition d;
    d.NiveauLargeur = 4, d.TaillePolice = 9;
    // As with the table, asking for the size sets the columns' widths and the font, which are what
    // is checked here.
    page.GetTailleNecessaire(d, taille);
    const struct {
      const char* Colonne;
      int Largeur;
    } colonnes[] = {{"ColDebutRencontre", 55}, {"ColEtatRencontre", 35}, {"ColNomProfesseur", 138},
                    {"ColNomEleve", 130}, {"ColMatiereRencontre", 70}, {"ColSalleRencontre", 60}};
    for (const auto& c : colonnes) EXPECT_EQ(l.GetLargeurColonneNommee(c.Colonne), c.Largeur) << c.Colonne;
    EXPECT_EQ(l.ListeInterne()->font().pointSize(), 9);
    EXPECT_LE(l.width(), l.LargeurNecessaire()) << "the list no wider than its columns";
    EXPECT_EQ(page.BtnAjouterRencontre->x(), l.x()) << "the button at the list's left";
  }
  // The guardians' page of the same display class.
  services.Genre = GenreResponsablesRencontre, services.Selection = {};
  page.Sortir();
  page.Entrer();
  EXPECT_EQ(page.Liste()->Modele().GenreLignes(), GenreResponsablesRencontre);
  // 138 is the width of a person's name at level 4, set above for the teachers' page; it must
  // carry over to the guardians' list without being asked for again.
  EXPECT_EQ(page.Liste()->ListeRencontres->GetLargeurColonneNommee("ColResponsable"), 138) << "the level kept";
  EXPECT_EQ(page.Liste()->ListeRencontres->RowCount(), LigneRencontre(*page.Liste()->ListeRencontres, 0))
      << "no guardian selected";
  EXPECT_FALSE(page.BtnAjouterRencontre->isEnabled()) << "nobody to create a meeting for";
  EXPECT_FALSE(page.Liste()->PanelListeRencontre->isVisible()) << "no guardian: no list";
  // The teachers' page without a teacher says what to do.
  services.Genre = GenreProfesseursRencontre;
  page.Sortir();
  page.Entrer();
  EXPECT_TRUE(page.LabelMessage->isVisible());
  // The selection is still empty from the guardians' case, so this time the teachers' page has
  // nobody and puts a message in place of the list.
  EXPECT_EQ(page.LabelMessage->Caption().toStdString(), TraduireOuCle("FicAffRencontreProfesseurSansSelecListe"));
  EXPECT_FALSE(page.Liste()->PanelListeRencontre->isVisible());
}

}  // namespace
}  // namespace brevanor::test

namespace brevanor::test {
namespace {

TEST_F(FicheListeRencontreTest, EditingASubjectOrLengthCellRunsTheCommandOnItsMeeting) {
  const std::uint32_t s = Session("Octobre");
  ChoisirSessionRencontre(Base, s);
  const std::uint32_t m = Rencontre(s, Ecole.Eleves[0], Ecole.Professeurs[0], 1030);
  struct : TServicesRencontresEssai {
    std::uint32_t Matiere = 0;
    // Stands for the subject chooser: it ignores the texts and the place, gives the subject set by
    // the test and answers false when that is 0.
    bool ChoisirMatiereRencontre(std::uint32_t& x, const std::string&, const std::string&, const TRect&) override { return x = Matiere, x != 0; }
  } services;
  services.Matiere = Ecole.Matieres[0];
  Hote = std::make_unique<QWidget>();
  Hote->resize(860, 300);
  // Built directly and not by Ouvrir, because the registration takes the base alone and this test
  // has to supply its own services.
  TFicheListeRencontre fiche(Base, &services);
  fiche.ListeRencontres->SetBVSkinData(&Skin);
  fiche.Installer(Hote.get(), 0);
  Hote->show();
  TBVSkinListe& l = *fiche.ListeRencontres;
  ASSERT_TRUE(l.SurRequeteModification);
  // A cell's column is the grid's: the shown column at that position from 1.
  const auto colonne = [&](std::string_view nom) {
    for (int i = 0; i < l.ColCount(); ++i)
      if (l.GetNomColonneAffichee(i + 1) == nom) return i;
    return -1;
  };
  const int ligne = LigneRencontre(l, 0);
  EXPECT_FALSE(l.SurRequeteModification(&l, {colonne("ColMatiereRencontre"), ligne})) << "the list's own edit is not done";
  EXPECT_EQ(ArticleRencontre(m).PointeurMatiere, Ecole.Matieres[0]);
  EXPECT_EQ(services.Questions.size(), 1u) << "a cell's subject is asked even for one meeting";
  // The length is typed over its cell, digits only and three at most, then checked.
  struct Cas {
    const char* Frappe;
    std::uint32_t Duree;
    const char* Refus;  // the text shown, or none
  };
  // The cases follow on from each other. "10" is taken, "a2b5" loses its letters and gives 25, "2"
  // is refused and leaves 25, and "1234" keeps three digits at most, is out of range and leaves 25
  // too.
  const Cas cas[] = {
      {"10", 10, nullptr},
      {"a2b5", 25, nullptr},
      {"2", 25, "WinAffRencontreDureeHorsLimite"},
      {"1234", 25, "WinAffRencontreDureeHorsLimite"},
  };
  for (const Cas& c : cas) {
    // Read anew for each case, because the editor must open on the length the case before has
    // left.
    const std::uint32_t avant = ArticleRencontre(m).Duree;
    services.Messages.clear(), services.Titres.clear();
    QString initial, lu;
    bool surLaCellule = false;
    // Queued before the edit is asked for: the handler returns once the editor has closed, so the
    // typing has to happen while it waits. The results go into the variables above and are checked
    // after the return.
    Ensuite([&] {
      auto* e = static_cast<QLineEdit*>(Kit->EditeurNombre);
      ASSERT_NE(e, nullptr);
      initial = e->text();
      const TRect r = l.RectangleDeCellule(colonne("ColDureeRencontre"), ligne);
      surLaCellule = e->parentWidget() == l.ListeInterne() && e->geometry().intersects(VersQRect(r));
      e->selectAll();  // typed over
      QTest::keyClicks(e, c.Frappe);
      // Read before the Return key, which closes the editor.
      lu = e->text();
      QTest::keyClick(e, Qt::Key_Return);
    });
    EXPECT_FALSE(l.SurRequeteModification(&l, {colonne("ColDureeRencontre"), ligne}));
    EXPECT_EQ(initial.toStdString(), std::to_string(avant)) << c.Frappe << ": the editor holds the row's length";
    EXPECT_TRUE(surLaCellule) << c.Frappe;
    EXPECT_LE(lu.size(), 3) << c.Frappe << ": " << lu.toStdString();
    EXPECT_EQ(ArticleRencontre(m).Duree, c.Duree) << c.Frappe;
    if (c.Refus == nullptr) {
      EXPECT_TRUE(services.Messages.empty()) << c.Frappe << ": " << (services.Messages.empty() ? "" : services.Messages[0]);
    } else {
      EXPECT_EQ(services.Messages, std::vector<std::string>{TraduireOuCle(c.Refus)}) << c.Frappe;
      EXPECT_EQ(services.Titres, std::vector<std::string>{TraduireOuCle("WinAffRencontreModifImpossible")});
    }
  }
  // The header rows and, in consultation, every row edit nothing (no editor is opened).
  for (int titre = 0; titre < ligne; ++titre) (void)l.SurRequeteModification(&l, {colonne("ColDureeRencontre"), titre});
  services.Consulte = true;
  (void)l.SurRequeteModification(&l, {colonne("ColDureeRencontre"), ligne});
  EXPECT_EQ(ArticleRencontre(m).Duree, 25u);
  // Out of consultation a double click on a length cell opens the same editor.
  services.Consulte = false;
  QWidget* interne = l.ListeInterne();
  const TRect rangee = l.RectangleDeCellule(0, ligne);
  Ensuite([&] {
    auto* e = static_cast<QLineEdit*>(Kit->EditeurNombre);
    ASSERT_NE(e, nullptr);
    e->selectAll();
    QTest::keyClicks(e, "20");
    QTest::keyClick(Kit->EditeurNombre, Qt::Key_Return);
  });
  // Unlike the calls above, this goes through the mouse event, so it also checks that the list
  // leads a double click to the handler. The typing is queued first for the same reason.
  QTest::mouseDClick(interne, Qt::LeftButton, {},
                     QPoint(l.XColonneNommee("ColDureeRencontre") + 5, (rangee.Top + rangee.Bottom) / 2));
  EXPECT_EQ(ArticleRencontre(m).Duree, 20u);
  fiche.Detacher();
}

// The menu's commands through the program's services over the shown card: locking then a new
// length, each answered through its window; the card follows each change.
TEST_F(FicheListeRencontreTest, TheMenusLockAndLengthRebuildTheShownCard) {
  const std::uint32_t s = Session("Octobre");
  ChoisirSessionRencontre(Base, s);
  const std::uint32_t m = Rencontre(s, Ecole.Eleves[0], Ecole.Professeurs[0], 1030);
  SelectionnerRencontres(Base, {m});
  TFicheRencontre& carte = FicheRencontreProgramme();
  carte.Reconstruire(Base, true);
  ASSERT_TRUE(carte.isVisible());
  // A pointer to the picture's name: the check after the lock compares addresses, so it asks for
  // another picture and not for another text. The length beside it is a copied string, as the card
  // changes its own.
  const char* imageAvant = carte.Image;
  const std::string dureeAvant = carte.Duree;
  EXPECT_NE(dureeAvant.find('5'), std::string::npos) << dureeAvant;
  // The length's label on the card, as wide as the card.
  const auto zoneDuree = [&] {
    // Worked out again for each picture, since rebuilding the card may move the label.
    return QRect(0, carte.LabelDuree->mapTo(&carte, QPoint(0, 0)).y(), carte.width(), carte.LabelDuree->height());
  };
  // The picture is cut down to the band of the length, so the change found later is in that text
  // and not elsewhere on the card.
  const QImage avant = KitTest::Rendu(carte, "fiche-rencontre-avant-commandes").copy(zoneDuree());
  TCommandesSessionsRencontre commandes([this] { return Base; }, nullptr);
  TElementMenu element;
  // Locking asks first (confirmations on).
  TEnregistreurMessages messages;
  // The answer is prepared before the command runs, since the question is asked in the middle of
  // it.
  messages.Reponses = {mrYes};
  ASSERT_TRUE(commandes.ModifierEtatRencontres(TCommandeMenu{element, 1, 1}));
  ASSERT_EQ(messages.Messages.size(), 1u);
  EXPECT_EQ(messages.Messages[0].Texte.rfind(TraduireOuCle("WinAffRencontreConfimerVerrouillage"), 0), 0u);
  EXPECT_EQ(ArticleRencontre(m).Etat, EtatRencontreVerrouilleDure);
  EXPECT_TRUE(carte.isVisible());
  EXPECT_NE(carte.Image, imageAvant) << "the card's state picture is the lock's";
  // The length typed in the number entry window, opened on the meeting's length: 20.
  const std::int32_t longueurAvant = static_cast<std::int32_t>(ArticleRencontre(m).Duree);
  // Prepared before the command, which waits in its modal window until this function has closed
  // it. The length is captured by value, so the window's opening value is compared with what the
  // meeting had before.
  AgirSurProchaineFenetreModale([longueurAvant](QWidget* w) {
    auto* f = dynamic_cast<TFicheFenetreSaisie*>(w);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Modele().Valeur, longueurAvant);
    // An empty answer means that the number is accepted; otherwise it would hold the text of the
    // refusal. The entry is ended before the window is confirmed.
    EXPECT_TRUE(f->Modele().NombreSaisi("20").empty());
    f->Modele().EditeurFerme();
    f->BtnValider->OnClick(f->BtnValider);
  });
  ASSERT_TRUE(commandes.ModifierDureeRencontres(TCommandeMenu{element}));
  EXPECT_EQ(ArticleRencontre(m).Duree, 20u);
  EXPECT_TRUE(carte.isVisible());
  EXPECT_NE(carte.Duree.find("20"), std::string::npos) << carte.Duree;
  const QImage apres = KitTest::Rendu(carte, "fiche-rencontre-apres-commandes").copy(zoneDuree());
  EXPECT_NE(apres, avant) << "the new total is painted";
  // The count is still the 1 of the lock's question: changing a single meeting's length has added
  // no message.
  EXPECT_EQ(messages.Messages.size(), 1u) << "one meeting's length is not asked";
  // The card belongs to the program and would stay on for the next tests, so it is destroyed; the
  // reference carte must not be used after this.
  DetruireFicheRencontreProgramme();
}

TEST_F(FicheListeRencontreTest, ThePriorityCellChangesTheWishesOfEverySelectedMeeting) {
  const std::uint32_t s = Session("Octobre");
  ChoisirSessionRencontre(Base, s);
  const std::uint32_t a = Rencontre(s, Ecole.Eleves[0], Ecole.Professeurs[0], 1030);
  const std::uint32_t b = Rencontre(s, Ecole.Eleves[1], Ecole.Professeurs[1], 1040);
  TResultatParCode* r = nullptr;
  // The two meetings start with different wishes, 1 and 2, so that the dialog has a mixed value to
  // show and both records must change to reach 3.
  ASSERT_TRUE(ModifierRencontreNumero(Base, a, "VoeuProfesseur", 1, &r, 0));
  ASSERT_TRUE(ModifierRencontreNumero(Base, b, "VoeuProfesseur", 2, &r, 0));
  delete r;
  TServicesRencontresEssai services;
  Hote = std::make_unique<QWidget>();
  Hote->resize(860, 300);
  TFicheListeRencontre fiche(Base, &services);
  fiche.Installer(Hote.get(), 0);
  TBVSkinListe& l = *fiche.ListeRencontres;
  // The selection is made once the list is installed; the edit below names a single row, so the
  // second meeting can reach the dialog through this selection alone.
  SelectionnerRencontres(Base, {a, b});
  int colonne = -1;
  for (int i = 0; i < l.ColCount(); ++i)
    if (l.GetNomColonneAffichee(i + 1) == "ColPrioriteRencontre") colonne = i;
  ASSERT_GE(colonne, 0);
  bool mixte = false;
  AgirSurProchaineFenetreModale([&](QWidget* w) {
    auto* d = dynamic_cast<TBVCustomBoiteDeDialogue*>(w);
    ASSERT_NE(d, nullptr);
    auto* f = dynamic_cast<TFramePrioriteRencontre*>(d->Cadre());
    ASSERT_NE(f, nullptr);
    // Read before the click, which gives both meetings the same wish and ends the mixed state.
    mixte = f->Modele().Mixte(0);
    f->Cliquer(0, 3);
    // The dialog is modal, so the function must press its button for the edit to return.
    d->Bouton(BVBYes)->Cliquer();
  });
  // The row edited is the first one; the dialog takes both selected meetings.
  (void)l.SurRequeteModification(&l, {colonne, LigneRencontre(l, 0)});
  EXPECT_TRUE(mixte) << "the teachers' wishes of both meetings";
  EXPECT_EQ(ArticleRencontre(a).VoeuProfesseur, 3u);
  // The second meeting was not on the edited row; its new wish shows that the dialog applied to
  // the whole selection.
  EXPECT_EQ(ArticleRencontre(b).VoeuProfesseur, 3u);
  fiche.Detacher();
}

}  // namespace
}  // namespace brevanor::test

namespace brevanor::test {
namespace {

TEST_F(FicheListeRencontreTest, AStudentsGuardiansMeetingsAreListedTogetherOrOnAPageEach) {
  const std::uint32_t s = Session("Octobre");
  ChoisirSessionRencontre(Base, s);
  TypeResponsablesEleve re;
  // Returns 0 when the school has no student with two guardians; re then has nothing to offer and
  // the test stops.
  const std::uint32_t eleve = EleveAvecDeuxResponsables(re);
  ASSERT_NE(eleve, 0u) << "the school has no student with two guardians";
  // One meeting with each guardian.
  const std::uint32_t m1 = Rencontre(s, eleve, Ecole.Professeurs[0], 1030);
  const std::uint32_t m2 = Rencontre(s, eleve, Ecole.Professeurs[1], 1040);
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(CreerLien(GenreRelationRencontreResponsable, Base, m1, re.Responsable1, 0, &r, 0));
  ASSERT_TRUE(CreerLien(GenreRelationRencontreResponsable, Base, m2, re.Responsable2, 0, &r, 0));
  delete r;
  TServicesPage services;
  services.Genre = GenreElevesRencontre, services.Selection = {eleve};
  SelectionsParGenre()[4].Selection.Liberer();
  // The student is put in the program's own selection as well as in the services double; both are
  // then in agreement, and the program's one is released at the end.
  SelectionsParGenre()[4].Selection.Ajouter(eleve);
  ContexteRencontres(Base).OptionResponsablesRencontre = 3;
  EnregistrerFichesOngletsResponsable([this] { return Base; });
  std::unique_ptr<TFicheAffichageOngletListeRencontreResponsable> onglets(
      dynamic_cast<TFicheAffichageOngletListeRencontreResponsable*>(
          ConstruireFiche("TFicheAffichageOngletListeRencontreResponsable")));
  ASSERT_NE(onglets, nullptr) << "the display is registered";
  // The display made through the registration has served to prove that it is registered. It is
  // replaced by one that has the test's services, which the registration could not give it.
  onglets.reset(new TFicheAffichageOngletListeRencontreResponsable(Base, &services));
  onglets->resize(860, 300);
  onglets->Entrer();
  onglets->show();
  auto* page = dynamic_cast<TFicheAffichageListeRencontre*>(onglets->Interieur());
  ASSERT_NE(page, nullptr);
  ASSERT_NE(page->Liste(), nullptr);
  page->Liste()->ListeRencontres->SetBVSkinData(&Skin);
  const auto listees = [&] {
    // A sorted copy, so the checks are about which meetings are listed and not about their order.
    std::vector<std::uint32_t> v = ContexteRencontres(Base).LignesRencontres.RencontresTriees();
    std::sort(v.begin(), v.end());
    return v;
  };
  // Both guardians: no pages, the student's two meetings.
  EXPECT_FALSE(onglets->Pages->isVisible());
  EXPECT_EQ(listees(), (std::vector<std::uint32_t>{std::min(m1, m2), std::max(m1, m2)}));
  // With both guardians the inner page sits directly on the panel. With one it is moved into that
  // guardian's tab, and it is the same page that moves, so the pointer stays good until Sortir.
  EXPECT_EQ(page->ControlePrincipal()->parentWidget(), static_cast<QWidget*>(onglets->Panneau));
  EXPECT_EQ(page->Liste()->PanelTitreListeRencontre->Caption().toStdString().rfind(
                CiviliteNomResponsable(Base, re.Responsable1) + " et de " + CiviliteNomResponsable(Base, re.Responsable2), 0),
            0u)
      << "both guardians named: " << page->Liste()->PanelTitreListeRencontre->Caption().toStdString();
  // The first guardian's page: his name on the tab, only his meeting.
  ContexteRencontres(Base).OptionResponsablesRencontre = 1;
  onglets->Actualiser(0);
  EXPECT_TRUE(onglets->Pages->isVisible());
  EXPECT_EQ(onglets->Onglets[0]->Caption().toStdString(), CiviliteNomResponsable(Base, re.Responsable1));
  EXPECT_EQ(onglets->Onglets[1]->Caption().toStdString(), CiviliteNomResponsable(Base, re.Responsable2));
  EXPECT_EQ(listees(), std::vector<std::uint32_t>{m1});
  EXPECT_EQ(page->ControlePrincipal()->parentWidget(), onglets->Onglets[0]);
  const QImage image = KitTest::Rendu(*onglets, "rencontres-responsables");
  TBVSkinListe& l = *page->Liste()->ListeRencontres;
  ASSERT_EQ(l.RowCount(), LigneRencontre(l, 1));
  const TRect rangee = l.RectangleDeCellule(0, LigneRencontre(l, 0));
  const QRect debut = QRect(l.XColonneNommee("ColDebutRencontre"), rangee.Top,
                            l.GetLargeurColonneNommee("ColDebutRencontre"), rangee.Hauteur())
                          .translated(l.ListeInterne()->mapTo(onglets.get(), QPoint(0, 0)))
                          .adjusted(1, 1, -1, -1);
  EXPECT_GT(Encre(image, debut).Droite, 0) << "the meeting's start is painted on the page";
  // A guardian's page shows no subject and edits no cell.
  EXPECT_LT(l.NumeroColonne("ColMatiereRencontre"), 0);
  EXPECT_GE(l.NumeroColonne("ColDureeRencontre"), 0);
  EXPECT_FALSE(page->Liste()->Modele().ColonneModifiable("ColDureeRencontre"));
  // The second page sets the option and lists the other meeting.
  onglets->ChoisirPage(1);
  EXPECT_EQ(ContexteRencontres(Base).OptionResponsablesRencontre, 2);
  EXPECT_EQ(listees(), std::vector<std::uint32_t>{m2});
  EXPECT_EQ(page->ControlePrincipal()->parentWidget(), onglets->Onglets[1]);
  onglets->Sortir();
  EXPECT_EQ(onglets->Interieur(), nullptr);
  // The display goes before its registration is withdrawn, and after Sortir, which has already let
  // go of the inner page.
  onglets.reset();
  RetirerFichesOngletsResponsable();
  SelectionsParGenre()[4].Selection.Liberer();
}

TEST_F(FicheListeRencontreTest, OnlyTheMeetingsListAndTheTeachersPagesEditTheirCellsAndShowTheSubject) {
  // A genre of list and the columns it may edit. Matiere also says whether the subject is shown,
  // since here the two go together.
  struct Cas {
    std::uint8_t Genre;
    bool Matiere, Duree, Priorite;
  };
  const Cas cas[] = {
      {GenreRencontres, true, true, true},
      {GenreProfesseursRencontre, true, true, false},
      {GenreElevesRencontre, false, false, false},
      {GenreResponsablesRencontre, false, false, false},
  };
  for (const Cas& c : cas) {
    // The rules are in the model, so it is built alone, without a display.
    const TModeleListeRencontres m(Base, &Services, c.Genre);
    EXPECT_EQ(m.ColonneMontree("ColMatiereRencontre"), c.Matiere) << int(c.Genre);
    EXPECT_EQ(m.ColonneModifiable("ColMatiereRencontre"), c.Matiere) << int(c.Genre);
    EXPECT_EQ(m.ColonneModifiable("ColDureeRencontre"), c.Duree) << int(c.Genre);
    EXPECT_EQ(m.ColonneModifiable("ColPrioriteRencontre"), c.Priorite) << int(c.Genre);
    EXPECT_TRUE(m.ColonneMontree("ColDureeRencontre"));
    EXPECT_FALSE(m.ColonneModifiable("ColNomEleve"));
    EXPECT_FALSE(m.ColonneModifiable("ColVoeuEleve")) << "the wishes are changed through the priority";
    EXPECT_FALSE(m.ColonneModifiable("ColVoeuProfesseur"));
  }
}

// The menu's subject chooser, without a place of its own, opens beside the meetings' list as the
// screen shows it: a narrow list leaves room on its right, where the chooser's placing rule puts
// it, 12 pixels above the list's top. With no meetings' list shown, it opens beside the screen's
// work area; a place given is kept.
TEST_F(FicheListeRencontreTest, TheMenusSubjectChooserOpensBesideTheShownMeetingsListOrTheWorkArea) {
  struct : IServicesFichesEleves {
    std::vector<int> Ancre;
    std::vector<std::string> Cles;
    // Notes the place and the texts it receives, then answers as if the choice had been cancelled,
    // so no subject is changed by the calls below.
    bool ChoisirMatiere(int gauche, int haut, int droite, int bas, std::uint32_t& m, const std::string& titre,
                        const std::string& annuler) override {
      Ancre = {gauche, haut, droite, bas};
      Cles = {titre, annuler};
      m = 0;
      return false;
    }
  } eleves;
  ChoisirSessionRencontre(Base, Session("Octobre"));
  Ouvrir();
  // Moved away from the screen's corner, so that a rectangle left in the list's own coordinates,
  // starting at 0, could not pass for its place on the screen.
  Hote->move(40, 60);
  Fiche->ListeRencontres->resize(300, 200);
  // Lets the pending move and resize take effect before the list's position is read.
  QApplication::processEvents();
  Fiche->_AddRef();
  TypeInfosListe& infos = SelectionsParGenre()[GenreRencontres];
  infos.ListeCourante = ReferenceListe(Fiche.get());
  // The program keeps a pointer to this local object, so it is withdrawn at the end, before the
  // object goes.
  InstallerServicesFichesEleves(&eleves);
  const std::unique_ptr<IServicesRencontres> services = CreerServicesRencontresKit(Base);
  const auto choisir = [&](const TRect& ancre) {
    std::uint32_t m = 0;
    // Emptied before the call: if the chooser were not reached, the answer would be an empty list
    // and not the place of the call before.
    eleves.Ancre.clear();
    EXPECT_FALSE(services->ChoisirMatiereRencontre(m, "WinAffRencontreSelectionnerMatiere", "WinAffRencontreAnnuler",
                                                   ancre));
    EXPECT_EQ(eleves.Cles, (std::vector<std::string>{"WinAffRencontreSelectionnerMatiere", "WinAffRencontreAnnuler"}));
    return eleves.Ancre;
  };
  const QWidget& l = *Fiche->ListeRencontres;
  const QPoint coin = l.mapToGlobal(QPoint(0, 0));
  // The right and bottom edges are one past the last pixel: a list starting at x 40 and 300 wide
  // gives 340.
  const TRect liste{coin.x(), coin.y(), coin.x() + l.width(), coin.y() + l.height()};
  ASSERT_GT(liste.Top, 0);
  EXPECT_EQ(choisir({}), (std::vector<int>{liste.Left, liste.Top, liste.Right, liste.Bottom})) << "the list's rectangle";
  const QRect ecran = QGuiApplication::primaryScreen()->geometry();
  // The placing rule is asked with a window of 220 by 300. The list is narrow enough to leave that
  // width free beside it, so the window's left edge is the list's right edge.
  const TPlaceSelection p = PlacerPresDuRectangle(liste, {0, 0}, 220, 300, ecran.width(), ecran.height());
  EXPECT_EQ(p, (TPlaceSelection{liste.Right, liste.Top - 12})) << "on the list's right";
  // The list is still the genre's current one but is no longer visible, so this tells the test on
  // being shown from the one on being registered.
  Hote->hide();
  const TRectangleFenetre zone = ZoneEcranKit(true);
  EXPECT_EQ(choisir({}), (std::vector<int>{zone.Gauche, zone.Haut, zone.Droite, zone.Bas})) << "the work area";
  EXPECT_EQ(choisir({10, 20, 30, 40}), (std::vector<int>{10, 20, 30, 40})) << "a place given";
  // Both program-wide settings are put back while the objects they point to still exist.
  InstallerServicesFichesEleves(nullptr);
  infos.ListeCourante = infos.ListeParDefaut;
}

}  // namespace
}  // namespace brevanor::test
