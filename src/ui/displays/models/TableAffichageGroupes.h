#pragma once
// The two display tables of the groups of resources: the groups found through the selected
// resources (one record per group name, with the subject common to its class parts and the
// resources it was found through) and the components of those groups (one record per class or
// class part, with the groups it belongs to). A component's class, partition, part and
// headcount texts are computed from the base at their first read and kept in the record; a new
// record holds "Pas encore évalué" in each until then.
#include <cstdint>
#include <set>
#include <string>
#include <utility>

#include "ui/kit/models/TableAffichage.h"

namespace brevanor {

class TNetBase;

// A resource: its genre (0 teacher, 1 group, 2 class, 3 class part, 4 room) and number.
using TPaireRessource = std::pair<std::uint8_t, std::uint32_t>;
using TEnsemblePaires = std::set<TPaireRessource>;

// The text of a component's texts before their first read.
inline constexpr const char* TexteNonEvalue = "Pas encore évalué";

struct TypeAffichageGroupeDeRessource {
  std::uint32_t Numero = 0;
  std::string Nom;
  std::string CodeMatiere, LibelleMatiere;  // empty without a common subject
  TEnsemblePaires Ressources;               // the selected resources the group was found through

  // Every field zero or empty.
  void Vider() { *this = {}; }
  // Ressources holds exactly the pairs of the set.
  bool RessourcesEgales(const TEnsemblePaires& ensemble) const { return Ressources == ensemble; }
};

struct TypeAffichageComposantesDeGroupe {
  std::set<std::uint32_t> Groupes;  // the found groups having the component
  std::uint8_t Genre = 0;           // 2 class, 3 class part
  std::uint32_t Numero = 0;
  mutable std::string NomClasse = TexteNonEvalue, NomPartition = TexteNonEvalue, NomPartie = TexteNonEvalue,
                      Effectif = TexteNonEvalue;

  // Zero, and the four texts not evaluated yet.
  void Initialiser() { *this = {}; }
  // The texts, computed at the first read: the class's name (a part's class's), the part's
  // partition's name and the part's name (both empty for a class), the headcount in digits (the
  // entered one when not 0, else the number of students; "0" for another genre).
  const std::string& GetNomClasse(TNetBase* base) const;
  const std::string& GetNomPartition(TNetBase* base) const;
  const std::string& GetNomPartie(TNetBase* base) const;
  const std::string& GetEffectif(TNetBase* base) const;
  // The set holds exactly one pair and it names this component: a class whose name is the
  // class text, or a part whose name, class name and partition name are the part, class and
  // partition texts.
  bool DesigneSelection(TNetBase* base, const TEnsemblePaires& ensemble) const;
};

extern template class TTableAffichage<TypeAffichageGroupeDeRessource>;
extern template class TIndexTableAffichage<TypeAffichageGroupeDeRessource>;
extern template class TTableAffichage<TypeAffichageComposantesDeGroupe>;
extern template class TIndexTableAffichage<TypeAffichageComposantesDeGroupe>;

// The groups: IndexNoms unique, ascending on the name (byte order).
class TAffichageGroupesDeRessource : public TTableAffichage<TypeAffichageGroupeDeRessource> {
 public:
  TAffichageGroupesDeRessource();
  TIndexTableAffichage<TypeAffichageGroupeDeRessource>* IndexNoms;  // owned by the table
};

// The components: IndexNoms (not unique) on the class, partition and part texts, each by byte
// order, read through the record's readers; IndexRessources unique on the genre, then the
// number.
class TAffichageComposantesDeGroupe : public TTableAffichage<TypeAffichageComposantesDeGroupe> {
 public:
  explicit TAffichageComposantesDeGroupe(TNetBase* base);
  TIndexTableAffichage<TypeAffichageComposantesDeGroupe>* IndexNoms;        // owned by the table
  TIndexTableAffichage<TypeAffichageComposantesDeGroupe>* IndexRessources;  // owned by the table
};

// ---- The rows as the sorted lists of the other windows use them

// A group row emptied: every field zero or empty.
inline void ViderLigneGroupe(TypeAffichageGroupeDeRessource& groupe) { groupe.Vider(); }
// A component row emptied, its four texts back to "Pas encore évalué".
inline void InitialiserLigneComposante(TypeAffichageComposantesDeGroupe& composante) { composante.Initialiser(); }
// A component row's texts, each computed from the base at its first read and kept until the
// row is initialised again.
inline const std::string& NomClasseComposante(TNetBase* base, const TypeAffichageComposantesDeGroupe& composante) {
  return composante.GetNomClasse(base);
}
inline const std::string& NomPartitionComposante(TNetBase* base, const TypeAffichageComposantesDeGroupe& composante) {
  return composante.GetNomPartition(base);
}
inline const std::string& NomPartieComposante(TNetBase* base, const TypeAffichageComposantesDeGroupe& composante) {
  return composante.GetNomPartie(base);
}
inline const std::string& EffectifComposante(TNetBase* base, const TypeAffichageComposantesDeGroupe& composante) {
  return composante.GetEffectif(base);
}
// The group row's resources are exactly the set.
inline bool EgaliteRessourcesGroupe(const TypeAffichageGroupeDeRessource& groupe, const TEnsemblePaires& ensemble) {
  return groupe.RessourcesEgales(ensemble);
}
// The set is one resource named as the component row: by names, so a component still matches
// after its record number changed.
inline bool CorrespondanceComposante(TNetBase* base, const TypeAffichageComposantesDeGroupe& composante,
                                     const TEnsemblePaires& ensemble) {
  return composante.DesigneSelection(base, ensemble);
}

}  // namespace brevanor
