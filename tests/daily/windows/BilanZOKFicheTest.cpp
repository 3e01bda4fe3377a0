// The timetable balance display opened headless by teacher over a course cancelled on one week
// of two, painted and checked at the cells the view computes.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QPushButton>
#include <string>
#include <vector>

#include "daily/windows/BilanZOKFiche.h"
#include "daily/windows/ChoixDateFrame.h"
#include "daily/windows/models/EssaiEcoleNiveaux.h"
#include "daily/windows/models/EssaiQuotidien.h"
#include "kernel/Traduire.h"
#include "model/absences/AnnulationsCours.h"
#include "ui/kit/Commun.h"
#include "ui/kit/Kit.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/domains/Domaine.h"
#include "ui/kit/domains/ObjetDomaine.h"
#include "ui/kit/models/Couleurs.h"

namespace brevanor::test {

class FicheBilanZOKEssai : public BaseQuotidienneEssai {
 protected:
  void SetUp() override {
    BaseQuotidienneEssai::SetUp();
    Kit = std::make_unique<TContexteKit>();
    professeur = AjouterRessource(GA_AbsProfesseur);
    cours = Cours({{GA_AbsProfesseur, professeur}});
    ASSERT_EQ(CreerAnnulationCours(base, cours, CauseAnnulationSansCause, Semaine(3)), nullptr);
  }
  void TearDown() override {
    Kit.reset();
    BaseQuotidienneEssai::TearDown();
  }
  std::unique_ptr<TContexteKit> Kit;
  std::uint32_t cours = 0, professeur = 0;
};

// By teacher at level 1: the teacher's row on the first level's colour with white text, the
// totals row on the totals colour; unfolded, its subject row on the second level's colour. The
// print reads the rows as shown.
TEST_F(FicheBilanZOKEssai, TheTeacherRowItsSubjectAndTheTotals) {
  TFicheAffBilanZOK fiche(base);
  fiche.ModeCourant = [] { return std::uint8_t{MB_Professeur}; };
  fiche.Entrer();
  fiche.Bilan().Calculer(MB_Professeur, Debut + 14, Debut + 27);
  fiche.ChoisirNiveau(1);
  ASSERT_EQ(fiche.Bilan().NombreLignesVisiblesBilan(), 1u);
  EXPECT_EQ(fiche.BoutonsNiveau.size(), 2u);
  EXPECT_EQ(fiche.Colonnes().front(), std::string("ColRessource"));
  TVueBilanZOK& vue = *fiche.Vue;
  const TJeuxCouleurs jeu = JeuCouleursPredefini(0);
  const auto fond = [&](const QImage& i, int ligne, int position) {
    const QRect r = vue.RectangleCellule(ligne, position);
    return i.pixelColor(r.right() - 2, r.top() + 1);
  };
  QImage image = KitTest::Rendu(vue, "quotidien-bilan");
  EXPECT_EQ(fond(image, 1, 1), VersQColor(jeu.Foncee));
  EXPECT_EQ(fond(image, 2, 1), VersQColor(jeu.Sombre));
  fiche.Cliquer(1);
  ASSERT_EQ(fiche.Bilan().NombreLignesVisiblesBilan(), 2u);
  image = KitTest::Rendu(vue, "quotidien-bilan-deplie");
  EXPECT_EQ(fond(image, 2, 1), VersQColor(jeu.Moyen2));

  const IInfosAffichageBilanZOK& imp = fiche.ModeleImpression();
  EXPECT_EQ(imp.NombreLignesVisibles(), 2);
  TLigneBilan l;
  ASSERT_TRUE(imp.Ligne(1, l));
  EXPECT_EQ(l.Genre, NB_Ressource);
  EXPECT_DOUBLE_EQ(l.Ecart.Valeur(), -Pas(2));
  EXPECT_DOUBLE_EQ(imp.TotalPrevu().Valeur(), Pas(4));
}

// The span chosen in the date chooser is the balance's: weeks 3 and 4 show the cancelled week's
// gap, week 4 alone none. An absence cancelling week 4, heard from the week-by-week timetable while
// the display is entered, is counted once the posted command runs.
TEST_F(FicheBilanZOKEssai, TheChosenSpanAndACancellationHeardFromTheTimetable) {
  TFicheAffBilanZOK fiche(base);
  fiche.ModeCourant = [] { return std::uint8_t{MB_Professeur}; };
  fiche.Entrer();
  const auto ecart = [&] {
    TLigneBilan l;
    EXPECT_TRUE(fiche.ModeleImpression().Ligne(1, l));
    return l.Ecart.Valeur();
  };
  fiche.ChoixDates->DateDebutPicker->SetDate(Debut + 14);
  fiche.ChoixDates->DateFinPicker->SetDate(Debut + 27);
  EXPECT_DOUBLE_EQ(ecart(), -Pas(2));
  EXPECT_DOUBLE_EQ(fiche.ModeleImpression().TotalPrevu().Valeur(), Pas(4));
  fiche.ChoixDates->DateDebutPicker->SetDate(Debut + 21);
  EXPECT_DOUBLE_EQ(ecart(), 0);
  EXPECT_GT(fiche.Vue->y(), fiche.ChoixDates->geometry().bottom());

  (void)Absence(GA_AbsProfesseur, professeur, maladie, Y(4, 1, 0), Y(4, 1, 9), true);
  ASSERT_TRUE(DomaineAnnuleDuCours(base, cours).Contient(4));
  TEmploiDuTempsParSemaine::Instance(contexte, base->GetNumero()).NotifierCoursNormalModifie(cours, Semaine(4));
  EXPECT_DOUBLE_EQ(ecart(), 0) << "nothing before the posted command runs";
  QCoreApplication::processEvents();
  EXPECT_DOUBLE_EQ(ecart(), -Pas(2));
  fiche.Sortir();
  EXPECT_FALSE(fiche.Abonne().EstAbonne());
}

// The week strip shows the span's weeks; weeks chosen there set the span: one run from Monday to
// Sunday, weeks apart filled to their run, no week the week of the span's start. The gap follows.
TEST_F(FicheBilanZOKEssai, TheWeekStripShowsAndSetsTheSpan) {
  TFicheAffBilanZOK fiche(base);
  fiche.ModeCourant = [] { return std::uint8_t{MB_Professeur}; };
  fiche.Entrer();
  fiche.ChoixDates->DateDebutPicker->SetDate(Debut + 14);
  fiche.ChoixDates->DateFinPicker->SetDate(Debut + 27);
  TCustomDomaine* bande = fiche.BandeSemaines->GetDomaine(1);
  ASSERT_NE(bande, nullptr);
  EXPECT_EQ(bande->DomaineSelection(), TypeDomaineHebdomadaire::Intervalle(3, 4));
  EXPECT_LT(fiche.BandeSemaines->y(), fiche.Vue->y());
  const auto ecart = [&] {
    TLigneBilan l;
    EXPECT_TRUE(fiche.ModeleImpression().Ligne(1, l));
    return l.Ecart.Valeur();
  };
  TypeDomaineHebdomadaire separees;
  separees.Inclure(2);
  separees.Inclure(5);
  const struct {
    TypeDomaineHebdomadaire choix;
    double debut, fin;
    std::int32_t premiere, derniere;
  } cas[] = {
      {TypeDomaineHebdomadaire::Intervalle(4, 4), Debut + 21, Debut + 27, 4, 4},
      {separees, Debut + 7, Debut + 34, 2, 5},
      {TypeDomaineHebdomadaire(), Debut + 7, Debut + 13, 2, 2},
  };
  for (const auto& c : cas) {
    fiche.ChoisirSemaines(c.choix);
    EXPECT_DOUBLE_EQ(fiche.Bilan().DateDebut, c.debut) << c.premiere;
    EXPECT_DOUBLE_EQ(fiche.Bilan().DateFin, c.fin) << c.premiere;
    EXPECT_EQ(bande->DomaineSelection(), TypeDomaineHebdomadaire::Intervalle(c.premiere, c.derniere));
    EXPECT_DOUBLE_EQ(fiche.ChoixDates->DateFinPicker->Date(), c.fin) << "the chooser follows";
    EXPECT_DOUBLE_EQ(ecart(), c.premiere <= 3 && c.derniere >= 3 ? -Pas(2) : 0) << c.premiere;
  }
  fiche.Panneau->resize(700, 200);
  KitTest::Rendu(*fiche.Panneau, "quotidien-bilan-semaines");
}

// The level rows and column follow the base's class levels, read at each entry: managed, three
// level buttons by subject, the level column second and the class's level under its subject;
// not managed, two buttons and no level column; each button's hint names its level. Without the program the levels are off.
class FicheBilanNiveauxEssai : public EcoleNiveauxEssai {
 protected:
  TContexteKit Kit;
};

TEST_F(FicheBilanNiveauxEssai, TheLevelsFollowTheBasesSettingAtEachEntry) {
  TFicheAffBilanZOK fiche(base);
  EXPECT_FALSE(fiche.NiveauxGeres());
  fiche.ModeCourant = [] { return std::uint8_t{MB_Matiere}; };
  bool avec = true;
  fiche.NiveauxGeres = [&avec] { return avec; };
  fiche.ChoisirSemaines(TypeDomaineHebdomadaire::Intervalle(1, 52));
  for (const bool niveaux : {true, false}) {
    avec = niveaux;
    fiche.Entrer();
    const std::vector<const char*> colonnes = fiche.Colonnes();
    ASSERT_GE(colonnes.size(), 2u);
    EXPECT_EQ(std::string(colonnes[1]), niveaux ? "ColNiveau" : "ColRessource");
    ASSERT_EQ(fiche.BoutonsNiveau.size(), niveaux ? 3u : 2u);
    EXPECT_EQ(fiche.BoutonsNiveau[1]->toolTip().toStdString(),
              TraduireOuCle(niveaux ? "FicheZOK_BilanZOKHintNiveau2Matiere" : "FicheZOK_BilanZOKHintNiveau3Matiere"));
    fiche.ChoisirNiveau(2);
    bool vu = false;
    for (std::uint32_t n = 1; n <= fiche.Bilan().NombreLignesVisiblesBilan(); ++n) {
      TLigneBilanZOK l;
      ASSERT_TRUE(fiche.Bilan().LireLigneBilan(n, l));
      vu = vu || (l.Nature == NB_Niveau && l.NomNiveau == libelle);
    }
    EXPECT_EQ(vu, niveaux);
    if (niveaux) {
      fiche.Panneau->resize(800, 300);
      (void)KitTest::Rendu(*fiche.Panneau, "quotidien-bilan-niveaux");
    }
    fiche.Sortir();
  }
}

}  // namespace brevanor::test

