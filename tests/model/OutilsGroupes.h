#pragma once
// Groups on a product base with courses, classes (the class kind), class parts and the class
// services faked: the group services (contracts, GEP divisions, levels, GEP groups) and the
// facade steps the group orders ask (a relation's weeks, the resource change of courses) as
// fakes that write into the relation table, so that a rollback shows; levels, GEP groups,
// contracts and GEP divisions as test kinds (a number each) until their kinds come.
#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/services/Qo.h"
#include "model/FauxEmploiDuTemps.h"
#include "model/OutilsClasses.h"
#include "model/courses/Classes.h"
#include "model/orders/TableGenre.h"
#include "model/reference/classparts/Groupes.h"
#include "model/reference/classparts/GroupesGEP.h"
#include "model/reference/classparts/RelationGroupeComposante.h"

namespace brevanor::test {

class TFauxServicesGroupes : public IServicesGroupes {
 public:
  bool STSWEB = false, Prive = false;
  std::map<std::string, std::uint32_t> Contrats;             // code -> contract
  std::map<std::uint32_t, std::uint32_t> ContratsDivisions;  // GEP division -> contract
  std::map<std::uint32_t, std::string> NomsGEP;              // GEP group -> name
  std::map<std::string, std::uint32_t> NiveauxDeNoms;        // group name -> level
  bool BaseIssueDeSTSWEB() override { return STSWEB; }
  bool EtablissementPrincipalPrive() override { return Prive; }
  std::uint32_t ContratDeCode(std::string_view code) override {
    const auto it = Contrats.find(std::string(code));
    return it != Contrats.end() ? it->second : 0;
  }
  bool DivisionGEPExiste(std::uint32_t division) override { return ContratsDivisions.count(division) != 0; }
  std::uint32_t ContratDeDivisionGEP(std::uint32_t division) override {
    const auto it = ContratsDivisions.find(division);
    return it != ContratsDivisions.end() ? it->second : 0;
  }
  std::string NomGroupeGEP(std::uint32_t groupeGEP) override {
    const auto it = NomsGEP.find(groupeGEP);
    return it != NomsGEP.end() ? it->second : std::string();
  }
  std::uint32_t NiveauDeNom(std::string_view nom) override {
    const auto it = NiveauxDeNoms.find(std::string(nom));
    return it != NiveauxDeNoms.end() ? it->second : 0;
  }
  std::string LibelleNiveau(std::uint32_t niveau) override { return niveau != 0 ? "N" + std::to_string(niveau) : ""; }
};

// The facade steps of the group orders, written straight into the relation table in a mode
// that writes: an emptied relation is deleted, a resource change moves the relations of the
// absorbed group to the kept one. Refuses the relations and courses listed (after writing,
// when asked, so that only a rollback puts things back).
class TFausseFacadeGroupes : public TFausseFacadeEdt {
 public:
  TNetBase* Base = nullptr;
  std::set<std::uint32_t> RelationsRefusees, CoursRefuses;
  bool EcrireAvantRefus = false;
  std::vector<std::uint8_t> Modes;

  TypeEnsembleRaisonsRefus DomaineRelationCoursRessource(std::uint8_t mode, std::uint32_t relation,
                                                            const TypeDomaineHebdomadaire&) override {
    Modes.push_back(mode);
    const bool refusee = RelationsRefusees.count(relation) != 0;
    if (refusee && !EcrireAvantRefus) return 1u << 5;
    TNetGenre* t = TRelationCoursRessource::Table(Base);
    if (mode != 1 && t->AllerA(relation)) Liberer(t->SupprimerArticleCourant());
    return refusee ? 1u << 5 : 0u;
  }
  bool ModifierRessourcesCours(const std::vector<std::uint32_t>& cours, std::uint8_t genre,
                               const std::vector<std::uint32_t>& retirer, const std::vector<std::uint32_t>& ajouter,
                               const TypeDomaineHebdomadaire&, TypeRefusMultiple& refus) override {
    CoursChanges = cours;
    bool refuse = false;
    for (std::uint32_t c : cours) refuse = refuse || CoursRefuses.count(c) != 0;
    if (refuse && !EcrireAvantRefus) {
      refus.push_back({5, 1});
      return true;
    }
    TNetGenre* t = TRelationCoursRessource::Table(Base);
    for (std::uint32_t c : cours)
      for (std::uint32_t r : TRelationCoursRessource::RelationsDuCoursPourRessource(Base, c, genre, retirer.front())) {
        TypeRelationCoursRessource a;
        if (!TypeQo::LireArticle(t->Curseur(), r, &a)) continue;
        a.Ressource = ajouter.front();
        Liberer(t->Modifier(r, &a));
      }
    if (refuse) refus.push_back({5, 1});
    return true;
  }
  std::vector<std::uint32_t> CoursChanges;
};

// "NIVEAU", "GROUPEGEP", "CONTRAT", "DIVISIONGEP": a number each, until their kinds come.
inline constexpr std::array outilsGroupesChamps{
    ChampEntier("Ident", offsetof(TypeNombreEssai, Ident), 0),
    ChampEntier("Valeur", offsetof(TypeNombreEssai, Valeur), 4),
};
constexpr TGenreTable OutilsGroupesGenre(const char* nom, const char* classe, std::uint32_t module) {
  return TGenreTable{.Nom = nom, .ClasseTable = classe, .Module = module, .TailleMemoire = sizeof(TypeNombreEssai),
                     .TailleReseau = 8, .Champs = outilsGroupesChamps};
}
// The GEP divisions: a number, then the name, head count and establishment the class orders
// read by their names.
struct TypeDivisionGEPEssai {
  std::int32_t Position = 0;
  std::uint32_t Ident = 0;
  std::uint32_t Valeur = 0;
  TTexteCourt<16> Nom;
  std::uint32_t Effectif = 0;
  std::uint32_t Etablissement = 0;
};
inline constexpr std::array outilsDivisionsChamps{
    ChampEntier("Ident", offsetof(TypeDivisionGEPEssai, Ident), 0),
    ChampEntier("Valeur", offsetof(TypeDivisionGEPEssai, Valeur), 4),
    ChampTexte("Nom", offsetof(TypeDivisionGEPEssai, Nom), 8, 16),
    ChampEntier("Effectif", offsetof(TypeDivisionGEPEssai, Effectif), 25),
    ChampEntier("Etablissement", offsetof(TypeDivisionGEPEssai, Etablissement), 29),
};
inline constinit const TGenreTable GenresReferencesGroupesEssai[] = {
    OutilsGroupesGenre("NIVEAU", "TNetNiveauEssai", 951),
    OutilsGroupesGenre("GROUPEGEP", "TNetGroupeGEPEssai", 952),
    OutilsGroupesGenre("CONTRAT", "TNetContratEssai", 953),
    TGenreTable{.Nom = "DIVISIONGEP", .ClasseTable = "TNetDivisionGEPEssai", .Module = 954,
                .TailleMemoire = sizeof(TypeDivisionGEPEssai), .TailleReseau = 33, .Champs = outilsDivisionsChamps},
};
enum : std::uint8_t { GroupesNiveau = 0, GroupesGEP = 1, GroupesContrat = 2, GroupesDivision = 3 };

class BaseGroupesEssai : public BaseClassesEssai {
 protected:
  void SetUp() override {
    for (const TGenreTable& g : GenresReferencesGroupesEssai)
      if (GenreParNom(g.Nom) == nullptr) {
        ASSERT_TRUE(EnregistrerGenre(g)) << DefautDeclaration(g);
      }
    BaseClassesEssai::SetUp();
    InstallerServicesGroupes(contexte, 0, &groupes);
    facade.Base = base;
    ServicesEmploiDuTemps(contexte, 0).Facade = &facade;
  }
  void TearDown() override {
    ServicesEmploiDuTemps(contexte, 0).Facade = nullptr;
    InstallerServicesGroupes(contexte, 0, nullptr);
    BaseClassesEssai::TearDown();
  }
  std::uint32_t Reference(std::uint8_t genre) { return AjouterNombre(GenresReferencesGroupesEssai[genre], 1); }
  // A GEP group of the GEP-group kind, of that name.
  static TypeGroupeGEP GroupeGEPNomme(std::string_view nom) {
    TypeGroupeGEP g;
    EcrireTexteCourt(&g.Nom, 16, nom);
    return g;
  }
  std::uint32_t GroupeGEP(std::string_view nom) {
    const TypeGroupeGEP g = GroupeGEPNomme(nom);
    return Ajouter(GenreGroupeGEP, &g);
  }
  // A group of that name (the defaults otherwise).
  std::uint32_t Groupe(std::string_view nom) {
    TypeGroupe g;
    TAccesGroupes::InitialiserArticle(base, g);
    EcrireTexteCourt(&g.Nom, LongueurNomGroupe, nom);
    const std::uint32_t n = Ajouter(GenreTableGroupe, &g);
    classes.AjouterGroupe(n);
    return n;
  }
  // A class of the class kind with its GEP division and establishment.
  std::uint32_t Classe(std::string_view nom, std::uint32_t division = 0, std::uint32_t etablissement = 0) {
    TypeClasse c;
    TAccesClasses::InitialiserArticle(base, c);
    EcrireTexteCourt(&c.Nom, LongueurNomClasse, nom);
    c.DivisionGEP = division;
    c.Etablissement = etablissement;
    const std::uint32_t n = Ajouter(GenreTableClasse, &c);
    classes.AjouterClasse(n);
    return n;
  }
  void Composante(std::uint32_t groupe, std::uint8_t genre, std::uint32_t composante) {
    TypeRelationGroupeComposante r;
    r.Groupe = groupe;
    r.Composante = composante;
    r.GenreComposante = genre;
    ASSERT_NE(Ajouter(GenreRelationGroupeComposante, &r), 0u);
  }
  TypeGroupe LireGroupe(std::uint32_t n) const {
    TypeGroupe g;
    EXPECT_TRUE(TAccesGroupes::LireArticle(base, n, g)) << n;
    return g;
  }

  TFauxServicesGroupes groupes;
  TFausseFacadeGroupes facade;
};

}  // namespace brevanor::test
