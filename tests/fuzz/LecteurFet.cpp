// Fuzz target: a ".fet" file of the comparison timetabler read from outside bytes. A file the
// reader takes names only days and hours of its grid (in the constraints it keeps as they
// stand too), and durations that fit a day.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fet/LecteurFet.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
  using namespace brevanor::fet;
  TDescriptionFet d;
  try {
    d = LireFet(std::string_view(reinterpret_cast<const char*>(donnees), taille));
  } catch (const EErreurFet&) {
    return 0;
  }
  const std::size_t jours = d.Jours.size(), heures = d.Heures.size();
  if (jours == 0 || heures == 0 || jours > JoursMaxFet || heures > HeuresMaxFet) __builtin_trap();
  auto verifier = [&](const TCreneauFet& c) {
    if (c.Jour >= jours || c.Heure >= heures) __builtin_trap();
  };
  for (const TCreneauFet& c : d.Pauses) verifier(c);
  for (const TIndisponibiliteFet& i : d.Indisponibilites)
    for (const TCreneauFet& c : i.Creneaux) verifier(c);
  for (const TContrainteFet& k : d.Contraintes) {
    for (const TCreneauFet& c : k.Creneaux) verifier(c);
    (void)k.Entier("Max_Gaps");
  }
  for (const TActiviteFet& a : d.Activites)
    if (a.Duree < 1 || static_cast<std::size_t>(a.Duree) > heures || a.DureeTotale < a.Duree) __builtin_trap();
  return 0;
}
