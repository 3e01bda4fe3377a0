#include "model/meetings/ProceduresSessionRencontre.h"

#include "model/meetings/DisponibilitesRencontre.h"
#include "model/meetings/Rencontres.h"
#include "model/meetings/SessionsRencontre.h"
#include "netbase/Transactions.h"

namespace brevanor {

bool ModifierFenetreSessionRencontre(TNetBase* base, std::uint32_t session, std::int32_t debut, std::int32_t duree,
                                     const std::function<bool()>& confirmer, TResultatParCode** resultat) {
  TypeSessionRencontre s;
  if (!TSessionRencontre::LireArticle(base, session, s)) return false;
  const bool contient = debut <= s.DebutSession && s.DebutSession + s.Duree <= debut + duree;
  const bool debutChange = debut != s.DebutSession, dureeChange = duree != s.Duree;
  if (!debutChange && !dureeChange) return true;
  if (!contient && !TRencontre::RencontresDeSession(base, session).empty() && confirmer && !confirmer()) return false;
  const auto changerDebut = [&] {
    if (!contient && (!RecalerPlaceRencontresApresModifDebutSession(base, session, debut, resultat, 0) ||
                      !DecalerDisponibilitesSession(base, session, debut, resultat)))
      return false;
    return ModifierSessionRencontreNumero(base, session, ChampSessionRencontre::Debut, debut, resultat, 0);
  };
  const auto changerDuree = [&] {
    return ModifierSessionRencontreNumero(base, session, ChampSessionRencontre::Duree, duree, resultat, 0) &&
           DepositionnerRencontresHorsSession(base, session, resultat, 0);
  };
  return EssayerDansTransaction(base, [&] {
    // Each field change keeps a window of the day: the length first when the new start would
    // not fit the old length.
    const bool dureeDabord = debut + s.Duree > MinutesParJour;
    if (dureeChange && dureeDabord && !changerDuree()) return false;
    if (debutChange && !changerDebut()) return false;
    if (dureeChange && !dureeDabord && !changerDuree()) return false;
    return LimiterDisponibilitesASession(base, session, -1, resultat);
  });
}

}  // namespace brevanor
