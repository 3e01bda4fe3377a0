/*
 * Builds a small school step by step for tests, passing records to the product's creation orders
 * and handing back the number of what was made. The numbers chain: students and partitions need
 * their class first, parts need their partition, and a group needs the numbers of its components.
 * Everything works on the base and the school object inherited from the parent, which also holds
 * the error text. Checks made here are non-fatal expectations, so a failed step is reported and
 * the building goes on.
 */
#pragma once
// The school of the group-filling tests, built through the product's orders: the resource
// precision school, then classes of named students, partitions whose parts carry generation
// rules, and groups made of those parts.
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "model/courses/Classes.h"
#include "model/courses/Eleves.h"
#include "model/establishment/RelationsMatiereEleve.h"
#include "model/people/RelationsRessourceEleve.h"
#include "model/reference/classparts/Groupes.h"
#include "model/reference/classparts/PartiesDeClasse.h"
#include "model/reference/classparts/Partitions.h"
#include "model/reference/classparts/RelationGroupeComposante.h"
#include "ui/coursedialogs/models/EcolePrecisions.h"

namespace brevanor::essai {

class EcoleRemplissage : public EcolePrecisions {
 public:
  std::uint32_t Classe(std::string_view nom) {
    TypeClasse c;
    // Zeroing comes before the initialiser, because the other way round it would wipe the defaults
    // just set.
    detail::ecoleOrdresZero(c);
    TAccesClasses::InitialiserArticle(base, c);
    EcrireTexteCourt(&c.Nom, 16, nom);
    // The number is returned without an expectation here, so a test that relies on the class
    // checks it against 0 itself.
    return detail::ecoleOrdresCreer(base, "CLASSE", "TOrdreCreerClasseSurModele", c, ecole);
  }
  // A student of the class (girl: sex flag on).
  std::uint32_t Eleve(std::string_view nom, std::uint32_t classe, bool fille = false) {
    TypeEleve e = TEleve::Vierge(base);
    EcrireTexteCourt(&e.Nom, 25, nom);
    EcrireTexteCourt(&e.Prenom, 25, "Prenom");
    e.Sexe = fille ? 1 : 0;
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(TEleve::CreerSurModele(base, e, &r)) << nom;
    brevanor::Liberer(r);
    // The new number is read from the table's current record, so nothing that moves this cursor
    // may come between the creation and this line.
    const std::uint32_t n = TypeQo::ArticleCourant(TEleve::Table(base)->Curseur());
    EXPECT_TRUE(AffecterEleveARessource(base, classe, n, GenreClasse, true));
    return n;
  }
  std::uint32_t Partition(std::uint32_t classe, std::string_view nom) {
    TypePartition p;
    detail::ecoleOrdresZero(p);
    TPartition::InitialiserArticle(base, p);
    EcrireTexteCourt(&p.Nom, 12, nom);
    p.Classe = classe;
    return detail::ecoleOrdresCreer(base, "PARTITION", "TOrdreCreerPartitionSurModele", p, ecole);
  }
  std::uint32_t Partie(std::uint32_t partition, std::string_view nom, std::uint8_t mode, std::uint32_t valeur) {
    TypePartieDeClasse m;
    detail::ecoleOrdresZero(m);
    TAccesPartiesDeClasse::InitialiserArticle(m);
    EcrireTexteCourt(&m.Nom, LongueurNomPartieDeClasse, nom);
    // The class is looked up from the partition rather than passed in, so a part cannot name a
    // class other than its partition's.
    m.Classe = TPartition::GetClasse(base, partition);
    m.Partition = partition;
    m.GenerationAutomatique = mode;
    m.ValeurGeneration = valeur;
    const std::uint32_t n = detail::ecoleOrdresCreer(base, "PARTIEDECLASSE", "TOrdreCreerPartieDeClasseSurModele", m, ecole);
    EXPECT_NE(n, 0u) << ecole.Erreur;
    return n;
  }
  // A group of the components (genre, number).
  std::uint32_t Groupe(std::string_view nom, std::initializer_list<std::pair<std::uint8_t, std::uint32_t>> composantes) {
    TypeGroupe g;
    detail::ecoleOrdresZero(g);
    TAccesGroupes::InitialiserArticle(base, g);
    EcrireTexteCourt(&g.Nom, 16, nom);
    const std::uint32_t groupe = detail::ecoleOrdresCreer(base, "GROUPE", "TOrdreCreerGroupeSurModele", g, ecole);
    for (const auto& [genre, c] : composantes) {
      TypeRelationGroupeComposante r;
      detail::ecoleOrdresZero(r);
      // Relations carry the group's number, so the group has to be created first. An empty list
      // gives a group without components.
      r.Groupe = groupe;
      r.Composante = c;
      r.GenreComposante = genre;
      EXPECT_NE(detail::ecoleOrdresCreer(base, "RELATIONGROUPECOMPOSANTE",
                                         "TOrdreCreerRelationGroupeComposanteSurModele", r, ecole),
                0u)
          << ecole.Erreur;
    }
    return groupe;
  }
  void Suit(std::uint32_t eleve, std::uint32_t matiere) {
    EXPECT_TRUE(CreerRelationMatiereEleve(base, matiere, eleve, 1, 0, 0));
  }
  std::vector<std::uint32_t> ElevesDe(std::uint32_t partie) {
    return TRelationRessourceEleve::ElevesDeRessource(base, GenrePartieDeClasse, partie);
  }
  // Counts the whole relation table, over all genres and resources, so it is useful as a before
  // and after comparison.
  std::size_t NombreLiens() { return TRelationRessourceEleve::Table(base)->NombreArticles(); }
};

}  // namespace brevanor::essai
