#include "exchange/gradebook/ValeursNotes.h"

#include <cmath>

#include "core/objects/Duree.h"
#include "exchange/dbase/FichiersDBase.h"
#include "platform/Dates.h"

namespace brevanor {

namespace {
constexpr std::uint32_t notesAucun = 0xFFFFFFFFu;
}

std::optional<std::string> TexteEntierNotes(double nombre, std::uint8_t largeur) {
  std::string texte = TexteNombreDBase(nombre, 0);
  if (texte.size() > largeur) return std::nullopt;
  return texte;
}

std::int32_t MinutesDeDuree(double jours) { return TDuree(jours).EnUnites(1440); }

std::int32_t MinutesDePas(const TGrilleNotes& grille, std::uint32_t pas) {
  if (pas == notesAucun) return 0;
  return MinutesDeDuree(static_cast<double>(pas) * grille.MinutesParPas / 1440.0);
}

std::int32_t MinutesDansSemaine(const TGrilleNotes& grille, std::uint32_t place) {
  if (grille.PlacesParJour == 0) return -1;
  std::uint32_t ouverts = 0;
  for (const bool j : grille.JoursOuverts) ouverts += j ? 1u : 0u;
  if (place >= ouverts * grille.PlacesParJour) return -1;
  const std::uint32_t jour = place / grille.PlacesParJour, pas = place % grille.PlacesParJour;
  std::int32_t position = 7;
  for (std::uint32_t d = 0, vus = 0; d < 7; ++d)
    if (grille.JoursOuverts[d] && vus++ == jour) {
      position = static_cast<std::int32_t>(d);
      break;
    }
  return 1440 * position + static_cast<std::int32_t>(pas) * grille.MinutesParPas + grille.DebutJournee;
}

std::int32_t MinutesDeTexteHeure(std::string_view texte) {
  const std::size_t deux = texte.find(':');
  const auto entier = [](std::string_view t, bool videPermis) -> std::optional<int> {
    while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
    while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
    if (t.empty()) return videPermis ? std::optional<int>(0) : std::nullopt;
    int n = 0;
    for (const char c : t) {
      if (c < '0' || c > '9' || n > 100000) return std::nullopt;
      n = n * 10 + (c - '0');
    }
    return n;
  };
  const auto heures = entier(texte.substr(0, deux), false);
  const auto minutes = deux == std::string_view::npos ? std::optional<int>(0) : entier(texte.substr(deux + 1), true);
  if (!heures || !minutes) return 0;
  return *heures * 60 + *minutes;
}

std::int32_t JoursCalendairesSession(const TGrilleNotes& grille, std::uint32_t n, double date) {
  bool unOuvert = false;
  for (const bool j : grille.JoursOuverts) unOuvert = unOuvert || j;
  if (!unOuvert) return 0;
  for (std::int32_t jours = 0, passes = 0;; ++jours) {
    const int semaine = platform::JourDeLaSemaine(date + jours);  // 1 Sunday .. 7 Saturday
    const int position = ((semaine - grille.PremierJourSemaine) % 7 + 7) % 7;
    if (!grille.JoursOuverts[static_cast<std::size_t>(position)]) continue;
    if (static_cast<std::uint32_t>(passes++) == n) return jours;
  }
}

std::string TexteEnumerationNotes(std::span<const char* const> textes, std::uint32_t valeur, const char* horsTable) {
  return valeur < textes.size() ? textes[valeur] : horsTable;
}

}  // namespace brevanor
