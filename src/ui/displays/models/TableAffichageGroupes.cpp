/*
 * Fills in the texts of a component row on demand and defines the sort orders of the group and
 * component tables. The readers share one caching helper, and the name index calls those same
 * readers, so sorting rows can itself trigger the base lookups. DesigneSelection also goes through
 * them to match a selected resource by its names.
 */
#include "ui/displays/models/TableAffichageGroupes.h"

#include "model/courses/Classes.h"
#include "model/reference/classparts/PartiesDeClasse.h"
#include "model/reference/classparts/Partitions.h"
#include "model/timetable/relations/RelationCoursRessource.h"

namespace brevanor {

// These instantiations pair with the extern template declarations of the header: other units rely
// on the code generated here.
template class TTableAffichage<TypeAffichageGroupeDeRessource>;
template class TIndexTableAffichage<TypeAffichageGroupeDeRessource>;
template class TTableAffichage<TypeAffichageComposantesDeGroupe>;
template class TIndexTableAffichage<TypeAffichageComposantesDeGroupe>;

namespace {

// The text once computed: the computation runs while it still holds the not-evaluated text.
template <class F>
const std::string& tagEvaluer(std::string& texte, F&& calcul) {
  // The marker is compared by content. An empty result differs from it and is therefore kept like
  // any other, and a later change in the base is not seen until the row is initialised again.
  if (texte == TexteNonEvalue) texte = calcul();
  return texte;
}

}  // namespace

const std::string& TypeAffichageComposantesDeGroupe::GetNomClasse(TNetBase* base) const {
  // The return type is spelled out because the branches return different forms, among them an
  // empty brace list, from which a lambda cannot deduce a type.
  return tagEvaluer(NomClasse, [&]() -> std::string {
    if (Genre == GenreClasse) return TAccesClasses::GetNom(base, Numero);
    // A part is resolved through its class, so a class and its parts share the same class text and
    // sort together.
    if (Genre == GenrePartieDeClasse)
      return TAccesClasses::GetNom(base, TAccesPartiesDeClasse::GetClasse(base, Numero));
    return {};
  });
}

const std::string& TypeAffichageComposantesDeGroupe::GetNomPartition(TNetBase* base) const {
  return tagEvaluer(NomPartition, [&]() -> std::string {
    if (Genre != GenrePartieDeClasse) return {};
    return TPartition::GetNomFormate(base, TAccesPartiesDeClasse::GetPartition(base, Numero), 0);
  });
}

const std::string& TypeAffichageComposantesDeGroupe::GetNomPartie(TNetBase* base) const {
  return tagEvaluer(NomPartie, [&]() -> std::string {
    return Genre == GenrePartieDeClasse ? TAccesPartiesDeClasse::GetNomFormate(base, Numero, 0) : std::string();
  });
}

const std::string& TypeAffichageComposantesDeGroupe::GetEffectif(TNetBase* base) const {
  return tagEvaluer(Effectif, [&]() -> std::string {
    if (Genre == GenreClasse) return std::to_string(TAccesClasses::GetEffectif(base, Numero));
    if (Genre == GenrePartieDeClasse) return std::to_string(TAccesPartiesDeClasse::GetEffectif(base, Numero));
    return "0";
  });
}

bool TypeAffichageComposantesDeGroupe::DesigneSelection(TNetBase* base, const TEnsemblePaires& ensemble) const {
  // Exactly one pair is required, which also makes the dereference of begin() below valid.
  if (ensemble.size() != 1) return false;
  const auto [genre, numero] = *ensemble.begin();
  if (genre == GenreClasse) return TAccesClasses::GetNom(base, numero) == GetNomClasse(base);
  if (genre != GenrePartieDeClasse) return false;
  return TAccesPartiesDeClasse::GetNomFormate(base, numero, 0) == GetNomPartie(base) &&
         TAccesClasses::GetNom(base, TAccesPartiesDeClasse::GetClasse(base, numero)) == GetNomClasse(base) &&
         TPartition::GetNomFormate(base, TAccesPartiesDeClasse::GetPartition(base, numero), 0) == GetNomPartition(base);
}

TAffichageGroupesDeRessource::TAffichageGroupesDeRessource()
    : IndexNoms(
          AjouterIndex(true, [](const TypeAffichageGroupeDeRessource& a, const TypeAffichageGroupeDeRessource& b) {
            int r = 0;
            (void)ComparerChaines(a.Nom, b.Nom, r);
            return r;
          })) {}

// The name comparison captures the base pointer, so the base must stay alive as long as the index
// can compare rows.
TAffichageComposantesDeGroupe::TAffichageComposantesDeGroupe(TNetBase* base)
    : IndexNoms(
          AjouterIndex(false,
                       [base](const TypeAffichageComposantesDeGroupe& a, const TypeAffichageComposantesDeGroupe& b) {
                         int r = 0;
                         // Each comparison returns only on a difference and otherwise passes to
                         // the next key. Two parts of the same class and partition are thus
                         // ordered by part name, while a class row, whose partition text is empty,
                         // comes before the parts of that class that have a partition name.
                         if (ComparerChaines(a.GetNomClasse(base), b.GetNomClasse(base), r)) return r;
                         if (ComparerChaines(a.GetNomPartition(base), b.GetNomPartition(base), r)) return r;
                         (void)ComparerChaines(a.GetNomPartie(base), b.GetNomPartie(base), r);
                         return r;
                       })),
      IndexRessources(
          AjouterIndex(true, [](const TypeAffichageComposantesDeGroupe& a, const TypeAffichageComposantesDeGroupe& b) {
            int r = 0;
            // The genre decides first: class 12 comes before part 3, since genre 2 is below genre
            // 3.
            if (ComparerOctets(a.Genre, b.Genre, r)) return r;
            (void)ComparerCardinaux(a.Numero, b.Numero, r);
            return r;
          })) {}

}  // namespace brevanor
