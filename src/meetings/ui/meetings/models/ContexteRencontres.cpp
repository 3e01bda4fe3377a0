// The meeting windows' shared state of a base and the bounded reading of session records.
#include "meetings/ui/meetings/models/ContexteRencontres.h"

#include <algorithm>

#include "kernel/Traduire.h"
#include "model/orders/ResultatParCode.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"

namespace brevanor {

namespace {
const char crCle = 0;
}  // namespace

TContexteRencontres& ContexteRencontres(TNetBase* base) {
  static thread_local TContexteRencontres sansBase;
  if (base == nullptr || base->Contexte() == nullptr) return sansBase;
  return TEtatsParBase<TContexteRencontres>::Obtenir(*base->Contexte(), &crCle, base->GetNumero());
}

bool LireSessionRencontreBornee(TNetBase* base, std::uint32_t session, TypeSessionRencontre& article) {
  if (session == 0 || !TSessionRencontre::LireArticle(base, session, article)) return false;
  article.DebutSession = std::clamp(article.DebutSession, 0, MinutesParJour - 1);
  article.Duree = std::clamp(article.Duree, 1, MinutesParJour - article.DebutSession);
  return true;
}

void ChoisirSessionRencontre(TNetBase* base, std::uint32_t session) {
  TContexteRencontres& c = ContexteRencontres(base);
  TypeSessionRencontre a;
  if (LireSessionRencontreBornee(base, session, a)) {
    DefinirSessionRencontreCourante(base, session);
    c.FicheSessionRencontre = a;
  } else {
    DefinirSessionRencontreCourante(base, 0);
    c.FicheSessionRencontre = TSessionRencontre::ArticleVierge(base);
  }
}

bool AucuneSessionRencontreUtilisable(TNetBase* base) {
  const std::uint32_t s = SessionRencontreCourante(base);
  return TSessionRencontre::Nombre(base) == 0 || s == 0 || !TSessionRencontre::Existe(base, s);
}

std::string MessageAucuneSessionRencontre(TNetBase* base) {
  if (TSessionRencontre::Nombre(base) == 0) return TraduireOuCle("FicAffRencontreAucuneSession");
  if (AucuneSessionRencontreUtilisable(base)) return TraduireOuCle("FicAffRencontreAucuneSessionSelectionnee");
  return {};
}

std::vector<std::uint32_t> SessionsRencontreParNom(TNetBase* base) {
  std::vector<std::uint32_t> sessions;
  TSessionRencontre::PourChaque(base, 3, [&](std::uint32_t s) {
    sessions.push_back(s);
    return false;
  });
  return sessions;
}

std::string TexteRefus(TResultatParCode* resultat, const char* cle) {
  if (resultat != nullptr && !resultat->Message().empty()) return resultat->Message();
  return TraduireOuCle(cle);
}

}  // namespace brevanor
