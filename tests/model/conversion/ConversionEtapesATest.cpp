// The conversion's checks of the forecast structures' links, of the group precisions that
// single-teacher courses carry against their GEP service, of the groups' contracts and of the
// forecast itself, and the headcounts' switch after the read, each one build below its threshold and
// at it; without what they read installed they are named as not done, and a fault later in the
// run leaves the base as it was read.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/objects/Version.h"
#include "model/OutilsConversion.h"
#include "model/OutilsFusion.h"
#include "model/OutilsGroupes.h"
#include "model/OutilsRelations.h"
#include "model/conversion/ConversionBasesAnciennes.h"
#include "model/conversion/ServicesConversion.h"
#include "model/establishment/StructuresPRV.h"
#include "model/forecast/NiveauxPrevision.h"
#include "model/orders/ProceduresGenres.h"
#include "model/reference/Disciplines.h"
#include "model/reference/Ponderations.h"
#include "model/timetable/OperationsCoursSuppression.h"
#include "netbase/NetBase.h"

namespace brevanor::test {
namespace {

// A forecast whose structures all lack both links until repaired; the repairs it was asked for.
class TPrevisionConversionA : public IPrevisionStructuresPRV {
 public:
  bool NiveauCoherent(TNetBase*, std::uint32_t) override { return true; }
  bool RelationsDisciplineCoherentes(TNetBase*, std::uint32_t s) override { return Reparees.count("D" + std::to_string(s)) != 0; }
  void ReparerRelationsDiscipline(TNetBase*, std::uint32_t s) override { Reparees.insert({"D" + std::to_string(s), 1}); }
  bool ALienMatiereMEF(TNetBase*, std::uint32_t s) override { return Reparees.count("L" + std::to_string(s)) != 0; }
  void CreerLiensMatiereMEF(TNetBase*, std::uint32_t s) override { Reparees.insert({"L" + std::to_string(s), 1}); }
  std::uint32_t EffectifCalcule(TNetBase*, std::uint32_t) override { return 0; }
  std::uint32_t EffectifParClasseMinimum(TNetBase*, std::uint32_t) override { return 0; }
  std::uint32_t EffectifParGroupeMinimum(TNetBase*, std::uint32_t) override { return 0; }
  TResultat* ReaffecterDiscipline(TNetBase*, std::uint32_t, std::uint32_t, std::uint8_t) override { return nullptr; }
  std::map<std::string, int> Reparees;
};

// The GEP services' group of each course; nothing else of the links is used here.
class TLiensConversionA : public ILiensExternesCours {
 public:
  TResultat* SupprimerServicesGEP(std::uint32_t, std::uint8_t) override { return nullptr; }
  TResultat* SupprimerGenesConseils(std::uint32_t, std::uint8_t) override { return nullptr; }
  TResultat* SupprimerServicesPrevision(std::uint32_t, std::uint8_t) override { return nullptr; }
  TResultat* SupprimerLiensRepartition(std::uint32_t, std::uint8_t) override { return nullptr; }
  TResultat* SupprimerAnnulations(std::uint32_t) override { return nullptr; }
  std::string NomGroupeServicesGEP(std::uint32_t cours) override { return NomsGEP[cours]; }
  void ReappliquerSemainesCours(std::uint32_t) override {}
  void MettreAJourPrioritesSalle(std::uint32_t) override {}
  std::map<std::uint32_t, std::string> NomsGEP;
};

// The forecast's checks it was asked for, in order.
class TPrevisionConversionEssaiA : public IPrevisionConversion {
 public:
  void CorrigerServicesPrevisionnels(bool corriger, bool bavard) override {
    Journal.push_back("services " + std::to_string(corriger) + std::to_string(bavard));
  }
  void CorrigerCoursPrevisionnels(std::uint8_t options) override { Journal.push_back("cours " + std::to_string(options)); }
  void VerifierActivationRelationsStructureMatiereMEF(std::uint8_t options) override {
    Journal.push_back("activation " + std::to_string(options));
  }
  void CreerStructuresPRVManquantes() override { Journal.push_back("structures"); }
  std::vector<std::string> Journal;
};

// The headcount options as a test sets them; the switches asked for.
class TEffectifsConversionEssaiA : public IEffectifsConversion {
 public:
  bool EffectifsElevesBase() override { return Base; }
  bool EffectifsElevesProgramme() override { return Programme; }
  void BasculerEffectifsEleves() override { Journal.push_back("eleves"); }
  void BasculerEffectifsSaisis() override { Journal.push_back("saisis"); }
  bool Base = false, Programme = false;
  std::vector<std::string> Journal;
};

// Steps of other subsystems that raise on one step, after those under test.
class TEtapesConversionA : public IEtapesConversion {
 public:
  TEtapeConversion Echec = TEtapeConversion::SupprimerResponsablesInutilises;
  bool Executer(TEtapeConversion etape, const TOptionsEtapeConversion&) override {
    if (Lever && etape == Echec) throw std::runtime_error("échec injecté");
    return false;
  }
  bool Realise(TEtapeConversion etape) const override { return Lever && etape == Echec; }
  bool Lever = false;
};

class ConversionEtapesA : public BaseRelationsEssai {
 protected:
  void SetUp() override {
    BaseRelationsEssai::SetUp();
    InstallerEtapesConversion(contexte, 0, &etapes);
  }
  void TearDown() override {
    InstallerEtapesConversion(contexte, 0, nullptr);
    InstallerPrevisionStructuresPRV(contexte, 0, nullptr);
    InstallerLiensExternesCours(contexte, 0, nullptr);
    ServicesConversion(contexte, 0).Prevision = nullptr;
    ServicesConversion(contexte, 0).Effectifs = nullptr;
    DefinirConversionBavarde(contexte, 0, false);
    BaseRelationsEssai::TearDown();
  }
  TBilanConversion Convertir(std::uint32_t a, std::uint32_t b, std::uint32_t r, std::uint32_t v) {
    return ConvertirDepuisVersion(contexte, a, b, r, v);
  }
  static bool NonFaite(const TBilanConversion& bilan, TEtapeConversion etape) {
    return std::find(bilan.NonFaites.begin(), bilan.NonFaites.end(), etape) != bilan.NonFaites.end();
  }
  std::uint32_t Structure() {
    TResultatParCode* r = nullptr;
    if (TDiscipline::NumeroVide(base) == 0) {
      EXPECT_TRUE(CreerDisciplinesParDefaut(base, &r)) << TexteResultat(r);
    }
    if (TPonderation::NumeroNeutre(base) == 0) {
      EXPECT_TRUE(CreerPonderationsParDefaut(base, &r)) << TexteResultat(r);
    }
    if (niveau == 0) {
      TypeNiveau n;
      EcrireTexteCourt(&n.Libelle, LongueurLibelleNiveau, "Seconde essai");
      niveau = Ajouter(GenreNiveau, &n);
    }
    TypeStructurePRV s = TStructurePRV::Vierge(base);
    s.Niveau = niveau;
    s.Matiere = s.SousMatiere = matiere;
    s.Ponderation = TPonderation::NumeroNeutre(base);
    s.DureeMEF = 0.125 * ++structures;  // a key of its own
    s.NombreClasses = 1;
    EXPECT_TRUE(CreerStructurePRVSurModele(base, s, &r)) << TexteResultat(r);
    Liberer(r);
    return NumeroCourantGenre(GenreStructurePRV, base);
  }
  // A course whose teachers' relations carry that group name, written straight into the table.
  std::uint32_t CoursAvecNom(std::uint32_t professeurs, const std::string& nom, std::uint32_t& relation) {
    const std::uint32_t c = CreerCours(Modele());
    for (std::uint32_t k = 0; k < professeurs; ++k)
      relation = AjouterRelation(c, GenreProfesseur, AjouterRessource(GenreProfesseur),
                                 TypeDomaineHebdomadaire::AnneeEntiere(), nom);
    return c;
  }

  TEtapesConversionA etapes;
  std::uint32_t structures = 0, niveau = 0;
  TPrevisionConversionA prevision;
  TLiensConversionA liens;
};

// Before 10.0.2.3 both links are checked and repaired with the run's options; at 10.0.2.3 only
// the subject-MEF links (their threshold is 10.0.2.4); at 10.0.2.4 neither. Without a forecast
// both checks are named as not done.
TEST_F(ConversionEtapesA, StructureLinksAreCheckedBelowTheirThresholds) {
  struct Cas {
    std::uint32_t Release, Build;
    bool Discipline, Liens;
  };
  const Cas cas[] = {{2, 2, true, true}, {2, 3, false, true}, {2, 4, false, false}};
  InstallerPrevisionStructuresPRV(contexte, 0, &prevision);
  for (const Cas& k : cas) {
    prevision.Reparees.clear();
    const std::uint32_t s = Structure();
    const TBilanConversion bilan = Convertir(10, 0, k.Release, k.Build);
    EXPECT_EQ(prevision.Reparees.count("D" + std::to_string(s)) != 0, k.Discipline) << k.Build;
    EXPECT_EQ(prevision.Reparees.count("L" + std::to_string(s)) != 0, k.Liens) << k.Build;
    EXPECT_TRUE(TStructurePRV::Existe(base, s));
    EXPECT_FALSE(NonFaite(bilan, TEtapeConversion::VerifierCoherenceRelationsDisciplineStructuresPRV));
    EXPECT_FALSE(NonFaite(bilan, TEtapeConversion::VerifierRelationsStructureMatiereMEFStructuresPRV));
  }

  InstallerPrevisionStructuresPRV(contexte, 0, nullptr);
  prevision.Reparees.clear();
  const std::uint32_t s = Structure();
  const TBilanConversion bilan = Convertir(10, 0, 2, 2);
  EXPECT_TRUE(NonFaite(bilan, TEtapeConversion::VerifierCoherenceRelationsDisciplineStructuresPRV));
  EXPECT_TRUE(NonFaite(bilan, TEtapeConversion::VerifierRelationsStructureMatiereMEFStructuresPRV));
  EXPECT_TRUE(TStructurePRV::Existe(base, s));
  EXPECT_TRUE(prevision.Reparees.empty());
}

// Before 11.0.2.2 a single-teacher course whose group name is not its GEP service's loses it;
// the course whose name is the GEP one, and a course of two teachers, keep theirs; at 11.0.2.2
// nothing changes. Without the links the step is named as not done and the name stays.
TEST_F(ConversionEtapesA, GroupNamesNotFromTheGEPServicesAreClearedBelow11022) {
  InstallerLiensExternesCours(contexte, 0, &liens);
  for (const std::uint32_t build : {1u, 2u}) {
    std::uint32_t rAutre = 0, rGEP = 0, rDeux = 0;
    const std::uint32_t autre = CoursAvecNom(1, "G2", rAutre), gep = CoursAvecNom(1, "G1", rGEP);
    const std::uint32_t deux = CoursAvecNom(2, "G2", rDeux);
    liens.NomsGEP = {{autre, "G1"}, {gep, "G1"}, {deux, "G1"}};
    const TBilanConversion bilan = Convertir(11, 0, 2, build);
    EXPECT_FALSE(NonFaite(bilan, TEtapeConversion::VerifierPrecisionsGroupeGEP));
    EXPECT_EQ(TRelationCoursRessource::GetNomGroupe(base, rAutre), build == 1 ? "" : "G2") << build;
    EXPECT_EQ(TRelationCoursRessource::GetNomGroupe(base, rGEP), "G1") << build;
    EXPECT_EQ(TRelationCoursRessource::GetNomGroupe(base, rDeux), "G2") << build;
  }

  InstallerLiensExternesCours(contexte, 0, nullptr);
  std::uint32_t relation = 0;
  (void)CoursAvecNom(1, "G2", relation);
  const TBilanConversion bilan = Convertir(11, 0, 2, 1);
  EXPECT_TRUE(NonFaite(bilan, TEtapeConversion::VerifierPrecisionsGroupeGEP));
  EXPECT_EQ(TRelationCoursRessource::GetNomGroupe(base, relation), "G2");
}

// The forecast's checks run below their thresholds with the run's options (the services' check
// corrects and stays silent even when the run is verbose); without the forecast they are named.
TEST_F(ConversionEtapesA, TheForecastsChecksRunBelowTheirThresholds) {
  TPrevisionConversionEssaiA prevision;
  ServicesConversion(contexte, 0).Prevision = &prevision;
  struct Cas {
    std::uint32_t Majeure, Release, Build;
    bool Bavarde;
    std::vector<std::string> Journal;
  };
  const Cas cas[] = {
      {10, 2, 3, false, {"services 10", "activation 1", "cours 1"}},
      {10, 2, 4, true, {"services 10", "cours 9"}},
      {10, 5, 2, false, {"cours 1"}},
      {14, 1, 2, false, {"cours 1", "structures"}},
      {14, 1, 3, false, {"cours 1"}},
      {14, 3, 1, false, {}},
  };
  for (const Cas& k : cas) {
    prevision.Journal.clear();
    DefinirConversionBavarde(contexte, 0, k.Bavarde);
    (void)Convertir(k.Majeure, 0, k.Release, k.Build);
    EXPECT_EQ(prevision.Journal, k.Journal) << k.Majeure << "." << k.Release << "." << k.Build;
  }

  DefinirConversionBavarde(contexte, 0, false);
  ServicesConversion(contexte, 0).Prevision = nullptr;
  const TBilanConversion bilan = Convertir(10, 0, 2, 3);
  for (const TEtapeConversion e : {TEtapeConversion::CorrigerServicesPrevisionnels, TEtapeConversion::CorrigerCoursPrevisionnels,
                                   TEtapeConversion::VerifierActivationRelationsStructureMatiereMEF})
    EXPECT_TRUE(NonFaite(bilan, e)) << NomEtapeConversion(e);
  EXPECT_TRUE(NonFaite(Convertir(14, 0, 1, 2), TEtapeConversion::CreerStructuresPRVManquantes));
}

// After every read, unless the base is read without display, headcounts whose option differs
// from the program's are switched to the program's; without the option the step is named.
TEST_F(ConversionEtapesA, HeadcountsFollowTheProgramsOptionAfterTheRead) {
  TEffectifsConversionEssaiA effectifs;
  ServicesConversion(contexte, 0).Effectifs = &effectifs;
  struct Cas {
    bool Base, Programme;
    std::uint8_t Options;
    std::vector<std::string> Journal;
  };
  const Cas cas[] = {
      {false, true, 0, {"eleves"}}, {true, false, 0, {"saisis"}}, {true, true, 0, {}}, {false, true, 1, {}},
  };
  const TVersionLogiciel courante = VersionProgrammeBase();
  for (const Cas& k : cas) {
    effectifs.Journal.clear();
    effectifs.Base = k.Base;
    effectifs.Programme = k.Programme;
    TBilanConversion bilan;
    (void)TraiterApresLectureBase(contexte, 0, courante, k.Options, {}, false, &bilan);
    EXPECT_EQ(effectifs.Journal, k.Journal) << k.Base << k.Programme << int(k.Options);
    EXPECT_FALSE(NonFaite(bilan, TEtapeConversion::BasculerEffectifs));
  }

  ServicesConversion(contexte, 0).Effectifs = nullptr;
  TBilanConversion bilan;
  (void)TraiterApresLectureBase(contexte, 0, courante, 0, {}, false, &bilan);
  EXPECT_TRUE(NonFaite(bilan, TEtapeConversion::BasculerEffectifs));
}

// A fault in a later step of the same run undoes what these checks wrote.
TEST_F(ConversionEtapesA, AFaultLaterInTheRunLeavesTheBaseAsItWasRead) {
  InstallerLiensExternesCours(contexte, 0, &liens);
  std::uint32_t relation = 0;
  const std::uint32_t c = CoursAvecNom(1, "G2", relation);
  liens.NomsGEP = {{c, "G1"}};
  base->PrendreEnteteFichier(TVersionLogiciel::Nouvelle("ZOK", 11, 0, 2, 1));
  const std::vector<std::uint8_t> avant = InstantaneGenres(base);
  etapes.Lever = true;
  EXPECT_THROW(ConvertirBaseAncienne(contexte, 0), std::runtime_error);
  EXPECT_EQ(InstantaneGenres(base), avant);
  EXPECT_EQ(TRelationCoursRessource::GetNomGroupe(base, relation), "G2");
}

class ConversionContratsGroupes : public BaseGroupesEssai {
 protected:
  TBilanConversion Convertir(std::uint32_t build) {
    base->PrendreEnteteFichier(TVersionLogiciel::Nouvelle("ZOK", 11, 0, 5, build));
    TBilanConversion bilan;
    ConvertirBaseAncienne(contexte, 0, &bilan);
    return bilan;
  }
};

// Before 11.0.5.4 a private base built from STSWEB has its groups' contracts checked and
// corrected to their classes' contract; at 11.0.5.4, or in another base, they stay. Without the
// group services the step is named as not done.
TEST_F(ConversionContratsGroupes, GroupContractsFollowTheirClassesBelow11054) {
  const std::uint32_t aucun = Reference(GroupesContrat), attendu = Reference(GroupesContrat);
  groupes.Contrats = {{"", aucun}};
  const std::uint32_t division = Reference(GroupesDivision);
  groupes.ContratsDivisions = {{division, attendu}};
  const std::uint32_t classe = Classe("4A", division);
  struct Cas {
    std::uint32_t Build;
    bool Prive;
    std::uint32_t Contrat;
  };
  const Cas cas[] = {{4, true, aucun}, {3, false, aucun}, {3, true, attendu}};
  for (const Cas& k : cas) {
    const std::uint32_t g = Groupe("G" + std::to_string(k.Build) + (k.Prive ? "P" : ""));
    Composante(g, 2, classe);
    TypeGroupe a = LireGroupe(g);
    a.Contrat = aucun;
    ASSERT_TRUE(TypeQo::Modifier(TAccesGroupes::Table(base)->Curseur(), g, &a));
    groupes.STSWEB = true;
    groupes.Prive = k.Prive;
    const TBilanConversion bilan = Convertir(k.Build);
    EXPECT_EQ(std::count(bilan.NonFaites.begin(), bilan.NonFaites.end(), TEtapeConversion::VerifierContratsGroupes), 0);
    EXPECT_EQ(LireGroupe(g).Contrat, k.Contrat) << k.Build << k.Prive;
  }

  const std::uint32_t g = Groupe("SANS");
  Composante(g, 2, classe);
  TypeGroupe a = LireGroupe(g);
  a.Contrat = aucun;
  ASSERT_TRUE(TypeQo::Modifier(TAccesGroupes::Table(base)->Curseur(), g, &a));
  InstallerServicesGroupes(contexte, 0, nullptr);
  const TBilanConversion bilan = Convertir(3);
  EXPECT_EQ(std::count(bilan.NonFaites.begin(), bilan.NonFaites.end(), TEtapeConversion::VerifierContratsGroupes), 1);
  EXPECT_EQ(LireGroupe(g).Contrat, aucun);
}

}  // namespace
}  // namespace brevanor::test
