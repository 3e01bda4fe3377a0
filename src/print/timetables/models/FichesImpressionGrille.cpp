/*
 * Gives the grid print dialogs their common reading, writing and running steps. LireFicheGrille
 * and EcrireFicheGrille use the same keys of the property bag, so a key changed in one must change
 * in the other. LancerRapportGrille selects the target, lets the caller's function wrap the run,
 * and sorts the failures that come out of it.
 */
#include "print/timetables/models/FichesImpressionGrille.h"

#include <algorithm>
#include <exception>
#include <string>
#include <string_view>

#include "kernel/Traduire.h"
#include "print/framework/CiblesRapport.h"
#include "print/framework/ImpressionRapport.h"
#include "print/framework/RapportListe.h"
#include "print/timetables/models/CadresImpressionGrille.h"
#include "ui/kit/models/Proprietes.h"

namespace brevanor {

namespace {

// The value starts one below the minimum, so a read that leaves it untouched fails the bounds test
// and nothing is set. With bounds 0 to 3 it starts at -1.
void fichesLireBorne(TProprietes& sac, std::string_view cle, std::int32_t minimum, std::int32_t maximum,
                     const std::function<void(std::int32_t)>& poser) {
  if (!sac.Existe(cle)) return;
  std::int32_t v = minimum - 1;
  sac.EchangerEntier(cle, v, seLire);
  if (v >= minimum && v <= maximum) poser(v);
}

// Gives null both for a missing key and for a value that is not a bag, so callers need one test.
TProprietes* fichesNoeud(TProprietes& dans, std::string_view cle) {
  TypeValeurProp v;
  return dans.Trouver(cle, v) && v.Genre() == tvProprietes ? v.Proprietes() : nullptr;
}

// Swallows property errors alone, so that one bad part does not stop the next; any other exception
// goes through to the caller.
void fichesPart(const std::function<void()>& lire) {
  try {
    lire();
  } catch (const EExceptionPropriete&) {
  }
}

}  // namespace

bool LireFicheGrille(TProprietes& sac, TRapport& rapport, TImprimable& imprimable, TListeCibleRapport& cibles,
                     TEtatFicheGrille& etat, bool avecChoixDonnees) {
  // Tests for the key before anything is read, so the answer is true even if reading that node
  // then fails.
  const bool stockees = sac.Existe("OptionsRapport");
  fichesPart([&] {
    if (TProprietes* r = fichesNoeud(sac, "OptionsRapport")) rapport.Options().LireProprietes(*r);
  });
  fichesPart([&] {
    if (TProprietes* i = fichesNoeud(sac, "Imprimable1"); i != nullptr && fichesNoeud(*i, "OptionsImprimable") != nullptr)
      imprimable.LireOptions(*i);
  });
  fichesPart([&] { cibles.LireOptions(sac); });
  fichesPart([&] {
    // The bounds let 2 through, but the inner test drops it and the target stays as it was.
    fichesLireBorne(sac, "CibleCourante", 1, 3, [&](std::int32_t v) {
      if (v == CibleGrilleImprimante || v == CibleGrillePDF) etat.Cible = static_cast<std::uint8_t>(v);
    });
  });
  fichesPart([&] { fichesLireBorne(sac, "NumeroOngletFiche", 0, 3, [&](std::int32_t v) { etat.NumeroOnglet = v; }); });
  if (avecChoixDonnees) fichesPart([&] {
    fichesLireBorne(sac, "ChoixDonnees", 0, 2, [&](std::int32_t v) { etat.ChoixDonnees = static_cast<std::uint8_t>(v); });
  });
  return stockees;
}

void EcrireFicheGrille(TProprietes& sac, TRapport& rapport, TListeCibleRapport& cibles, const TEtatFicheGrille& etat,
                       bool avecChoixDonnees) {
  // Emptying first keeps keys from an earlier closing from surviving when they are not written
  // this time.
  sac.Vider();
  (void)rapport.EcrireOptions(sac);  // what could not be written stays out of the bag
  cibles.EcrireOptions(sac);
  // Copied to local 32-bit integers because EchangerEntier takes a variable it can modify, while
  // the state is constant and partly held in bytes.
  std::int32_t cible = etat.Cible, onglet = etat.NumeroOnglet, choix = etat.ChoixDonnees;
  sac.EchangerEntier("CibleCourante", cible, seEcrire);
  sac.EchangerEntier("NumeroOngletFiche", onglet, seEcrire);
  if (avecChoixDonnees) sac.EchangerEntier("ChoixDonnees", choix, seEcrire);
}

void PageApercuFicheGrille(const TRapport& rapport, bool& paysage, double& largeur, double& hauteur) {
  paysage = rapport.Options().Orientation != 0;
  // Paper sizes are in tenths of a millimetre: 2100 by 2970 gives 210 by 297. The orientation then
  // decides which side goes across, whatever order the two sizes came in.
  const double x = rapport.TaillePapierX / 10.0, y = rapport.TaillePapierY / 10.0;
  largeur = paysage ? std::max(x, y) : std::min(x, y);
  hauteur = paysage ? std::min(x, y) : std::max(x, y);
}

bool LancerRapportGrille(TRapport& rapport, TListeCibleRapport& cibles, std::uint8_t cible, bool apercu,
                         IServicesRapportListe& services, const TAfficherMessageImp& afficher,
                         const std::function<bool(const std::function<bool()>&)>& preparer) {
  // An unknown target leaves the report on the one it had; with none at all nothing runs and the
  // dialog stays open.
  if (TCibleRapport* c = cibles.GetCible(cible)) rapport.SetCible(c, cible);
  if (rapport.GetCible() == nullptr) return false;
  try {
    return preparer([&] { return ApercuOuImpressionRapport(rapport, cible, apercu, services); });
  } catch (const std::exception&) {
    // The preparer has been left by now, so whatever it restores on the way out is back before a
    // message is shown.
    if (TGestionnaireExceptionImpression().Traiter(afficher)) return false;
    throw;
  }
}

}  // namespace brevanor
