#pragma once
// The reader of the comparison timetabler's ".fet" files, for the engine benchmark: the XML
// document (read without network, entities or document type, its size and depth bounded)
// into a plain description of the school: days and hours, teachers, subjects, rooms with
// their capacities, years with their groups and subgroups, the active activities (each part
// of a split activity on its own, with the group it belongs to), and the constraints the
// benchmark maps (not-available times, break times, maximum hours a day, days a week, maximum
// gaps). Every other construct, and every constraint or slot that names nothing known, is
// counted by name so that the benchmark can print what it left out.
#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace brevanor::fet {

// A file the reader does not take: not XML, too large or too deep, not a "fet" document, a
// number that is not one or out of bounds, a list that contradicts its own count.
class EErreurFet : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

inline constexpr std::size_t TailleMaxFet = 64u << 20;  // bytes
inline constexpr int ProfondeurMaxFet = 16;
inline constexpr std::size_t JoursMaxFet = 64, HeuresMaxFet = 256;

struct TSalleFet {
  std::string Nom;
  std::int32_t Capacite = 0;
};
struct TSousGroupeFet {
  std::string Nom;
  std::int32_t Effectif = 0;
};
struct TGroupeFet {
  std::string Nom;
  std::int32_t Effectif = 0;
  std::vector<TSousGroupeFet> SousGroupes;
};
struct TAnneeFet {
  std::string Nom;
  std::int32_t Effectif = 0;
  std::vector<TGroupeFet> Groupes;
};

// One activity, or one part of a split activity: the parts share their group's number
// (Groupe, 0 when the activity is not split) and its total duration.
struct TActiviteFet {
  std::int32_t Id = 0;
  std::int32_t Groupe = 0;
  std::int32_t Duree = 1;         // in hours of the grid
  std::int32_t DureeTotale = 1;
  std::vector<std::string> Professeurs;
  std::string Matiere;
  std::vector<std::string> Eleves;  // names of years, groups or subgroups
  std::vector<std::string> Etiquettes;  // its activity tags
};

// A slot of the week: day and hour numbers from 0.
struct TCreneauFet {
  std::uint32_t Jour = 0, Heure = 0;
  bool operator==(const TCreneauFet&) const = default;
};

enum class TGenreRessourceFet : std::uint8_t { Professeur, Eleves, Salle, TousProfesseurs, TousEleves };

struct TIndisponibiliteFet {
  TGenreRessourceFet Genre = TGenreRessourceFet::Professeur;
  std::string Nom;
  double Poids = 100;  // weight in percent
  std::vector<TCreneauFet> Creneaux;
};

enum class TGenreMaximumFet : std::uint8_t { HeuresParJour, JoursParSemaine, TrousParSemaine, TrousParJour };

// A maximum for one resource, or for every teacher or every student (Nom empty).
struct TMaximumFet {
  TGenreMaximumFet Genre = TGenreMaximumFet::HeuresParJour;
  TGenreRessourceFet Ressource = TGenreRessourceFet::Professeur;
  std::string Nom;
  std::int32_t Valeur = 0;
  double Poids = 100;
};

// Every active constraint of the file as it stands, for the build and the check of a timetable:
// its element name, weight, the activities it lists, its plain fields (each element without
// children: a resource, a number, a subject, a flag; repeated ones joined in order in Listes)
// and its slots (each child holding a day and an hour).
struct TContrainteFet {
  std::string Genre;
  double Poids = 100;
  bool Espace = false;  // a space constraint
  std::vector<std::int32_t> Activites;
  std::map<std::string, std::string, std::less<>> Champs;
  std::map<std::string, std::vector<std::string>, std::less<>> Listes;
  std::vector<TCreneauFet> Creneaux;
  bool CreneauInconnu = false;  // a slot named an unknown day or hour

  const std::string& Champ(std::string_view nom) const;
  // The field as a whole number; the default when absent or not a number.
  std::int64_t Entier(std::string_view nom, std::int64_t defaut = 0) const;
};

struct TDescriptionFet {
  std::string Version, Etablissement;
  std::vector<std::string> Jours, Heures;
  std::vector<std::string> Professeurs, Matieres;
  std::vector<TSalleFet> Salles;
  std::vector<TAnneeFet> Annees;
  std::vector<TActiviteFet> Activites;  // the active ones, in file order
  std::size_t ActivitesInactives = 0;
  std::size_t ContraintesInactives = 0;
  std::vector<TIndisponibiliteFet> Indisponibilites;
  std::vector<TCreneauFet> Pauses;
  std::vector<TMaximumFet> Maxima;
  std::vector<TContrainteFet> Contraintes;  // every active constraint, in file order
  // What the description does not hold, by element name (an activity tag, a building, a
  // constraint the benchmark does not map, a slot or a resource that names nothing).
  std::map<std::string, std::size_t, std::less<>> NonConvertis;

  // The parts of the split activity of that group, in file order.
  std::vector<const TActiviteFet*> Parties(std::int32_t groupe) const;
  std::size_t NombreNonConvertis() const;
};

// What a description holds, one line a kind, then one line per construct left out with its
// count (in name order), as the benchmark prints it.
std::vector<std::string> ResumeFet(const TDescriptionFet& d);

// Reads the text of a ".fet" file; raises EErreurFet.
TDescriptionFet LireFet(std::string_view texte);
// Reads the file at that path; raises EErreurFet (also when it cannot be read).
TDescriptionFet ChargerFet(const std::string& chemin);

}  // namespace brevanor::fet
