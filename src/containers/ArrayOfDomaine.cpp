/*
 * Implements the hooks of the arrays of week sets and the parameter that narrows their copies. In
 * a stream, a set travels as a count followed by its week numbers, and Lire checks the count
 * before it loops. Registration covers the three array classes but not the parameter class.
 */
#include "containers/ArrayOfDomaine.h"

#include <typeinfo>

namespace brevanor {

BV_DEFINIR_CLASSE_META(TParametreEnsemble, TCustomParametre, TParametreEnsemble::TMeta)
BV_INSTANCES_TABLEAUX(, TMethodesDomaineHebdomadaire)
BV_DEFINIR_CLASSE(TArrayOfDomaine, TPlainArrayOf<TMethodesDomaineHebdomadaire>)
BV_DEFINIR_CLASSE(TPagedArrayOfTypeDomaine, TPagedArrayOf<TMethodesDomaineHebdomadaire>)
BV_DEFINIR_CLASSE(TFixedArrayOfTypeDomaine, TFixedArrayOf<TMethodesDomaineHebdomadaire>)

void TParametreEnsemble::Assigner(TCustomParametre* source) {
  // The class must match exactly, so a descendant is refused too; the static_cast below depends on
  // it. Checking first leaves this object unchanged on refusal.
  if (source == nullptr || &source->Classe() != &Classe()) throw std::bad_cast();
  TCustomParametre::Assigner(source);
  Ensemble = static_cast<TParametreEnsemble*>(source)->Ensemble;
}

void TMethodesDomaineHebdomadaire::Copier(const TypeDomaineHebdomadaire& element, TypeDomaineHebdomadaire& copie,
                                          TCustomParametre* contexte) {
  if (contexte == nullptr) {
    copie = element;
    return;
  }
  const auto* ensemble = dynamic_cast<const TParametreEnsemble*>(contexte);
  if (ensemble == nullptr) throw platform::EConversionInvalide();
  TypeDomaineHebdomadaire semaines;
  for (std::size_t i = 0; i < semaines.Octets.size(); ++i) semaines.Octets[i] = ensemble->Ensemble[i];
  // Keeps the weeks present in both: weeks 1, 2 and 3 copied under a context of 2, 3 and 4 give 2
  // and 3.
  copie = element & semaines;
}

void TMethodesDomaineHebdomadaire::Ecrire(const TypeDomaineHebdomadaire& e, IFormatter* f,
                                          const TClasseFormatSerialisationMeta*) {
  // A first pass counts, because the count is written ahead of the weeks; both passes must use the
  // same range and test.
  std::int32_t n = 0;
  for (std::int32_t s = 0; s < TypeDomaineHebdomadaire::NombreBits; ++s)
    if (e.Contient(s)) ++n;
  f->EcrireEntier(n);
  for (std::int32_t s = 0; s < TypeDomaineHebdomadaire::NombreBits; ++s)
    if (e.Contient(s)) f->EcrireEntier(s);
}

TypeDomaineHebdomadaire TMethodesDomaineHebdomadaire::Lire(IFormatter* f, const TClasseFormatSerialisationMeta*) {
  const std::int32_t n = detail::LireEntierEntier(f);
  // Each week takes 4 bytes, so a count of 10 with 36 bytes left is refused before a week is read.
  if (n < 0 || n > TypeDomaineHebdomadaire::NombreBits || 4 * static_cast<std::int64_t>(n) > detail::OctetsRestants(f))
    detail::ErreurLectureTableau();
  TypeDomaineHebdomadaire d;
  for (std::int32_t k = 0; k < n; ++k) d.Inclure(detail::LireEntierEntier(f));
  return d;
}

std::string TMethodesDomaineHebdomadaire::Tracer(const TypeDomaineHebdomadaire& e, bool, TCustomTraceur* traceur) {
  if (traceur == nullptr) traceur = TraceurParDefaut();
  return traceur->Ecrire(TMethodesDomaine::EnTexte(e, DerniereSemaineAnnee));
}

void InitialiserArrayOfDomaine() {
  EnregistrerClasse(TArrayOfDomaine::ClasseStatique());
  EnregistrerClasse(TPagedArrayOfTypeDomaine::ClasseStatique());
  EnregistrerClasse(TFixedArrayOfTypeDomaine::ClasseStatique());
}

}  // namespace brevanor
