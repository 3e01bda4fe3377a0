// The student school-year panel opened offscreen on a school built through the product's
// orders and painted: the single face's texts and title, the multiple face's lists for two
// students with one training and different regimes, the options grid's codes drawn in their
// cells, and "Aucune" chosen through the grid's modification gesture on a rank.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QTest>
#include <cstdlib>

#include "kernel/Traduire.h"
#include "model/administration/Regimes.h"
#include "model/establishment/RelationsMatiereEleve.h"
#include "model/reference/Matieres.h"
#include "model/settings/Reglages.h"
#include "model/settings/ReglagesBase.h"
#include "platform/Dates.h"
#include "ui/kit/Commun.h"
#include "ui/kit/OutilsAffichages.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/kit/Kit.h"
#include "ui/kit/windows/Dialogues.h"
#include "ui/sheets/students/CadreAnneeEleve.h"
#include "ui/sheets/students/PanneauAnneeEleve.h"
#include "ui/sheets/students/models/EcoleFichesEleves.h"

namespace brevanor::test {
namespace {

// Opens a TFrameAnnee directly on the mounted school, without its host window, and checks it three
// ways: through its controls, through the records read back, and through the dark pixels of its
// painted picture. Data goes in by orders through Tableau and Option before the panel is shown,
// while the zone helpers turn controls and grid cells into rectangles that Sombres counts. Each
// test declares its panels as locals, so they are destroyed before TearDown dismounts the base
// they point to.
class PanneauAnneeEleveFormeTest : public KitTest, protected TEcoleFichesEleves {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    // Installed before the school is mounted and removed only after it is dismounted, so the
    // application object covers the whole life of the base.
    InstallerApplicationKit(&application);
    Monter();
    ASSERT_TRUE(ReglageReussi(SetGestionEleves(contexte, base->Infos(), true)));
    // These two dates give the titles their years: 2025 and 2026 produce "2025/2026" for year 0
    // and "2024/2025" for year 1.
    ASSERT_TRUE(ReglageReussi(SetDateDebutAnnee(contexte, base->Infos(), platform::EncoderDate(2025, 9, 1))));
    ASSERT_TRUE(ReglageReussi(SetDateFinAnnee(contexte, base->Infos(), platform::EncoderDate(2026, 7, 4))));
  }
  void TearDown() override {
    Demonter();
    InstallerApplicationKit(nullptr);
    KitTest::TearDown();
  }
  // Runs one order over a list of students. The array stays owned here and is only lent to the
  // order. A failed ASSERT leaves this helper alone, and the test body goes on.
  void Tableau(std::vector<std::uint32_t> eleves, const std::function<bool(TArrayOfNumero*, TResultatParCode**)>& ordre) {
    auto t = CreerPossede<TArrayOfNumero>();
    for (const std::uint32_t e : eleves) (void)t->Ajouter(e);
    ASSERT_TRUE(Ordre([&](TResultatParCode** r) { return ordre(t.get(), r); }));
  }
  // Gives student i a subject at an option rank; this rank is the key under which MatieresParOrdre
  // later returns it.
  void Option(std::size_t i, std::uint32_t matiere, std::int32_t rang) {
    ASSERT_TRUE(Ordre([&](TResultatParCode** r) { return CreerRelationMatiereEleve(base, matiere, Eleves.at(i), rang, 0, 0, r); }));
  }
  // The dark pixels inside a rectangle of the panel's picture.
  static int Sombres(const QImage& image, const QRect& zone) {
    // Clipping keeps pixel() inside the picture. A zone wholly outside becomes an empty rectangle,
    // the loops do not run and the count is 0.
    const QRect r = zone & image.rect();
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x)
        if (qGray(image.pixel(x, y)) < 100) ++n;
    return n;
  }
  // The control's rectangle in panel coordinates, less one pixel on each side so that a border is
  // not counted as text: a 100 by 20 control gives 98 by 18.
  static QRect Zone(const QWidget* panneau, const QWidget* w) {
    return QRect(w->mapTo(panneau, QPoint(1, 1)), w->size() - QSize(2, 2));
  }
  static QRect Cellule(const QWidget* panneau, TBVSkinListe* l, int colonne, int rang) {
    // The rectangle is relative to the inner list, hence the mapping from it. Right and Bottom are
    // taken as exclusive: a cell from 10 to 30 gives 16 pixels starting at 12, which keeps the
    // grid lines out of the count.
    const TRect c = l->RectangleDeCellule(l->NumeroColonneDeRang(colonne), rang);
    return QRect(l->ListeInterne()->mapTo(panneau, QPoint(c.Left + 2, c.Top + 2)),
                 QSize(c.Right - c.Left - 4, c.Bottom - c.Top - 4));
  }
  TApplicationEssai application;
};

TEST_F(PanneauAnneeEleveFormeTest, UnEleveTexteEtTitre) {
  // Training, repeat mark and option are written for year 0 only, which is why the panel of year 1
  // further down finds none of them.
  Tableau({Eleves[0]}, [&](TArrayOfNumero* t, TResultatParCode** r) { return TEleve::ModifierMEFTableau(base, t, Mefs[0], 0, r); });
  Tableau({Eleves[0]}, [&](TArrayOfNumero* t, TResultatParCode** r) { return TEleve::ModifierRedoublantTableau(base, t, true, 0, r); });
  Option(0, ecole.Matieres.at(1), 1);
  TFrameAnnee panneau(nullptr, base, 0);
  panneau.Afficher(Eleves[0]);
  EXPECT_TRUE(panneau.GroupBoxAnneeEnCours->isVisibleTo(&panneau));
  EXPECT_FALSE(panneau.GroupBoxAnneeEnCoursMultiSel->isVisibleTo(&panneau));
  EXPECT_EQ(panneau.PuceTitreAnnee->text().toStdString(),
            TraduireOuCle("FicAffInfosEleveIdentAnneeEnCours") + " 2025/2026 - Redoublant");
  EXPECT_TRUE(panneau.BtnCrayonAnnee->isVisibleTo(&panneau));
  // QRect::right() is the last pixel inside, so one is added to get the edge. With a title 300
  // wide, the pencil must end at 293.
  EXPECT_EQ(panneau.BtnCrayonAnnee->geometry().right() + 1, panneau.PanelTitreAnnee->width() - 7);
  EXPECT_EQ(panneau.LabelFormation->text().toStdString(), "Seconde générale");
  EXPECT_EQ(panneau.memoOptions->text().toStdString(), TMatiere::LibelleDe(base, ecole.Matieres.at(1)));
  // The panel's height follows the face shown, ending right under its group box.
  EXPECT_EQ(panneau.height(), panneau.GroupBoxAnneeEnCours->geometry().bottom() + 1);
  const QImage image = Rendu(panneau, "PanneauAnneeEleveUn");
  EXPECT_GT(Sombres(image, Zone(&panneau, panneau.LabelFormation)), 10);
  EXPECT_GT(Sombres(image, Zone(&panneau, panneau.PuceTitreAnnee)), 10);

  // A double click on a label opens the year dialog; a cancel stores nothing, the window is
  // told in every case.
  Sauver();
  int actualisations = 0;
  panneau.SurActualisation = [&] { ++actualisations; };
  bool ouvert = false;
  // Armed before the double click, because the modal dialog runs its own loop inside that call and
  // control returns only once it is closed.
  AgirSurProchaineFenetreModale([&](QWidget* w) {
    auto* boite = dynamic_cast<TBVCustomBoiteDeDialogue*>(w);
    ASSERT_NE(boite, nullptr);
    ouvert = dynamic_cast<TCadreEditAnneeEleve*>(boite->Cadre()) != nullptr;
    boite->Bouton(BVBCancel)->Cliquer();
  });
  QTest::mouseDClick(panneau.LabelFormation, Qt::LeftButton);
  // The dialog ran inside the double click: its last release is given again so that no button
  // stays down for the next tests.
  if (QGuiApplication::mouseButtons() != Qt::NoButton) QTest::mouseRelease(panneau.LabelFormation, Qt::LeftButton);
  EXPECT_EQ(QGuiApplication::mouseButtons(), Qt::NoButton);
  EXPECT_TRUE(ouvert);
  EXPECT_EQ(actualisations, 1);
  AttendreBaseInchangee();

  // The previous year: no training, no option; the title one year earlier.
  TFrameAnnee precedente(nullptr, base, 1);
  precedente.Afficher(Eleves[0]);
  EXPECT_EQ(precedente.PuceTitreAnnee->text().toStdString(), TraduireOuCle("FicAffInfosEleveIdentAnneeEnCours") + " 2024/2025");
  EXPECT_FALSE(precedente.PanelFormation->isVisibleTo(&precedente));
  EXPECT_FALSE(precedente.PanelOptions->isVisibleTo(&precedente));
}

TEST_F(PanneauAnneeEleveFormeTest, SelectionListesEtGrilleDOptions) {
  std::uint32_t interne = 0;  // a regime of the base other than the empty one
  // Keeps the first non-empty regime; 0 stands for "none found yet" and is refused by the
  // assertion below.
  for (const auto& [texte, numero] : TRegime::RemplirListe(base))
    if (numero != TRegime::NumeroVide(base) && interne == 0) interne = numero;
  ASSERT_NE(interne, 0u);
  const std::vector<std::uint32_t> deux{Eleves[0], Eleves[1]};
  // Both students share the training, so its list shows a name. Regime and repeat mark are each
  // set on one student only, which gives "Tel quel" and a grey box.
  Tableau(deux, [&](TArrayOfNumero* t, TResultatParCode** r) { return TEleve::ModifierMEFTableau(base, t, Mefs[1], 0, r); });
  Tableau({Eleves[0]}, [&](TArrayOfNumero* t, TResultatParCode** r) { return TEleve::ModifierRegimeTableau(base, t, interne, 0, r); });
  Tableau({Eleves[1]}, [&](TArrayOfNumero* t, TResultatParCode** r) { return TEleve::ModifierRedoublantTableau(base, t, true, 0, r); });
  // Rank 2 holds the same subject for both, rank 3 a different one for each and rank 4 nothing:
  // the three cases the grid must draw differently.
  Option(0, ecole.Matieres.at(0), 2);
  Option(1, ecole.Matieres.at(0), 2);
  Option(0, ecole.Matieres.at(1), 3);
  Option(1, ecole.Matieres.at(2), 3);

  TFrameAnnee panneau(nullptr, base, 0);
  panneau.AfficherSelection(deux);
  EXPECT_FALSE(panneau.GroupBoxAnneeEnCours->isVisibleTo(&panneau));
  EXPECT_FALSE(panneau.BtnCrayonAnnee->isVisibleTo(&panneau));
  EXPECT_EQ(panneau.PuceTitreAnnee->text().toStdString(), "Année 2025/2026 (1 redoublant)");
  EXPECT_EQ(panneau.CBMultiFormationAC->currentText().toStdString(), "Première STMG");
  EXPECT_EQ(panneau.CBMultiRegime->currentText().toStdString(), "Tel quel");
  EXPECT_EQ(panneau.CheckBoxMultiRedoublant->State(), cbGrayed);
  EXPECT_TRUE(panneau.CheckBoxMultiRedoublant->AllowGrayed);
  EXPECT_EQ(panneau.CheckBoxMultiTransport->State(), cbUnchecked);
  EXPECT_EQ(panneau.height(), panneau.GroupBoxAnneeEnCoursMultiSel->geometry().bottom() + 1);

  TBVSkinListe* l = panneau.ListeMultiOptions;
  QImage image = Rendu(panneau, "PanneauAnneeEleveSelection");
  EXPECT_GT(Sombres(image, Cellule(&panneau, l, 2, 2)), 5);  // the common code
  EXPECT_GT(Sombres(image, Cellule(&panneau, l, 2, 3)), 5);  // "+++"
  EXPECT_EQ(Sombres(image, Cellule(&panneau, l, 2, 4)), 0);  // nobody
  EXPECT_EQ(panneau.Modele().CodeOption(3), "+++");

  int actualisations = 0;
  panneau.SurActualisation = [&] { ++actualisations; };
  // A status chosen in its list goes to both students; "Tel quel" sends nothing.
  Q_EMIT panneau.CBMultiStatutEleve->activated(0);
  EXPECT_EQ(actualisations, 0);
  const int apprenti = panneau.CBMultiStatutEleve->findText("Apprenti");
  // findText returns -1 for a missing text; the bound also rules out entry 0, "Tel quel", which
  // would change nothing.
  ASSERT_GT(apprenti, 1);
  // QComboBox emits activated only for a user's choice, not for an index set by code, so the
  // signal is raised by hand.
  Q_EMIT panneau.CBMultiStatutEleve->activated(apprenti);
  EXPECT_EQ(actualisations, 1);
  EXPECT_EQ(Fiche(0).InfosScolarite[0].StatutEleve, Statuts[1]);
  EXPECT_EQ(Fiche(1).InfosScolarite[0].StatutEleve, Statuts[1]);

  // The repeat box ticked: both repeat, the title counts them; greyed again: each its own.
  panneau.CheckBoxMultiRedoublant->SetState(cbChecked);
  EXPECT_EQ(Fiche(0).InfosScolarite[0].Redoublant, 1);
  EXPECT_EQ(panneau.PuceTitreAnnee->text().toStdString(), "Année 2025/2026 (2 redoublants)");
  panneau.CheckBoxMultiRedoublant->SetState(cbGrayed);
  // The marks go from (0, 1) to (1, 1) when ticked and back to (0, 1) when greyed, so the panel
  // has to remember each student's own value beyond its first change.
  EXPECT_EQ(Fiche(0).InfosScolarite[0].Redoublant, 0);
  EXPECT_EQ(Fiche(1).InfosScolarite[0].Redoublant, 1);
  EXPECT_EQ(panneau.PuceTitreAnnee->text().toStdString(), "Année 2025/2026 (1 redoublant)");
  panneau.CheckBoxMultiRedoublant->SetState(cbUnchecked);
  EXPECT_EQ(Fiche(1).InfosScolarite[0].Redoublant, 0);
  EXPECT_EQ(panneau.PuceTitreAnnee->text().toStdString(), "Année 2025/2026");

  // "Aucune" on rank 3 through the grid's gesture: rank 3 taken from both, nothing created.
  actualisations = 0;
  // Set before the gesture, which takes this subject as the choice made during the call.
  services.Matiere = TMatiere::NumeroVide(base);
  panneau.ModifierOption(3);
  EXPECT_EQ(actualisations, 1);
  for (std::size_t i = 0; i < 2; ++i) {
    const auto o = TRelationMatiereEleve::MatieresParOrdre(base, Eleves[i], 0);
    // Comparing the whole map proves three things at once: rank 3 is gone, rank 2 is untouched,
    // and the empty subject was not stored as an option.
    EXPECT_EQ(o, (std::map<std::int32_t, std::uint32_t>{{2, ecole.Matieres.at(0)}})) << i;
  }
  // The picture is a snapshot, so the panel is painted again. Rank 2 still inked shows that the
  // blank at rank 3 is not just an unpainted grid.
  image = Rendu(panneau, "PanneauAnneeEleveSelectionApres");
  EXPECT_EQ(Sombres(image, Cellule(&panneau, l, 2, 3)), 0);
  EXPECT_GT(Sombres(image, Cellule(&panneau, l, 2, 2)), 5);
}

TEST_F(PanneauAnneeEleveFormeTest, ConsultationEtElevesNonGeres) {
  application.Consultation = true;
  TFrameAnnee panneau(nullptr, base, 0);
  panneau.Afficher(Eleves[0]);
  EXPECT_FALSE(panneau.GroupBoxAnneeEnCours->isEnabled());
  EXPECT_FALSE(panneau.BtnCrayonAnnee->isVisibleTo(&panneau));
  // Without the pencil the title takes the full width, with no margin kept on the right.
  EXPECT_EQ(panneau.PuceTitreAnnee->geometry().right() + 1, panneau.PanelTitreAnnee->width());
  panneau.AfficherSelection({Eleves[0], Eleves[1]});
  EXPECT_FALSE(panneau.GroupBoxAnneeEnCoursMultiSel->isEnabled());

  // Without the management of the students the panel shows nothing.
  application.Consultation = false;
  // Consultation is switched off first, so the empty panel can only come from this setting. The
  // same panel is reused: Afficher must take the new setting into account.
  ASSERT_TRUE(ReglageReussi(SetGestionEleves(contexte, base->Infos(), false)));
  panneau.Afficher(Eleves[0]);
  EXPECT_FALSE(panneau.PanelTitreAnnee->isVisibleTo(&panneau));
  EXPECT_FALSE(panneau.GroupBoxAnneeEnCours->isVisibleTo(&panneau));
  // The title bar is hidden along with the face, so the height falls to 0.
  EXPECT_EQ(panneau.height(), 0);
}

}  // namespace
}  // namespace brevanor::test
