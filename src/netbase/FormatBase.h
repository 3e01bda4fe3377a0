#pragma once
// Formats of base files: the network formatter (a binary formatter that reads and writes a
// base file's header, "DATA" and "CMD" records), the registry of formats in registration
// order, detection by the first 16-bit word or by the extension, and the version record of
// a file read from its name alone.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/objects/Comparaison.h"
#include "core/objects/Serialisation.h"
#include "core/objects/Version.h"

namespace brevanor {

class TNetFormatter;
class TNetFichier;
class TCustomNetDonnee;
class TCommandeModification;
class TResultat;
class TErreur;

// Metaclass of the formats: their class-level tests and their virtual constructor.
class TClasseNetFormatterMeta : public TClasse {
 public:
  using TClasse::TClasse;
  // True when the format recognises a file whose first 16-bit word is mot.
  virtual bool AccepteVersion(std::int16_t mot, std::string_view extension, IFormatter* formatter) const;
  // True when the format handles files of that extension (with its dot).
  virtual bool AccepteExtension(std::string_view extension) const;
  virtual std::int32_t ValeurFormat() const { return 0; }
  // A formatter of the class over the stream, not owning it.
  virtual TNetFormatter* CreerSur(platform::TFlux* flux) const;
};

template <class T>
class TMetaNetFormatter : public TClasseNetFormatterMeta {
 public:
  using TClasseNetFormatterMeta::TClasseNetFormatterMeta;
  bool AccepteVersion(std::int16_t mot, std::string_view extension, IFormatter* formatter) const override {
    return T::AccepteVersion(mot, extension, formatter);
  }
  bool AccepteExtension(std::string_view extension) const override { return T::AccepteExtension(extension); }
  TNetFormatter* CreerSur(platform::TFlux* flux) const override { return brevanor::Creer<T>(flux); }
};

#define BV_CLASSE_NET_FORMATTER(T)                 \
 public:                                           \
  using TMeta = ::brevanor::TMetaNetFormatter<T>;  \
  BV_CLASSE_META(T, TMeta)

using TClasseFormat = const TClasseNetFormatterMeta*;

// The formats in registration order; duplicates refused.
class TGestionnaireListeClasses : public TClasseFinalisable {
  BV_CLASSE_FINALISABLE(TGestionnaireListeClasses)

 public:
  // The class's index, or -1 when it is already registered.
  static std::int32_t Enregistrer(const TClasseNetFormatterMeta& classe);
  static std::int32_t Nombre();
  // Nil when i is not below Nombre.
  static TClasseFormat Classe(std::int32_t i);
  static void Finaliser();
};

// Base of the base-file formats. Its instance operations answer nothing here.
class TNetFormatter : public TBinaryFormatter {
  BV_CLASSE_NET_FORMATTER(TNetFormatter)

 public:
  explicit TNetFormatter(platform::TFlux* flux = nullptr) : TBinaryFormatter(flux, false) {}

  static bool AccepteVersion(std::int16_t, std::string_view, IFormatter*) { return false; }
  static bool AccepteExtension(std::string_view) { return false; }

  [[nodiscard]] virtual TResultat* LireEnteteFichier() { return nullptr; }
  virtual bool EstDonneeSuivante() { return false; }
  [[nodiscard]] virtual TResultat* LireNetDonnee(TCustomNetDonnee*& donnee);
  virtual bool EstCommandeSuivante() { return false; }
  // Reads one command record into commande (owned by the caller; nil here and when the
  // record was dropped). The answer is the warning of a dropped record.
  [[nodiscard]] virtual TResultat* LireCommande(TCommandeModification*& commande) {
    commande = nullptr;
    return nullptr;
  }
  // From the position, the number of journal records left (a part that is no whole record
  // counts as one): what a replay stopped there leaves unapplied.
  virtual std::int32_t CompterCommandesRestantes() { return 0; }
  [[nodiscard]] virtual TResultat* EcrireEntete() { return nullptr; }
  [[nodiscard]] virtual TResultat* EcrireNetDonnee(TCustomNetDonnee*) { return nullptr; }
  [[nodiscard]] virtual TErreur* EcrireCommande(TCommandeModification*) { return nullptr; }
  // Fills the 272-byte version record from the file: 1 when read, -1 when not.
  virtual std::int32_t LireEnteteSeul(TVersionLogiciel& version);

  // The file object whose stream the formatter works on (not owned); nil over a bare stream.
  TNetFichier* Fichier = nullptr;
  // While a datum reads its body: the stream position where the body ends; -1 otherwise.
  std::int64_t FinDonnee = -1;

  // Class operations.
  static std::int32_t EnregistrerFormat(const TClasseNetFormatterMeta& classe) {
    return TGestionnaireListeClasses::Enregistrer(classe);
  }
  // The first registered class that accepts the stream's first word (0 when the stream
  // holds fewer than 2 bytes); the position is left where it was.
  static TClasseFormat DetecterParEntete(IFormatter* formatter, std::string_view extension);
  static TClasseFormat DetecterParExtension(std::string_view extension);
  // A formatter of the class over the stream of the given formatter, not owning it.
  static TNetFormatter* CreerSurFormatter(const TClasseNetFormatterMeta& classe, IFormatter* formatter);
  // 1 with no class when no format recognises the stream; else the code of LireEnteteSeul.
  static std::int32_t LireVersion(IFormatter* formatter, std::string_view extension, TVersionLogiciel& version,
                                  TClasseFormat& classe);
  // -3 for a missing file (never opened), -2 when opening or reading raised; else as
  // LireVersion. The file is opened read-only, shared, never created.
  static std::int32_t LireVersionFichier(const std::string& nom, TClasseFormat& classe, TVersionLogiciel& version);
};

// Base files of the version-10 layouts (word 0xBDED): a 20-byte preamble (the header
// length H, at most 276, and the parameter length P), the header (the version record and the
// count N of block headers: N - 1 blocks), the parameter block, then one 208-byte header per
// table (its name, at 136 the offset of its first chunk); each table's records lie in a chain
// of chunks (8 bytes: size from the chunk's start, offset of the next, 0 or less ends it).
// Every offset and size is checked against the file and each chunk is visited once: any
// other file fails with "LireDonnee : Erreur lecture de l'entête".
class TWinFormatterZOK10 : public TNetFormatter {
  BV_CLASSE_NET_FORMATTER(TWinFormatterZOK10)

 public:
  static constexpr std::int64_t TaillePreambule = 20;
  static constexpr std::int64_t TailleEnteteMax = 276;
  static constexpr std::int64_t TailleEnteteBloc = 208;
  static constexpr std::int64_t PositionChaineBloc = 136;
  static constexpr std::int64_t TailleEnteteChunk = 8;

  using TNetFormatter::TNetFormatter;
  static bool AccepteVersion(std::int16_t mot, std::string_view, IFormatter*) { return mot == -16915; }
  static bool AccepteExtension(std::string_view) { return false; }
  std::int32_t LireEnteteSeul(TVersionLogiciel& version) override;

  // The preamble and the header (the version goes to the base), the parameter block to the
  // file's parameter reader; the position is then at the first block header.
  [[nodiscard]] TResultat* LireEnteteFichier() override;
  bool EstDonneeSuivante() override;
  // One block: the table of that name reads its chunks (records all 0xFF are free places);
  // an unknown name skips the block (donnee nil). The position ends after the block header.
  [[nodiscard]] TResultat* LireNetDonnee(TCustomNetDonnee*& donnee) override;

 private:
  [[noreturn]] void ErreurEnteteBloc();
  std::uint32_t NombreBlocs = 0;
  std::uint32_t CompteurBlocs = 0;
};

// Files older than version 10: recognised (word 0xFFFF); their four 16-bit numbers from offset 2.
class TWinFormatterZOKAvant10 : public TNetFormatter {
  BV_CLASSE_NET_FORMATTER(TWinFormatterZOKAvant10)

 public:
  using TNetFormatter::TNetFormatter;
  static bool AccepteVersion(std::int16_t mot, std::string_view, IFormatter*) { return mot == -1; }
  static bool AccepteExtension(std::string_view) { return false; }
  std::int32_t LireEnteteSeul(TVersionLogiciel& version) override;
};

// The base file of this program: a 276-byte header (3339, 1, 0, the version record), the
// "PARAM" section, one "DATA" record per datum, then the "CMD" journal.
class TNetDatabaseFormatter : public TNetFormatter {
  BV_CLASSE_NET_FORMATTER(TNetDatabaseFormatter)

 public:
  static constexpr std::int32_t TailleEntete = 276;
  static constexpr std::uint16_t VersionFormat = 3339;

  using TNetFormatter::TNetFormatter;
  static bool AccepteVersion(std::int16_t mot, std::string_view, IFormatter*) { return mot == 3339; }
  // ".ZOK", ".arch", ".tmp", ".bak", ".~zok", compared whole, letter case ignored.
  static bool AccepteExtension(std::string_view extension);

  [[nodiscard]] TResultat* LireEnteteFichier() override;
  bool EstDonneeSuivante() override { return EstEtiquetteSuivante("DATA"); }
  [[nodiscard]] TResultat* LireNetDonnee(TCustomNetDonnee*& donnee) override;
  bool EstCommandeSuivante() override { return EstEtiquetteSuivante("CMD"); }
  // A record cut by the end of the stream (a crash while it was appended) is dropped with
  // a warning; any other size mismatch raises.
  [[nodiscard]] TResultat* LireCommande(TCommandeModification*& commande) override;
  std::int32_t CompterCommandesRestantes() override;
  [[nodiscard]] TResultat* EcrireEntete() override;
  [[nodiscard]] TResultat* EcrireNetDonnee(TCustomNetDonnee* donnee) override;
  [[nodiscard]] TErreur* EcrireCommande(TCommandeModification* commande) override;
  std::int32_t LireEnteteSeul(TVersionLogiciel& version) override;

  // A u32 0 placeholder; its position.
  static std::int64_t ReserverTaille(IFormatter* f);
  // Writes at the placeholder the number of bytes after it, then goes back to the end.
  static void EcrireTaille(IFormatter* f, std::int64_t position);
  static bool TailleConforme(std::uint32_t taille, std::int64_t fin, std::int64_t debut) {
    return fin - debut == static_cast<std::int64_t>(taille);
  }

  const std::uint8_t* Entete() const { return EnteteLu; }
  // Skips the header and the "PARAM" section without giving them to the base.
  [[nodiscard]] TResultat* SauterEntete();
  // At a "DATA" record: its datum's name and the end of its body; false at any other record.
  bool EnteteDonneeSuivante(std::string& nom, std::int64_t& fin);

 private:
  bool EstEtiquetteSuivante(std::string_view etiquette);
  // Reads a u32 size and checks it against the bytes left; raises the reading failure.
  std::uint32_t LireTailleBornee(std::string_view message);
  [[noreturn]] void ErreurChargement(std::string_view message);
  std::string CheminFichier() const;

  std::uint8_t EnteteLu[TailleEntete] = {};
};

// Registers the three formats in their order.
void InitialiserFormatsBase();

}  // namespace brevanor
