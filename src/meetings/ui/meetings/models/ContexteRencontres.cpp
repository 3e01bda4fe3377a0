// The meeting windows' shared state of a base and the bounded reading of session records.
#include "meetings/ui/meetings/models/ContexteRencontres.h"

#include <algorithm>

#include "kernel/Traduire.h"
#include "model/orders/ResultatParCode.h"
#include "netbase/ContexteApplication.h"
#include "model/orders/TableGenre.h"
#include "netbase/NetBase.h"
#include "netbase/NetBaseZoK.h"
#include "netbase/Publieur.h"

namespace brevanor {

namespace {
// Only the address of this constant matters: it is the key under which the state is filed, so
// every lookup must pass this same object.
const char crCle = 0;

// A meeting deleted from the base leaves the card's contents: the state follows the meetings
// table's deletions through the base's publisher (the base owns both).
void SuivreSuppressions(TNetBase* base, TContexteRencontres& c) {
  // These returns leave SuitSuppressions false, so a base without a publisher or a meetings table
  // yet is tried again at the next ContexteRencontres call.
  auto* zok = dynamic_cast<TNetBaseZoK*>(base);
  TCustomNetTable* table = TRencontre::Table(base);
  if (zok == nullptr || zok->Publisher() == nullptr || table == nullptr) return;
  // Raised before subscribing, so later calls on the same state do not subscribe a second time.
  c.SuitSuppressions = true;
  TSujet sujet;
  zok->Publisher()->SujetTable(table, ES_NotifGenerique, sujet, 0);
  TContexteApplication* contexte = base->Contexte();
  // The callback keeps the application context and the base number, then looks the state up again
  // at each event instead of holding a reference to it.
  const std::int32_t numero = base->GetNumero();
  (void)zok->Publisher()->Abonner(sujet, &c, [contexte, numero](TPublisher*, const TSujet& reste, const void*) {
    std::optional<std::uint32_t> rencontre;
    // Other events on the table, and deletions without a usable meeting number, are ignored.
    if (TPublisherStd::DecoderSujet(reste, rencontre) != ES_ApresSuppression || !rencontre || *rencontre == 0) return;
    TEtatsParBase<TContexteRencontres>::Obtenir(*contexte, &crCle, numero).ContenuFicheRencontre.Retirer(*rencontre);
  });
}
}  // namespace

TContexteRencontres& ContexteRencontres(TNetBase* base) {
  // One scratch state per thread, shared by all calls made without a base: what one such call
  // writes, the next one on that thread reads.
  static thread_local TContexteRencontres sansBase;
  if (base == nullptr || base->Contexte() == nullptr) return sansBase;
  TContexteRencontres& c = TEtatsParBase<TContexteRencontres>::Obtenir(*base->Contexte(), &crCle, base->GetNumero());
  if (!c.SuitSuppressions) SuivreSuppressions(base, c);
  return c;
}

bool LireSessionRencontreBornee(TNetBase* base, std::uint32_t session, TypeSessionRencontre& article) {
  if (session == 0 || !TSessionRencontre::LireArticle(base, session, article)) return false;
  // The start is bounded first because the length limit is computed from it. A start of 1400 with
  // a length of 90 keeps 1400 and gets 40; a start of 1500 becomes 1439 and leaves a length of 1.
  article.DebutSession = std::clamp(article.DebutSession, 0, MinutesParJour - 1);
  article.Duree = std::clamp(article.Duree, 1, MinutesParJour - article.DebutSession);
  return true;
}

void ChoisirSessionRencontre(TNetBase* base, std::uint32_t session) {
  TContexteRencontres& c = ContexteRencontres(base);
  TypeSessionRencontre a;
  // The current number and the working copy change together in both branches, so the windows do
  // not edit one session's record under another's number.
  if (LireSessionRencontreBornee(base, session, a)) {
    DefinirSessionRencontreCourante(base, session);
    c.FicheSessionRencontre = a;
  } else {
    DefinirSessionRencontreCourante(base, 0);
    c.FicheSessionRencontre = TSessionRencontre::ArticleVierge(base);
  }
}

// The existence test catches a current number whose record is no longer in the base.
bool AucuneSessionRencontreUtilisable(TNetBase* base) {
  const std::uint32_t s = SessionRencontreCourante(base);
  return TSessionRencontre::Nombre(base) == 0 || s == 0 || !TSessionRencontre::Existe(base, s);
}

std::string MessageAucuneSessionRencontre(TNetBase* base) {
  // Tested first because AucuneSessionRencontreUtilisable is also true for a base without
  // sessions, which would give the message about a missing selection.
  if (TSessionRencontre::Nombre(base) == 0) return TraduireOuCle("FicAffRencontreAucuneSession");
  if (AucuneSessionRencontreUtilisable(base)) return TraduireOuCle("FicAffRencontreAucuneSessionSelectionnee");
  return {};
}

std::vector<std::uint32_t> SessionsRencontreParNom(TNetBase* base) {
  std::vector<std::uint32_t> sessions;
  TSessionRencontre::PourChaque(base, 3, [&](std::uint32_t s) {
    sessions.push_back(s);
    // False keeps the walk going, so that every session is collected.
    return false;
  });
  return sessions;
}

// A null result and a result with an empty message both fall back on the key's text.
std::string TexteRefus(TResultatParCode* resultat, const char* cle) {
  if (resultat != nullptr && !resultat->Message().empty()) return resultat->Message();
  return TraduireOuCle(cle);
}

}  // namespace brevanor
