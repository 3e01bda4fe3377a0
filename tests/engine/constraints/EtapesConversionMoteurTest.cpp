// The conversion of older bases over the engine: a course whose old precisions were converted
// is distributed and gets its child courses once the engine is installed on the base; without
// it the course keeps its precisions and stays simple. The engine's steps leave a caller's own.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <utility>
#include <vector>

#include "engine/constraints/EtapesConversionMoteur.h"
#include "engine/constraints/MoteurBase.h"
#include "engine/constraints/complex/GenerateurSeances.h"
#include "engine/constraints/complex/RepartiteurCoursComplexe.h"
#include "model/FauxEmploiDuTemps.h"
#include "model/FauxListes.h"
#include "model/FauxMoteur.h"
#include "model/FauxPrecisions.h"
#include "model/OutilsCalendriers.h"
#include "model/OutilsGrille.h"
#include "model/OutilsRelations.h"
#include "model/conversion/ConversionBasesAnciennes.h"
#include "model/courses/Cours.h"
#include "model/establishment/LieuxPrecisions.h"
#include "model/timetable/EmploiDuTemps.h"
#include "model/timetable/ServicesListes.h"
#include "model/timetable/ServicesMoteur.h"
#include "model/timetable/precisions/PrecisionsCoursComplexe.h"
#include "model/timetable/precisions/ServicesPrecisions.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "netbase/DeclarationsTables.h"

using namespace brevanor;
using namespace brevanor::test;

namespace {

// A base read from a version-13 file with its old precision table, a grid the engine reads,
// the stand-in placement behind the facade, and a simple course of two teachers, each with
// an old record giving him one of the course's two rooms.
class EtapesConversionMoteur : public BaseRelationsEssai {
 protected:
  void SetUp() override {
    BaseRelationsEssai::SetUp();
    grille.Valeur = GrilleEssai(30, 10, {0, 1});
    ServicesParametres(contexte, 0).Grille = &grille;
    moteur.Base = base;
    listesMoteur.Base = base;
    InstallerServicesListes(contexte, 0, &listesMoteur);
    InstallerServicesMoteur(contexte, 0, &moteur);
    calendriersReels = ServicesEmploiDuTemps(contexte, 0).Calendriers;
    ServicesEmploiDuTemps(contexte, 0).Calendriers = &calendriers;
    ServicesPrecisions(contexte, 0).References = &precisionsRefs;
    ASSERT_NE(TEmploiDuTemps::Instance(contexte, 0), nullptr);
    const std::uint32_t calendrier = CalendrierEssai(base, 1);
    calendriers.Rangs[calendrier] = 1;
    calendriers.Periodes[calendrier] = TypeDomaineHebdomadaire::AnneeEntiere();

    InitialiserLieuxPrecisions();
    base->PrendreEnteteFichier(TVersionLogiciel::Nouvelle("ZOK", 13, 0, 3, 0));
    if (TablePrecisionsAnciennes(base) == nullptr)
      for (const TDeclarationGenreTable& d : RegistreGenresTables().Declarations())
        if (d.Nom == GenrePrecisionAncienne.Nom)
          (void)base->DeclarerTable(d.Fabrique, nullptr, d.Nom, d.Extension, d.IdentsAutomatiques);
    ASSERT_NE(TablePrecisionsAnciennes(base), nullptr);

    calendrierCours = calendrier;
    cours = CoursAvecPrecisions(profs, salles);
  }
  // A simple course of two teachers and two rooms, each room given to one teacher by an old
  // record.
  std::uint32_t CoursAvecPrecisions(std::uint32_t (&professeurs)[2], std::uint32_t (&lieux)[2]) {
    TypeCours m = Modele(TCours::NonPlace(base), 4);
    m.Etat = EC_NonPlace;
    m.Calendrier = calendrierCours;
    const std::uint32_t c = CreerCours(m);
    for (std::size_t i = 0; i < 2; ++i) {
      professeurs[i] = AjouterRessource(GenreProfesseur);
      lieux[i] = AjouterRessource(GenreSalle);
      AjouterRelation(c, GenreProfesseur, professeurs[i]);
    }
    for (std::size_t i = 0; i < 2; ++i) {
      const std::uint32_t relation = AjouterRelation(c, GenreSalle, lieux[i]);
      TypePrecisionAncienne p;
      p.Cours = c;
      p.Genre = GenreSalle;
      p.Ressource = lieux[i];
      p.Relation = relation;
      p.Professeur = professeurs[i];
      p.Nombre = 1;
      Ajouter(GenrePrecisionAncienne, &p);
    }
    return c;
  }
  void TearDown() override {
    LibererMoteurBase(contexte, 0);
    InstallerEtapesConversion(contexte, 0, nullptr);
    ServicesPrecisions(contexte, 0) = {};
    ServicesEmploiDuTemps(contexte, 0).Calendriers = calendriersReels;
    InstallerServicesMoteur(contexte, 0, nullptr);
    InstallerServicesListes(contexte, 0, nullptr);
    ServicesParametres(contexte, 0).Grille = nullptr;
    BaseRelationsEssai::TearDown();
  }
  // Each child's (teacher, room).
  std::set<std::pair<std::uint32_t, std::uint32_t>> Fils() const {
    std::set<std::pair<std::uint32_t, std::uint32_t>> fils;
    for (std::uint32_t f : TCours::GetCoursFils(base, cours)) {
      std::vector<std::uint32_t> r[NombreGenresRessources];
      TRelationCoursRessource::RessourcesParGenre(base, f, true, true, TypeDomaineHebdomadaire::AnneeEntiere(), r,
                                                  false);
      EXPECT_EQ(r[GenreProfesseur].size(), 1u) << f;
      EXPECT_EQ(r[GenreSalle].size(), 1u) << f;
      if (r[GenreProfesseur].size() == 1 && r[GenreSalle].size() == 1)
        fils.emplace(r[GenreProfesseur][0], r[GenreSalle][0]);
    }
    return fils;
  }

  TGrilleFixe grille;
  TFauxMoteur moteur;
  TFauxListes listesMoteur;
  TFauxCalendriersEdt calendriers;
  ICalendriersEmploiDuTemps* calendriersReels = nullptr;
  TFaussesReferencesPrecisions precisionsRefs;
  std::uint32_t calendrierCours = 0;
  std::uint32_t cours = 0;
  std::uint32_t profs[2] = {}, salles[2] = {};
};

// The steps a caller installs for itself.
class TEtapesAppelantEssai : public IEtapesConversion {
 public:
  std::vector<std::uint32_t> Reparties;
  bool Executer(TEtapeConversion, const TOptionsEtapeConversion&) override { return false; }
  void RepartirCoursComplexe(std::uint32_t c, std::uint8_t) override { Reparties.push_back(c); }
};

TEST_F(EtapesConversionMoteur, LeCoursConvertiEstRepartiEnCoursFils) {
  std::string erreur;
  ASSERT_NE(InstallerMoteurBase(contexte, 0, &erreur), nullptr) << erreur;
  IEtapesConversion* etapes = EtapesConversionInstallees(contexte, 0);
  ASSERT_NE(etapes, nullptr);
  EXPECT_FALSE(etapes->Executer(TEtapeConversion{}, TOptionsEtapeConversion{}));
  EXPECT_EQ(etapes->AlternanceDuChoixSemaine(1), 0u);

  ASSERT_TRUE(ConvertirPrecisionsDuCours(contexte, 0, cours));
  EXPECT_EQ(TCours::GetParente(base, cours), PC_CoursPere);
  EXPECT_EQ(Fils(), (std::set<std::pair<std::uint32_t, std::uint32_t>>{{profs[0], salles[0]}, {profs[1], salles[1]}}));

  LibererMoteurBase(contexte, 0);
  EXPECT_EQ(EtapesConversionInstallees(contexte, 0), nullptr);
}

// Without the engine the precisions are written and the course stays simple, without children.
TEST_F(EtapesConversionMoteur, SansMoteurLeCoursResteSimple) {
  ASSERT_TRUE(ConvertirPrecisionsDuCours(contexte, 0, cours));
  EXPECT_EQ(TCours::GetParente(base, cours), PC_CoursSimple);
  EXPECT_TRUE(TCours::GetCoursFils(base, cours).empty());
  TPrecisionsCoursComplexe lues(contexte, 0, cours, nullptr, TypeDomaineHebdomadaire::AnneeEntiere());
  lues.Charger();
  EXPECT_EQ(lues.NombreGroupes(), 2);
}

// Steps a caller installed before the engine stay, and stay after it.
TEST_F(EtapesConversionMoteur, LesEtapesDeLAppelantSontGardees) {
  TEtapesAppelantEssai propres;
  InstallerEtapesConversion(contexte, 0, &propres);
  ASSERT_NE(InstallerMoteurBase(contexte, 0), nullptr);
  EXPECT_EQ(EtapesConversionInstallees(contexte, 0), &propres);
  ASSERT_TRUE(ConvertirPrecisionsDuCours(contexte, 0, cours));
  EXPECT_EQ(propres.Reparties, std::vector<std::uint32_t>{cours});
  EXPECT_TRUE(TCours::GetCoursFils(base, cours).empty());
  LibererMoteurBase(contexte, 0);
  EXPECT_EQ(EtapesConversionInstallees(contexte, 0), &propres);
}

// A distribution that fails leaves its course as the conversion wrote it (what the distributor
// wrote is rolled back) and the conversion goes on: the next course, inside the same run after
// the read, is distributed into its child courses.
TEST_F(EtapesConversionMoteur, UneRepartitionEnEchecLaisseLeCoursEtLaConversionContinue) {
  std::uint32_t profs2[2] = {}, salles2[2] = {};
  const std::uint32_t second = CoursAvecPrecisions(profs2, salles2);
  ASSERT_NE(InstallerMoteurBase(contexte, 0), nullptr);
  RetirerEtapesConversionMoteur(contexte, 0);
  int appels = 0;
  TypeCours avant;
  InstallerEtapesConversionMoteur(contexte, 0, [&](TPrecisionsCoursComplexe& p, std::uint8_t genre) {
    if (++appels > 1) {
      (void)RepartirEtGenerer(p, genre, true);
      return;
    }
    avant = Lire(cours);
    TypeCours change = avant;
    change.Duree = 1;
    ASSERT_TRUE(TypeQo::Modifier(TableCours()->Curseur(), cours, &change));
    throw ERepartitionCoursComplexe("répartition refusée");
  });
  ASSERT_NE(EtapesConversionInstallees(contexte, 0), nullptr);

  TBilanConversion bilan;
  (void)TraiterApresLectureBase(contexte, 0, base->EnteteOrigine(), 0, {}, false, &bilan);
  EXPECT_EQ(appels, 2);
  const TypeCours apres = Lire(cours);
  EXPECT_EQ(std::memcmp(&apres, &avant, sizeof avant), 0);
  EXPECT_EQ(TCours::GetParente(base, cours), PC_CoursSimple);
  EXPECT_EQ(TCours::GetParente(base, second), PC_CoursPere);
  EXPECT_EQ(TCours::GetCoursFils(base, second).size(), 2u);
}

}  // namespace
