// The refreshes after a base was read: without the engine and the services they need, the parts
// the model owns are done (the grid's place values, the resources to refresh, the headcounts,
// the holiday weeks) and the steps named as not done; with them, every part in its order; a
// base being created takes its holiday weeks from the school parameters.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/services/Qo.h"
#include "model/FauxClasses.h"
#include "model/OutilsFusion.h"
#include "model/OutilsPartitions.h"
#include "model/OutilsRelations.h"
#include "model/conversion/ConversionBasesAnciennes.h"
#include "model/conversion/ConversionEtapesE.h"
#include "model/conversion/ServicesConversion.h"
#include "model/courses/Cours.h"
#include "model/courses/Effectifs.h"
#include "model/courses/ServicesClasses.h"
#include "model/establishment/AdaptationAnnee.h"
#include "model/establishment/RepartitionCours.h"
#include "model/reference/year/JoursFeriesAnnee.h"
#include "model/timetable/relations/DomaineAffiche.h"
#include "model/timetable/relations/RessourcesARafraichir.h"
#include "netbase/NetBaseZoK.h"

namespace brevanor::test {
namespace {

// The grid, the engine's part, the session and lists, the school parameters and the pupils,
// recording what they are asked in one list.
class TServicesEtapesEEssai : public IServicesRepartition,
                              public IMoteurConversion,
                              public IRafraichissementsConversion,
                              public IMisesEnPageCoursConversion,
                              public IChangementSemainesFeriees,
                              public IElevesEffectifs {
 public:
  std::vector<std::string> Appels;
  std::vector<std::uint8_t> OptionsFeriees;

  void RecalculerValeursPlaces() override { Appels.push_back("RecalculerValeursPlaces"); }
  void ViderCacheValeursPlaces() override { Appels.push_back("ViderCacheValeursPlaces"); }
  void MettreAJourStatistiquesRessources() override { Appels.push_back("MettreAJourStatistiquesRessources"); }
  void RafraichirViolations() override { Appels.push_back("RafraichirViolations"); }
  void RecalculerCachesSession() override { Appels.push_back("RecalculerCachesSession"); }
  void RecalculerDrapeauxColonnes() override { Appels.push_back("RecalculerDrapeauxColonnes"); }
  bool Colonnes(std::uint8_t, std::vector<TColonneImpressionCours>&) override { return false; }
  void ModifierColonnes(std::uint8_t, const std::vector<TColonneImpressionCours>&) override {}
  std::uint32_t NombreColonnesVerifiees(std::uint8_t) override { return 25; }
  void RecalculerSemainesFerieesNouvelleBase() override { Appels.push_back("RecalculerSemainesFerieesNouvelleBase"); }
  void AppliquerChangementSemainesFeriees(const TypeDomaineHebdomadaire&, const TypeDomaineHebdomadaire&, bool,
                                          std::uint8_t option) override {
    Appels.push_back("AppliquerChangementSemainesFeriees");
    OptionsFeriees.push_back(option);
  }
  std::uint32_t NombreElevesLies(std::uint8_t genre, std::uint32_t) override { return genre == 2 ? 25 : 0; }

  void TerminerEditionsGrilles() override {}
  void RecalculerValeursTriCours(std::uint32_t) override {}
  void ActualiserAffichages() override {}
  void AfficherCoursDansFiches(const std::vector<std::uint32_t>&) override {}
  void ActualiserAffichagesCours(std::uint8_t) override {}
  void SignalerModificationSession() override {}
  void PreparerCoursPourExport() override {}
  void AppliquerPeriodeAuxCours(std::uint32_t) override {}
  void ActualiserListeCours() override {}
  void ActualiserToutesRessources() override {}
};

// Installed steps that raise at a step after the refreshes.
class TEtapesEchecEEssai : public IEtapesConversion {
 public:
  bool Realise(TEtapeConversion etape) const override { return etape == TEtapeConversion::TraduireColonnes; }
  bool Executer(TEtapeConversion, const TOptionsEtapeConversion&) override { throw std::runtime_error("step fault"); }
};

bool etapesENomme(const std::vector<TEtapeConversion>& v, TEtapeConversion e) {
  return std::find(v.begin(), v.end(), e) != v.end();
}

constexpr TEtapeConversion etapesERafraichissements[] = {
    TEtapeConversion::RafraichirApresConversion, TEtapeConversion::MettreAJourCaches,
    TEtapeConversion::SemainesFeriees, TEtapeConversion::RafraichirViolations};

class ConversionEtapesE : public BaseRelationsEssai {
 protected:
  void SetUp() override {
    BaseRelationsEssai::SetUp();
    InstallerEtapesConversion(contexte, 0, nullptr);
    zok = dynamic_cast<TNetBaseZoK*>(base);
    ASSERT_NE(zok, nullptr);
    // A school year of 45 weeks from 2 September 2024: the weeks after it are holiday weeks.
    zok->Infos().DatesHeures[0] = 45537;
    zok->Infos().DatesHeures[1] = 45537 + 7 * 45 - 1;
    classes.AvecEleves = true;
    classes.AjouterClasse(classe);
    ServicesClasses(contexte, 0).Classes = &classes;
    InstallerElevesEffectifs(contexte, 0, &services);
    InstallerServicesRepartition(contexte, 0, &services);
    (void)InitialiserRessourcesAMettreAJour(contexte, 0, {});
  }
  void TearDown() override {
    LibererRessourcesAMettreAJour(contexte, 0);
    InstallerServicesRepartition(contexte, 0, nullptr);
    InstallerElevesEffectifs(contexte, 0, nullptr);
    InstallerChangementSemainesFeriees(contexte, 0, nullptr);
    ServicesClasses(contexte, 0).Classes = nullptr;
    ServicesConversion(contexte, 0) = {};
    InstallerEtapesConversion(contexte, 0, nullptr);
    BaseRelationsEssai::TearDown();
  }
  void InstallerTout() {
    ServicesConversion(contexte, 0).Moteur = &services;
    ServicesConversion(contexte, 0).Rafraichissements = &services;
    ServicesConversion(contexte, 0).MisesEnPage = &services;
    InstallerChangementSemainesFeriees(contexte, 0, &services);
  }
  TBilanConversion ApresLecture(std::uint8_t options = 0) {
    TBilanConversion bilan;
    (void)TraiterApresLectureBase(contexte, 0, VersionProgrammeBase(), options, {}, false, &bilan);
    return bilan;
  }

  TNetBaseZoK* zok = nullptr;
  TServicesEtapesEEssai services;
  TFaussesClasses classes;
  const std::uint32_t classe = 3;
};

TEST_F(ConversionEtapesE, WithoutTheirOwnersTheModelPartsAreDoneAndTheStepsNamed) {
  ASSERT_FALSE(SemainesFeriees(base).EstVide());
  ServicesConversion(contexte, 0).Rafraichissements = nullptr;
  const TBilanConversion bilan = ApresLecture();
  for (TEtapeConversion e : etapesERafraichissements) EXPECT_TRUE(etapesENomme(bilan.NonFaites, e)) << NomEtapeConversion(e);
  // The grid of the main base, the resources to refresh and the headcounts.
  EXPECT_EQ(services.Appels, (std::vector<std::string>{"RecalculerValeursPlaces"}));
  EXPECT_TRUE(RessourcesAMettreAJour(contexte, 0)->Contient(2, classe));
  EXPECT_EQ(EffectifCalcule(base, 2, classe), 25u);
  // Without the school parameters the holiday weeks stay as they were read.
  EXPECT_TRUE(zok->Infos().SemainesVacances.EstVide());
}

TEST_F(ConversionEtapesE, WithTheirOwnersEveryPartRunsInOrderAndTheHolidayWeeksFollowTheYear) {
  InstallerTout();
  for (const std::uint8_t options : {std::uint8_t{0}, OptionLectureSansAffichage}) {
    SCOPED_TRACE(options);
    services.Appels.clear();
    services.OptionsFeriees.clear();
    zok->Infos().SemainesVacances = {};
    const TBilanConversion bilan = ApresLecture(options);
    for (TEtapeConversion e : etapesERafraichissements)
      EXPECT_FALSE(etapesENomme(bilan.NonFaites, e)) << NomEtapeConversion(e);
    EXPECT_EQ(services.Appels, (std::vector<std::string>{"RecalculerValeursPlaces", "ViderCacheValeursPlaces",
                                                         "MettreAJourStatistiquesRessources",
                                                         "RecalculerCachesSession", "RecalculerDrapeauxColonnes",
                                                         "AppliquerChangementSemainesFeriees",
                                                         "RafraichirViolations"}));
    EXPECT_EQ(zok->Infos().SemainesVacances, SemainesFeriees(base));
    // The option of the read goes on to the timetable's change.
    EXPECT_EQ(services.OptionsFeriees, (std::vector<std::uint8_t>{options}));
  }
  // Weeks already up to date: nothing to hand on, and the step is done.
  services.Appels.clear();
  const TBilanConversion bilan = ApresLecture();
  EXPECT_FALSE(etapesENomme(bilan.NonFaites, TEtapeConversion::SemainesFeriees));
  EXPECT_EQ(std::count(services.Appels.begin(), services.Appels.end(), "AppliquerChangementSemainesFeriees"), 0);
}

TEST_F(ConversionEtapesE, ABaseBeingCreatedTakesItsHolidayWeeksFromTheSchoolParameters) {
  InstallerTout();
  base->InclureEtat(EB_Creation);
  TBilanConversion bilan = ApresLecture();
  EXPECT_FALSE(etapesENomme(bilan.NonFaites, TEtapeConversion::SemainesFeriees));
  EXPECT_EQ(std::count(services.Appels.begin(), services.Appels.end(), "RecalculerSemainesFerieesNouvelleBase"), 1);
  EXPECT_EQ(std::count(services.Appels.begin(), services.Appels.end(), "AppliquerChangementSemainesFeriees"), 0);
  EXPECT_TRUE(zok->Infos().SemainesVacances.EstVide());
  ServicesConversion(contexte, 0).Rafraichissements = nullptr;
  bilan = ApresLecture();
  EXPECT_TRUE(etapesENomme(bilan.NonFaites, TEtapeConversion::SemainesFeriees));
  base->ExclureEtat(EB_Creation);
}

// The refreshes the base's own records answer, installed with the course kind: a base being
// created keeps the holiday weeks of its school year, and the courses' flag of the weeks shown
// is computed again from what the read left.
TEST_F(ConversionEtapesE, TheBasesOwnRefreshesKeepANewBasesHolidayWeeksAndTheCoursesWeeksShown) {
  ASSERT_NE(ServicesConversion(contexte, 0).Rafraichissements, nullptr);
  const std::uint32_t cours = CreerCours(Modele());
  ASSERT_NE(cours, 0u);
  RecalculerDansDomaineDuCours(contexte, 0, cours);
  TypeCours c;
  ASSERT_TRUE(TCours::Lire(base, cours, c));
  ASSERT_EQ(c.DansDomaine, 1u);
  c.DansDomaine = 0;
  ASSERT_TRUE(TypeQo::Modifier(TCours::Table(base)->Curseur(), cours, &c));
  base->InclureEtat(EB_Creation);
  const TBilanConversion bilan = ApresLecture();
  base->ExclureEtat(EB_Creation);
  EXPECT_FALSE(etapesENomme(bilan.NonFaites, TEtapeConversion::SemainesFeriees));
  EXPECT_EQ(zok->Infos().SemainesVacances, SemainesFeriees(base));
  ASSERT_TRUE(TCours::Lire(base, cours, c));
  EXPECT_EQ(c.DansDomaine, 1u);
}

TEST_F(ConversionEtapesE, AFaultLaterInTheRunLeavesTheBaseAndItsHolidayWeeksAsRead) {
  InstallerTout();
  TEtapesEchecEEssai echec;
  InstallerEtapesConversion(contexte, 0, &echec);
  const std::vector<std::uint8_t> avant = InstantaneGenres(base);
  EXPECT_THROW((void)ApresLecture(), std::runtime_error);
  EXPECT_EQ(InstantaneGenres(base), avant);
  EXPECT_TRUE(zok->Infos().SemainesVacances.EstVide());
}

// In a base before 13, a partition named like the split-in-two kind with two parts takes that
// kind; without the names of the generated kinds the step is named as not done.
class ConversionPartitionsParNom : public BasePartitionsEssai {
 protected:
  TBilanConversion ApresLecture(std::uint32_t majeure) {
    TBilanConversion bilan;
    (void)TraiterApresLectureBase(contexte, 0, TVersionLogiciel::Nouvelle("ZOK", majeure, 0, 0, 0), 0, {}, false,
                                  &bilan);
    return bilan;
  }
};

TEST_F(ConversionPartitionsParNom, BelowVersion13PartitionsTakeTheKindTheirNameCallsFor) {
  services.Noms = {"Groupes", "Tiers", ""};
  const std::uint32_t classe = NouvelleClasse();
  const std::uint32_t deux = NouvellePartition(classe, "groupes");
  for (int i = 0; i < 2; ++i) (void)NouvellePartie(classe, deux);
  EXPECT_FALSE(etapesENomme(ApresLecture(13).Etapes, TEtapeConversion::CorrigerPartitionsParNom));
  EXPECT_EQ(Partition(deux).GenerationAutomatique, 0);
  const TBilanConversion bilan = ApresLecture(12);
  EXPECT_TRUE(etapesENomme(bilan.Etapes, TEtapeConversion::CorrigerPartitionsParNom));
  EXPECT_FALSE(etapesENomme(bilan.NonFaites, TEtapeConversion::CorrigerPartitionsParNom));
  EXPECT_EQ(Partition(deux).GenerationAutomatique, 2);

  InstallerServicesPartitions(contexte, 0, nullptr);
  EXPECT_TRUE(etapesENomme(ApresLecture(12).NonFaites, TEtapeConversion::CorrigerPartitionsParNom));
}

}  // namespace
}  // namespace brevanor::test
