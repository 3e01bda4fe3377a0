#pragma once
// The participants of a class council by genre: teachers, the council's president, student
// delegates, parent delegates and other participants, each in the table of its genre. A
// convocation or an unavailability names a participant by (genre, number); these operations turn
// such a pair into an ident, a name, a civility label or a dump whatever table the genre names.
#include <cstdint>
#include <span>
#include <string>

namespace brevanor {

class TNetBase;
class TNetGenre;
class TNetParametresFusion;
class TOrdreDBReseauModal;
class TResultat;
struct TChampGenre;
struct TLienPersonne;

enum TypeGenreParticipantConseil : std::uint8_t {
  GPC_Professeur = 0,
  GPC_President = 1,
  GPC_Eleve = 2,
  GPC_ParentDEleve = 3,
  GPC_Autre = 4,
};
inline constexpr std::uint8_t NombreGenresParticipantConseil = 5;

class TParticipantConseil {
 public:
  // The network name of the genre's table: a value past the four people tables is an other
  // participant.
  static const char* NomTable(std::uint8_t genre);
  static TNetGenre* Table(TNetBase* base, std::uint8_t genre);
  // The label and the export name of the genre (its low seven bits); empty for a value of 5 or
  // more.
  static std::string LibelleGenre(std::uint8_t genre);
  static std::string NomExport(std::uint8_t genre);
  static std::uint32_t GetIdent(TNetBase* base, std::uint8_t genre, std::uint32_t numero);
  static std::uint32_t NumeroDIdent(TNetBase* base, std::uint8_t genre, std::uint32_t ident);
  static bool Existe(TNetBase* base, std::uint8_t genre, std::uint32_t numero);
  static bool AllerA(TNetBase* base, std::uint8_t genre, std::uint32_t numero);
  static std::string GetNom(TNetBase* base, std::uint8_t genre, std::uint32_t numero);
  static std::string GetPrenom(TNetBase* base, std::uint8_t genre, std::uint32_t numero);
  // The civility label: empty for teachers and students (they carry none here), that of the
  // president, guardian or other participant otherwise.
  static std::string GetLibelleCivilite(TNetBase* base, std::uint8_t genre, std::uint32_t numero);
  // The civility label, a blank, the name; empty when the participant does not exist.
  static std::string GetNomAvecCivilite(TNetBase* base, std::uint8_t genre, std::uint32_t numero);
  // The dump of the participant (the president's and the other participant's own; nothing for
  // the other genres); a missing one gives the unknown participant's line.
  static std::string Tracer(TNetBase* base, std::uint8_t genre, std::uint32_t numero, std::uint64_t champs = ~0ull,
                            const std::string& suffixe = {}, std::int32_t retrait = 0, bool references = false,
                            bool parIdent = false);
};

// The steps shared by the kinds of council people described by a civility, a name and an address
// (presidents, other participants).
// Their civility order: 0 is the empty civility (the writers refuse 0), a civility that names
// nothing 11, a missing person 3, all under the module.
[[nodiscard]] TResultat* ModifierCivilitePersonneConseil(TOrdreDBReseauModal* ordre, std::uint32_t module,
                                                         std::span<const TChampGenre> champs);
// Their deletion: what goes with the person first, each step's array order run in the deletion's
// mode inside its transaction, in the order given; the first refusal ends it (9, the person).
[[nodiscard]] TResultat* SupprimerPersonneConseil(TOrdreDBReseauModal* ordre, std::uint32_t module,
                                                  std::span<const TLienPersonne* const> etapes);
// Their merge from another base: the person joins when its civility, and its town and country
// when it has them, have their counterparts here; then by its key.
[[nodiscard]] TResultat* FusionnerPersonneConseil(TNetGenre* table, void* source, TNetParametresFusion* parametres,
                                                  std::uint32_t civilite, std::uint32_t ville, std::uint32_t pays);
// The order giving a record that names a participant (a convocation, an unavailability) another
// one: its genre (parameter 0) and number (1) into those fields. A participant that did not
// convert, is 0, has a genre of 5 or more or does not exist answers 11 (the participant); a
// missing record 3; the key of another record in that unique index (0: none) 4; a failed write 4.
[[nodiscard]] TResultat* ModifierParticipantDansOrdre(TOrdreDBReseauModal* ordre, std::uint32_t module,
                                                      const TChampGenre& genre, const TChampGenre& participant,
                                                      std::int32_t indexUnique);

}  // namespace brevanor
