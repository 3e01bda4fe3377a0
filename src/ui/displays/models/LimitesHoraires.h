#pragma once
// The time limits of the constraints window without its form: the three panels under its grid
// in the teachers' and classes' tabs (the maxima of hours per day, morning and afternoon; the
// guaranteed shortened days; the guaranteed free slots and worked half-days) for the resources
// the display shows. The lists are filled from the base by the working-time window's own fill
// (TFicheJoursGarantis) and every change is sent at once, as one base transaction, by its
// writes; the texts of the lists' entries are given here.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/constraints/subjects/FicheJoursGarantis.h"

namespace brevanor {

class TContexteApplication;

// The lists of the panels, in the order of the form.
enum class ListeLimitesHoraires : std::uint8_t {
  MaxJournee, MaxMatin, MaxApresMidi,
  JoursEcourtesMatin, HeuresEcourteesMatin, JoursEcourtesApresMidi, HeuresEcourteesApresMidi,
  JourneesLibres, DemiJourneesLibres, MatinsTravailles, ApresMidisTravailles,
};
inline constexpr std::size_t NombreListesLimitesHoraires = 11;

// The displays-module state of the panels, one per constraints window: set while the window
// refills the lists, so that the check box sends nothing.
struct TEtatLimitesHoraires {
  bool Rafraichissement = false;
};

class TLimitesHoraires {
 public:
  // Not owned; the resources read and written through the working-time window's interface.
  TLimitesHoraires(TContexteApplication& contexte, IRessourcesTempsTravail& ressources);

  // The lists filled again for the resources the display shows (genre 0 teachers, 2 classes),
  // the refreshing flag set meanwhile. Asked while a change is being sent (the displays'
  // refresh that follows it), the fill waits for the change to end.
  void Actualiser(std::uint8_t genreAffichage, std::vector<TRessourceSelectionnee> selection);

  // A list of the panels changed by the user to that index: the day maximum first caps the
  // half-day lists; the shortened days send the value of that list (its tag) and the hours
  // lists follow their day lists; the free slots send their five values.
  void Choisir(ListeLimitesHoraires liste, std::int32_t index);
  // The check box clicked into that state (the box's own cycle): nothing while refreshing or
  // when it ends grey; otherwise the free slots are sent.
  void CliquerUneDemiJourneeParJour(EtatCaseTempsTravail etat);

  // What the panels show: nothing before the first Actualiser.
  bool Rempli() const { return Fiche.has_value(); }
  const TListeTempsTravail& Liste(ListeLimitesHoraires liste) const;
  // The texts of the list's entries: the maxima of hours as their drawing writes them, "Tel
  // quel" (keep as is) first with several elements, "Sans" for no maximum of worked half-days.
  std::vector<std::string> Textes(ListeLimitesHoraires liste) const;
  EtatCaseTempsTravail Case() const;
  bool CaseActive() const;
  // The box may show grey: several elements that differ.
  bool CaseTroisEtats() const;

  TEtatLimitesHoraires Etat;

 private:
  TListeTempsTravail& ListeModifiable(ListeLimitesHoraires liste);
  // The change sent, then the fill asked meanwhile.
  template <class F>
  void Envoyer(F&& envoi);

  struct TRemplissage {
    std::uint8_t Genre = 0;
    std::vector<TRessourceSelectionnee> Selection;
  };
  bool EnEnvoi = false;
  std::optional<TRemplissage> EnAttente;

  TContexteApplication& Contexte;
  IRessourcesTempsTravail& Ressources;
  std::optional<TFicheJoursGarantis> Fiche;
};

}  // namespace brevanor
