#pragma once
// The product's control object, which keeps the base's settings record in the "PARAM"
// section of the base file, and the undo record that puts the settings back when a
// transaction is rolled back.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/objects/Version.h"
#include "netbase/ControleBase.h"
#include "netbase/NetBaseZoK.h"
#include "netbase/Transactions.h"

namespace brevanor {

class TNetFormatter;

// The settings record's "PARAM" form in the base file: a fixed part of 6,861 bytes (texts of
// fixed size, records as their byte images, numbers little-endian), then the place times, the
// sequences and the variable part, ending with a property bag and the school's logo. The
// layout is chosen by the version of the program that wrote the base file (every layout since
// version 10 is read; this program writes the current one). The consultation passwords are
// never stored: their salted hashes travel in the bag ("Consultation.MotDePasse1"/"2") and
// their 16-byte fields are zeros.
//
// Writing: true when every field was written within the allowed size (nothing is written to
// the stream otherwise). The record of another base than the main one gets zeros for the
// softenings.
bool EcrireInfosBase(platform::TFlux* flux, const TypeInfosBase& infos, std::uint32_t tailleAutorisee = 0x7FFFFFFF,
                     TNetBaseZoK* base = nullptr);
// Reading `taille` bytes of the stream into the record, with the layout of `version` (that of
// the base file): first the record's defaults (the model's step), then every field in order,
// the model's steps between them. A record of a program newer than this one (major, minor,
// release) raises EExceptionAbandonLecture with reason 3. False when a field does not fit in
// the bytes left or holds a value out of its bounds: the reading stops there, the fields read
// so far stay in the record. `base` is the base whose record is read (nil: a bare record,
// read as the main base's).
[[nodiscard]] bool LireInfosBase(platform::TFlux* flux, std::uint32_t taille, TypeInfosBase& infos,
                                 const TVersionLogiciel& version, TNetBaseZoK* base = nullptr);
// The same with the layout of this program.
[[nodiscard]] bool LireInfosBase(platform::TFlux* flux, std::uint32_t taille, TypeInfosBase& infos);
// The size of the record's stream form.
[[nodiscard]] std::uint32_t TailleFluxInfosBase(const TypeInfosBase& infos);
// The size of the fixed part of the current layout, and the offset of one of its fields by
// name (as the layout names them: "OptionsPlacement"...; -1 when there is none).
[[nodiscard]] std::uint32_t TailleFixeInfosBase();
[[nodiscard]] std::int32_t PositionChampInfosBase(std::string_view nom);
// The keys of the record's property bag that this program reads.
inline constexpr const char* CleAlerteImpression = "Impression.DeclencherAlerteImpression";
inline constexpr const char* CleLimiteAlerteImpression = "Impression.LimiteAlerteImpression";
inline constexpr const char* CleMotDePasseConsultation[2] = {"Consultation.MotDePasse1", "Consultation.MotDePasse2"};
// What a consultation password holds when its hash could not be made: no password matches.
inline constexpr const char* MotDePasseVerrouille = "!";
// The logo at the end of the record: its length L (32 bits) and its L bytes. Writing needs
// room for 4 + L in reste and takes it (false, nothing written, when there is less); reading
// takes 4 + L from the reste bytes at p (false when fewer are left); a length 0 leaves the
// logo as it was.
[[nodiscard]] bool EcrireLogo(std::vector<std::uint8_t>& sortie, const std::vector<std::uint8_t>& logo,
                              std::uint64_t& reste);
[[nodiscard]] bool LireLogo(const std::uint8_t*& p, std::uint64_t& reste, std::vector<std::uint8_t>& logo);

// What the model does around the reading of a base's settings record, at the points of the
// reading where the record needs it (each may be nil: nothing is done). The base is the one
// whose record is read (nil when a bare record is read).
struct TEtapesLectureInfosBase {
  using TEtape = void (*)(TNetBaseZoK* base, TypeInfosBase& infos);
  TEtape Initialiser = nullptr;              // before reading: the defaults of a record without grid
  TEtape ApresGrille = nullptr;              // after the grid dimensions
  TEtape ApresAnnee = nullptr;               // after the last day of the school year
  TEtape ApresTexteCourt = nullptr;          // after the short text: the worked days adjusted
  TEtape ApresLibellesExtraction = nullptr;  // after the extraction labels: the grid rebuilt
  TEtape TextesDepuisHeures = nullptr;       // after the place times: each text from its time
  TEtape HeuresDepuisTextes = nullptr;       // after the place times of an older layout: each time from its text
};
// Installed by the model when its module starts (before any base is read); read from any thread.
void InstallerEtapesLectureInfosBase(const TEtapesLectureInfosBase& etapes);
const TEtapesLectureInfosBase& EtapesLectureInfosBase();

// The services of other subsystems that the record's reading and writing hand values to (each
// may be nil: the value is dropped, or the record's own kept).
struct TVoisinsInfosBase {
  // The school identity of a record before version 11 (1,400 bytes), for the establishment records.
  void (*IdentiteAvant11)(TNetBaseZoK* base, std::span<const std::uint8_t> identite) = nullptr;
  // The date of the GEP files of a record before version 11, for the main establishment.
  void (*DateFichiersGEP)(TNetBaseZoK* base, double date) = nullptr;
  // The absence weeks, from the school year just read.
  void (*SemainesAbsences)(TNetBaseZoK* base, TypeInfosBase& infos) = nullptr;
  // An archive record (268 bytes) of a file before version 14: its folder, when it is the older
  // version's default, becomes this version's default.
  void (*DossierArchivageAncien)(const TVersionLogiciel& version, std::span<std::uint8_t> archivage) = nullptr;
  // The program's country code, which the writer puts in the record (nil: the record's own).
  std::uint8_t (*CodePaysProgramme)() = nullptr;
  // The hash of a consultation password kept by an older program: from its 16 scrambled bytes,
  // or from a text (a hash kept, the scrambled form's text unscrambled); empty for no password.
  // Nil: such a password cannot be turned into a hash, and its mode takes no password.
  std::string (*HachageDepuisAncien)(const void* octets16) = nullptr;
  std::string (*HachageDeTexte)(std::string_view texte) = nullptr;
};
void InstallerVoisinsInfosBase(const TVoisinsInfosBase& voisins);
const TVoisinsInfosBase& VoisinsInfosBase();

class TNetControleBaseZoK : public TNetControleBase {
  BV_CLASSE(TNetControleBaseZoK)

 public:
  TNetControleBaseZoK() = default;
  using TNetControleBase::TNetControleBase;
  // Reads its base's settings record; a section that is not one raises
  // EExceptionLectureFichier "Erreur de lecture des paramètres".
  [[nodiscard]] TResultat* LireParametres(TNetFormatter* f, std::uint32_t taille) override;
  // A refused write raises EExceptionEcritureFichier.
  [[nodiscard]] TResultat* EcrireParametres(TNetFormatter* f) override;
};

// The settings record as it was when its transaction opened, saved at the record's first write
// inside the transaction (TNetBaseZoK::Infos): a rollback puts it back when it was saved, and
// has nothing to put back otherwise.
class TInfosRollbackPreferencesZOK : public TInfosRollback {
  BV_CLASSE(TInfosRollbackPreferencesZOK)

 public:
  TInfosRollbackPreferencesZOK() = default;
  void Annuler(TNetBaseZoK* base) override;
  bool Reutilisable() const override { return true; }
  // Nothing saved, for a transaction that opens (a reused record keeps the room of its copy).
  void Reprendre() { Sauve = false; }
  bool EstSauve() const { return Sauve; }
  // The copy becomes the record, byte for byte; only the members that differ from what the
  // copy held (a reused record holds what its last transaction saved) are written.
  void Sauver(const TypeInfosBase& infos);

 private:
  TypeInfosBase Copie;
  bool Sauve = false;
};

}  // namespace brevanor
