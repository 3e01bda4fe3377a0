// The study-hall minimiser window offscreen over the study-hall school: a class of 20 in lessons
// at steps 0 and 1 (imposed) and 5 of day 0, in study hall at steps 2 to 4 until the run moves the
// last lesson; the grid before and after, painted, and the controls around the run.
#include <gtest/gtest.h>

#include <QTest>

#include "core/services/Qo.h"
#include "daily/studyhall/OutilsPermanence.h"
#include "daily/windows/FicheMinimiseurPermanence.h"
#include "engine/constraints/MoteurBase.h"
#include "engine/placement/ContexteMoteur.h"
#include "engine/search/StrategiesRecherche.h"
#include "kernel/Traduire.h"
#include "model/absences/AnnulationsCours.h"
#include "model/absences/OutilSubstitut.h"
#include "model/OutilsGrille.h"
#include "model/courses/Cours.h"
#include "model/timetable/relations/DomaineAffiche.h"
#include "ui/kit/Commun.h"
#include "ui/kit/Kit.h"
#include "ui/kit/controls/Cases.h"
#include "ui/coursedialogs/FicheSelection.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/kit/windows/Messages.h"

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
  // A click on the grid computes again from the timetable as it now is: nothing left there.
  QTest::mouseClick(&g, Qt::LeftButton, {}, g.Case(0, 4).center());
  EXPECT_EQ(Fond(KitTest::Rendu(g, "minimiseur-permanence-recalcule"), 4), QColor(Qt::white));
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

TEST_F(FicheMinimiseurPermanence, LaDemiJourneeNonOuvreeEstHachureeEnNoirSurBlanc) {
  // Day 0's afternoon is not worked.
  test::TGrilleFixe fixe;
  fixe.Valeur = GrilleDeBase(base);
  fixe.Valeur.DemiJourneeOuvree[0][1] = false;
  const TGrilleSemaine& grille = fixe.Valeur;
  ServicesParametres(contexte, base->GetNumero()).Grille = &fixe;
  fiche.reset(TFicheMinimiseurPermanence::Creer(contexte, base->GetNumero(), nullptr, nullptr));
  TGrilleMinimiseurPermanence& g = *fiche->GrillePlagesPermanence;
  const QImage image = KitTest::Rendu(g, "minimiseur-permanence-demi-journee");
  bool hachure = false;
  for (std::uint32_t pas = 0; pas < grille.PasParJour; ++pas) {
    const QRect c = g.Case(0, pas).adjusted(2, 2, -2, -2);
    int noirs = 0, blancs = 0;
    for (int y = c.top(); y <= c.bottom(); ++y)
      for (int x = c.left(); x <= c.right(); ++x) {
        noirs += image.pixelColor(x, y) == QColor(Qt::black);
        blancs += image.pixelColor(x, y) == QColor(Qt::white);
      }
    if (PlaceDansDemiJourneeOuvree(pas, grille)) continue;
    hachure = true;
    EXPECT_GT(noirs, c.height()) << "step " << pas;
    EXPECT_GT(blancs, c.height()) << "step " << pas;
  }
  EXPECT_TRUE(hachure);
  // The next day's afternoon, worked and without study hall, stays bare.
  const QRect libre = g.Case(1, grille.PasParJour - 1).adjusted(2, 2, -2, -2);
  EXPECT_EQ(image.pixelColor(libre.center()), QColor(Qt::white));
  fiche.reset();
  ServicesParametres(contexte, base->GetNumero()).Grille = nullptr;
}

// The messages asked during a test, answered with the answer set.
struct TQuestions {
  static inline std::vector<std::string> Titres, Textes;
  static inline int Reponse = mrNo;
  static int Repondre(bool, const std::string& texte, const std::string& titre, std::uint8_t, std::uint8_t, QWidget*,
                      int, int, int, bool) {
    Titres.push_back(titre);
    Textes.push_back(texte);
    return Reponse;
  }
};

TEST_F(FicheMinimiseurPermanence, UnePeriodeAmenageeDemandeDAbordEtNonNeLanceRien) {
  // The moved lesson is cancelled by hand on the active period's first week.
  const TypeDomaineHebdomadaire periode = SemainesOuvertesPeriodeActive(contexte, base->GetNumero(), 0);
  const std::int32_t semaine = TMethodesDomaine::PremiereSemaine(periode);
  ASSERT_GE(semaine, 1);
  const TypeDomaineHebdomadaire annulee = TypeDomaineHebdomadaire::Intervalle(semaine, semaine);
  ASSERT_EQ(CreerAnnulationCours(base, mobile, CauseAnnulationSansCause, annulee), nullptr);
  ASSERT_TRUE(ExisteModificationsSurDomaine(base, periode, true));
  TQuestions::Titres.clear(), TQuestions::Textes.clear();
  TQuestions::Reponse = mrNo;
  CrochetAfficherMessage = &TQuestions::Repondre;
  // No: asked once, nothing runs, nothing is removed, the settings are open again.
  EXPECT_EQ(fiche->Lancer(false), TIssueMinimisation::Declinee);
  ASSERT_EQ(TQuestions::Titres.size(), 1u);
  EXPECT_EQ(TQuestions::Titres[0], TraduireOuCle("FicMinimiseurConfirmSuppressionAmenagements"));
  EXPECT_EQ(TCours::GetPlace(base, mobile), 5u);
  EXPECT_EQ(DomaineAnnulation(base, mobile, CauseAnnulationSansCause), annulee);
  EXPECT_FALSE(fiche->Etats().EnCours);
  EXPECT_TRUE(fiche->BtnFermer->isEnabled());
  EXPECT_TRUE(fiche->CBPlageIndispo->isEnabled());
  // Yes: the period's arrangements are removed, then the engine runs.
  TQuestions::Reponse = mrYes;
  EXPECT_EQ(fiche->Lancer(false), TIssueMinimisation::Terminee);
  EXPECT_EQ(TQuestions::Titres.size(), 2u);
  EXPECT_EQ(DomaineAnnulation(base, mobile, CauseAnnulationSansCause), TypeDomaineHebdomadaire{});
  EXPECT_FALSE(ExisteModificationsSurDomaine(base, periode, true));
  EXPECT_NE(TCours::GetPlace(base, mobile), 5u);
  // Without arrangements left, a run asks nothing.
  CrochetAfficherMessage = nullptr;
}

TEST_F(FicheMinimiseurPermanence, LaFenetreDesRegimesNeGardeSesCochesQuALaValidation) {
  TListeCasesArticles& regimes = fiche->CasesDesRegimes();
  ASSERT_FALSE(regimes.Cases.empty());
  // The first box shown is ticked when nothing was.
  ASSERT_TRUE(regimes.Cases[0].Coche);
  const std::size_t coches = regimes.NombreCoches();
  const auto choisir = [&](bool valider, bool& coche, bool& cocheApres) {
    Ensuite([&, valider] {
      TFicheSelection* d = dynamic_cast<TFicheSelection*>(QApplication::activeModalWidget());
      ASSERT_NE(d, nullptr);
      EXPECT_EQ(d->Caption().toStdString(), TraduireOuCle("FicAffPermanenceEleveChoixRegimes"));
      EXPECT_EQ(d->BoutonAnnuler->Caption().toStdString(), TraduireOuCle("FicAffPermanenceEleveAnnuler"));
      EXPECT_EQ(d->ListeSelection->RowCount(), static_cast<int>(regimes.Cases.size()));
      // The green tick at the left of the first row, gone once the row is clicked.
      TZoKCustomList* l = d->ListeSelection->ListeInterne();
      const auto encre = [&](const QImage& image) {
        const TRect c = l->RectangleDeCellule(0, 0);
        const QPoint o = l->mapTo(d, QPoint(c.Left, c.Top));
        int n = 0;
        for (int y = o.y() + 1; y < o.y() + c.Hauteur() - 1; ++y)
          for (int x = o.x() + 1; x < o.x() + c.Hauteur() - 1; ++x) n += image.pixelColor(x, y) != QColor(Qt::white);
        return n;
      };
      coche = encre(KitTest::Rendu(*d, "minimiseur-regimes")) > 0;
      EXPECT_FALSE(d->BoutonValider->isEnabled());
      d->ListeSelection->CliquerLigne(1);
      EXPECT_TRUE(d->BoutonValider->isEnabled());
      cocheApres = encre(KitTest::Rendu(*d, "minimiseur-regimes-clic")) > 0;
      (valider ? d->BoutonValider : d->BoutonAnnuler)->Cliquer();
    });
  };
  bool coche = false, cocheApres = true;
  choisir(false, coche, cocheApres);
  EXPECT_FALSE(fiche->ChoisirRegimes());
  EXPECT_TRUE(coche);
  EXPECT_FALSE(cocheApres);
  EXPECT_TRUE(regimes.Cases[0].Coche) << "cancelled: the ticks as they were";
  EXPECT_EQ(regimes.NombreCoches(), coches);
  choisir(true, coche, cocheApres);
  EXPECT_TRUE(fiche->ChoisirRegimes());
  EXPECT_FALSE(regimes.Cases[0].Coche);
  EXPECT_EQ(regimes.NombreCoches(), coches - 1);
  EXPECT_EQ(fiche->LabelNbRegimes->Caption().toStdString(),
            std::to_string(coches - 1) + " / " + std::to_string(regimes.Cases.size()));
}

TEST_F(FicheMinimiseurPermanence, LaCapaciteSaisieEstGardeeOuRefuseeAvecUnMessage) {
  ASSERT_NE(fiche->EditCritere, nullptr);
  EXPECT_TRUE(fiche->EditCritere->isHidden() || fiche->GroupBoxInvisible->isHidden());
  TQuestions::Textes.clear();
  CrochetAfficherMessage = &TQuestions::Repondre;
  EXPECT_TRUE(fiche->SaisirCritere("3"));
  EXPECT_EQ(fiche->Etats().Critere, 3u);
  EXPECT_EQ(fiche->EditCritere->text(), "3");
  EXPECT_TRUE(TQuestions::Textes.empty());
  EXPECT_FALSE(fiche->SaisirCritere("trois"));
  ASSERT_EQ(TQuestions::Textes.size(), 1u);
  EXPECT_EQ(TQuestions::Textes[0], TraduireOuCle("FicOptimErreurSaisieNumerique"));
  EXPECT_EQ(fiche->Etats().Critere, 3u);
  EXPECT_EQ(fiche->EditCritere->text(), "3");
  CrochetAfficherMessage = nullptr;
}

}  // namespace
}  // namespace brevanor
