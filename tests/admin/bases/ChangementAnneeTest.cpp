// The new school year's options window without a widget: the date rules, the controls that
// follow what the base holds and exclude each other, the record read back from them, and the
// validation on a school built through the orders: new dates and carry-over applied together,
// or, when the carry-over refuses, the old dates and every record left as they were.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "admin/bases/ChangementAnnee.h"
#include "engine/OutilsBaseProduit.h"
#include "engine/OutilsEcoleOrdres.h"
#include "model/courses/Cours.h"
#include "model/settings/ReglagesBase.h"
#include "model/timetable/relations/ServicesRemplacement.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"
#include "platform/Dates.h"

using namespace brevanor;
using namespace brevanor::essai;

namespace {

using CA = TControleAnnee;

double AnneeJour(int a, int m, int j) { return platform::EncoderDate(a, m, j); }
constexpr std::int32_t AnneeLundi = 2;  // weekdays 1 Sunday .. 7 Saturday

// The dated neighbours of the year, faked: a refusal on demand.
class TDonneesAnneeEssai : public IDonneesDateesAnneeScolaire {
 public:
  std::uint32_t AbsencesHorsSemaines(std::int32_t, std::int32_t) override { return 0; }
  std::uint32_t ConseilsHorsDates(double, double) override { return 0; }
  std::uint32_t SessionsPartiellementHorsDates(double, double) override { return 0; }
  bool DecalerSurChangementDates(double, double, std::int32_t, std::int32_t, std::int32_t) override { return true; }
  bool ChangerAnnee(const TypeChangementAnneeScolaire& r, double) override {
    Recu.push_back(r);
    return !Refuser;
  }
  bool Refuser = false;
  std::vector<TypeChangementAnneeScolaire> Recu;
};

TEST(ChangementAnneeDates, StartAndEndFollowTheWeekAndTheYearsLength) {
  // 2008-09-03 is a Wednesday: the Monday before is 1 September.
  const double mercredi = AnneeJour(2008, 9, 3), lundi = AnneeJour(2008, 9, 1);
  struct Cas {
    double Fin, FinAttendue;
  } cas[] = {{lundi + 10, lundi + 21}, {lundi + 400, lundi + 363}, {lundi - 5, lundi + 363}, {lundi + 200, lundi + 200},
             {lundi + 21, lundi + 21}, {lundi + 364, lundi + 363}};
  for (const Cas& c : cas) {
    double debut = 0, fin = c.Fin;
    AjusterSurDebut(mercredi, AnneeLundi, debut, fin);
    EXPECT_EQ(debut, lundi);
    EXPECT_EQ(fin, c.FinAttendue) << c.Fin - lundi;
  }
  // An end chosen: moved to its Sunday; a start only 10 days before it becomes end - 21.
  const double dimanche = AnneeJour(2009, 6, 28);
  double debut = dimanche - 10, fin = 0;
  AjusterSurFin(AnneeJour(2009, 6, 25), AnneeLundi, debut, fin);
  EXPECT_EQ(fin, dimanche);
  EXPECT_EQ(debut, dimanche - 21);
  debut = dimanche - 500;
  AjusterSurFin(dimanche, AnneeLundi, debut, fin);
  EXPECT_EQ(debut, dimanche - 363);
}

// A base of faits given by hand: the enabling rules and the linked controls.
TFaitsBaseAnnee AnneeFaits() {
  TFaitsBaseAnnee f;
  f.PremierJour = AnneeLundi;
  f.AvecCours = true;
  f.Professeurs = 3;
  f.Classes = 1;
  f.Salles = 2;
  f.Calendriers = 1;
  f.Periodes[0].Noms = {"Année"};
  f.Periodes[0].Semaines = {TypeDomaineHebdomadaire::Intervalle(1, 40)};
  return f;
}

TEST(ChangementAnneeModele, ControlsFollowTheBaseAndExcludeEachOther) {
  TypeChangementAnneeScolaire r;
  r.NombreCalendriers = 1;
  TModeleChangementAnnee m(AnneeFaits(), r);
  EXPECT_TRUE(m.Etat(CA::ConserverCours).Coche);
  EXPECT_TRUE(m.Etat(CA::DepositionnerCours).Actif);
  EXPECT_FALSE(m.PanneauConseilsVisible());
  EXPECT_FALSE(m.Combo2Visible());
  EXPECT_FALSE(m.AvecNomsCalendriers());
  EXPECT_FALSE(m.PanneauElevesVisible());
  EXPECT_TRUE(m.Etat(CA::ConserverIndisposProfs).Actif);     // 3 teachers
  EXPECT_FALSE(m.Etat(CA::ConserverIndisposClasses).Actif);  // a single class
  EXPECT_TRUE(m.Etat(CA::SupprimerIndisposSalles).Actif);
  EXPECT_FALSE(m.Etat(CA::ConserverContraintesMatieres).Actif);
  EXPECT_FALSE(m.Etat(CA::PeriodeCalendrier1).Actif);

  // Simple courses only: the complex courses' box cleared and disabled.
  m.Cliquer(CA::DepersonnaliserCoursComplexe);
  EXPECT_TRUE(m.Record().SupprimerModeRepartition);
  m.Cliquer(CA::SeulementCoursSimples);
  EXPECT_FALSE(m.Etat(CA::DepersonnaliserCoursComplexe).Coche);
  EXPECT_FALSE(m.Etat(CA::DepersonnaliserCoursComplexe).Actif);
  EXPECT_FALSE(m.Record().SupprimerModeRepartition);
  EXPECT_TRUE(m.Record().GarderSeulementCoursSimples);

  // Deleting the courses: the sub-options disabled and read as 0.
  m.Cliquer(CA::DepositionnerCours);
  EXPECT_TRUE(m.Record().DeplacerCours);
  m.Cliquer(CA::SupprimerCours);
  EXPECT_FALSE(m.Etat(CA::ConserverCours).Coche);
  EXPECT_FALSE(m.Etat(CA::DepositionnerCours).Actif);
  EXPECT_FALSE(m.Record().GarderCours);
  EXPECT_FALSE(m.Record().DeplacerCours);

  // Councils deleted: their unplace box disabled, read as 0.
  m.Cliquer(CA::SupprimerConseils);
  EXPECT_FALSE(m.Etat(CA::DepositionnerConseils).Actif);
  EXPECT_FALSE(m.Record().GarderConseils);
  EXPECT_FALSE(m.Record().DeplacerConseils);

  // A disabled group does not move; the teachers' radios by their value.
  m.Cliquer(CA::SupprimerIndisposClasses);
  EXPECT_EQ(m.Record().IndisponibilitesClasses, 0);
  m.Cliquer(CA::ReinitialiserIndisposProfs);
  EXPECT_EQ(m.Record().IndisponibilitesProfesseurs, 1);
  m.Cliquer(CA::SupprimerIndisposProfs);
  EXPECT_EQ(m.Record().IndisponibilitesProfesseurs, 2);
  EXPECT_FALSE(m.Etat(CA::ConserverIndisposProfs).Coche);

  // Students deleted: the left-students box disabled.
  m.Cliquer(CA::SupprimerEleves);
  EXPECT_FALSE(m.Record().GarderEleves);
  EXPECT_FALSE(m.Etat(CA::IgnorerElevesSortis).Actif);
  m.Cliquer(CA::ElevesDansClasse);
  EXPECT_TRUE(m.Record().GarderEleves);
  EXPECT_FALSE(m.Record().GarderSeulementHistorique);

  // Resource constraints: the boxes delete.
  m.Cliquer(CA::SupprimerProfs);
  EXPECT_FALSE(m.Record().GarderContraintesProfesseurs);
  EXPECT_TRUE(m.Record().GarderContraintesClasses);

  // An invalid date keeps the former one.
  const double debut = m.Record().NouveauPremier;
  EXPECT_FALSE(m.ChangerDebut(-1));
  EXPECT_EQ(m.Record().NouveauPremier, debut);
}

TEST(ChangementAnneeModele, DeletedCalendarsKeepTheWeeksOfTheChosenPeriod) {
  TFaitsBaseAnnee f = AnneeFaits();
  f.Calendriers = 2;
  f.Periodes[1].Noms = {"T1", "T2", "T3"};
  f.Periodes[1].Semaines = {TypeDomaineHebdomadaire::Intervalle(1, 12), TypeDomaineHebdomadaire::Intervalle(13, 25),
                            TypeDomaineHebdomadaire::Intervalle(26, 40)};
  TypeChangementAnneeScolaire r;
  r.NombreCalendriers = 2;
  TModeleChangementAnnee m(f, r);
  EXPECT_TRUE(m.Combo2Visible());
  EXPECT_TRUE(m.AvecNomsCalendriers());
  EXPECT_EQ(m.Record().SemainesGardeesCalendrier1, TypeDomaineHebdomadaire{});
  m.Cliquer(CA::SupprimerPeriodes);
  EXPECT_TRUE(m.Etat(CA::PeriodeCalendrier1).Actif);
  EXPECT_TRUE(m.Etat(CA::PeriodeCalendrier2).Actif);
  // A calendar of a single period keeps weeks 1 to 52; the other the weeks of its combo's period.
  EXPECT_EQ(m.Record().SemainesGardeesCalendrier1, TypeDomaineHebdomadaire::Intervalle(1, 52));
  EXPECT_EQ(m.Record().SemainesGardeesCalendrier2, TypeDomaineHebdomadaire::Intervalle(1, 12));
  m.ChoisirPeriode(2, 1);
  EXPECT_EQ(m.Record().SemainesGardeesCalendrier2, TypeDomaineHebdomadaire::Intervalle(13, 25));
  m.ChoisirPeriode(2, 7);  // outside the list: nothing
  EXPECT_EQ(m.Record().SemainesGardeesCalendrier2, TypeDomaineHebdomadaire::Intervalle(13, 25));
  m.Cliquer(CA::ConserverPeriodes);
  EXPECT_EQ(m.Record().SemainesGardeesCalendrier2, TypeDomaineHebdomadaire{});
}

class ChangementAnneeEcole : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    Dossier = std::filesystem::path(::testing::TempDir()) /
              ("brevanor-nouvelle-annee-" + std::to_string(::getpid()) + "-" + test->name());
    std::filesystem::create_directories(Dossier);
    contexte.DefinirHorloge([] { return AnneeJour(2009, 6, 17) + 0.5; });
    base = OuvrirBaseProduitEssai(contexte, Dossier / "ecole.ZOK");
    ASSERT_TRUE(ConstruireEcoleParOrdres(base, DescriptionEcoleSimple(6, 2, 3, 2, 2), ecole)) << ecole.Erreur;
    TypeInfosBase& infos = *InfosBases(contexte, 0);
    ASSERT_TRUE(ReglageReussi(SetDateDebutAnnee(contexte, infos, AnneeJour(2008, 9, 1))));
    ASSERT_TRUE(ReglageReussi(SetDateFinAnnee(contexte, infos, AnneeJour(2009, 6, 30))));
    ServicesAnneeScolaire(contexte, 0).Donnees = &donnees;
    DialoguesDonnees(contexte).AfficherMessage = [this](const std::string& texte, std::uint8_t, std::uint8_t,
                                                        const std::string&) {
      Messages.push_back(texte);
      return 1;
    };
  }
  void TearDown() override {
    ServicesAnneeScolaire(contexte, 0).Donnees = nullptr;
    DialoguesDonnees(contexte).AfficherMessage = nullptr;
    std::error_code e;
    std::filesystem::remove_all(Dossier, e);
  }
  std::size_t NombreCours() {
    std::size_t n = 0;
    (void)TCours::PourChaqueSelon(
        base, [](const TypeCours&) { return true; },
        [&](std::uint32_t) {
          ++n;
          return false;
        });
    return n;
  }
  std::string Enregistree() {
    const std::filesystem::path f = Dossier / "copie.ZOK";
    if (TErreur* e = base->EnregistrerUneCopieSous(f.string())) {
      Liberer(e);
      return {};
    }
    std::ifstream in(f, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }

  std::filesystem::path Dossier;
  TContexteApplication contexte{&CreerBaseProduitEssai};
  TNetBase* base = nullptr;
  TEcoleConstruite ecole;
  TDonneesAnneeEssai donnees;
  std::vector<std::string> Messages;
};

TEST_F(ChangementAnneeEcole, TheWindowsRecordStartsFromTodayThenTheBasesYear) {
  const TFaitsBaseAnnee f = LireFaitsBaseAnnee(base);
  EXPECT_EQ(f.AncienDebut, AnneeJour(2008, 9, 1));
  EXPECT_EQ(f.AncienFin, AnneeJour(2009, 6, 30));
  EXPECT_EQ(f.NomBase, "ecole.ZOK");
  EXPECT_TRUE(f.AvecCours);
  EXPECT_FALSE(f.AvecConseils);
  EXPECT_GT(f.Professeurs, 2u);  // the school's three teachers and the base's own records
  EXPECT_GT(f.Classes, 1u);
  TypeChangementAnneeScolaire r;
  InitialiserOptionsChangementAnnee(base, AnneeJour(2009, 6, 17), r);
  EXPECT_EQ(r.NouveauPremier, AnneeJour(2008, 9, 1));
  EXPECT_EQ(r.NouveauDernier, AnneeJour(2009, 6, 28));
  EXPECT_EQ(r.NombreCalendriers, f.Calendriers);
  TModeleChangementAnnee m(f, r);
  EXPECT_TRUE(m.Etat(CA::ConserverIndisposClasses).Actif);
  EXPECT_TRUE(m.Etat(CA::ConserverCours).Actif);
}

TEST_F(ChangementAnneeEcole, ValidatingStoresTheDatesAndCarriesTheYearOver) {
  TModeleChangementAnnee m(LireFaitsBaseAnnee(base), [&] {
    TypeChangementAnneeScolaire r;
    InitialiserOptionsChangementAnnee(base, AnneeJour(2009, 6, 17), r);
    return r;
  }());
  ASSERT_TRUE(m.ChangerDebut(AnneeJour(2009, 9, 2)));  // a Wednesday
  ASSERT_TRUE(m.ChangerFin(AnneeJour(2010, 7, 1)));
  EXPECT_EQ(m.Record().NouveauPremier, AnneeJour(2009, 8, 31));
  EXPECT_EQ(m.Record().NouveauDernier, AnneeJour(2010, 7, 4));
  ASSERT_EQ(NombreCours(), ecole.Cours.size());

  // Refused: nothing changed, the saved base byte for byte as it was.
  const std::string avant = Enregistree();
  ASSERT_GT(avant.size(), 1000u);
  donnees.Refuser = true;
  m.Cliquer(CA::SupprimerCours);
  EXPECT_FALSE(AppliquerChangementAnnee(base, m.Record(), AnneeJour(2008, 9, 1), AnneeJour(2009, 6, 30)));
  const TypeInfosBase& infos = *InfosBases(contexte, 0);
  EXPECT_EQ(infos.DebutAnnee(), AnneeJour(2008, 9, 1));
  EXPECT_EQ(infos.FinAnnee(), AnneeJour(2009, 6, 30));
  EXPECT_EQ(NombreCours(), ecole.Cours.size());
  EXPECT_TRUE(Enregistree() == avant);

  // Granted: the new dates, the courses deleted as chosen, the record handed on.
  donnees.Refuser = false;
  ASSERT_TRUE(AppliquerChangementAnnee(base, m.Record(), AnneeJour(2008, 9, 1), AnneeJour(2009, 6, 30)))
      << (Messages.empty() ? "" : Messages.back());
  EXPECT_EQ(infos.DebutAnnee(), AnneeJour(2009, 8, 31));
  EXPECT_EQ(infos.FinAnnee(), AnneeJour(2010, 7, 4));
  EXPECT_EQ(NombreCours(), 0u);
  ASSERT_EQ(donnees.Recu.size(), 2u);
  EXPECT_FALSE(donnees.Recu.back().GarderCours);
}

}  // namespace
