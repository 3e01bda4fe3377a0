/*
 * Holds the study-hall minimiser's logic apart from its window: the run state and its controls,
 * the parsing of the capacity, the text and colour of a grid place, and the order of a run's
 * steps. MettreAJourEtat turns a fresh measure into the controls to show, and starts or ends a run
 * when demarrage is set. ExecuterMinimisation does the work through callbacks, with a scope guard
 * that restores what was held. Unset callbacks are skipped, except that an unset Confirmer counts
 * as a refusal.
 */
#include "daily/windows/models/FicheMinimiseurPermanenceModele.h"

#include <cctype>
#include <cstdio>

namespace brevanor {

namespace {

std::string fmpReel(double v, int decimales) {
  char texte[64];
  std::snprintf(texte, sizeof texte, "%.*f", decimales, v);
  return texte;
}

// Whatever happens after its making, the absences' cancellations and the holds come back.
class TGardeMinimisation {
 public:
  explicit TGardeMinimisation(const TEtapesMinimisation& etapes) : Etapes(etapes) {
    if (Etapes.SuspendrePublication) Etapes.SuspendrePublication(true);
    if (Etapes.SuspendreTaches) Etapes.SuspendreTaches(true);
  }
  ~TGardeMinimisation() {
    // Runs while tasks and publication are still held. The exception is swallowed because one
    // leaving a destructor would end the program, and the two releases below must still happen.
    try {
      if (Etapes.CreerAnnulationsManquantes) Etapes.CreerAnnulationsManquantes();
    } catch (...) {
    }
    if (Etapes.SuspendreTaches) Etapes.SuspendreTaches(false);
    if (Etapes.SuspendrePublication) Etapes.SuspendrePublication(false);
  }
  TGardeMinimisation(const TGardeMinimisation&) = delete;
  TGardeMinimisation& operator=(const TGardeMinimisation&) = delete;

 private:
  const TEtapesMinimisation& Etapes;
};

}  // namespace

bool TEtatMinimiseurPermanence::MettreAJourEtat(bool demarrage, const TMesureMinimiseur& mesure,
                                                TControlesMinimiseur& c) {
  // Critere 0 passes here whenever the maximum is above 0, so a run can start with the capacity
  // still to be computed.
  const bool gain = mesure.Existe && Critere < mesure.Maximum;
  if (demarrage) {
    if (EnCours) {
      EnCours = false;
      Reinitialiser = false;
    } else if (gain) {
      EnCours = true;
      InterruptionDemandee = false;
    }
  }
  if (!EnCours) {
    // Outside a run, a capacity that is unset or no longer below the maximum is replaced by the
    // default. During a run Critere is left alone.
    if (Critere == 0 || Critere >= mesure.Maximum) Critere = mesure.CapaciteParDefaut;
  }
  // Measured again because the default may just have replaced Critere; the first answer could
  // enable Lancer wrongly.
  const bool gainFinal = mesure.Existe && Critere < mesure.Maximum;
  c.JaugeVisible = EnCours;
  c.Interrompre = EnCours;
  c.Fermer = c.Reglages = !EnCours;
  c.Lancer = !EnCours && gainFinal;
  c.EntitesEleves = !EnCours && mesure.ElevesBase;
  c.PanelRegimes = !EnCours && mesure.Entite == 2;
  c.Reprendre = !EnCours && mesure.NiveauReprise >= 0 && gainFinal;
  c.PasseReprise = c.Reprendre ? mesure.NiveauReprise : -1;
  const int decimales = EnCours ? 3 : 1;
  c.Moyenne = fmpReel(mesure.Moyenne, decimales);
  c.EcartType = fmpReel(mesure.EcartType, decimales);
  c.Minimum = std::to_string(mesure.Minimum);
  c.Maximum = std::to_string(mesure.Maximum);
  c.NombreMaximum = std::to_string(mesure.NombreMaximum);
  c.NombreRegimes = std::to_string(mesure.RegimesCoches) + " / " + std::to_string(mesure.Regimes);
  return EnCours;
}

bool LireCritere(const std::string& texte, std::uint32_t& critere) {
  std::size_t i = 0;
  while (i < texte.size() && texte[i] == ' ') ++i;
  bool negatif = false;
  // The sign is consumed here, so the digits start at debut; a sign with no digit after it fails
  // below.
  if (i < texte.size() && (texte[i] == '-' || texte[i] == '+')) negatif = texte[i++] == '-';
  const std::size_t debut = i;
  while (i < texte.size() && std::isdigit(static_cast<unsigned char>(texte[i])) != 0) ++i;
  std::size_t fin = i;
  while (i < texte.size() && texte[i] == ' ') ++i;
  if (fin == debut || i != texte.size()) return false;
  // Leading zeros do not count among the four digits kept.
  std::size_t premier = debut;
  while (premier + 1 < fin && texte[premier] == '0') ++premier;
  // Keeps the first four significant digits: "0012345" gives 1234. The bound also keeps stoul from
  // overflowing.
  if (fin - premier > 4) fin = premier + 4;
  const std::uint32_t v = static_cast<std::uint32_t>(std::stoul(texte.substr(premier, fin - premier)));
  critere = negatif ? 0 : v;
  return true;
}

TCaseMinimiseur CaseMinimiseur(std::int32_t effectif, std::int32_t initial) {
  TCaseMinimiseur c;
  if (effectif < 1 && initial < 1) return c;
  // A negative initial means there is no earlier value to compare with, so the plain figure is
  // shown even when effectif differs.
  if (initial < 0 || initial == effectif) {
    c.Texte = std::to_string(effectif);
    c.Couleur = TCouleurCaseMinimiseur::Blanc;
  } else if (effectif < 1) {
    c.Texte = std::to_string(initial) + " -> 0";
    c.Couleur = TCouleurCaseMinimiseur::Vert;
  } else {
    c.Texte = std::to_string(initial) + " -> " + std::to_string(effectif);
    // From 3 to 5 gives "3 -> 5" in orange, from 5 to 3 gives "5 -> 3" in green.
    c.Couleur = effectif > initial ? TCouleurCaseMinimiseur::Orange : TCouleurCaseMinimiseur::Vert;
  }
  return c;
}

TIssueMinimisation ExecuterMinimisation(const TEtapesMinimisation& etapes) {
  if (etapes.Consultation && etapes.Consultation()) return TIssueMinimisation::Refusee;
  const bool modifications = etapes.ExisteModifications && etapes.ExisteModifications();
  // Both refusals leave before the guard exists, so nothing is suspended and no cancellation is
  // created for them.
  if (modifications && !(etapes.Confirmer && etapes.Confirmer())) return TIssueMinimisation::Declinee;
  // Must stay a named local: it holds until the function ends and keeps a reference to etapes.
  const TGardeMinimisation garde(etapes);
  if (modifications && etapes.SupprimerModifications) (void)etapes.SupprimerModifications();
  if (etapes.ReinitialiserFamille) etapes.ReinitialiserFamille();
  if (etapes.Executer) etapes.Executer();
  return TIssueMinimisation::Terminee;
}

}  // namespace brevanor
