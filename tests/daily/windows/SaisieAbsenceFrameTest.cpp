// The absence entry frame and the absence grid window, offscreen over a small school built
// through the orders: the cells painted in the reason's colour, hatched red where the selected
// teachers are not all absent, hatched black on a public holiday of the one chosen week; a
// drag with the mouse enters the absences; the window is made under its class name.
#include <gtest/gtest.h>

#include <QTest>

#include "common/DossierEssai.h"
#include "daily/windows/GrilleAbsencesFenetre.h"
#include "daily/windows/SaisieAbsenceFrame.h"
#include "engine/OutilsBaseProduit.h"
#include "engine/OutilsEcoleOrdres.h"
#include "model/absences/Absences.h"
#include "model/absences/MotifsAbsence.h"
#include "model/absences/OrdresAbsences.h"
#include "model/absences/PlacesAnnuelles.h"
#include "model/orders/Genres.h"
#include "model/reference/year/JoursFeries.h"
#include "app/application/DroitsConsultation.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/OutilsAffichages.h"
#include "ui/kit/Commun.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/controls/Saisies.h"

namespace brevanor::test {
namespace {

class SaisieAbsenceFrame : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    base = essai::OuvrirBaseProduitEssai(contexte, dossier.Chemin / "ecole.ZOK");
    ASSERT_TRUE(essai::ConstruireEcoleParOrdres(base, essai::DescriptionEcoleSimple(6, 3, 3, 2, 3), ecole))
        << ecole.Erreur;
    ASSERT_TRUE(CreerMotifsAbsenceParDefaut(base, nullptr));
    for (std::uint32_t n : NumerosSelonIndex(TableMotifAbsence(base), 0)) {
      TypeMotifAbsence m;
      if (LireMotifAbsence(base, n, m) && m.GenreDefaut == 1) maladie = n;
    }
    ASSERT_NE(maladie, 0u);
    a = {GA_AbsProfesseur, ecole.Professeurs[0]};
    b = {GA_AbsProfesseur, ecole.Professeurs[1]};
  }
  std::uint32_t P(std::uint32_t jour, std::uint32_t pas) const { return jour * GrilleDeBase(base).PasParJour + pas; }
  static int Pixels(const QImage& i, const QRect& r, const std::function<bool(const QColor&)>& test) {
    int n = 0;
    for (int y = r.top() + 2; y < r.bottom() - 1; ++y)
      for (int x = r.left() + 2; x < r.right() - 1; ++x) n += test(i.pixelColor(x, y)) ? 1 : 0;
    return n;
  }
  static bool Rouge(const QColor& c) { return c.red() > 200 && c.green() < 60 && c.blue() < 60; }
  static bool Noir(const QColor& c) { return c.red() < 60 && c.green() < 60 && c.blue() < 60; }
  static bool Blanc(const QColor& c) { return c.red() > 240 && c.green() > 240 && c.blue() > 240; }

  TDossierEssai dossier;
  TContexteApplication contexte{&essai::CreerBaseProduitEssai};
  TNetBaseZoK* base = nullptr;
  essai::TEcoleConstruite ecole;
  std::uint32_t maladie = 0;
  TRessourceAbsence a, b;
};

TEST_F(SaisieAbsenceFrame, LesCasesPrennentLaCouleurDuMotifLesHachuresEtLeGlisserSaisit) {
  TypeDomaineHebdomadaire semaine3{};
  semaine3.Inclure(3);
  ASSERT_TRUE(SaisirAbsenceSurPlaces(base, a.Genre, a.Numero, maladie, false, semaine3, P(0, 0), P(0, 1)));
  ASSERT_TRUE(SaisirAbsenceSurPlaces(base, b.Genre, b.Numero, maladie, false, semaine3, P(0, 0), P(0, 1)));
  ASSERT_TRUE(SaisirAbsenceSurPlaces(base, a.Genre, a.Numero, maladie, false, semaine3, P(0, 3), P(0, 3)));
  const double mardi = TPlacesAnnuelles(base).DateDePlace(P(1, 0), 3);
  ASSERT_TRUE(CreerJourFerie(base, mardi, mardi));

  TFrameSaisieAbsence f(base);
  f.resize(640, 480);
  f.SetDomaine(semaine3);
  f.SetRessources({a, b});
  f.SetMotif(maladie);
  f.ActualiserSaisie();
  ASSERT_GT(f.ComboMotifs->count(), 0);
  EXPECT_EQ(f.ComboMotifs->itemData(f.ComboMotifs->currentIndex()).toUInt(), maladie);
  ASSERT_TRUE(f.Grille->isEnabled());
  const auto zone = [&](std::uint32_t place) { return f.Grille->Case(place).translated(f.Grille->pos()); };
  const QImage image = Rendu(f, "saisie-absence");
  const std::uint32_t c = CouleurMotifAbsence(base, maladie);
  const QColor motif(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
  EXPECT_EQ(image.pixelColor(zone(P(0, 1)).center()), motif);
  EXPECT_GT(Pixels(image, zone(P(0, 3)), Rouge), 5);       // one of the two teachers only
  EXPECT_GT(Pixels(image, zone(P(0, 3)), Blanc), 5);
  EXPECT_GT(Pixels(image, zone(P(1, 2)), Noir), 5);        // the public holiday
  EXPECT_EQ(Pixels(image, zone(P(2, 2)), [](const QColor& x) { return !Blanc(x); }), 0);

  // A drag on Wednesday from step 1 down to step 3 marks both teachers.
  QTest::mousePress(f.Grille, Qt::LeftButton, {}, f.Grille->Case(P(2, 1)).center());
  QTest::mouseMove(f.Grille, f.Grille->Case(P(2, 3)).center());
  QMouseEvent deplacement(QEvent::MouseMove, f.Grille->Case(P(2, 3)).center(), f.Grille->mapToGlobal(f.Grille->Case(P(2, 3)).center()),
                          Qt::NoButton, Qt::LeftButton, {});
  QApplication::sendEvent(f.Grille, &deplacement);
  QTest::mouseRelease(f.Grille, Qt::LeftButton, {}, f.Grille->Case(P(2, 3)).center());
  for (const auto& r : {a, b}) EXPECT_TRUE(AAbsenceSurPlaces(base, r.Genre, r.Numero,
                                                             PlaceAnnuelle(GrilleDeBase(base), P(2, 1), 3),
                                                             PlaceAnnuelle(GrilleDeBase(base), P(2, 3), 3)));
  const QImage apres = Rendu(f, "saisie-absence-apres");
  EXPECT_EQ(apres.pixelColor(zone(P(2, 2)).center()), motif);

  // In consultation nothing is entered and the entry box is hidden.
  f.Modele().Consultation = true;
  f.ActualiserSaisie();
  EXPECT_FALSE(f.Grille->isEnabled());
  EXPECT_FALSE(f.BoxSaisieMotifs->isVisibleTo(&f));
}

TEST_F(SaisieAbsenceFrame, LaFenetreEstFaiteSousSonNomDeClasse) {
  InstallerFicheGrilleAbsences([this]() -> TNetBase* { return base; });
  std::unique_ptr<QWidget> w(ConstruireFiche(ClasseFicheGrilleAbsences));
  auto* fiche = dynamic_cast<TFicheGrilleAbsences*>(w.get());
  ASSERT_NE(fiche, nullptr);
  fiche->resize(800, 600);
  fiche->Entrer();
  EXPECT_EQ(fiche->ControlePrincipal()->objectName(), "PanelGrilleAbsences");
  EXPECT_NE(fiche->Saisie, nullptr);
  fiche->Saisie->SetRessources({a});
  EXPECT_TRUE(fiche->Saisie->Modele().MotifsVisibles);
  EXPECT_GT(fiche->Saisie->ComboMotifs->count(), 0);
  // In consultation under rights that lack the reasons, the combo offers none and absent
  // places are grey.
  TApplicationEssai application;
  application.Consultation = true;
  InstallerApplicationKit(&application);
  ASSERT_EQ(DroitsConsultationSession(contexte, base->GetNumero()).MotifAbsence, 0);
  fiche->Actualiser(0);
  fiche->Saisie->SetRessources({a});
  EXPECT_TRUE(fiche->Saisie->Modele().Consultation);
  EXPECT_FALSE(fiche->Saisie->Modele().MotifsVisibles);
  EXPECT_EQ(fiche->Saisie->ComboMotifs->count(), 0);
  InstallerApplicationKit(nullptr);
  RetirerFicheGrilleAbsences();
  EXPECT_ANY_THROW(delete ConstruireFiche(ClasseFicheGrilleAbsences));
}

}  // namespace
}  // namespace brevanor::test
