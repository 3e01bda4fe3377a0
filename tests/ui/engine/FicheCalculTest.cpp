// The calculation window opened headless over a placement base made through the product's
// orders, with the base's own launcher: its captions, counts and gauge as painted, its height
// without the developer box, a run it will not be closed under, the step-by-step wait and an
// interrupted optimisation phase.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPointer>
#include <algorithm>
#include <utility>
#include <vector>

#include "engine/models/MoteurFenetres.h"
#include "engine/models/OutilsModelesCalculEssai.h"
#include "engine/search/OutilsStrategies.h"
#include "model/orders/ResultatParCode.h"
#include "model/timetable/relations/DomaineAffiche.h"
#include "netbase/NetBaseZoK.h"
#include "netbase/Publieur.h"
#include "netbase/SessionTravail.h"
#include "ui/kit/OutilsAffichages.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/charts/Jauge.h"
#include "ui/kit/models/Couleurs.h"
#include "ui/engine/FicheCalcul.h"
#include "ui/engine/OutilsFenetresMoteur.h"

using namespace brevanor;
using namespace brevanor::test;

namespace {

class TApplicationFicheEssai : public TApplicationClientServeur {
 public:
  int ModeApplication() const override { return 0; }
  std::string CodeCourtProduit() const override { return "zok"; }
};

// The base's launcher, its run replaced when the test scripts the driver's calls.
class TLanceurFicheEssai : public TLanceurCalculBase {
 public:
  using TLanceurCalculBase::TLanceurCalculBase;
  void LancerPlacementAutomatique(ISuiviCalculPlacement* suivi, std::uint8_t options) override {
    ++Lancements;
    if (Pilote)
      Pilote(*suivi);
    else
      TLanceurCalculBase::LancerPlacementAutomatique(suivi, options);
  }
  std::function<void(ISuiviCalculPlacement&)> Pilote;
  int Lancements = 0;
};

class FicheCalculTest : public CalculEssai {
 protected:
  void SetUp() override {
    CalculEssai::SetUp();
    Kit = std::make_unique<TContexteKit>();
    InstallerApplicationKit(&ApplicationKit);
    Reponses = std::make_unique<essai::TReponsesModeleEssai>(contexte);
    Services = std::make_unique<TApplicationCalculPlacementProgramme>(Application, contexte, 0);
    Lanceur = std::make_unique<TLanceurFicheEssai>(contexte, 0);
  }
  void TearDown() override {
    Fiche.reset();
    Services.reset();
    DefinirOptionDebug(false);
    InstallerApplicationKit(nullptr);
    Kit.reset();
    CalculEssai::TearDown();
  }
  TFicheCalcul& Ouvrir() {
    Fiche.reset(TFicheCalcul::Creer(contexte, 0, *Services, *Lanceur, nullptr));
    Fiche->show();
    return *Fiche;
  }
  static QString Texte(const char* cle) { return QString::fromStdString(TexteModele(cle)); }
  // A control's rectangle in the window's coordinates.
  QRect Zone(const QWidget* w) const { return ZoneDans(Fiche.get(), w); }
  // The middle of the gauge's done part as last painted, or of what lies right of it, in the
  // window's coordinates.
  QPoint PointFait(TJauge& jauge, bool apres = false) const { return PointFaitJauge(Fiche.get(), jauge, apres); }
  QRgb PixelFait(const QImage& image, TJauge& jauge, bool apres = false) const {
    return image.pixel(PointFait(jauge, apres));
  }

  std::unique_ptr<TContexteKit> Kit;
  TApplicationEssai ApplicationKit;
  TApplicationFicheEssai Application;
  std::unique_ptr<essai::TReponsesModeleEssai> Reponses;
  std::unique_ptr<TApplicationCalculPlacementProgramme> Services;
  std::unique_ptr<TLanceurFicheEssai> Lanceur;
  std::unique_ptr<TFicheCalcul> Fiche;
};

}  // namespace

TEST_F(FicheCalculTest, OuverteLibellesComptesEtJaugePeints) {
  CoursCalcul(1, {{GenreProfesseur, prof}});
  CoursCalcul(1, {{GenreProfesseur, prof2}});
  const std::uint32_t place = CoursCalcul(1, {{GenreClasse, classe}});
  ASSERT_FALSE(TEmploiDuTemps::EstRefuse(Placer(place, 0)));
  Etat(place, EC_Pose);

  TFicheCalcul& f = Ouvrir();
  EXPECT_EQ(f.Caption(), Texte("FicCalcuTitre"));
  EXPECT_EQ(f.LabelTitre->Caption(), Texte("FicCalcuLabelTitre"));
  EXPECT_EQ(f.LabelCoursTous->Caption(), Texte("FicCalcuTous"));
  EXPECT_EQ(f.BoutonAnnuler->Caption(), Texte("FicCalcuBtnFermer"));
  EXPECT_EQ(f.BoutonLancerCalcul->Caption(), Texte("FicCalcuLancerCalcul"));
  EXPECT_EQ(f.CheckBoxResoluteurIntegre->Caption(), QString::fromUtf8("Résoudre les échecs (2 passes)"));
  EXPECT_EQ(f.LabResteExt->Caption(), "2");
  EXPECT_EQ(f.LabPosesExt->Caption(), "1");
  EXPECT_EQ(f.LabEchecsExt->Caption(), "0");
  EXPECT_EQ(f.GaugeCalculateur->GetArrive(), 3u);
  EXPECT_EQ(f.GaugeCalculateur->GetProgress(), 1u);
  // With the debug option off the developer box is hidden and the window ends 8 pixels below
  // the cancel button.
  EXPECT_FALSE(f.GroupBoxDebug->isVisible());
  EXPECT_EQ(f.ClientHeight(), f.BoutonAnnuler->geometry().bottom() + 1 + 8);
  EXPECT_FALSE(f.JaugeResolution->isVisible());

  const QImage image = KitTest::Rendu(f, "FicheCalcul");
  EXPECT_GT(PixelsSombres(image, Zone(f.LabelTitre)), 20) << "the title is painted";
  EXPECT_GT(PixelsSombres(image, Zone(f.LabResteExt)), 5) << "the count is painted";
  EXPECT_GT(PixelsSombres(image, Zone(f.BoutonLancerCalcul)), 20) << "the launch caption is painted";
  EXPECT_EQ(QColor(PixelFait(image, *f.GaugeCalculateur)), VersQColor(CouleurModeleVertJauge)) << "a third done";
  EXPECT_NE(QColor(PixelFait(image, *f.GaugeCalculateur, true)), VersQColor(CouleurModeleVertJauge));
  EXPECT_LT(image.height() - Zone(f.BoutonAnnuler).bottom(), 8 + 4 + 4) << "nothing below the buttons";
}

// The run places the extracted courses; during it the window refuses to close; after it the
// counts are those of the base and the window closes, giving the fixed courses back.
TEST_F(FicheCalculTest, LeCalculPlaceEtLaFenetreNeFermePasPendant) {
  const std::uint32_t a = CoursCalcul(1, {{GenreProfesseur, prof}});
  const std::uint32_t b = CoursCalcul(1, {{GenreProfesseur, prof2}});
  TFicheCalcul& f = Ouvrir();
  int refus = 0;
  strategies->Refuser = [&](std::uint8_t, std::uint32_t) {
    f.close();
    refus += f.isVisible();
    EXPECT_EQ(f.BoutonAnnuler->Caption(), Texte("FicCalcuInterrompre"));
    EXPECT_FALSE(f.BoutonLancerCalcul->isEnabled());
    return false;
  };
  f.BoutonLancerCalcul->OnClick(f.BoutonLancerCalcul);
  EXPECT_EQ(refus, 2) << "one close refused per course placed";
  EXPECT_EQ(Lire(a).Etat, EC_Pose);
  EXPECT_EQ(Lire(b).Etat, EC_Pose);
  EXPECT_EQ(f.LabPosesExt->Caption(), "2");
  EXPECT_EQ(f.LabResteExt->Caption(), "0");
  EXPECT_EQ(f.BoutonAnnuler->Caption(), Texte("FicCalcuBtnFermer"));
  EXPECT_TRUE(f.BoutonLancerCalcul->isEnabled());
  EXPECT_TRUE(Reponses->Questions.empty());
  f.close();
  EXPECT_FALSE(f.isVisible());
}

// In step-by-step mode the driver waits after each course; a click on the launch button then
// only moves to the next course, never starts another run.
TEST_F(FicheCalculTest, PasAPasUnClicPasseAuCoursSuivant) {
  DefinirOptionDebug(true);
  CoursCalcul(1, {{GenreProfesseur, prof}});
  CoursCalcul(1, {{GenreProfesseur, prof2}});
  TFicheCalcul& f = Ouvrir();
  f.CheckBoxPasAPas->SetChecked(true);
  ASSERT_TRUE(f.Modele().CheckBoxPasAPas);
  std::vector<std::size_t> placesAuClic;
  std::function<void()> cliquer = [&] {
    if (!f.Modele().EditPasAPasVisible) return Ensuite(cliquer);  // not yet waiting
    EXPECT_EQ(f.BoutonLancerCalcul->Caption(), QString::fromUtf8("Pas suivant"));
    EXPECT_TRUE(f.BoutonLancerCalcul->isEnabled());
    placesAuClic.push_back(strategies->Appels.size());
    f.BoutonLancerCalcul->OnClick(f.BoutonLancerCalcul);
    if (placesAuClic.size() < 2) Ensuite(cliquer);
  };
  Ensuite(cliquer);
  f.BoutonLancerCalcul->OnClick(f.BoutonLancerCalcul);
  EXPECT_EQ(placesAuClic, (std::vector<std::size_t>{1, 2})) << "one course placed before each click";
  EXPECT_EQ(Lanceur->Lancements, 1);
  EXPECT_EQ(strategies->Appels.size(), 2u);
  EXPECT_EQ(f.BoutonLancerCalcul->Caption(), Texte("FicCalcuLancerCalcul"));
  EXPECT_FALSE(f.EditPasAPas->isVisible());
}

// Interrupting the optimisation phase stops only that phase: the run goes on to its end and the
// window may then close.
TEST_F(FicheCalculTest, OptimisationInterrompueLeCalculVaJusquauBout) {
  CoursCalcul(1, {{GenreProfesseur, prof}});
  TFicheCalcul& f = Ouvrir();
  bool fin = false;
  QImage pendant;
  QPoint fait;
  Lanceur->Pilote = [&](ISuiviCalculPlacement& suivi) {
    suivi.ChangerPhase(3, true);
    suivi.AfficherReste(1);
    Ensuite([&] {
      pendant = f.grab().toImage();
      fait = PointFait(*f.GaugeCalculateur);
      Reponses->Script = {ReponseModeleOui};
      f.BoutonAnnuler->OnClick(f.BoutonAnnuler);
    });
    while (!suivi.EstInterrompu()) TraiterMessagesEnAttenteDonnees(&contexte);
    suivi.ChangerPhase(3, false);
    EXPECT_FALSE(suivi.EstInterrompu()) << "the run itself goes on";
    f.close();
    EXPECT_TRUE(f.isVisible());
    fin = true;
  };
  f.BoutonLancerCalcul->OnClick(f.BoutonLancerCalcul);
  EXPECT_TRUE(fin);
  ASSERT_EQ(Reponses->Questions.size(), 1u);
  EXPECT_EQ(Reponses->Questions[0], TexteModele("WinCalcuInterromprePhaseOptim"));
  ASSERT_FALSE(pendant.isNull());
  EXPECT_EQ(QColor(pendant.pixel(fait)), VersQColor(CouleurModeleBleu)) << "the optimisation's gauge";
  EXPECT_EQ(f.LabelPlacement->Caption(), Texte("FicCalcuPlacementCours"));
  EXPECT_EQ(f.BoutonAnnuler->Caption(), Texte("FicCalcuBtnFermer"));
  f.close();
  EXPECT_FALSE(f.isVisible());
}

// The window the command shows over the base, with the program's answers and the base's
// launcher: modal, closed by its idle close button, freed; no base, no window.
TEST_F(FicheCalculTest, MontreeModalementPuisFermeeEtLiberee) {
  CoursCalcul(1, {{GenreProfesseur, prof}});
  QPointer<TFicheCalcul> ouverte;
  Ensuite([&] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* f = dynamic_cast<TFicheCalcul*>(w); f != nullptr && f->isVisible()) ouverte = f;
    ASSERT_FALSE(ouverte.isNull());
    EXPECT_TRUE(ouverte->EnExecution());
    EXPECT_EQ(ouverte->LabResteExt->Caption(), "1");
    ouverte->BoutonAnnuler->OnClick(ouverte->BoutonAnnuler);
  });
  EXPECT_TRUE(ExecuterFicheCalcul(Application, contexte, 0, nullptr));
  EXPECT_TRUE(ouverte.isNull()) << "freed once closed";
  EXPECT_FALSE(ExecuterFicheCalcul(Application, contexte, 2, nullptr));
  EXPECT_FALSE(ExecuterFicheCalcul(Application, contexte, -1, nullptr));
}

// A run with "Résoudre les échecs (2 passes)" unticked stores 0 passes: the next window shows
// the option unticked; the stop at the first failure is kept the same way.
TEST_F(FicheCalculTest, LesPreferencesDuCalculPassentALaFenetreSuivante) {
  CoursCalcul(1, {{GenreProfesseur, prof}});
  {
    TFicheCalcul& f = Ouvrir();
    EXPECT_TRUE(f.CheckBoxResoluteurIntegre->Checked()) << "2 passes by default";
    f.CheckBoxResoluteurIntegre->SetChecked(false);
    f.CheckBoxArretSur1Echec->SetChecked(true);
    f.BoutonLancerCalcul->OnClick(f.BoutonLancerCalcul);
    f.close();
  }
  EXPECT_EQ(Services->PassesResoluteurIntegre(), 0);
  TFicheCalcul& g = Ouvrir();
  EXPECT_FALSE(g.CheckBoxResoluteurIntegre->Checked());
  EXPECT_TRUE(g.CheckBoxArretSur1Echec->Checked());
}

// The program's answers over the base: the period, the substitution courses of its weeks, the
// read-only base, the modification mark and balanced notification batches.
TEST_F(FicheCalculTest, LesReponsesDuProgrammeSurLaBase) {
  TApplicationCalculPlacementProgramme& s = *Services;
  EXPECT_TRUE(s.PeriodeAnneeComplete());
  EXPECT_TRUE(s.PeriodeSurToutesLesSemaines());

  const std::uint32_t substitut = Cours(1, {{GenreProfesseur, prof}}, SC_Remplacement);
  TypeCours a = Lire(substitut);
  a.DomaineCours = TypeDomaineHebdomadaire::Intervalle(30, 32);
  ASSERT_TRUE(TypeQo::Modifier(TableCours()->Curseur(), substitut, &a));
  EXPECT_TRUE(s.ExisteSubstituts());
  DomaineAffiche(contexte, 0).Domaine = TypeDomaineHebdomadaire::Intervalle(1, 20);
  EXPECT_FALSE(s.ExisteSubstituts()) << "none on the period's weeks";
  EXPECT_FALSE(s.PeriodeSurToutesLesSemaines());
  EXPECT_FALSE(s.PeriodeAnneeComplete());
  DomaineAffiche(contexte, 0).Domaine = TypeDomaineHebdomadaire::AnneeEntiere();

  EXPECT_FALSE(s.BaseEnLectureSeule());
  Application.DefinirModeAcces(TApplicationClientServeur::ModeAccesConsultation);
  EXPECT_TRUE(s.BaseEnLectureSeule());
  Application.DefinirModeAcces(TApplicationClientServeur::ModeAccesNormal);

  base->Session()->Fermer();  // the orders that built the base opened it
  ASSERT_FALSE(base->GetModifiee());
  s.SignalerModification();
  EXPECT_TRUE(base->GetModifiee());

  auto* zok = dynamic_cast<TNetBaseZoK*>(base);
  ASSERT_NE(zok, nullptr);
  ASSERT_NE(zok->Publisher(), nullptr);
  s.TerminerLotPublication();  // never opened: nothing
  EXPECT_EQ(zok->Publisher()->GetCompteurSuspensionAPI(), 0);
  s.DebuterLotPublication();
  s.DebuterLotPublication();
  EXPECT_EQ(zok->Publisher()->GetCompteurSuspensionAPI(), 2);
  s.TerminerLotPublication();
  s.TerminerLotPublication();
  s.TerminerLotPublication();
  EXPECT_EQ(zok->Publisher()->GetCompteurSuspensionAPI(), 0);
}

// The fixed courses taken out of the extraction while the window shows come back when it hides,
// and when it is freed while still shown.
TEST_F(FicheCalculTest, LesCoursFixesRevienentDansLExtraction) {
  const std::uint32_t pere = CoursCalcul(2, {{GenreClasse, classe}});
  ASSERT_NE(CreerFils(pere), 0u);
  TypeCours a = Lire(pere);
  a.InfosCours = 1;
  a.Parente = PC_CoursPere;
  ASSERT_TRUE(TypeQo::Modifier(TableCours()->Curseur(), pere, &a));
  for (const bool liberer : {false, true}) {
    SCOPED_TRACE(liberer ? "freed" : "hidden");
    TFicheCalcul& f = Ouvrir();
    EXPECT_EQ(Lire(pere).EstExtrait, 0);
    if (liberer)
      Fiche.reset();
    else
      f.hide();
    EXPECT_EQ(Lire(pere).EstExtrait, 1);
  }
}

// The course's resources the follow buttons step through: every teacher, class and room of the
// course, a class part as its class, a class met twice once, the groups left out.
TEST_F(FicheCalculTest, LeSuiviDUnCoursParcourtToutesSesRessources) {
  const std::uint32_t salle = AjouterRessource(GenreSalle);
  const std::uint32_t cours = CoursCalcul(1, {{GenreProfesseur, prof},
                                              {GenreClasse, classe},
                                              {GenreProfesseur, prof2},
                                              {GenrePartieDeClasse, partie},
                                              {GenreClasse, classe2},
                                              {GenreSalle, salle}});
  std::vector<TRessourceSuivie> ressources = Services->RessourcesDuCours(cours);
  const auto ordre = [](const TRessourceSuivie& a, const TRessourceSuivie& b) {
    return std::pair(a.Genre, a.Numero) < std::pair(b.Genre, b.Numero);
  };
  std::sort(ressources.begin(), ressources.end(), ordre);
  std::vector<TRessourceSuivie> attendues{{GenreProfesseur, prof}, {GenreProfesseur, prof2}, {GenreClasse, classe},
                                          {GenreClasse, classe2},  {GenreSalle, salle}};
  std::sort(attendues.begin(), attendues.end(), ordre);
  EXPECT_EQ(ressources, attendues);
}

// The engine lets the window process its messages at every step of its search: where nothing
// it shows has changed, nothing is painted again (a run over a whole school polls thousands of
// times).
TEST_F(FicheCalculTest, UnPassageDesMessagesSansChangementNeRepeintRien) {
  CoursCalcul(1, {{GenreProfesseur, prof}});
  TFicheCalcul& f = Ouvrir();
  ASSERT_TRUE(ContexteMoteur(contexte, 0).TraiterMessagesEnAttente);
  ContexteMoteur(contexte, 0).TraiterMessagesEnAttente();
  QCoreApplication::processEvents();
  TCompteurPeintures compteur(f);
  for (int i = 0; i < 3; ++i) ContexteMoteur(contexte, 0).TraiterMessagesEnAttente();
  EXPECT_EQ(compteur.Peintures, 0) << ::testing::PrintToString(compteur.Peints);
}
