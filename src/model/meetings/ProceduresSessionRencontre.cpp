#include "model/meetings/ProceduresSessionRencontre.h"

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "kernel/Traduire.h"
#include "model/meetings/DisponibilitesRencontre.h"
#include "model/meetings/RelationsRencontre.h"
#include "model/meetings/Rencontres.h"
#include "model/meetings/SessionsRencontre.h"
#include "model/timetable/relations/ServicesRemplacement.h"
#include "netbase/NetBase.h"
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
    if (!contient) {
      // Moving the placed meetings and shifting the availability can take a while: under a
      // waiting window, closed in every case.
      bool deplace = false;
      ExecuterAvecPatienceDonnees(base->Contexte(), TraduireOuCle("WinAffSessionRencontreTraitement"), [&] {
        deplace = RecalerPlaceRencontresApresModifDebutSession(base, session, debut, resultat, 0) &&
                  DecalerDisponibilitesSession(base, session, debut, resultat);
      });
      if (!deplace) return false;
    }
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

bool RencontresRespectentPauseSession(TNetBase* base, std::uint32_t session, bool professeurs, std::int32_t pause) {
  if (pause <= 0) return true;
  // Each person's placed meetings as (start, end), in the order of their starts.
  std::map<std::uint32_t, std::vector<std::pair<std::int64_t, std::int64_t>>> parPersonne;
  TypeRencontre a;
  for (const std::uint32_t n : TRencontre::RencontresDeSession(base, session)) {
    if (!TRencontre::LireArticle(base, n, a) || !TRencontre::EstPlacee(a) || a.Place >= PlaceRencontreAucune) continue;
    const std::pair<std::int64_t, std::int64_t> plage{a.Place, std::int64_t{a.Place} + a.Duree};
    if (professeurs) parPersonne[a.PointeurProfesseur].push_back(plage);
    else
      for (const std::uint32_t g : ResponsablesDeRencontre(base, n)) parPersonne[g].push_back(plage);
  }
  for (auto& [personne, plages] : parPersonne) {
    std::ranges::sort(plages);
    for (std::size_t i = 1; i < plages.size(); ++i)
      if (plages[i].first - plages[i - 1].second < pause) return false;
  }
  return true;
}

bool ModifierPauseSessionRencontre(TNetBase* base, std::uint32_t session, bool professeurs, std::int32_t pause,
                                   const std::function<TReponsePauseRencontres()>& demander,
                                   TResultatParCode** resultat) {
  TypeSessionRencontre s;
  if (!TSessionRencontre::LireArticle(base, session, s)) return false;
  const std::int32_t ancienne = professeurs ? s.DureeInterRencontresProfesseurs : s.DureeInterRencontresResponsables;
  bool depositionner = false;
  if (pause > ancienne && !RencontresRespectentPauseSession(base, session, professeurs, pause)) {
    const TReponsePauseRencontres r = demander ? demander() : TReponsePauseRencontres::Non;
    if (r == TReponsePauseRencontres::Annuler) return false;
    depositionner = r == TReponsePauseRencontres::Oui;
  }
  const ChampSessionRencontre champ = professeurs ? ChampSessionRencontre::DureeInterRencontresProfesseurs
                                                  : ChampSessionRencontre::DureeInterRencontresResponsables;
  return EssayerDansTransaction(base, [&] {
    bool fait = true;
    if (depositionner)
      ExecuterAvecPatienceDonnees(base->Contexte(), TraduireOuCle("WinAffSessionRencontreTraitementEnCours"),
                                  [&] { fait = DepositionnerRencontresSession(base, session, resultat, 0); });
    return fait && ModifierSessionRencontreNumero(base, session, champ, pause, resultat, 0);
  });
}

}  // namespace brevanor
