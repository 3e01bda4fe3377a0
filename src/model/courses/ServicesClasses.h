#pragma once
// What the kinds of classes, class parts and groups give the other kinds of a base, until
// those kinds come: one interface installed for a base number in the application context
// (none installed: nil, and the callers do without). Genres are the resource genres
// (0 teacher, 1 group, 2 class, 3 class part, 4 room). Each method added later is appended
// at the end of the struct with a comment of one line.
#include <cstdint>
#include <string>
#include <vector>

namespace brevanor {

class TContexteApplication;
class TResultat;

struct IRessourcesClasses {
  virtual ~IRessourcesClasses() = default;
  // Whether the resource of that genre exists and is not its genre's empty record.
  virtual bool Existe(std::uint8_t genre, std::uint32_t numero) = 0;
  // The class of a class part; 0 when the part does not exist.
  virtual std::uint32_t ClasseDePartie(std::uint32_t partie) = 0;
  // The partition a class part belongs to; 0 when none.
  virtual std::uint32_t PartitionDePartie(std::uint32_t partie) = 0;
  // The class parts of a class, ascending.
  virtual std::vector<std::uint32_t> PartiesDeClasse(std::uint32_t classe) = 0;
  // Every group of the base (the empty group left out), ascending.
  virtual std::vector<std::uint32_t> Groupes() = 0;
  // The name of a resource; a class part's in the name format given (2: with its class).
  virtual std::string Nom(std::uint8_t genre, std::uint32_t numero, std::int32_t format = 0) = 0;
  // The headcount of a class or a class part.
  virtual std::uint32_t Effectif(std::uint8_t genre, std::uint32_t numero) = 0;
  // The calendar of a group, class or class part (0: the empty calendar).
  virtual std::uint32_t Calendrier(std::uint8_t genre, std::uint32_t numero) = 0;
  // Whether the program's feature "ImportSTSWEB" is on (a group's contract follows its components).
  virtual bool ImportSTSWEB() = 0;
  // Runs the group's contract update in the order mode given; its failure (nil on success).
  [[nodiscard]] virtual TResultat* MettreAJourContratGroupe(std::uint32_t groupe, std::uint8_t mode) = 0;
  // Whether the base manages pupils (base setting).
  virtual bool GereEleves() = 0;
  // The number of the genre's empty record (the no-room record for rooms); 0 when none.
  virtual std::uint32_t NumeroVide(std::uint8_t genre) = 0;
  // Every record of the genre in record order, its empty record left out.
  virtual std::vector<std::uint32_t> ListeRessources(std::uint8_t genre) = 0;
  // Whether the teacher is the not-designated teacher.
  virtual bool EstProfesseurNonDesigne(std::uint32_t professeur) = 0;
  // The type of a partition (2 and 4 split a class between predefined parts); 0 when none.
  virtual std::uint8_t TypePartition(std::uint32_t partition) = 0;
  // The class parts of a pupil, in the pupil's order of parts.
  virtual std::vector<std::uint32_t> PartiesDeLEleve(std::uint32_t eleve) = 0;
  // The class of a pupil; 0 when it has none.
  virtual std::uint32_t ClasseDeLEleve(std::uint32_t eleve) = 0;
  // Whether a class part is marked outside teaching (HorsEnseignement); false when missing.
  virtual bool PartieHorsEnseignement(std::uint32_t partie) = 0;
  // Puts the pupil into a class (2) or class part (3) (its pupil-resource relation); false when refused.
  virtual bool AffecterEleve(std::uint8_t genre, std::uint32_t ressource, std::uint32_t eleve) = 0;
  // The current record of the genre's table (5 pupils, 6 guardians too); 0 when none.
  virtual std::uint32_t NumeroCourant(std::uint8_t genre) = 0;
  // A pupil's (5) name, a blank and first name, a guardian's (6) civility and name; empty when missing.
  virtual std::string NomEtendu(std::uint8_t genre, std::uint32_t numero) = 0;
  // Runs the class calendar order on the classes (TOrdreModifierCalendrierTableauClasses) in the mode; its failure.
  [[nodiscard]] virtual TResultat* ModifierCalendrierClasses(const std::vector<std::uint32_t>& classes,
                                                             std::uint32_t calendrier, std::uint8_t mode) = 0;
  // The GEP division of kind 0 whose code is the pupil's division code; 0 when none.
  virtual std::uint32_t DivisionGEPDeLEleve(std::uint32_t eleve) = 0;
  // The class that has the GEP division; 0 when none.
  virtual std::uint32_t ClasseDeDivisionGEP(std::uint32_t division) = 0;
  // Drops the pupil's class, the base's pupil-management setting passed on; false when refused.
  virtual bool RetirerEleveDeSaClasse(std::uint32_t eleve, bool gereEleves) = 0;
  // Makes the record of the genre (0 to 6) current in its table; false when it does not exist.
  virtual bool PositionnerCourant(std::uint8_t genre, std::uint32_t numero) = 0;
  // How many courses a teacher (0) or room (4) takes at once (its NombreDOccurences); 0 when missing.
  virtual std::uint32_t NombreDOccurences(std::uint8_t genre, std::uint32_t numero) = 0;
  // The site of a room (0 when none, or when the room does not exist).
  virtual std::uint32_t SiteDeSalle(std::uint32_t /*salle*/) { return 0; }
};

// What one base offers; not owned.
struct TServicesClasses {
  IRessourcesClasses* Classes = nullptr;
};

// The services of a base number in the context (made empty on first use).
TServicesClasses& ServicesClasses(TContexteApplication& contexte, std::int32_t numeroBase);
// The class services of the base's context; nil when none is installed.
class TNetBase;
IRessourcesClasses* RessourcesClasses(TNetBase* base);
// Whether the group (1), class (2) or class part (3) exists and is not its genre's empty
// record: through the class services when installed, else through the table of its kind.
bool RessourceClasseExiste(TNetBase* base, std::uint8_t genre, std::uint32_t numero);

}  // namespace brevanor
