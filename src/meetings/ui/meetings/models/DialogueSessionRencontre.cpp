// The meeting session dialog's rules.
#include "meetings/ui/meetings/models/DialogueSessionRencontre.h"

#include <algorithm>
#include <cmath>

#include "kernel/Traduire.h"
#include "meetings/ui/councils/models/ContexteSessionsConseil.h"
#include "meetings/ui/meetings/models/ListeSessionsRencontre.h"
#include "model/meetings/Rencontres.h"
#include "model/orders/ResultatParCode.h"
#include "model/reference/year/Periodes.h"
#include "netbase/Transactions.h"

namespace brevanor {

// Modes above 3 are taken as 3. Mode 0 starts from a blank record; the other modes load the
// current session and its name.
TModeleDialogueSessionRencontre::TModeleDialogueSessionRencontre(TNetBase* base, IServicesRencontres* services,
                                                                 std::uint8_t mode)
    : Base(base), Services(services), ModeDialogue(std::min<std::uint8_t>(mode, 3)) {
  Session = ModeDialogue == 0 ? 0 : SessionRencontreCourante(base);
  // When the current session cannot be read, the dialog turns into a creation: number and mode go
  // back to 0 together, so that Valider creates a session instead of changing a missing one.
  if (ModeDialogue == 0 || !LireSessionRencontreBornee(base, Session, Edite)) {
    Session = 0;
    ModeDialogue = 0;
    Edite = TSessionRencontre::ArticleVierge(base);
  } else {
    NomEdite = TSessionRencontre::GetLibelle(base, Session);
  }
  // Run on the initial day too, so its error bits are already right if the user never touches the
  // date.
  ChoisirJour(Edite.Jour);
}

const char* TModeleDialogueSessionRencontre::CleTitre() const {
  return Creation() ? "FicCreationSessionRencontreTitre" : "FicCreationSessionRencontreTitreModif";
}
const char* TModeleDialogueSessionRencontre::CleValider() const {
  return Creation() ? "FicCreationSessionRencontreCreer" : "FicCreationSessionRencontreValider";
}

// The namespace qualifier is required: the bare name would find this member first and call itself
// without end.
std::string TModeleDialogueSessionRencontre::TexteMinutes(std::int32_t minutes) { return brevanor::TexteMinutes(minutes); }

void TModeleDialogueSessionRencontre::SaisirNom(const std::string& texte) {
  // Cut before the comparison, so the name checked against the others is the one that will be
  // saved.
  NomEdite = TexteCoupe(texte, LargeurLibelleSessionRencontre);
  // Cleared before the early return, so an emptied field does not keep the error of the previous
  // name. Valider refuses an empty name by itself.
  Bits &= static_cast<std::uint8_t>(~ErreurNomPris);
  if (NomEdite.empty()) return;
  bool pris = false;
  TSessionRencontre::PourChaque(Base, 3, [&](std::uint32_t s) {
    // The edited session may keep its own name. In a creation Session is 0.
    if (s == Session) return false;
    std::string a = TSessionRencontre::GetLibelle(Base, s), b = NomEdite;
    // The unsigned char parameter matters: std::tolower is undefined for negative values other
    // than EOF.
    std::ranges::transform(a, a.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    std::ranges::transform(b, b.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    pris = a == b;
    // Stopping at the first match is needed because pris is overwritten for each session, and a
    // later name would reset it to false.
    return pris;
  });
  if (pris) Bits |= ErreurNomPris;
}

void TModeleDialogueSessionRencontre::ChoisirJour(double date) {
  Edite.Jour = std::floor(date);
  // Both day errors are cleared and at most one is set again; a closed day hides the public
  // holiday test.
  Bits &= static_cast<std::uint8_t>(~(ErreurJourFerme | ErreurJourFerie));
  if (!EstJourOuvreSession(Base, Edite.Jour)) Bits |= ErreurJourFerme;
  else if (EstJourFerieSession(Base, Edite.Jour)) Bits |= ErreurJourFerie;
}

std::vector<std::pair<std::uint32_t, std::string>> TModeleDialogueSessionRencontre::Periodes() const {
  std::vector<std::pair<std::uint32_t, std::string>> p;
  for (const auto& [n, a] : TPeriode::Periodes(Base, 3))
    p.emplace_back(n, TPeriode::EstAnneeComplete(a) ? TraduireOuCle("FicCreationSessionRencontreAnneeComplete")
                                                    : TPeriode::GetNom(Base, n));
  return p;
}

void TModeleDialogueSessionRencontre::SaisirDebut(std::int32_t minutes) {
  minutes = std::clamp(minutes, 0, DebutMax());
  // Rounded down to five minutes after the clamp, so the result cannot pass DebutMax: 487 gives
  // 485.
  Edite.DebutSession = minutes - minutes % 5;
}

void TModeleDialogueSessionRencontre::SaisirDuree(std::int32_t minutes) {
  // The lower bound gives way when fewer than 30 minutes remain, since std::clamp requires its low
  // bound not to exceed its high one.
  minutes = std::clamp(minutes, std::min(30, DureeMax()), DureeMax());
  const std::int32_t arrondie = (minutes + 4) / 5 * 5;
  // The length is rounded up to five minutes, 47 giving 50, unless that passes the limit: with a
  // DureeMax of 58, an entry of 57 would become 60 and so stays 57.
  Edite.Duree = arrondie <= DureeMax() ? arrondie : minutes;
}

bool TModeleDialogueSessionRencontre::SaisirDureeRencontre(std::int32_t minutes) {
  IServicesRencontres& s = Servir();
  // Both 3 and 30 are accepted. A refused value leaves the edited record as it was.
  if (minutes < 3 || minutes > 30) {
    s.InformationTitree(TraduireOuCle("FicListeSessionRencontreModificationImpossible"),
                        TraduireOuCle("FicListeSessionRencontreinfosDuree"));
    return false;
  }
  // This only informs the user that the session already has meetings; the new length is kept all
  // the same, and reaches the base through Valider.
  if (minutes != Edite.DureeRencontre && Session != 0 && !TRencontre::RencontresDeSession(Base, Session).empty())
    s.Information(TraduireOuCle("FicListeSessionRencontreCetteNouvelleDuree"));
  Edite.DureeRencontre = minutes;
  return true;
}

bool TModeleDialogueSessionRencontre::Valider() {
  IServicesRencontres& s = Servir();
  if (s.Consultation() || NomEdite.empty()) return false;
  // Only one error is reported at a time, the taken name before the day errors.
  const char* cle = (Bits & ErreurNomPris) != 0    ? "FicRessoNomDejaDansListe"
                    : (Bits & ErreurJourFerme) != 0 ? "FicCreationSessionRencontreDateNeCorrespondPas"
                    : (Bits & ErreurJourFerie) != 0 ? "FicCreationSessionRencontreDateFerie"
                                                    : nullptr;
  if (cle != nullptr) {
    s.Information(TraduireOuCle(cle));
    return false;
  }
  if (!Creation()) return Appliquer();
  TypeSessionRencontre modele = Edite;
  modele.DureeInterRencontresProfesseurs = modele.DureeInterRencontresResponsables = 0;
  TResultatParCode* r = nullptr;
  const bool fait = CreerSessionRencontre(Base, NomEdite, modele.Jour, modele.DebutSession, modele.Duree,
                                          modele.DureeRencontre, modele.Periode, &r, 0, &Creee);
  // The refusal text is read from the result before the result is deleted here; it may still be
  // null, which TexteRefus accepts.
  if (!fait) s.Information(TexteRefus(r, "FicListeSessionRencontreModificationImpossible"));
  delete r;
  // The new session becomes the current one only once its creation has succeeded.
  if (fait) ChoisirSessionRencontre(Base, Creee);
  return fait;
}

bool TModeleDialogueSessionRencontre::Appliquer() {
  IServicesRencontres& s = Servir();
  TypeSessionRencontre avant;
  // The stored record is read again, with the same bounds as at opening, to serve as the reference
  // for finding which fields changed.
  if (!LireSessionRencontreBornee(Base, Session, avant)) return false;
  const std::int32_t debut = Edite.DebutSession, duree = Edite.Duree;
  const bool fenetreChange = debut != avant.DebutSession || duree != avant.Duree;
  // A new window that covers the old one needs no question. From 480 to 720, a change to 450 to
  // 750 contains it, while 510 to 750 does not and leads to the search for placed meetings.
  const bool contient = debut <= avant.DebutSession && avant.DebutSession + avant.Duree <= debut + duree;
  if (fenetreChange && !contient) {
    bool placees = false;
    TypeRencontre m;
    for (const std::uint32_t n : TRencontre::RencontresDeSession(Base, Session))
      if (TRencontre::LireArticle(Base, n, m) && TRencontre::EstPlacee(m)) placees = true;
    // Asked before the transaction, so a No returns with nothing written and NonConfirmee tells
    // this apart from a refused order.
    if (placees && !s.Question(TraduireOuCle("FicCreationSessionRencontreRisqueDepositionnement"))) {
      NonConfirmee = true;
      return false;
    }
  }
  TResultatParCode* r = nullptr;
  bool change = false;
  // Only the fields that differ are sent, and the first refused order ends the sequence with its
  // result in r.
  const bool fait = EssayerDansTransaction(Base, [&] {
    if (NomEdite != TSessionRencontre::GetLibelle(Base, Session)) {
      if (!ModifierLibelleSessionRencontreNumero(Base, Session, NomEdite, &r, 0)) return false;
      change = true;
    }
    if (std::floor(Edite.Jour) != std::floor(avant.Jour)) {
      if (!ModifierSessionRencontreNumero(Base, Session, ChampSessionRencontre::Jour, Edite.Jour, &r, 0)) return false;
      change = true;
    }
    if (fenetreChange) {
      // The callback answers yes at once, the question having been put above when it was needed.
      if (!ModifierFenetreSessionRencontre(Base, Session, debut, duree, [] { return true; }, &r)) return false;
      change = true;
    }
    if (Edite.DureeRencontre != avant.DureeRencontre) {
      if (!ModifierSessionRencontreNumero(Base, Session, ChampSessionRencontre::DureeRencontre, Edite.DureeRencontre,
                                          &r, 0))
        return false;
      change = true;
    }
    return true;
  });
  if (!fait) s.Information(TexteRefus(r, "FicListeSessionRencontreModificationImpossible"));
  delete r;
  // Done after a refusal as well, so the shared working copy is reloaded from what the base really
  // holds.
  ChoisirSessionRencontre(Base, Session);
  // Both are needed: change may have been set by a step before the one that was refused, and a
  // validation without any difference succeeds but returns false.
  return fait && change;
}

}  // namespace brevanor
