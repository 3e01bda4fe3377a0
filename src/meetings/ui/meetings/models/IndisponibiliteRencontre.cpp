/*
 * Turns a drag on the unavailability grid into colours, minutes and record changes. The anchor's
 * flags decide whether a stroke paints or erases, the zone test and CaseIndisponibilite give the
 * look of cells while it runs, and MinutesTrait gives the minutes that
 * AppliquerTraitIndisponibilite writes. Apart from that write and the translated labels, the
 * functions work from their arguments alone.
 */
#include "meetings/ui/meetings/models/IndisponibiliteRencontre.h"

#include <algorithm>

#include "kernel/Traduire.h"
#include "model/courses/TablesComposition.h"
#include "model/meetings/DisponibilitesRencontre.h"
#include "netbase/Transactions.h"

namespace brevanor {

using TMIR = TMethodesIndisponibiliteRencontre;

std::uint8_t GenreIndisponibiliteAffichage(std::uint8_t genreAffichage) {
  if (genreAffichage == 4 || genreAffichage == 17) return GER_Responsable;
  if (genreAffichage == 2) return GER_Professeur;
  return GER_SessionRencontre;
}

bool DansZoneTiree(std::int32_t ancre, std::int32_t courant, std::int32_t offset) {
  // Offset 135 is column 2, row minute 15. Dragging from 70 (column 1, minute 10) to 135 takes in
  // 75 but not 80, whose row minute is 20. The min and max below let the drag go in any direction.
  const std::int32_t ligne = offset % 60, colonne = offset / 60;
  return ligne >= std::min(ancre % 60, courant % 60) && ligne <= std::max(ancre % 60, courant % 60) &&
         colonne >= std::min(ancre / 60, courant / 60) && colonne <= std::max(ancre / 60, courant / 60);
}

bool AncreDansSession(std::int32_t ancre, std::uint32_t debut, std::uint32_t duree) {
  // Offsets count from the clock hour, so the window starts at the minutes past it: a session at
  // 1050 (17:30) lasting 90 accepts anchors 30 to 119.
  const std::int64_t d = debut % 60;
  return ancre >= d && ancre < d + std::int64_t{duree};
}

std::vector<std::uint16_t> MinutesTrait(std::int32_t ancre, std::int32_t courant, std::uint32_t debut,
                                        std::uint32_t duree) {
  std::vector<std::uint16_t> minutes;
  if (ancre < 0 || courant < 0) return minutes;
  // With start 1050, length 90, anchor 40 and current 95, base is 1020 and the rows run from 35 to
  // 44, giving 1055 to 1064 and 1115 to 1124. The cap at 1440 keeps minutes within the day and
  // within 16 bits.
  const std::int64_t base = debut / 60 * 60, fin = std::min<std::int64_t>(std::int64_t{debut} + duree, 1440);
  // The added 4 covers the whole five-minute cell of the last row.
  const std::int32_t k0 = std::min(ancre % 60, courant % 60), k1 = std::max(ancre % 60, courant % 60) + 4;
  for (std::int32_t h = std::min(ancre / 60, courant / 60); h <= std::max(ancre / 60, courant / 60); ++h)
    for (std::int32_t k = k0; k <= k1; ++k) {
      const std::int64_t m = base + 60 * std::int64_t{h} + k;
      if (m >= debut && m < fin) minutes.push_back(static_cast<std::uint16_t>(m));
    }
  return minutes;
}

TColor CouleurPinceauIndisponibilite(std::uint8_t genre, std::uint32_t drapeauxAncre, TColor rouge) {
  if (genre == GER_SessionRencontre)
    return (drapeauxAncre & MasqueSession) != 0 ? clGray : CouleurPauseSessionRencontre;
  return (drapeauxAncre & MasqueElement) != 0 ? clGray : rouge;
}

TCaseIndisponibilite CaseIndisponibilite(std::uint32_t minute, std::uint32_t debut, std::uint32_t duree,
                                         std::uint32_t drapeaux, std::uint8_t genre, const TTraitEnCours& trait,
                                         TColor rouge) {
  // The sum is made in 64 bits so that a large duration can't wrap round and shut out valid
  // minutes.
  if (minute < debut || std::uint64_t{minute} >= std::uint64_t{debut} + duree) return {clBtnFace, false};
  const bool pause = (drapeaux & MasqueSession) != 0;
  if (trait.Actif && trait.DansZone) {
    // Erasing on another genre doesn't remove the session's pause, so a pause cell keeps its pause
    // colour under the stroke.
    if (genre != GER_SessionRencontre && trait.Couleur == clGray && pause) return {CouleurPauseAutreRencontre, false};
    return {trait.Couleur, false};
  }
  // An element flag wins over a pause: the pause shows only where no shown resource is
  // unavailable.
  if ((drapeaux & MasqueElement) == 0) {
    if (pause) return {genre == GER_SessionRencontre ? CouleurPauseSessionRencontre : CouleurPauseAutreRencontre, false};
    return {clGray, false};
  }
  if ((drapeaux & MasqueTous) != 0) return {rouge, false};
  return {clGray, true};
}

bool AppliquerTraitIndisponibilite(TNetBase* base, std::uint32_t session, std::uint8_t genre,
                                   const std::vector<std::uint32_t>& ressources,
                                   const std::vector<std::uint16_t>& minutes, bool effacer,
                                   TResultatParCode** resultat) {
  // Nothing to write counts as success, and no transaction is opened.
  if (minutes.empty() || ressources.empty()) return true;
  return EssayerDansTransaction(base, [&] {
    for (const std::uint32_t ressource : ressources) {
      std::uint32_t n = TDisponibiliteRencontre::Chercher(base, session, genre, ressource);
      if (effacer && n == 0) continue;
      // A creation that succeeds but leaves the number at 0 is treated as a refusal, since the
      // update below needs a record number.
      if (n == 0 && (!CreerDisponibiliteRencontre(base, session, ressource, genre, TIndisponibiliteRencontre{},
                                                  resultat, 0, &n) ||
                     n == 0))
        return false;
      // The whole set is read and then changed, so minutes outside the stroke keep their state.
      TIndisponibiliteRencontre e = TDisponibiliteRencontre::Ensemble(base, session, genre, ressource);
      for (const std::uint16_t m : minutes) TMIR::DefinirIndisponible(e, m, !effacer);
      if (!ModifierIndisponibiliteDisponibiliteRencontre(base, n, e, resultat, 0)) return false;
      if (effacer && TMIR::EstVide(e) && !SupprimerDisponibiliteRencontre(base, n, resultat, 0)) return false;
    }
    return true;
  });
}

// The index is the gap in minutes, so the "none" item must stay first and the order must not
// change.
std::vector<std::string> ChoixDureesInterRencontres() {
  std::vector<std::string> choix{TraduireOuCle("FicAffGrilleIndisponibiliteRencontreAucune")};
  const std::string mn = TraduireOuCle("FicAffGrilleIndisponibiliteRencontreMn");
  for (int i = 1; i <= 10; ++i) choix.push_back(std::to_string(i) + " " + mn);
  return choix;
}

std::int32_t LargeurNecessaireIndisponibilite(std::uint8_t genreAffichage, std::int32_t code, bool calendriers) {
  static constexpr std::int32_t professeurs[8] = {0, 345, 465, 500, 630, 750, 860, 1140},
                                eleves[8] = {0, 300, 420, 560, 605, 675, 785, 1085},
                                avecCalendriers[8] = {0, 345, 425, 425, 450, 580, 700, 980},
                                autres[8] = {0, 345, 435, 525, 550, 670, 800, 1090};
  // The code indexes the tables directly, so it is checked first. Calendars matter only for genres
  // other than 2 and 4: code 3 gives 500 for genre 2, and 425 for genre 17 with calendars or 525
  // without.
  if (code < 0 || code > 7) return 0;
  const std::int32_t* t = genreAffichage == 2 ? professeurs
                          : genreAffichage == 4 ? eleves
                          : calendriers ? avecCalendriers
                                        : autres;
  return t[code];
}

}  // namespace brevanor
