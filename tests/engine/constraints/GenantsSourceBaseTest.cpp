// What the engine's source of a base hands the engine: the courses in the way gathered over it
// are those a source of the same base seen only through the engine's interface gives, for every
// course of a placed school in every state a course in the way can be in; and what it keeps
// between reads answers as the model's reads of the base after each write, whatever table it
// changed, and after a rollback.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "common/ReglagesTemporaires.h"
#include "core/services/Qo.h"
#include "engine/OutilsBaseProduit.h"
#include "engine/OutilsMoteurSurBase.h"
#include "engine/OutilsEcoleOrdres.h"
#include "engine/OutilsSourceRelais.h"
#include "engine/constraints/ContexteEvaluation.h"
#include "engine/constraints/JeuDeContraintesCours.h"
#include "engine/constraints/MoteurBase.h"
#include "engine/constraints/OccupationRessources.h"
#include "engine/constraints/SourceCoursBase.h"
#include "engine/constraints/ValeursPlaces.h"
#include "engine/search/PiloteCalcul.h"
#include "model/courses/Classes.h"
#include "model/courses/Cours.h"
#include "model/courses/Professeurs.h"
#include "model/courses/Ressources.h"
#include "model/people/Salles.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "netbase/NetBaseZoK.h"
#include "netbase/Transactions.h"

namespace brevanor {
namespace {

// A rule of the resources that notes each list of courses in the way it is given and, for each
// one applied, the relation and course the context holds.
class TGenantsNotesEssai : public TContrainteIndirecteCours {
 public:
  TGenantsNotesEssai() : TContrainteIndirecteCours(TypeDiagnostics::De({DiagOccupe}), DiagOccupe, nullptr) {}
  void AppliquerCoursGenants(std::span<const std::uint32_t> genants, TValeursPlaces& valeurs,
                             TMotSemaines semaines) override {
    Listes.emplace_back(genants.begin(), genants.end());
    TContrainteIndirecteCours::AppliquerCoursGenants(genants, valeurs, semaines);
  }
  void Appliquer(TValeursPlaces&, TMotSemaines) override {
    const TContexteContraintesCours& ctx = *ContexteCours();
    Relations.push_back(ctx.RelationGenante());
    Cours.push_back(ctx.CoursGenant());
  }
  std::vector<std::vector<std::uint32_t>> Listes;
  std::vector<TRelationMoteur> Relations;
  std::vector<TCoursMoteur> Cours;
};

struct TJeuNoteEssai {
  TJeuNoteEssai(const TParametresGrilleMoteur& p, ISourceCours& source, bool parSemaine)
      : Jeu(p, source, Etat, parSemaine, TypeDiagnostics{}) {
    std::vector<std::unique_ptr<TContrainte>> regles;
    auto r = std::make_unique<TGenantsNotesEssai>();
    Notes = r.get();
    regles.push_back(std::move(r));
    Jeu.AjouterGroupe(3, std::move(regles));
  }
  TEtatEvaluation Etat;
  TJeuDeContraintesCours Jeu;
  TGenantsNotesEssai* Notes = nullptr;
};

class SourceCoursBaseEssai : public essai::TMoteurSurBaseEssai {
 protected:
  void Ecole(const essai::TDescriptionEcole& d) {
    ASSERT_TRUE(essai::ConstruireEcoleParOrdres(base, d, ecole)) << ecole.Erreur;
  }

  // The base's source and a relay of it that reads each relation again at every ask.
  struct TSourcesComparees {
    explicit TSourcesComparees(TNetBase* b) : Base(b), Relue(Base, false) {}
    TSourceCoursBase Base;
    essai::TSourceRelaisEssai Relue;
  };
  // The small school with fathers, placed, its grid's parameters and the two sources over it.
  void EcolePlaceeAvecPeres(TParametresGrilleMoteur& lus) {
    essai::TDescriptionEcole d = essai::DescriptionPetiteEcole();
    d.PourcentPeres = 25;
    Ecole(d);
    ExtraireTousLesCours(contexte, 0);
    LancerPlacementAutomatique(contexte, 0, nullptr, 0);
    ASSERT_TRUE(LireParametresMoteur(contexte, 0, lus));
    sources = std::make_unique<TSourcesComparees>(base);
  }
  TParametresGrilleMoteur parametres;
  std::unique_ptr<TSourcesComparees> sources;

  // The comparison made on the school as built; after a relation was given another resource of
  // its kind and other weeks and another deleted; inside a transaction that changes a third's
  // weeks; after its rollback.
  template <class F>
  void ComparerAuFilDesRelations(F&& comparer) {
    comparer("built");
    const char* relations = GenreRelationCoursRessource.Nom;
    const std::vector<std::uint32_t> r0 = TRelationCoursRessource::RelationsDuCours(base, ecole.Cours[1]),
                                     r1 = TRelationCoursRessource::RelationsDuCours(base, ecole.Cours[6]);
    ASSERT_FALSE(r0.empty());
    ASSERT_GE(r1.size(), 2u);
    TypeRelationCoursRessource autre;
    ASSERT_TRUE(TypeQo::LireArticle(Table(relations), r1[0], &autre));
    Reecrire<TypeRelationCoursRessource>(relations, r0[0], [&](TypeRelationCoursRessource& r) {
      r.GenreRessource = autre.GenreRessource;
      r.Ressource = autre.Ressource;
      r.DomaineRelation = DomaineDe(MotSemaine(3) | MotSemaine(4));
    });
    ASSERT_TRUE(TypeQo::Supprimer(Table(relations), r1[1]));
    comparer("relations changed");
    {
      TTransactionGardee transaction(base->DebuterTransaction(false));
      Reecrire<TypeRelationCoursRessource>(relations, r1[0], [&](TypeRelationCoursRessource& r) {
        r.DomaineRelation = DomaineDe(MotSemaine(30));
      });
      comparer("in the transaction");
      transaction.Annuler();
    }
    comparer("rolled back");
  }

  void EcrireEtat(std::uint32_t cours, std::uint8_t etat) {
    Reecrire<TypeCours>(GenreCours.Nom, cours, [&](TypeCours& c) { c.Etat = etat; });
  }
  // Every teacher's and room's count, a number no resource has, and numbers beyond the kept
  // table's reach, against the model's.
  void ComparerSimultanes(TSourceCoursBase& source, const std::string& etape) {
    for (const std::uint8_t genre : {GenreMoteurProfesseur, GenreMoteurSalle}) {
      std::vector<std::uint32_t> numeros = genre == GenreMoteurSalle ? ecole.Salles : ecole.Professeurs;
      numeros.insert(numeros.end(), ecole.GroupesDeSalles.begin(), ecole.GroupesDeSalles.end());
      for (const std::uint32_t n : {0u, 999u, 1u << 22, (1u << 22) + 3}) numeros.push_back(n);
      for (const std::uint32_t n : numeros)
        EXPECT_EQ(source.NombreSimultane(genre, n),
                  std::max<std::uint32_t>(NombreSimultaneRessource(base, genre, n), 1))
            << etape << ": kind " << int{genre} << " number " << n;
    }
    for (const std::uint32_t c : ecole.Classes) EXPECT_EQ(source.NombreSimultane(GenreMoteurClasse, c), 1u) << etape;
  }

};

// Every course evaluated, yearly and week by week, alone and with the next course ignored, in
// a school where courses in the way are placed, not placed or failed, where a father and one of
// its children are not placed (its other children evaluated over their potential weeks, where
// their siblings hinder them placed or not), and where a course was deleted with its relations
// left: the lists of relations, and the relation and course of each one applied, are those of
// the source seen through the interface alone.
TEST_F(SourceCoursBaseEssai, LesGenantsSontCeuxDeLaSourceVueParSonInterface) {
  ASSERT_NO_FATAL_FAILURE(EcolePlaceeAvecPeres(parametres));
  ASSERT_GE(ecole.Peres.size(), 2u);
  ASSERT_GE(ecole.Cours.size(), 12u);
  // A father and its first child not placed, a course failed, two courses not placed.
  const std::uint32_t pere = ecole.Peres[0];
  const std::vector<std::uint32_t> fils = TCours::GetCoursFils(base, pere);
  ASSERT_GE(fils.size(), 2u);
  EcrireEtat(pere, EtatNonPlace);
  EcrireEtat(fils[0], EtatNonPlace);
  // Its relations given its sibling's resources over the whole year, so that it is in its way.
  void* relations = *base->CelluleTable(GenreRelationCoursRessource.Nom);
  const std::vector<std::uint32_t> siennes = TRelationCoursRessource::RelationsDuCours(base, fils[0]),
                                   soeur = TRelationCoursRessource::RelationsDuCours(base, fils[1]);
  ASSERT_FALSE(soeur.empty());
  for (std::size_t i = 0; i < siennes.size(); ++i) {
    TypeRelationCoursRessource rel, autre;
    ASSERT_TRUE(TypeQo::LireArticle(relations, siennes[i], &rel));
    ASSERT_TRUE(TypeQo::LireArticle(relations, soeur[i % soeur.size()], &autre));
    rel.GenreRessource = autre.GenreRessource;
    rel.Ressource = autre.Ressource;
    rel.DomaineRelation = DomaineDe(MotAnnee);
    ASSERT_TRUE(TypeQo::Modifier(relations, siennes[i], &rel));
  }
  EcrireEtat(ecole.Cours[3], EtatEnEchec);
  EcrireEtat(ecole.Cours[5], EtatNonPlace);
  EcrireEtat(ecole.Cours[8], EtatNonPlace);
  // A course record deleted alone: its relations name a missing course.
  const std::uint32_t supprime = ecole.Cours[10];
  ASSERT_TRUE(TypeQo::Supprimer(Table(GenreCours.Nom), supprime));

  TSourceCoursBase source(base);
  essai::TSourceRelaisEssai relais(source);
  std::size_t appliques = 0, nonPlacesRetenus = 0;
  for (const bool parSemaine : {false, true}) {
    TJeuNoteEssai direct(parametres, source, parSemaine), vu(parametres, relais, parSemaine);
    for (std::size_t i = 0; i < ecole.Cours.size(); ++i) {
      const std::uint32_t cours = ecole.Cours[i];
      if (cours == supprime) continue;
      const std::uint32_t ignore = ecole.Cours[(i + 1) % ecole.Cours.size()];
      for (const std::uint32_t coursIgnore : {0u, ignore}) {
        for (TJeuNoteEssai* j : {&direct, &vu}) {
          j->Notes->Listes.clear();
          j->Notes->Relations.clear();
          j->Notes->Cours.clear();
          TValeursPlaces valeurs{j->Etat, parametres.Dimensions};
          j->Jeu.RemplirValeursPlaces(cours, MotAnnee, 1, false, {}, valeurs, coursIgnore, MotAnnee);
        }
        const std::string ou = "course " + std::to_string(cours) + " ignoring " + std::to_string(coursIgnore) +
                               (parSemaine ? " by week" : " yearly");
        EXPECT_EQ(direct.Notes->Listes, vu.Notes->Listes) << ou;
        EXPECT_EQ(direct.Notes->Relations, vu.Notes->Relations) << ou;
        EXPECT_EQ(direct.Notes->Cours, vu.Notes->Cours) << ou;
        appliques += vu.Notes->Cours.size();
        for (const TCoursMoteur& h : vu.Notes->Cours) {
          EXPECT_NE(h.Numero, cours) << ou;
          EXPECT_NE(h.Numero, supprime) << ou;
          if (h.Etat == EtatNonPlace || h.Etat == EtatEnEchec) ++nonPlacesRetenus;
        }
      }
    }
  }
  // The school exercises the gathering: courses in the way applied, among them siblings not
  // placed over the potential weeks of a child.
  EXPECT_GT(appliques, 100u);
  EXPECT_GT(nonPlacesRetenus, 0u);
}

// The cousins of every course and of every resource, walked through the base's source (whose
// resources' relations come with the readings it keeps) and through one that reads each
// relation again at every walk, for both status sets, with and without the room groups, the
// callback stopping the walk at its first, third or no cousin: the same cousins in the same
// order and the same answers; again after relations were given other resources and weeks and
// one deleted, inside a transaction and after its rollback.
TEST_F(SourceCoursBaseEssai, LesCousinsSontCeuxDesRelationsLuesAChaqueParcours) {
  ASSERT_NO_FATAL_FAILURE(EcolePlaceeAvecPeres(parametres));
  TSourceCoursBase& source = sources->Base;
  essai::TSourceRelaisEssai& relue = sources->Relue;
  using TVu = std::tuple<std::uint8_t, std::uint32_t, std::uint32_t, std::uint32_t, TMotSemaines>;
  const std::vector<std::pair<std::uint8_t, std::uint32_t>> ressources = essai::RessourcesMoteur(ecole);
  std::size_t vus = 0;
  const auto comparer = [&](const std::string& etape) {
    for (const std::uint8_t statuts : {StatutsEnseignement, StatutsParSemaine})
      for (const bool groupes : {false, true})
        for (const std::size_t arret : {std::size_t{0}, std::size_t{1}, std::size_t{3}}) {
          // Each walk's cousins and answer, through the source given.
          const auto marche = [&](ISourceCours& s, auto&& parcours) {
            std::vector<TVu> liste;
            const bool arrete = parcours(s, [&](const TCousin& c) {
              liste.emplace_back(c.Genre, c.Ressource, c.Relation, c.Cours, c.Semaines);
              return arret != 0 && liste.size() == arret;
            });
            return std::pair(arrete, liste);
          };
          const std::string ou = etape + ", statuses " + std::to_string(statuts) + (groupes ? ", room groups" : "") +
                                 ", stop " + std::to_string(arret);
          for (const std::uint32_t cours : ecole.Cours) {
            const auto duCours = [&](ISourceCours& s, auto&& f) {
              return ParcourirCousinsDuCours(s, cours, MotAnnee, statuts, groupes, f);
            };
            const auto attendu = marche(relue, duCours);
            EXPECT_EQ(marche(source, duCours), attendu) << ou << ", course " << cours;
            vus += attendu.second.size();
          }
          for (const auto& [genre, numero] : ressources) {
            const auto deRessource = [&](ISourceCours& s, auto&& f) {
              return ParcourirCousins(s, genre, numero, statuts, MotSemaine(3) | MotSemaine(30), ecole.Cours[0], groupes, f);
            };
            const auto attendu = marche(relue, deRessource);
            EXPECT_EQ(marche(source, deRessource), attendu) << ou << ", kind " << int{genre} << " number " << numero;
            vus += attendu.second.size();
          }
        }
  };
  ASSERT_NO_FATAL_FAILURE(ComparerAuFilDesRelations(comparer));
  EXPECT_GT(vus, 1000u);
}

// The load of every resource of the school (a class with its parts, a group with its
// components, a room with its room group, the others with the resources sharing their
// timetable), of all courses and of the placed ones alone, over the year and over two weeks,
// through the base's source (whose resources' relations come with the readings it keeps) and
// through one that reads each relation again at every ask: the same fractions, as the
// relations change.
TEST_F(SourceCoursBaseEssai, LesChargesSontCellesDesRelationsLuesAChaqueFois) {
  ASSERT_NO_FATAL_FAILURE(EcolePlaceeAvecPeres(parametres));
  TSourceCoursBase& source = sources->Base;
  essai::TSourceRelaisEssai& relue = sources->Relue;
  std::vector<std::pair<std::uint8_t, std::uint32_t>> ressources = essai::RessourcesMoteur(ecole);
  for (const std::uint32_t n : ecole.Groupes) ressources.emplace_back(GenreMoteurGroupe, n);
  std::size_t chargees = 0;
  const auto comparer = [&](const std::string& etape) {
    for (const auto& [genre, numero] : ressources)
      for (const bool placesSeules : {false, true})
        for (const TMotSemaines semaines : {MotAnnee, MotSemaine(3) | MotSemaine(30)}) {
          const TypeFraction attendue = ChargeRessource(relue, semaines, genre, numero, placesSeules);
          EXPECT_EQ(ChargeRessource(source, semaines, genre, numero, placesSeules), attendue)
              << etape << ", kind " << int{genre} << " number " << numero << (placesSeules ? ", placed only" : "");
          if (attendue.Numerateur != 0) ++chargees;
        }
  };
  ASSERT_NO_FATAL_FAILURE(ComparerAuFilDesRelations(comparer));
  EXPECT_GT(chargees, 100u);
}

// A teacher's and a room's count follow their records: changed, changed in a transaction then
// rolled back, the record deleted; a write of another kind's table changes none.
TEST_F(SourceCoursBaseEssai, LesNombresSimultanesSuiventLesFiches) {
  Ecole(essai::DescriptionPetiteEcole());
  ASSERT_GE(ecole.Professeurs.size(), 3u);
  ASSERT_GE(ecole.Salles.size(), 3u);
  const std::uint32_t prof = ecole.Professeurs[1], salle = ecole.Salles[2];
  TSourceCoursBase source(base);
  ComparerSimultanes(source, "built");
  ComparerSimultanes(source, "read again");

  Reecrire<TypeProfesseur>("PROFESSEUR", prof, [](TypeProfesseur& p) { p.NombreDOccurences = 3; });
  EXPECT_EQ(source.NombreSimultane(GenreMoteurProfesseur, prof), 3u);
  Reecrire<TypeSalle>("SALLE", salle, [](TypeSalle& s) { s.NombreDOccurences = 2; });
  EXPECT_EQ(source.NombreSimultane(GenreMoteurSalle, salle), 2u);
  ComparerSimultanes(source, "counts changed");

  Reecrire<TypeClasse>("CLASSE", ecole.Classes[0], [](TypeClasse&) {});
  ComparerSimultanes(source, "a class written");

  {
    TTransactionGardee transaction(base->DebuterTransaction(false));
    Reecrire<TypeProfesseur>("PROFESSEUR", prof, [](TypeProfesseur& p) { p.NombreDOccurences = 5; });
    Reecrire<TypeSalle>("SALLE", salle, [](TypeSalle& s) { s.NombreDOccurences = 4; });
    EXPECT_EQ(source.NombreSimultane(GenreMoteurProfesseur, prof), 5u);
    EXPECT_EQ(source.NombreSimultane(GenreMoteurSalle, salle), 4u);
    ComparerSimultanes(source, "in the transaction");
    transaction.Annuler();
  }
  EXPECT_EQ(source.NombreSimultane(GenreMoteurProfesseur, prof), 3u);
  EXPECT_EQ(source.NombreSimultane(GenreMoteurSalle, salle), 2u);
  ComparerSimultanes(source, "rolled back");

  ASSERT_TRUE(TypeQo::Supprimer(Table("PROFESSEUR"), prof));
  ASSERT_TRUE(TypeQo::Supprimer(Table("SALLE"), salle));
  EXPECT_EQ(source.NombreSimultane(GenreMoteurProfesseur, prof), 1u);
  EXPECT_EQ(source.NombreSimultane(GenreMoteurSalle, salle), 1u);
  ComparerSimultanes(source, "deleted");
}

}  // namespace
}  // namespace brevanor
