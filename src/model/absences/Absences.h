#pragma once
// Absences ("ABSENCE", module 3): one resource (0 teacher, 1 group, 2 class, 3 class part,
// 4 room) away from one year place to another, both included, for one reason. At most one
// absence per (resource, reason, first place); never a first place after the last. Older
// layouts were always a teacher's absence and carried its replacement: they read as the
// teacher's absence. Deleting an absence takes its weeks off the cancellations it caused;
// deleting its reason or its resource deletes it. The queries read the base's table through
// its indexes and keep its position.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/objects/DomaineHebdomadaire.h"
#include "model/absences/PlacesAnnuelles.h"
#include "model/orders/Genres.h"

namespace brevanor {

class TNetBase;
class TNetGenre;

struct TypeAbsence {
  std::int32_t Position = 0;
  std::uint32_t Ident = 0;
  std::uint32_t PlaceDebut = 0;
  std::uint32_t PlaceFin = 0;
  std::uint32_t Motif = 0;
  std::uint8_t GenreRessource = 0;
  std::uint32_t Ressource = 0;
  // Working fields: the creation's parameters (not stored).
  std::uint32_t NumeroMotif = 0;
  std::uint8_t GenreParametre = 0;
  std::uint32_t NumeroRessource = 0;
  // Working fields of the older layouts (a teacher's absence carrying its replacement): the
  // replacement (0 none, -1 study hall, else the teacher, stored as its ident), the subject
  // and the value the last of those layouts adds; never stored in the current layout.
  std::int32_t Remplacement = 0;
  std::uint32_t Matiere = 0;
  std::uint32_t Supplement = 0;
};

inline constexpr std::uint32_t ModuleAbsence = 3;
inline constexpr std::uint32_t TailleReseauAbsence = 24;
inline constexpr std::uint8_t NombreGenresAbsence = 5;
enum : std::uint8_t { GA_AbsProfesseur = 0, GA_AbsGroupe = 1, GA_AbsClasse = 2, GA_AbsPartie = 3, GA_AbsSalle = 4 };
extern const TGenreTable GenreAbsence;  // "ABSENCE"
void InitialiserAbsences();

TNetGenre* TableAbsence(TNetBase* base);

// ---- The record and its plain accessors (0, false or empty for a missing absence)
bool LireAbsence(TNetBase* base, std::uint32_t absence, TypeAbsence& sortie);
bool AbsenceExiste(TNetBase* base, std::uint32_t absence);
std::uint32_t IdentAbsence(TNetBase* base, std::uint32_t absence);
std::uint32_t NumeroAbsenceDIdent(TNetBase* base, std::uint32_t ident);
std::uint32_t MotifDeLAbsence(TNetBase* base, std::uint32_t absence);
std::uint8_t GenreRessourceAbsence(TNetBase* base, std::uint32_t absence);
std::uint32_t RessourceAbsence(TNetBase* base, std::uint32_t absence);
std::uint32_t PlaceDebutAbsence(TNetBase* base, std::uint32_t absence);
std::uint32_t PlaceFinAbsence(TNetBase* base, std::uint32_t absence);
std::uint8_t StatutDEPAbsence(TNetBase* base, std::uint32_t absence);
// The network name of the table of a resource genre (nil beyond 4).
const char* TableDeGenreAbsence(std::uint8_t genre);

inline bool EstAbsenceDeClasse(const TypeAbsence& a) {
  return a.GenreRessource == GA_AbsClasse || a.GenreRessource == GA_AbsPartie;
}
inline bool EstAbsenceDeProfesseur(const TypeAbsence& a) { return a.GenreRessource == GA_AbsProfesseur; }
// The absence's resource is that one, or, asked for a class part, the absence is one of the
// part's class.
bool AbsenceConcerneRessource(TNetBase* base, const TypeAbsence& a, std::uint8_t genre, std::uint32_t ressource);
// The absence meets week W (S places a week).
bool AbsenceChevaucheSemaine(const TypeAbsence& a, std::int32_t semaine, std::uint32_t pasParSemaine);
// The absence does not lie wholly within weeks F to L: its first or last week is outside.
bool AbsenceHorsSemaines(const TypeAbsence& a, std::int32_t premiere, std::int32_t derniere,
                         std::uint32_t pasParSemaine);
// A group, class or class part absence whose reason gives the teachers the status
// "Accompagnateur".
bool EstAbsenceAccompagnee(TNetBase* base, const TypeAbsence& a);
// The weeks from that of the first place's date to that of the last's.
TypeDomaineHebdomadaire DomaineAbsence(TNetBase* base, std::uint32_t absence);
std::optional<std::pair<TPlaceDeSemaine, TPlaceDeSemaine>> BornesOuvreesAbsence(TNetBase* base, std::uint32_t absence);
// The absences of the resource ending at or after place P, by their last place.
std::vector<std::uint32_t> AbsencesFinissantApres(TNetBase* base, std::uint8_t genre, std::uint32_t ressource,
                                                  std::uint32_t place);
// The absence of the resource holding place P (0: none).
std::uint32_t ChercherAbsenceContenant(TNetBase* base, std::uint8_t genre, std::uint32_t ressource, std::uint32_t place);

// ---- Walks and collections
// The absences of the resource (no linked resource) by reason then first place, or by
// first place then reason (parDebut).
std::vector<std::uint32_t> AbsencesDeRessource(TNetBase* base, std::uint8_t genre, std::uint32_t ressource,
                                               bool parDebut = false);
// Each absence of the resource, then, by the options (bit 0 the class of a class part and the
// room groups of a room, bit 1 the components of a group and the parts of a class, never for
// a class part), those of its linked resources; the routine may delete the absence it is
// given; the first true answer stops the walk and is returned.
bool PourChaqueAbsenceDeRessource(TNetBase* base, std::uint8_t genre, std::uint32_t ressource, std::uint8_t options,
                                  bool parDebut, const std::function<bool(std::uint32_t absence)>& routine);
// Every absence in the order of the table's index (0 the record order), made current in turn;
// the routine may delete the absence it is given; the first true answer stops the walk and is
// returned. The table's position is kept.
bool PourChaqueAbsence(TNetBase* base, std::int32_t index, const std::function<bool(std::uint32_t absence)>& routine);
std::vector<std::uint32_t> AbsencesDuMotif(TNetBase* base, std::uint32_t motif);
// Every absence of the reason in record order, made current in turn, as PourChaqueAbsence
// walks them; the second form takes the reason table's current record.
bool PourChaqueAbsenceDuMotif(TNetBase* base, std::uint32_t motif, const std::function<bool(std::uint32_t absence)>& routine);
bool PourChaqueAbsenceDuMotifCourant(TNetBase* base, const std::function<bool(std::uint32_t absence)>& routine);
// The resources an absence of the resource also reaches by the options (the resource first).
std::vector<std::pair<std::uint8_t, std::uint32_t>> RessourcesLieesAbsence(TNetBase* base, std::uint8_t genre,
                                                                           std::uint32_t ressource,
                                                                           std::uint8_t options);

// ---- Tests
// An absence of the resource holds [debut, fin] whole (for a class part with classeAussi, one
// of its class counts too); one meets it.
bool EstAbsentSurPlaces(TNetBase* base, std::uint8_t genre, std::uint32_t ressource, std::uint32_t debut,
                        std::uint32_t fin, bool classeAussi);
bool AAbsenceSurPlaces(TNetBase* base, std::uint8_t genre, std::uint32_t ressource, std::uint32_t debut,
                       std::uint32_t fin, bool classeAussi = false);
// Some absence does not lie wholly within weeks F to L.
bool ExisteAbsenceHorsSemaines(TNetBase* base, std::int32_t premiere, std::int32_t derniere);
// The teacher absence T accompanies the absence C: C a group, class or class part one, T
// covers it, same reason, whose teacher status is "Accompagnateur".
bool EstAccompagnementDe(TNetBase* base, const TypeAbsence& t, const TypeAbsence& c);
bool ProfesseurAccompagne(TNetBase* base, std::uint32_t professeur, std::uint32_t absence);
std::vector<std::uint32_t> ProfesseursAccompagnateurs(TNetBase* base, std::uint32_t absence);
// Their names in the format (0 the name, 2 name and first name, ...), by name, joined by ", ".
std::string TexteAccompagnateurs(TNetBase* base, std::uint32_t absence, std::int32_t format);
// The teacher absences accompanying the absence, less those of the teachers given.
std::vector<std::uint32_t> AbsencesAccompagnantes(TNetBase* base, std::uint32_t absence,
                                                  const std::vector<std::uint32_t>& sauf = {});

}  // namespace brevanor
