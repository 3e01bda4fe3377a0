// The lines of the headcount distribution print over the MEF of forecast classes.
#include "forecast/windows/models/ImpressionRepartitionClassesPrev.h"

#include <algorithm>
#include <cmath>

#include "forecast/windows/models/MefsClassesPrev.h"
#include "kernel/Traduire.h"
#include "model/courses/Mef.h"
#include "model/forecast/ClassesPrev.h"

namespace brevanor {

namespace {

using GR = TGenreLigneRepartitionImp;

// A key whose translation comes back empty is printed as it stands, so a label is not silently
// lost.
std::string rpiTraduire(std::string_view cle) {
  std::string t;
  TraduireCle(cle, t);
  return t.empty() ? std::string(cle) : t;
}

std::string rpiCoupe(std::string t) {
  if (t.size() > 20) t.resize(20);
  return t;
}

}  // namespace

double LargeurColonneRepartition(double taillePolice) { return taillePolice / 8 * 200; }

// One column width is held back for the line labels before dividing. At size 8 a column is 200
// tenths, so 190 mm give (1900 - 200) / 200 = 8.5, hence 8 MEF. The test on k comes before the
// cast because a narrow page makes k negative.
std::size_t ColonnesParBlocRepartition(double largeurImprimableMm, double taillePolice) {
  const double w = LargeurColonneRepartition(taillePolice);
  if (w <= 0) return 1;
  const double k = std::trunc((10 * largeurImprimableMm - w) / w);
  return k < 1 ? 1 : static_cast<std::size_t>(k);
}

std::vector<TLigneRepartitionImp> LignesRepartitionClassesPrev(TNetBase* base, const TMefsClassesPrev& mefs,
                                                               std::size_t colonnesParBloc, std::size_t lignesParPage) {
  std::vector<TLigneRepartitionImp> lignes;
  const std::size_t t = mefs.NombreLignes(), k = std::max<std::size_t>(colonnesParBloc, 1),
                    l = std::max<std::size_t>(lignesParPage, 1);
  // The returned reference holds only until the next call, since adding a line may move the
  // vector's contents.
  const auto ajouter = [&lignes](std::int32_t bloc, GR genre, std::string libelle) -> TLigneRepartitionImp& {
    TLigneRepartitionImp x;
    x.Numero = static_cast<std::uint32_t>(lignes.size() + 1);
    x.Bloc = bloc;
    x.Genre = genre;
    x.Libelle = rpiCoupe(std::move(libelle));
    lignes.push_back(std::move(x));
    return lignes.back();
  };
  std::int32_t bloc = 1;
  // Positions are 1-based and the last block may be shorter: 10 MEF with k = 4 give 1 to 4, 5 to 8
  // and 9 to 10. Without any MEF no line is produced.
  for (std::size_t s = 0; s < t; s += k, ++bloc) {
    const std::size_t e = s + std::min(k, t - s);
    const auto entete = [&] {
      (void)ajouter(bloc, GR::Codes, {});
      TLigneRepartitionImp& effectifs = ajouter(bloc, GR::Effectifs, rpiTraduire("FicAffRepartitionClassePrevEffMef"));
      for (std::size_t p = s + 1; p <= e; ++p) {
        const std::uint32_t mef = mefs.Ligne(p)->MEF;
        // The codes line is reached by its index because adding the headcount line may have
        // invalidated a reference to it.
        lignes[lignes.size() - 2].Valeurs.push_back(TMEF::GetCode(base, mef));
        effectifs.Valeurs.push_back(TMEF::TexteEffectifMEF(base, mef));
      }
    };
    entete();
    for (const std::uint32_t classe : mefs.ClassesLiees()) {
      TLigneRepartitionImp& c = ajouter(bloc, GR::Classe, TClassePrev::Nom(base, classe));
      for (std::size_t p = s + 1; p <= e; ++p) {
        const auto& effectifs = mefs.Ligne(p)->Effectifs;
        const auto i = effectifs.find(classe);
        // A class absent from the MEF leaves a blank cell, whereas a stored 0 prints as "0".
        c.Valeurs.push_back(i != effectifs.end() ? std::to_string(i->second) : std::string());
      }
      // This also runs after the last class, so a total pushed to a new page still has its
      // heading.
      if (lignes.size() % l == 0) entete();
    }
    TLigneRepartitionImp& total = ajouter(bloc, GR::Total, rpiTraduire("FicAffRepartitionClassePrevTotal"));
    for (std::size_t p = s + 1; p <= e; ++p) {
      const std::int32_t somme = mefs.EffectifTotal(p);
      total.Valeurs.push_back(somme < 0 ? std::string()
                                        : std::to_string(somme) + " " + rpiTraduire("FicAffRepartitionClassePrevSur") +
                                              " " + TMEF::TexteEffectifMEF(base, mefs.Ligne(p)->MEF));
    }
    // Filling the page makes the next block start at a page top: 30 classes on pages of 40 take 2
    // + 30 + 1 = 33 lines, then 7 fillers. The last block is not filled.
    if (e < t && lignes.size() % l != 0)
      while (lignes.size() % l != 0) ajouter(bloc, GR::Bourrage, {});
  }
  return lignes;
}

}  // namespace brevanor
