/*
 * Edits the session's three meeting preferences and the two compaction bits of the current base.
 * The session's boxes go through Changer, which reads, alters and compares a copy before writing
 * it; the compaction boxes use a base setter instead. Both paths end in Actualiser, so the fields
 * follow what is stored.
 */
#include "ui/parameters/models/PagePreferencesRencontre.h"

#include "model/settings/Reglages.h"
#include "model/settings/ReglagesBase.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBaseZoK.h"

namespace brevanor {

TPagePreferencesRencontre::TPagePreferencesRencontre(TContexteApplication& contexte, ISessionRencontres* session,
                                                     bool consultation)
    : Consultation(consultation), Contexte(contexte), Session(session) {
  Actualiser();
}

void TPagePreferencesRencontre::Actualiser() {
  if (Session != nullptr) {
    const TPreferencesRencontres p = Session->Lire();
    Verrouillage = p.NePasDepositionnerVerrouillees;
    Deplacement = p.DeplacerVerrouillees;
    EtatImpose = p.EtatPoseesALaMain == EtatVerrouille;
  }
  // Must follow the session read, since it depends on Verrouillage. Without a session that field
  // stays false and the move box stays disabled.
  DeplacementActif = Verrouillage && !Consultation;
  if (const TypeInfosBase* infos = InfosBases(Contexte, -1)) {
    CompacterPourProfesseurs = (infos->OptionsRencontres() & CompacterProfesseurs) != 0;
    CompacterPourParents = (infos->OptionsRencontres() & CompacterParents) != 0;
  }
}

// `changer` is a plain function pointer, so the lambdas passed here cannot capture; the box's
// state reaches them as `valeur`.
bool TPagePreferencesRencontre::Changer(void (*changer)(TPreferencesRencontres&, bool), bool valeur) {
  if (Consultation || Session == nullptr) return false;
  const TPreferencesRencontres avant = Session->Lire();
  TPreferencesRencontres p = avant;
  changer(p, valeur);
  if (p == avant) return false;
  Session->Ecrire(p);
  Actualiser();
  return true;
}

bool TPagePreferencesRencontre::CocherVerrouillage(bool coche) {
  return Changer(
      [](TPreferencesRencontres& p, bool v) {
        // Unticking turns {true, false} into {false, true}. The move box is then disabled, so the
        // user could not tick it again there.
        p.NePasDepositionnerVerrouillees = v;
        // The box left unchecked lets locked meetings move.
        if (!v) p.DeplacerVerrouillees = true;
      },
      coche);
}

bool TPagePreferencesRencontre::CocherDeplacement(bool coche) {
  if (!DeplacementActif) return false;
  return Changer([](TPreferencesRencontres& p, bool v) { p.DeplacerVerrouillees = v; }, coche);
}

bool TPagePreferencesRencontre::CocherEtatImpose(bool coche) {
  return Changer([](TPreferencesRencontres& p, bool v) { p.EtatPoseesALaMain = v ? EtatVerrouille : EtatLibre; },
                 coche);
}

bool TPagePreferencesRencontre::CocherCompaction(std::uint8_t bit, bool coche) {
  TypeInfosBase* infos = InfosBases(Contexte, -1);
  // One bit at a time: 3, both bits together, is refused.
  if (Consultation || infos == nullptr || (bit != CompacterProfesseurs && bit != CompacterParents)) return false;
  const std::uint8_t avant = infos->OptionsRencontres();
  const bool fait = ReglageReussi(ModifierOptionsRencontres(Contexte, *infos, bit, coche ? 0 : 1));
  Actualiser();
  // Ticking a bit that is already set leaves the options equal and answers false.
  return fait && infos->OptionsRencontres() != avant;
}

}  // namespace brevanor
