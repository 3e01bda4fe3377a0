// The school hours page, headless, in the parameters window opened on the tab "HORAIRES" over a
// school built through the product's orders: the place times, the display boxes, the mid-day bar
// and the grid's columns read at computed points of the painted window, the faces switched by
// the title radios, a display box released, and the page disabled in consultation.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <filesystem>
#include <memory>
#include <unistd.h>

#include "engine/OutilsBaseProduit.h"
#include "engine/OutilsEcoleOrdres.h"
#include "kernel/Traduire.h"
#include "model/settings/DemiPension.h"
#include "model/settings/HeuresPlaces.h"
#include "ui/kit/Commun.h"
#include "ui/kit/OutilsAffichages.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/Edition.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/models/Temps.h"
#include "ui/parameters/FicheParametreEtablissementHoraires.h"
#include "FenetreParametresEssai.h"
#include "ui/parameters/FicheParametresPrincipale.h"
#include "ui/parameters/models/OutilsParametres.h"

namespace brevanor {
namespace {

class FicheHorairesTest : public essai::FenetreParametres {
 protected:
  void ApresEcole() override {
    ASSERT_TRUE(ReglageReussi(ModifierHeuresPlaces(contexte, 0, 0, false, TCustomTime::MinutesEnTemps(8 * 60), false)));
    ASSERT_TRUE(ReglageReussi(ReinitialiserSequences(contexte)));
    ASSERT_TRUE(ReglageReussi(SetDebutApresMidi(contexte, base->Infos(), 4)));
  }
  std::vector<std::pair<const char*, TFabriquePageParametres>> Pages() const override {
    return {{"HORAIRES", &TFicheParametreEtablissementHoraires::Creer}};
  }
  // The window opened on the hours tab; its page.
  TFicheParametreEtablissementHoraires* Ouvrir() {
    return OuvrirPage<TFicheParametreEtablissementHoraires>("ETAB", "HORAIRES");
  }
  // The next duration entry once it is open (asked again until it is), then the action.
  void QuandEditeurDuree(std::function<void(TChampsSaisieDuree*)> action, int essais = 50) {
    Ensuite([this, action, essais] {
      if (Kit->SaisieDureeEnCours != nullptr) return action(Kit->SaisieDureeEnCours);
      if (essais > 0) QuandEditeurDuree(action, essais - 1);
      else ADD_FAILURE() << "no duration entry opened";
    });
  }
  // The next text entry once it is open, then the action.
  void QuandEditeurTexte(std::function<void(QLineEdit*)> action, int essais = 50) {
    Ensuite([this, action, essais] {
      if (auto* e = qobject_cast<QLineEdit*>(Kit->EditeurTexte)) return action(e);
      if (essais > 0) QuandEditeurTexte(action, essais - 1);
      else ADD_FAILURE() << "no text entry opened";
    });
  }
  // A point of a control, in the window.
  QPoint Point(const QWidget& w, QPoint p) const { return w.mapTo(Fiche.get(), p); }
  static std::string H(int h, int m) { return FormaterHeure(TCustomTime::MinutesEnTemps(h * 60 + m)); }
};

// The screen face: each place's start field at 47 px a place shows its time on white, the end
// fields in light grey, no end box; the middle column in the grid's colour, the mid-day bar
// black on the top edge of row A; the end of the day under a fixed checked box.
TEST_F(FicheHorairesTest, TheScreenFaceShowsThePlaceTimesAtTheirRows) {
  Contexte.FaceHoraires = TFaceHoraires::Ecran;
  TFicheParametreEtablissementHoraires* page = Ouvrir();
  ASSERT_NE(page, nullptr);
  EXPECT_FALSE(page->PanneauxFaces[0]->isHidden());
  EXPECT_TRUE(page->PanneauxFaces[1]->isHidden());
  EXPECT_TRUE(page->CmdHorairesAffichees->Checked());
  const QImage image = KitTest::Rendu(*Fiche, "FicheParametreEtablissementHoraires");
  TGrilleSaisieHoraires& grille = *page->Grilles[0];
  const auto& lignes = page->Lignes[0];
  ASSERT_EQ(lignes.size(), 20u);
  for (std::uint32_t k = 0; k < 6; ++k) {
    const TFicheParametreEtablissementHoraires::TControlesLigne& c = lignes[k];
    const QPoint centre = Point(*c.ChampDebut, c.ChampDebut->rect().center());
    EXPECT_EQ(Fiche->childAt(centre), c.ChampDebut) << k;
    EXPECT_EQ(c.ChampDebut->mapTo(&grille, QPoint(0, 0)).y(), 47 * static_cast<int>(k) + 2);
    EXPECT_EQ(c.ChampDebut->Caption().toStdString(), H(8 + static_cast<int>(k) / 2, k % 2 ? 30 : 0)) << k;
    EXPECT_EQ(c.ChampFin->Caption().toStdString(), H(8 + static_cast<int>(k + 1) / 2, (k + 1) % 2 ? 30 : 0)) << k;
    EXPECT_EQ(image.pixelColor(Point(*c.ChampDebut, QPoint(1, 1))), QColor(Qt::white)) << k;
    EXPECT_EQ(image.pixelColor(Point(*c.ChampFin, QPoint(1, 1))), VersQColor(0xE1E1E1)) << k;
    EXPECT_TRUE(c.CaseFin->isHidden());
    EXPECT_EQ(c.CaseDebut->isEnabled(), k > 0);
  }
  // The middle column and the bar of the afternoon (row 4).
  const int xMilieu = TGrilleSaisieHoraires::XColonne(1) + TGrilleSaisieHoraires::LargeurColonnes[1] / 2;
  EXPECT_EQ(image.pixelColor(Point(grille, QPoint(xMilieu, 47 * 2 + 20))), VersQColor(grille.CouleurGrille));
  EXPECT_EQ(image.pixelColor(Point(grille, QPoint(xMilieu, 47 * 4))), QColor(Qt::black));
  EXPECT_NE(image.pixelColor(Point(grille, QPoint(xMilieu, 47 * 3 + 20))), QColor(Qt::black));
  ASSERT_NE(page->CaseFinJournee, nullptr);
  EXPECT_TRUE(page->CaseFinJournee->Checked());
  EXPECT_FALSE(page->CaseFinJournee->isEnabled());
  // The preview grid lists the times shown on the screen.
  EXPECT_TRUE(Erreurs.empty());
}

// The print radio shows the print face: an end equal to the next start has no box; a box
// released changes the print flag and the previews; the screen face comes back with its radio.
TEST_F(FicheHorairesTest, ThePrintFaceHidesEndsEqualToTheNextStart) {
  ASSERT_TRUE(ReglageReussi(SetHeurePlace(contexte, base->Infos(), 0, 2, TCustomTime::MinutesEnTemps(9 * 60 + 5))));
  Contexte.FaceHoraires = TFaceHoraires::Ecran;
  TFicheParametreEtablissementHoraires* page = Ouvrir();
  ASSERT_NE(page, nullptr);
  page->CmdHorairesImprimees->OnClick(page->CmdHorairesImprimees);
  EXPECT_EQ(Contexte.FaceHoraires, TFaceHoraires::Impression);
  EXPECT_TRUE(page->PanneauxFaces[0]->isHidden());
  EXPECT_FALSE(page->PanneauxFaces[1]->isHidden());
  const auto& lignes = page->Lignes[1];
  EXPECT_TRUE(lignes[0].CaseFin->isHidden());     // 8:30 = 8:30
  EXPECT_FALSE(lignes[1].CaseFin->isHidden());    // 9:00 before 9:05
  EXPECT_FALSE(lignes[19].CaseFin->isEnabled());  // the end of the day
  EXPECT_TRUE(lignes[19].CaseFin->Checked());
  const bool avant = IndicateurHeurePlace(base->Infos(), 1, 1, 1);
  lignes[1].CaseFin->OnClick(lignes[1].CaseFin);
  EXPECT_EQ(IndicateurHeurePlace(base->Infos(), 1, 1, 1), !avant);
  EXPECT_EQ(lignes[1].CaseFin->Checked(), !avant);
  const QImage image = KitTest::Rendu(*Fiche, "FicheParametreEtablissementHorairesImpression");
  // The first print preview: the start of place 0 in row 0, on white; a card covers rows 1-2.
  const TApercuImpressionHoraires& apercu = *page->ListeImpression;
  EXPECT_EQ(apercu.RowCount(), 10);
  EXPECT_EQ(apercu.HauteurLigne(), 2 * 12 * 2);
  const QRect carte = apercu.RectangleCellule(1, 1);
  EXPECT_EQ(image.pixelColor(Point(apercu, QPoint(carte.left() + 6, carte.top() + 6))), VersQColor(0x80FFFF));
  EXPECT_EQ(image.pixelColor(Point(apercu, QPoint(carte.left() + 6, apercu.RectangleCellule(1, 0).top() + 6))),
            QColor(Qt::white));
  page->CmdHorairesAffichees->OnClick(page->CmdHorairesAffichees);
  EXPECT_FALSE(page->PanneauxFaces[0]->isHidden());
  EXPECT_TRUE(Erreurs.empty());
}

// A double click opens the time entry on the field; validated with Enter it sets the time and
// the chain opens the start of the next place, which Escape abandons. While an entry is open the
// window's close button does not answer Escape.
TEST_F(FicheHorairesTest, ATimeValidatedWithEnterOpensTheNextPlace) {
  Contexte.FaceHoraires = TFaceHoraires::Ecran;
  TFicheParametreEtablissementHoraires* page = Ouvrir();
  ASSERT_NE(page, nullptr);
  const auto& lignes = page->Lignes[0];
  int ouvertes = 0;
  bool fini = false, annulerPendant = true;
  QuandEditeurDuree([&](TChampsSaisieDuree* c) {
    ++ouvertes;
    annulerPendant = Fiche->BtnFermer->Cancel;
    c->setText("09h40");
    QTest::keyClick(c, Qt::Key_Return);
    QuandEditeurDuree([&](TChampsSaisieDuree* suivant) {
      ++ouvertes;
      suivant->setText("11h11");
      QTest::keyClick(suivant, Qt::Key_Escape);
      fini = true;
    });
  });
  QTest::mouseDClick(lignes[3].ChampDebut, Qt::LeftButton);
  for (int i = 0; i < 200 && !fini; ++i) QCoreApplication::processEvents();
  for (int i = 0; i < 10; ++i) QCoreApplication::processEvents();
  EXPECT_EQ(ouvertes, 2);
  EXPECT_FALSE(annulerPendant);
  EXPECT_TRUE(Fiche->BtnFermer->Cancel);
  EXPECT_EQ(TexteHeurePlace(contexte, 0, 3), H(9, 40));
  EXPECT_EQ(lignes[3].ChampDebut->Caption().toStdString(), H(9, 40));
  EXPECT_EQ(TexteHeurePlace(contexte, 0, 4), H(10, 0));  // abandoned; no propagation
  EXPECT_EQ(TexteHeurePlace(contexte, 1, 3), H(10, 0));
  EXPECT_EQ(Kit->SaisieDureeEnCours, nullptr);
  EXPECT_TRUE(Fiche->isVisible());  // Escape ended the entry, not the window
  EXPECT_TRUE(Erreurs.empty());
}

// On the print face a sequence's name field opens the text entry on a click; the name validated
// with Enter is stored cut to 3 characters and the next sequence's name opens, which Escape
// abandons.
TEST_F(FicheHorairesTest, ASequenceNameValidatedWithEnterOpensTheNextOne) {
  Contexte.FaceHoraires = TFaceHoraires::Impression;
  TFicheParametreEtablissementHoraires* page = Ouvrir();
  ASSERT_NE(page, nullptr);
  TChampHoraire* champ = page->Lignes[1][3].ChampSequence;  // sequence 1
  ASSERT_NE(champ, nullptr);
  EXPECT_TRUE(champ->isEnabled());
  int ouvertes = 0;
  bool fini = false;
  QuandEditeurTexte([&](QLineEdit* e) {
    ++ouvertes;
    e->setText("Midi");
    QTest::keyClick(e, Qt::Key_Return);
    QuandEditeurTexte([&](QLineEdit* suivant) {
      ++ouvertes;
      suivant->setText("X");
      QTest::keyClick(suivant, Qt::Key_Escape);
      fini = true;
    });
  });
  QTest::mouseClick(champ, Qt::LeftButton);
  for (int i = 0; i < 200 && !fini; ++i) QCoreApplication::processEvents();
  for (int i = 0; i < 10; ++i) QCoreApplication::processEvents();
  EXPECT_EQ(ouvertes, 2);
  EXPECT_EQ(LibelleSequence(base->Infos(), 1), "Mid");
  EXPECT_EQ(champ->Caption().toStdString(), "Mid");
  EXPECT_EQ(LibelleSequence(base->Infos(), 2), "3");
  EXPECT_TRUE(Fiche->isVisible());
  EXPECT_TRUE(Erreurs.empty());
}

// In consultation the options, buttons, boxes and time fields are disabled.
TEST_F(FicheHorairesTest, ConsultationDisablesThePage) {
  Conditions.Consultation = true;
  Contexte.FaceHoraires = TFaceHoraires::Ecran;
  TFicheParametreEtablissementHoraires* page = Ouvrir();
  ASSERT_NE(page, nullptr);
  for (QWidget* w : std::initializer_list<QWidget*>{page->CasesRepartir[0], page->CasesRepartir[1], page->RadioAfficherHoraires,
                                                    page->RadioAfficherSequences, page->BoutonsReinit[0], page->BoutonsReinit[1],
                                                    page->Lignes[0][3].CaseDebut, page->Lignes[0][3].ChampDebut})
    EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
}

}  // namespace
}  // namespace brevanor
