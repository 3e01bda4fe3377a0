// The complex courses dialog offscreen on a course of two teachers and two classes made through
// the product's orders: the precision list with its rows, the mode boxes enabled and ticked as
// the model says, a tick that distributes the course and shows the session list, the memo of
// the view panel, the explanation of a mixture, and the close that asks on a course still to
// distribute; the view of the only distributed course placed in its panel and told of the
// list's selection, a change in the view making the course customised, and the client area
// of several courses. One screenshot of the distributed state.
#include "ui/coursedialogs/FicheCoursComplexes.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <memory>

#include "engine/constraints/MoteurBase.h"
#include "kernel/Traduire.h"
#include "model/courses/Cours.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "model/timetable/relations/ServicesRemplacement.h"
#include "ui/grid/ContexteGrilles.h"
#include "ui/grid/models/OutilsContenu.h"
#include "ui/kit/Commun.h"
#include "ui/kit/Kit.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/Memo.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/lists/EditeursCellule.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/kit/windows/Messages.h"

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
    Grilles.Base = Base;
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
  // The background colour of a list cell, in the dialog's image: at mid-height near its right
  // edge, past the left-aligned text.
  static QColor CouleurCellule(const QImage& image, QWidget& fiche, TBVSkinListe* liste, int colonne, int ligne) {
    const TRect r = liste->RectangleDeCellule(colonne, ligne);
    const QPoint p = liste->ListeInterne()->mapTo(&fiche, QPoint(r.Right - 3, (r.Top + r.Bottom) / 2));
    return image.pixelColor(p);
  }

  std::unique_ptr<TContexteKit> Kit;
  TContexteGrilles Grilles;  // the view's grid reads its base there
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
  // The view of the course's sessions fills the panel; the memo goes.
  ASSERT_NE(f.Vue, nullptr);
  EXPECT_EQ(f.Vue->parentWidget(), f.PanelVisu);
  EXPECT_TRUE(f.Vue->isVisible());
  EXPECT_FALSE(f.MemoGrille->isVisible());
  EXPECT_EQ(f.Vue->size(), f.PanelVisu->size());
  EXPECT_EQ(f.Vue->Grille->CoursPere(), c);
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
  const std::uint32_t choisie = TListesPrecisionsSeances::CoursDeCleSeance(Modele->Listes.Seances[1].Cle);
  EXPECT_EQ(Modele->SeanceSelectionnee, choisie);
  // The view follows the list's choice.
  EXPECT_EQ(f.Vue->SeanceSelectionnee(), choisie);
  // A change in the view (the session deleted) refills the list and makes the course customised.
  {
    TEnregistreurMessages questions;
    questions.Reponses = {mrYes};
    f.Vue->Supprimer();
    ASSERT_EQ(questions.Messages.size(), 1u);
  }
  EXPECT_FALSE(TCours::Existe(Base, choisie));
  EXPECT_EQ(TCours::GetModeRepartitionReel(Base, c), 5);
  EXPECT_EQ(f.ListeSeances->RowCount(), 2);
  ASSERT_NE(f.Vue, nullptr);
  EXPECT_EQ(f.Vue->Grille->CarteDuCours(choisie), nullptr);
  // The reset button cancels the distribution: the view goes, the memo comes back.
  f.ButtonReset->OnClick(f.ButtonReset);
  EXPECT_EQ(TCours::GetParente(Base, c), 0);
  EXPECT_EQ(f.Vue, nullptr);
  EXPECT_TRUE(f.MemoGrille->isVisible());
  EXPECT_TRUE(f.ListePrecisions->isVisible());
  EXPECT_EQ(f.CasesModes[0]->State(), cbUnchecked);
}

// A row's group-name cell opens the kit's editor in that cell; the name typed
// is cut to 16 characters (not bytes) before it reaches the teacher relation.
TEST_F(FicheCoursComplexesTest, LeNomDeGroupeSeSaisitDansSaCelluleCoupeASeizeCaracteres) {
  const std::uint32_t c = Complexe({Ecole.Classes[0], Ecole.Classes[1]});
  TFicheCoursComplexes& f = Ouvrir({c});
  const int ligne0 = Modele->Listes.Precisions[0].Cle.back() == '0' ? 1 : 2;
  const std::uint32_t r0 = Modele->Precisions[0]->Groupe(0).RelationProfesseur;
  ASSERT_NE(r0, 0u);
  TZoKStringList* liste = f.ListePrecisions->ListeInterne();
  // The column's place among those shown.
  const int colonne = liste->GetRangColonneAffichee(liste->NumeroColonne("NomGroupe")) - 1;
  ASSERT_GE(colonne, 0);
  const TRect r = f.ListePrecisions->RectangleDeCellule(colonne, ligne0);
  const QPoint centre((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
  ASSERT_TRUE(liste->rect().contains(centre));
  const auto saisir = [&](const QString& texte) {
    QRect place;
    bool ferme = false;
    Ensuite([&] {
      auto* editeur = liste->findChild<TChampsSaisieSimple*>();
      ASSERT_NE(editeur, nullptr);
      place = editeur->geometry();
      editeur->setText(texte);
      ferme = TerminerSaisieEnCours(false);
    });
    // The cell's edit as the list opens it on a double click or F2.
    EXPECT_TRUE(liste->EditerCelluleCourante({colonne, ligne0}));
    QApplication::processEvents();
    EXPECT_TRUE(ferme);
    return place;
  };
  const QRect place = saisir(QString::fromUtf8("Élèves latinistes avancés"));
  // The editor lay over the cell.
  EXPECT_TRUE(place.contains(centre)) << place.x() << "," << place.y();
  EXPECT_EQ(TRelationCoursRessource::GetNomGroupe(Base, r0), "Élèves latiniste");
  EXPECT_EQ(Modele->Listes.Precisions[static_cast<std::size_t>(ligne0 - 1)].Cellules[CPNomGroupe], "Élèves latiniste");
  EXPECT_TRUE(Messages.empty());
  // The other row's group may not bear the same name: refused without a message.
  const int ligne1 = 3 - ligne0;
  const std::uint32_t r1 = Modele->Precisions[0]->Groupe(1).RelationProfesseur;
  bool ferme = false;
  Ensuite([&] {
    if (auto* editeur = liste->findChild<TChampsSaisieSimple*>()) editeur->setText(QString::fromUtf8("Élèves latiniste"));
    ferme = TerminerSaisieEnCours(false);
  });
  EXPECT_TRUE(liste->EditerCelluleCourante({colonne, ligne1}));
  QApplication::processEvents();
  EXPECT_TRUE(ferme);
  EXPECT_EQ(TRelationCoursRessource::GetNomGroupe(Base, r1), "");
  EXPECT_TRUE(Messages.empty());
  // No editor is left once the edit is over.
  EXPECT_FALSE(SaisieOuverte());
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
  // Several courses: no view, the lists twice as high, a panel of 30 pixels, the client area
  // down to the buttons.
  EXPECT_EQ(f.Vue, nullptr);
  EXPECT_EQ(f.PanelVisu->height(), 30);
  EXPECT_EQ(f.ClientHeight(), 2 * 22 + 2 * 149 + 40 + 30 + 30);
  EXPECT_LE(f.ButtonFermer->geometry().bottom(), f.contentsRect().bottom());
  // A single simple course still to distribute: the close asks, Yes keeps the dialog.
  TFicheCoursComplexes& g = Ouvrir({b});
  g.ButtonFermerClick();
  EXPECT_EQ(App.Questions, 1);
  EXPECT_TRUE(g.isVisible());
}

}  // namespace

}  // namespace brevanor
