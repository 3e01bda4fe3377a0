// The window of the students shared by unlinked parts, offscreen on a school built through the
// product's orders: real clicks and double clicks in its lists, the pictures and colours read at
// computed cells of the painted window, validation and closing.
#include "ui/coursedialogs/FicheElevesPartages.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "model/courses/Eleves.h"
#include "model/people/RelationsRessourceEleve.h"
#include "model/reference/classparts/OrdresLiensParties.h"
#include "model/OutilsOrdres.h"
#include "model/reference/classparts/PartiesDeClasse.h"
#include "netbase/NetBaseZoK.h"
#include "ui/coursedialogs/ApplicationConsultationEssai.h"
#include "ui/coursedialogs/models/EcolePrecisions.h"
#include "ui/kit/Commun.h"
#include "ui/kit/Kit.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/lists/ListeChaines.h"
#include "ui/kit/lists/SkinListe.h"

namespace brevanor {
namespace {

// Drives the shared-students window with real mouse events and checks it through the rendered
// image, the pair states of its model and the base itself. Each test first puts students in parts
// a and b, then unlinks the two parts, so that the model finds a pair to settle. A click or double
// click changes only the state of a pair in the model; validation carries it to the base, while
// closing without validating switches management by students off unless the base is read only. The
// helpers turn a list's column and data row into window coordinates for pixels or list coordinates
// for clicks.
class FicheElevesPartagesEssai : public KitTest, public essai::EcolePrecisions {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    Construire();
    a = ecole.Parties[0];
    b = ecole.Parties[1];
    // Management by students starts on, so a test that finds 0 here afterwards knows the window
    // switched it off.
    base->Infos().InfosGestionEleves[0] = 1;
  }
  void TearDown() override {
    // The window goes first, as it was created on the model, and the model before the base it was
    // built from. The unqualified Liberer below is the inherited one.
    Fiche.reset();
    Modele.reset();
    Liberer();
    KitTest::TearDown();
  }
  // Call it after the students are created: the model is built here from what the base then holds.
  // Unlinking the parts comes first, since the pair wanted is one of unlinked parts sharing a
  // student.
  void Ouvrir() {
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(DelierLesParties(base, a, b, &r));
    // Qualified because the inherited Liberer hides the namespace's function of that name inside
    // this class.
    brevanor::Liberer(r);
    Modele = std::make_unique<TElevesPartages>(base);
    ASSERT_TRUE(Modele->FenetreNecessaire());
    Fiche.reset(TFichePartieElevesEnCommun::Creer(base, *Modele));
    // Every confirmation is accepted and its text kept, so no dialog blocks the test and the
    // number of questions can be checked.
    Fiche->Question = [this](const std::string& t) {
      Questions.push_back(t);
      return true;
    };
    Fiche->Informer = [this](const std::string& t) { Refus.push_back(t); };
    Fiche->show();
  }
  // Cell (column c, data row n) of a list in the window's coordinates.
  QRect Cellule(TBVSkinListe* liste, int c, int n) {
    // Data row n lies below the fixed rows: with one fixed row, n = 1 is grid row 2. The
    // translation is needed because the image covers the whole window, not the list alone.
    TZoKStringList* l = liste->ListeInterne();
    return VersQRect(l->RectangleDeCellule(c, liste->FixedRows() + n)).translated(l->mapTo(Fiche.get(), QPoint(0, 0)));
  }
  // Takes back the translation made by Cellule, because the mouse events are sent to the inner
  // list and expect its own coordinates.
  QPoint Point(TBVSkinListe* liste, int c, int n) {
    return Cellule(liste, c, n).center() - liste->ListeInterne()->mapTo(Fiche.get(), QPoint(0, 0));
  }
  void Cliquer(TBVSkinListe* liste, int c, int n) {
    QTest::mouseClick(liste->ListeInterne(), Qt::LeftButton, {}, Point(liste, c, n));
  }
  void DoubleCliquer(TBVSkinListe* liste, int c, int n) {
    const QPoint p = Point(liste, c, n);
    // A plain click precedes the double click, so the row is already selected when the double
    // click arrives.
    QTest::mouseClick(liste->ListeInterne(), Qt::LeftButton, {}, p);
    QTest::mouseDClick(liste->ListeInterne(), Qt::LeftButton, {}, p);
  }
  // Pixels of a colour family in a rectangle of the image.
  template <class F>
  static int Compter(const QImage& image, const QRect& r, F&& condition) {
    // QRect's bottom and right are the last pixels inside the rectangle, hence the inclusive
    // bounds.
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x)
        if (condition(image.pixelColor(x, y))) ++n;
    return n;
  }
  // A range rather than one colour, so that the softened edges of red text still count.
  static bool Rouge(const QColor& c) { return c.red() > 180 && c.green() < 80 && c.blue() < 80; }
  // The person's dark blue; the white of the link on the selected row.
  static bool Bonhomme(const QColor& c) { return c == QColor(30, 60, 140); }
  static bool Blanc(const QColor& c) { return c == QColor(Qt::white); }
  // Green must lead both other channels by more than 60: (0, 160, 0) counts, while white, greys
  // and the person's blue (30, 60, 140) do not.
  static bool Vert(const QColor& c) { return c.green() > c.red() + 60 && c.green() > c.blue() + 60; }

  std::uint32_t a = 0, b = 0;
  std::unique_ptr<TElevesPartages> Modele;
  std::unique_ptr<TFichePartieElevesEnCommun> Fiche;
  std::vector<std::string> Questions, Refus;
};

// The pair clicked is the one row shown selected, whatever the number of fixed rows above it.
TEST_F(FicheElevesPartagesEssai, TheClickedPairIsTheSelectedRow) {
  (void)Eleve("Adam", {a, b});
  (void)Eleve("Blanc", {a});
  Ouvrir();
  TBVSkinListe* l = Fiche->ListeDeParties;
  for (const int fixes : {1, 2}) {
    // The row count includes the fixed rows, so it is set again with them; otherwise the last pair
    // would lose its row when a second fixed row is added.
    l->SetFixedRows(fixes);
    l->SetRowCount(fixes + static_cast<int>(Modele->Paires_().size()));
    l->ViderSelection();
    Cliquer(l, 1, 1);
    EXPECT_EQ(Fiche->PaireCourante(), 1u) << fixes << " fixed rows";
    ASSERT_EQ(l->NombreLignesSelectionnees(), 1) << fixes << " fixed rows";
    // Selected rows are numbered from 1, starting under the fixed rows. Data row 1 therefore gives
    // 2 in both passes, although its grid row is 2 and then 3.
    EXPECT_EQ(l->LigneSelectionnee(1), 2u) << fixes << " fixed rows";
  }
}

TEST_F(FicheElevesPartagesEssai, ShowsTheFirstPairAndRestoresItsLinkOnADoubleClick) {
  (void)Eleve("Adam", {a, b});
  (void)Eleve("Blanc", {a});
  Ouvrir();
  EXPECT_EQ(Fiche->PaireCourante(), 1u);
  EXPECT_FALSE(Fiche->BoutonValider->isEnabled());
  // One fixed row, the class row at index 0 of the pairs, and the pair itself at index 1.
  EXPECT_EQ(Fiche->ListeDeParties->RowCount(), 3);
  EXPECT_EQ(Fiche->ListeEleves->RowCount(), 3);
  EXPECT_TRUE(Fiche->TitreEleveConcerne->Caption().endsWith(" : 1/2"));
  QImage image = KitTest::Rendu(*Fiche, "FichePartieElevesEnCommun");
  // The person in the link column, the shared student's name in red.
  EXPECT_GT(Compter(image, Cellule(Fiche->ListeDeParties, 1, 1), Bonhomme), 10);
  // Data row 1 is the student placed in both parts; the one placed in part a alone has the other
  // row. That is the 1 out of 2 in the title.
  EXPECT_GT(Compter(image, Cellule(Fiche->ListeEleves, 0, 1), Rouge), 5);
  // A green tick under each part the shared student is in.
  EXPECT_GT(Compter(image, Cellule(Fiche->ListeEleves, 1, 1), Vert), 5);
  EXPECT_GT(Compter(image, Cellule(Fiche->ListeEleves, 2, 1), Vert), 5);

  DoubleCliquer(Fiche->ListeDeParties, 1, 1);
  EXPECT_EQ(Modele->Paires_()[1].Etat, PartageLienARetablir);
  EXPECT_TRUE(Fiche->BoutonValider->isEnabled());
  ASSERT_EQ(Fiche->ListeDeParties->NombreLignesSelectionnees(), 1);
  EXPECT_EQ(Fiche->ListeDeParties->LigneSelectionnee(1), 2u) << "the chosen pair, second below the fixed row";
  image = KitTest::Rendu(*Fiche, "FichePartieElevesEnCommunLien");
  EXPECT_EQ(Compter(image, Cellule(Fiche->ListeEleves, 0, 1), Rouge), 0) << "black once the link is to be restored";
  EXPECT_EQ(Compter(image, Cellule(Fiche->ListeDeParties, 1, 1), Bonhomme), 0);
  EXPECT_GT(Compter(image, Cellule(Fiche->ListeDeParties, 1, 1), Blanc), 10) << "the selected row's link";

  // A class row is never chosen; a double click elsewhere than the link column does nothing.
  Cliquer(Fiche->ListeDeParties, 0, 0);
  EXPECT_EQ(Fiche->PaireCourante(), 1u);
  DoubleCliquer(Fiche->ListeDeParties, 0, 1);
  // The state is still the one set by the first double click: a second one taken into account
  // could have changed it.
  EXPECT_EQ(Modele->Paires_()[1].Etat, PartageLienARetablir);

  QTest::mouseClick(Fiche->BoutonValider, Qt::LeftButton);
  EXPECT_EQ(Fiche->ModalResult, 1);
  EXPECT_TRUE(TRelationPartiesDeClasse::SontPartiesLiees(base, a, b));
  EXPECT_EQ(base->Infos().InfosGestionEleves[0], 1) << "validated: management by students stays on";
}

TEST_F(FicheElevesPartagesEssai, AClickUnderAPartTakesTheStudentOutAndValidationAsksAndRemoves) {
  const std::uint32_t s = Eleve("Adam", {a, b});
  Ouvrir();
  Cliquer(Fiche->ListeEleves, 0, 0);  // the name column does nothing
  EXPECT_EQ(Modele->Paires_()[1].Etat, PartageSansLien);
  // Columns 1 and 2 of the student list stand for parts a and b, so this click concerns b only, as
  // the relations read after validation confirm.
  Cliquer(Fiche->ListeEleves, 2, 0);  // under part 2
  EXPECT_EQ(Modele->Paires_()[1].Etat, PartageResolu);
  EXPECT_TRUE(Fiche->BoutonValider->isEnabled());
  const QImage image = KitTest::Rendu(*Fiche, "FichePartieElevesEnCommunRetire");
  EXPECT_GT(Compter(image, Cellule(Fiche->ListeEleves, 1, 0), Vert), 5);
  EXPECT_EQ(Compter(image, Cellule(Fiche->ListeEleves, 2, 0), Vert), 0);
  EXPECT_EQ(Compter(image, Cellule(Fiche->ListeDeParties, 1, 1), Bonhomme), 0) << "no picture once resolved";
  QTest::mouseClick(Fiche->BoutonValider, Qt::LeftButton);
  EXPECT_EQ(Questions.size(), 1u);
  EXPECT_TRUE(Refus.empty());
  EXPECT_EQ(TRelationRessourceEleve::Numero(base, GenrePartieDeClasse, b, s), 0u);
  EXPECT_NE(TRelationRessourceEleve::Numero(base, GenrePartieDeClasse, a, s), 0u);
}

TEST_F(FicheElevesPartagesEssai, CancellingSwitchesManagementByStudentsOffButNotWhenReadOnly) {
  (void)Eleve("Adam", {a, b});
  Ouvrir();
  QTest::mouseClick(Fiche->BoutonAnnuler, Qt::LeftButton);
  EXPECT_EQ(base->Infos().InfosGestionEleves[0], 0);

  // Cancelling left the parts unlinked and the student in both, so a new model finds the same
  // pair. Only the flag has to be set again before the read-only pass.
  base->Infos().InfosGestionEleves[0] = 1;
  Modele = std::make_unique<TElevesPartages>(base);
  Modele->LectureSeule = true;
  Fiche.reset(TFichePartieElevesEnCommun::Creer(base, *Modele));
  Fiche->show();
  DoubleCliquer(Fiche->ListeDeParties, 1, 1);
  Cliquer(Fiche->ListeEleves, 2, 0);
  EXPECT_EQ(Modele->Paires_()[1].Etat, PartageSansLien);
  EXPECT_FALSE(Fiche->BoutonValider->isEnabled());
  QTest::mouseClick(Fiche->BoutonAnnuler, Qt::LeftButton);
  EXPECT_EQ(base->Infos().InfosGestionEleves[0], 1) << "a consulted base is not written";
}

TEST_F(FicheElevesPartagesEssai, ARefusedValidationIsToldAndTheWindowStaysOpen) {
  (void)Eleve("Adam", {a, b});
  Ouvrir();
  // The choice is made while part b still exists, so the model keeps a link to restore that the
  // base can no longer accept when validation comes.
  DoubleCliquer(Fiche->ListeDeParties, 1, 1);
  // Part b goes meanwhile: its link cannot be restored.
  ASSERT_EQ(test::ExecuterOrdreCodes(OrdreSupprimerPartieDeClasse(base, b, false, true)), test::TTroisCodes{});
  QTest::mouseClick(Fiche->BoutonValider, Qt::LeftButton);
  EXPECT_EQ(Refus.size(), 1u);
  EXPECT_NE(Fiche->ModalResult, 1);
  EXPECT_TRUE(Fiche->isVisible());
}

// The entry routine shows the window modally; closed, management by students goes off, except
// in consultation.
TEST_F(FicheElevesPartagesEssai, TheEntryRoutineShowsTheWindowAndClosingItSwitchesManagementOff) {
  (void)Eleve("Adam", {a, b});
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(DelierLesParties(base, a, b, &r));
  brevanor::Liberer(r);
  // The entry routine does not return while its modal window is open, so the closing is queued
  // before the call and runs from the window's event loop. Each call needs its own.
  const auto fermer = [] {
    Ensuite([] {
      for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == "FichePartieElevesEnCommun" && w->isVisible()) w->close();
    });
  };
  {
    // Consultation lasts as long as this object; the block ends it before the second call, which
    // must be able to write the base.
    const essai::TApplicationConsultation consultation;
    fermer();
    EXPECT_TRUE(VerifierPartiesElevesEnCommun(base));
    EXPECT_EQ(base->Infos().InfosGestionEleves[0], 1) << "a consulted base is not written";
  }
  fermer();
  // True again although nothing was validated: the result does not tell validation from closing.
  EXPECT_TRUE(VerifierPartiesElevesEnCommun(base));
  EXPECT_EQ(base->Infos().InfosGestionEleves[0], 0);
}

TEST_F(FicheElevesPartagesEssai, NoPairOpensNoWindow) {
  (void)Eleve("Adam", {a});
  // With the student in part a alone nothing is shared, so the routine returns at once and no
  // closing has to be queued.
  EXPECT_FALSE(VerifierPartiesElevesEnCommun(base));
}

}  // namespace
}  // namespace brevanor
