/*
 * Shows the places of a session where a set of participants is unavailable and lets a dragged
 * rectangle change them. DefinirSession and DefinirParticipants both end in Calculer, which
 * rebuilds two flag arrays from the base: unavailable for all, and for at least one. A drag runs
 * through Appuyer, Deplacer and Relacher; the first two touch only these arrays, and Relacher
 * sends the rectangle as orders. Relacher and Recuperer share Appliquer, which runs the orders of
 * all participants in one transaction and then recalculates. The free functions help lay the
 * session over the weekly timetable.
 */
#include "meetings/ui/councils/models/IndisponibilitesParticipantsSession.h"

#include <algorithm>
#include <functional>

#include "model/councils/ImportIndisponibilites.h"
#include "model/councils/ParticipantsConseil.h"
#include "model/councils/SessionsConseil.h"
#include "model/reference/JoursOuvres.h"
#include "model/reference/year/ReglesAnneeScolaire.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "platform/Dates.h"
#include "model/councils/IndisponibilitesParticipantConseil.h"
#include "model/orders/ResultatParCode.h"
#include "model/settings/Reglages.h"
#include "model/settings/ReglagesBase.h"
#include "netbase/NetBase.h"
#include "netbase/Transactions.h"

namespace brevanor {

// Only a single participant has a timetable to show. A student is shown through the class, so a
// student without one gives the empty result, as does any other kind.
TRessourceEmploiDuTempsSession RessourceEmploiDuTempsSession(const std::vector<TParticipantIndispo>& participants) {
  if (participants.size() != 1) return {};
  const TParticipantIndispo& p = participants[0];
  if (p.Genre == GPC_Professeur && p.Numero != 0) return {1, p.Numero};
  if (p.Genre == GPC_Eleve && p.Classe != 0) return {3, p.Classe};
  return {};
}

std::vector<TColonneEmploiDuTempsSession> ColonnesEmploiDuTempsSession(TNetBase* base, std::uint32_t session) {
  std::vector<TColonneEmploiDuTempsSession> colonnes;
  const TGrilleSemaine grille = GrilleDeBase(base);
  for (const double d : TSessionConseil::DatesOuvertes(base, session)) {
    const std::uint32_t indice =
        TJoursOuvres::DecalageJour(grille, static_cast<std::uint32_t>(platform::JourDeLaSemaine(d)));
    const std::int32_t semaine = NumeroSemaineAnnee(d, grille.DebutAnnee);
    // Going from the day to its rank among the open days and back returns the same index only for
    // a day open in the grid. Such a mismatch or a week outside 1 to 52 drops the date, so there
    // can be fewer columns than open dates.
    if (indice >= 7 || JourOuvreNumero(grille, NombreJoursOuvres(grille, indice)) != indice || semaine < 1 ||
        semaine > 52)
      continue;
    // The last value is the day's first place in a week made of open days only: with 2 open days
    // before it and 10 places a day, it is 20.
    colonnes.push_back({d, semaine, NombreJoursOuvres(grille, indice) * grille.PasParJour});
  }
  return colonnes;
}

int HauteurMinLigneEmploiDuTempsSession(std::uint32_t cellulesParLigne, bool avecSession) {
  static constexpr int session[] = {30, 15, 8, 7}, semaine[] = {38, 19, 10, 8};
  // The heights go by steps of 1, 2, 3 to 4, and 5 or more cells, with 0 treated as 1. Three cells
  // give 8 with the session and 10 without.
  const std::size_t k = cellulesParLigne <= 1 ? 0 : cellulesParLigne == 2 ? 1 : cellulesParLigne <= 4 ? 2 : 3;
  return avecSession ? session[k] : semaine[k];
}

bool CadresCentresEmploiDuTempsSession(TNetBase* base) {
  if (base == nullptr || base->Contexte() == nullptr || GrilleDeBase(base).PasParHeure != 1) return false;
  const TypeInfosBase* infos = InfosBases(*base->Contexte(), base->GetNumero());
  return infos != nullptr && infos->AffichageSequences() != 0;
}

TModeleIndisponibilitesParticipants::TModeleIndisponibilitesParticipants(TNetBase* base,
                                                                         IServicesSessionsConseil* services)
    : Base(base), Services(services) {}

void TModeleIndisponibilitesParticipants::DefinirSession(std::uint32_t session) {
  TSessionLue lue;
  // The article is looked at only once the read has succeeded. A refused session leaves all sizes
  // at 0, so the arrays are empty and Etat answers Libre everywhere.
  const bool utilisable = session != 0 && LireSessionBornee(Base, session, lue) && lue.Utilisable &&
                          lue.Article.JoursDansSession > 0;
  NumeroSession = utilisable ? session : 0;
  Jours = utilisable ? static_cast<std::uint32_t>(lue.Article.JoursDansSession) : 0;
  PlacesParJour = utilisable ? lue.Article.DureeParJour : 0;
  // A drag in progress is dropped because its corners and saved arrays fit the previous grid;
  // Deplacer would otherwise put back arrays of another size.
  Peinture = false;
  Calculer();
}

void TModeleIndisponibilitesParticipants::DefinirParticipants(const std::vector<TParticipantIndispo>& participants) {
  Participants = participants;
  // Releasing an old drag would otherwise send its rectangle for the new participants.
  Peinture = false;
  Calculer();
}

void TModeleIndisponibilitesParticipants::Calculer() {
  const std::size_t n = static_cast<std::size_t>(Jours) * PlacesParJour;
  // Starts at true and is cleared by each participant who is free there. Without participants it
  // has to start at false, or an empty selection would show as unavailable for all.
  TousIndispo.assign(n, !Participants.empty());
  CertainsIndispo.assign(n, false);
  if (NumeroSession == 0) return;
  for (const TParticipantIndispo& p : Participants) {
    // Places past the session are ignored, missing ones count as free.
    std::vector<bool> u = TIndisponibiliteParticipantConseil::MarquerPlaces(Base, NumeroSession, p.Genre, p.Numero);
    u.resize(n, false);
    for (std::size_t k = 0; k < n; ++k) {
      // With two participants and a place taken by only one of them, CertainsIndispo ends true and
      // TousIndispo false, whichever comes first.
      if (u[k]) CertainsIndispo[k] = true;
      else TousIndispo[k] = false;
    }
  }
}

TEtatCelluleIndispo TModeleIndisponibilitesParticipants::Etat(std::uint32_t colonne, std::uint32_t ligne) const {
  if (colonne >= Jours || ligne >= PlacesParJour) return TEtatCelluleIndispo::Libre;
  const std::size_t k = Indice(colonne, ligne);
  // Tested first because a place unavailable for all is flagged in both arrays.
  if (TousIndispo[k]) return TEtatCelluleIndispo::Tous;
  return CertainsIndispo[k] ? TEtatCelluleIndispo::Certains : TEtatCelluleIndispo::Libre;
}

bool TModeleIndisponibilitesParticipants::Appuyer(std::uint32_t colonne, std::uint32_t ligne) {
  // These checks also protect Deplacer: a drag starts only on a grid with at least one column and
  // one row, so Jours - 1 and PlacesParJour - 1 cannot wrap.
  if (NumeroSession == 0 || Participants.empty() || Servir().Consultation() || colonne >= Jours ||
      ligne >= PlacesParJour)
    return false;
  C0 = C1 = colonne;
  L0 = L1 = ligne;
  // From a place not unavailable for all: mark; from one unavailable for all: clear.
  Marquer = !TousIndispo[Indice(colonne, ligne)];
  // The copies must be taken before the first Deplacer, which already paints the pressed cell; a
  // plain click thus gives a rectangle of one cell.
  TousAvant = TousIndispo;
  CertainsAvant = CertainsIndispo;
  Peinture = true;
  Deplacer(colonne, ligne);
  return true;
}

void TModeleIndisponibilitesParticipants::Deplacer(std::uint32_t colonne, std::uint32_t ligne) {
  if (!Peinture) return;
  // A pointer past the last column or row is held at the edge, so the drag goes on.
  C1 = std::min(colonne, Jours - 1);
  L1 = std::min(ligne, PlacesParJour - 1);
  // The cells left outside the rectangle get their states back.
  TousIndispo = TousAvant;
  CertainsIndispo = CertainsAvant;
  for (std::uint32_t c = std::min(C0, C1); c <= std::max(C0, C1); ++c)
    for (std::uint32_t l = std::min(L0, L1); l <= std::max(L0, L1); ++l) {
      // Both arrays get the same value, so a painted cell reads as Tous or Libre and no longer as
      // Certains.
      TousIndispo[Indice(c, l)] = Marquer;
      CertainsIndispo[Indice(c, l)] = Marquer;
    }
}

bool TModeleIndisponibilitesParticipants::Appliquer(
    const std::function<bool(const TParticipantIndispo&, TResultatParCode**)>& ordre) {
  TResultatParCode* r = nullptr;
  const bool fait = EssayerDansTransaction(Base, [&] {
    // The first refused order ends the loop, so the remaining participants are not tried and r
    // keeps that order's result for the message.
    for (const TParticipantIndispo& p : Participants)
      if (!ordre(p, &r)) return false;
    return true;
  });
  // The message has to be read before r is deleted; r may still be null here, which gives an empty
  // text.
  if (!fait) Servir().Information(r != nullptr ? r->Message() : std::string());
  delete r;
  // Needed after a failure too, since the drag has already painted the arrays and they must show
  // what the base holds again.
  Calculer();
  if (fait) {
    Servir().SignalerModification();
    Servir().ActualiserListeCourante();
  }
  return fait;
}

bool TModeleIndisponibilitesParticipants::Relacher() {
  if (!Peinture) return false;
  // Cleared before the orders run, so a further move or release does nothing.
  Peinture = false;
  // The drag may go in any direction: from column 4, row 5 to column 2, row 3 gives columns 2 to 4
  // and rows 3 to 5, both ends included as painted.
  const std::uint32_t g = std::min(C0, C1), d = std::max(C0, C1), h = std::min(L0, L1), b = std::max(L0, L1);
  return Appliquer([&](const TParticipantIndispo& p, TResultatParCode** r) {
    return Marquer ? AjouterIndisponibilitesSelection(Base, NumeroSession, p.Genre, p.Numero, PlacesParJour, g, d, h, b, r)
                   : EnleverIndisponibilitesSelection(Base, NumeroSession, p.Genre, p.Numero, PlacesParJour, g, d, h, b, r);
  });
}

bool TModeleIndisponibilitesParticipants::Recuperer(bool remplacer, bool completer) {
  if (NumeroSession == 0 || Participants.empty() || Servir().Consultation() || (!remplacer && !completer))
    return false;
  // Deleting then deriving is one order per participant; adding what is already there again
  // changes nothing, so both options give the result of replacing.
  return Appliquer([&](const TParticipantIndispo& p, TResultatParCode** r) {
    // Only remplacer is passed on: with completer alone it is false, and when both are set
    // replacing wins.
    return ImporterIndisponibilitesEmploiDuTemps(Base, NumeroSession, p.Genre, p.Numero, p.Classe, remplacer, r);
  });
}

}  // namespace brevanor
