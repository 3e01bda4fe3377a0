// The complex courses dialog offscreen on a course of two teachers and two classes made through
// the product's orders: the precision list with its rows, the mode boxes enabled and ticked as
// the model says, a tick that distributes the course and shows the session list, the memo of
// the view panel, the explanation of a mixture, and the close that asks on a course still to
// distribute. One screenshot of the distributed state.
#include "ui/coursedialogs/FicheCoursComplexes.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <memory>

#include "engine/constraints/MoteurBase.h"
#include "kernel/Traduire.h"
#include "model/courses/Cours.h"
#include "model/timetable/relations/ServicesRemplacement.h"
#include "ui/grid/models/OutilsContenu.h"
#include "ui/kit/Commun.h"
#include "ui/kit/Kit.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/Memo.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/lists/SkinListe.h"

namespace brevanor {

namespace {

using TDH = TypeDomaineHebdomadaire;

struct TApplicationFicheEssai : IApplicationCoursComplexes {
  std::int32_t Questions = 0;
  std::int32_t ConfirmerAvecCase(const std::string&, const std::string&, const std::string&, bool& cochee) override {
    ++Questions;
    cochee = false;
    return 6;  // Yes: the user goes back to choose a mode
  }
};

class FicheCoursComplexesTest : public test::BaseContenuEssai {
 protected:
  void SetUp() override {
    BaseContenuEssai::SetUp();
    std::string erreur;
    ASSERT_NE(InstallerMoteurBase(Contexte, 0, &erreur), nullptr) << erreur;
    CrochetAfficherMessage = nullptr;
    Kit = std::make_unique<TContexteKit>();
    DialoguesDonnees(Contexte).AfficherMessage = [this](const std::string& texte, std::uint8_t, std::uint8_t,
                                                        const std::string&) {
      Messages.push_back(texte);
      return 6;
    };
  }
  void TearDown() override {
    Fiche.reset();
    Modele.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Kit.reset();
    LibererMoteurBase(Contexte, 0);
  }
  std::uint32_t Complexe(std::vector<std::uint32_t> classes) {
    return CreerCoursContenu(Ecole.Matieres[0], {Ecole.Professeurs[0], Ecole.Professeurs[1]},
                             {{GenreClasse, classes}}, 2);
  }
  TFicheCoursComplexes& Ouvrir(const std::vector<std::uint32_t>& cours) {
    Fiche.reset();
    Modele.reset();
    Record.Vider();
    for (const std::uint32_t c : cours) Record.Cours.Inserer(c);
    Record.Domaine = TDH::AnneeEntiere();
    Modele = std::make_unique<TModeleCoursComplexes>(Contexte, 0, Record, App, true);
    Modele->Actualiser();
    Modele->NotifierModification(true);
    Fiche.reset(TFicheCoursComplexes::Creer(*Modele));
    Fiche->show();
    QApplication::processEvents();
    return *Fiche;
  }
  // The colour at the middle of a list cell, in the dialog's image.
  static QColor CouleurCellule(const QImage& image, QWidget& fiche, TBVSkinListe* liste, int colonne, int ligne) {
    const TRect r = liste->RectangleDeCellule(colonne, ligne);
    const QPoint p = liste->ListeInterne()->mapTo(&fiche, QPoint(r.Left + 3, (r.Top + r.Bottom) / 2));
    return image.pixelColor(p);
  }

  std::unique_ptr<TContexteKit> Kit;
  TApplicationFicheEssai App;
  TypeFicheCours Record;
  std::unique_ptr<TModeleCoursComplexes> Modele;
  std::unique_ptr<TFicheCoursComplexes> Fiche;
  std::vector<std::string> Messages;
};

TEST_F(FicheCoursComplexesTest, PrecisionsPuisRepartitionParLaCase) {
  const std::uint32_t c = Complexe({Ecole.Classes[0], Ecole.Classes[1]});
  TFicheCoursComplexes& f = Ouvrir({c});
  EXPECT_EQ(f.ClientWidth(), 942);
  EXPECT_EQ(f.ClientHeight(), 674);
  EXPECT_TRUE(f.ListePrecisions->isVisible());
  EXPECT_FALSE(f.ListeSeances->isVisible());
  EXPECT_FALSE(f.LabelExplicationPaslistes->isVisible());
  EXPECT_TRUE(f.ButtonInitPrecDefaut->isVisible());
  EXPECT_EQ(f.ListePrecisions->RowCount(), 3);  // the header and one row per teacher
  EXPECT_TRUE(f.CasesModes[0]->isEnabled());
  EXPECT_FALSE(f.ButtonReset->isEnabled());
  EXPECT_TRUE(f.MemoGrille->toPlainText().contains(
      QString::fromStdString(TraduireOuCle("FicCoursComplexeGrilleInvisiblePasRepart1"))));
  // "Prof" never edited: its cells on the neutral background; "Matière" on the list's own.
  {
    const QImage image = KitTest::Rendu(f, "FicheCoursComplexes-precisions");
    EXPECT_NE(CouleurCellule(image, f, f.ListePrecisions, 0, 1), CouleurCellule(image, f, f.ListePrecisions, 1, 1));
  }
  // Ticking the standard mode distributes the course: the sessions show.
  f.CasesModes[0]->SetChecked(true);
  QApplication::processEvents();
  ASSERT_EQ(TCours::GetParente(Base, c), 1) << (Messages.empty() ? "" : Messages.back());
  EXPECT_EQ(f.CasesModes[0]->State(), cbChecked);
  EXPECT_TRUE(f.ListeSeances->isVisible());
  EXPECT_FALSE(f.ListePrecisions->isVisible());
  EXPECT_EQ(f.ListeSeances->RowCount(), 3);
  EXPECT_TRUE(f.ButtonReset->isEnabled());
  EXPECT_TRUE(f.PanelVisu->isEnabled());
  const QImage image = KitTest::Rendu(f, "FicheCoursComplexes-seances");
  // A session cell: the neutral background, some dark text pixels along the row.
  const TRect r = f.ListeSeances->RectangleDeCellule(0, 1);
  bool texte = false;
  for (int x = r.Left; x < r.Right; ++x) {
    const QPoint p = f.ListeSeances->ListeInterne()->mapTo(&f, QPoint(x, (r.Top + r.Bottom) / 2));
    texte |= image.pixelColor(p).lightness() < 100;
  }
  EXPECT_TRUE(texte);
  // Choosing a session row tells the model its child course.
  f.ListeSeances->CliquerLigne(2);
  EXPECT_EQ(Modele->SeanceSelectionnee, TListesPrecisionsSeances::CoursDeCleSeance(Modele->Listes.Seances[1].Cle));
  // The reset button cancels the distribution.
  f.ButtonReset->OnClick(f.ButtonReset);
  EXPECT_EQ(TCours::GetParente(Base, c), 0);
  EXPECT_TRUE(f.ListePrecisions->isVisible());
  EXPECT_EQ(f.CasesModes[0]->State(), cbUnchecked);
}

TEST_F(FicheCoursComplexesTest, MelangeEtFermeture) {
  const std::uint32_t a = Complexe({Ecole.Classes[0], Ecole.Classes[1]});
  const std::uint32_t b = Complexe({Ecole.Classes[0], Ecole.Classes[1]});
  Ouvrir({a}).CasesModes[0]->SetChecked(true);
  ASSERT_EQ(TCours::GetParente(Base, a), 1);
  TFicheCoursComplexes& f = Ouvrir({a, b});
  EXPECT_TRUE(f.LabelExplicationPaslistes->isVisible());
  EXPECT_FALSE(f.ListePrecisions->isVisible());
  EXPECT_FALSE(f.ListeSeances->isVisible());
  EXPECT_EQ(f.CasesModes[0]->State(), cbGrayed);
  // A single simple course still to distribute: the close asks, Yes keeps the dialog.
  TFicheCoursComplexes& g = Ouvrir({b});
  g.ButtonFermerClick();
  EXPECT_EQ(App.Questions, 1);
  EXPECT_TRUE(g.isVisible());
}

}  // namespace

}  // namespace brevanor
