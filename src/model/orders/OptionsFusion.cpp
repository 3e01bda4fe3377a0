/*
 * Answers the questions merge steps ask about a merge's options and finds free labels for copied
 * records. The queries go through OptionsFusion, which yields null when the parameters or their
 * options object are missing, so callers need no null test first. LibelleLibreFusion stands apart
 * and depends only on its arguments.
 */
#include "model/orders/OptionsFusion.h"

#include "netbase/NetDonnee.h"

namespace brevanor {

TOptionsFusion* OptionsFusion(const TNetParametresFusion* parametres) {
  return parametres != nullptr ? dynamic_cast<TOptionsFusion*>(parametres->Donnees) : nullptr;
}

bool FusionSurSemaines(const TNetParametresFusion* parametres, TypeDomaineHebdomadaire* semaines) {
  const TOptionsFusion* options = OptionsFusion(parametres);
  // A non-null `options` implies a non-null `parametres`, so this order of tests protects the read
  // of `Options`.
  if (options == nullptr || (parametres->Options & OptionFusionSurSemaines) == 0) return false;
  if (semaines != nullptr) *semaines = options->Semaines;
  return true;
}

bool FusionLimiteeASemaines(const TNetParametresFusion* parametres) {
  TypeDomaineHebdomadaire semaines;
  return parametres != nullptr && parametres->Genre == 1 && FusionSurSemaines(parametres, &semaines) &&
         semaines != TypeDomaineHebdomadaire::AnneeEntiere();
}

bool DecalerDomaineFusion(const TNetParametresFusion* parametres, TypeDomaineHebdomadaire& domaine) {
  if (parametres == nullptr || (parametres->Options & OptionFusionDecalerSemaines) == 0) return true;
  const TOptionsFusion* options = OptionsFusion(parametres);
  // Calling an empty std::function would throw, so its presence is tested first.
  return options != nullptr && options->DecalerDomaine && options->DecalerDomaine(domaine);
}

std::string LibelleLibreFusion(std::string libelle, std::size_t largeur,
                               const std::function<bool(const std::string&)>& pris) {
  // The text cut to n characters (UTF-8).
  const auto couper = [](const std::string& texte, std::size_t n) {
    std::size_t caracteres = 0;
    for (std::size_t i = 0; i < texte.size(); ++i)
      if ((static_cast<unsigned char>(texte[i]) & 0xC0) != 0x80 && caracteres++ == n) return texte.substr(0, i);
    return texte;
  };
  const std::size_t garde = largeur > 3 ? largeur - 3 : 0;
  for (std::uint32_t essai = 2; essai < 100; ++essai) {
    if (!pris(libelle)) return libelle;
    // With `largeur` 6, a taken "Maths" becomes "Mat_2", then "Mat_3", since the cut drops the old
    // suffix.
    libelle = couper(libelle, garde) + "_" + std::to_string(essai);
  }
  return pris(libelle) ? std::string() : libelle;
}

}  // namespace brevanor
