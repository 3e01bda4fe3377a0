// The study-hall minimiser window offscreen over the study-hall school: a class of 20 in lessons
// at steps 0 and 1 (imposed) and 5 of day 0, in study hall at steps 2 to 4 until the run moves the
// last lesson; the grid before and after, painted, and the controls around the run.
#include <gtest/gtest.h>

#include "core/services/Qo.h"
#include "daily/studyhall/OutilsPermanence.h"
#include "daily/windows/FicheMinimiseurPermanence.h"
#include "engine/constraints/MoteurBase.h"
#include "engine/placement/ContexteMoteur.h"
#include "engine/search/StrategiesRecherche.h"
#include "model/courses/Cours.h"
#include "model/timetable/relations/DomaineAffiche.h"
#include "ui/kit/Commun.h"
#include "ui/kit/Kit.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/SkinControles.h"

namespace brevanor {
namespace {

class FicheMinimiseurPermanence : public essai::TEcolePermanenceEssai {
 protected:
  void SetUp() override {
    essai::TEcolePermanenceEssai::SetUp();
    if (HasFatalFailure()) return;
    InstallerStrategiesMoteur(contexte, base->GetNumero());
    Kit = std::make_unique<TContexteKit>();
    ReglagesMinimiseurPermanence() = {};
    for (std::uint32_t pas : {0u, 1u}) {
      const std::uint32_t c = CoursA(GenreClasse, classe, pas);
      TypeCours article;
      ASSERT_TRUE(TCours::Lire(base, c, article));
      article.Etat = EC_Impose;
      ASSERT_TRUE(TypeQo::Modifier(TCours::Table(base)->Curseur(), c, &article));
    }
    mobile = CoursA(GenreClasse, classe, 5);
    RecalculerDansDomaineDesCours(contexte, base->GetNumero());
    fiche.reset(TFicheMinimiseurPermanence::Creer(contexte, base->GetNumero(), nullptr, nullptr));
    // Classes counted in students between their first and last lessons.
    (void)fiche->Minimiseur().SetEntite(EntiteClasseEleves);
    fiche->CBPlageDebutFin->SetCoche(false);
    fiche->ChoisirPlages(0);
  }
  void TearDown() override {
    fiche.reset();
    ReglagesMinimiseurPermanence() = {};
    Kit.reset();
    if (TContexteMoteur* moteur = ContexteMoteurExistant(contexte, base->GetNumero())) moteur->Recherche.reset();
    LibererMoteurBase(contexte, base->GetNumero());
    essai::TEcolePermanenceEssai::TearDown();
  }
  // A point inside the box of the place, clear of its centred text.
  QColor Fond(const QImage& image, std::uint32_t pas) const {
    const QRect c = fiche->GrillePlagesPermanence->Case(0, pas);
    return image.pixelColor(c.left() + 4, c.top() + 3);
  }

  std::unique_ptr<TContexteKit> Kit;
  std::unique_ptr<TFicheMinimiseurPermanence> fiche;
  std::uint32_t mobile = 0;
};

TEST_F(FicheMinimiseurPermanence, UneBaisseSePeintEnVertApresLeLancement) {
  TGrilleMinimiseurPermanence& g = *fiche->GrillePlagesPermanence;
  const QImage avant = KitTest::Rendu(g, "minimiseur-permanence-avant");
  EXPECT_EQ(Fond(avant, 3), QColor(Qt::white));
  EXPECT_EQ(Fond(avant, 0), QColor(Qt::white));  // a lesson: the bare cell
  // Before: the run offered, nothing to resume, the settings open.
  EXPECT_TRUE(fiche->BtnLancer->isEnabled());
  EXPECT_FALSE(fiche->BtnInterrompre->isEnabled());
  EXPECT_TRUE(fiche->CBPlageIndispo->isEnabled());
  // Without students the student-regime choice stays off, and choosing it changes nothing.
  EXPECT_FALSE(fiche->RadioBtnEntiteEleveRegime->isEnabled());
  fiche->ChoisirEntite(EntiteEleves);
  EXPECT_EQ(fiche->Minimiseur().GetEntite(), EntiteClasseEleves);
  // The regime boxes show for the student entity only.
  for (TBVSkinCheckBox* c : fiche->CasesRegimesVisibles) EXPECT_TRUE(c->isHidden());

  // The places left by the moved lesson read "20 -> 0" on green.
  EXPECT_EQ(fiche->Lancer(false), TIssueMinimisation::Terminee);
  EXPECT_NE(TCours::GetPlace(base, mobile), 5u);
  EXPECT_FALSE(fiche->Etats().EnCours);
  EXPECT_TRUE(fiche->BtnFermer->isEnabled());
  const QImage apres = KitTest::Rendu(g, "minimiseur-permanence-apres");
  (void)KitTest::Rendu(*fiche, "minimiseur-permanence-fenetre");
  EXPECT_EQ(Fond(apres, 4), QColor(0x00, 0x80, 0x00));
  EXPECT_TRUE(fiche->PeutFermer());
}

TEST_F(FicheMinimiseurPermanence, LInterruptionArreteLeMoteurEtLeSuiviNeRelaiQueLArret) {
  // The engine asks for its stop at its first progress: it stops there.
  std::uint32_t progres = 0;
  fiche->ConfirmerSuppression = [] { return false; };
  struct TSuivi final : ISuiveurTraitement {
    TFicheMinimiseurPermanence* F;
    std::uint32_t* N;
    void Avancement(std::uint32_t p, std::uint32_t q) override {
      ++*N;
      F->Avancement(p, q);
      F->Interrompre();
    }
    bool EstInterrompu() override { return F->EstInterrompu(); }
  } suivi;
  suivi.F = fiche.get(), suivi.N = &progres;
  EXPECT_TRUE(fiche->Minimiseur().Lancer(0, &suivi, false, true));
  EXPECT_TRUE(fiche->EstInterrompu());
  EXPECT_EQ(TCours::GetPlace(base, mobile), 5u) << "stopped before any move";
}

}  // namespace
}  // namespace brevanor
