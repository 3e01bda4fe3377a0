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
#include "engine/constraints/MoteurBase.h"
#include "model/timetable/EmploiDuTemps.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "model/absences/OutilSubstitut.h"
#include "model/reference/year/Periodes.h"
#include "model/timetable/relations/DomaineAffiche.h"
#include "daily/windows/models/ContexteQuotidienAbsences.h"
#include "ui/kit/Kit.h"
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
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/controls/SkinControles.h"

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

// The button beside the reasons opens the editor of the reasons list; a reason created there is
// offered as soon as the editor closes. The button goes with the reasons: hidden for the
// replacements entry.
TEST_F(SaisieAbsenceFrame, LeBoutonDesMotifsOuvreLEditeurPuisOffreLesMotifsCrees) {
  TFrameSaisieAbsence f(base);
  f.resize(640, 480);
  f.SetRessources({a});
  f.ActualiserSaisie();
  const int avant = f.ComboMotifs->count();
  ASSERT_GT(avant, 0);
  TypeMotifAbsence modele;
  ASSERT_TRUE(LireMotifAbsence(base, maladie, modele));
  int ouvertures = 0;
  f.EditerMotifs = [&] {
    ++ouvertures;
    ASSERT_TRUE(CreerMotifAbsence(base, "Jury", 0x00FF00, modele.StatutMotif, 0, nullptr));
  };
  ASSERT_TRUE(f.BtnMotif->isVisibleTo(&f));
  EXPECT_GT(f.BtnMotif->x(), f.ComboMotifs->geometry().right());
  QTest::mouseClick(f.BtnMotif, Qt::LeftButton);
  EXPECT_EQ(ouvertures, 1);
  ASSERT_EQ(f.ComboMotifs->count(), avant + 1);
  EXPECT_NE(f.ComboMotifs->findText("Jury"), -1);
  f.SetTypesSaisieAutorises(3);
  f.SetTypeSaisie(TSaisieAbsenceModele::SaisieRemplacants);
  EXPECT_FALSE(f.BtnMotif->isVisibleTo(&f));
}

// With one teacher shown, his placed course is a card over its cells: its band red once his
// absence cancels it; the title names him; while a replacement is being chosen the timer flips
// the blink phase every 500 ms, hiding the marks of the drawn range, and stops with the choice.
TEST_F(SaisieAbsenceFrame, LesCoursDuProfesseurSontDesCartesEtLeChoixDuRemplacantClignote) {
  std::string erreur;
  ASSERT_NE(InstallerMoteurBase(contexte, 0, &erreur), nullptr) << erreur;
  std::uint32_t cours = 0;
  for (std::uint32_t c : ecole.Cours)
    if (cours == 0 && std::ranges::count(TRelationCoursRessource::RessourcesDuCoursDeGenreSurDomaine(
                                             base, c, GenreProfesseur, TypeDomaineHebdomadaire::AnneeEntiere()),
                                         a.Numero) != 0)
      cours = c;
  ASSERT_NE(cours, 0u);
  ASSERT_EQ(PlacerCours(*TEmploiDuTemps::Instance(contexte, 0), cours, P(0, 2), PS_SemaineAB,
                        TypeDomaineHebdomadaire::AnneeEntiere(), 0, 0)
                .Refuse,
            0);
  TypeDomaineHebdomadaire semaine3{};
  semaine3.Inclure(3);
  ContexteKit()->SetHorlogeManuelle(true);
  TFrameSaisieAbsence f(base);
  f.resize(640, 480);
  f.SetDomaine(semaine3);
  f.SetRessources({a});
  f.SetMotif(maladie);
  f.ActualiserSaisie();
  std::vector<TCarteCoursAbsence> cartes = f.Modele().CartesCours();
  ASSERT_EQ(cartes.size(), 1u);
  EXPECT_EQ(cartes[0].Place, P(0, 2));
  EXPECT_EQ(cartes[0].Annulation, 0);
  EXPECT_FALSE(f.LabelTitre->Caption().isEmpty());

  ASSERT_TRUE(SaisirAbsenceSurPlaces(base, a.Genre, a.Numero, maladie, false, semaine3, P(0, 0), P(0, 5)));
  f.ActualiserSaisie();
  cartes = f.Modele().CartesCours();
  ASSERT_EQ(cartes.size(), 1u);
  EXPECT_NE(cartes[0].Annulation & AnnulationParRessource, 0) << "cancelled by his own absence";
  const QImage image = Rendu(f, "saisie-absence-cartes");
  const QRect carte = f.Grille->RectangleCarte(cartes[0]).translated(f.Grille->pos());
  EXPECT_TRUE(Rouge(image.pixelColor(carte.left() + 3, carte.center().y())));
  f.SetRessources({a, b});
  EXPECT_TRUE(f.Modele().CartesCours().empty()) << "no cards for two teachers";
  EXPECT_EQ(f.Modele().EtatAnnulationCours(cours), 0);
  f.SetRessources({a});

  std::vector<bool> phases;
  f.ChoisirRemplacant = [&](const TSaisieAbsenceModele::TRelache&) {
    for (int k = 0; k < 3; ++k) {
      ContexteKit()->AvancerHorloge(500);
      phases.push_back(f.Modele().Clignotement);
    }
    f.Modele().ChoixDebut = P(0, 2);
    f.Modele().ChoixFin = P(0, 3);
    EXPECT_TRUE(f.Modele().MarqueMasquee(P(0, 2)));
    EXPECT_FALSE(f.Modele().MarqueMasquee(P(0, 4)));
    return false;
  };
  TSaisieAbsenceModele::TRelache r;
  r.ChoixRemplacant = true;
  f.Grille->SurRelache(r);
  EXPECT_EQ(phases, (std::vector<bool>{true, false, true}));
  EXPECT_FALSE(f.TimerAbsences->GetEnabled());
  EXPECT_FALSE(f.Modele().MarqueMasquee(P(0, 2))) << "the blink stops with the choice";
  ContexteKit()->SetHorlogeManuelle(false);
  LibererMoteurBase(contexte, 0);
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

// Entered, the grid imposes its weeks on the displays; left, the displays get back the period
// they showed, or the whole year when that period is gone.
// The weeks remembered for the grid stay within the year; with none, the current week alone.
TEST_F(SaisieAbsenceFrame, LesSemainesRetenuesRestentDansLAnneeOuDeviennentLaSemaineCourante) {
  TContexteQuotidienAbsences& c = *ContexteQuotidienAbsences(base);
  c.SemainesGrilleAbsences = TypeDomaineHebdomadaire();
  { TFicheGrilleAbsences fiche(base); }
  EXPECT_EQ(TMethodesDomaine::NombreSemaines(c.SemainesGrilleAbsences), 1);
  EXPECT_GE(TMethodesDomaine::PremiereSemaine(c.SemainesGrilleAbsences), 1);
  EXPECT_LE(TMethodesDomaine::PremiereSemaine(c.SemainesGrilleAbsences), 52);
  TypeDomaineHebdomadaire hors{};
  hors.Inclure(3);
  hors.Inclure(54);
  c.SemainesGrilleAbsences = hors;
  { TFicheGrilleAbsences fiche(base); }
  EXPECT_EQ(c.SemainesGrilleAbsences, TypeDomaineHebdomadaire::Intervalle(3, 3));
}

TEST_F(SaisieAbsenceFrame, LaGrilleImposeSesSemainesEtRendLaPeriodeEnSortant) {
  TFicheGrilleAbsences fiche(base);
  fiche.resize(800, 600);
  TDomaineAffiche& d = DomaineAffiche(contexte, base->GetNumero());
  const std::uint32_t annee = TPeriode::NumeroAnneeComplete(base);
  ASSERT_NE(annee, 0u);
  d.PeriodeCourante = annee;
  TypeDomaineHebdomadaire semaines{};
  semaines.Inclure(5);
  semaines.Inclure(6);
  ContexteQuotidienAbsences(base)->SemainesGrilleAbsences = semaines;
  fiche.Entrer();
  EXPECT_EQ(d.Domaine, semaines);
  for (const TypeDomaineHebdomadaire& c : d.ParCalendrier) EXPECT_EQ(c, semaines);
  EXPECT_EQ(fiche.PeriodeSauvee, annee);
  fiche.Sortir();
  EXPECT_EQ(d.PeriodeCourante, annee);
  EXPECT_EQ(d.Domaine, TPeriode::GetDomaine(base, annee));
  fiche.Entrer();
  fiche.PeriodeSauvee = 9999;  // a period deleted meanwhile
  fiche.Sortir();
  EXPECT_EQ(d.PeriodeCourante, annee);
  EXPECT_EQ(d.Domaine, TypeDomaineHebdomadaire::AnneeEntiere());
}

// A change of the periods recomputes the displays' weeks; the entered grid gives them its own
// weeks back, a grid left or destroyed imposes nothing.
TEST_F(SaisieAbsenceFrame, UnChangementDesPeriodesRendAuxAffichagesLesSemainesDeLaGrilleEntree) {
  TDomaineAffiche& d = DomaineAffiche(contexte, base->GetNumero());
  const std::uint32_t annee = TPeriode::NumeroAnneeComplete(base);
  TypeDomaineHebdomadaire semaines{};
  semaines.Inclure(7);
  semaines.Inclure(9);
  ContexteQuotidienAbsences(base)->SemainesGrilleAbsences = semaines;
  d.PeriodeCourante = annee;
  {
    TFicheGrilleAbsences fiche(base);
    fiche.resize(800, 600);
    fiche.Entrer();
    for (const bool rederiver : {false, true}) {
      SCOPED_TRACE(rederiver);
      d.Domaine = TypeDomaineHebdomadaire::AnneeEntiere();
      d.ParCalendrier.fill(TypeDomaineHebdomadaire::AnneeEntiere());
      ActualiserApresChangementPeriodes(contexte, base->GetNumero(), rederiver);
      EXPECT_EQ(d.Domaine, semaines);
      EXPECT_EQ(d.PeriodeCourante, 1u);
      EXPECT_EQ(d.ParCalendrier[0], semaines);
    }
    fiche.Sortir();
    ActualiserApresChangementPeriodes(contexte, base->GetNumero(), true);
    EXPECT_EQ(d.PeriodeCourante, annee);
    EXPECT_NE(d.Domaine, semaines);
  }
  EXPECT_TRUE(FichesSemainesPropres(contexte, base->GetNumero()).empty());
  d.Domaine = TypeDomaineHebdomadaire::AnneeEntiere();
  ActualiserApresChangementPeriodes(contexte, base->GetNumero(), false);
  EXPECT_EQ(d.Domaine, TypeDomaineHebdomadaire::AnneeEntiere());
}

}  // namespace
}  // namespace brevanor::test
