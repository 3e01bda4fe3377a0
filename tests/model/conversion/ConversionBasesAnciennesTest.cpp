// The conversion of bases of older versions: each row of the three runs on a base one build
// below its threshold and at it, a base of the current version, the AHE codes, the GEP
// divisions and groups whose names differ by blanks, the opening option that keeps the
// precisions, a base opened for consultation, and a fault half-way that leaves the base as it
// was read.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/objects/Format.h"
#include "core/services/Qo.h"
#include "model/OutilsFusion.h"
#include "model/OutilsGroupesGEP.h"
#include "model/OutilsPersonnes.h"
#include "model/OutilsReferencesGEP.h"
#include "model/administration/HeuresAHE.h"
#include "model/administration/LettresType.h"
#include "model/administration/MatieresGEP.h"
#include "model/administration/RelationsElevesGEP.h"
#include "model/conversion/ConversionBasesAnciennes.h"
#include "model/courses/Classes.h"
#include "model/courses/Professeurs.h"
#include "model/reference/ElevesGEP.h"
#include "model/reference/Matieres.h"
#include "model/reference/classparts/GroupesGEP.h"
#include "model/reference/year/Alternances.h"
#include "model/timetable/relations/ServicesRemplacement.h"
#include "netbase/NetBase.h"

namespace brevanor::test {

namespace {

using EtapeConv = TEtapeConversion;

// The steps of other subsystems recorded; one may raise.
class TEtapesConversionEssai : public IEtapesConversion {
 public:
  std::vector<EtapeConv> Faites;
  std::optional<EtapeConv> Echec;
  bool Executer(EtapeConv etape, const TOptionsEtapeConversion&) override {
    if (Echec && *Echec == etape) throw std::runtime_error("échec injecté");
    Faites.push_back(etape);
    return false;
  }
};

struct TCasSeuil {
  EtapeConv Etape;
  std::uint32_t Majeure, Mineure, Release, Build;
  std::size_t Fois;  // how many rows ran the step
};

std::size_t convEssaiCompte(const TBilanConversion& b, EtapeConv e) {
  return static_cast<std::size_t>(std::count(b.Etapes.begin(), b.Etapes.end(), e));
}

}  // namespace

class ConversionBases : public BaseReferencesGEP {
 protected:
  void SetUp() override {
    EnregistrerGenresPersonnesEssai();
    BaseReferencesGEP::SetUp();
    InstallerEtapesConversion(contexte, 0, &etapes);
  }
  void TearDown() override {
    InstallerEtapesConversion(contexte, 0, nullptr);
    BaseReferencesGEP::TearDown();
  }
  void Version(std::uint32_t a, std::uint32_t b, std::uint32_t r, std::uint32_t v) {
    base->PrendreEnteteFichier(TVersionLogiciel::Nouvelle("ZOK", a, b, r, v));
  }
  std::uint32_t AHE(std::string_view code, std::string_view libelle, std::uint8_t depuisGEP = 0) {
    TypeAHE a;
    EcrireTexteCourt(&a.Code, 4, code);
    EcrireTexteCourt(&a.Libelle, 10, libelle);
    a.DepuisGEP = depuisGEP;
    return Ajouter(GenreAHE, &a);
  }
  std::uint32_t Heures(std::uint32_t professeur, std::uint32_t ahe, double duree) {
    TypeRelationProfAHE h;
    h.Professeur = professeur;
    h.AHE = ahe;
    h.DureeAHE = duree;
    return Ajouter(GenreRelationProfAHE, &h);
  }
  // The code, the label and the long label of an AHE kind.
  std::vector<std::string> TextesAHE(std::uint32_t n) {
    TypeAHE a;
    EXPECT_TRUE(TAHE::LireArticle(base, n, a)) << n;
    return {LireTexteCourt(&a.Code), LireTexteCourt(&a.Libelle), LireTexteCourt(&a.LibelleLong)};
  }
  std::uint32_t GroupeGEP(std::string_view nom) {
    TypeGroupeGEP g;
    InitialiserGroupeGEP(base, g);
    EcrireTexteCourt(&g.Nom, LongueurNomGroupeGEP, nom);
    return Ajouter(GenreGroupeGEP, &g);
  }
  std::vector<std::string> NomsDivisions() {
    std::vector<std::string> noms;
    for (std::uint32_t n : NumerosSelonIndex(TDivisionGEP::Table(base), 3)) noms.push_back(TDivisionGEP::GetNom(base, n));
    return noms;
  }
  TBilanConversion Charger() {
    TBilanConversion bilan;
    ConvertirBaseAncienne(contexte, 0, &bilan);
    return bilan;
  }

  TEtapesConversionEssai etapes;
};

// Each row of the load's run, one build below its threshold and at it (the count of rows that
// ran the step: a step of two rows runs twice where both hold).
TEST_F(ConversionBases, EachLoadRowRunsBelowItsThresholdOnly) {
  const std::vector<TCasSeuil> cas{
      {EtapeConv::VerifierCoursConseil, 10, 0, 0, 2, 2},  {EtapeConv::VerifierCoursConseil, 10, 0, 0, 3, 1},
      {EtapeConv::VerifierCoursConseil, 11, 0, 2, 1, 1},  {EtapeConv::VerifierCoursConseil, 11, 0, 2, 2, 0},
      {EtapeConv::PonderationNeutreRelations, 10, 0, 0, 9, 1}, {EtapeConv::PonderationNeutreRelations, 10, 0, 1, 0, 0},
      {EtapeConv::CorrigerServicesPrevisionnels, 10, 0, 5, 1, 1}, {EtapeConv::CorrigerServicesPrevisionnels, 10, 0, 5, 2, 0},
      {EtapeConv::VerifierActivationRelationsStructureMatiereMEF, 10, 0, 2, 3, 1},
      {EtapeConv::VerifierActivationRelationsStructureMatiereMEF, 10, 0, 2, 4, 0},
      {EtapeConv::VerifierRelationsStructureMatiereMEFStructuresPRV, 10, 0, 2, 3, 1},
      {EtapeConv::VerifierRelationsStructureMatiereMEFStructuresPRV, 10, 0, 2, 4, 0},
      {EtapeConv::CorrigerCoursPrevisionnels, 14, 0, 3, 0, 1}, {EtapeConv::CorrigerCoursPrevisionnels, 14, 0, 3, 1, 0},
      {EtapeConv::VerifierCoherenceRelationsDisciplineStructuresPRV, 10, 0, 2, 2, 1},
      {EtapeConv::VerifierCoherenceRelationsDisciplineStructuresPRV, 10, 0, 2, 3, 0},
      {EtapeConv::AlternanceSansNomVide, 14, 0, 3, 0, 1}, {EtapeConv::AlternanceSansNomVide, 14, 0, 3, 1, 0},
      {EtapeConv::RecreerRelationsAlternancesAnnuelles, 10, 0, 2, 7, 1}, {EtapeConv::RecreerRelationsAlternancesAnnuelles, 10, 0, 2, 8, 0},
      {EtapeConv::CorrigerRelationsCours, 10, 9, 9, 9, 1}, {EtapeConv::CorrigerRelationsCours, 11, 0, 0, 0, 0},
      {EtapeConv::CorrigerRelationsCours, 14, 0, 1, 2, 1}, {EtapeConv::CorrigerRelationsCours, 14, 0, 1, 3, 0},
      {EtapeConv::CorrigerRelationsCours, 13, 9, 9, 9, 0},
      {EtapeConv::CorrigerRelationsCoursSecondePasse, 10, 0, 2, 2, 1}, {EtapeConv::CorrigerRelationsCoursSecondePasse, 10, 0, 2, 3, 0},
      {EtapeConv::ConvertirCalendriersClasses, 10, 0, 2, 2, 1}, {EtapeConv::ConvertirCalendriersClasses, 10, 0, 2, 3, 0},
      {EtapeConv::RecalculerPoidsMatieresClasses, 10, 0, 2, 5, 1}, {EtapeConv::RecalculerPoidsMatieresClasses, 10, 0, 2, 6, 0},
      {EtapeConv::CorrigerTextesCreneaux, 10, 0, 3, 1, 1}, {EtapeConv::CorrigerTextesCreneaux, 10, 0, 3, 2, 0},
      {EtapeConv::ColonneCoursImpression, 10, 0, 3, 1, 1}, {EtapeConv::ColonneCoursImpression, 10, 0, 3, 2, 0},
      {EtapeConv::VerifierConseils, 10, 0, 4, 1, 1}, {EtapeConv::VerifierConseils, 10, 0, 4, 2, 0},
      {EtapeConv::VerifierCoursNonPlace, 10, 0, 4, 99, 1}, {EtapeConv::VerifierCoursNonPlace, 10, 0, 5, 0, 0},
      {EtapeConv::SupprimerResponsablesGEP, 10, 0, 4, 99, 1}, {EtapeConv::SupprimerResponsablesGEP, 10, 0, 5, 0, 0},
      {EtapeConv::CorrigerRencontres, 10, 0, 4, 99, 1}, {EtapeConv::CorrigerRencontres, 10, 0, 5, 0, 0},
      {EtapeConv::DeplacerRencontresHorsSeance, 10, 0, 5, 0, 1}, {EtapeConv::DeplacerRencontresHorsSeance, 10, 0, 5, 1, 0},
      {EtapeConv::ReinitialiserIdentifiantsCours, 10, 0, 5, 0, 1}, {EtapeConv::ReinitialiserIdentifiantsCours, 10, 0, 5, 1, 0},
      {EtapeConv::RecreerContraintesMatiereClasse, 10, 0, 5, 1, 1}, {EtapeConv::RecreerContraintesMatiereClasse, 10, 0, 5, 2, 0},
      {EtapeConv::SupprimerDisponibilitesCoursFils, 10, 0, 5, 1, 1}, {EtapeConv::SupprimerDisponibilitesCoursFils, 10, 0, 5, 2, 0},
      {EtapeConv::VerifierPrecisionsGroupeGEP, 11, 0, 2, 1, 1}, {EtapeConv::VerifierPrecisionsGroupeGEP, 11, 0, 2, 2, 0},
      {EtapeConv::SupprimerResponsablesInutilises, 11, 0, 2, 3, 1}, {EtapeConv::SupprimerResponsablesInutilises, 11, 0, 2, 4, 0},
      {EtapeConv::VerifierContratsGroupes, 11, 0, 5, 3, 1}, {EtapeConv::VerifierContratsGroupes, 11, 0, 5, 4, 0},
      {EtapeConv::GenreAHEDepuisGEP, 12, 0, 4, 99, 1}, {EtapeConv::GenreAHEDepuisGEP, 12, 0, 5, 0, 0},
      {EtapeConv::NettoyerDivisionsGEP, 12, 0, 7, 99, 1}, {EtapeConv::NettoyerDivisionsGEP, 12, 0, 8, 0, 0},
      {EtapeConv::NettoyerGroupesGEP, 12, 0, 7, 99, 1}, {EtapeConv::NettoyerGroupesGEP, 12, 0, 8, 0, 0},
      {EtapeConv::NettoyerMatieresGEP, 12, 0, 8, 4, 1}, {EtapeConv::NettoyerMatieresGEP, 12, 0, 8, 5, 0},
      {EtapeConv::VerifierParenteCours, 10, 0, 0, 0, 1}, {EtapeConv::VerifierParenteCours, 14, 0, 3, 1, 1},
      {EtapeConv::IdentLettreType, 12, 0, 8, 0, 1}, {EtapeConv::IdentLettreType, 12, 0, 8, 1, 0},
      {EtapeConv::IdentLettreType, 12, 0, 7, 99, 0},
      {EtapeConv::VerifierIndisponibilitesConseils, 12, 0, 8, 1, 1}, {EtapeConv::VerifierIndisponibilitesConseils, 12, 0, 8, 2, 0},
      {EtapeConv::ReporterPonderationsEtAlternances, 13, 0, 1, 0, 1}, {EtapeConv::ReporterPonderationsEtAlternances, 13, 0, 1, 1, 0},
      {EtapeConv::ReporterPonderationsEtAlternances, 12, 9, 9, 9, 0},
      {EtapeConv::VerifierSubstitutsSimples, 13, 0, 1, 2, 1}, {EtapeConv::VerifierSubstitutsSimples, 13, 0, 1, 3, 0},
      {EtapeConv::DossierArchivage, 13, 0, 1, 2, 1}, {EtapeConv::DossierArchivage, 13, 0, 1, 3, 0},
      {EtapeConv::CorrigerCodesAHE, 13, 0, 2, 0, 1}, {EtapeConv::CorrigerCodesAHE, 13, 0, 2, 1, 0},
      {EtapeConv::CorrigerNiveauxGroupes, 13, 0, 2, 2, 1}, {EtapeConv::CorrigerNiveauxGroupes, 13, 0, 2, 3, 0},
      {EtapeConv::TracerSallesPreciseesPourGroupe, 12, 9, 9, 9, 0}, {EtapeConv::TracerSallesPreciseesPourGroupe, 13, 0, 0, 0, 1},
      {EtapeConv::CoursFilsVolatiles, 13, 0, 2, 4, 1}, {EtapeConv::CoursFilsVolatiles, 13, 0, 2, 5, 0},
      {EtapeConv::ReporterRessourcesSubstituees, 13, 0, 4, 99, 1}, {EtapeConv::ReporterRessourcesSubstituees, 13, 0, 5, 0, 0},
      {EtapeConv::RenumeroterIdentifiantsCoursFils, 13, 0, 4, 99, 1}, {EtapeConv::RenumeroterIdentifiantsCoursFils, 13, 0, 5, 0, 0},
      {EtapeConv::CorrigerSuperpositionsSubstituts, 13, 0, 5, 1, 1}, {EtapeConv::CorrigerSuperpositionsSubstituts, 13, 0, 5, 2, 0},
      {EtapeConv::RenumeroterIdents, 10, 0, 0, 0, 1}, {EtapeConv::RenumeroterIdents, 14, 0, 3, 1, 1},
      {EtapeConv::VerifierEtatCoursSubstitut, 14, 0, 1, 13, 1}, {EtapeConv::VerifierEtatCoursSubstitut, 14, 0, 1, 14, 0},
      {EtapeConv::EffacerMarquesCours, 12, 9, 9, 9, 0}, {EtapeConv::EffacerMarquesCours, 13, 0, 0, 0, 1},
      {EtapeConv::CreerStructuresPRVManquantes, 14, 0, 1, 2, 1}, {EtapeConv::CreerStructuresPRVManquantes, 14, 0, 1, 3, 0},
      {EtapeConv::CreerStructuresPRVManquantes, 13, 9, 9, 9, 0},
      {EtapeConv::OptionGrillePays, 14, 0, 1, 5, 1}, {EtapeConv::OptionGrillePays, 14, 0, 1, 6, 0},
      {EtapeConv::OptionGrillePays, 15, 0, 0, 0, 0},
  };
  for (const TCasSeuil& c : cas) {
    SCOPED_TRACE(Formater("%s %d.%d.%d.%d", {std::string(NomEtapeConversion(c.Etape)), c.Majeure, c.Mineure, c.Release,
                                             c.Build}));
    Version(c.Majeure, c.Mineure, c.Release, c.Build);
    EXPECT_EQ(convEssaiCompte(Charger(), c.Etape), c.Fois);
  }
}

// The older tables' run reads the current header by its major; the treatments after the read
// read the header given.
TEST_F(ConversionBases, EachTableAndAfterReadRowRunsBelowItsThresholdOnly) {
  const std::vector<TCasSeuil> tables{
      {EtapeConv::BaseConvertie, 13, 9, 9, 9, 1},        {EtapeConv::BaseConvertie, 14, 0, 0, 0, 0},
      {EtapeConv::BaseConvertie, 14, 0x80000000u, 0, 0, 1},
      {EtapeConv::CorrigerSalles, 10, 9, 9, 9, 1},       {EtapeConv::CorrigerSalles, 11, 0, 0, 0, 0},
      {EtapeConv::SansMatierePreferee, 10, 9, 9, 9, 1},  {EtapeConv::SansMatierePreferee, 11, 0, 0, 0, 0},
      {EtapeConv::RegimesParDefaut, 11, 9, 9, 9, 1},     {EtapeConv::RegimesParDefaut, 12, 0, 0, 0, 0},
      {EtapeConv::SupprimerResponsablesMarques, 11, 9, 9, 9, 1}, {EtapeConv::SupprimerResponsablesMarques, 12, 0, 0, 0, 0},
      {EtapeConv::CorrigerPartiesLiees, 12, 9, 9, 9, 1}, {EtapeConv::CorrigerPartiesLiees, 13, 0, 0, 0, 0},
      {EtapeConv::ConvertirLieuxEnVilles, 13, 9, 9, 9, 1}, {EtapeConv::ConvertirLieuxEnVilles, 14, 0, 0, 0, 0},
      {EtapeConv::RelierElevesAuxClassesDeConseil, 13, 9, 9, 9, 1}, {EtapeConv::RelierElevesAuxClassesDeConseil, 14, 0, 0, 0, 0},
  };
  for (const TCasSeuil& c : tables) {
    SCOPED_TRACE(Formater("%s %d.%d", {std::string(NomEtapeConversion(c.Etape)), c.Majeure, c.Release}));
    Version(c.Majeure, c.Mineure, c.Release, c.Build);
    TBilanConversion bilan;
    ConvertirTablesAnciennes(contexte, 0, &bilan);
    EXPECT_EQ(convEssaiCompte(bilan, c.Etape), c.Fois);
  }
  const std::vector<TCasSeuil> apres{
      {EtapeConv::ConvertirCoursPersonnalises, 14, 0, 3, 0, 1}, {EtapeConv::ConvertirCoursPersonnalises, 14, 0, 3, 1, 0},
      {EtapeConv::DeplacerReglagesAffichage, 10, 0, 4, 1, 1},   {EtapeConv::DeplacerReglagesAffichage, 10, 0, 4, 2, 0},
      {EtapeConv::OptionAffichage, 12, 0, 8, 1, 1},             {EtapeConv::OptionAffichage, 12, 0, 8, 2, 0},
      {EtapeConv::CorrigerPartitionsParNom, 12, 9, 9, 9, 1},    {EtapeConv::CorrigerPartitionsParNom, 13, 0, 0, 0, 0},
      {EtapeConv::ConvertirPrecisions, 13, 9, 9, 9, 1},         {EtapeConv::ConvertirPrecisions, 14, 0, 0, 0, 0},
      {EtapeConv::ConvertirAbsences, 12, 9, 9, 9, 1},           {EtapeConv::ConvertirAbsences, 13, 0, 0, 0, 0},
      {EtapeConv::PaysLettresParDefaut, 13, 0, 2, 2, 1},        {EtapeConv::PaysLettresParDefaut, 13, 0, 2, 3, 0},
      {EtapeConv::PaysLettresParDefaut, 12, 9, 9, 9, 0},
      {EtapeConv::CorrigerIdentifiantsCours, 13, 0, 2, 99, 1},  {EtapeConv::CorrigerIdentifiantsCours, 13, 0, 3, 0, 0},
      {EtapeConv::CorrigerOrdreColonnesImpression, 13, 0, 2, 99, 1},  {EtapeConv::CorrigerOrdreColonnesImpression, 13, 0, 3, 0, 0},
      {EtapeConv::CorrigerNomsGroupesPrecision, 13, 0, 2, 99, 1}, {EtapeConv::CorrigerNomsGroupesPrecision, 13, 0, 3, 0, 0},
      {EtapeConv::CorrigerNomsGroupesPrecision, 12, 0, 0, 0, 0},
      {EtapeConv::RafraichirApresConversion, 14, 0, 3, 1, 1},   {EtapeConv::CorrigerOptionGrille, 14, 0, 3, 1, 1},
  };
  for (const TCasSeuil& c : apres) {
    SCOPED_TRACE(Formater("%s %d.%d.%d.%d", {std::string(NomEtapeConversion(c.Etape)), c.Majeure, c.Mineure, c.Release,
                                             c.Build}));
    TBilanConversion bilan;
    (void)TraiterApresLectureBase(contexte, 0, TVersionLogiciel::Nouvelle("ZOK", c.Majeure, c.Mineure, c.Release, c.Build),
                                  0, {}, false, &bilan);
    EXPECT_EQ(convEssaiCompte(bilan, c.Etape), c.Fois);
  }
}

// A base of the current version runs during the load only the rows that name no older
// version, nothing of the older tables, and after the read only the unguarded treatments.
// The older tables of a base below 11: every teacher loses his preferred subject; from 11 on it
// stays.
TEST_F(ConversionBases, TeachersOfABaseBelow11LoseTheirPreferredSubject) {
  const std::uint32_t matiere = AjouterMatiere("Maths");
  const std::uint32_t prof = AjouterNombre(GenreTableProfesseur, 1);
  TypeProfesseur p;
  ASSERT_TRUE(TAccesProfesseurs::LireArticle(base, prof, p));
  p.MatierePref = matiere;
  ASSERT_EQ(TAccesProfesseurs::Table(base)->Modifier(prof, &p), nullptr);
  for (const std::uint32_t majeure : {11u, 10u}) {
    Version(majeure, 0, 0, 0);
    ConvertirTablesAnciennes(contexte, 0);
    ASSERT_TRUE(TAccesProfesseurs::LireArticle(base, prof, p));
    EXPECT_EQ(p.MatierePref, majeure == 11 ? matiere : TMatiere::NumeroVide(base)) << majeure;
  }
}

// In a base of exactly 12.0.8.0 a letter template of ident 0 gets a new ident; the others keep
// theirs, and other versions are left.
TEST_F(ConversionBases, ALetterTemplateOfIdentZeroGetsANewOneIn12080) {
  ASSERT_NE(TableLettreType(base), nullptr);
  TypeLettreType l;
  EcrireTexteCourt(&l.Libelle, 40, "Convocation");
  const std::uint32_t sans = Ajouter(GenreLettreType, &l);
  EcrireTexteCourt(&l.Libelle, 40, "Relance");
  const std::uint32_t avec = Ajouter(GenreLettreType, &l);
  const auto ident = [&](std::uint32_t n) {
    TypeLettreType lu;
    EXPECT_TRUE(TypeQo::LireArticle(TableLettreType(base)->Curseur(), n, &lu));
    return lu.Ident;
  };
  const std::uint32_t identAvec = ident(avec);
  ASSERT_NE(identAvec, 0u);
  ASSERT_TRUE(TypeQo::LireArticle(TableLettreType(base)->Curseur(), sans, &l));
  l.Ident = 0;
  ASSERT_TRUE(TypeQo::Modifier(TableLettreType(base)->Curseur(), sans, &l));
  for (const std::uint32_t build : {1u, 0u}) {
    Version(12, 0, 8, build);
    (void)Charger();
    EXPECT_EQ(ident(avec), identAvec);
    if (build == 1) {
      EXPECT_EQ(ident(sans), 0u);
    }
  }
  EXPECT_NE(ident(sans), 0u);
  EXPECT_NE(ident(sans), identAvec);
}

TEST_F(ConversionBases, CurrentBaseRunsOnlyTheUnconditionalSteps) {
  base->PrendreEnteteFichier(VersionProgrammeBase());
  EXPECT_EQ(Charger().Etapes, (std::vector<EtapeConv>{EtapeConv::VerifierParenteCours, EtapeConv::TracerSallesPreciseesPourGroupe,
                                              EtapeConv::RenumeroterIdents, EtapeConv::EffacerMarquesCours}));
  // The room precisions of a current base are traced, not corrected; nothing is verbose.
  TBilanConversion tables;
  ConvertirTablesAnciennes(contexte, 0, &tables);
  EXPECT_TRUE(tables.Etapes.empty());
  EXPECT_FALSE(BaseConvertie(contexte, 0));
  TBilanConversion apres;
  EXPECT_EQ(TraiterApresLectureBase(contexte, 0, VersionProgrammeBase(), 0, {}, false, &apres), 1);
  EXPECT_EQ(apres.Etapes,
            (std::vector<EtapeConv>{EtapeConv::RafraichirApresConversion, EtapeConv::MettreAJourCaches, EtapeConv::SemainesFeriees,
                            EtapeConv::ActualiserAnnulationsCours, EtapeConv::ExtraireSallesSimples, EtapeConv::RafraichirViolations,
                            EtapeConv::CorrigerOptionGrille, EtapeConv::BasculerEffectifs, EtapeConv::TraduireColonnes}));
  // A base other than the main one, read for a merge: the main base's treatments are left.
  TBilanConversion fusion;
  (void)TraiterApresLectureBase(contexte, 0, VersionProgrammeBase(), OptionLectureSansAffichage, {}, false, &fusion);
  EXPECT_EQ(convEssaiCompte(fusion, EtapeConv::ActualiserAnnulationsCours), 0u);
  EXPECT_EQ(convEssaiCompte(fusion, EtapeConv::BasculerEffectifs), 0u);
}

// The places of a base before 14 become cities through the base's place conversion, once, in
// the older tables' run; a base of 14 has none to convert. The base is told it was converted.
TEST_F(ConversionBases, PlacesBecomeCitiesInBasesBefore14) {
  struct TLieuxEssai : IConversionLieux {
    int Conversions = 0;
    void ConvertirLieuxEnVilles() override { ++Conversions; }
  } lieux;
  InstallerConversionLieux(contexte, 0, &lieux);
  Version(13, 0, 5, 2);
  ConvertirTablesAnciennes(contexte, 0);
  EXPECT_EQ(lieux.Conversions, 1);
  EXPECT_TRUE(BaseConvertie(contexte, 0));
  Version(14, 0, 0, 0);
  ConvertirTablesAnciennes(contexte, 0);
  EXPECT_EQ(lieux.Conversions, 1);
  InstallerConversionLieux(contexte, 0, nullptr);
}

// The option of the opening keeps the precisions of a version-13 base as they are; the verbose
// flag is the base's own and sets the level of the check options.
TEST_F(ConversionBases, OpeningOptionSkipsThePrecisionsAndTheVerboseFlagIsPerBase) {
  const TVersionLogiciel v13 = TVersionLogiciel::Nouvelle("ZOK", 13, 0, 3, 0);
  TBilanConversion avec, sans;
  (void)TraiterApresLectureBase(contexte, 0, v13, 0, {}, false, &avec);
  (void)TraiterApresLectureBase(contexte, 0, v13, 0, TOptionsOuvertureBase{.SansConversionPrecisions = true}, false,
                                &sans);
  EXPECT_EQ(convEssaiCompte(avec, EtapeConv::ConvertirPrecisions), 1u);
  EXPECT_EQ(convEssaiCompte(sans, EtapeConv::ConvertirPrecisions), 0u);
  EXPECT_EQ(avec.Etapes.size(), sans.Etapes.size() + 1);

  EXPECT_FALSE(ConversionBavarde(contexte, 0));
  DefinirConversionBavarde(contexte, 0, true);
  EXPECT_TRUE(ConversionBavarde(contexte, 0));
  EXPECT_FALSE(ConversionBavarde(contexte, 1));
  struct TNiveaux : IEtapesConversion {
    std::vector<std::pair<EtapeConv, TOptionsEtapeConversion>> Vus;
    bool Executer(EtapeConv e, const TOptionsEtapeConversion& o) override {
      Vus.emplace_back(e, o);
      return false;
    }
  } niveaux;
  InstallerEtapesConversion(contexte, 0, &niveaux);
  Version(10, 0, 5, 1);
  (void)Charger();
  for (const auto& [e, o] : niveaux.Vus) {
    SCOPED_TRACE(std::string(NomEtapeConversion(e)));
    EXPECT_EQ(o.NiveauControle, 9);
    // The rows that say "not verbose" stay quiet under the flag.
    EXPECT_EQ(o.Bavard, e != EtapeConv::CorrigerServicesPrevisionnels && e != EtapeConv::VerifierEtatCoursSubstitut);
  }
  InstallerEtapesConversion(contexte, 0, &etapes);
}

// Old AHE codes: a kind alone takes the new code and labels; beside a kind of the new code
// its teachers' hours move there (added to hours a teacher has of it) and it goes; a kind from
// GEP is left.
TEST_F(ConversionBases, AHECodesTakeTheirNewCodeOrMoveTheirHours) {
  Version(13, 0, 2, 0);
  const std::uint32_t seul = AHE("052", "REUSSITE");
  const std::uint32_t gep = AHE("053", "GEP", 1);
  ASSERT_NE(Charger().Etapes.size(), 0u);
  EXPECT_EQ(TextesAHE(seul), (std::vector<std::string>{"2412", "RES.R", "RES. REUSSITE"}));
  EXPECT_EQ(TextesAHE(gep), (std::vector<std::string>{"053", "GEP", ""}));

  // Now "2412"/"RES.R" exists: the next old kind of the range gives its hours to it.
  const std::uint32_t p1 = AjouterNombre(GenreTableProfesseur, 1), p2 = AjouterNombre(GenreTableProfesseur, 2);
  const std::uint32_t ancienne = AHE("050", "ANCIEN");
  (void)Heures(p1, ancienne, 1.0 / 24);
  (void)Heures(p2, ancienne, 2.0 / 24);
  const std::uint32_t deja = Heures(p2, seul, 3.0 / 24);
  (void)Charger();
  EXPECT_FALSE(TAHE::Existe(base, ancienne));
  ASSERT_TRUE(TRelationProfAHE::Chercher(base, seul, p1));
  ASSERT_EQ(TRelationProfAHE::DAHE(base, seul).size(), 2u);
  TypeRelationProfAHE h;
  ASSERT_TRUE(TRelationProfAHE::LireArticle(base, deja, h));
  EXPECT_DOUBLE_EQ(h.DureeAHE, 5.0 / 24);
  EXPECT_TRUE(TRelationProfAHE::DAHE(base, ancienne).empty());
}

// GEP divisions of the same grouping fields whose names differ by trailing blanks become one
// named without them: the first in index order when none is used, the used one otherwise.
// GEP groups whose names differ by a leading blank stay two.
TEST_F(ConversionBases, GEPDivisionsMergeOnTrailingBlanksGroupsKeepLeadingOnes) {
  Version(12, 0, 7, 0);
  (void)Division("6A");
  (void)Division("6A  ");
  (void)Division("6A", true);  // a part: another grouping field
  (void)Division("5B");
  DefinirConversionBavarde(contexte, 0, true);
  std::vector<std::string> messages;
  DialoguesDonnees(contexte).AfficherMessage = [&](const std::string& texte, std::uint8_t, std::uint8_t) {
    messages.push_back(texte);
    return 1;
  };
  (void)Charger();
  DialoguesDonnees(contexte) = {};
  EXPECT_EQ(NomsDivisions(), (std::vector<std::string>{"5B", "6A", "6A"}));
  EXPECT_NE(std::find(messages.begin(), messages.end(), "1 divisions gep ont été supprimées"), messages.end());

  const std::uint32_t g1 = GroupeGEP(" G1"), g2 = GroupeGEP("G1");
  (void)Charger();
  EXPECT_TRUE(ExisteGroupeGEP(base, g1));
  EXPECT_TRUE(ExisteGroupeGEP(base, g2));
  EXPECT_EQ(NomGroupeGEP(base, g1), " G1");
}

// GEP groups whose names differ by trailing blanks become one: the students of the others
// are linked to the survivor (once), the others go and the survivor is named without blanks.
TEST_F(ConversionBases, GEPGroupsMergeOnTrailingBlanksWithTheirStudents) {
  TFauxServicesGroupesGEP services;
  InstallerServicesGroupesGEP(contexte, 0, &services);
  Version(12, 0, 7, 0);
  const auto eleve = [&](std::string_view nom) {
    TypeEleveGEP e = TEleveGEP::InitialiserArticle(base);
    EcrireTexteCourt(&e.Nom, LargeurNomEleveGEP, nom);
    return Ajouter(GenreEleveGEP, &e);
  };
  const std::uint32_t g1 = GroupeGEP("G1"), g2 = GroupeGEP("G1 ");
  const std::uint32_t a = eleve("A"), b = eleve("B");
  ASSERT_TRUE(TRelationGroupeEleveGEP::Creer(base, a, g1));
  ASSERT_TRUE(TRelationGroupeEleveGEP::Creer(base, a, g2));
  ASSERT_TRUE(TRelationGroupeEleveGEP::Creer(base, b, g2));
  (void)Charger();
  InstallerServicesGroupesGEP(contexte, 0, nullptr);
  ASSERT_TRUE(ExisteGroupeGEP(base, g1));
  EXPECT_FALSE(ExisteGroupeGEP(base, g2));
  EXPECT_EQ(NomGroupeGEP(base, g1), "G1");
  EXPECT_EQ(TRelationGroupeEleveGEP::ListerDeGroupeGEP(base, g1).size(), 2u);
  EXPECT_TRUE(TRelationGroupeEleveGEP::ChercherParCle(base, b, g1));
}

// The division a class uses survives its family and the class takes its name without the
// blanks; GEP subjects whose codes differ by a leading blank are merged, their MEF links going
// to the survivor.
TEST_F(ConversionBases, UsedDivisionSurvivesAndSubjectsMergeOnLeadingBlanks) {
  Version(12, 0, 7, 0);
  const std::uint32_t premiere = Division("4C");
  const std::uint32_t utilisee = Division("4C ");
  TypeClasse c{};
  EcrireTexteCourt(&c.Nom, 16, "4EME C");
  c.DivisionGEP = utilisee;
  EcrireTexteCourt(&c.NomDivisionGEP, 16, "4C ");
  const std::uint32_t classe = Ajouter(GenreTableClasse, &c);
  const auto matiere = [&](std::string_view code, std::string_view matricule) {
    TypeMatiereGEP m = TMatiereGEP::InitialiserArticle(base);
    EcrireTexteCourt(&m.Code, LargeurCodeMatiereGEP, code);
    EcrireTexteCourt(&m.Matricule, LargeurMatriculeMatiereGEP, matricule);
    return Ajouter(GenreMatiereGEP, &m);
  };
  const std::uint32_t m1 = matiere(" MATH", "001"), m2 = matiere("MATH", "002");
  (void)Charger();
  EXPECT_FALSE(TDivisionGEP::Existe(base, premiere));
  EXPECT_EQ(TDivisionGEP::GetNom(base, utilisee), "4C");
  EXPECT_EQ(TAccesClasses::TexteNomDivisionGEP(base, classe), "4C");
  EXPECT_EQ(TMatiereGEP::Existe(base, m1) + TMatiereGEP::Existe(base, m2), 1);
  const std::uint32_t reste = TMatiereGEP::Existe(base, m1) ? m1 : m2;
  EXPECT_EQ(TMatiereGEP::GetCode(base, reste), "MATH");
}

// A fault half-way through the load's run leaves the base byte for byte as it was read, with
// its modified mark, and goes up to the after-load hook; the failure is reported.
TEST_F(ConversionBases, AFaultHalfWayLeavesTheBaseAsRead) {
  Version(12, 0, 7, 0);
  (void)AHE("052", "REUSSITE");
  (void)Division("6A");
  (void)Division("6A  ");
  // The alternation of empty name, with weeks: its record is written straight.
  TypeAlternance sansNom = TAlternance::Initialiser();
  sansNom.DomaineAlternance = TypeDomaineHebdomadaire::AnneeEntiere();
  const std::uint32_t vide = TAlternance::NumeroVide(base) != 0 ? TAlternance::NumeroVide(base)
                                                                : Ajouter(GenreAlternance, &sansNom);
  ASSERT_TRUE(TypeQo::Modifier(TAlternance::Table(base)->Curseur(), vide, &sansNom));
  ASSERT_EQ(base->EcrireFichiers(nullptr), nullptr);
  const std::vector<std::uint8_t> avant = InstantaneGenres(base);
  const bool modifiee = base->GetModifiee();
  // The clean-ups and the AHE codes have written when the volatile children's step raises.
  etapes.Echec = EtapeConv::CoursFilsVolatiles;
  EXPECT_THROW(ConvertirBaseAncienne(contexte, 0), std::runtime_error);
  EXPECT_EQ(InstantaneGenres(base), avant);
  EXPECT_EQ(base->GetModifiee(), modifiee);
  // Without the fault the same run changes the base.
  EXPECT_FALSE(TAlternance::Semaines(base, vide).EstVide());
  etapes.Echec.reset();
  (void)Charger();
  EXPECT_NE(InstantaneGenres(base), avant);
  EXPECT_TRUE(TAlternance::Semaines(base, vide).EstVide());
}

// On a base opened for consultation the load's run writes through the read-only guard, in
// memory only; outside the run the guard refuses as before.
TEST_F(ConversionBases, AConsultationBaseIsConvertedInMemory) {
  Version(13, 0, 2, 0);
  const std::uint32_t ahe = AHE("052", "REUSSITE");
  ASSERT_EQ(base->EcrireFichiers(nullptr), nullptr);
  ASSERT_FALSE(base->GetModifiee());
  base->DefinirModeOuverture(GOF_LectureSeule);
  EXPECT_FALSE(TAHE::Supprimer(base, ahe));
  (void)Charger();
  EXPECT_EQ(TextesAHE(ahe).front(), "2412");
  EXPECT_FALSE(base->GetModifiee());
  EXPECT_FALSE(base->ConversionChargementEnCours());
  EXPECT_FALSE(TAHE::Supprimer(base, ahe));
  base->DefinirModeOuverture(GOF_LectureEcriture);
}

}  // namespace brevanor::test
