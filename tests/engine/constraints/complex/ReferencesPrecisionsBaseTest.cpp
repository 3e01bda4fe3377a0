// What a product base answers the precisions of complex courses, as the program installs it
// when the base is declared: subjects, rooms' sites and the site setting in the items of a
// resource's courses, course titles, the part-naming settings, and the class parts made for a
// class shared by the groups of a complex course.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <set>
#include <string>

#include "core/services/Qo.h"
#include "engine/OutilsBaseProduit.h"
#include "engine/OutilsEcoleOrdres.h"
#include "model/courses/Classes.h"
#include "model/courses/Cours.h"
#include "model/establishment/LibellesCours.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/people/Salles.h"
#include "model/reference/Matieres.h"
#include "model/reference/Sites.h"
#include "model/reference/classparts/PartiesDeClasse.h"
#include "model/reference/classparts/Partitions.h"
#include "model/settings/ReglagesBase.h"
#include "model/timetable/EmploiDuTemps.h"
#include "model/timetable/precisions/PrecisionsCoursComplexe.h"
#include "model/timetable/precisions/ServicesPrecisions.h"
#include "model/timetable/relations/ElementsDesCours.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "netbase/ContexteApplication.h"

namespace brevanor {
namespace {

const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::AnneeEntiere();

class ReferencesPrecisionsBase : public ::testing::Test {
 protected:
  void SetUp() override {
    std::random_device alea;
    Dossier = std::filesystem::temp_directory_path() / ("references-precisions-" + std::to_string(alea()));
    std::filesystem::create_directories(Dossier);
    base = essai::OuvrirBaseProduitEssai(contexte, Dossier / "ecole.ZOK");
    ASSERT_TRUE(essai::ConstruireEcoleParOrdres(base, essai::DescriptionEcoleSimple(8, 2, 3, 2, 3), ecole))
        << ecole.Erreur;
    facade = TEmploiDuTemps::Instance(contexte, base->GetNumero());
    ASSERT_NE(facade, nullptr);
    references = ServicesPrecisions(contexte, base->GetNumero()).References;
    ASSERT_NE(references, nullptr) << "no references installed with the base";
    cours = ecole.Cours.at(0);
  }
  void TearDown() override {
    std::error_code e;
    std::filesystem::remove_all(Dossier, e);
  }
  TypeInfosBase& Infos() { return *InfosBases(contexte, base->GetNumero()); }
  std::uint32_t Ressource(std::uint8_t genre) {
    const std::vector<std::uint32_t> r = TRelationCoursRessource::RessourcesDuCoursDeGenreSurDomaine(base, cours, genre, annee);
    return r.empty() ? 0 : r.front();
  }

  std::filesystem::path Dossier;
  TContexteApplication contexte{&essai::CreerBaseProduitEssai};
  TNetBase* base = nullptr;
  essai::TEcoleConstruite ecole;
  TEmploiDuTemps* facade = nullptr;
  IReferencesPrecisions* references = nullptr;
  std::uint32_t cours = 0;
};

// The subjects and course titles of the base; a room's site reaches the items of its course,
// and the site setting marks a teacher's sites as its own.
TEST_F(ReferencesPrecisionsBase, MatieresTitresEtSitesDesSalles) {
  const std::uint32_t matiere = ecole.Matieres.at(0);
  EXPECT_EQ(TUtilPrecisions::CodeMatiere(base, matiere, false), TMatiere::GetCode(base, matiere));
  EXPECT_EQ(TUtilPrecisions::LibelleCourtMatiere(base, matiere).size() > 0, !TMatiere::LibelleDe(base, matiere).empty());
  EXPECT_TRUE(TUtilPrecisions::CodeMatiere(base, ecole.Matieres.back() + 1000, true).empty());

  TResultatParCode* r = nullptr;
  EXPECT_EQ(references->LibelleDuCours(cours, annee), "");
  ASSERT_TRUE(CreerLibelleCours(base, "Latin renforcé", &r)) << (r != nullptr ? r->Message() : "");
  Liberer(r);
  const std::uint32_t libelle = TypeQo::ArticleCourant(TableLibelleCours(base)->Curseur());
  const std::uint32_t un[] = {cours};
  (void)ModifierLibelleCours(*facade, un, libelle, annee);
  EXPECT_EQ(references->LibelleDuCours(cours, annee), "Latin renforcé");

  const std::uint32_t salle = Ressource(GenreSalle), professeur = Ressource(GenreProfesseur);
  ASSERT_NE(salle, 0u);
  ASSERT_NE(professeur, 0u);
  ASSERT_TRUE(CreerSite(base, "Annexe", 0, &r)) << (r != nullptr ? r->Message() : "");
  Liberer(r);
  const std::uint32_t site = TypeQo::ArticleCourant(TSite::Table(base)->Curseur());
  ASSERT_TRUE(ModifierSiteSalleNumero(base, salle, site, &r)) << (r != nullptr ? r->Message() : "");
  Liberer(r);
  EXPECT_EQ(references->SiteDeSalle(salle), site);

  TypeElementsDesCours e;
  CollecterElementsDesCours(base, ECSites, cours, professeur, true, e, annee, GenreProfesseur);
  EXPECT_EQ(e.Sites, (TEnsembleNumeros{site}));
  EXPECT_FALSE(e.Specifique);
  ASSERT_TRUE(ReglageReussi(SetModeChangementSite(contexte, Infos(), 1)));
  CollecterElementsDesCours(base, ECSites, cours, professeur, true, e, annee, GenreProfesseur);
  EXPECT_TRUE(e.Specifique);
}

// The names of generated parts follow the part-naming settings: the class name and subject
// code switches, the suffix, and the texts of the special halves, each named as the part of
// the automatic kind whose generation value the generator gives it.
TEST_F(ReferencesPrecisionsBase, NomsDesPartiesSelonLesReglages) {
  const std::uint32_t classe = ecole.Classes.at(0), matiere = ecole.Matieres.at(0);
  const std::string nomClasse = TAccesClasses::GetNom(base, classe), code = TMatiere::GetCode(base, matiere);
  TypeInfosBase& infos = Infos();
  ASSERT_TRUE(ReglageReussi(SetSuffixePartie(contexte, infos, "#")));
  EXPECT_EQ(TUtilPrecisions::NomPartieGeneree(base, classe, static_cast<std::int32_t>(matiere), {}, false),
            nomClasse + code + "#");
  ASSERT_TRUE(ReglageReussi(SetAvecNomClasse(contexte, infos, false)));
  ASSERT_TRUE(ReglageReussi(SetAvecCodeMatiere(contexte, infos, false)));
  EXPECT_EQ(TUtilPrecisions::NomPartieGeneree(base, classe, static_cast<std::int32_t>(matiere), {}, false), "#");

  const TReglagesPartiesGenerees reglages = references->ReglagesParties();
  EXPECT_EQ(reglages.LibellesPredefinis[0], LireChamp<ChampTexteNommage<1>>(infos));  // -1: a numbered half
  EXPECT_EQ(reglages.LibellesPredefinis[1], LireChamp<ChampTexteNommage<3>>(infos));  // -2: boys, value 2
  EXPECT_EQ(reglages.LibellesPredefinis[2], LireChamp<ChampTexteNommage<2>>(infos));  // -3: girls, value 1
  EXPECT_EQ(reglages.LibellePartition1, LireChamp<ChampTexteNommage<6>>(infos));
  EXPECT_EQ(reglages.LibellePartition2, LireChamp<ChampTexteNommage<8>>(infos));
  EXPECT_EQ(reglages.LibellePartieParDefaut, LireChamp<ChampTexteNommage<9>>(infos));
  std::set<std::string> textes(std::begin(reglages.LibellesPredefinis), std::end(reglages.LibellesPredefinis));
  EXPECT_EQ(textes.size(), 3u) << "the three special halves share a text";
}

// A class shared by the two teachers' groups of a complex course: one partition is made in
// the class, one part per group named after its teacher's subject, and each group's choice is
// the part made for it.
TEST_F(ReferencesPrecisionsBase, PartiesCreeesPourUneClassePartagee) {
  for (const std::uint32_t c : ecole.Cours)
    if (TCours::GetParente(base, c) == PC_CoursSimple &&
        !TRelationCoursRessource::RessourcesDuCoursDeGenreSurDomaine(base, c, GenreClasse, annee).empty()) {
      cours = c;
      break;
    }
  const std::uint32_t classe = Ressource(GenreClasse), premier = Ressource(GenreProfesseur);
  ASSERT_NE(classe, 0u) << "no simple course of a class";
  std::uint32_t second = 0;
  for (const std::uint32_t p : ecole.Professeurs)
    if (p != premier && second == 0) second = p;
  ASSERT_EQ(ModifierRessourcesUnCours(*facade, cours, GenreProfesseur, {}, {second}, annee), 0u);
  ASSERT_TRUE(ReglageReussi(SetAvecNomClasse(contexte, Infos(), false)));
  const std::size_t partitionsAvant = TPartition::PartitionsDeClasse(base, classe).size();

  TPrecisionsCoursComplexe p(contexte, base->GetNumero(), cours, nullptr, annee);
  p.Initialiser();
  ASSERT_EQ(p.NombreGroupes(), 2);
  const std::vector<std::uint32_t> relations = p.RelationsDeRessource(GenreClasse, classe);
  ASSERT_EQ(relations.size(), 1u);
  const std::uint32_t relation = relations.front();
  for (std::int32_t i = 0; i < 2; ++i) p.SetPartagee(relation, i, true);
  p.SetMatiereProfesseur(p.Groupe(0).RelationProfesseur, ecole.Matieres.at(0));
  p.SetMatiereProfesseur(p.Groupe(1).RelationProfesseur, ecole.Matieres.at(1));
  references->GenererPartiesDeClasses(p);

  const std::vector<std::uint32_t> partitions = TPartition::PartitionsDeClasse(base, classe);
  ASSERT_EQ(partitions.size(), partitionsAvant + 1);
  std::set<std::uint32_t> choisies;
  for (std::int32_t i = 0; i < 2; ++i) {
    const auto it = p.Groupe(i).PartiesPartagees.find(relation);
    ASSERT_NE(it, p.Groupe(i).PartiesPartagees.end());
    const std::uint32_t partie = it->second;
    ASSERT_TRUE(TAccesPartiesDeClasse::Existe(base, partie)) << partie;
    EXPECT_EQ(TAccesPartiesDeClasse::GetClasse(base, partie), classe);
    EXPECT_EQ(TAccesPartiesDeClasse::GetNomFormate(base, partie, 0).rfind(TMatiere::GetCode(base, ecole.Matieres.at(i)), 0),
              0u)
        << TAccesPartiesDeClasse::GetNomFormate(base, partie, 0);
    choisies.insert(partie);
  }
  EXPECT_EQ(choisies.size(), 2u);
  for (std::int32_t i = 0; i < 2; ++i) EXPECT_TRUE(p.Groupe(i).PartiesCompletes());
}

}  // namespace
}  // namespace brevanor
